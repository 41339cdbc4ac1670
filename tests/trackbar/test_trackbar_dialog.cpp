// Inside a dialog box: the message-filter hooks hand the arrow keys to the focused track bar
// before the dialog manager uses them to move the focus, and the key guard takes the focus
// back when it does.
#include "tbfixture.h"

namespace {

// The focus rectangle's dots: every other pixel of the row inverted. Windows frames the
// rectangle with a checker brush aligned to the DC's origin; Wine draws it with an alternate
// pen whose phase depends on the rectangle's width, so the phase is left open here (the
// painting tests fix it for an odd width, where both agree).
bool Dotted(const std::string &row)
{
    for (size_t i = 0; i < row.size(); i++) {
        if ((row[i] != '*' && row[i] != '.') || (i > 0 && row[i] == row[i - 1]))
            return false;
    }
    return true;
}

class TrackBarDialogTest : public TrackBarTest {
protected:
    // Two track bars in one group (nothing but the library's classes: the dialog is created
    // with its module); the first has the focus, on 0..10 at 5, painted.
    void SetUp() override
    {
        TrackBarTest::SetUp();
        DialogTemplate dt(WS_POPUP | WS_VISIBLE, 0, 0, 200, 90);
        dt.AddItem(QV_TRACKBAR_CLASS, 101, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 4, 4, 90, 20);
        dt.AddItem(QV_TRACKBAR_CLASS, 102, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 30, 90, 20);
        hDlg = dt.Create(m_hLib, m_hwndHost);
        ASSERT_NE(hDlg, nullptr);
        hTrack = GetDlgItem(hDlg, 101);
        hTrack2 = GetDlgItem(hDlg, 102);
        ASSERT_NE(hTrack, nullptr);
        ASSERT_NE(hTrack2, nullptr);
        Cmd(hTrack, TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(hTrack, TBC_SETPOS, 5);
        SetFocus(hTrack);
        PumpDialogMessages(hDlg);
        rec.Watch(hTrack);
        rec.Watch(hDlg, SEQ_ROLE_PARENT, "dialog");
        rec.KeepOnly({WM_KEYDOWN, WM_KEYUP, WM_HSCROLL, WM_SETFOCUS, WM_KILLFOCUS});
    }
    void TearDown() override
    {
        rec.Unwatch(hTrack);
        rec.Unwatch(hDlg);
        DestroyWindow(hDlg);
        TrackBarTest::TearDown();
    }
    void Key(UINT message, UINT vk, LPARAM lParam) { PostAndPump(hTrack, message, vk, lParam, hDlg); }

    HWND hDlg = nullptr, hTrack = nullptr, hTrack2 = nullptr;
    MsgRecorder rec;
};

// The right arrow passes every track bar's hook (two here) and reaches the control once per
// hook; the repeat machine makes one step of it. The dialog manager then moves the focus to
// the next control of the group, and the guard takes it straight back.
TEST_F(TrackBarDialogTest, RightArrowReachesTrackBarThroughEachHook)
{
    // The hooks send the key-downs from inside the dispatch of the posted one, which the
    // dialog manager then keeps from the control.
    Key(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_SEQ(rec, "right arrow in the dialog",
               {WM_KEYDOWN, SEQ_TOPLEVEL | SEQ_WP, VK_RIGHT},
               {WM_HSCROLL, SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP, 0},
               {WM_KEYDOWN, SEQ_TOPLEVEL | SEQ_WP, VK_RIGHT},
               {WM_KILLFOCUS, SEQ_SENT | SEQ_WP, (WPARAM)hTrack2},
               {WM_SETFOCUS, SEQ_SENT | SEQ_NESTED});
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 6);
    EXPECT_EQ(GetFocus(), hTrack);
    EXPECT_EQ(Rec(hTrack)->bKeyGuard, 0);
    EXPECT_EQ(Rec(hTrack)->bFocus, 1);
    Key(WM_KEYUP, VK_RIGHT, (LPARAM)0xC0000001u);
    EXPECT_EQ(Rec(hTrack)->nRepeatState, RS_IDLE);
    EXPECT_EQ(GetFocus(), hTrack);
}

// The left arrow is forwarded by the first hook only: the code it passes on stops the others.
TEST_F(TrackBarDialogTest, LeftArrowReachesTrackBarOnce)
{
    Key(WM_KEYDOWN, VK_LEFT, 1);
    EXPECT_EQ(rec.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(rec.Count(WM_HSCROLL, SEQ_ROLE_PARENT), 1);
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 4);
    EXPECT_EQ(GetFocus(), hTrack);
    Key(WM_KEYUP, VK_LEFT, (LPARAM)0xC0000001u);
    Key(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 3);
    Key(WM_KEYDOWN, VK_DOWN, 1);  // still pressed: another key changes nothing
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 3);
    EXPECT_EQ(GetFocus(), hTrack);
}

// A held key repeats through the dialog as well; losing the focus while no key is being
// handled (the guard cleared by the last bounce) stops the repeat and removes the focus
// rectangle.
TEST_F(TrackBarDialogTest, FocusLossStopsRepeatAndRemovesFocusRectangle)
{
    EXPECT_TRUE(Dotted(ScreenArt(hTrack, 0, 0, 40, 1)[0]));
    Key(WM_KEYDOWN, VK_RIGHT, 1);
    Key(WM_KEYDOWN, VK_RIGHT, 0x40000001);
    EXPECT_EQ(Rec(hTrack)->nRepeatState, RS_REPEAT);
    DeliverTimer(hTrack, IDT_REPEAT);
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 7);
    EXPECT_EQ(GetFocus(), hTrack);
    ASSERT_EQ(Rec(hTrack)->bKeyGuard, 0);

    SetFocus(hTrack2);
    EXPECT_EQ(GetFocus(), hTrack2);
    EXPECT_EQ(Rec(hTrack)->nRepeatState, RS_IDLE);
    EXPECT_EQ(Rec(hTrack)->bFocus, 0);
    DeliverTimer(hTrack, IDT_REPEAT);
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 7);
    PumpDialogMessages(hDlg);
    EXPECT_EQ(ScreenArt(hTrack, 0, 0, 40, 1)[0], std::string(40, '.'));
}

// Page keys are not arrow keys: the hooks leave them alone and the dialog manager hands them
// on to the control.
TEST_F(TrackBarDialogTest, PageKeysReachTrackBarByDispatch)
{
    Cmd(hTrack, TBC_SETPAGESIZE, 3);
    Key(WM_KEYDOWN, VK_NEXT, 1);
    EXPECT_EQ(rec.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 8);
    Key(WM_KEYDOWN, VK_HOME, 1);
    EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 0);
    EXPECT_EQ(GetFocus(), hTrack);
}

// The hooks hand arrow keys only to track bars: with the focus on another control of the
// dialog (an ink meter here, which asks the dialog for no keys), the dialog manager keeps the
// arrow keys from it, no hook sends it one, and no track bar moves.
TEST_F(TrackBarTest, HookForwardsArrowKeysOnlyToTrackBars)
{
    DialogTemplate dt(WS_POPUP | WS_VISIBLE, 0, 0, 200, 90);
    dt.AddItem(QV_INKMETER_CLASS, 103, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 4, 4, 40, 40);
    dt.AddItem(QV_TRACKBAR_CLASS, 101, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 50, 4, 90, 20);
    HWND hDlg = dt.Create(m_hLib, m_hwndHost);
    ASSERT_NE(hDlg, nullptr);
    HWND hMeter = GetDlgItem(hDlg, 103), hTrack = GetDlgItem(hDlg, 101);
    Cmd(hTrack, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hTrack, TBC_SETPOS, 5);
    PumpDialogMessages(hDlg);
    for (UINT vk : {VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN}) {
        SCOPED_TRACE(vk);
        SetFocus(hMeter);
        ASSERT_EQ(GetFocus(), hMeter);
        MsgRecorder rec;
        rec.Watch(hMeter);
        rec.KeepOnly({WM_KEYDOWN});
        PostMessageA(hMeter, WM_KEYDOWN, vk, 1);
        PumpDialogMessages(hDlg);
        // The dialog manager keeps the arrow keys of a control that asks for none.
        EXPECT_EQ(rec.Count(WM_KEYDOWN), 0) << rec.Dump();
        EXPECT_EQ(Cmd(hTrack, TBC_GETPOS, 0), 5);
        EXPECT_EQ(Rec(hTrack)->nRepeatState, RS_IDLE);
        rec.Unwatch(hMeter);
        PostMessageA(GetFocus(), WM_KEYUP, vk, (LPARAM)0xC0000001u);
        PumpDialogMessages(hDlg);
    }
    DestroyWindow(hDlg);
}

// What a hook installed before the track bars (so called after theirs) receives.
std::vector<int> g_anTailCodes;
LRESULT CALLBACK TailHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    g_anTailCodes.push_back(nCode);
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

// The hooks' chain as CallMsgFilter runs it, three track bars each with its hook: every hook
// forwards a right or down arrow (three deliveries to the bar it is for) and passes the code
// on; the first hook that forwards a left or up arrow passes -1, so the later hooks forward
// nothing more and a hook after them receives -1. The dialog manager gets the message either
// way: CallMsgFilter gives what the chain's end gave, 0. A bar destroyed by its parent inside
// the WM_HSCROLL of a forwarded key leaves the chain sound.
TEST_F(TrackBarTest, HookChainForwardsRightOncePerHookAndLeftOnce)
{
    HHOOK hTail = SetWindowsHookExA(WH_MSGFILTER, TailHook, NULL, GetCurrentThreadId());
    ASSERT_NE(hTail, nullptr);
    HWND ahwnd[3];
    for (int i = 0; i < 3; i++) {
        ahwnd[i] = Create(129, 30, 0, 10, 10 + 32 * i);
        Cmd(ahwnd[i], TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(ahwnd[i], TBC_SETPOS, 5);
    }
    struct {
        UINT vk;
        int nDeliveries;
        int nTailCode;
    } const cases[] = {{VK_RIGHT, 3, MSGF_DIALOGBOX}, {VK_DOWN, 3, MSGF_DIALOGBOX}, {VK_LEFT, 1, -1}, {VK_UP, 1, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.vk);
        MsgRecorder rec;
        rec.Watch(ahwnd[1]);
        rec.KeepOnly({WM_KEYDOWN});
        g_anTailCodes.clear();
        MSG msg = {};
        msg.hwnd = ahwnd[1];
        msg.message = WM_KEYDOWN;
        msg.wParam = c.vk;
        msg.lParam = 1;
        EXPECT_EQ(CallMsgFilterA(&msg, MSGF_DIALOGBOX), FALSE);
        EXPECT_EQ(rec.Count(WM_KEYDOWN), c.nDeliveries) << rec.Dump();
        EXPECT_EQ(g_anTailCodes, std::vector<int>{c.nTailCode});
        rec.Unwatch(ahwnd[1]);
        SendMessageA(ahwnd[1], WM_KEYUP, c.vk, (LPARAM)0xC0000001u);
    }

    MsgRecorder rec;
    rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
    rec.On(SEQ_ROLE_PARENT, WM_HSCROLL, [&](HWND, WPARAM, LPARAM) {
        if (IsWindow(ahwnd[1]))
            DestroyWindow(ahwnd[1]);
    });
    g_anTailCodes.clear();
    MSG msg = {};
    msg.hwnd = ahwnd[1];
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RIGHT;
    msg.lParam = 1;
    EXPECT_EQ(CallMsgFilterA(&msg, MSGF_DIALOGBOX), FALSE);
    EXPECT_FALSE(IsWindow(ahwnd[1]));
    EXPECT_EQ(g_anTailCodes, std::vector<int>{MSGF_DIALOGBOX});
    EXPECT_EQ(Cmd(ahwnd[0], TBC_GETPOS, 0), 5);
    EXPECT_EQ(Cmd(ahwnd[2], TBC_GETPOS, 0), 5);
    UnhookWindowsHookEx(hTail);
}

}  // namespace
