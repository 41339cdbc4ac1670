// The ink meter's painting frame, gauge frame and column layout, checked on painted pixels of
// the control as it shows in its parent (whose background differs at every pixel).
#include <cinttypes>
#include <climits>

#include "inkmeter_fixture.h"
#include "syscolors.h"

namespace inkmeter_test {
namespace {

// A pixel that the gauge leaves in the key colour: the parent's background shows there.
constexpr COLORREF kParent = 0xFF000000;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct Px {
    int x, y;
    COLORREF cr;
};

void ExpectPixels(const Pixels &p, std::initializer_list<Px> list, int x0, int y0, int x1, int y1)
{
    for (const Px &e : list) {
        if (e.cr == kParent)
            EXPECT_TRUE(p.ShowsParent(e.x, e.y)) << "(" << e.x << ", " << e.y << ") parent expected";
        else
            EXPECT_EQ(p.at(e.x, e.y), e.cr) << "(" << e.x << ", " << e.y << ")";
    }
    if (::testing::Test::HasFailure())
        ADD_FAILURE() << "\n" << Sketch(p, x0, y0, x1, y1);
}


class InkMeterPaint : public InkMeterTest {
protected:
    void InkColumn(int ink, int level, int code = IMC_INK_LEVEL)
    {
        InkMeterParams b = {};
        b.anInk[0] = ink;
        Send(IMC_INK_SETUP, &b);
        b.anInk[ink] = level;
        Send(code, &b);
    }
    void ScaledColumn(int ink, int slot, int level, int pct, int alignBottom, int code = IMC_SLOT_LEVEL)
    {
        InkMeterParams b = {};
        b.anInk[0] = ink;
        b.nSlot = slot;
        b.nHeightPct = pct;
        b.nOption1 = alignBottom;
        b.nOption2 = -1;
        Send(IMC_SLOT_SETUP, &b);
        b.anInk[slot] = level;
        Send(code, &b);
    }
    void SetBack(COLORREF cr)
    {
        InkMeterParams b = {};
        b.anInk[0] = (INT)cr;
        Send(IMC_SET_BACKCOLOR, &b);
    }
};

// 40 x 100, code 10, level 50: u = 6, body (5, 9, 38, 97), level line 53, ticks at 9, 31, 53,
// 75 and 98; cap lip (5, 6, 33, 10), top face (11,0) (38,0) (32,6) (5,6), cap side (32,6)
// (38,0) (38,3) (32,9).
TEST_F(InkMeterPaint, SlotColumnGeometry)
{
    Create(40, 100);
    InkColumn(3, 50);
    Pixels p = Paint();
    ExpectPixels(p, {
        // Scale: three-pixel ticks at the body top, the quarters and the row under the body.
        {0, 9, kParent}, {1, 9, kBlack}, {3, 9, kBlack}, {4, 9, kParent},
        {2, 31, kBlack}, {2, 53, kBlack}, {2, 75, kBlack}, {1, 98, kBlack}, {3, 98, kBlack},
        {2, 30, kParent}, {2, 97, kParent}, {2, 99, kParent},
        // Top face: outline from (11, 0) to (38, 0), face inside, the slant to (5, 6).
        {10, 0, kParent}, {11, 0, kBlack}, {38, 0, kBlack}, {39, 0, kParent}, {20, 3, kFace},
        {8, 3, kBlack}, {7, 3, kParent},
        // Cap lip: light top edge in row 6, face inside, outline at the left.
        {5, 6, kBlack}, {6, 6, kHilight}, {32, 6, kHilight}, {5, 7, kBlack}, {20, 7, kFace}, {20, 8, kFace},
        // Cap side: shadow, with its light left edge at x = 32 and the outline at x = 38.
        {35, 4, kShadow}, {34, 6, kShadow}, {37, 6, kFace}, {36, 6, kShadow}, {38, 2, kBlack}, {32, 8, kHilight},
        // Body: top outline row 9, shadow edge row 10 and column 6, empty part white.
        {5, 9, kBlack}, {32, 9, kBlack}, {6, 10, kShadow}, {32, 10, kShadow}, {6, 30, kShadow},
        {5, 30, kBlack}, {7, 11, kWhite}, {31, 52, kWhite},
        // Level line in the face colour, between the left edge and the light right edge.
        {6, 53, kShadow}, {7, 53, kFace}, {31, 53, kFace}, {32, 53, kHilight}, {5, 53, kBlack},
        // Ink below it; the right edge of the front face is light all the way.
        {7, 54, kMagenta}, {31, 96, kMagenta}, {32, 54, kHilight}, {32, 96, kHilight}, {32, 11, kWhite},
        // Side face: face colour above the ink surface line (33,51)-(38,46), shadow below.
        {35, 30, kFace}, {33, 51, kShadow}, {34, 51, kShadow}, {36, 48, kShadow}, {36, 47, kFace}, {35, 70, kShadow},
        {38, 30, kBlack}, {38, 91, kBlack}, {37, 92, kBlack},
        // Bottom edge: the rounded corner shows the parent; outline and shadow rows.
        {5, 97, kParent}, {5, 98, kParent}, {6, 98, kParent}, {5, 99, kParent}, {6, 99, kParent}, {7, 99, kParent},
        {6, 97, kBlack}, {7, 97, kShadow}, {31, 97, kShadow}, {32, 97, kBlack}, {7, 98, kBlack}, {31, 98, kBlack},
        // Drop shadow: column 39 from row 1, the diagonals and the row under the gauge.
        {39, 1, kShadow}, {39, 90, kShadow}, {39, 91, kShadow}, {38, 92, kShadow}, {39, 92, kShadow},
        {33, 97, kShadow}, {34, 97, kShadow}, {32, 98, kShadow}, {8, 99, kShadow}, {32, 99, kShadow},
        {33, 99, kParent}, {39, 99, kParent},
    }, 0, 0, 40, 100);
    EXPECT_EQ(Record().yLevel, 53);
}

// Code 14 in the same window, 60 percent of the height: h = 53, cyFree = 36; the gauge moves
// down by 36 when aligned to the bottom.
TEST_F(InkMeterPaint, ScaledColumnTopOrBottom)
{
    struct {
        int alignBottom;
        int top, bottom;  // body rows
    } cases[] = {{0, 9, 61}, {1, 45, 97}};
    for (auto c : cases) {
        SCOPED_TRACE(c.alignBottom);
        Create(40, 100);
        ScaledColumn(2, 3, 100, 60, c.alignBottom);
        Pixels p = Paint();
        int t = c.top, b = c.bottom;
        const COLORREF kCyan = RGB(0, 255, 255);
        ExpectPixels(p, {
            {2, t, kBlack}, {2, b + 1, kBlack}, {2, t + 13, kBlack}, {2, t + 26, kBlack},  // ticks: 25 * 53 / 100 = 13
            {11, t - 9, kBlack}, {10, t - 9, kParent}, {20, t - 3, kHilight},            // cap
            // Full: the level line at T is repainted by the top outline; the shadow edge in T + 1.
            {5, t, kBlack}, {7, t, kBlack}, {20, t + 1, kShadow}, {20, t + 2, kCyan}, {20, b - 1, kCyan},
            {20, b, kShadow}, {6, b, kBlack}, {5, b, kParent}, {20, b + 1, kBlack}, {20, b + 2, kShadow},
            {39, t - 8, kShadow}, {39, t - 9, kParent},
        }, 0, 0, 40, 100);
        EXPECT_EQ(Record().cyFree, 36);
        EXPECT_EQ(Record().yLevel, t);
        TearDown();
    }
}

// A height percentage above 100 makes the scaled column taller than the window, with the
// level line where the 32-bit arithmetic puts it: 70 x 1000, u = 11, avail = 982, so 10000 %
// gives h = 98200 and level 99 puts the line at 1 * 98200 / 100 + 16 = 998 (70 x 600: avail
// 582). Only a height whose products would leave the int range is cut, to INT_MAX / 100 rows
// (our choice). The pixels are checked where the line lies on Wine's 1024 x 768 screen.
TEST_F(InkMeterPaint, ScaledColumnTallerThanTheWindow)
{
    struct {
        int cy, pct, level, yLevel, cyFree;
    } cases[] = {
        {1000, 10000, 99, 998, 982 - 98200},
        {1000, 10000, 0, 98216, 982 - 98200},
        {1000, 21000, 98, 2 * 206220 / 100 + 16, 982 - 206220},
        {1000, -10000, 99, -982 + 16, 982 + 98200},
        {1000, INT_MAX, 99, 21474836 / 100 + 16, 982 - 21474836},
        {1000, INT_MIN, 99, -21474836 / 100 + 16, 982 + 21474836},
        {600, 10000, 99, 582 + 16, 582 - 58200},
        {600, 5000, 99, 291 + 16, 582 - 29100},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.cy << ", " << c.pct << " %, level " << c.level);
        Create(70, c.cy);
        ScaledColumn(2, 3, c.level, c.pct, 0);
        // The layout is known before any paint, and the paint keeps it in the record.
        GaugeLayout lay = GetGaugeLayout(Record());
        EXPECT_EQ(lay.yLevel, c.yLevel);
        EXPECT_EQ(lay.cyFree, c.cyFree);
        Pixels p = Paint();
        EXPECT_EQ(Record().yLevel, c.yLevel);
        EXPECT_EQ(Record().cyFree, c.cyFree);
        if (c.cy == 600) {
            // The level line across the front face, white above it, cyan ink below.
            EXPECT_EQ(p.at(30, c.yLevel), kFace);
            EXPECT_EQ(p.at(30, c.yLevel - 1), kWhite);
            EXPECT_EQ(p.at(30, c.yLevel + 1), RGB(0, 255, 255));
        }
        TearDown();
    }
}

// Scaled columns of 0 to 4 body rows: 40 x 111 (u = 6, avail = 100, so h = the percentage),
// level 0, body L = 5, T = 9, B = T + h - 1, R - u = 32; the cap's lip ends on row T. With no
// row (B < T) the edge lines are left out: their light line down the front face's right edge
// would reach (32, 11), which nothing else paints. From three rows the body is filled: its
// outline shows at (5, 10), where a shorter body leaves the parent (or, for 2 rows, the
// rounded corner of the bottom edge); with four rows the white empty part shows at row 11.
TEST_F(InkMeterPaint, ShortScaledColumns)
{
    struct {
        int pct;
        std::initializer_list<Px> pixels;
    } cases[] = {
        {0, {{32, 11, kParent}, {32, 10, kShadow}, {20, 10, kShadow}, {5, 10, kParent}}},
        {1, {{5, 10, kParent}, {32, 11, kShadow}}},
        {2, {{5, 10, kParent}, {6, 10, kBlack}}},  // (6, 10): the bottom edge
        {3, {{5, 10, kBlack}, {20, 10, kShadow}}},
        {4, {{5, 10, kBlack}, {20, 11, kWhite}, {6, 11, kShadow}}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.pct << " %");
        Create(40, 111);
        ScaledColumn(2, 3, 0, c.pct, 0);
        Pixels p = Paint();
        EXPECT_EQ(Record().yLevel, 9 + c.pct);
        EXPECT_EQ(Record().cyFree, 100 - c.pct);
        ExpectPixels(p, c.pixels, 0, 0, 40, 20);
        TearDown();
    }
}

// The host's sequence for one slot: the module of the pictures in full, then the setup with
// its word in word 64, ink 3 in slot 3 at 80 percent of the height, no control ID; then
// level 40 in word 3.
TEST_F(InkMeterPaint, SlotSetupThenLevel)
{
    Create(40, 100);
    QvInkMeterSetModule(hwndMeter, hLib);
    InkMeterParams b = {};
    b.anInk[0] = 3;
    b.hInstRes = QvModuleWord(hLib);
    b.nSlot = 3;
    b.nHeightPct = 80;
    b.nOption1 = 0;
    b.nOption2 = -1;
    Send(IMC_SLOT_SETUP, &b);
    b = {};
    b.anInk[3] = 40;
    Send(IMC_SLOT_LEVEL, &b);
    EXPECT_EQ(Record().hInstRes, (HINSTANCE)hLib);
    Pixels p = Paint();
    // h = 80 * 89 / 100 = 71: body rows 9..79, level line 60 * 71 / 100 + 9 = 51.
    ExpectPixels(p, {
        {20, 40, kWhite}, {20, 51, kFace}, {20, 52, kMagenta}, {20, 78, kMagenta}, {20, 79, kShadow},
        {20, 80, kBlack}, {20, 81, kShadow}, {20, 82, kParent}, {2, 9, kBlack}, {2, 80, kBlack},
        {2, 81, kParent}, {39, 72, kShadow}, {39, 74, kShadow}, {39, 75, kParent},
    }, 0, 0, 40, 100);
    EXPECT_EQ(Record().yLevel, 51);
    SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(Sent().empty());
}

// The depth unit, the smaller of height / 10 + 1 and width / 7 + 1, shows as the offset of the
// top face's upper edge from the body's left edge and as the cap's height.
TEST_F(InkMeterPaint, DepthUnitFromTheClientSize)
{
    struct {
        int cx, u;
    } cases[] = {{70, 11}, {69, 10}};
    for (auto c : cases) {
        SCOPED_TRACE(c.cx);
        Create(c.cx, 100);
        InkColumn(2, 0);
        Pixels p = Paint();
        int x = 0;
        while (x < c.cx && p.at(x, 0) != kBlack)
            x++;
        EXPECT_EQ(x, 5 + c.u);
        int t = (3 * c.u) / 2;
        EXPECT_EQ(p.at(2, t), kBlack);       // first tick on the body top
        EXPECT_TRUE(p.ShowsParent(2, t - 1));
        EXPECT_EQ(p.at(20, t + 2), kWhite);  // level 0: all empty
        TearDown();
    }
}

// The black column uses the middle half of the window, its depth unit the full width.
TEST_F(InkMeterPaint, BlackColumnIsNarrowed)
{
    Create(100, 100);
    InkMeterParams b = {};
    b.anInk[1] = 50;
    Send(IMC_BLACK_LEVEL, &b);
    Pixels p = Paint();
    // u = min(11, 15) = 11; G = 25..75; body L = 30, R = 73, front face to 62.
    ExpectPixels(p, {
        {25, 16, kParent}, {26, 16, kBlack}, {28, 16, kBlack}, {29, 16, kParent}, {24, 16, kParent},
        {40, 0, kParent}, {41, 0, kBlack}, {73, 0, kBlack}, {74, 0, kParent},
        {30, 16, kBlack}, {32, 30, kWhite}, {32, 80, kBlack}, {62, 80, kHilight}, {67, 80, kShadow},
        {73, 60, kBlack}, {74, 20, kShadow}, {75, 20, kParent}, {20, 50, kParent}, {80, 50, kParent},
    }, 20, 0, 80, 100);
}

// Every pixel left in the key colour shows the parent, including those inside the gauge's
// outline (the rounded corner) and the whole background of an idle control.
TEST_F(InkMeterPaint, TransparentCopyShowsTheParent)
{
    Create(40, 100, 13, 7);
    Pixels idle = Paint();  // code 0 level 0: background, ticks, frame
    int shown = 0;
    for (int y = 0; y < idle.cy; y++)
        for (int x = 0; x < idle.cx; x++)
            if (idle.ShowsParent(x, y))
                shown++;
            else
                EXPECT_NE(idle.at(x, y), IM_CLR_KEY) << x << ", " << y;
    EXPECT_GT(shown, 40 * 100 / 2);
    EXPECT_TRUE(idle.ShowsParent(0, 0));
    EXPECT_TRUE(idle.ShowsParent(39, 99));
    EXPECT_EQ(idle.at(18, 50), kWhite);  // the black column's empty part (front face 15..22)

    // The parent's pixels around the control stay as the parent painted them.
    Pixels all = ReadClient(hwndParent, 63, 117);
    for (int y = 0; y < all.cy; y++)
        for (int x = 0; x < all.cx; x++)
            if (x < 13 || x >= 53 || y < 7 || y >= 107) {
                ASSERT_EQ(all.at(x, y), ParentBackground(x, y)) << x << ", " << y;
            }
}

// TransparentCopy on its own, between two memory DCs: inside the copied rectangle every
// pixel of the key colour shows what the destination had, every other one the source's; the
// destination is untouched outside it, and the source holds the same picture and background
// colour afterwards. The destination DC has text and background colours, a brush and a brush
// origin of its own (which a monochrome pattern brush would draw with), and has them again
// afterwards; once also a viewport origin, which moves the copy on its bitmap.
TEST(InkMeterTransparentCopy, KeyedPixelsShowTheDestinationAndTheSourceStays)
{
    const int cxDest = 20, cyDest = 12, cxSrc = 8, cySrc = 6, xDest = 5, yDest = 3;
    auto Dest = [](int x, int y) { return RGB(x * 10, y * 10, 7); };
    auto Src = [](int x, int y) { return (x + y) % 3 == 0 ? IM_CLR_KEY : RGB(200, x * 20, y * 30); };
    auto Fill = [](uint32_t *px, int cx, int cy, COLORREF (*f)(int, int)) {
        for (int y = 0; y < cy; y++)
            for (int x = 0; x < cx; x++) {
                COLORREF cr = f(x, y);
                px[y * cx + x] = ((uint32_t)GetRValue(cr) << 16) | ((uint32_t)GetGValue(cr) << 8) | GetBValue(cr);
            }
    };
    const POINT aptViewport[] = {{0, 0}, {-2, 3}};
    for (POINT vp : aptViewport) {
        SCOPED_TRACE(testing::Message() << "viewport origin " << vp.x << ", " << vp.y);
        HDC hdcDest = CreateCompatibleDC(NULL), hdcSrc = CreateCompatibleDC(NULL);
        uint32_t *pDest = nullptr, *pSrc = nullptr;
        HBITMAP hbmDest = CreateDib32(hdcDest, cxDest, cyDest, &pDest);
        HBITMAP hbmSrc = CreateDib32(hdcSrc, cxSrc, cySrc, &pSrc);
        ASSERT_TRUE(pDest && pSrc);
        HGDIOBJ hOldDest = SelectObject(hdcDest, hbmDest), hOldSrc = SelectObject(hdcSrc, hbmSrc);
        Fill(pDest, cxDest, cyDest, +Dest);
        Fill(pSrc, cxSrc, cySrc, +Src);
        GdiFlush();
        const COLORREF crText = RGB(255, 0, 0), crBk = RGB(0, 255, 0), crSrcBk = RGB(9, 8, 7);
        SetTextColor(hdcDest, crText);
        SetBkColor(hdcDest, crBk);
        SetBkColor(hdcSrc, crSrcBk);
        SetBrushOrgEx(hdcDest, 3, 2, NULL);
        SetViewportOrgEx(hdcDest, vp.x, vp.y, NULL);
        HBRUSH hbrHost = CreateSolidBrush(RGB(1, 2, 3));
        HGDIOBJ hbrOld = SelectObject(hdcDest, hbrHost);
        TransparentCopy(hdcDest, xDest, yDest, hdcSrc, cxSrc, cySrc, IM_CLR_KEY);
        EXPECT_EQ(GetTextColor(hdcDest), crText);
        EXPECT_EQ(GetBkColor(hdcDest), crBk);
        EXPECT_EQ(GetBkColor(hdcSrc), crSrcBk);
        POINT ptOrg;
        GetBrushOrgEx(hdcDest, &ptOrg);
        EXPECT_EQ(ptOrg.x, 3);
        EXPECT_EQ(ptOrg.y, 2);
        EXPECT_EQ(GetCurrentObject(hdcDest, OBJ_BRUSH), (HGDIOBJ)hbrHost);
        SelectObject(hdcDest, hbrOld);
        DeleteObject(hbrHost);
        SetViewportOrgEx(hdcDest, 0, 0, NULL);
        Picture dest, src;
        ASSERT_TRUE(CapturePicture(hdcDest, 0, 0, cxDest, cyDest, dest));
        ASSERT_TRUE(CapturePicture(hdcSrc, 0, 0, cxSrc, cySrc, src));
        const int x0 = xDest + vp.x, y0 = yDest + vp.y;  // where the copy lies on the bitmap
        for (int y = 0; y < cyDest; y++)
            for (int x = 0; x < cxDest; x++) {
                bool bInside = x >= x0 && x < x0 + cxSrc && y >= y0 && y < y0 + cySrc;
                COLORREF cr = bInside && Src(x - x0, y - y0) != IM_CLR_KEY ? Src(x - x0, y - y0) : Dest(x, y);
                EXPECT_EQ(dest.ColorAt(x, y), cr) << x << ", " << y;
            }
        for (int y = 0; y < cySrc; y++)
            for (int x = 0; x < cxSrc; x++)
                EXPECT_EQ(src.ColorAt(x, y), Src(x, y)) << "source " << x << ", " << y;
        SelectObject(hdcDest, hOldDest);
        SelectObject(hdcSrc, hOldSrc);
        DeleteObject(hbmDest);
        DeleteObject(hbmSrc);
        DeleteDC(hdcDest);
        DeleteDC(hdcSrc);
    }
}

// After code 26 the picture is copied opaque: the background in the host's colour, even when
// that colour is the key itself.
TEST_F(InkMeterPaint, OpaqueAfterBackColor)
{
    for (COLORREF cr : {RGB(10, 200, 30), IM_CLR_KEY}) {
        SCOPED_TRACE(cr);
        Create(40, 100);
        SetBack(cr);
        Pixels p = Paint();
        for (int y = 0; y < p.cy; y++)
            for (int x = 0; x < p.cx; x++)
                ASSERT_EQ(p.at(x, y), cr) << x << ", " << y;  // code 26 paints the background alone
        InkColumn(3, 50);
        p = Paint();
        ExpectPixels(p, {{0, 0, cr}, {5, 97, cr}, {39, 99, cr}, {2, 9, kBlack}, {20, 70, kMagenta}}, 0, 0, 40, 100);
        TearDown();
    }
}

// A transparent layout pixel of exactly the key colour shows the parent, not teal; the bottom
// edge's corner is drawn in the key colour on a transparent control and in the host's colour
// on an opaque one.
TEST_F(InkMeterPaint, CornerInTheBackgroundColour)
{
    Create(40, 100);
    SetBack(RGB(0, 0, 0));
    InkColumn(3, 50);
    Pixels p = Paint();
    // On black the ticks are white so that they stay visible, the rest of the outline black.
    ExpectPixels(p, {{5, 97, kBlack}, {6, 98, kBlack}, {0, 0, kBlack}, {2, 9, kWhite}, {2, 98, kWhite}, {5, 30, kBlack}},
                 0, 0, 40, 100);
}

TEST_F(InkMeterPaint, GreyPalette)
{
    Create(40, 100);
    PALETTEENTRY pe[64];
    ASSERT_EQ(GetPaletteEntries(Record().hPalette, 0, 64, pe), 64u);
    struct {
        int i, grey;
    } cases[] = {{0, 0}, {1, 4}, {32, 128}, {63, 251}};
    for (auto c : cases) {
        EXPECT_EQ(pe[c.i].peRed, c.grey) << c.i;
        EXPECT_EQ(pe[c.i].peGreen, c.grey) << c.i;
        EXPECT_EQ(pe[c.i].peBlue, c.grey) << c.i;
        EXPECT_EQ(pe[c.i].peFlags, 0) << c.i;
    }
}

// Ink 11: rows from white at the body's bottom toward grey at the level line,
// g = 255 - MulDiv(n, 63, H) for row B - n.
TEST_F(InkMeterPaint, GradientOfInkEleven)
{
    Create(40, 100);
    InkColumn(11, 50);
    Pixels p = Paint();
    // Body rows 9..97, level line 53: H = 44 rows, B - n for n = 0 .. 43.
    const int B = 97, H = B - 53;
    for (int n = 1; n < H; n++) {  // row B itself is repainted by the bottom edge
        int g = 255 - MulDiv(n, 63, H);
        ASSERT_EQ(p.at(20, B - n), RGB(g, g, g)) << "row " << B - n << "\n" << Sketch(p, 0, 50, 40, 100);
        ASSERT_EQ(p.at(7, B - n), RGB(g, g, g)) << "row " << B - n;
    }
    EXPECT_EQ(p.at(20, 54), RGB(193, 193, 193));  // 255 - MulDiv(43, 63, 44) = 255 - 62
    EXPECT_EQ(p.at(20, 53), kFace);               // the level line
    EXPECT_EQ(p.at(20, 52), kWhite);
}

// The gradient of a scaled column that reaches far below the window: 70 x 600 at 200 %
// gives h = 582 * 2 = 1164 body rows from T = 16 to B = 1179; level 60 puts the line at
// 40 * 1164 / 100 + 16 = 481, so H = B - 481 = 698 and every row the window shows below the
// line has the grey of its distance n = B - row from the bottom. At 10000 % (h = 58200,
// level 99, line at 598) the one row below the line is the grey of n = B - 599.
TEST_F(InkMeterPaint, GradientOfAColumnBeyondTheWindow)
{
    struct {
        int pct, level, yLevel, B;
    } cases[] = {{200, 60, 481, 1179}, {10000, 99, 598, 16 + 58200 - 1}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.pct << " %, level " << c.level);
        Create(70, 600);
        ScaledColumn(INK_LIGHT_GREY, 3, c.level, c.pct, 0);
        Pixels p = Paint();
        ASSERT_EQ(Record().yLevel, c.yLevel);
        EXPECT_EQ(p.at(30, c.yLevel), kFace);  // the level line
        const int H = c.B - c.yLevel;
        for (int row = c.yLevel + 1; row < 600; row++) {
            int g = 255 - MulDiv(c.B - row, 63, H);
            ASSERT_EQ(p.at(30, row), RGB(g, g, g)) << "row " << row;
        }
        TearDown();
    }
}

// Codes 18 and 19: the ink as a checker of its colour with black (dark) or white (light), the
// empty part as a black-and-white checker, white where x + y is even; light outline.
TEST_F(InkMeterPaint, CheckeredStyle)
{
    struct {
        int code, ink, greyBlack;
        COLORREF even, odd;
    } cases[] = {
        {18, 3, 0, kMagenta, kBlack},                        // dark checker
        {18, 1, 0, kBlack, kWhite},                          // light checker of black
        {18, 1, 1, RGB(192, 192, 192), kWhite},              // grey black
        {18, 11, 0, RGB(192, 192, 192), kWhite},             // ink 11 is no gradient here
        {18, 7, 0, RGB(128, 128, 0), kWhite},
        {18, 8, 0, RGB(128, 128, 128), kWhite},
        {19, 1, 0, kBlack, kWhite},                          // black column: black ink
        {19, 3, 0, kBlack, kBlack},                          // dark checker of black
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " ink " + std::to_string(c.ink) + " grey " + std::to_string(c.greyBlack));
        Create(100, 100);
        InkMeterParams b = {};
        if (c.greyBlack)
            Send(IMC_GREY_BLACK, NULL);
        int x0;
        if (c.code == 18) {
            ScaledColumn(c.ink, 3, 50, 100, 0, IMC_SLOT_OVERLAY);
            x0 = 8;
        } else {
            b.anInk[0] = c.ink;
            Send(IMC_BLACK_SETUP, &b);
            b.anInk[1] = 50;
            Send(IMC_BLACK_OVERLAY, &b);
            x0 = 33;
        }
        Pixels p = Paint();
        for (int y = 60; y < 64; y++)
            for (int x = x0; x < x0 + 8; x++)
                ASSERT_EQ(p.at(x, y), (x + y) % 2 == 0 ? c.even : c.odd) << x << ", " << y << "\n" << Sketch(p, 0, 50, 100, 70);
        for (int y = 20; y < 24; y++)
            for (int x = x0; x < x0 + 8; x++)
                ASSERT_EQ(p.at(x, y), (x + y) % 2 == 0 ? kWhite : kBlack) << x << ", " << y << "\n" << Sketch(p, 0, 10, 100, 30);
        ASSERT_EQ(p.at(c.code == 18 ? 2 : 27, 16), kWhite);  // tick in the light outline pen
        TearDown();
    }
}

// The checkered style's outline is white, but light grey on a host-set white or black
// background; on black the ticks are white (the outline pen elsewhere).
TEST_F(InkMeterPaint, CheckeredOutlineOnWhiteOrBlack)
{
    const COLORREF kLightGrey = RGB(192, 192, 192);
    struct {
        bool bSetBack;
        COLORREF crBack, outline, tick;
    } cases[] = {
        {true, kWhite, kLightGrey, kLightGrey},
        {true, kBlack, kLightGrey, kWhite},
        {true, RGB(1, 2, 3), kWhite, kWhite},
        {false, 0, kWhite, kWhite},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.crBack << (c.bSetBack ? " opaque" : " transparent"));
        Create(40, 100);
        if (c.bSetBack)
            SetBack(c.crBack);
        ScaledColumn(3, 3, 50, 100, 0, IMC_SLOT_OVERLAY);
        Pixels p = Paint();
        ExpectPixels(p, {{2, 9, c.tick}, {2, 98, c.tick}, {5, 30, c.outline}, {11, 0, c.outline}}, 0, 0, 40, 100);
        if (c.bSetBack) {
            EXPECT_EQ(p.at(0, 0), c.crBack);
        }
        TearDown();
    }
}

// Every system colour is read at every paint: the same gauge painted before and after a
// change of the colours shows the new ones. The front face's right edge above the level line
// is drawn with a fixed white pen, below it in the highlight colour; the empty part is white
// whatever the colours. The SlotColumnGeometry layout: 40 x 100, ink 3 at level 50.
TEST_F(InkMeterPaint, SystemColoursAreReadAtEveryPaint)
{
    const COLORREF kNewText = RGB(0, 0, 160), kNewFace = RGB(200, 220, 240);
    const COLORREF kNewShadow = RGB(100, 60, 20), kNewHilight = RGB(250, 250, 210);
    Create(40, 100);
    InkColumn(3, 50);
    struct Colours {
        COLORREF text, face, shadow, hilight;
    };
    auto Check = [&](const Colours &c) {
        ExpectPixels(Paint(), {
            {11, 0, c.text}, {1, 9, c.text}, {38, 30, c.text},         // outline and ticks
            {20, 3, c.face}, {7, 53, c.face},                          // top face, level line
            {35, 4, c.shadow}, {6, 10, c.shadow}, {35, 70, c.shadow},  // cap side, edge, side face
            {6, 6, c.hilight}, {32, 54, c.hilight}, {32, 96, c.hilight},
            {32, 11, kWhite}, {32, 52, kWhite},                        // the fixed white pen
            {7, 11, kWhite}, {7, 54, kMagenta},
        }, 0, 0, 40, 100);
    };
    Check({kBlack, kFace, kShadow, kHilight});
    {
        SysColors colours({{COLOR_WINDOWTEXT, kNewText}, {COLOR_BTNFACE, kNewFace},
                           {COLOR_BTNSHADOW, kNewShadow}, {COLOR_BTNHIGHLIGHT, kNewHilight}});
        InkColumn(3, 50);
        Check({kNewText, kNewFace, kNewShadow, kNewHilight});
    }
    InkColumn(3, 50);
    Check({kBlack, kFace, kShadow, kHilight});
}

// Disabled: etched ticks, a face-coloured body, no ink (levels emptied). The ticks stand at
// 9, 31, 53, 75 and 98, each etched one row lower, one column right; five of each.
TEST_F(InkMeterPaint, DisabledLook)
{
    Create(40, 100);
    InkColumn(3, 50);
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    Pixels p = Paint();
    ExpectPixels(p, {
        {1, 9, kBlack}, {3, 9, kBlack}, {2, 10, kHilight}, {4, 10, kHilight}, {1, 10, kParent},
        {2, 32, kHilight}, {3, 54, kHilight}, {4, 76, kHilight}, {2, 77, kParent}, {1, 75, kBlack},
        {2, 99, kHilight}, {20, 30, kFace}, {20, 96, kFace}, {20, 97, kShadow}, {32, 60, kHilight},
    }, 0, 0, 40, 100);
    // Half the height: ticks at 9, 20, 31, 42 and 53 (h = 44); nothing where a sixth would go.
    ScaledColumn(3, 3, 50, 50, 0);
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    p = Paint();
    ExpectPixels(p, {
        {2, 20, kBlack}, {3, 21, kHilight}, {2, 42, kBlack}, {3, 43, kHilight}, {2, 53, kBlack},
        {3, 54, kHilight}, {2, 64, kParent}, {3, 65, kParent},
    }, 0, 0, 40, 100);
    // Ink 11 disabled takes the gradient path, which draws nothing at level 0.
    InkColumn(11, 50);
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    p = Paint();
    EXPECT_EQ(p.at(20, 50), kFace);
}

// Every display code goes to its layout, and only there: the same record (ink and ink set 4,
// every level 50, slot 4, full height, no overlay module) painted under each code, in 70 x 100
// (u = 11). Two pixels tell the layouts apart: (30, 80) lies in the ink of every gauge (black
// in the black column, magenta in the middle bar of set 4, yellow in the columns and tanks,
// white in the veil, the face colour in the flat tank's fill; x + y even, so the checkered
// codes show the ink colour there too), and (16, 0) is the corner of the top face of the full
// width boxes (black, or white in the checkered style), the tank's shell or grey box (shadow),
// and shows the parent beside the narrowed black column and where nothing is drawn.
TEST_F(InkMeterPaint, EveryCodeDrawsItsLayout)
{
    const COLORREF kYellow = RGB(255, 255, 0);
    struct Look {
        COLORREF ink, corner;
    };
    const Look kNothing = {kParent, kParent};
    const Look kBlackColumn = {kBlack, kParent};
    const Look kBars = {kMagenta, kBlack}, kCheckeredBars = {kMagenta, kWhite};
    const Look kColumn = {kYellow, kBlack}, kCheckeredColumn = {kYellow, kWhite};
    const Look kTank = {kYellow, kShadow}, kVeil = {kWhite, kShadow}, kFlat = {kFace, kShadow};
    struct {
        int code;
        Look look;
    } cases[] = {
        {IMC_BLACK_SETUP, kBlackColumn}, {IMC_BLACK_LEVEL, kBlackColumn}, {IMC_BLACK_LOW, kBlackColumn},
        {IMC_BLACK_EMPTY, kBlackColumn}, {IMC_BLANK4, kNothing}, {IMC_COLOR_SETUP, kBars},
        {IMC_COLOR_LEVELS, kBars}, {IMC_COLOR_LOW, kBars}, {IMC_COLOR_EMPTY, kBars},
        {IMC_INK_SETUP, kColumn}, {IMC_INK_LEVEL, kColumn}, {IMC_INK_LOW, kColumn},
        {IMC_INK_EMPTY, kColumn}, {IMC_SLOT_SETUP, kColumn}, {IMC_SLOT_LEVEL, kColumn},
        {IMC_SLOT_LOW, kColumn}, {IMC_SLOT_EMPTY, kColumn}, {IMC_HIDE_LABEL, kNothing},
        {IMC_SLOT_OVERLAY, kCheckeredColumn}, {IMC_BLACK_OVERLAY, {kBlack, kParent}},
        {IMC_COLOR_OVERLAY, kCheckeredBars}, {IMC_BLANK21, kNothing}, {IMC_BLANK22, kNothing},
        {IMC_BLANK23, kNothing}, {IMC_BLANK24, kNothing}, {IMC_BLANK25, kNothing},
        {IMC_SET_BACKCOLOR, kNothing}, {IMC_GREY_BLACK, kNothing}, {IMC_TANK_SETUP, kTank},
        {IMC_TANK_LEVEL, kTank}, {IMC_TANK_LOW, kTank}, {IMC_TANK_EMPTY, kTank},
        {IMC_TANK_OVERLAY, kVeil}, {IMC_TANK_FLAT, kFlat}, {34, kNothing}, {35, kNothing},
        {100, kNothing}, {-1, kNothing},
    };
    Create(70, 100);
    for (auto c : cases) {
        SCOPED_TRACE(c.code);
        InkMeterParams b = {};
        b.anInk[0] = 4;
        b.nSlot = 4;
        b.nHeightPct = 100;
        b.nOption2 = -1;
        Send((WPARAM)(INT_PTR)c.code, &b);
        InkMeterData &d = Record();
        d.anInk[0] = 4;
        for (int i = 1; i <= 14; i++)
            d.anInk[i] = 50;
        d.nSlot = 4;
        d.nHeightPct = 100;
        d.bAlignBottom = d.bOverlayOn = d.bOverlayEmpty = d.bOpaque = 0;
        d.bShowLabel = 1;
        d.crBack = IM_CLR_KEY;
        d.hInstRes = NULL;
        Pixels p = Paint();
        ExpectPixels(p, {{30, 80, c.look.ink}, {16, 0, c.look.corner}}, 0, 0, 70, 100);
    }
}

// Codes that draw no gauge paint the background alone: transparent, the control looks empty.
TEST_F(InkMeterPaint, CodesWithoutGaugeShowOnlyTheBackground)
{
    Create(40, 100);
    for (int code : {IMC_BLANK4, IMC_HIDE_LABEL, IMC_BLANK21, IMC_BLANK25, IMC_GREY_BLACK, 34, 40, -3}) {
        SCOPED_TRACE(code);
        Send((WPARAM)(INT_PTR)code, NULL);
        Pixels p = Paint();
        for (int y = 0; y < p.cy; y++)
            for (int x = 0; x < p.cx; x++)
                ASSERT_TRUE(p.ShowsParent(x, y)) << x << ", " << y;
    }
}

// An enlarged window: the picture follows the client size, the gauge keeps its creation size.
TEST_F(InkMeterPaint, EnlargedWindowKeepsTheGauge)
{
    Create(40, 100, 10, 10, 100, 160);
    InkColumn(3, 50);
    Pixels before = Paint();
    MoveWindow(hwndMeter, 10, 10, 60, 130, TRUE);
    rcMeter = {10, 10, 70, 140};
    Pixels after = Paint();
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << ", " << y;
    for (int y = 0; y < 130; y++)
        for (int x = 0; x < 60; x++)
            if (x >= 40 || y >= 100) {
                ASSERT_TRUE(after.ShowsParent(x, y)) << x << ", " << y;
            }
}

// Any client size paints without a crash or a read outside a bitmap.
TEST_F(InkMeterPaint, AnyClientSize)
{
    struct {
        int cx, cy;
    } sizes[] = {{0, 0}, {1, 1}, {2, 30}, {30, 2}, {7, 9}, {2500, 40}, {40, 2500}};
    for (auto s : sizes) {
        SCOPED_TRACE(std::to_string(s.cx) + " x " + std::to_string(s.cy));
        Create(s.cx, s.cy, 0, 0, s.cx + 1, s.cy + 1);
        for (int code : {IMC_BLACK_SETUP, IMC_BLACK_LOW, IMC_INK_LEVEL, IMC_SLOT_SETUP, IMC_SLOT_OVERLAY, IMC_BLACK_OVERLAY, IMC_SET_BACKCOLOR}) {
            InkMeterParams b = {};
            b.anInk[0] = code == 10 ? 11 : 3;
            b.anInk[1] = 40;
            b.anInk[3] = 60;
            b.anInk[11] = 60;
            b.nSlot = 3;
            b.nHeightPct = 50;
            Send(code == 10 ? IMC_INK_SETUP : IMC_SLOT_SETUP, &b);
            Send(code, &b);
            Paint();
        }
        EXPECT_TRUE(IsWindow(hwndMeter));
        TearDown();
    }
}

// Whole pictures of typical column gauges, the parent showing around them: the same hash on
// both targets.
TEST_F(InkMeterPaint, ReferencePictures)
{
    struct {
        const char *name;
        int cx, cy, kind, ink, level;
        uint64_t hash;
    } cases[] = {
        {"black 70x100 level 35", 70, 100, 0, 1, 35, 0x88ed174383f7a17a},
        {"ink cyan 40x100 level 80", 40, 100, 1, 2, 80, 0xfe2e4e539c8db12},
        {"ink 11 gradient 50x120 level 60", 50, 120, 1, 11, 60, 0x1919e854ed4be234},
        {"scaled magenta 60x90 bottom", 60, 90, 2, 3, 45, 0x84fc11393f964c97},
        {"checkered yellow 45x100", 45, 100, 3, 4, 30, 0x141a24bfde58082e},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        Create(c.cx, c.cy);
        InkMeterParams b = {};
        switch (c.kind) {
        case 0:
            b.anInk[1] = c.level;
            Send(IMC_BLACK_LEVEL, &b);
            break;
        case 1:
            InkColumn(c.ink, c.level);
            break;
        case 2:
            ScaledColumn(c.ink, 5, c.level, 70, 1);
            break;
        case 3:
            ScaledColumn(c.ink, 4, c.level, 100, 0, IMC_SLOT_OVERLAY);
            break;
        }
        ExpectPicture(Paint(), c.hash, c.name);
        TearDown();
    }
}

}  // namespace
}  // namespace inkmeter_test
