// Window DCs: a child's DC draws at the child's client origin, clipped to the child, with
// pattern brushes aligned to that origin; the parent's DC reads back what was drawn.
#include <gtest/gtest.h>

#include "gdi_fixture.h"
#include "host.h"

TEST(GdiWindow, ChildDcOriginClipAndPatternPhase)
{
    HostOptions opt;
    opt.cx = 60;
    opt.cy = 40;
    HWND host = CreateHostWindow(opt);
    ASSERT_NE(nullptr, host);
    HWND child = CreateChild(TEST_HOST_CLASS, GetModuleHandleA(NULL), host, 11, 8, 20, 12, WS_VISIBLE);
    ASSERT_NE(nullptr, child);
    UpdateWindow(host);
    UpdateWindow(child);

    HDC dc = GetDC(child);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT big = {-5, -5, 40, 40};
    FillRect(dc, &big, red);
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 0));
    EXPECT_EQ(CLR_INVALID, GetPixel(dc, 20, 0)) << "outside the child";
    ReleaseDC(child, dc);
    EXPECT_EQ(RGB(255, 0, 0), WindowPixel(host, 11, 8));
    EXPECT_EQ(RGB(255, 0, 0), WindowPixel(host, 30, 19));
    EXPECT_EQ(opt.crBack, WindowPixel(host, 10, 8));
    EXPECT_EQ(opt.crBack, WindowPixel(host, 31, 19));
    EXPECT_EQ(opt.crBack, WindowPixel(host, 11, 20));

    // Checker A: 1 bits (white, the background colour) where x + y is even, counted from the
    // child's client origin, which lies at an odd x of the parent.
    const BYTE checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP bm = CreateMono8x8(checker);
    HBRUSH pat = CreatePatternBrush(bm);
    dc = GetDC(child);
    RECT rc = {0, 0, 4, 2};
    FillRect(dc, &rc, pat);
    ReleaseDC(child, dc);
    EXPECT_EQ(RGB(255, 255, 255), WindowPixel(host, 11, 8));
    EXPECT_EQ(RGB(0, 0, 0), WindowPixel(host, 12, 8));
    EXPECT_EQ(RGB(0, 0, 0), WindowPixel(host, 11, 9));
    EXPECT_EQ(RGB(255, 255, 255), WindowPixel(host, 12, 9));
    DeleteObject(pat);
    DeleteObject(bm);
    DeleteObject(red);
    DestroyWindow(host);
}
