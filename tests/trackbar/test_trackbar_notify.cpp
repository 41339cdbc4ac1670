// Moves by TBC_STEP and the page keys: the band repainted before the parent hears, one
// WM_HSCROLL per real change in either layout, none for TBC_SETPOS.
#include "tbfixture.h"

namespace {

class TrackBarNotifyTest : public TrackBarTest {
protected:
    // A 129 x 30 track bar on 0..10 at nPos, everything painted, recording from here on the
    // commands and keys the control gets, its paints and the parent's notifications.
    HWND Start(int nPos, LPARAM range = MAKELPARAM(0, 10))
    {
        HWND hwnd = Create(129, 30);
        Cmd(hwnd, TBC_SETRANGE, range);
        Cmd(hwnd, TBC_SETPOS, nPos);
        PumpMessages();
        rec.Watch(hwnd);
        rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
        rec.KeepOnly({WM_USER, WM_KEYDOWN, WM_PAINT, WM_HSCROLL});
        return hwnd;
    }
    static LPARAM Classic(HWND hwnd, WORD wPos) { return MAKELPARAM(wPos, (WORD)(UINT_PTR)hwnd); }

    MsgRecorder rec;
};

const unsigned kStepFlags = SEQ_SENT | SEQ_TOPLEVEL | SEQ_WP | SEQ_LP;
const unsigned kNotifyFlags = SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP | SEQ_LP;

TEST_F(TrackBarNotifyTest, StepRepaintsBandThenNotifies)
{
    HWND hwnd = Start(5);
    RECT rcUpdate = {};
    rec.On(SEQ_ROLE_CONTROL, WM_PAINT, [&](HWND h, WPARAM, LPARAM) { GetUpdateRect(h, &rcUpdate, FALSE); });
    Cmd(hwnd, TBC_STEP, 1);
    EXPECT_SEQ(rec, "step toward the maximum",
               {WM_USER, kStepFlags, TBC_STEP, 1},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 6)});
    // The band from value 5 (column 64) to value 6 (column 75), 8 pixels wider each side.
    EXPECT_EQ(rcUpdate.left, 56);
    EXPECT_EQ(rcUpdate.top, 1);
    EXPECT_EQ(rcUpdate.right, 83);
    EXPECT_EQ(rcUpdate.bottom, 23);
    EXPECT_EQ(Rec(hwnd)->xThumb, 75);

    Cmd(hwnd, TBC_STEP, 0);
    Cmd(hwnd, TBC_STEP, 0);
    EXPECT_SEQ(rec, "two steps toward the minimum",
               {WM_USER, kStepFlags, TBC_STEP, 0},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 5)},
               {WM_USER, kStepFlags, TBC_STEP, 0},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 4)});
}

TEST_F(TrackBarNotifyTest, NoNotificationWithoutChange)
{
    HWND hwnd = Start(10);
    Cmd(hwnd, TBC_STEP, 1);   // at the maximum
    Cmd(hwnd, TBC_STEP, 2);   // not a direction
    Cmd(hwnd, TBC_SETPOS, 0);
    Cmd(hwnd, TBC_SETPOS, 99);  // outside: to the minimum
    Cmd(hwnd, TBC_STEP, 0);   // at the minimum
    EXPECT_SEQ(rec, "nothing moved by a step, positions set by the host",
               {WM_USER, kStepFlags, TBC_STEP, 1},
               {WM_USER, kStepFlags, TBC_STEP, 2},
               {WM_USER, kStepFlags, TBC_SETPOS, 0},
               {WM_USER, kStepFlags, TBC_SETPOS, 99},
               {WM_USER, kStepFlags, TBC_STEP, 0});
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 0);
    rec.Clear();
    // TBC_SETPOS repaints through the parent, later, from the queue: the parent first.
    PumpMessages();
    EXPECT_SEQ(rec, "repaint after TBC_SETPOS", {WM_PAINT, SEQ_PARENT | SEQ_POSTED}, {WM_PAINT, SEQ_POSTED});
}

TEST_F(TrackBarNotifyTest, PageKeysClampAndPageSizeZeroSendsNothing)
{
    HWND hwnd = Start(8);
    Cmd(hwnd, TBC_SETPAGESIZE, 4);
    SendMessageA(hwnd, WM_KEYDOWN, VK_NEXT, 0);
    SendMessageA(hwnd, WM_KEYDOWN, VK_PRIOR, 0);
    Cmd(hwnd, TBC_SETPAGESIZE, 0);
    SendMessageA(hwnd, WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_SEQ(rec, "page down from 8 ends on 10, page up to 6, page size 0 moves nothing",
               {WM_USER, kStepFlags, TBC_SETPAGESIZE, 4},
               {WM_KEYDOWN, SEQ_SENT | SEQ_WP, VK_NEXT},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 10)},
               {WM_KEYDOWN, SEQ_SENT | SEQ_WP, VK_PRIOR},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 6)},
               {WM_USER, kStepFlags, TBC_SETPAGESIZE, 0},
               {WM_KEYDOWN, SEQ_SENT | SEQ_WP, VK_PRIOR});
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 6);
}

// The notification's 16-bit field wraps; the parent reads the full position back from
// inside its handler, where the record already holds the new one.
TEST_F(TrackBarNotifyTest, ParentReadsFullPositionDuringNotification)
{
    HWND hwnd = Start(0);
    Cmd(hwnd, TBC_SETRANGEMAX, 70000);
    Cmd(hwnd, TBC_SETPOS, 69999);
    PumpMessages();
    rec.Clear();
    LRESULT nSeen = -1;
    rec.On(SEQ_ROLE_PARENT, WM_HSCROLL, [&](HWND, WPARAM, LPARAM) { nSeen = Cmd(hwnd, TBC_GETPOS, 0); });
    Cmd(hwnd, TBC_STEP, 1);
    EXPECT_SEQ(rec, "step to 70000",
               {WM_USER, kStepFlags, TBC_STEP, 1},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 4464)},
               {WM_USER, SEQ_SENT | SEQ_NESTED | SEQ_WP, TBC_GETPOS});
    EXPECT_EQ(nSeen, 70000);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 70000);
}

TEST_F(TrackBarNotifyTest, BothNotificationLayouts)
{
    HWND hwnd = Start(4, MAKELPARAM(1, 11));
    Cmd(hwnd, TBC_STEP, 1);
    Cmd(hwnd, TBC_SETNOTIFYSTYLE, 0);
    Cmd(hwnd, TBC_STEP, 0);
    Cmd(hwnd, TBC_STEP, 1);
    EXPECT_SEQ(rec, "classic, then alternative",
               {WM_USER, kStepFlags, TBC_STEP, 1},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0, Classic(hwnd, 5)},
               {WM_USER, kStepFlags, TBC_SETNOTIFYSTYLE, 0},
               {WM_USER, kStepFlags, TBC_STEP, 0},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0x00080004, (LPARAM)hwnd},
               {WM_USER, kStepFlags, TBC_STEP, 1},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, kNotifyFlags, 0x00080005, (LPARAM)hwnd});
}

}  // namespace
