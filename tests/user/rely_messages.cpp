// Messages and timers as the controls rely on them: a sent message is handled before
// SendMessageA returns (also from inside another handler), posted messages arrive in order
// when the queue is read, WM_PAINT and WM_TIMER only when it is empty. (Focus, capture and
// WM_ENABLE are checked in test_focus_dialog.cpp.)
#include <gtest/gtest.h>

#include "testlib.h"

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hwndHost = CreateHostWindow();
        ASSERT_NE(m_hwndHost, nullptr);
        HINSTANCE hExe = GetModuleHandleA(NULL);
        m_hwndA = CreateChild(TEST_HOST_CLASS, hExe, m_hwndHost, 10, 10, 40, 20);
        m_hwndB = CreateChild(TEST_HOST_CLASS, hExe, m_hwndHost, 60, 10, 40, 20);
        ASSERT_NE(m_hwndA, nullptr);
        ASSERT_NE(m_hwndB, nullptr);
        PumpMessages();
    }
    void TearDown() override
    {
        DestroyWindow(m_hwndHost);
        PumpMessages();
    }
    HWND m_hwndHost = nullptr, m_hwndA = nullptr, m_hwndB = nullptr;
};

const int ROLE_B = 2;

TEST_F(Messages, SendIsSynchronousAndReentrant)
{
    MsgRecorder rec;
    rec.Watch(m_hwndA, SEQ_ROLE_CONTROL, "A");
    rec.Watch(m_hwndB, ROLE_B, "B");
    // A's handler sends to B, B's sends back to A: three handlers on the stack at once.
    int nReplyFromB = -1;
    rec.On(SEQ_ROLE_CONTROL, WM_USER, [&](HWND, WPARAM, LPARAM) {
        nReplyFromB = (int)SendMessageA(m_hwndB, WM_USER + 1, 0, 0);
    });
    rec.On(ROLE_B, WM_USER + 1, [&](HWND, WPARAM, LPARAM) {
        SendMessageA(m_hwndA, WM_USER + 2, 0, 0);
    });
    SendMessageA(m_hwndA, WM_USER, 1, 2);
    EXPECT_SEQ(rec, "re-entrant sends",
               {WM_USER, SEQ_SENT | SEQ_TOPLEVEL | SEQ_WP | SEQ_LP, 1, 2},
               {WM_USER + 1, SEQ_ROLE(ROLE_B) | SEQ_SENT | SEQ_NESTED},
               {WM_USER + 2, SEQ_SENT | SEQ_NESTED});
    EXPECT_EQ(nReplyFromB, 0) << "DefWindowProcA's result of an unknown message";
    EXPECT_EQ(SendMessageA(m_hwndA, WM_ERASEBKGND, (WPARAM)GetDC(m_hwndA), 0), 1)
        << "the procedure's result comes back";
}

TEST_F(Messages, PostedMessagesArriveInOrderAndPaintAfterThem)
{
    MsgRecorder rec;
    rec.Watch(m_hwndA, SEQ_ROLE_CONTROL, "A");
    rec.Watch(m_hwndB, ROLE_B, "B");
    InvalidateRect(m_hwndA, NULL, FALSE);
    EXPECT_TRUE(PostMessageA(m_hwndA, WM_USER + 1, 1, 0));
    EXPECT_TRUE(PostMessageA(m_hwndB, WM_USER + 2, 2, 0));
    EXPECT_TRUE(PostMessageA(m_hwndA, WM_USER + 3, 3, 0));
    EXPECT_TRUE(rec.Messages().empty()) << "nothing arrives before the queue is read";
    PumpMessages();
    EXPECT_SEQ(rec, "three posted messages, then the paint",
               {WM_USER + 1, SEQ_POSTED | SEQ_WP, 1},
               {WM_USER + 2, SEQ_ROLE(ROLE_B) | SEQ_POSTED | SEQ_WP, 2},
               {WM_USER + 3, SEQ_POSTED | SEQ_WP, 3},
               {WM_PAINT, SEQ_POSTED});
    PumpMessages();
    EXPECT_SEQ(rec, "BeginPaint validated the window");
}

TEST_F(Messages, TimerFiresAtItsIntervalUntilKilled)
{
    MsgRecorder rec;
    rec.KeepOnly({WM_TIMER});
    rec.Watch(m_hwndA);
    ASSERT_NE(SetTimer(m_hwndA, 99, 100, NULL), 0u);
    // The same identifier again replaces the timer rather than adding one.
    ASSERT_NE(SetTimer(m_hwndA, 99, 100, NULL), 0u);
    EXPECT_TRUE(rec.Messages().empty()) << "WM_TIMER only comes from the queue";
    RunTimers(1000);
    int nTicks = rec.Count(WM_TIMER);
    if (TIMERS_ARE_VIRTUAL) {
        EXPECT_EQ(nTicks, 10);
    } else {
        EXPECT_GE(nTicks, 4);   // real time: Wine's timer resolution and load
        EXPECT_LE(nTicks, 11);
    }
    for (const RecordedMsg &r : rec.Messages()) {
        EXPECT_EQ(r.wParam, 99u);
        EXPECT_TRUE(r.bPosted);
    }
    rec.Clear();
    EXPECT_TRUE(KillTimer(m_hwndA, 99));
    RunTimers(300);
    EXPECT_EQ(rec.Count(WM_TIMER), 0) << "no WM_TIMER after KillTimer";
    EXPECT_FALSE(KillTimer(m_hwndA, 99)) << "the timer is gone";
}

}  // namespace
