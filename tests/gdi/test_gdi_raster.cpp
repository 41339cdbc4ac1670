// Raster operations, colour/monochrome conversions, transfers within one bitmap, pattern
// brushes and their phase, the checker brush recipes, the four-DC transparent copy and
// palette-relative colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gdi_fixture.h"
#include "gdi_recipes.h"

namespace {

const BYTE kCheckerA[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
const BYTE kCheckerB[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

COLORREF Grey(BYTE v) { return RGB(v, v, v); }

// With pattern 0xF0, source 0xCC and destination 0xAA in every channel, bit i of each
// channel meets the combination i = 4·P + 2·S + D, so the result is the ROP's own byte.
TEST(GdiRaster, All256RopsThroughBitBltMatchTheirTruthTable)
{
    Canvas src(1, 1, Grey(0xCC));
    Canvas dst(256, 1, Grey(0xAA));
    HBRUSH br = CreateSolidBrush(Grey(0xF0));
    HGDIOBJ old = SelectObject(dst.dc(), br);
    for (int rop = 0; rop < 256; rop++)
        BitBlt(dst.dc(), rop, 0, 1, 1, src.dc(), 0, 0, (DWORD)rop << 16);
    for (int rop = 0; rop < 256; rop++) EXPECT_EQ(Grey((BYTE)rop), dst.Px(rop, 0)) << "rop 0x" << std::hex << rop;
    SelectObject(dst.dc(), old);
    DeleteObject(br);
}

TEST(GdiRaster, SourcelessRopsThroughPatBltMatchTheirTruthTable)
{
    Canvas dst(256, 1, Grey(0xAA));
    HBRUSH br = CreateSolidBrush(Grey(0xF0));
    HGDIOBJ old = SelectObject(dst.dc(), br);
    int n = 0;
    for (int rop = 0; rop < 256; rop++) {
        if (((rop >> 2) & 0x33) != (rop & 0x33)) continue;  // uses the source
        EXPECT_TRUE(PatBlt(dst.dc(), rop, 0, 1, 1, (DWORD)rop << 16)) << rop;
        // Without a source the result is the byte read with S = 0 and S = 1 alike.
        EXPECT_EQ(Grey((BYTE)rop), dst.Px(rop, 0)) << "rop 0x" << std::hex << rop;
        n++;
    }
    EXPECT_EQ(16, n);
    SelectObject(dst.dc(), old);
    DeleteObject(br);
}

// The named operations on distinct channel values, pattern from a checker brush.
TEST(GdiRaster, NamedRopsWithPatternBrushAndColours)
{
    struct {
        DWORD rop;
        const char *name;
    } rops[] = {{SRCCOPY, "SRCCOPY"}, {SRCAND, "SRCAND"}, {SRCPAINT, "SRCPAINT"},
                {NOTSRCCOPY, "NOTSRCCOPY"}, {MERGEPAINT, "MERGEPAINT"}, {PATCOPY, "PATCOPY"},
                {PATINVERT, "PATINVERT"}, {0xE20746, "DSPDxax"}, {0xAC0744, "SPDSxax"}, {SRCINVERT, "SRCINVERT"},
                {DSTINVERT, "DSTINVERT"}, {BLACKNESS, "BLACKNESS"}, {WHITENESS, "WHITENESS"}};
    const COLORREF s = RGB(0x3C, 0xA5, 0x0F), d = RGB(0x96, 0x5A, 0xF0);
    for (auto &r : rops) {
        Canvas src(8, 1, s);
        Canvas dst(8, 1, d);
        HBITMAP pat = CreateMono8x8(kCheckerA);
        HBRUSH br = CreatePatternBrush(pat);
        HGDIOBJ old = SelectObject(dst.dc(), br);
        BitBlt(dst.dc(), 0, 0, 8, 1, src.dc(), 0, 0, r.rop);
        BYTE code = (BYTE)(r.rop >> 16);
        for (int x = 0; x < 8; x++) {
            // Checker A row 0: 1 bits (background colour, white) at even x.
            DWORD p = (x % 2 == 0) ? 0xFFFFFF : 0;
            DWORD want = 0;
            for (int bit = 0; bit < 24; bit++) {
                int i = 4 * (p >> bit & 1) + 2 * (s >> bit & 1) + (d >> bit & 1);
                if (code >> i & 1) want |= 1u << bit;
            }
            EXPECT_EQ((COLORREF)want, dst.Px(x, 0)) << r.name << " x=" << x;
        }
        SelectObject(dst.dc(), old);
        DeleteObject(br);
        DeleteObject(pat);
    }
}

TEST(GdiRaster, ColourToMonochromeMakesSourceBackgroundWhite)
{
    const COLORREF key = RGB(0, 128, 128), other = RGB(0, 128, 129);
    Canvas src(4, 1, other);
    SetPixel(src.dc(), 1, 0, key);
    SetPixel(src.dc(), 3, 0, key);
    SetPixel(src.dc(), 2, 0, RGB(255, 255, 255));
    SetBkColor(src.dc(), key);
    SetTextColor(src.dc(), RGB(255, 255, 255));  // the text colour plays no part
    HDC mdc = CreateCompatibleDC(src.dc());
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, NULL);
    HGDIOBJ old = SelectObject(mdc, mono);
    BitBlt(mdc, 0, 0, 4, 1, src.dc(), 0, 0, SRCCOPY);
    const COLORREF want[4] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255)};
    for (int x = 0; x < 4; x++) EXPECT_EQ(want[x], GetPixel(mdc, x, 0)) << x;

    // Monochrome to colour: 1 bits take the destination's background colour, 0 bits its text
    // colour; the source DC's colours play no part.
    Canvas dst(4, 1);
    SetBkColor(dst.dc(), RGB(10, 20, 30));
    SetTextColor(dst.dc(), RGB(200, 100, 50));
    SetBkColor(mdc, RGB(1, 1, 1));
    SetTextColor(mdc, RGB(2, 2, 2));
    BitBlt(dst.dc(), 0, 0, 4, 1, mdc, 0, 0, SRCCOPY);
    for (int x = 0; x < 4; x++)
        EXPECT_EQ(x % 2 ? RGB(10, 20, 30) : RGB(200, 100, 50), dst.Px(x, 0)) << x;
    SelectObject(mdc, old);
    DeleteObject(mono);
    DeleteDC(mdc);
}

// Overlapping transfers within one bitmap read every source pixel before writing.
TEST(GdiRaster, OverlappingSelfBlitsReadBeforeWriting)
{
    const int dx[] = {2, -2, 0, 1}, dy[] = {1, -1, 2, -2};
    for (int k = 0; k < 4; k++) {
        Canvas cv(8, 8);
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) SetPixel(cv.dc(), x, y, RGB(x * 30, y * 30, 7));
        Picture before = cv.Pic();
        BitBlt(cv.dc(), 2 + dx[k], 2 + dy[k], 4, 4, cv.dc(), 2, 2, SRCCOPY);
        Picture want = before;
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) want.px[(size_t)(2 + dy[k] + y) * 8 + 2 + dx[k] + x] = before.At(2 + x, 2 + y);
        std::string name = "self-blit-" + std::to_string(k);
        EXPECT_TRUE(PicturesEqual(cv.Pic(), want, name.c_str()));
    }
}

// A memory DC over a 32-bit DIB section stored top-down or bottom-up (positive height).
struct DibDc {
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
    DibDc(int cx, int cy, bool topDown)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = cx;
        bmi.bmiHeader.biHeight = topDown ? -cy : cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void *bits = nullptr;
        dc = CreateCompatibleDC(NULL);
        bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, NULL, 0);
        old = SelectObject(dc, bmp);
    }
    ~DibDc()
    {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

COLORREF Ramp(int x, int y, int salt) { return RGB(x * 20 + salt, y * 30 + salt, (x * 7 + y * 11) ^ salt); }

// Transfers of whole rows between two bitmaps of one width (a control's picture and its work
// copy) in every pairing of row orders, and a band that stops short of the last column: each
// pixel (x, y) becomes op(source (x, y + dy), destination (x, y)), the other rows untouched.
TEST(GdiRaster, WholeRowTransfersBetweenBitmapsOfOneWidth)
{
    const int cx = 9, cy = 7;
    struct Case {
        bool srcTopDown, dstTopDown;
        DWORD rop;
        int y, h, dy, w;
    } cases[] = {
        {true, true, SRCCOPY, 0, 7, 0, 9},   {false, false, SRCCOPY, 2, 3, 2, 9}, {true, false, SRCCOPY, 1, 4, 2, 9},
        {false, true, SRCCOPY, 0, 7, 0, 9},  {true, true, SRCINVERT, 2, 4, -1, 9}, {false, false, SRCAND, 1, 5, 1, 9},
        {true, false, SRCPAINT, 0, 6, 1, 9}, {true, true, SRCCOPY, 1, 5, 1, 8},
    };
    for (const Case &c : cases) {
        DibDc src(cx, cy, c.srcTopDown), dst(cx, cy, c.dstTopDown);
        for (int y = 0; y < cy; y++)
            for (int x = 0; x < cx; x++) {
                SetPixel(src.dc, x, y, Ramp(x, y, 1));
                SetPixel(dst.dc, x, y, Ramp(x, y, 0x40));
            }
        BitBlt(dst.dc, 0, c.y, c.w, c.h, src.dc, 0, c.y + c.dy, c.rop);
        int wrong = 0;
        for (int y = 0; y < cy; y++)
            for (int x = 0; x < cx; x++) {
                COLORREF d = Ramp(x, y, 0x40), want = d;
                if (y >= c.y && y < c.y + c.h && x < c.w) {
                    COLORREF s = Ramp(x, y + c.dy, 1);
                    want = c.rop == SRCCOPY ? s : c.rop == SRCINVERT ? s ^ d : c.rop == SRCAND ? s & d : s | d;
                }
                wrong += GetPixel(dst.dc, x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "source " << (c.srcTopDown ? "top-down" : "bottom-up") << ", destination "
                            << (c.dstTopDown ? "top-down" : "bottom-up") << ", rop " << std::hex << c.rop
                            << std::dec << ", rows " << c.y << "+" << c.h << " from " << c.y + c.dy << ", width "
                            << c.w;
    }
}

// Solid fills of whole rows of a bottom-up bitmap paint exactly the rows asked for.
TEST(GdiRaster, WholeRowFillsOfABottomUpBitmap)
{
    DibDc b(6, 5, false);
    PatBlt(b.dc, 0, 0, 6, 5, BLACKNESS);
    HBRUSH br = CreateSolidBrush(RGB(0x20, 0x80, 0xE0));
    HGDIOBJ old = SelectObject(b.dc, br);
    PatBlt(b.dc, 0, 1, 6, 3, PATCOPY);
    SelectObject(b.dc, old);
    DeleteObject(br);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 6; x++)
            EXPECT_EQ(GetPixel(b.dc, x, y), y >= 1 && y < 4 ? RGB(0x20, 0x80, 0xE0) : RGB(0, 0, 0)) << x << "," << y;
}

// A monochrome pattern paints 0 bits in the text colour and 1 bits in the background colour,
// repeating from the device origin wherever the fill starts.
TEST(GdiRaster, PatternBrushPhaseAndColours)
{
    Canvas cv(11, 3);
    HBITMAP pat = CreateMono8x8(kCheckerA);
    HBRUSH br = CreatePatternBrush(pat);
    DeleteObject(pat);  // the brush keeps its own copy
    SetTextColor(cv.dc(), RGB(255, 0, 0));
    SetBkColor(cv.dc(), RGB(0, 0, 255));
    RECT rc = {3, 1, 11, 3};
    FillRect(cv.dc(), &rc, br);
    EXPECT_EQ("...........\n"
              "...BRBRBRBR\n"
              "...RBRBRBRB\n",
              cv.Grid({{RGB(255, 0, 0), 'R'}, {RGB(0, 0, 255), 'B'}}));
    // The brush origin moves the pattern.
    SetBrushOrgEx(cv.dc(), 1, 0, NULL);
    HGDIOBJ old = SelectObject(cv.dc(), br);
    PatBlt(cv.dc(), 3, 1, 4, 1, PATCOPY);
    SelectObject(cv.dc(), old);
    EXPECT_EQ(RGB(255, 0, 0), cv.Px(3, 1));  // pattern column 2, blue before the origin moved
    EXPECT_EQ(RGB(0, 0, 255), cv.Px(4, 1));
    DeleteObject(br);
}

// A monochrome pattern brush of 21 x 5 (rows that end inside a byte), as a picture-sized mask
// is used: pixel (x, y) of the destination takes pattern pixel ((x - org.x) mod 21, (y -
// org.y) mod 5), 0 bits in the DC's text colour and 1 bits in its background colour. Cases
// within one period of the pattern, across its right edge, and wider than it, with a source
// (SPDSxax keeps the destination where the pattern is set, DSPDxax takes the pattern where
// the source is) and without (PATCOPY); the pixels around the rectangle stay.
TEST(GdiRaster, LargeMonochromePatternBrushAtItsOrigin)
{
    const int kPw = 21, kPh = 5, kCx = 48, kCy = 7;
    auto Bit = [](int x, int y) { return ((x * 7 + y * 3) % 5 < 2) != (x == 20); };
    std::vector<BYTE> rows(4 * kPh, 0);  // a WORD-padded row needs 4 bytes for 21 pixels
    for (int y = 0; y < kPh; y++)
        for (int x = 0; x < kPw; x++)
            if (Bit(x, y)) rows[4 * y + x / 8] |= (BYTE)(0x80 >> (x % 8));
    HBITMAP pat = CreateBitmap(kPw, kPh, 1, 1, rows.data());
    HBRUSH br = CreatePatternBrush(pat);
    DeleteObject(pat);
    const COLORREF text = RGB(0xC3, 0x1E, 0x5A), back = RGB(0x2D, 0xB4, 0x69);
    auto Dest = [](int x, int y) { return RGB(x * 5, 255 - y * 30, (x * y) & 0xFF); };
    auto Src = [](int x, int y) { return RGB(y * 40, x * 3, 200 - x); };
    struct Case {
        int orgX, orgY, x, y, w, h;
        DWORD rop;
    } cases[] = {
        {5, 1, 5, 1, 21, 5, 0xAC0744},   // exactly one period, from the origin
        {2, 0, 9, 2, 11, 4, 0xAC0744},   // inside one period, from its middle
        {0, 3, 14, 0, 17, 7, 0xAC0744},  // across the pattern's right edge and its bottom
        {0, 0, 16, 1, 8, 5, 0xAC0744},   // three pixels past the right edge, inside its last byte
        {-3, -2, 0, 0, 48, 7, 0xAC0744}, // wider than the pattern, origin outside the bitmap
        {5, 1, 5, 1, 21, 5, 0xE20746},
        {0, 3, 14, 0, 17, 7, PATCOPY},
        {-3, -2, 0, 0, 48, 7, PATCOPY},
    };
    for (const Case &c : cases) {
        Canvas dst(kCx, kCy), src(kCx, kCy);
        for (int y = 0; y < kCy; y++)
            for (int x = 0; x < kCx; x++) {
                SetPixel(dst.dc(), x, y, Dest(x, y));
                SetPixel(src.dc(), x, y, Src(x, y));
            }
        SetTextColor(dst.dc(), text);
        SetBkColor(dst.dc(), back);
        SetBrushOrgEx(dst.dc(), c.orgX, c.orgY, NULL);
        HGDIOBJ old = SelectObject(dst.dc(), br);
        if (c.rop == PATCOPY) PatBlt(dst.dc(), c.x, c.y, c.w, c.h, PATCOPY);
        else BitBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.x, c.y, c.rop);
        SelectObject(dst.dc(), old);
        BYTE code = (BYTE)(c.rop >> 16);
        for (int y = 0; y < kCy; y++)
            for (int x = 0; x < kCx; x++) {
                COLORREF want = Dest(x, y);
                if (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h) {
                    int px = ((x - c.orgX) % kPw + kPw) % kPw, py = ((y - c.orgY) % kPh + kPh) % kPh;
                    DWORD p = Bit(px, py) ? back : text, s = Src(x, y), d = Dest(x, y), r = 0;
                    for (int bit = 0; bit < 24; bit++) {
                        int i = 4 * (p >> bit & 1) + 2 * (s >> bit & 1) + (d >> bit & 1);
                        if (code >> i & 1) r |= 1u << bit;
                    }
                    want = r;
                }
                ASSERT_EQ(want, dst.Px(x, y)) << "rop " << std::hex << c.rop << std::dec << " at " << x << ", " << y
                                              << " (case x " << c.x << " w " << c.w << ")";
            }
    }
    DeleteObject(br);
}

// The ink meter's checker brushes: the dark one copies a filled bitmap onto itself with
// DSPDxax and a checker pattern, the light one combines two such bitmaps with PATINVERT.
HBITMAP DarkChecker(HDC dc, COLORREF c, const BYTE *rows, HDC *outMem)
{
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateCompatibleBitmap(dc, 8, 8);
    SelectObject(mem, bm);
    HBRUSH solid = CreateSolidBrush(c);
    HGDIOBJ oldBr = SelectObject(mem, solid);
    PatBlt(mem, 0, 0, 8, 8, PATCOPY);
    HBITMAP pbm = CreateMono8x8(rows);
    HBRUSH pbr = CreatePatternBrush(pbm);
    SelectObject(mem, pbr);
    BitBlt(mem, 0, 0, 8, 8, mem, 0, 0, 0xE20746);
    SelectObject(mem, oldBr);
    DeleteObject(solid);
    DeleteObject(pbr);
    DeleteObject(pbm);
    *outMem = mem;
    return bm;
}

TEST(GdiRaster, DarkCheckerSelfBlitKeepsColourUnderWhitePattern)
{
    Canvas cv(8, 8);
    HDC mem;
    HBITMAP bm = DarkChecker(cv.dc(), RGB(0, 255, 255), kCheckerA, &mem);
    // DSPDxax with S = D is D AND P: Windows reads source and destination before writing, so
    // the cyan stays where the pattern is white. Wine 8 gives white there instead (measured):
    // a Wine-only result. The ink meter builds this brush without the self-transfer.
    COLORREF light = OnWine() ? RGB(255, 255, 255) : RGB(0, 255, 255);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            EXPECT_EQ((x + y) % 2 == 0 ? light : RGB(0, 0, 0), GetPixel(mem, x, y)) << x << "," << y;
    DeleteDC(mem);
    DeleteObject(bm);
}

// Built without the self-transfer (which the ink meter's brushes avoid): a checker of the
// colour and black made by copying the pattern with SRCAND onto the colour, and the light
// checker through PATINVERT.
TEST(GdiRaster, CheckerBrushesFromPatternTransfers)
{
    Canvas cv(8, 8);
    const COLORREF c = RGB(255, 0, 255);
    HDC m1 = CreateCompatibleDC(cv.dc());
    HBITMAP b1 = CreateCompatibleBitmap(cv.dc(), 8, 8);
    SelectObject(m1, b1);
    HBRUSH solid = CreateSolidBrush(c);
    SelectObject(m1, solid);
    PatBlt(m1, 0, 0, 8, 8, PATCOPY);
    HBITMAP pa = CreateMono8x8(kCheckerA);
    HDC pm = CreateCompatibleDC(cv.dc());
    HGDIOBJ oldP = SelectObject(pm, pa);
    BitBlt(m1, 0, 0, 8, 8, pm, 0, 0, SRCAND);  // black where the pattern bit is 0
    // Light checker: white where x + y is odd.
    HBITMAP pb = CreateMono8x8(kCheckerB);
    HBRUSH pbr = CreatePatternBrush(pb);
    HDC m2 = CreateCompatibleDC(cv.dc());
    HBITMAP b2 = CreateCompatibleBitmap(cv.dc(), 8, 8);
    SelectObject(m2, b2);
    SelectObject(m2, pbr);
    PatBlt(m2, 0, 0, 8, 8, PATCOPY);  // pattern B: white where x + y odd, black elsewhere
    HBRUSH inv = CreatePatternBrush(b2);
    SelectObject(m1, inv);
    PatBlt(m1, 0, 0, 8, 8, PATINVERT);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            EXPECT_EQ((x + y) % 2 == 0 ? c : RGB(255, 255, 255), GetPixel(m1, x, y)) << x << "," << y;
    SelectObject(m1, GetStockObject(WHITE_BRUSH));
    SelectObject(m2, GetStockObject(WHITE_BRUSH));
    SelectObject(pm, oldP);
    DeleteDC(pm);
    DeleteDC(m1);
    DeleteDC(m2);
    DeleteObject(b1);
    DeleteObject(b2);
    DeleteObject(solid);
    DeleteObject(inv);
    DeleteObject(pbr);
    DeleteObject(pa);
    DeleteObject(pb);
}

TEST(GdiRaster, FourDcTransparentCopyWithKey808000)
{
    const COLORREF key = 0x808000;
    Canvas dest(8, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++) SetPixel(dest.dc(), x, y, RGB(20 * x, 40 * y, 99));
    Picture before = dest.Pic();
    Canvas pic(6, 3, key);
    // Opaque pixels, one of them one step away from the key, one white, one black.
    SetPixel(pic.dc(), 0, 0, RGB(255, 0, 0));
    SetPixel(pic.dc(), 3, 1, 0x808001);
    SetPixel(pic.dc(), 5, 2, RGB(255, 255, 255));
    SetPixel(pic.dc(), 2, 2, RGB(0, 0, 0));
    Picture picBefore = pic.Pic();
    RecipeTransparentCopy(dest.dc(), 1, 1, pic.dc(), 6, 3, key);
    Picture want = before;
    for (int y = 1; y < 4; y++)
        for (int x = 1; x < 7; x++)
            if (picBefore.At(x - 1, y - 1) != 0x008080) want.px[(size_t)y * 8 + x] = picBefore.At(x - 1, y - 1);
    EXPECT_TRUE(PicturesEqual(dest.Pic(), want, "transparent-copy"));
    EXPECT_TRUE(PicturesEqual(pic.Pic(), picBefore, "transparent-copy-source"));
}

// Palette-relative colours paint their RGB on a true-colour surface; palette indexes paint
// the entry of the selected palette.
TEST(GdiRaster, PaletteRelativeColours)
{
    std::vector<BYTE> buf(sizeof(LOGPALETTE) + 63 * sizeof(PALETTEENTRY));
    LOGPALETTE *lp = (LOGPALETTE *)buf.data();
    lp->palVersion = 0x300;
    lp->palNumEntries = 64;
    PALETTEENTRY *entries = lp->palPalEntry;
    for (int i = 0; i < 64; i++) {
        BYTE g = (BYTE)MulDiv(i, 255, 64);
        entries[i] = PALETTEENTRY{g, g, g, 0};
    }
    HPALETTE hpal = CreatePalette(lp);
    ASSERT_NE(nullptr, hpal);
    PALETTEENTRY e;
    ASSERT_EQ(1u, GetPaletteEntries(hpal, 32, 1, &e));
    EXPECT_EQ(128, e.peRed);
    Canvas cv(3, 1);
    HPALETTE old = SelectPalette(cv.dc(), hpal, TRUE);
    ASSERT_NE(nullptr, old);
    RealizePalette(cv.dc());
    HPEN pen = CreatePen(PS_SOLID, 1, PALETTERGB(200, 201, 202));
    HGDIOBJ oldPen = SelectObject(cv.dc(), pen);
    MoveToEx(cv.dc(), 0, 0, NULL);
    LineTo(cv.dc(), 1, 0);
    HBRUSH br = CreateSolidBrush(PALETTERGB(17, 18, 19));
    RECT rc = {1, 0, 2, 1};
    FillRect(cv.dc(), &rc, br);
    HBRUSH ibr = CreateSolidBrush(PALETTEINDEX(63));
    rc = RECT{2, 0, 3, 1};
    FillRect(cv.dc(), &rc, ibr);
    EXPECT_EQ(RGB(200, 201, 202), cv.Px(0, 0));
    EXPECT_EQ(RGB(17, 18, 19), cv.Px(1, 0));
    EXPECT_EQ(RGB(251, 251, 251), cv.Px(2, 0));
    SelectObject(cv.dc(), oldPen);
    EXPECT_EQ(hpal, SelectPalette(cv.dc(), old, TRUE));
    DeleteObject(pen);
    DeleteObject(br);
    DeleteObject(ibr);
    DeleteObject(hpal);
}

TEST(GdiRaster, FocusRectInvertsEveryOtherPixelOfTheFrame)
{
    Canvas cv(7, 5, RGB(0, 0, 0));
    RECT rc = {1, 1, 6, 5};
    DrawFocusRect(cv.dc(), &rc);
    std::string once = cv.Grid({{RGB(0, 0, 0), '.'}, {RGB(255, 255, 255), '#'}});
    EXPECT_EQ(".......\n"
              ".#.#.#.\n"
              ".......\n"
              ".#...#.\n"
              "..#.#..\n",
              once);
    // XOR: a second call restores the picture.
    DrawFocusRect(cv.dc(), &rc);
    EXPECT_EQ(".......\n.......\n.......\n.......\n.......\n", cv.Grid({{RGB(0, 0, 0), '.'}}));
}

}  // namespace

namespace {

// Solid brushes on a monochrome bitmap: black and white paint themselves. Our layer paints
// any other colour as the nearer of the two; Wine dithers such colours with an ordered 8 by 8
// pattern (sampled here one pixel per colour, so the result alternates with x). The controls
// never paint solid colours onto monochrome bitmaps (their masks come from transfers).
TEST(GdiRaster, SolidBrushesOnMonochromeBitmaps)
{
    const COLORREF colours[] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(128, 128, 128), RGB(127, 127, 127),
                                RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(255, 255, 0),
                                RGB(0, 128, 128),   RGB(192, 192, 192), RGB(64, 64, 64),    RGB(160, 160, 160)};
    const int n = (int)(sizeof colours / sizeof colours[0]);
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP mono = CreateBitmap(n, 1, 1, 1, NULL);
    HGDIOBJ old = SelectObject(dc, mono);
    for (int i = 0; i < n; i++) {
        HBRUSH br = CreateSolidBrush(colours[i]);
        HGDIOBJ ob = SelectObject(dc, br);
        PatBlt(dc, i, 0, 1, 1, PATCOPY);
        SelectObject(dc, ob);
        DeleteObject(br);
    }
    std::string bits;
    for (int i = 0; i < n; i++) bits += GetPixel(dc, i, 0) == RGB(255, 255, 255) ? '1' : GetPixel(dc, i, 0) == 0 ? '0' : '?';
    EXPECT_EQ(OnWine() ? "010101010101" : "011000010101", bits);
    SelectObject(dc, old);
    DeleteObject(mono);
    DeleteDC(dc);
}

}  // namespace

// A wide monochrome-to-colour transfer with an operation outside the four copy rules, then
// a pattern operation on a monochrome bitmap that reads its destination: the second must
// combine every pixel (once the first left the row buffers of unequal sizes, it wrote
// through a null pointer). Widths beyond any other test's rows make the order matter here.
TEST(GdiRaster, PatternOnMonochromeAfterWideMonochromeToColourTransfer)
{
    const int cx = 20000;
    std::vector<BYTE> white((cx / 16 + 1) * 2, 0xFF);  // bits given, not painted: no row combined yet
    HDC mdc = CreateCompatibleDC(NULL);
    HBITMAP mono = CreateBitmap(cx, 1, 1, 1, white.data());
    HGDIOBJ oldMono = SelectObject(mdc, mono);
    {
        Canvas dst(cx, 1, RGB(0, 0, 0));
        BitBlt(dst.dc(), 0, 0, cx, 1, mdc, 0, 0, NOTSRCCOPY);  // white source bits: black
        EXPECT_EQ(RGB(0, 0, 0), dst.Px(0, 0));
        EXPECT_EQ(RGB(0, 0, 0), dst.Px(cx - 1, 0));
    }
    HBITMAP pat = CreateMono8x8(kCheckerA);
    HBRUSH br = CreatePatternBrush(pat);
    HGDIOBJ oldBr = SelectObject(mdc, br);
    PatBlt(mdc, 0, 0, cx - 8, 1, 0xA000C9);  // DPa: the destination's white keeps the pattern
    SelectObject(mdc, oldBr);
    for (int x : {0, 1, 7, 8, cx - 10, cx - 9, cx - 8, cx - 1}) {
        // Row 0 of checker A is 0xAA: 1 bits (white) at even columns; beyond the rectangle white stays.
        COLORREF expected = (x >= cx - 8 || x % 2 == 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
        EXPECT_EQ(expected, GetPixel(mdc, x, 0)) << "x " << x;
    }
    DeleteObject(br);
    DeleteObject(pat);
    SelectObject(mdc, oldMono);
    DeleteObject(mono);
    DeleteDC(mdc);
}
