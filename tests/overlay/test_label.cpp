// The percent label: the text, the font size it shrinks to, the two strip forms and their
// colours, the opaque copy, and the label font with the DC state around its creation.
#include <cstring>
#include <string>

#include "overlay_fixture.h"
#include "syscolors.h"

namespace overlay_test {
namespace {

// A record whose shown level is `level` (a low single ink, ink number 2).
InkMeterData LabelRecord(int level, int placement, int yLabel)
{
    InkMeterData d = NewRecord(IMC_INK_LOW, OverlayModule());
    d.anInk[0] = 2;
    d.anInk[2] = level;
    d.nPlacement = placement;
    d.yLabel = yLabel;
    return d;
}

// Text widths of "100%" in Arial at 96 dpi: 32 (9 pt), 28 (8), 23 (7), 19 (6), 18 (5), 13 (4),
// 10 (3), 9 (2), 4 (1); "0%" is 18 at 9 pt. The narrow strip is P.right - u - 6 wide.
TEST(PercentLabel, NarrowStripShrinksTheFontUntilTheTextFits)
{
    struct {
        int level, cx, pt;
    } cases[] = {
        {100, 51, 9}, {100, 32, 9}, {100, 31, 8}, {100, 28, 8}, {100, 27, 7}, {100, 23, 7},
        {100, 22, 6}, {100, 19, 6}, {100, 18, 5}, {100, 17, 4}, {100, 13, 4}, {100, 12, 3},
        {100, 10, 3}, {100, 9, 2},
        // Not even 2 points fit: drawn at 1 point, whether or not that fits.
        {100, 8, 1}, {100, 4, 1}, {100, 3, 1}, {100, 1, 1},
        {0, 51, 9}, {0, 18, 9}, {55, 51, 9},
    };
    PlainWindow w(70, 100);
    GdiObjectCounter objects;  // every font tried on the way down is deleted again
    for (auto c : cases) {
        std::string text = std::to_string(c.level) + "%";
        SCOPED_TRACE(testing::Message() << text << " in " << c.cx);
        Surface s(70, 100);
        InkMeterData d = LabelRecord(c.level, 0, 18);
        RECT rcPlace = {5, 16, c.cx + 11 + 6, 97};
        DrawPercentLabel(w.hwnd(), s.dc(), d, 11, rcPlace);
        EXPECT_EQ(d.nLabelPt, c.pt);
        EXPECT_STREQ(d.szLabelFace, "Arial");
        // White strip, black text, copied over everything beneath it at (7, yLabel).
        Pixels expected = Uniform(70, 100, kSentinel);
        Paste(expected, RenderLabel(text.c_str(), c.cx, c.pt, LABEL_NARROW), 7, 18);
        EXPECT_TRUE(SamePixels(expected, s.Read()));
    }
    EXPECT_EQ(objects.Leaked(), 0);
}

// A gauge too narrow for a strip (width 0 or less) gets no label at all.
TEST(PercentLabel, NoStripWithoutWidth)
{
    PlainWindow w(70, 100);
    for (int cx : {0, -1, -30}) {
        SCOPED_TRACE(cx);
        Surface s(70, 100);
        InkMeterData d = LabelRecord(100, 0, 18);
        RECT rcPlace = {5, 16, cx + 11 + 6, 97};
        DrawPercentLabel(w.hwnd(), s.dc(), d, 11, rcPlace);
        EXPECT_TRUE(SamePixels(Uniform(70, 100, kSentinel), s.Read()));
    }
}

// The wide strip spans the window's current client width at (0, yLabel), whatever P is.
TEST(PercentLabel, WideStripAcrossTheWindow)
{
    struct {
        int cxWindow, placement, yLabel;
        const char *text;
        int level, pt;
    } cases[] = {
        {70, 16, 65, "100%", 100, 9}, {70, 23, 18, "7%", 7, 9}, {40, 1, 0, "100%", 100, 9},
        {30, 34, 80, "100%", 100, 8}, {20, 11, 40, "100%", 100, 6},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " across " << c.cxWindow);
        PlainWindow w(c.cxWindow, 100);
        Surface s(70, 100);
        InkMeterData d = LabelRecord(c.level, c.placement, c.yLabel);
        RECT rcPlace = {5, 16, 20, 97};
        DrawPercentLabel(w.hwnd(), s.dc(), d, 11, rcPlace);
        EXPECT_EQ(d.nLabelPt, c.pt);
        Pixels expected = Uniform(70, 100, kSentinel);
        Paste(expected, RenderLabel(c.text, c.cxWindow, c.pt, LABEL_WIDE), 0, c.yLabel);
        EXPECT_TRUE(SamePixels(expected, s.Read()));
    }
}

// The narrow strip is white with black text whatever the system colours; the wide strip is
// in the button face and window text colours of the moment.
TEST(PercentLabel, StripColours)
{
    const COLORREF kNewFace = RGB(200, 220, 240), kNewText = RGB(0, 0, 160);
    SysColors colours({{COLOR_BTNFACE, kNewFace}, {COLOR_WINDOWTEXT, kNewText}});
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), kNewFace);
    PlainWindow w(70, 100);
    for (int placement : {0, 16}) {
        SCOPED_TRACE(placement);
        Surface s(70, 100);
        InkMeterData d = LabelRecord(100, placement, 18);
        RECT rcPlace = {5, 16, 68, 97};
        DrawPercentLabel(w.hwnd(), s.dc(), d, 11, rcPlace);
        Pixels actual = s.Read();
        Pixels expected = Uniform(70, 100, kSentinel);
        if (placement == 0) {
            Paste(expected, RenderLabel("100%", 51, 9, LABEL_NARROW), 7, 18);
            EXPECT_EQ(actual.at(7, 18), kWhite);
        } else {
            Paste(expected, RenderLabel("100%", 70, 9, LABEL_WIDE), 0, 18);
            EXPECT_EQ(actual.at(0, 18), kNewFace);
        }
        EXPECT_TRUE(SamePixels(expected, actual));
        // The text shows in its colour somewhere in the strip.
        COLORREF crText = placement == 0 ? kBlack : kNewText;
        bool found = false;
        for (int y = 18; y < 33; y++)
            for (int x = 0; x < 70; x++)
                found = found || actual.at(x, y) == crText;
        EXPECT_TRUE(found);
    }
}

// The height pass: a strip lower than the text at the size the width pass left shrinks it
// further. Heights of Arial text at 96 dpi: 14 (9 pt), 12 (8), 10 (7), 9 (6), 7 (5), 6 (4),
// 5 (3), 4 (2), 1 (1).
TEST(PercentLabel, HeightPass)
{
    struct {
        int cy, startPt, pt;
    } cases[] = {
        {15, 9, 9}, {14, 9, 9}, {13, 9, 8}, {12, 9, 8}, {11, 9, 7}, {9, 9, 6}, {5, 9, 3},
        {0, 9, 1},   // never fits: stops at 1
        {15, 4, 4},  // starts from what the width pass left
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.cy << " from " << c.startPt);
        Surface s(100, 20);
        InkMeterData d = LabelRecord(100, 0, 0);
        lstrcpyA(d.szLabelFace, "Arial");
        d.nLabelPt = (signed char)c.startPt;
        RECT rc = {0, 0, 100, c.cy};
        FitLabelFont(s.dc(), rc, d, "100%", FIT_HEIGHT);
        EXPECT_EQ(d.nLabelPt, c.pt);
    }
}

// The floor: the first reduction is always measured, the floor (below 2 points) is tested
// after the second and later ones only. Fitting into nothing from 2 points or less therefore
// ends two points lower (2 -> 0, 1 -> -1), from 3 points at 1; a size that fits stays.
TEST(PercentLabel, FontFloorFromTwoPointsOrLess)
{
    struct {
        int dim, limit, startPt, pt;
    } cases[] = {
        {FIT_HEIGHT, 0, 2, 0}, {FIT_HEIGHT, 0, 1, -1}, {FIT_HEIGHT, 0, 3, 1}, {FIT_HEIGHT, 15, 2, 2},
        {FIT_HEIGHT, 15, 1, 1}, {FIT_WIDTH, 0, 2, 0}, {FIT_WIDTH, 0, 1, -1}, {FIT_WIDTH, 0, 3, 1},
        {FIT_WIDTH, 9, 2, 2}, {FIT_WIDTH, 8, 2, 1}, {FIT_WIDTH, 3, 2, 0},  // "100%": 9 wide at 2 points, 4 at 1
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << (c.dim == FIT_WIDTH ? "width " : "height ") << c.limit << " from "
                                        << c.startPt);
        Surface s(100, 20);
        InkMeterData d = LabelRecord(100, 0, 0);
        lstrcpyA(d.szLabelFace, "Arial");
        d.nLabelPt = (signed char)c.startPt;
        RECT rc = {0, 0, c.dim == FIT_WIDTH ? c.limit : 100, c.dim == FIT_HEIGHT ? c.limit : 15};
        FitLabelFont(s.dc(), rc, d, "100%", c.dim);
        EXPECT_EQ(d.nLabelPt, c.pt);
    }
}

// The label font's LOGFONT, and the DC's graphics mode and origins as they were before.
TEST(PercentLabel, LabelFont)
{
    struct {
        int pt, style;
        LONG height, weight;
        BYTE italic, underline, strikeOut;
    } cases[] = {
        {9, 0, -12, 0, 0, 0, 0},  {1, 0, -1, 0, 0, 0, 0},          {2, 1, -3, FW_BOLD, 0, 0, 0},
        {8, 2, -11, 0, 1, 0, 0},  {8, 4, -11, 0, 0, 1, 0},         {8, 8, -11, 0, 0, 0, 1},
        {12, 15, -16, FW_BOLD, 1, 1, 1},
    };
    Surface s(10, 10);
    SetViewportOrgEx(s.dc(), 3, 4, NULL);
    SetWindowOrgEx(s.dc(), 5, 6, NULL);
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt << " pt, style " << c.style);
        HFONT hFont = CreateLabelFont(s.dc(), "Arial", c.pt, c.style);
        ASSERT_NE(hFont, nullptr);
        LOGFONTA lf;
        memset(&lf, 0x55, sizeof lf);
        ASSERT_EQ(GetObjectA(hFont, sizeof lf, &lf), (int)sizeof lf);
        DeleteObject(hFont);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfEscapement, 0);
        EXPECT_EQ(lf.lfOrientation, 0);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(lf.lfUnderline, c.underline);
        EXPECT_EQ(lf.lfStrikeOut, c.strikeOut);
        EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
        EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
        EXPECT_EQ(lf.lfClipPrecision, CLIP_DEFAULT_PRECIS);
        EXPECT_EQ(lf.lfQuality, DEFAULT_QUALITY);
        EXPECT_EQ(lf.lfPitchAndFamily, FF_SWISS | VARIABLE_PITCH);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
        EXPECT_EQ(GetGraphicsMode(s.dc()), GM_COMPATIBLE);
        POINT pt;
        GetViewportOrgEx(s.dc(), &pt);
        EXPECT_EQ(pt.x, 3);
        EXPECT_EQ(pt.y, 4);
        GetWindowOrgEx(s.dc(), &pt);
        EXPECT_EQ(pt.x, 5);
        EXPECT_EQ(pt.y, 6);
    }
    // A face name longer than a LOGFONT holds is cut to its 31 characters.
    const char kLong[] = "Arial with a face name far too long for a LOGFONT";
    HFONT hFont = CreateLabelFont(s.dc(), kLong, 9, 0);
    LOGFONTA lf;
    GetObjectA(hFont, sizeof lf, &lf);
    DeleteObject(hFont);
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(kLong, LF_FACESIZE - 1));
}

}  // namespace
}  // namespace overlay_test
