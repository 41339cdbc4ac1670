// GDI objects and DC state: handles, selection, object descriptions, bitmaps and DIBs,
// saved states and coordinate spaces, device capabilities.
#include <gtest/gtest.h>

#include <cstring>

#include "gdi_fixture.h"

TEST(GdiObjects, StaleAndForeignHandlesFail)
{
    HBRUSH br = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    ASSERT_TRUE(DeleteObject(br));
    EXPECT_FALSE(DeleteObject(br));
    LOGBRUSH lb;
    EXPECT_EQ(0, GetObjectA(br, sizeof lb, &lb));
    EXPECT_EQ(0u, GetObjectType(br));
    HDC dc = CreateCompatibleDC(NULL);
    EXPECT_EQ(nullptr, SelectObject(dc, br));
    // A pen is no DC, a DC no brush.
    EXPECT_EQ(CLR_INVALID, GetPixel((HDC)pen, 0, 0));
    EXPECT_FALSE(DeleteDC((HDC)pen));
    EXPECT_EQ(nullptr, SelectObject(dc, (HGDIOBJ)dc));
    EXPECT_EQ((DWORD)OBJ_MEMDC, GetObjectType(dc));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(CLR_INVALID, SetBkColor(dc, 0));
    EXPECT_TRUE(DeleteObject(pen));
    // Handles fit in 32 bits.
    HBRUSH again = CreateSolidBrush(0);
    EXPECT_EQ((uintptr_t)again, (uintptr_t)(DWORD)(uintptr_t)again);
    DeleteObject(again);
}

TEST(GdiObjects, SelectReturnsWhatItReplacesAndFreshDcColours)
{
    HDC dc = CreateCompatibleDC(NULL);
    EXPECT_EQ(RGB(255, 255, 255), GetBkColor(dc));
    EXPECT_EQ(RGB(0, 0, 0), GetTextColor(dc));
    EXPECT_EQ(OPAQUE, GetBkMode(dc));
    EXPECT_EQ(R2_COPYPEN, GetROP2(dc));
    EXPECT_EQ(RGB(255, 255, 255), SetBkColor(dc, RGB(1, 2, 3)));
    EXPECT_EQ(RGB(1, 2, 3), SetBkColor(dc, RGB(4, 5, 6)));
    EXPECT_EQ(RGB(0, 0, 0), SetTextColor(dc, RGB(7, 8, 9)));
    EXPECT_EQ(RGB(7, 8, 9), GetTextColor(dc));
    EXPECT_EQ(OPAQUE, SetBkMode(dc, TRANSPARENT));
    EXPECT_EQ(TRANSPARENT, GetBkMode(dc));
    EXPECT_EQ(R2_COPYPEN, SetROP2(dc, R2_XORPEN));

    EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetCurrentObject(dc, OBJ_BRUSH));
    HPEN p1 = CreatePen(PS_SOLID, 1, RGB(1, 0, 0)), p2 = CreatePen(PS_NULL, 0, 0);
    EXPECT_EQ(GetStockObject(BLACK_PEN), SelectObject(dc, p1));
    EXPECT_EQ((HGDIOBJ)p1, SelectObject(dc, p2));
    EXPECT_EQ((HGDIOBJ)p2, GetCurrentObject(dc, OBJ_PEN));
    HBRUSH b1 = CreateSolidBrush(RGB(0, 1, 0));
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), SelectObject(dc, b1));
    HBITMAP bm = CreateBitmap(4, 4, 1, 1, NULL);
    HGDIOBJ oldBm = SelectObject(dc, bm);
    ASSERT_NE(nullptr, oldBm);
    EXPECT_EQ((DWORD)OBJ_BITMAP, GetObjectType(oldBm));
    // A bitmap is selected into one DC at a time.
    HDC dc2 = CreateCompatibleDC(NULL);
    EXPECT_EQ(nullptr, SelectObject(dc2, bm));
    DeleteDC(dc2);
    EXPECT_EQ((HGDIOBJ)bm, SelectObject(dc, oldBm));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(p1));
    EXPECT_TRUE(DeleteObject(p2));
    EXPECT_TRUE(DeleteObject(b1));
    EXPECT_TRUE(DeleteObject(bm));
    DeleteDC(dc);
}

TEST(GdiObjects, GetObjectDescribesBitmapsPensBrushesFonts)
{
    struct {
        int cx, cy, bpp, widthBytes;
    } cases[] = {{8, 8, 1, 2}, {13, 2, 1, 2}, {17, 3, 1, 4}, {5, 2, 32, 20}};
    for (auto &c : cases) {
        HBITMAP h = CreateBitmap(c.cx, c.cy, 1, (UINT)c.bpp, NULL);
        BITMAP bm;
        memset(&bm, 0, sizeof bm);
        ASSERT_EQ((int)sizeof bm, GetObjectA(h, sizeof bm, &bm)) << c.cx;
        EXPECT_EQ(c.cx, bm.bmWidth);
        EXPECT_EQ(c.cy, bm.bmHeight);
        EXPECT_EQ(c.widthBytes, bm.bmWidthBytes) << c.cx << "x" << c.bpp;
        EXPECT_EQ(c.bpp, bm.bmBitsPixel);
        EXPECT_EQ(1, bm.bmPlanes);
        EXPECT_EQ(nullptr, bm.bmBits);
        DeleteObject(h);
    }
    Canvas cv(3, 2);
    BITMAP bm;
    ASSERT_EQ((int)sizeof bm, GetObjectA(cv.bitmap(), sizeof bm, &bm));
    EXPECT_EQ(12, bm.bmWidthBytes);
    EXPECT_NE(nullptr, bm.bmBits);
    DIBSECTION ds;
    ASSERT_EQ((int)sizeof ds, GetObjectA(cv.bitmap(), sizeof ds, &ds));
    EXPECT_EQ(32, ds.dsBmih.biBitCount);

    HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 8, 7));
    LOGPEN lp;
    ASSERT_EQ((int)sizeof lp, GetObjectA(pen, sizeof lp, &lp));
    EXPECT_EQ((UINT)PS_SOLID, lp.lopnStyle);
    EXPECT_EQ(1, lp.lopnWidth.x);
    EXPECT_EQ(RGB(9, 8, 7), lp.lopnColor);
    DeleteObject(pen);
    HBRUSH br = CreateSolidBrush(RGB(3, 4, 5));
    LOGBRUSH lb;
    ASSERT_EQ((int)sizeof lb, GetObjectA(br, sizeof lb, &lb));
    EXPECT_EQ((UINT)BS_SOLID, lb.lbStyle);
    EXPECT_EQ(RGB(3, 4, 5), lb.lbColor);
    DeleteObject(br);
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    LOGFONTA back;
    ASSERT_EQ((int)sizeof back, GetObjectA(font, sizeof back, &back));
    EXPECT_EQ(-12, back.lfHeight);
    EXPECT_EQ(FW_BOLD, back.lfWeight);
    EXPECT_STREQ("Arial", back.lfFaceName);
    DeleteObject(font);
}

TEST(GdiObjects, CompatibleBitmapsFollowTheSelectedBitmap)
{
    HDC dc = CreateCompatibleDC(NULL);
    BITMAP bm;
    // A fresh memory DC holds a 1 by 1 monochrome bitmap: compatible bitmaps are monochrome.
    HBITMAP mono = CreateCompatibleBitmap(dc, 4, 4);
    GetObjectA(mono, sizeof bm, &bm);
    EXPECT_EQ(1, bm.bmBitsPixel);
    Canvas cv(2, 2);
    HBITMAP colour = CreateCompatibleBitmap(cv.dc(), 4, 4);
    GetObjectA(colour, sizeof bm, &bm);
    EXPECT_EQ(32, bm.bmBitsPixel);
    DeleteObject(mono);
    DeleteObject(colour);
    DeleteDC(dc);
}

// DIB rows of 1, 4, 8 and 24 bits into a 32-bit bitmap and back.
TEST(GdiObjects, SetDIBitsAndGetDIBitsConvertDepths)
{
    struct Dib {
        BITMAPINFOHEADER h;
        RGBQUAD colors[16];
    };
    const COLORREF expect[4] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 255), RGB(255, 0, 0)};
    struct Case {
        int bpp;
        BYTE row0[8], row1[8];  // bottom row first: row0 is the lower image row
    } cases[] = {
        {1, {0x60}, {0x90}},              // bits: lower 0110, upper 1001 -> with table red, blue
        {4, {0x01, 0x10}, {0x10, 0x01}},  // nibbles
        {8, {0, 1, 1, 0}, {1, 0, 0, 1}},
        {24, {0, 0, 255, 255, 0, 0}, {255, 0, 0, 0, 0, 255}},
    };
    for (auto &c : cases) {
        Dib dib;
        memset(&dib, 0, sizeof dib);
        dib.h.biSize = sizeof dib.h;
        dib.h.biWidth = 2;
        dib.h.biHeight = 2;
        dib.h.biPlanes = 1;
        dib.h.biBitCount = (WORD)c.bpp;
        dib.h.biClrUsed = c.bpp <= 8 ? 2 : 0;
        dib.colors[0] = RGBQUAD{0, 0, 255, 0};  // red
        dib.colors[1] = RGBQUAD{255, 0, 0, 0};  // blue
        // Rows are DWORD-aligned.
        BYTE bits[16] = {0};
        int stride = ((2 * c.bpp + 31) / 32) * 4;
        memcpy(bits, c.row0, (size_t)stride);
        memcpy(bits + stride, c.row1, (size_t)stride);
        Canvas cv(2, 2);
        HBITMAP target = CreateBitmap(2, 2, 1, 32, NULL);
        ASSERT_EQ(2, SetDIBits(cv.dc(), target, 0, 2, bits, (BITMAPINFO *)&dib, DIB_RGB_COLORS)) << c.bpp;
        HDC mem = CreateCompatibleDC(cv.dc());
        HGDIOBJ old = SelectObject(mem, target);
        // Image rows from the top: the upper row was stored second.
        EXPECT_EQ(expect[0], GetPixel(mem, 0, 1)) << c.bpp;
        EXPECT_EQ(expect[1], GetPixel(mem, 1, 1)) << c.bpp;
        EXPECT_EQ(expect[2], GetPixel(mem, 0, 0)) << c.bpp;
        EXPECT_EQ(expect[3], GetPixel(mem, 1, 0)) << c.bpp;
        SelectObject(mem, old);
        DeleteDC(mem);
        // Back as a top-down 32-bit DIB.
        BITMAPINFO bi;
        memset(&bi, 0, sizeof bi);
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 2;
        bi.bmiHeader.biHeight = -2;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        DWORD out[4] = {0};
        ASSERT_EQ(2, GetDIBits(cv.dc(), target, 0, 2, out, &bi, DIB_RGB_COLORS));
        EXPECT_EQ(0x0000FFu, out[0] & 0xFFFFFF) << c.bpp;
        EXPECT_EQ(0xFF0000u, out[1] & 0xFFFFFF) << c.bpp;
        EXPECT_EQ(0xFF0000u, out[2] & 0xFFFFFF) << c.bpp;
        EXPECT_EQ(0x0000FFu, out[3] & 0xFFFFFF) << c.bpp;
        DeleteObject(target);
    }
}

// CreateDIBitmap makes a bitmap compatible with the DC, whatever the DIB's depth.
TEST(GdiObjects, CreateDIBitmapFollowsTheDc)
{
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[2];
    } dib;
    memset(&dib, 0, sizeof dib);
    dib.h.biSize = sizeof dib.h;
    dib.h.biWidth = 8;
    dib.h.biHeight = 1;
    dib.h.biPlanes = 1;
    dib.h.biBitCount = 1;
    dib.colors[1] = RGBQUAD{255, 255, 255, 0};
    BYTE bits[4] = {0xA5};
    Canvas cv(1, 1);
    HBITMAP h = CreateDIBitmap(cv.dc(), &dib.h, CBM_INIT, bits, (BITMAPINFO *)&dib, DIB_RGB_COLORS);
    ASSERT_NE(nullptr, h);
    BITMAP bm;
    GetObjectA(h, sizeof bm, &bm);
    EXPECT_EQ(32, bm.bmBitsPixel);
    Picture p;
    ASSERT_TRUE(CaptureBitmap(h, p));
    for (int x = 0; x < 8; x++) EXPECT_EQ((0xA5 >> (7 - x) & 1) ? 0xFFFFFFu : 0u, p.At(x, 0)) << x;
    DeleteObject(h);
    h = CreateDIBitmap(NULL, &dib.h, CBM_INIT, bits, (BITMAPINFO *)&dib, DIB_RGB_COLORS);
    GetObjectA(h, sizeof bm, &bm);
    EXPECT_EQ(1, bm.bmBitsPixel) << "without a DC";
    DeleteObject(h);
}

TEST(GdiObjects, SaveAndRestoreStateAroundIdentityReset)
{
    HDC dc = CreateCompatibleDC(NULL);
    SetViewportOrgEx(dc, 3, 4, NULL);
    SetWindowOrgEx(dc, 1, 2, NULL);
    SetBkColor(dc, RGB(9, 9, 9));
    int level = SaveDC(dc);
    EXPECT_GE(level, 1);
    EXPECT_EQ(GM_COMPATIBLE, SetGraphicsMode(dc, GM_ADVANCED));
    XFORM xf = {2, 0, 0, 2, 5, 5};
    EXPECT_TRUE(SetWorldTransform(dc, &xf));
    EXPECT_TRUE(ModifyWorldTransform(dc, NULL, MWT_IDENTITY));
    XFORM back;
    GetWorldTransform(dc, &back);
    EXPECT_EQ(1.0f, back.eM11);
    EXPECT_EQ(0.0f, back.eDx);
    SetViewportOrgEx(dc, 0, 0, NULL);
    SetWindowOrgEx(dc, 0, 0, NULL);
    SetBkColor(dc, RGB(1, 1, 1));
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GM_COMPATIBLE, GetGraphicsMode(dc));
    POINT vp, win;
    GetViewportOrgEx(dc, &vp);
    GetWindowOrgEx(dc, &win);
    EXPECT_EQ(3, vp.x);
    EXPECT_EQ(4, vp.y);
    EXPECT_EQ(1, win.x);
    EXPECT_EQ(2, win.y);
    EXPECT_EQ(RGB(9, 9, 9), GetBkColor(dc));
    EXPECT_FALSE(RestoreDC(dc, -1));
    // The default mapping: logical and device points are equal.
    SetViewportOrgEx(dc, 0, 0, NULL);
    SetWindowOrgEx(dc, 0, 0, NULL);
    EXPECT_EQ(MM_TEXT, GetMapMode(dc));
    POINT pts[2] = {{7, -3}, {70, 100}};
    EXPECT_TRUE(DPtoLP(dc, pts, 2));
    EXPECT_EQ(7, pts[0].x);
    EXPECT_EQ(-3, pts[0].y);
    EXPECT_TRUE(LPtoDP(dc, pts, 2));
    EXPECT_EQ(100, pts[1].y);
    EXPECT_EQ(96, GetDeviceCaps(dc, LOGPIXELSY));
    EXPECT_EQ(32, GetDeviceCaps(dc, BITSPIXEL));
    DeleteDC(dc);
}

TEST(GdiObjects, ClippingLimitsDrawing)
{
    Canvas cv(6, 3);
    HBRUSH br = CreateSolidBrush(RGB(255, 0, 0));
    RECT all = {0, 0, 6, 3};
    EXPECT_EQ(SIMPLEREGION, IntersectClipRect(cv.dc(), 1, 0, 5, 3));
    EXPECT_EQ(COMPLEXREGION, ExcludeClipRect(cv.dc(), 2, 1, 4, 2));
    RECT box;
    EXPECT_EQ(COMPLEXREGION, GetClipBox(cv.dc(), &box));
    EXPECT_EQ(1, box.left);
    EXPECT_EQ(5, box.right);
    FillRect(cv.dc(), &all, br);
    EXPECT_EQ(".RRRR.\n"
              ".R..R.\n"
              ".RRRR.\n",
              cv.Grid({{RGB(255, 0, 0), 'R'}}));
    // Windows documents CLR_INVALID for a pixel outside the clipping region; Wine 8 ignores
    // the clip region of a memory DC in GetPixel and returns the pixel (Wine-only result).
    EXPECT_EQ(OnWine() ? kSentinel : CLR_INVALID, GetPixel(cv.dc(), 0, 0));
    SelectClipRgn(cv.dc(), NULL);
    HRGN rgn = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(SIMPLEREGION, SelectClipRgn(cv.dc(), rgn));
    DeleteObject(rgn);
    cv.Fill(kSentinel);
    FillRect(cv.dc(), &all, br);
    EXPECT_EQ(RGB(255, 0, 0), cv.Px(0, 0));
    EXPECT_EQ(kSentinel, cv.Px(1, 0));
    DeleteObject(br);
}

// The stock DC_PEN and DC_BRUSH draw in colours the DC holds (black and white when it is made):
// SetDCPenColor and SetDCBrushColor give the previous colour and take effect at the next
// drawing call without the objects being selected again; other pens and brushes, and the DC
// colours of another DC, stay as they are.
TEST(GdiObjects, DcPenAndBrushDrawInTheDcsColours)
{
    Canvas c(12, 4), other(4, 4);
    EXPECT_EQ(RGB(0, 0, 0), GetDCPenColor(c.dc()));
    EXPECT_EQ(RGB(255, 255, 255), GetDCBrushColor(c.dc()));
    SelectObject(c.dc(), GetStockObject(DC_PEN));
    SelectObject(c.dc(), GetStockObject(DC_BRUSH));
    Rectangle(c.dc(), 0, 0, 3, 3);  // the default colours: a black outline around a white pixel
    EXPECT_EQ(RGB(0, 0, 0), SetDCPenColor(c.dc(), RGB(200, 0, 0)));
    EXPECT_EQ(RGB(255, 255, 255), SetDCBrushColor(c.dc(), RGB(0, 0, 200)));
    EXPECT_EQ(RGB(200, 0, 0), GetDCPenColor(c.dc()));
    EXPECT_EQ(RGB(0, 0, 200), GetDCBrushColor(c.dc()));
    Rectangle(c.dc(), 3, 0, 6, 3);
    SetDCPenColor(c.dc(), RGB(0, 150, 0));
    MoveToEx(c.dc(), 6, 0, NULL);
    LineTo(c.dc(), 6, 3);
    RECT rc = {7, 0, 9, 2};
    FillRect(c.dc(), &rc, (HBRUSH)GetStockObject(DC_BRUSH));  // FillRect with the DC brush too
    HPEN hPen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    SelectObject(c.dc(), hPen);
    MoveToEx(c.dc(), 10, 0, NULL);
    LineTo(c.dc(), 10, 3);
    SelectObject(c.dc(), GetStockObject(BLACK_PEN));
    SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(hPen);
    SelectObject(other.dc(), GetStockObject(DC_PEN));
    MoveToEx(other.dc(), 0, 0, NULL);
    LineTo(other.dc(), 3, 0);
    SelectObject(other.dc(), GetStockObject(BLACK_PEN));
    GdiFlush();
    EXPECT_EQ(c.Grid({{RGB(0, 0, 0), 'k'}, {RGB(255, 255, 255), 'w'}, {RGB(200, 0, 0), 'r'},
                      {RGB(0, 0, 200), 'b'}, {RGB(0, 150, 0), 'g'}, {RGB(9, 9, 9), 'p'}}),
              "kkkrrrgbb.p.\n"
              "kwkrbrgbb.p.\n"
              "kkkrrrg...p.\n"
              "............\n");
    EXPECT_EQ(RGB(0, 0, 0), other.Px(1, 0));
    EXPECT_EQ(CLR_INVALID, SetDCPenColor(NULL, RGB(1, 1, 1)));
    EXPECT_EQ(CLR_INVALID, GetDCBrushColor(NULL));
}
