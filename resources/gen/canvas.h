// The drawing surface of the resource pictures: 0xRRGGBB pixels in top-down rows, shapes as
// inside-tests over continuous coordinates (pixel (x, y) covers [x, x+1) x [y, y+1)), filled
// with 4 x 4 supersampling or, for pictures that must keep few colours, by the pixel centre.
// Everything is deterministic: no clocks, no randomness beyond the seeded hash below.
#ifndef QV_RESOURCES_CANVAS_H
#define QV_RESOURCES_CANVAS_H

#include <cstdint>
#include <functional>
#include <vector>

namespace qvres {

typedef uint32_t Rgb;

constexpr Rgb MakeRgb(int r, int g, int b)
{
    return (Rgb)(((r & 255) << 16) | ((g & 255) << 8) | (b & 255));
}
inline int R(Rgb c) { return (int)(c >> 16) & 255; }
inline int G(Rgb c) { return (int)(c >> 8) & 255; }
inline int B(Rgb c) { return (int)c & 255; }

// Colours the pictures share.
constexpr Rgb kBlack = MakeRgb(0, 0, 0);
constexpr Rgb kWhite = MakeRgb(255, 255, 255);
constexpr Rgb kTeal = MakeRgb(0, 128, 128);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr Rgb kLightGrey = MakeRgb(198, 195, 198);
constexpr Rgb kGrey = MakeRgb(128, 128, 128);
constexpr Rgb kSilver = MakeRgb(192, 192, 192);
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kMaroon = MakeRgb(128, 0, 0);
constexpr Rgb kGreen = MakeRgb(0, 128, 0);
constexpr Rgb kLime = MakeRgb(0, 255, 0);
constexpr Rgb kYellow = MakeRgb(255, 255, 0);
constexpr Rgb kOlive = MakeRgb(128, 128, 0);
constexpr Rgb kNavy = MakeRgb(0, 0, 128);
constexpr Rgb kPurple = MakeRgb(128, 0, 128);
constexpr Rgb kCyan = MakeRgb(0, 255, 255);
constexpr Rgb kMagenta = MakeRgb(255, 0, 255);

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb Scale(Rgb c, double f);       // brightness, clamped
Rgb Luma(Rgb c);                  // grey of the same brightness
Rgb Sepia(Rgb c);
Rgb Hsv(double h, double s, double v);  // h in turns [0, 1)
double Hash(int x, int y, int seed);    // deterministic value in [0, 1)
double Noise(double x, double y, int seed);  // smooth value noise in [0, 1)

struct Pt {
    double x, y;
};

// A shape: its bounding box and an inside-test.
struct Shape {
    double x0, y0, x1, y1;
    std::function<bool(double, double)> in;
};

Shape Box(double x0, double y0, double x1, double y1);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Circle(double cx, double cy, double r);
Shape Ring(double cx, double cy, double r0, double r1);
Shape Poly(std::vector<Pt> pts);  // even-odd rule
Shape Segment(Pt a, Pt b, double width);  // round caps
Shape Polyline(const std::vector<Pt> &pts, double width);
Shape RoundBox(double x0, double y0, double x1, double y1, double r);
bool Empty(const Shape &s);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// The shape moved through a map of canvas points to shape points (for rotations and
// perspective); box is its bounding box on the canvas.
Shape Mapped(Shape s, double x0, double y0, double x1, double y1, std::function<Pt(Pt)> toShape);

// Glyph strokes in a 4 x 7 cell (origin top-left): digits 0 to 9 and the letters the
// pictures show. Scaled by h / 7, stroke width w.
Shape Glyph(char ch, double x, double y, double h, double w);
Shape Text(const char *s, double x, double y, double h, double w, double advance);
// The serif capital A in a unit box [0, 1] x [0, 1].
Shape SerifA(double x, double y, double cx, double cy, double weight);

class Canvas {
public:
    Canvas(int w, int h, Rgb fill);
    int w() const { return w_; }
    int h() const { return h_; }
    Rgb Get(int x, int y) const;
    void Set(int x, int y, Rgb c);
    const std::vector<Rgb> &pixels() const { return px_; }

    void Fill(const Shape &s, Rgb c, bool aa = true);
    // Colour from a function of the pixel centre.
    void Paint(const Shape &s, const std::function<Rgb(double, double)> &f, bool aa = true);
    // Sharp primitives on whole pixels.
    void Rect(int x0, int y0, int x1, int y1, Rgb c);  // half-open
    void Frame(int x0, int y0, int x1, int y1, Rgb c);
    void Line(int x0, int y0, int x1, int y1, Rgb c);  // both end points
    void Map(const std::function<Rgb(Rgb)> &f);
    void Blit(const Canvas &src, int x, int y);
    Canvas Rotated90() const;  // clockwise

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

}  // namespace qvres

#endif
