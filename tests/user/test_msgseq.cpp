// The message-sequence harness: what it records (sent, posted, nested, which window), what it
// leaves out, and that a comparison fails and shows both lists when the sequence differs.
#include <gtest/gtest.h>

#include "testlib.h"

namespace {

class MsgSeqTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hwndHost = CreateHostWindow();
        ASSERT_NE(m_hwndHost, nullptr);
        // A child of the host's own class: any procedure will do.
        m_hwndChild = CreateChild(TEST_HOST_CLASS, GetModuleHandleA(NULL), m_hwndHost, 10, 10, 50, 20);
        ASSERT_NE(m_hwndChild, nullptr);
        PumpMessages();
    }
    void TearDown() override
    {
        DestroyWindow(m_hwndHost);
        PumpMessages();
    }
    HWND m_hwndHost = nullptr;
    HWND m_hwndChild = nullptr;
};

TEST_F(MsgSeqTest, RecordsSentPostedAndNestedPerWindow)
{
    MsgRecorder rec;
    rec.Watch(m_hwndChild);
    rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
    rec.On(SEQ_ROLE_CONTROL, WM_USER + 1, [&](HWND, WPARAM, LPARAM) {
        SendMessageA(m_hwndHost, WM_USER + 2, 7, 8);
    });
    SendMessageA(m_hwndChild, WM_USER + 1, 5, 6);
    PostMessageA(m_hwndChild, WM_USER + 3, 9, 10);
    PumpMessages();
    EXPECT_SEQ(rec, "send, nested send from a callback, post",
               {WM_USER + 1, SEQ_SENT | SEQ_TOPLEVEL | SEQ_WP | SEQ_LP, 5, 6},
               {WM_USER + 2, SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP | SEQ_LP, 7, 8},
               {WM_USER + 3, SEQ_POSTED | SEQ_TOPLEVEL | SEQ_WP | SEQ_LP, 9, 10});
    EXPECT_TRUE(rec.Messages().empty()) << "Expect clears the record";

    // The same sequence once more, read field by field.
    SendMessageA(m_hwndChild, WM_USER + 1, 5, 6);
    ASSERT_EQ(rec.Messages().size(), 2u);
    EXPECT_EQ(rec.Messages()[1].hwnd, m_hwndHost);
    EXPECT_EQ(rec.Messages()[1].nDepth, 1);
    EXPECT_FALSE(rec.Messages()[1].bPosted);
    EXPECT_EQ(rec.Count(WM_USER + 2, SEQ_ROLE_PARENT), 1);
    EXPECT_EQ(rec.Count(WM_USER + 2, SEQ_ROLE_CONTROL), 0);
}

TEST_F(MsgSeqTest, TimerDeliveredByHandIsPosted)
{
    MsgRecorder rec;
    rec.Watch(m_hwndChild);
    DeliverTimer(m_hwndChild, 99);
    rec.Expect({{WM_TIMER, SEQ_POSTED | SEQ_WP, 99}}, "hand-delivered timer");
}

TEST_F(MsgSeqTest, UnwatchRestoresTheWindowProcedure)
{
    WNDPROC pfn = (WNDPROC)GetWindowLongPtrA(m_hwndChild, GWLP_WNDPROC);
    {
        MsgRecorder rec;
        rec.Watch(m_hwndChild);
        EXPECT_NE((WNDPROC)GetWindowLongPtrA(m_hwndChild, GWLP_WNDPROC), pfn);
    }
    EXPECT_EQ((WNDPROC)GetWindowLongPtrA(m_hwndChild, GWLP_WNDPROC), pfn);
}

TEST_F(MsgSeqTest, NoiseIsLeftOutUnlessAskedFor)
{
    MsgRecorder rec;
    rec.Watch(m_hwndChild);
    SendMessageA(m_hwndChild, WM_NCHITTEST, 0, 0);
    SendMessageA(m_hwndChild, WM_SETCURSOR, 0, 0);
    EXPECT_TRUE(rec.Messages().empty());
    rec.Unignore({WM_NCHITTEST});
    rec.Ignore({WM_USER});
    SendMessageA(m_hwndChild, WM_NCHITTEST, 0, 0);
    SendMessageA(m_hwndChild, WM_USER, 0, 0);
    rec.Expect({{WM_NCHITTEST, SEQ_SENT}}, "unignored");
    rec.KeepOnly({WM_USER + 5});
    SendMessageA(m_hwndChild, WM_USER + 4, 0, 0);
    SendMessageA(m_hwndChild, WM_USER + 5, 0, 0);
    rec.Expect({{WM_USER + 5, SEQ_SENT}}, "keep only");
}

// A recorded sequence and expectations that must or must not match it.
struct MatchCase {
    const char *pszName;
    std::vector<ExpectedMsg> expected;
    bool bMatches;
};

TEST_F(MsgSeqTest, ComparisonRunsToTheEndAndHonoursEveryFlag)
{
    MsgRecorder rec;
    rec.Watch(m_hwndChild);
    rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
    rec.On(SEQ_ROLE_CONTROL, WM_KEYDOWN, [&](HWND, WPARAM, LPARAM) {
        SendMessageA(m_hwndHost, WM_HSCROLL, 0x00050005, (LPARAM)m_hwndChild);
    });
    SendMessageA(m_hwndChild, WM_KEYDOWN, VK_RIGHT, 0x1234);
    PostMessageA(m_hwndChild, WM_KEYUP, VK_RIGHT, 0);
    PumpMessages();
    ASSERT_EQ(rec.Messages().size(), 3u);

    const LPARAM lpChild = (LPARAM)m_hwndChild;
    const unsigned HS = SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP | SEQ_LP;
    const MatchCase cases[] = {
        {"exact", {{WM_KEYDOWN, SEQ_SENT | SEQ_WP | SEQ_LP, VK_RIGHT, 0x1234}, {WM_HSCROLL, HS, 0x00050005, lpChild}, {WM_KEYUP, SEQ_POSTED | SEQ_WP, VK_RIGHT}}, true},
        {"unchecked parameters", {{WM_KEYDOWN, 0, 1, 2}, {WM_HSCROLL, SEQ_PARENT, 3, 4}, {WM_KEYUP, 0, 5, 6}}, true},
        {"optional present and absent", {{WM_KEYDOWN, SEQ_OPTIONAL}, {WM_CHAR, SEQ_OPTIONAL}, {WM_HSCROLL, SEQ_PARENT}, {WM_KEYUP, 0}, {WM_TIMER, SEQ_OPTIONAL}}, true},
        {"wrong wParam", {{WM_KEYDOWN, SEQ_WP, VK_LEFT}, {WM_HSCROLL, SEQ_PARENT}, {WM_KEYUP, 0}}, false},
        {"wrong lParam", {{WM_KEYDOWN, 0}, {WM_HSCROLL, HS, 0x00050005, 0}, {WM_KEYUP, 0}}, false},
        {"wrong window", {{WM_KEYDOWN, 0}, {WM_HSCROLL, 0}, {WM_KEYUP, 0}}, false},
        {"posted expected, was sent", {{WM_KEYDOWN, SEQ_POSTED}, {WM_HSCROLL, SEQ_PARENT}, {WM_KEYUP, 0}}, false},
        {"sent expected, was posted", {{WM_KEYDOWN, 0}, {WM_HSCROLL, SEQ_PARENT}, {WM_KEYUP, SEQ_SENT}}, false},
        {"nested expected, was not", {{WM_KEYDOWN, SEQ_NESTED}, {WM_HSCROLL, SEQ_PARENT}, {WM_KEYUP, 0}}, false},
        {"top level expected, was nested", {{WM_KEYDOWN, 0}, {WM_HSCROLL, SEQ_PARENT | SEQ_TOPLEVEL}, {WM_KEYUP, 0}}, false},
        {"one missing at the end", {{WM_KEYDOWN, 0}, {WM_HSCROLL, SEQ_PARENT}, {WM_KEYUP, 0}, {WM_TIMER, 0}}, false},
        {"one extra at the end", {{WM_KEYDOWN, 0}, {WM_HSCROLL, SEQ_PARENT}}, false},
        {"order swapped", {{WM_HSCROLL, SEQ_PARENT}, {WM_KEYDOWN, 0}, {WM_KEYUP, 0}}, false},
        {"empty", {}, false},
    };
    for (const MatchCase &c : cases) {
        std::string report;
        EXPECT_EQ(rec.Matches(c.expected, &report), c.bMatches) << c.pszName << "\n" << report;
        if (!c.bMatches) {
            EXPECT_NE(report.find("WM_HSCROLL"), std::string::npos) << c.pszName << "\n" << report;
            EXPECT_NE(report.find(">>"), std::string::npos) << c.pszName << "\n" << report;
        }
    }
    rec.Clear();
    EXPECT_TRUE(rec.Matches({}, nullptr));
}

TEST(MessageNames, NamesKnownMessagesAndUserOffsets)
{
    EXPECT_EQ(MessageName(WM_HSCROLL), "WM_HSCROLL");
    EXPECT_EQ(MessageName(WM_CAPTURECHANGED), "WM_CAPTURECHANGED");
    EXPECT_EQ(MessageName(WM_USER), "WM_USER");
    EXPECT_EQ(MessageName(WM_USER + 3), "WM_USER+3");
    EXPECT_EQ(MessageName(0x7777), "0x7777");
}

}  // namespace
