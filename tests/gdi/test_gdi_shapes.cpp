// Lines, rectangles and polygons: the pixels that Windows paints, checked as explicit pixel
// lists and character grids on sentinel-filled canvases.
#include <gtest/gtest.h>

#include <string>

#include "gdi_fixture.h"

namespace {

const COLORREF kPen = RGB(255, 0, 0), kBrush = RGB(0, 0, 255);

// The painted pixels of one line as "x,y" pairs in row order.
std::string LinePixels(int x0, int y0, int x1, int y1)
{
    Canvas cv(24, 24);
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    HGDIOBJ old = SelectObject(cv.dc(), pen);
    MoveToEx(cv.dc(), x0, y0, NULL);
    LineTo(cv.dc(), x1, y1);
    SelectObject(cv.dc(), old);
    DeleteObject(pen);
    std::string s;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++) {
            COLORREF c = cv.Px(x, y);
            if (c == kSentinel) continue;
            if (!s.empty()) s += ' ';
            s += c == kPen ? "" : "?";
            s += std::to_string(x) + "," + std::to_string(y);
        }
    return s;
}

// Lines from (12, 12) in the eight octants and back, with slopes whose Bresenham steps tie
// (2 in 4) and do not (3 in 7), 45° diagonals and axis lines. The end point is never painted.
TEST(GdiShapes, LinesInAllOctantsBothDirections)
{
    struct Case {
        int dx, dy;
        const char *out, *back;  // from the centre, and from the far end to the centre
    } cases[] = {
        {4, 2, "12,12 13,12 14,13 15,13", "13,12 14,13 15,13 16,14"},
        {2, 4, "12,12 12,13 13,14 13,15", "12,13 13,14 13,15 14,16"},
        {-2, 4, "12,12 11,13 11,14 10,15", "11,13 11,14 10,15 10,16"},
        {-4, 2, "11,12 12,12 9,13 10,13", "11,12 9,13 10,13 8,14"},
        {-4, -2, "9,10 10,11 11,11 12,12", "8,10 9,10 10,11 11,11"},
        {-2, -4, "10,9 11,10 11,11 12,12", "10,8 10,9 11,10 11,11"},
        {2, -4, "13,9 13,10 12,11 12,12", "14,8 13,9 13,10 12,11"},
        {4, -2, "15,10 13,11 14,11 12,12", "15,10 16,10 13,11 14,11"},
        {7, 3, "12,12 13,12 14,13 15,13 16,14 17,14 18,15", "13,12 14,13 15,13 16,14 17,14 18,15 19,15"},
        {-3, -7, "9,6 10,7 10,8 11,9 11,10 12,11 12,12", "9,5 9,6 10,7 10,8 11,9 11,10 12,11"},
        {5, 5, "12,12 13,13 14,14 15,15 16,16", "13,13 14,14 15,15 16,16 17,17"},
        {-5, 5, "12,12 11,13 10,14 9,15 8,16", "11,13 10,14 9,15 8,16 7,17"},
        {-5, -5, "8,8 9,9 10,10 11,11 12,12", "7,7 8,8 9,9 10,10 11,11"},
        {5, -5, "16,8 15,9 14,10 13,11 12,12", "17,7 16,8 15,9 14,10 13,11"},
        {4, 0, "12,12 13,12 14,12 15,12", "13,12 14,12 15,12 16,12"},
        {0, -4, "12,9 12,10 12,11 12,12", "12,8 12,9 12,10 12,11"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.out, LinePixels(12, 12, 12 + c.dx, 12 + c.dy)) << "to " << c.dx << "," << c.dy;
        EXPECT_EQ(c.back, LinePixels(12 + c.dx, 12 + c.dy, 12, 12)) << "from " << c.dx << "," << c.dy;
    }
    EXPECT_EQ("", LinePixels(3, 3, 3, 3));
}

// Lines through a clip rectangle paint only the pixels inside it, at the same positions.
TEST(GdiShapes, ClippedLines)
{
    Canvas cv(24, 24);
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    HGDIOBJ old = SelectObject(cv.dc(), pen);
    IntersectClipRect(cv.dc(), 10, 10, 14, 14);
    const POINT lines[][2] = {{{5, 5}, {20, 20}}, {{20, 5}, {5, 20}}, {{12, 0}, {12, 24}}, {{0, 11}, {24, 11}}, {{2, 4}, {22, 14}}};
    for (auto &l : lines) {
        MoveToEx(cv.dc(), l[0].x, l[0].y, NULL);
        LineTo(cv.dc(), l[1].x, l[1].y);
    }
    SelectObject(cv.dc(), old);
    DeleteObject(pen);
    std::string painted;
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 24; x++)
            if (cv.Px(x, y) != kSentinel) painted += std::to_string(x) + "," + std::to_string(y) + " ";
    // Diagonal (10..13, 10..13), anti-diagonal (13,12) (12,13), column 12 and row 11; the
    // slope of 1 in 2 passes above the rectangle (y = 8 to 9.5 across it).
    EXPECT_EQ("10,10 12,10 10,11 11,11 12,11 13,11 12,12 13,12 12,13 13,13 ", painted);
}

// A shape drawn with the pen kPen (or the null pen) and the brush kBrush, as a grid.
template <class Draw>
std::string ShapeGrid(int cx, int cy, bool nullPen, Draw draw)
{
    Canvas cv(cx, cy);
    HPEN pen = nullPen ? CreatePen(PS_NULL, 0, 0) : CreatePen(PS_SOLID, 1, kPen);
    HBRUSH br = CreateSolidBrush(kBrush);
    HGDIOBJ op = SelectObject(cv.dc(), pen), ob = SelectObject(cv.dc(), br);
    draw(cv.dc());
    SelectObject(cv.dc(), op);
    SelectObject(cv.dc(), ob);
    DeleteObject(pen);
    DeleteObject(br);
    return cv.Grid({{kPen, 'P'}, {kBrush, 'B'}});
}

std::string RectGrid(int w, int h, bool nullPen)
{
    return ShapeGrid(6, 6, nullPen, [=](HDC dc) { Rectangle(dc, 1, 1, 1 + w, 1 + h); });
}

// A pen and a brush of one colour (a background painted with both) cover what the outline
// and the interior cover in two colours, for every size from empty to 5 by 4: the whole
// rectangle, except that a 1 by 1 one with a pen is not drawn at all.
TEST(GdiShapes, RectangleWithPenAndBrushOfOneColour)
{
    for (int w = 0; w <= 5; w++)
        for (int h = 0; h <= 4; h++) {
            std::string two = RectGrid(w, h, false);
            for (char &c : two)
                if (c == 'B') c = 'P';
            Canvas cv(6, 6);
            HPEN pen = CreatePen(PS_SOLID, 1, kPen);
            HBRUSH br = CreateSolidBrush(kPen);
            HGDIOBJ op = SelectObject(cv.dc(), pen), ob = SelectObject(cv.dc(), br);
            Rectangle(cv.dc(), 1, 1, 1 + w, 1 + h);
            SelectObject(cv.dc(), op);
            SelectObject(cv.dc(), ob);
            DeleteObject(pen);
            DeleteObject(br);
            EXPECT_EQ(two, cv.Grid({{kPen, 'P'}})) << w << " x " << h;
        }
}

TEST(GdiShapes, RectanglesFromEmptyToFewPixels)
{
    struct Case {
        int w, h;
        const char *pen, *noPen;
    } cases[] = {
        {0, 0,
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n",
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {1, 1,
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n",
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {2, 1,
         "......\n"
         ".PP...\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n",
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {1, 3,
         "......\n"
         ".P....\n"
         ".P....\n"
         ".P....\n"
         "......\n"
         "......\n",
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {2, 2,
         "......\n"
         ".PP...\n"
         ".PP...\n"
         "......\n"
         "......\n"
         "......\n",
         "......\n"
         ".B....\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {3, 2,
         "......\n"
         ".PPP..\n"
         ".PPP..\n"
         "......\n"
         "......\n"
         "......\n",
         "......\n"
         ".BB...\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
        {3, 3,
         "......\n"
         ".PPP..\n"
         ".PBP..\n"
         ".PPP..\n"
         "......\n"
         "......\n",
         "......\n"
         ".BB...\n"
         ".BB...\n"
         "......\n"
         "......\n"
         "......\n"},
        {4, 3,
         "......\n"
         ".PPPP.\n"
         ".PBBP.\n"
         ".PPPP.\n"
         "......\n"
         "......\n",
         "......\n"
         ".BBB..\n"
         ".BBB..\n"
         "......\n"
         "......\n"
         "......\n"},
        {0, 3,
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n",
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"
         "......\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.pen, RectGrid(c.w, c.h, false)) << c.w << "x" << c.h << " solid pen";
        EXPECT_EQ(c.noPen, RectGrid(c.w, c.h, true)) << c.w << "x" << c.h << " null pen";
    }
}

std::string PolygonGrid(const POINT *pts, int n, int cx, int cy, bool nullPen)
{
    return ShapeGrid(cx, cy, nullPen, [=](HDC dc) { Polygon(dc, pts, n); });
}

// The gauge's cap with a depth unit u: the top face, a parallelogram slanted one depth unit to
// the right, and the cap's right side, a trapezoid with vertical and 45° edges (and a steeper
// one of slope u/2 in u). L = 1, R = 14, T0 = 1.
TEST(GdiShapes, GaugeCapPolygons)
{
    const int L = 1, R = 14, T0 = 1;
    struct Case {
        int u;
        const char *top, *topNoPen, *side, *sideNoPen;
    } cases[] = {
        {4,
         "................\n"
         ".....PPPPPPPPPP.\n"
         "....PBBBBBBBBP..\n"
         "...PBBBBBBBBP...\n"
         "..PBBBBBBBBP....\n"
         ".PPPPPPPPPP.....\n"
         "................\n"
         "................\n"
         "................\n"
         "................\n",
         "................\n"
         ".....BBBBBBBBB..\n"
         "....BBBBBBBBB...\n"
         "...BBBBBBBBB....\n"
         "..BBBBBBBBB.....\n"
         "................\n"
         "................\n"
         "................\n"
         "................\n"
         "................\n",
         "................\n"
         "..............P.\n"
         ".............PP.\n"
         "............PBP.\n"
         "...........PBP..\n"
         "..........PBP...\n"
         "..........PP....\n"
         "..........P.....\n"
         "................\n"
         "................\n",
         "................\n"
         "................\n"
         ".............B..\n"
         "............BB..\n"
         "...........BB...\n"
         "..........BB....\n"
         "..........B.....\n"
         "................\n"
         "................\n"
         "................\n"},
        {5,
         "................\n"
         "......PPPPPPPPP.\n"
         ".....PBBBBBBBP..\n"
         "....PBBBBBBBP...\n"
         "...PBBBBBBBP....\n"
         "..PBBBBBBBP.....\n"
         ".PPPPPPPPP......\n"
         "................\n"
         "................\n"
         "................\n",
         "................\n"
         "......BBBBBBBB..\n"
         ".....BBBBBBBB...\n"
         "....BBBBBBBB....\n"
         "...BBBBBBBB.....\n"
         "..BBBBBBBB......\n"
         "................\n"
         "................\n"
         "................\n"
         "................\n",
         "................\n"
         "..............P.\n"
         ".............PP.\n"
         "............PBP.\n"
         "...........PBP..\n"
         "..........PBP...\n"
         ".........PBP....\n"
         ".........PP.....\n"
         ".........P......\n"
         "................\n",
         "................\n"
         "................\n"
         ".............B..\n"
         "............BB..\n"
         "...........BB...\n"
         "..........BB....\n"
         ".........BB.....\n"
         ".........B......\n"
         "................\n"
         "................\n"},
    };
    for (const Case &c : cases) {
        int u = c.u;
        POINT top[] = {{L + u, T0}, {R, T0}, {R - u, T0 + u}, {L, T0 + u}, {L + u, T0}};
        POINT side[] = {{R - u, T0 + u}, {R, T0}, {R, T0 + u / 2}, {R - u, T0 + (3 * u) / 2}, {R - u, T0 + u}};
        EXPECT_EQ(c.top, PolygonGrid(top, 5, 16, 10, false)) << "top face u=" << u;
        EXPECT_EQ(c.topNoPen, PolygonGrid(top, 5, 16, 10, true)) << "top face, null pen, u=" << u;
        EXPECT_EQ(c.side, PolygonGrid(side, 5, 16, 10, false)) << "cap side u=" << u;
        EXPECT_EQ(c.sideNoPen, PolygonGrid(side, 5, 16, 10, true)) << "cap side, null pen, u=" << u;
    }
}

// The side face beside the ink and above it: parallelograms with two vertical edges and two
// 45° edges, for a full, a half-full and an empty gauge.
TEST(GdiShapes, GaugeSideFacePolygons)
{
    const int R = 8, u = 4, T = 5, B = 14;
    struct Case {
        int Y;
        const char *ink, *above;
    } cases[] = {
        {T,
         "..........\n"
         "........P.\n"
         ".......PP.\n"
         "......PBP.\n"
         ".....PBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBP..\n"
         "....PBP...\n"
         "....PP....\n"
         "....P.....\n"
         "..........\n",
         "..........\n"
         "........P.\n"
         ".......P..\n"
         "......P...\n"
         ".....P....\n"
         "....P.....\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"},
        {9,
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "........P.\n"
         ".......PP.\n"
         "......PBP.\n"
         ".....PBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBP..\n"
         "....PBP...\n"
         "....PP....\n"
         "....P.....\n"
         "..........\n",
         "..........\n"
         "........P.\n"
         ".......PP.\n"
         "......PBP.\n"
         ".....PBBP.\n"
         "....PBBP..\n"
         "....PBP...\n"
         "....PP....\n"
         "....P.....\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"},
        {B + 1,
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "........P.\n"
         ".......P..\n"
         "......P...\n"
         ".....P....\n"
         "....P.....\n"
         "..........\n",
         "..........\n"
         "........P.\n"
         ".......PP.\n"
         "......PBP.\n"
         ".....PBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBBP.\n"
         "....PBBP..\n"
         "....PBP...\n"
         "....PP....\n"
         "....P.....\n"
         "..........\n"},
    };
    for (const Case &c : cases) {
        int Y = c.Y;
        int Ya = Y - 1 > T ? Y - 1 : T, Yb = Y - u - 1 > T - u ? Y - u - 1 : T - u;
        POINT ink[] = {{R - u, Ya}, {R, Yb}, {R, B - u}, {R - u, B}, {R - u, Ya}};
        POINT above[] = {{R - u, T}, {R, T - u}, {R, Yb}, {R - u, Ya}, {R - u, T}};
        EXPECT_EQ(c.ink, PolygonGrid(ink, 5, 10, 16, false)) << "beside the ink, Y=" << Y;
        EXPECT_EQ(c.above, PolygonGrid(above, 5, 10, 16, false)) << "above the ink, Y=" << Y;
    }
}

}  // namespace

namespace {

// Binary raster operations of pens and brushes: XOR outlines of thin rectangles (whose
// sides overlap) and inverted lines.
TEST(GdiShapes, PenRasterOperations)
{
    const COLORREF bg = RGB(0x0F, 0xF0, 0x55), pen = RGB(0xFF, 0x00, 0xFF);
    const COLORREF xored = RGB(0x0F ^ 0xFF, 0xF0, 0x55 ^ 0xFF), inverted = RGB(0xF0, 0x0F, 0xAA);
    Canvas cv(9, 5, bg);
    HPEN hpen = CreatePen(PS_SOLID, 1, pen);
    HGDIOBJ op = SelectObject(cv.dc(), hpen), ob = SelectObject(cv.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(R2_COPYPEN, SetROP2(cv.dc(), R2_XORPEN));
    Rectangle(cv.dc(), 0, 0, 1, 4);  // one pixel wide: the sides run over each other
    Rectangle(cv.dc(), 2, 0, 5, 3);
    Rectangle(cv.dc(), 6, 0, 8, 1);  // one pixel high
    SetROP2(cv.dc(), R2_NOT);
    MoveToEx(cv.dc(), 0, 4, NULL);
    LineTo(cv.dc(), 9, 4);
    SelectObject(cv.dc(), op);
    SelectObject(cv.dc(), ob);
    DeleteObject(hpen);
    // The 1 by 4 outline paints its inner column twice, which cancels under XOR.
    EXPECT_EQ("X-XXX-XX-\n"
              "--X-X----\n"
              "--XXX----\n"
              "X--------\n"
              "NNNNNNNNN\n",
              cv.Grid({{bg, '-'}, {xored, 'X'}, {inverted, 'N'}, {pen, 'P'}}));
}

}  // namespace

namespace {

// PolyPolyline draws each polyline as MoveToEx and LineTo would, end points unpainted, and
// leaves the current position alone; a polyline of fewer than two points fails the whole call
// before anything is drawn, and no polylines at all succeed (measured under Wine).
TEST(GdiShapes, PolyPolylineDrawsEachPolylineLikeLineTo)
{
    const POINT apt[] = {{3, 3}, {4, 3},               // a dot
                         {1, 6}, {8, 6}, {8, 1},       // two joined segments
                         {10, 10}, {5, 8},             // a slope drawn backwards
                         {11, 2}, {11, 2}};            // no length: nothing
    const DWORD asz[] = {2, 3, 2, 2};
    Canvas lines(12, 12), poly(12, 12);
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    HGDIOBJ old1 = SelectObject(lines.dc(), pen), old2 = SelectObject(poly.dc(), pen);
    const POINT *p = apt;
    for (DWORD n : asz) {
        MoveToEx(lines.dc(), p[0].x, p[0].y, NULL);
        for (DWORD j = 1; j < n; j++)
            LineTo(lines.dc(), p[j].x, p[j].y);
        p += n;
    }
    MoveToEx(poly.dc(), 9, 0, NULL);
    EXPECT_TRUE(PolyPolyline(poly.dc(), apt, asz, 4));
    POINT pt;
    GetCurrentPositionEx(poly.dc(), &pt);
    EXPECT_EQ(9, pt.x);
    EXPECT_EQ(0, pt.y);
    EXPECT_EQ(lines.Grid({{kPen, 'P'}}), poly.Grid({{kPen, 'P'}}));
    EXPECT_EQ(kPen, poly.Px(3, 3));
    EXPECT_EQ(kSentinel, poly.Px(4, 3));
    EXPECT_EQ(kPen, poly.Px(8, 2));
    EXPECT_EQ(kSentinel, poly.Px(8, 1));

    Canvas none(12, 12);
    SelectObject(none.dc(), pen);
    const DWORD aszShort[] = {2, 1};
    EXPECT_FALSE(PolyPolyline(none.dc(), apt, aszShort, 2));
    const DWORD aszEmpty[] = {0};
    EXPECT_FALSE(PolyPolyline(none.dc(), apt, aszEmpty, 1));
    EXPECT_TRUE(PolyPolyline(none.dc(), apt, asz, 0));
    std::string empty;
    for (int y = 0; y < 12; y++)
        empty += std::string(12, '.') + "\n";
    EXPECT_EQ(empty, none.Grid({{kPen, 'P'}}));
    SelectObject(none.dc(), GetStockObject(BLACK_PEN));
    SelectObject(lines.dc(), old1);
    SelectObject(poly.dc(), old2);
    DeleteObject(pen);
}

}  // namespace
