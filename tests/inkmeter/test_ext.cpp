// The ink meter's extension messages from QVM_FIRST on: the getters report what the commands
// set, defaults included, and refuse a block they cannot fill; other messages of the range
// stay the default procedure's.
#include <cstring>

#include "inkmeter_fixture.h"

namespace inkmeter_test {
namespace {

QvInkMeterState State(HWND hwnd)
{
    QvInkMeterState s;
    memset(&s, 0xA5, sizeof s);
    EXPECT_TRUE(QvInkMeterGetState(hwnd, &s));
    return s;
}

TEST_F(InkMeterTest, StateAfterCreation)
{
    Create(70, 100);
    EXPECT_EQ(QvGetVersion(hwndMeter), QV_MAKEVERSION(0, 5, 0, 57));
    QvInkMeterState s = State(hwndMeter);
    EXPECT_EQ(s.cbSize, sizeof s);
    EXPECT_EQ(s.nDispCode, 0);
    EXPECT_EQ(s.bEnabled, 1);
    EXPECT_EQ(s.hInstRes, (HINSTANCE)NULL);
    EXPECT_EQ(s.nSlot, 0);
    EXPECT_EQ(s.nHeightPct, 0);
    EXPECT_EQ(s.bAlignBottom, 0);
    EXPECT_EQ(s.nCtrlId, IM_NO_CTRLID);
    EXPECT_EQ(s.bShowLabel, 1);
    EXPECT_EQ(s.bOverlayOn, 0);
    EXPECT_EQ(s.bOverlayEmpty, 0);
    EXPECT_EQ(s.bOpaque, 0);
    EXPECT_EQ(s.crBack, IM_CLR_KEY);
    EXPECT_EQ(s.bGreyBlack, 0);
    for (int i = 0; i < IM_SLOTS; i++)
        EXPECT_EQ(s.anInk[i], 0) << i;
}

// A slot setup, a level out of range, the overlay flags, the configuring codes and WM_ENABLE,
// each read back: the level clamped, the options as the host gave them.
TEST_F(InkMeterTest, StateFollowsTheCommands)
{
    Create(70, 100);
    InkMeterParams p;
    QvInkParamsInit(&p);
    QvInkSetupSlot(&p, INK_MAGENTA, (HINSTANCE)(UINT_PTR)0x5678, 3, 80, TRUE, 42);
    QvInkMeterCommand(hwndMeter, IMC_SLOT_SETUP, &p);
    QvInkSetLevel(&p, 3, 130);
    QvInkSetOverlay(&p, TRUE, TRUE);
    QvInkMeterCommand(hwndMeter, IMC_SLOT_OVERLAY, &p);
    QvInkMeterState s = State(hwndMeter);
    EXPECT_EQ(s.nDispCode, IMC_SLOT_OVERLAY);
    EXPECT_EQ(s.hInstRes, (HINSTANCE)(UINT_PTR)0x5678);
    EXPECT_EQ(s.nSlot, 3);
    EXPECT_EQ(s.nHeightPct, 80);
    EXPECT_EQ(s.nCtrlId, 42);
    EXPECT_EQ(s.bOverlayOn, TRUE);
    EXPECT_EQ(s.bOverlayEmpty, TRUE);
    EXPECT_EQ(s.anInk[IMW_SELECTOR], INK_MAGENTA);
    EXPECT_EQ(s.anInk[3], 100);
    EXPECT_EQ(QvInkMeterGetLevel(hwndMeter, 3), 100);
    // The align-bottom word was read by the setup; IMC_SLOT_OVERLAY reads word 67 as its own.
    EXPECT_EQ(s.bAlignBottom, TRUE);

    QvInkMeterCommand(hwndMeter, IMC_HIDE_LABEL, NULL);
    QvInkMeterCommand(hwndMeter, IMC_GREY_BLACK, NULL);
    QvInkSetBackColor(&p, RGB(1, 2, 3));
    QvInkMeterCommand(hwndMeter, IMC_SET_BACKCOLOR, &p);
    s = State(hwndMeter);
    EXPECT_EQ(s.nDispCode, IMC_SET_BACKCOLOR);
    EXPECT_EQ(s.bShowLabel, FALSE);
    EXPECT_EQ(s.bGreyBlack, TRUE);
    EXPECT_EQ(s.bOpaque, TRUE);
    EXPECT_EQ(s.crBack, RGB(1, 2, 3));

    // WM_ENABLE FALSE: the drawing state greyed and the levels emptied; the window itself
    // stays enabled (it is the host's EnableWindow that disables it).
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    s = State(hwndMeter);
    EXPECT_EQ(s.bEnabled, FALSE);
    EXPECT_EQ(s.anInk[3], 0);
    EXPECT_TRUE(IsWindowEnabled(hwndMeter));
    QvInkMeterCommand(hwndMeter, IMC_BLANK4, NULL);
    EXPECT_EQ(State(hwndMeter).bEnabled, TRUE) << "every WM_USER sets it again";
}

// Every slot of the ink table, the selector and the unshown slots 15..63 too; a slot outside
// the table gives 0.
TEST_F(InkMeterTest, GetLevelReadsTheInkTable)
{
    Create(70, 100);
    InkMeterParams p;
    QvInkParamsInit(&p);
    QvInkSetupSlot(&p, INK_BLACK, NULL, 40, 100, FALSE, IM_NO_CTRLID);
    QvInkMeterCommand(hwndMeter, IMC_SLOT_SETUP, &p);
    QvInkSetLevel(&p, 40, 777);  // slot 40 is stored unclamped: never shown
    QvInkMeterCommand(hwndMeter, IMC_SLOT_LEVEL, &p);
    QvInkSetupInk(&p, INK_CYAN, NULL);
    QvInkMeterCommand(hwndMeter, IMC_INK_SETUP, &p);
    QvInkSetLevel(&p, INK_CYAN, 33);
    QvInkMeterCommand(hwndMeter, IMC_INK_LEVEL, &p);
    struct Case { WPARAM slot; INT want; };
    const Case cases[] = {{0, INK_CYAN}, {INK_CYAN, 33}, {40, 777}, {1, 0}, {63, 0},
                          {IM_SLOTS, 0}, {(WPARAM)-1, 0}, {0x10000 + INK_CYAN, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(SendMessageA(hwndMeter, QVIMM_GETLEVEL, c.slot, 0), c.want) << c.slot;
}

TEST_F(InkMeterTest, GetStateRefusesWhatItCannotFill)
{
    Create(70, 100);
    EXPECT_EQ(SendMessageA(hwndMeter, QVIMM_GETSTATE, 0, 0), FALSE);
    QvInkMeterState s;
    memset(&s, 0xA5, sizeof s);
    s.cbSize = sizeof s - 1;
    EXPECT_EQ(SendMessageA(hwndMeter, QVIMM_GETSTATE, 0, (LPARAM)&s), FALSE);
    EXPECT_EQ(s.nDispCode, (INT)0xA5A5A5A5) << "left as it was";
    s.cbSize = sizeof s + 16;  // a larger block of a later header: what this one knows
    EXPECT_EQ(SendMessageA(hwndMeter, QVIMM_GETSTATE, 0, (LPARAM)&s), TRUE);
    EXPECT_EQ(s.nDispCode, 0);
}

// The getters change nothing: no repaint is requested and the record stays; messages of the
// range that are no ink meter extension give the default procedure's 0.
TEST_F(InkMeterTest, GettersChangeNothing)
{
    Create(70, 100);
    InkMeterParams p;
    QvInkParamsInit(&p);
    QvInkSetupColor(&p, INKSET_CMY, NULL);
    QvInkMeterCommand(hwndMeter, IMC_COLOR_SETUP, &p);
    Paint();
    const InkMeterData before = Record();
    QvInkMeterState s;
    QvInkMeterGetState(hwndMeter, &s);
    QvInkMeterGetLevel(hwndMeter, 2);
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(hwndMeter, &rc, FALSE));
    EXPECT_FALSE(GetUpdateRect(hwndParent, &rc, FALSE));
    EXPECT_EQ(memcmp(&before, &Record(), sizeof before), 0);
    for (UINT msg : {(UINT)QVM_FIRST + 1, (UINT)QVTBM_GETRANGEMIN, (UINT)QVTBM_GETPAGESIZE,
                     (UINT)QVIMM_FIRST + 0x3F})
        EXPECT_EQ(SendMessageA(hwndMeter, msg, 2, 0), 0) << msg;
}

}  // namespace
}  // namespace inkmeter_test
