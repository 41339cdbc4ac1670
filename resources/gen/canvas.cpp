// Shapes and the canvas they are filled into.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qvres {

namespace {

int Clamp255(double v)
{
    return v <= 0 ? 0 : v >= 255 ? 255 : (int)(v + 0.5);
}

double SegDist2(Pt p, Pt a, Pt b)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// Strokes of the glyphs in a 4 x 7 cell; -1 separates polylines.
struct GlyphDef {
    char ch;
    std::vector<double> pts;
};

const std::vector<GlyphDef> &Glyphs()
{
    static const std::vector<GlyphDef> g = {
        {'0', {0.5, 1, 1, 0, 3, 0, 3.5, 1, 3.5, 6, 3, 7, 1, 7, 0.5, 6, 0.5, 1}},
        {'1', {1, 1.5, 2.2, 0, 2.2, 7, -1, 1, 7, 3.4, 7}},
        {'2', {0.5, 1, 1.2, 0, 2.8, 0, 3.5, 1, 3.5, 2.5, 0.5, 7, 3.6, 7}},
        {'3', {0.5, 0.6, 1.2, 0, 2.8, 0, 3.5, 0.8, 3.5, 2.6, 2.7, 3.4, 1.4, 3.4, -1, 2.7, 3.4, 3.5, 4.2,
               3.5, 6.2, 2.8, 7, 1.2, 7, 0.5, 6.4}},
        {'4', {2.8, 7, 2.8, 0, 0.3, 4.8, 3.7, 4.8}},
        {'5', {3.4, 0, 0.7, 0, 0.5, 3.2, 2.6, 2.8, 3.5, 3.8, 3.5, 6, 2.7, 7, 1.2, 7, 0.4, 6.2}},
        {'6', {3.2, 0.3, 1.8, 0, 0.7, 1.2, 0.5, 5.8, 1.2, 7, 2.8, 7, 3.5, 6, 3.5, 4.4, 2.8, 3.5, 1.2, 3.5,
               0.5, 4.4}},
        {'7', {0.4, 0, 3.6, 0, 1.6, 7}},
        {'8', {2, 3.4, 0.9, 2.6, 0.8, 0.9, 1.5, 0, 2.5, 0, 3.2, 0.9, 3.1, 2.6, 2, 3.4, 0.5, 4.4, 0.5, 6.1,
               1.3, 7, 2.7, 7, 3.5, 6.1, 3.5, 4.4, 2, 3.4}},
        {'9', {3.5, 2.6, 2.8, 3.5, 1.2, 3.5, 0.5, 2.6, 0.5, 1, 1.2, 0, 2.8, 0, 3.5, 1, 3.3, 5.8, 2.2, 7,
               0.8, 6.7}},
        {'A', {0, 7, 2, 0, 4, 7, -1, 0.8, 4.5, 3.2, 4.5}},
        {'Q', {2, 0, 0.5, 1.2, 0.5, 5.8, 2, 7, 3.5, 5.8, 3.5, 1.2, 2, 0, -1, 2.4, 5, 3.9, 7.2}},
        {'V', {0, 0, 2, 7, 4, 0}},
    };
    return g;
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t)
{
    return MakeRgb(Clamp255(R(a) + (R(b) - R(a)) * t), Clamp255(G(a) + (G(b) - G(a)) * t),
                   Clamp255(B(a) + (B(b) - B(a)) * t));
}

Rgb Scale(Rgb c, double f)
{
    return MakeRgb(Clamp255(R(c) * f), Clamp255(G(c) * f), Clamp255(B(c) * f));
}

Rgb Luma(Rgb c)
{
    int y = (R(c) * 299 + G(c) * 587 + B(c) * 114 + 500) / 1000;
    return MakeRgb(y, y, y);
}

Rgb Sepia(Rgb c)
{
    int y = G(Luma(c));
    return MakeRgb(Clamp255(y * 1.07 + 20), Clamp255(y * 0.88 + 8), Clamp255(y * 0.62));
}

Rgb Hsv(double h, double s, double v)
{
    h = (h - std::floor(h)) * 6;
    int i = (int)h;
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r, g, b;
    switch (i % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return MakeRgb(Clamp255(r * 255), Clamp255(g * 255), Clamp255(b * 255));
}

double Hash(int x, int y, int seed)
{
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

double Noise(double x, double y, int seed)
{
    int ix = (int)std::floor(x), iy = (int)std::floor(y);
    double fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

Shape Box(double x0, double y0, double x1, double y1)
{
    return {x0, y0, x1, y1, [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }};
}

Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return {cx - rx, cy - ry, cx + rx, cy + ry, [=](double x, double y) {
                double dx = (x - cx) / rx, dy = (y - cy) / ry;
                return dx * dx + dy * dy <= 1;
            }};
}

Shape Circle(double cx, double cy, double r)
{
    return Ellipse(cx, cy, r, r);
}

Shape Ring(double cx, double cy, double r0, double r1)
{
    return {cx - r1, cy - r1, cx + r1, cy + r1, [=](double x, double y) {
                double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                return d >= r0 * r0 && d <= r1 * r1;
            }};
}

Shape Poly(std::vector<Pt> pts)
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1, y1, [pts](double x, double y) {
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Pt &a = pts[i], &b = pts[j];
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                        in = !in;
                }
                return in;
            }};
}

Shape Segment(Pt a, Pt b, double width)
{
    double r = width / 2;
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [=](double x, double y) { return SegDist2({x, y}, a, b) <= r * r; }};
}

Shape Polyline(const std::vector<Pt> &pts, double width)
{
    Shape s = Segment(pts[0], pts.size() > 1 ? pts[1] : pts[0], width);
    for (size_t i = 2; i < pts.size(); ++i)
        s = Union(s, Segment(pts[i - 1], pts[i], width));
    return s;
}

Shape RoundBox(double x0, double y0, double x1, double y1, double r)
{
    return {x0, y0, x1, y1, [=](double x, double y) {
                if (x < x0 || x >= x1 || y < y0 || y >= y1)
                    return false;
                double cx = std::max(x0 + r, std::min(x1 - r, x));
                double cy = std::max(y0 + r, std::min(y1 - r, y));
                return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            }};
}

bool Empty(const Shape &s)
{
    return s.x1 <= s.x0 || s.y1 <= s.y0;
}

Shape Union(Shape a, Shape b)
{
    if (Empty(a))
        return b;
    if (Empty(b))
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1),
            [a, b](double x, double y) { return a.in(x, y) || b.in(x, y); }};
}

Shape Minus(Shape a, Shape b)
{
    return {a.x0, a.y0, a.x1, a.y1, [a, b](double x, double y) { return a.in(x, y) && !b.in(x, y); }};
}

Shape Intersect(Shape a, Shape b)
{
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1),
            [a, b](double x, double y) { return a.in(x, y) && b.in(x, y); }};
}

Shape Mapped(Shape s, double x0, double y0, double x1, double y1, std::function<Pt(Pt)> toShape)
{
    return {x0, y0, x1, y1, [s, toShape](double x, double y) {
                Pt p = toShape({x, y});
                return s.in(p.x, p.y);
            }};
}

Shape Glyph(char ch, double x, double y, double h, double w)
{
    double k = h / 7;
    for (const auto &g : Glyphs()) {
        if (g.ch != ch)
            continue;
        Shape s = Box(0, 0, 0, 0);
        std::vector<Pt> line;
        auto flush = [&] {
            if (!line.empty())
                s = Union(s, Polyline(line, w));
            line.clear();
        };
        for (size_t i = 0; i < g.pts.size();) {
            if (g.pts[i] < 0) {
                flush();
                ++i;
                continue;
            }
            line.push_back({x + g.pts[i] * k, y + g.pts[i + 1] * k});
            i += 2;
        }
        flush();
        return s;
    }
    return Box(0, 0, 0, 0);
}

Shape Text(const char *s, double x, double y, double h, double w, double advance)
{
    Shape t = Box(0, 0, 0, 0);
    for (; *s; ++s, x += advance)
        if (*s != ' ')
            t = Union(t, Glyph(*s, x, y, h, w));
    return t;
}

Shape SerifA(double x, double y, double cx, double cy, double weight)
{
    // Thick right stroke, thin left stroke and crossbar, slab serifs at the feet and apex.
    auto P = [&](double u, double v) { return Pt{x + u * cx, y + v * cy}; };
    double t = 0.1 * weight, th = 0.045 * weight;
    Shape right = Poly({P(0.44, 0.0), P(0.44 + t * 1.1, 0.0), P(0.84, 0.92), P(0.84 - t * 1.5, 0.92)});
    Shape left = Poly({P(0.47, 0.05), P(0.47 + th, 0.12), P(0.18 + th, 0.92), P(0.18, 0.92)});
    Shape bar = Box(x + 0.3 * cx, y + 0.6 * cy, x + 0.7 * cx, y + (0.6 + 0.5 * th) * cy);
    Shape serifs = Union(Box(x + 0.05 * cx, y + 0.92 * cy, x + 0.34 * cx, y + 0.97 * cy),
                         Box(x + 0.62 * cx, y + 0.92 * cy, x + 0.96 * cx, y + 0.97 * cy));
    Shape apex = Box(x + 0.36 * cx, y + 0.0 * cy, x + (0.46 + t) * cx, y + 0.035 * cy);
    return Union(Union(right, left), Union(Union(bar, serifs), apex));
}

Canvas::Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_((size_t)w * h, fill) {}

Rgb Canvas::Get(int x, int y) const
{
    return x >= 0 && y >= 0 && x < w_ && y < h_ ? px_[(size_t)y * w_ + x] : 0;
}

void Canvas::Set(int x, int y, Rgb c)
{
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
        px_[(size_t)y * w_ + x] = c;
}

void Canvas::Fill(const Shape &s, Rgb c, bool aa)
{
    Paint(s, [c](double, double) { return c; }, aa);
}

void Canvas::Paint(const Shape &s, const std::function<Rgb(double, double)> &f, bool aa)
{
    int xa = std::max(0, (int)std::floor(s.x0)), ya = std::max(0, (int)std::floor(s.y0));
    int xb = std::min(w_, (int)std::ceil(s.x1) + 1), yb = std::min(h_, (int)std::ceil(s.y1) + 1);
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            int n = 0;
            if (aa) {
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i)
                        n += s.in(x + (i + 0.5) / 4, y + (j + 0.5) / 4);
            } else {
                n = s.in(x + 0.5, y + 0.5) ? 16 : 0;
            }
            if (n == 0)
                continue;
            Rgb c = f(x + 0.5, y + 0.5);
            Set(x, y, n == 16 ? c : Mix(Get(x, y), c, n / 16.0));
        }
}

void Canvas::Rect(int x0, int y0, int x1, int y1, Rgb c)
{
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(w_, x1); ++x)
            px_[(size_t)y * w_ + x] = c;
}

void Canvas::Frame(int x0, int y0, int x1, int y1, Rgb c)
{
    Rect(x0, y0, x1, y0 + 1, c);
    Rect(x0, y1 - 1, x1, y1, c);
    Rect(x0, y0, x0 + 1, y1, c);
    Rect(x1 - 1, y0, x1, y1, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb c)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * err;
        if (e2 >= dy)
            err += dy, x0 += sx;
        if (e2 <= dx)
            err += dx, y0 += sy;
    }
}

void Canvas::Map(const std::function<Rgb(Rgb)> &f)
{
    for (auto &p : px_)
        p = f(p);
}

void Canvas::Blit(const Canvas &src, int x, int y)
{
    for (int j = 0; j < src.h(); ++j)
        for (int i = 0; i < src.w(); ++i)
            Set(x + i, y + j, src.Get(i, j));
}

Canvas Canvas::Rotated90() const
{
    Canvas r(h_, w_, 0);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            r.Set(h_ - 1 - y, x, Get(x, y));
    return r;
}

}  // namespace qvres
