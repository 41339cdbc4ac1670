// Printers: the envelope in the sheet feeder, the paper paths and the utility pictures.
#include <cmath>

#include "pictures.h"

namespace qvres {

namespace {

const Rgb kArrowGreen = MakeRgb(0, 170, 40);

// A printer in three-quarter view: front face (x0, y0)-(x1, y1), depth d up and to the right.
void Printer3D(Canvas &c, double x0, double y0, double x1, double y1, double d, Rgb body)
{
    Rgb top = Mix(body, kWhite, 0.45), side = Scale(body, 0.72), front = body;
    c.Fill(Poly({{x0, y0}, {x0 + d, y0 - d}, {x1 + d, y0 - d}, {x1, y0}}), top);
    c.Fill(Poly({{x1, y0}, {x1 + d, y0 - d}, {x1 + d, y1 - d}, {x1, y1}}), side);
    c.Paint(Box(x0, y0, x1, y1), [=](double x, double y) { return Mix(front, Scale(front, 0.85), (y - y0) / (y1 - y0)); });
    Shape edges = Union(Union(Polyline({{x0, y1}, {x0, y0}, {x0 + d, y0 - d}, {x1 + d, y0 - d}, {x1 + d, y1 - d}, {x1, y1}, {x0, y1}}, 1.1),
                              Segment({x0, y0}, {x1, y0}, 1.1)),
                        Union(Segment({x1, y0}, {x1 + d, y0 - d}, 1.1), Segment({x1, y0}, {x1, y1}, 1.1)));
    c.Fill(edges, MakeRgb(40, 40, 40));
    // Output slot, panel and lamp.
    double sy = y0 + (y1 - y0) * 0.42;
    c.Fill(Box(x0 + 4, sy, x1 - 10, sy + 2.2), MakeRgb(30, 30, 30));
    c.Fill(Box(x1 - 8, y0 + 3, x1 - 3, y0 + 6), MakeRgb(70, 70, 80));
    c.Fill(Circle(x1 - 5.5, y0 + 9.5, 1.3), kLime);
}

// A thick arrow along a polyline, head at the last point.
void Arrow(Canvas &c, const std::vector<Pt> &pts, double width, Rgb col)
{
    Pt a = pts[pts.size() - 2], b = pts.back();
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    dx /= len, dy /= len;
    double hl = width * 2.2, hw = width * 1.6;
    Pt base{b.x - dx * hl, b.y - dy * hl};
    std::vector<Pt> body(pts.begin(), pts.end() - 1);
    body.push_back(base);
    c.Fill(Polyline(body, width), col);
    c.Fill(Poly({b, {base.x - dy * hw, base.y + dx * hw}, {base.x + dy * hw, base.y - dx * hw}}), col);
}

// A sheet standing in the rear slot, leaning back.
void StandingSheet(Canvas &c, double x0, double x1, double yBase, double height, double lean, Rgb col)
{
    c.Fill(Poly({{x0, yBase}, {x0 + lean, yBase - height}, {x1 + lean, yBase - height}, {x1, yBase}}), col);
    c.Fill(Polyline({{x0, yBase}, {x0 + lean, yBase - height}, {x1 + lean, yBase - height}, {x1, yBase}}, 1),
           MakeRgb(90, 90, 90));
}

// A small window: frame, navy title bar, white client area.
void MiniWindow(Canvas &c, int x0, int y0, int x1, int y1)
{
    c.Rect(x0, y0, x1, y1, kWhite);
    c.Rect(x0, y0, x1, y0 + 3, kNavy);
    c.Frame(x0, y0, x1, y1, kBlack);
}

void SmallPage(Canvas &c, int x0, int y0, int x1, int y1)
{
    c.Rect(x0, y0, x1, y1, kWhite);
    c.Frame(x0, y0, x1, y1, kBlack);
    for (int y = y0 + 3; y < y1 - 2; y += 2)
        c.Rect(x0 + 2, y, x1 - 2 - (y % 3), y + 1, kGrey);
}

void Magnifier(Canvas &c, double cx, double cy, double r)
{
    c.Fill(Ring(cx, cy, r - 1.5, r), kBlack);
    c.Fill(Segment({cx + r * 0.7, cy + r * 0.7}, {cx + r * 1.5, cy + r * 1.5}, 2.6), MakeRgb(90, 50, 20));
}

}  // namespace

void DrawEnvelopeFeed(Canvas &c, int id)
{
    c.Rect(0, 0, 111, 88, MakeRgb(236, 236, 236));
    // Sheet feeder rising at the back, the envelope in it, the printer in front.
    c.Fill(Poly({{30, 40}, {42, 8}, {92, 8}, {84, 40}}), MakeRgb(150, 150, 160));
    c.Fill(Poly({{38, 36}, {48, 12}, {80, 12}, {74, 36}}), MakeRgb(250, 250, 245));
    c.Fill(Polyline({{48, 12}, {64, 24}, {80, 12}}, 1.2), MakeRgb(120, 120, 120));
    c.Fill(Polyline({{38, 36}, {48, 12}, {80, 12}, {74, 36}}, 1), MakeRgb(80, 80, 80));
    Printer3D(c, 14, 42, 86, 76, 10, MakeRgb(200, 200, 205));
    Arrow(c, {{20, 6}, {20, 22}, {40, 22}}, 4, MakeRgb(230, 20, 20));
    c.Frame(0, 0, 111, 88, kBlue);
    c.Frame(1, 1, 110, 87, kBlue);
}

void DrawPaperPath(Canvas &c, int id)
{
    c.Rect(0, 0, 90, 90, kTeal);
    bool model2 = id == 3200 || id == 3400 || id == 3600;
    Rgb body = model2 ? MakeRgb(215, 208, 190) : MakeRgb(196, 198, 204);
    switch (id) {
    case 3100:
    case 3200:
        StandingSheet(c, 28, 58, 40, model2 ? 28 : 32, model2 ? 10 : 6, kWhite);
        Printer3D(c, 10, 42, 72, 74, 10, body);
        Arrow(c, {{model2 ? 52.0 : 48.0, 2}, {model2 ? 48.0 : 45.0, 26}}, 4, kArrowGreen);
        Arrow(c, {{30, 58}, {30, 84}}, 4, kArrowGreen);
        break;
    case 3300:
    case 3400:
        StandingSheet(c, 31, 61, 41, 26, 7, kYellow);
        StandingSheet(c, 28, 58, 40, 28, 5, kWhite);
        Printer3D(c, 10, 42, 72, 74, 10, body);
        // Out of the front, turned over and fed in again at the back.
        Arrow(c, {{40, 60}, {4, 60}, {4, 6}, {38, 6}, {38, 22}}, 3.6, kArrowGreen);
        break;
    case 3500:
    case 3600:
        c.Fill(Circle(68, 18, 13), kWhite);
        c.Fill(Ring(68, 18, 6, 8), MakeRgb(210, 210, 210));
        c.Fill(Circle(68, 18, 3.5), MakeRgb(90, 70, 50));
        c.Fill(Ring(68, 18, 12.2, 13.2), MakeRgb(80, 80, 80));
        c.Fill(Poly({{56, 22}, {62, 30}, {40, 40}, {30, 40}}), kWhite);
        Printer3D(c, 10, 42, 72, 74, 10, body);
        Arrow(c, {{54, 10}, {40, 18}, {34, 30}}, 3.6, kArrowGreen);
        Arrow(c, {{30, 58}, {30, 84}}, 4, kArrowGreen);
        break;
    default: {  // 3700, 3701: the printed web comes out of the front
        c.Fill(Circle(68, 18, 13), kWhite);
        c.Fill(Ring(68, 18, 12.2, 13.2), MakeRgb(80, 80, 80));
        c.Fill(Circle(68, 18, 3.5), MakeRgb(90, 70, 50));
        Printer3D(c, 10, 34, 72, 60, 10, body);
        c.Fill(Poly({{18, 56}, {60, 56}, {66, 88}, {12, 88}}), kWhite);
        c.Fill(Polyline({{18, 56}, {12, 88}}, 1), MakeRgb(90, 90, 90));
        c.Fill(Polyline({{60, 56}, {66, 88}}, 1), MakeRgb(90, 90, 90));
        Shape a = Glyph('A', 32, 62, 21, 3);
        if (id == 3701)
            a = Mapped(a, 20, 60, 60, 88, [](Pt p) { return Pt{(p.y - 72.5) + 38, -(p.x - 39) + 72.5}; });
        c.Fill(a, kBlack);
        Arrow(c, {{80, 44}, {80, 84}}, 4, kArrowGreen);
        break;
    }
    }
}

void DrawUtility(Canvas &c, int id)
{
    c.Rect(0, 0, 32, 32, kTeal);
    bool printerAbove = id >= 2905 && id != 2910 && id != 2913 && id != 2914;
    switch (id) {
    case 2900:
        SmallPage(c, 4, 3, 20, 27);
        c.Rect(6, 5, 10, 9, kCyan), c.Rect(10, 5, 14, 9, kMagenta), c.Rect(14, 5, 18, 9, kYellow);
        Magnifier(c, 19, 17, 7);
        break;
    case 2901:
        c.Rect(3, 3, 23, 29, kWhite);
        c.Frame(3, 3, 23, 29, kBlack);
        for (int k = 0; k < 8; ++k)
            c.Fill(Segment({5, 27}, {5 + k * 2.4, 5 + (7 - k) * 0.4 + (k > 3 ? k * 2.5 - 8 : 0)}, 0.8), kNavy);
        c.Fill(Poly({{30, 6}, {26, 4}, {18, 22}, {20, 25}, {22, 23}}), MakeRgb(60, 60, 60));
        c.Fill(Poly({{18, 22}, {20, 25}, {17, 27}}), kBlack);
        break;
    case 2902:
        c.Fill(Glyph('A', 2, 12, 11, 1.8), kBlack);
        Arrow(c, {{10, 18}, {17, 18}}, 2, kRed);
        c.Fill(Glyph('A', 18, 4, 24, 3.2), kBlack);
        break;
    case 2903:
        SmallPage(c, 14, 10, 29, 29);
        c.Fill(Intersect(Ring(10, 10, 5.5, 7.5), Minus(Box(0, 0, 32, 32), Box(10, 0, 18, 10))), kBlue);
        c.Fill(Poly({{10, 0.5}, {15, 3.5}, {10, 6.5}}), kBlue);
        Magnifier(c, 19, 17, 5.5);
        break;
    case 2904:  // 16 colours: two cartridges, one arrow up and one down
        for (int k = 0; k < 2; ++k) {
            int x = 3 + k * 15;
            c.Rect(x, 12, x + 9, 29, k ? kBlack : kCyan);
            c.Frame(x, 12, x + 9, 29, kBlack);
            c.Rect(x + 3, 29, x + 6, 31, kGrey);
            c.Rect(x + 2, 15, x + 7, 18, kWhite);
        }
        for (int j = 0; j < 4; ++j) {
            c.Rect(7 - j, 2 + j, 8 + j, 3 + j, kRed);         // up
            c.Rect(22 - j, 10 - j, 23 + j, 11 - j, kBlue);  // down
        }
        c.Rect(6, 6, 9, 10, kRed);
        c.Rect(21, 2, 24, 7, kBlue);
        break;
    case 2910:  // a wrench on the left, a screwdriver on the right, below the printer
        MiniPrinter(c, 5, 2, 22, 14);
        c.Fill(Segment({7, 30}, {12, 21}, 3), MakeRgb(150, 150, 165));
        c.Fill(Minus(Circle(13, 19.5, 4), Union(Circle(14.2, 17.6, 2), Box(13, 12, 20, 18))), MakeRgb(150, 150, 165));
        c.Fill(Segment({20, 20}, {24, 25}, 1.4), MakeRgb(170, 170, 180));
        c.Fill(Segment({24.5, 25.5}, {28, 30}, 3.4), kRed);
        break;
    case 2913:
        MiniPrinter(c, 4, 14, 24, 16);
        Arrow(c, {{16, 1}, {16, 15}}, 3, kRed);
        break;
    case 2914:
        MiniPrinter(c, 2, 2, 20, 14);
        for (int k = 0; k < 12; ++k)
            c.Rect(8 + (k % 4) * 5, 18 + (k / 4) * 4, 12 + (k % 4) * 5, 21 + (k / 4) * 4, Hsv(k / 12.0, 1, 1));
        c.Frame(7, 17, 29, 30, kBlack);
        break;
    default:
        break;
    }
    if (!printerAbove)
        return;
    MiniPrinter(c, 6, 1, 20, 13);
    if (id == 2909) {
        for (int k = 2; k >= 0; --k)
            SmallPage(c, 8 + k * 3, 15 + k * 2, 20 + k * 3, 27 + k * 2);
        return;
    }
    if (id == 2912) {
        SmallPage(c, 9, 15, 23, 31);
        return;
    }
    MiniWindow(c, 3, 15, 29, 31);
    switch (id) {
    case 2905:
        for (int k = 0; k < 4; ++k)
            c.Rect(6 + k * 6, 20 + k, 10 + k * 6, 29, k == 0 ? kBlack : k == 1 ? kCyan : k == 2 ? kMagenta : kYellow);
        break;
    case 2906:
        c.Fill(Polyline({{9, 23}, {13, 27}, {22, 19}}, 2), kGreen);
        break;
    case 2907:
        for (int k = 0; k < 4; ++k) {
            c.Rect(6, 20 + k * 3, 8, 22 + k * 3, kNavy);
            c.Rect(10, 20 + k * 3, 25, 21 + k * 3, kGrey);
        }
        break;
    case 2908:
        c.Rect(6, 20, 26, 29, kSilver);
        c.Frame(6, 20, 26, 29, kGrey);
        c.Rect(15, 21, 18, 28, kRed);
        break;
    default:  // 2911: a folder
        c.Rect(9, 21, 14, 23, kOlive);
        c.Rect(9, 22, 23, 29, kYellow);
        c.Frame(9, 22, 23, 29, kOlive);
        break;
    }
}

}  // namespace qvres
