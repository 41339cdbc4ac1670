// Fonts and text: Arial's extents at the label's sizes, the face name, and the pixels that
// DrawTextA paints.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "gdi_fixture.h"

namespace {

HFONT Arial(HDC dc, int pt, int weight = 0)
{
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -MulDiv(pt, GetDeviceCaps(dc, LOGPIXELSY), 72);
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    strcpy(lf.lfFaceName, "Arial");
    return CreateFontIndirectA(&lf);
}

TEST(GdiText, ArialExtentsOfPercentLabels)
{
    struct {
        int pt, cx100, cx0, cy;
    } cases[] = {{9, 32, 18, 14}, {8, 28, 0, 12}, {7, 23, 0, 10}, {6, 19, 0, 9}, {5, 18, 0, 7},
                 {4, 13, 0, 6},  {3, 10, 0, 5},  {2, 9, 0, 4},   {1, 4, 0, 1}};
    HDC dc = CreateCompatibleDC(NULL);
    for (auto &c : cases) {
        HFONT f = Arial(dc, c.pt);
        HGDIOBJ old = SelectObject(dc, f);
        SIZE sz = {0, 0};
        ASSERT_TRUE(GetTextExtentPoint32A(dc, "100%", 4, &sz)) << c.pt;
        EXPECT_EQ(c.cx100, sz.cx) << c.pt << " pt";
        EXPECT_EQ(c.cy, sz.cy) << c.pt << " pt";
        if (c.cx0) {
            ASSERT_TRUE(GetTextExtentPoint32A(dc, "0%", 2, &sz));
            EXPECT_EQ(c.cx0, sz.cx);
            EXPECT_EQ(c.cy, sz.cy);
        }
        char face[LF_FACESIZE] = "";
        EXPECT_GT(GetTextFaceA(dc, sizeof face, face), 0);
        // The face that renders "Arial": Liberation Sans, with Arial's metrics, under Wine and
        // on our layer; on Windows, Arial itself.
        EXPECT_STREQ(OnRealWindows() ? "Arial" : "Liberation Sans", face);
        SelectObject(dc, old);
        DeleteObject(f);
    }
    DeleteDC(dc);
}

// DrawTextA with DT_CENTER: text centred horizontally at the top of the strip, solid pixels in
// the text colour over the opaque background colour.
TEST(GdiText, DrawTextCentredSolidPixels)
{
    Canvas cv(40, 15, RGB(255, 255, 255));
    HFONT f = Arial(cv.dc(), 9);
    HGDIOBJ old = SelectObject(cv.dc(), f);
    SetTextColor(cv.dc(), RGB(0, 0, 128));
    SetBkColor(cv.dc(), RGB(255, 255, 255));
    RECT rc = {0, 0, 40, 15};
    EXPECT_EQ(14, DrawTextA(cv.dc(), "55%", -1, &rc, DT_CENTER));
    std::set<COLORREF> colours;
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 40; x++) {
            COLORREF c = cv.Px(x, y);
            colours.insert(c);
            if (c == RGB(0, 0, 128)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    EXPECT_EQ(2u, colours.size()) << "only text and background colours";
    // "55%" is 25 pixels wide at 9 pt: its cell starts at (40 - 25) / 2 = 7.
    EXPECT_GE(minX, 7);
    EXPECT_LE(maxX, 7 + 25);
    EXPECT_GE(minY, 1);
    EXPECT_LE(maxY, 13);
    EXPECT_TRUE(PictureHashIs(cv, 0x4bd9fdc0fc9c7cffull, "drawtext-55"));
    SIZE sz;
    GetTextExtentPoint32A(cv.dc(), "55%", 3, &sz);
    EXPECT_EQ(25, sz.cx);
    RECT calc = {5, 6, 5, 6};
    EXPECT_EQ(14, DrawTextA(cv.dc(), "55%", 3, &calc, DT_CALCRECT | DT_SINGLELINE));
    EXPECT_EQ(5 + 25, calc.right);
    EXPECT_EQ(6 + 14, calc.bottom);
    SelectObject(cv.dc(), old);
    DeleteObject(f);
}

}  // namespace
