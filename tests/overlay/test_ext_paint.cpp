// The ink meter's styles and bar flags as the control paints them, each against pictures of
// the defined codes: a bar at its own level (QVIMS_BARLEVELS) is the bar of a set whose every
// level is that one; a flagged bar is the bar of the checkered style (IMC_COLOR_OVERLAY); the
// low codes under QVIMS_NOPICTURE are their picture without the overlay picture.
#include <algorithm>
#include <vector>

#include "overlay_fixture.h"

namespace overlay_test {
namespace {

class InkMeterExtPaint : public inkmeter_test::InkMeterTest {
protected:
    // A 70 x 100 meter showing INKSET_CMY at the levels given, by the display code given.
    Pixels InkSet(DWORD dwStyle, const int (&anLevel)[3], UINT code = IMC_COLOR_LEVELS,
                  int nFlagBar = -1, int nFlag = QVIM_BAR_NORMAL)
    {
        Create(70, 100);
        SetWindowLongA(hwndMeter, GWL_STYLE, GetWindowLongA(hwndMeter, GWL_STYLE) | dwStyle);
        InkMeterParams p;
        QvInkParamsInit(&p);
        QvInkSetupColor(&p, INKSET_CMY, NULL);
        Send(IMC_COLOR_SETUP, &p);
        for (int i = 0; i < 3; i++)
            p.anInk[INKSET_BAR_WORD(INKSET_CMY, i)] = anLevel[i];
        if (nFlagBar >= 0) {
            EXPECT_TRUE(QvInkMeterSetBarFlag(hwndMeter, nFlagBar, nFlag));
        }
        Send(code, &p);
        Pixels px = Paint();
        for (int i = 0; i < 3; i++)
            aBar[i] = GetBarRect(Record(), i);
        DestroyWindow(hwndParent);
        hwndParent = hwndMeter = NULL;
        return px;
    }
    // Bar i's inside (its edges and outlines left out) is the same in both pictures.
    void ExpectSameBar(const Pixels &got, const Pixels &want, int i, const char *what)
    {
        const RECT &rc = aBar[i];
        int nDiff = 0;
        for (int y = rc.top + 1; y < rc.bottom - 2; y++)
            for (int x = rc.left + 2; x < rc.right - 2; x++)
                nDiff += got.at(x, y) != want.at(x, y);
        EXPECT_EQ(nDiff, 0) << what << ", bar " << i << "\n"
                            << inkmeter_test::Sketch(got, rc.left, rc.top, rc.right, rc.bottom) << "\n"
                            << inkmeter_test::Sketch(want, rc.left, rc.top, rc.right, rc.bottom);
    }

    RECT aBar[3] = {};
    int cxPicture = 0;
};

TEST_F(InkMeterExtPaint, EachBarAtItsOwnLevel)
{
    const int anLevel[3] = {80, 40, 10};
    Pixels styled = InkSet(QVIMS_BARLEVELS, anLevel);
    for (int i = 0; i < 3; i++) {
        const int anSame[3] = {anLevel[i], anLevel[i], anLevel[i]};
        ExpectSameBar(styled, InkSet(0, anSame), i, "own level");
    }
    // Without the style every bar stands at the lowest level, as the set always did.
    const int anLowest[3] = {10, 10, 10};
    Pixels plain = InkSet(0, anLevel), lowest = InkSet(0, anLowest);
    for (int i = 0; i < 3; i++)
        ExpectSameBar(plain, lowest, i, "lowest level");
    EXPECT_NE(inkmeter_test::HashPixels(plain), inkmeter_test::HashPixels(styled));
}

// A bar flagged low is drawn as the checkered style draws it, flagged empty as an empty bar
// of that style; the other bars are as the display code has them.
TEST_F(InkMeterExtPaint, FlaggedBarInTheCheckeredStyle)
{
    const int anLevel[3] = {60, 60, 60};
    const int anEmpty[3] = {0, 0, 0};
    Pixels plain = InkSet(0, anLevel);
    Pixels checkered = InkSet(0, anLevel, IMC_COLOR_OVERLAY);
    Pixels checkeredEmpty = InkSet(0, anEmpty, IMC_COLOR_OVERLAY);
    Pixels low = InkSet(0, anLevel, IMC_COLOR_LEVELS, 1, QVIM_BAR_LOW);
    ExpectSameBar(low, checkered, 1, "flagged low");
    ExpectSameBar(low, plain, 0, "not flagged");
    ExpectSameBar(low, plain, 2, "not flagged");
    Pixels empty = InkSet(0, anLevel, IMC_COLOR_LEVELS, 2, QVIM_BAR_EMPTY);
    ExpectSameBar(empty, checkeredEmpty, 2, "flagged empty");
    ExpectSameBar(empty, plain, 0, "not flagged");
    Pixels normal = InkSet(0, anLevel, IMC_COLOR_LEVELS, 1, QVIM_BAR_NORMAL);
    EXPECT_EQ(inkmeter_test::HashPixels(normal), inkmeter_test::HashPixels(plain));
}

TEST_F(InkMeterExtPaint, BarFlagsAreCheckedAndRepaint)
{
    Create(70, 100);
    struct Case { WPARAM bar; LPARAM flag; BOOL bOk; };
    const Case cases[] = {{0, QVIM_BAR_LOW, TRUE}, {5, QVIM_BAR_EMPTY, TRUE}, {6, QVIM_BAR_LOW, FALSE},
                          {(WPARAM)-1, QVIM_BAR_LOW, FALSE}, {1, 3, FALSE}, {1, -1, FALSE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bar << " " << c.flag);
        Paint();
        EXPECT_EQ(SendMessageA(hwndMeter, QVIMM_SETBARFLAG, c.bar, c.flag), c.bOk);
        RECT rc;
        EXPECT_EQ(GetUpdateRect(hwndParent, &rc, FALSE), c.bOk) << "a repaint for what was set";
        if (c.bOk) {
            EXPECT_EQ(QvInkMeterGetBarFlag(hwndMeter, (int)c.bar), (int)c.flag);
        }
    }
    EXPECT_EQ(QvInkMeterGetBarFlag(hwndMeter, 1), QVIM_BAR_NORMAL);
    EXPECT_EQ(QvInkMeterGetBarFlag(hwndMeter, 6), QVIM_BAR_NORMAL);
}

// A low code under QVIMS_NOPICTURE: every pixel is the low picture's or, where the overlay
// picture stood (one square of its side), the plain level code's; the label stays.
TEST_F(InkMeterExtPaint, LabelWithoutThePicture)
{
    auto Slot = [&](DWORD dwStyle, UINT code) {
        Create(70, 100);
        SetWindowLongA(hwndMeter, GWL_STYLE, GetWindowLongA(hwndMeter, GWL_STYLE) | dwStyle);
        QvInkMeterSetModule(hwndMeter, OverlayModule());  // in full, also above 4 GB
        InkMeterParams p;
        QvInkParamsInit(&p);
        QvInkSetupSlot(&p, INK_CYAN, OverlayModule(), 3, 100, FALSE, IM_NO_CTRLID);
        Send(IMC_SLOT_SETUP, &p);
        QvInkSetLevel(&p, 3, 30);
        QvInkSetShowLabel(&p, TRUE);
        Send(code, &p);
        Pixels px = Paint();
        cxPicture = std::max(cxPicture, (int)Record().cxOverlay);
        DestroyWindow(hwndParent);
        hwndParent = hwndMeter = NULL;
        return px;
    };
    Pixels withPicture = Slot(0, IMC_SLOT_LOW);
    Pixels labelOnly = Slot(QVIMS_NOPICTURE, IMC_SLOT_LOW);
    Pixels level = Slot(0, IMC_SLOT_LEVEL);
    ASSERT_GT(cxPicture, 0);
    int nFromLevel = 0, nLabel = 0, x0 = 70, y0 = 100, x1 = -1, y1 = -1;
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 70; x++) {
            COLORREF cr = labelOnly.at(x, y);
            nLabel += cr != level.at(x, y) && cr == withPicture.at(x, y);
            if (cr == withPicture.at(x, y))
                continue;
            EXPECT_EQ(cr, level.at(x, y)) << x << ", " << y;
            nFromLevel++;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    EXPECT_GT(nFromLevel, 0) << "the picture is left out";
    EXPECT_LE(x1 - x0, cxPicture) << "within the picture's square";
    EXPECT_LE(y1 - y0, cxPicture);
    EXPECT_GT(nLabel, 20) << "the label is drawn";
    // The other codes with the style: the empty code shows no picture either.
    Pixels emptyNoPicture = Slot(QVIMS_NOPICTURE, IMC_SLOT_EMPTY);
    EXPECT_NE(inkmeter_test::HashPixels(emptyNoPicture), inkmeter_test::HashPixels(Slot(0, IMC_SLOT_EMPTY)));
}

}  // namespace
}  // namespace overlay_test
