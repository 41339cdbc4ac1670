// Sheets and pages: lettered sheets with turned corners, print-order stacks, numbered pages,
// page-order panels, the large preview letter and the loaded sheet seen in perspective.
#include <cmath>
#include <string>

#include "pictures.h"

namespace qvres {

namespace {

// A turned corner: the part beyond the fold shows the background, the flap lies on the sheet.
// corner 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
void TurnCorner(Canvas &c, int corner, double f, Rgb back, Rgb flap)
{
    double w = c.w(), h = c.h();
    bool right = corner & 1, bottom = corner & 2;
    auto P = [&](double dx, double dy) { return Pt{right ? w - dx : dx, bottom ? h - dy : dy}; };
    c.Fill(Poly({P(0, 0), P(f, 0), P(0, f)}), back, false);
    c.Fill(Poly({P(f, 0), P(f, f), P(0, f)}), flap, false);
    c.Fill(Segment(P(f, 0), P(0, f), 0.9), kBlack, false);
    c.Fill(Union(Segment(P(f, 0), P(f, f), 0.9), Segment(P(f, f), P(0, f), 0.9)), kGrey, false);
}

// The 2 x 2 homography that maps the unit square onto a quadrilateral, and its inverse.
struct Homography {
    double m[9];
    Pt Apply(Pt p) const
    {
        double d = m[6] * p.x + m[7] * p.y + m[8];
        return {(m[0] * p.x + m[1] * p.y + m[2]) / d, (m[3] * p.x + m[4] * p.y + m[5]) / d};
    }
    Homography Inverse() const
    {
        const double *a = m;
        Homography r;
        r.m[0] = a[4] * a[8] - a[5] * a[7];
        r.m[1] = a[2] * a[7] - a[1] * a[8];
        r.m[2] = a[1] * a[5] - a[2] * a[4];
        r.m[3] = a[5] * a[6] - a[3] * a[8];
        r.m[4] = a[0] * a[8] - a[2] * a[6];
        r.m[5] = a[2] * a[3] - a[0] * a[5];
        r.m[6] = a[3] * a[7] - a[4] * a[6];
        r.m[7] = a[1] * a[6] - a[0] * a[7];
        r.m[8] = a[0] * a[4] - a[1] * a[3];
        return r;
    }
};

// Corners in the order (0,0), (1,0), (1,1), (0,1) of the square.
Homography SquareToQuad(Pt p0, Pt p1, Pt p2, Pt p3)
{
    double dx1 = p1.x - p2.x, dx2 = p3.x - p2.x, dx3 = p0.x - p1.x + p2.x - p3.x;
    double dy1 = p1.y - p2.y, dy2 = p3.y - p2.y, dy3 = p0.y - p1.y + p2.y - p3.y;
    double den = dx1 * dy2 - dx2 * dy1;
    double g = (dx3 * dy2 - dx2 * dy3) / den, h = (dx1 * dy3 - dx3 * dy1) / den;
    return {{p1.x - p0.x + g * p1.x, p3.x - p0.x + h * p3.x, p0.x, p1.y - p0.y + g * p1.y,
             p3.y - p0.y + h * p3.y, p0.y, g, h, 1}};
}

Rgb DigitColour(char d)
{
    return d == '1' ? MakeRgb(224, 0, 0) : d == '2' ? MakeRgb(0, 160, 0) : MakeRgb(0, 64, 232);
}

}  // namespace

void DrawLetterSheet(Canvas &c, int id)
{
    int k = id - 2630;
    bool heavy = k >= 8;
    k %= 8;
    bool rainbow = k < 4, portrait = k % 4 < 2, second = k % 2 == 1;
    double w = c.w(), h = c.h();
    c.Rect(0, 0, c.w(), c.h(), kWhite);
    c.Frame(0, 0, c.w(), c.h(), kGrey);
    double gh = portrait ? 28 : 24, gw = gh * 4 / 7, stroke = heavy ? 5.5 : 3;
    double gx = (w - gw) / 2, gy = (h - gh) / 2;
    Shape a = Glyph('A', gx, gy, gh, stroke);
    if (rainbow) {
        c.Paint(a, [=](double x, double y) {
            double t = (y - gy) / gh;
            return Hsv(t * 0.8, 1, heavy ? 0.72 : 1);
        });
    } else {
        c.Fill(a, heavy ? MakeRgb(64, 64, 64) : MakeRgb(150, 150, 150));
    }
    TurnCorner(c, second ? 2 : 1, 9, kTeal, kSilver);
}

void DrawSheetOrder(Canvas &c, int id)
{
    int k = id - 2646;
    bool black = k >= 4;
    static const char *const kOrders[4][3] = {{"33", "22", "11"}, {"11", "22", "33"}, {"321", "321", ""},
                                              {"123", "123", ""}};
    const char *const *groups = kOrders[k % 4];
    int n = groups[2][0] ? 3 : 2;
    int per = (int)std::string(groups[0]).size();
    const int sw = 14, sh = 18, step = 9;
    int gw = sw + step * (per - 1), gap = per == 2 ? 5 : 9;
    int x = (85 - (n * gw + (n - 1) * gap)) / 2;
    c.Rect(0, 0, 85, 26, kTeal);
    for (int g = 0; g < n; ++g, x += gw + gap)
        for (int i = 0; i < per; ++i) {
            int sx = x + i * step, sy = 2 + 2 * i;
            c.Rect(sx, sy, sx + sw, sy + sh, kWhite);
            c.Frame(sx, sy, sx + sw, sy + sh, kBlack);
            c.Rect(sx + sw, sy + 1, sx + sw + 1, sy + sh + 1, MakeRgb(0, 80, 80));  // shadow
            char d[2] = {groups[g][i], 0};
            PixelDigits(c, sx + 2, sy + 4, d, 2, black ? kBlack : DigitColour(d[0]));
        }
}

void DrawNumberPage(Canvas &c, int id)
{
    int digit = id <= 2659 ? id - 2655 : id - 2661;
    bool portrait = c.h() > c.w(), aa = id == 2662;
    c.Rect(0, 0, c.w(), c.h(), kWhite);
    double gh = portrait ? 70 : 56, stroke = portrait ? 9 : 8;
    double gx = (c.w() - gh * 4 / 7) / 2, gy = (c.h() - gh) / 2;
    char d = (char)('0' + digit);
    c.Fill(Glyph(d, gx, gy, gh, stroke), kGrey, aa);
}

void DrawPageOrder(Canvas &c, int id)
{
    int k = id - 5910;
    bool unavailable = k >= 3 && k < 6;
    int cols = 1, rows = 2;
    std::string order = "12";
    int flip = 0;  // digit shown upside down, 0 for none
    static const char *const kFour[4] = {"1234", "2143", "1324", "3142"};
    if (k < 6) {
        int j = k % 3;
        if (j < 2)
            cols = 2, rows = 1, order = j == 0 ? "12" : "21";
    } else if (k < 14) {
        cols = 2, rows = 2, order = kFour[(k - 6) % 4];
    } else {
        flip = k == 14 ? '1' : '2';
    }
    Rgb ink = unavailable ? kSilver : kBlack;
    int w = c.w(), h = c.h();
    c.Rect(0, 0, w, h, kWhite);
    c.Frame(0, 0, w, h, ink);
    int pw = w / cols, ph = h / rows;
    for (int i = 1; i < cols; ++i)
        c.Rect(i * pw, 2, i * pw + 1, h - 2, ink);
    for (int j = 1; j < rows; ++j)
        c.Rect(2, j * ph, w - 2, j * ph + 1, ink);
    int scale = pw >= 10 && ph >= 14 ? 2 : 1;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            char d[2] = {order[j * cols + i], 0};
            int x = i * pw + (pw - 3 * scale + 1) / 2, y = j * ph + (ph - 5 * scale + 1) / 2;
            PixelDigits(c, x, y, d, scale, unavailable ? kSilver : kNavy, d[0] == flip);
        }
    // Turned top-right corner, drawn on whole pixels.
    const int f = 5;
    for (int y = 0; y < f; ++y)
        for (int x = w - f; x < w; ++x) {
            int dx = x - (w - f);
            c.Set(x, y, dx > y ? kTeal : dx == y ? ink : kSilver);
        }
    c.Rect(w - f, f - 0, w, f + 1, ink);
    c.Rect(w - f - 1, 0, w - f, f + 1, ink);
}

void DrawPreviewLetter(Canvas &c, int id)
{
    c.Rect(0, 0, c.w(), c.h(), kWhite);
    const double cx = 150, cy = 154;
    c.Fill(SerifA((c.w() - cx) / 2, (c.h() - cy) / 2, cx, cy, 1.6), kOlive, false);
}

void DrawLoadedSheet(Canvas &c, int id)
{
    int n = id - (id % 100), orient = (id % 100 - 1) / 5;
    bool notch = n <= 3400;
    double w = c.w(), h = c.h();
    c.Rect(0, 0, c.w(), c.h(), kWhite);
    // The sheet leans away from the viewer: its far (top) edge is narrower.
    Pt p0{w * 0.24, h * 0.08}, p1{w * 0.76, h * 0.08}, p2{w * 0.96, h * 0.93}, p3{w * 0.04, h * 0.93};
    Homography toSheet = SquareToQuad(p0, p1, p2, p3).Inverse();
    auto uv = [toSheet](double x, double y) { return toSheet.Apply({x, y}); };
    // Shapes drawn in sheet coordinates (10 wide, 14 high), seen through the perspective.
    auto onSheet = [&](Shape s) {
        return Mapped(s, 0, 0, w, h, [uv](Pt p) {
            Pt q = uv(p.x, p.y);
            return Pt{q.x * 10, q.y * 14};
        });
    };
    Shape sheet = onSheet(Box(0, 0, 10, 14));
    Shape grown = onSheet(Box(-0.25, -0.2, 10.25, 14.2));  // the outline, filled dark first
    if (notch) {
        sheet = Minus(sheet, onSheet(Circle(5, 0, 1.1)));
        grown = Minus(grown, onSheet(Circle(5, 0, 0.9)));
    }
    c.Fill(grown, MakeRgb(64, 64, 64));
    c.Paint(sheet, [uv](double x, double y) {
        return Mix(MakeRgb(226, 230, 236), MakeRgb(250, 250, 252), uv(x, y).y);
    });
    // The letter, turned by quarter turns about the sheet's centre.
    Shape a = Glyph('A', 5 - 2.3, 7 - 4, 8, 1.4);
    c.Fill(Mapped(a, 0, 0, w, h, [uv, orient](Pt p) {
               Pt q = uv(p.x, p.y);
               double sx = q.x * 10 - 5, sy = q.y * 14 - 7;
               for (int i = 0; i < orient; ++i) {  // undo clockwise quarter turns
                   double t = sx;
                   sx = sy, sy = -t;
               }
               return Pt{sx + 5, sy + 7};
           }),
           MakeRgb(0, 0, 160));
}

}  // namespace qvres
