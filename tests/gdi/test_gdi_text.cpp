// Fonts and text: Arial's extents at the label's sizes, the face name, and the pixels that
// DrawTextA paints.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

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

// The pixels of "100%" and "0%" at every size the label fitting can reach, as hashes. From
// 7 pt (9 pixels per em) up, Wine draws bilevel glyphs and both targets paint the same
// pixels. Below that Liberation Sans's gasp table asks for grey levels without grid fitting,
// and Wine (with its default font smoothing) antialiases them: Wine-only hashes. Our layer
// draws bilevel glyphs at every size, as Windows does with font smoothing off.
TEST(GdiText, LabelTextPixelsAtEverySize)
{
    const uint64_t both[3] = {0xec9db858cf95fa5eull, 0xfa68c90db99345a3ull, 0x3392d472bf177c13ull};
    const uint64_t ours[6] = {0x30d07493872870f3ull, 0xf96f48bfb5b2c41eull, 0xea598a505a903de3ull,
                              0xfb753263832bc0eeull, 0xb9eae5a99582a73eull, 0xf8a9ea2a1cd23263ull};
    const uint64_t wine[6] = {0x40e87fcd403617a3ull, 0x843c3d4ea2980c13ull, 0x95786d688b5c8d87ull,
                              0xd33b5b0bfbff2a61ull, 0xadaf376da1b7a9c3ull, 0xa5deb3521d8b4d59ull};
    uint64_t want[9];
    for (int i = 0; i < 6; i++) want[i] = OnWine() ? wine[i] : ours[i];
    for (int i = 0; i < 3; i++) want[6 + i] = both[i];
    for (int pt = 1; pt <= 9; pt++) {
        Canvas cv(36, 15, RGB(255, 255, 255));
        HFONT f = Arial(cv.dc(), pt);
        HGDIOBJ old = SelectObject(cv.dc(), f);
        RECT rc = {0, 0, 36, 15};
        DrawTextA(cv.dc(), "100%", -1, &rc, DT_CENTER);
        RECT rc2 = {0, 0, 18, 15};
        SetBkMode(cv.dc(), TRANSPARENT);
        DrawTextA(cv.dc(), "0%", -1, &rc2, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
        std::string name = "label-" + std::to_string(pt) + "pt";
        EXPECT_TRUE(PictureHashIs(cv, want[pt - 1], name.c_str())) << pt << " pt";
        SelectObject(cv.dc(), old);
        DeleteObject(f);
    }
}

TEST(GdiText, MetricsAndPlacement)
{
    Canvas cv(40, 30, RGB(255, 255, 255));
    HFONT f = Arial(cv.dc(), 9);
    HGDIOBJ old = SelectObject(cv.dc(), f);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(cv.dc(), &tm));
    EXPECT_EQ(14, tm.tmHeight);
    EXPECT_EQ(11, tm.tmAscent);
    EXPECT_EQ(3, tm.tmDescent);
    EXPECT_EQ(1, tm.tmInternalLeading);  // (1854 + 434 - 2048) / 2048 of 12 pixels
    // Centred both ways on one line; the text's cell is painted in the background colour.
    SetBkColor(cv.dc(), RGB(0, 255, 0));
    RECT rc = {0, 0, 40, 30};
    int h = DrawTextA(cv.dc(), "55%", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(8 + 14, h);  // from the rectangle's top to the text's bottom
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(6, 8));
    EXPECT_EQ(RGB(0, 255, 0), cv.Px(7, 8));
    EXPECT_EQ(RGB(0, 255, 0), cv.Px(31, 21));
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(32, 21));
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(7, 22));
    // Clipped to the rectangle unless DT_NOCLIP.
    cv.Fill(RGB(255, 255, 255));
    RECT narrow = {10, 0, 14, 15};
    DrawTextA(cv.dc(), "55%", -1, &narrow, DT_LEFT);
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(14, 5));
    EXPECT_EQ(RGB(0, 255, 0), cv.Px(13, 0));
    DrawTextA(cv.dc(), "55%", -1, &narrow, DT_LEFT | DT_NOCLIP);
    EXPECT_EQ(RGB(0, 255, 0), cv.Px(14, 0));
    // TextOutA at the top left corner of the cell, ExtTextOutA filling its rectangle.
    cv.Fill(RGB(255, 255, 255));
    EXPECT_TRUE(TextOutA(cv.dc(), 2, 3, "5", 1));
    EXPECT_EQ(RGB(0, 255, 0), cv.Px(2, 3));
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(1, 3));
    EXPECT_EQ(RGB(0, 255, 0), cv.Px(2 + 7 - 1, 3 + 14 - 1));
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(2 + 7, 3 + 14 - 1));
    RECT box = {20, 20, 30, 25};
    SetBkColor(cv.dc(), RGB(0, 0, 255));
    EXPECT_TRUE(ExtTextOutA(cv.dc(), 20, 20, ETO_OPAQUE, &box, "", 0, NULL));
    EXPECT_EQ(RGB(0, 0, 255), cv.Px(29, 24));
    EXPECT_EQ(RGB(255, 255, 255), cv.Px(30, 24));
    SelectObject(cv.dc(), old);
    DeleteObject(f);
}

}  // namespace
