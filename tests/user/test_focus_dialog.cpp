// Focus and capture changes, message-filter hooks, and the dialog manager's keyboard moves.
#include "dialog.h"
#include "pump.h"
#include "user_fixture.h"

namespace {

class UserFocus : public UserTest {
protected:
    void Make()
    {
        m_hwndTop = Top(10, 10, 200, 100);
        m_hwndA = CreatePlain(m_hwndTop, 0, 0, 50, 50, WS_VISIBLE, 1);
        m_hwndB = CreatePlain(m_hwndTop, 60, 0, 50, 50, WS_VISIBLE, 2);
        PumpMessages();
    }
    HWND m_hwndTop = nullptr, m_hwndA = nullptr, m_hwndB = nullptr;
};

TEST_F(UserFocus, FocusChangesSendKillFocusThenSetFocus)
{
    Make();
    SetFocus(m_hwndA);
    ASSERT_EQ(GetFocus(), m_hwndA);
    EXPECT_EQ(GetActiveWindow(), m_hwndTop) << "focusing a child activates its top-level window";
    g_seenFilter = {WM_KILLFOCUS, WM_SETFOCUS};
    EXPECT_EQ(SetFocus(m_hwndB), m_hwndA);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].hwnd, m_hwndA);
    EXPECT_EQ(g_seen[0].message, (UINT)WM_KILLFOCUS);
    EXPECT_EQ((HWND)g_seen[0].wParam, m_hwndB);
    EXPECT_EQ(g_seen[1].hwnd, m_hwndB);
    EXPECT_EQ(g_seen[1].message, (UINT)WM_SETFOCUS);
    EXPECT_EQ((HWND)g_seen[1].wParam, m_hwndA);
    g_seen.clear();
    EXPECT_EQ(SetFocus(m_hwndB), m_hwndB) << "no change, no messages";
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(UserFocus, DisabledWindowsTakeNoFocusAndDisablingDropsIt)
{
    Make();
    SetFocus(m_hwndA);
    EnableWindow(m_hwndB, FALSE);
    EXPECT_EQ(SetFocus(m_hwndB), nullptr);
    EXPECT_EQ(GetFocus(), m_hwndA);
    EnableWindow(m_hwndA, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(UserFocus, HidingOrDestroyingTheFocusWindow)
{
    Make();
    SetFocus(m_hwndB);
    ShowWindow(m_hwndB, SW_HIDE);
    EXPECT_EQ(GetFocus(), m_hwndTop) << "a hidden child hands the focus to its parent";
    SetFocus(m_hwndA);
    DestroyWindow(m_hwndA);
    EXPECT_EQ(GetFocus(), m_hwndTop) << "destroying hides first";
    SetFocus(m_hwndB);  // hidden windows can have the focus
    ASSERT_EQ(GetFocus(), m_hwndB);
    DestroyWindow(m_hwndB);
    EXPECT_EQ(GetFocus(), nullptr) << "a destroyed focus window leaves no focus";
}

TEST_F(UserFocus, CaptureChangesTellTheWindowThatLosesIt)
{
    Make();
    g_seenFilter = {WM_CAPTURECHANGED};
    SetCapture(m_hwndA);
    EXPECT_EQ(GetCapture(), m_hwndA);
    EXPECT_EQ(SetCapture(m_hwndB), m_hwndA);
    ASSERT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].hwnd, m_hwndA);
    EXPECT_EQ((HWND)g_seen[0].lParam, m_hwndB);
    EXPECT_EQ(g_seen[1].hwnd, m_hwndB);
    EXPECT_EQ(g_seen[1].lParam, 0);
    SetCapture(m_hwndA);
    DestroyWindow(m_hwndA);
    EXPECT_EQ(GetCapture(), nullptr);
}

std::vector<int> g_hookCalls;
LRESULT g_oldHookResult = 0;

LRESULT CALLBACK OldHook(int code, WPARAM wParam, LPARAM lParam)
{
    g_hookCalls.push_back(1);
    if (g_oldHookResult)
        return g_oldHookResult;
    return CallNextHookEx(NULL, code, wParam, lParam);
}

LRESULT CALLBACK NewHook(int code, WPARAM wParam, LPARAM lParam)
{
    g_hookCalls.push_back(2);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(((MSG *)lParam)->message, (UINT)WM_USER);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

TEST(UserHooks, NewestHookFirstAndTheChainDecides)
{
    HHOOK hOld = SetWindowsHookExA(WH_MSGFILTER, OldHook, NULL, GetCurrentThreadId());
    HHOOK hNew = SetWindowsHookExA(WH_MSGFILTER, NewHook, NULL, GetCurrentThreadId());
    ASSERT_NE(hOld, nullptr);
    ASSERT_NE(hNew, nullptr);
    MSG msg;
    ZeroMemory(&msg, sizeof msg);
    msg.message = WM_USER;
    g_oldHookResult = 0;
    EXPECT_FALSE(CallMsgFilterA(&msg, 77));
    g_oldHookResult = 1;
    EXPECT_TRUE(CallMsgFilterA(&msg, 77));
    EXPECT_EQ(g_hookCalls, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_TRUE(UnhookWindowsHookEx(hNew));
    EXPECT_FALSE(UnhookWindowsHookEx(hNew));
    g_hookCalls.clear();
    EXPECT_TRUE(CallMsgFilterA(&msg, 77));
    EXPECT_EQ(g_hookCalls, (std::vector<int>{1}));
    EXPECT_TRUE(UnhookWindowsHookEx(hOld));
    g_hookCalls.clear();
    EXPECT_FALSE(CallMsgFilterA(&msg, 77));
    EXPECT_TRUE(g_hookCalls.empty());
}

UINT g_vkSwallowed = 0;
int g_dialogHookCode = -1;

LRESULT CALLBACK SwallowHook(int code, WPARAM wParam, LPARAM lParam)
{
    MSG *pMsg = (MSG *)lParam;
    g_dialogHookCode = code;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == g_vkSwallowed)
        return 1;
    return CallNextHookEx(NULL, code, wParam, lParam);
}

class UserDialog : public UserTest {
protected:
    // Two groups: 10 (group, tab stop), 11, 12; 20 (group, tab stop), 21.
    void Make()
    {
        DialogTemplate t(WS_POPUP | WS_VISIBLE, 10, 10, 200, 100);
        const DWORD s = WS_CHILD | WS_VISIBLE;
        t.AddItem(PLAIN_CLASS, 10, s | WS_GROUP | WS_TABSTOP, 5, 5, 20, 10);
        t.AddItem(PLAIN_CLASS, 11, s, 30, 5, 20, 10);
        t.AddItem(PLAIN_CLASS, 12, s, 55, 5, 20, 10);
        t.AddItem(PLAIN_CLASS, 20, s | WS_GROUP | WS_TABSTOP, 5, 30, 20, 10);
        t.AddItem(PLAIN_CLASS, 21, s, 30, 30, 20, 10);
        m_hwndDlg = t.Create(GetModuleHandleA(NULL), NULL);
        ASSERT_NE(m_hwndDlg, nullptr);
        m_tops.push_back(m_hwndDlg);
        PumpDialogMessages(m_hwndDlg);
    }
    int Key(UINT vk)
    {
        MSG msg;
        ZeroMemory(&msg, sizeof msg);
        msg.hwnd = GetFocus();
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        EXPECT_TRUE(IsDialogMessageA(m_hwndDlg, &msg));
        return GetDlgCtrlID(GetFocus());
    }
    HWND m_hwndDlg = nullptr;
};

TEST_F(UserDialog, ArrowsMoveInsideTheGroupAndTabBetweenStops)
{
    Make();
    ASSERT_EQ(GetDlgCtrlID(GetFocus()), 10) << "WM_INITDIALOG returning TRUE focuses the first tab stop";
    struct {
        UINT vk;
        int nId;
    } steps[] = {{VK_DOWN, 11}, {VK_RIGHT, 12}, {VK_DOWN, 10}, {VK_UP, 12}, {VK_LEFT, 11}, {VK_TAB, 20},
                 {VK_RIGHT, 21}, {VK_DOWN, 20}, {VK_TAB, 10}};
    for (const auto &s : steps)
        EXPECT_EQ(Key(s.vk), s.nId) << "key " << s.vk;
    EnableWindow(GetDlgItem(m_hwndDlg, 11), FALSE);
    EXPECT_EQ(Key(VK_DOWN), 12) << "a disabled control is skipped";
    ShowWindow(GetDlgItem(m_hwndDlg, 10), SW_HIDE);
    EXPECT_EQ(Key(VK_DOWN), 12) << "alone in its group now";
}

// Dialog units with the system font (no DS_SETFONT): Wine's base units are 7 x 16 (Windows
// derives them from the font, 8 x 16 with its own system font); our layer uses Wine's so that
// both targets lay a template out alike.
TEST_F(UserDialog, DialogUnitsBecomePixelsWithTheFontsBaseUnits)
{
    Make();
    RECT rc = {0, 0, 400, 800};
    ASSERT_TRUE(MapDialogRect(m_hwndDlg, &rc));
    EXPECT_EQ(rc.right, 700);
    EXPECT_EQ(rc.bottom, 1600);
    GetClientRect(m_hwndDlg, &rc);
    EXPECT_EQ(rc.right, 350) << "200 dialog units wide";
    EXPECT_EQ(rc.bottom, 200);
    GetWindowRect(GetDlgItem(m_hwndDlg, 11), &rc);
    POINT pt = {rc.left, rc.top};
    ScreenToClient(m_hwndDlg, &pt);
    EXPECT_EQ(pt.x, 53) << "30 * 7 / 4, rounded";
    EXPECT_EQ(pt.y, 10);
    EXPECT_EQ(rc.right - rc.left, 35);
    EXPECT_EQ(rc.bottom - rc.top, 20);
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(7, 16));
}

TEST_F(UserDialog, MessageFilterHooksSeeTheKeyFirst)
{
    Make();
    g_vkSwallowed = VK_DOWN;
    HHOOK hHook = SetWindowsHookExA(WH_MSGFILTER, SwallowHook, NULL, GetCurrentThreadId());
    ASSERT_NE(hHook, nullptr);
    EXPECT_EQ(Key(VK_DOWN), 10) << "the hook's nonzero answer stops the dialog manager";
    EXPECT_EQ(g_dialogHookCode, MSGF_DIALOGBOX);
    EXPECT_EQ(Key(VK_RIGHT), 11) << "other keys go on to the dialog manager";
    UnhookWindowsHookEx(hHook);
    EXPECT_EQ(Key(VK_DOWN), 12);
}

}  // namespace

namespace {

std::vector<WPARAM> g_commands;

// Checks the radio buttons on WM_INITDIALOG and posts itself WM_USER; clicks the push button
// there, and ends the dialog with 42 when the click arrives.
INT_PTR CALLBACK ModalProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(hDlg, 30, 32, 31);
        PostMessageA(hDlg, WM_USER, 0, 0);
        return TRUE;
    case WM_USER:
        EXPECT_EQ(IsDlgButtonChecked(hDlg, 30), (UINT)BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, 31), (UINT)BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(hDlg, 32), (UINT)BST_UNCHECKED);
        SendDlgItemMessageA(hDlg, IDOK, BM_CLICK, 0, 0);
        return TRUE;
    case WM_COMMAND:
        g_commands.push_back(wParam);
        if (LOWORD(wParam) == IDOK)
            EndDialog(hDlg, 42);
        return TRUE;
    }
    return FALSE;
}

TEST(UserModalDialog, RunsUntilEndDialogAndGivesItsResult)
{
    DialogTemplate t(WS_POPUP | WS_VISIBLE, 10, 10, 150, 80);
    const DWORD s = WS_CHILD | WS_VISIBLE;
    t.AddItem("Button", 30, s | BS_AUTORADIOBUTTON | WS_GROUP, 5, 5, 60, 10);
    t.AddItem("Button", 31, s | BS_AUTORADIOBUTTON, 5, 17, 60, 10);
    t.AddItem("Button", 32, s | BS_AUTORADIOBUTTON, 5, 29, 60, 10);
    t.AddItem("Button", IDOK, s | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 90, 60, 50, 14);
    g_commands.clear();
    HWND hwndOwner = CreatePlain(NULL, 0, 0, 50, 50, WS_VISIBLE);
    ASSERT_NE(hwndOwner, nullptr);
    INT_PTR r = t.RunModal(GetModuleHandleA(NULL), hwndOwner, ModalProc);
    EXPECT_EQ(r, 42);
    ASSERT_EQ(g_commands.size(), 1u);
    EXPECT_EQ(g_commands[0], MAKEWPARAM(IDOK, BN_CLICKED));
    EXPECT_TRUE(IsWindowEnabled(hwndOwner)) << "the owner is enabled again";
    DestroyWindow(hwndOwner);
}

}  // namespace

namespace {

LRESULT CALLBACK KillParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE && GetParent(hwnd))  // asked right after its creation
        DestroyWindow(GetParent(hwnd));
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A control that destroys its dialog while it is being created: the creation fails cleanly.
TEST(UserDialogCreation, ADialogDestroyedByItsControlFailsCleanly)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = KillParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvUserKillParent";
    ASSERT_NE(RegisterClassA(&wc), 0);
    DialogTemplate t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 50);
    t.AddItem("QvUserKillParent", 1, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10);
    t.AddItem("QvUserKillParent", 2, WS_CHILD | WS_VISIBLE, 20, 0, 10, 10);
    EXPECT_EQ(t.Create(GetModuleHandleA(NULL), NULL), nullptr);
    PumpMessages();
    EXPECT_TRUE(UnregisterClassA("QvUserKillParent", GetModuleHandleA(NULL))) << "no window of the class is left";
}

}  // namespace
