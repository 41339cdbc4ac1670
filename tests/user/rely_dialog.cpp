// The dialog manager and the message-filter hook: IsDialogMessageA hands each message to the
// thread's WH_MSGFILTER hooks (code MSGF_DIALOGBOX, newest hook first) before it acts on it,
// and an arrow key moves the focus to the next control of the group. A track bar inside a
// dialog gets its arrow keys only through this hook.
#include <gtest/gtest.h>

#include <vector>

#include "testlib.h"

namespace {

struct HookCall {
    int nHook;
    int nCode;
    MSG msg;
    HWND hwndFocus;  // the focus when the hook saw the message
};
std::vector<HookCall> g_hookCalls;
int g_nCodeToPass = 0;  // what the first hook hands on (0: unchanged)

LRESULT CALLBACK FilterHook1(int nCode, WPARAM wParam, LPARAM lParam)
{
    g_hookCalls.push_back(HookCall{1, nCode, *(MSG *)lParam, GetFocus()});
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

LRESULT CALLBACK FilterHook2(int nCode, WPARAM wParam, LPARAM lParam)
{
    g_hookCalls.push_back(HookCall{2, nCode, *(MSG *)lParam, GetFocus()});
    return CallNextHookEx(NULL, g_nCodeToPass ? g_nCodeToPass : nCode, wParam, lParam);
}

class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_hookCalls.clear();
        g_nCodeToPass = 0;
        // Two items of a plain class (DefWindowProcA answers WM_GETDLGCODE with 0), one group.
        DialogTemplate dt(WS_POPUP | WS_VISIBLE, 0, 0, 120, 40);
        dt.AddItem(TEST_HOST_CLASS, 101, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 5, 5, 40, 12);
        dt.AddItem(TEST_HOST_CLASS, 102, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 50, 5, 40, 12);
        RegisterHostClass();
        m_hwndDlg = dt.Create(GetModuleHandleA(NULL), NULL);
        ASSERT_NE(m_hwndDlg, nullptr);
        m_hwnd1 = GetDlgItem(m_hwndDlg, 101);
        m_hwnd2 = GetDlgItem(m_hwndDlg, 102);
        ASSERT_NE(m_hwnd1, nullptr);
        ASSERT_NE(m_hwnd2, nullptr);
        SetFocus(m_hwnd1);
        PumpDialogMessages(m_hwndDlg);
        ASSERT_EQ(GetFocus(), m_hwnd1);
    }
    void TearDown() override
    {
        for (HHOOK h : m_hooks)
            UnhookWindowsHookEx(h);
        DestroyWindow(m_hwndDlg);
        PumpMessages();
    }
    void Hook(HOOKPROC pfn)
    {
        HHOOK h = SetWindowsHookExA(WH_MSGFILTER, pfn, NULL, GetCurrentThreadId());
        ASSERT_NE(h, nullptr);
        m_hooks.push_back(h);
    }
    std::vector<const HookCall *> KeyDownCalls() const
    {
        std::vector<const HookCall *> v;
        for (const HookCall &c : g_hookCalls)
            if (c.msg.message == WM_KEYDOWN)
                v.push_back(&c);
        return v;
    }
    HWND m_hwndDlg = nullptr, m_hwnd1 = nullptr, m_hwnd2 = nullptr;
    std::vector<HHOOK> m_hooks;
};

TEST_F(Dialog, HookSeesKeyDownBeforeTheArrowMovesTheFocus)
{
    Hook(FilterHook1);
    MsgRecorder rec;
    rec.KeepOnly({WM_KEYDOWN, WM_KILLFOCUS, WM_SETFOCUS});
    rec.Watch(m_hwnd1, SEQ_ROLE_CONTROL, "item1");
    rec.Watch(m_hwnd2, 2, "item2");
    PostAndPump(m_hwnd1, WM_KEYDOWN, VK_RIGHT, 0x014D0001, m_hwndDlg);

    std::vector<const HookCall *> calls = KeyDownCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->nCode, MSGF_DIALOGBOX);
    EXPECT_EQ(calls[0]->msg.hwnd, m_hwnd1);
    EXPECT_EQ(calls[0]->msg.wParam, (WPARAM)VK_RIGHT);
    EXPECT_EQ(calls[0]->msg.lParam, 0x014D0001);
    EXPECT_EQ(calls[0]->hwndFocus, m_hwnd1) << "the dialog has not acted yet";
    EXPECT_EQ(GetFocus(), m_hwnd2) << "the arrow key moved the focus within the group";
    EXPECT_SEQ(rec, "the dialog used the key; the item never saw it",
               {WM_KILLFOCUS, SEQ_SENT | SEQ_WP, (WPARAM)m_hwnd2},
               {WM_SETFOCUS, SEQ_ROLE(2) | SEQ_SENT | SEQ_WP, (WPARAM)m_hwnd1});

    PostAndPump(m_hwnd2, WM_KEYDOWN, VK_LEFT, 0x014B0001, m_hwndDlg);
    EXPECT_EQ(GetFocus(), m_hwnd1) << "left arrow moves back";
}

TEST_F(Dialog, NewestHookFirstAndTheCodeItPassesOn)
{
    Hook(FilterHook1);
    Hook(FilterHook2);  // installed last: called first
    g_nCodeToPass = -1;
    PostAndPump(m_hwnd1, WM_KEYDOWN, VK_RIGHT, 0x014D0001, m_hwndDlg);
    std::vector<const HookCall *> calls = KeyDownCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]->nHook, 2);
    EXPECT_EQ(calls[0]->nCode, MSGF_DIALOGBOX);
    EXPECT_EQ(calls[1]->nHook, 1);
    EXPECT_EQ(calls[1]->nCode, -1) << "CallNextHookEx hands on the code it is given";
    EXPECT_EQ(GetFocus(), m_hwnd2) << "hooks that return 0 do not stop the dialog";
}

}  // namespace
