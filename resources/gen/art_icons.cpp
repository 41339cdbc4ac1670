// Small pictures drawn on whole pixels: device and folder pictures, the pen, ink drops,
// magnifiers, buttons, arrows, the person frame and document pages.
#include <cmath>

#include <qvcontrols.h>

#include "pictures.h"

namespace qvres {

namespace {

// 3 x 5 digits, one row of three bits per entry, top row first.
const unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

}  // namespace

void PixelDigits(Canvas &c, int x, int y, const char *s, int scale, Rgb col, bool upsideDown)
{
    for (; *s; ++s, x += 4 * scale) {
        if (*s < '0' || *s > '9')
            continue;
        for (int r = 0; r < 5; ++r)
            for (int b = 0; b < 3; ++b) {
                if (!(kDigits[*s - '0'][r] >> (2 - b) & 1))
                    continue;
                int rr = upsideDown ? 4 - r : r, bb = upsideDown ? 2 - b : b;
                c.Rect(x + bb * scale, y + rr * scale, x + (bb + 1) * scale, y + (rr + 1) * scale, col);
            }
    }
}

void MiniPrinter(Canvas &c, int x, int y, int w, int h)
{
    // Paper slot at the back, body with a dark base, output slot and a green lamp.
    int top = y + h / 4;
    c.Rect(x + w / 5, y, x + w - w / 5, top, kWhite);
    c.Frame(x + w / 5, y, x + w - w / 5, top + 1, kGrey);
    c.Rect(x, top, x + w, y + h, kSilver);
    c.Rect(x, y + h - h / 4, x + w, y + h, kGrey);
    c.Frame(x, top, x + w, y + h, kBlack);
    c.Rect(x + 2, y + h - h / 4 - 2, x + w - 2, y + h - h / 4 - 1, kBlack);
    c.Set(x + w - 3, top + 2, kLime);
}

void DrawDevice(Canvas &c, int id)
{
    c.Rect(0, 0, 16, 16, kBlue);
    switch (id) {
    case 2:  // printer
    case 5:  // printer with its red lamp lit
        c.Rect(4, 1, 12, 6, kWhite);
        c.Frame(4, 1, 12, 6, kGrey);
        c.Rect(1, 6, 15, 13, kSilver);
        c.Frame(1, 6, 15, 13, kBlack);
        c.Rect(2, 10, 14, 11, kGrey);
        c.Rect(3, 13, 13, 15, kWhite);
        c.Frame(3, 13, 13, 15, kGrey);
        c.Rect(11, 7, 13, 9, id == 5 ? kRed : kGrey);
        break;
    case 3:  // computer: screen and keyboard
        c.Rect(2, 1, 14, 10, kSilver);
        c.Frame(2, 1, 14, 10, kBlack);
        c.Rect(4, 3, 12, 8, kBlack);
        c.Rect(5, 4, 8, 5, kGrey);
        c.Rect(6, 10, 10, 12, kGrey);
        c.Rect(1, 12, 15, 15, kSilver);
        c.Frame(1, 12, 15, 15, kBlack);
        for (int x = 3; x < 13; x += 2)
            c.Set(x, 13, kGrey);
        break;
    case 4:  // cable with a plug
        c.Rect(1, 5, 9, 11, kSilver);
        c.Frame(1, 5, 9, 11, kBlack);
        for (int x = 2; x < 8; x += 2)
            c.Rect(x, 7, x + 1, 9, kBlack);
        c.Rect(9, 6, 12, 10, kGrey);
        c.Rect(12, 7, 15, 9, kBlack);
        c.Line(3, 11, 3, 14, kWhite);
        break;
    default:  // 6: two computers on a network line
        for (int x0 : {1, 9}) {
            c.Rect(x0, 2, x0 + 6, 7, kSilver);
            c.Frame(x0, 2, x0 + 6, 7, kBlack);
            c.Rect(x0 + 1, 3, x0 + 5, 6, kGrey);
            c.Rect(x0 + 2, 7, x0 + 4, 9, kBlack);
        }
        c.Rect(3, 9, 4, 13, kWhite);
        c.Rect(11, 9, 12, 13, kWhite);
        c.Rect(1, 13, 15, 14, kWhite);
        break;
    }
}

void DrawFolder(Canvas &c, int id)
{
    c.Rect(0, 0, 16, 16, kBlue);
    // Back of the folder with its tab.
    c.Rect(1, 3, 7, 5, kOlive);
    c.Rect(1, 4, 15, 14, kOlive);
    c.Frame(1, 4, 15, 14, kBlack);
    c.Line(1, 3, 6, 3, kBlack);
    if (id == 10) {
        c.Rect(2, 6, 14, 13, kYellow);
        c.Line(2, 6, 13, 6, kWhite);
        return;
    }
    // Open: the front flap tilts forward.
    c.Rect(3, 5, 13, 8, kWhite);  // a sheet inside
    for (int y = 8; y < 14; ++y) {
        int x0 = 1 + (14 - y) / 2, x1 = 16 - (y - 8) / 3;
        for (int x = x0; x < x1; ++x) {
            Rgb col = kYellow;
            if (id == 12 && y < 11 && (x + y) % 2 == 0)
                col = kWhite;  // dithered highlight
            c.Set(x, y, col);
        }
        c.Set(x0 - 1, y, kBlack);
        c.Set(x1 - 1, y, kBlack);
    }
    c.Line(4, 8, 15, 8, kBlack);
    c.Line(1, 13, 13, 13, kBlack);
}

void DrawPenArrows(Canvas &c, int id)
{
    c.Rect(0, 0, 24, 20, kTeal);
    // Arrows pointing outward on both sides.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 4; ++k) {
            int x = side ? 23 - k : k;
            c.Rect(x, 10 - k, x + 1, 11 + k, kBlue);
        }
        c.Rect(side ? 17 : 4, 9, side ? 20 : 7, 12, kBlue);
    }
    // The pen: a slanted barrel with a nib at the bottom.
    for (int k = 0; k < 10; ++k) {
        int x = 8 + k / 2 + 1, y = 15 - k;
        c.Rect(x, y, x + 3, y + 1, k < 2 ? kBlack : k > 7 ? kGrey : kNavy);
    }
    c.Set(9, 16, kBlack);
    c.Set(9, 17, kBlack);
    c.Rect(12, 6, 14, 7, kSilver);
}

void DrawInkDrop(Canvas &c, int id)
{
    c.Rect(0, 0, 15, 15, kTeal);
    Rgb ink = id == 5287 ? kCyan : id == 5288 ? kMagenta : kYellow;
    Shape drop = Union(Circle(7.5, 9.5, 4.6), Poly({{7.5, 0.8}, {3.3, 8.2}, {11.7, 8.2}}));
    Shape outer = Union(Circle(7.5, 9.5, 5.4), Poly({{7.5, -0.4}, {2.6, 8.4}, {12.4, 8.4}}));
    c.Fill(outer, Scale(ink, 0.45));
    c.Paint(drop, [ink](double x, double y) {
        double d = std::hypot(x - 6.2, y - 8.2) / 6.5;
        return Mix(Mix(ink, kWhite, 0.35), Scale(ink, 0.8), std::min(1.0, d));
    });
    c.Fill(Ellipse(5.8, 9.0, 1.1, 1.7), kWhite);
}

void DrawMagnifier(Canvas &c, int id)
{
    c.Rect(0, 0, 16, 18, kTeal);
    // What lies under the lens, in blue.
    if (id == 5290) {
        static const char *const kA[7] = {"..X..", ".X.X.", ".X.X.", "X...X", "XXXXX", "X...X", "X...X"};
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (kA[y][x] == 'X')
                    c.Set(5 + x, 4 + y, kBlue);
    } else {
        for (int y = 3; y < 11; y += 2)
            for (int x = 3 + (y / 2) % 2; x < 11; x += 2)
                c.Set(x, y, kBlue);
    }
    c.Fill(Ring(7, 7, 4.6, 6.2), kBlack, false);
    c.Fill(Segment({11, 11.5}, {14, 15.5}, 2.6), kBlack, false);
    c.Set(4, 5, kWhite);
    c.Set(5, 4, kWhite);
}

void DrawGlossButton(Canvas &c, int id)
{
    c.Rect(0, 0, 16, 16, kTeal);
    const Rgb base = MakeRgb(96, 176, 240);
    c.Fill(Circle(8, 8, 6.6), MakeRgb(40, 90, 150));
    c.Paint(Circle(8, 8, 5.8), [base](double x, double y) {
        double t = (y - 2.2) / 11.6;
        return Mix(Mix(base, kWhite, 0.25), Scale(base, 0.7), t);
    });
    c.Paint(Ellipse(8, 5.6, 4.0, 2.4), [](double x, double y) {
        return Mix(kWhite, MakeRgb(150, 210, 255), (y - 3.2) / 4.8);
    });
}

void DrawArrowButton(Canvas &c, int id)
{
    c.Rect(0, 0, 16, 16, kLightGrey);
    const Rgb dark = MakeRgb(64, 64, 64);
    bool right = id == 5295;
    auto X = [right](double x) { return right ? x : 16 - x; };
    c.Fill(Poly({{X(4), 2.5}, {X(12.5), 8}, {X(4), 13.5}}), dark);
}

void DrawPerson(Canvas &c, int id)
{
    c.Rect(0, 0, 43, 43, kTeal);
    bool pressed = id == 5726;
    Rgb lite = pressed ? kGrey : kWhite, dark = pressed ? kWhite : kGrey;
    c.Rect(3, 3, 40, 40, kSilver);
    c.Rect(3, 3, 40, 5, lite);
    c.Rect(3, 3, 5, 40, lite);
    c.Rect(3, 38, 40, 40, dark);
    c.Rect(38, 3, 40, 40, dark);
    c.Frame(2, 2, 41, 41, kBlack);
    // The silhouette, one pixel down and right when pressed.
    double o = pressed ? 1 : 0;
    Rgb ink = MakeRgb(40, 48, 72);
    c.Fill(Circle(21.5 + o, 15 + o, 6), ink);
    c.Fill(Intersect(Ellipse(21.5 + o, 36 + o, 13, 12), Box(5, 24 + o, 38, 37)), ink);
}

void DrawDocument(Canvas &c, int id)
{
    c.Rect(0, 0, c.w(), c.h(), kTeal);
    int x0 = 2, x1 = c.w() - 2, y0 = 1, y1 = c.h() - 1;
    c.Rect(x0, y0, x1, y1, kWhite);
    c.Frame(x0, y0, x1, y1, kBlack);
    if (id == 6102) {  // the top-right edge folded over
        const int f = 6;
        for (int k = 0; k < f; ++k) {
            c.Rect(x1 - f + k + 1, y0 + k, x1, y0 + k + 1, kTeal);  // beyond the fold
            c.Rect(x1 - f, y0 + k, x1 - f + k, y0 + k + 1, kSilver);  // the flap
            c.Set(x1 - f + k, y0 + k, kBlack);
        }
        c.Line(x1 - f, y0, x1 - f, y0 + f, kBlack);
        c.Line(x1 - f, y0 + f, x1 - 1, y0 + f, kBlack);
    }
    // A coloured picture (sky, sun, green hill, a red house), then lines of text.
    int px1 = id == 6101 ? x1 - 3 : x1 - 8;
    c.Rect(x0 + 2, y0 + 3, px1, y0 + 10, kBlue);
    c.Rect(x0 + 2, y0 + 7, px1, y0 + 10, kGreen);
    c.Rect(x0 + 4, y0 + 4, x0 + 6, y0 + 6, kYellow);
    c.Rect(px1 - 4, y0 + 5, px1 - 1, y0 + 8, kRed);
    for (int y = y0 + 12; y < y1 - 2; y += 2)
        c.Rect(x0 + 2, y, (y / 2) % 3 == 0 ? x1 - 6 : x1 - 3, y + 1, kGrey);
}

void DrawOverlay(Canvas &c, int id)
{
    // Low (even base): a yellow warning triangle with a black exclamation mark. Empty (odd):
    // a red disc with a white cross. Masks: black where the picture is opaque. Drawn on
    // whole pixels so that picture and mask agree exactly; transparent parts white.
    int k = (id - IDB_OVERLAY_FIRST) % IDB_OVERLAY_STEP;
    bool empty = id % 2 == IDB_OVERLAY_EMPTY % 2, mask = k >= IDB_OVERLAY_MASK;
    double s = c.w();
    Shape outline = empty ? Circle(s / 2, s / 2, s / 2 - 0.5)
                          : Poly({{s / 2, 0.5}, {s - 0.5, s - 1.5}, {0.5, s - 1.5}});
    c.Rect(0, 0, c.w(), c.h(), kWhite);
    if (mask) {
        c.Fill(outline, kBlack, false);
        return;
    }
    if (empty) {
        c.Fill(outline, MakeRgb(200, 0, 0), false);
        double a = s * 0.28, b = s * 0.72, w = std::max(2.0, s / 7);
        c.Fill(Union(Segment({a, a}, {b, b}, w), Segment({a, b}, {b, a}, w)), kWhite, false);
    } else {
        c.Fill(outline, kBlack, false);
        double in = std::max(1.5, s / 10);
        c.Fill(Poly({{s / 2, 0.5 + 1.9 * in}, {s - 0.5 - 1.7 * in, s - 1.5 - in},
                     {0.5 + 1.7 * in, s - 1.5 - in}}), kYellow, false);
        double w = std::max(1.5, s / 10);
        c.Fill(Segment({s / 2, s * 0.36}, {s / 2, s * 0.62}, w), kBlack, false);
        c.Fill(Circle(s / 2, s * 0.76, w * 0.6), kBlack, false);
    }
}

}  // namespace qvres
