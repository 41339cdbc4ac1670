// QVTBS_STDNOTIFY: WM_HSCROLL in the common track bar's layout (the TB_ code in the low word,
// the position in the high word for the thumb's codes, the full handle in lParam), and
// TB_ENDTRACK at the release of every press and key that moves the thumb. The codes and
// their order are the documented ones of the common track bar (WM_HSCROLL, "Trackbar
// notification messages"); under Wine the key table also runs against msctls_trackbar32.
#include <vector>

#include "tbfixture.h"
#ifdef _WIN32
#include <commctrl.h>
#endif

namespace {

struct Scroll {
    WORD wCode;
    WORD wPos;
};

class TrackBarStdNotifyTest : public TrackBarTest {
protected:
    // A 129 x 30 track bar on 0..10 at nPos with page size 3, recording the parent's
    // WM_HSCROLL from here on. Columns of 0..10: 12, 22, 33, 43, 54, 64, 75, 85, 96, 106, 117.
    HWND Start(int nPos, DWORD dwStyle = QVTBS_STDNOTIFY)
    {
        HWND hwnd = Create(129, 30, dwStyle);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(hwnd, TBC_SETPAGESIZE, 3);
        Cmd(hwnd, TBC_SETPOS, nPos);
        PumpMessages();
        WatchParent();
        return hwnd;
    }
    void WatchParent()
    {
        if (!rec.IsWatched(m_hwndHost)) {
            rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
            rec.KeepOnly({WM_HSCROLL});
        }
        rec.Clear();
    }
    // The notifications since the last call, each checked to carry the full handle.
    std::vector<Scroll> Taken(HWND hwnd)
    {
        std::vector<Scroll> v;
        for (const RecordedMsg &m : rec.Messages()) {
            EXPECT_EQ((HWND)m.lParam, hwnd);
            v.push_back({LOWORD(m.wParam), HIWORD(m.wParam)});
        }
        rec.Clear();
        return v;
    }
    static void Key(HWND hwnd, UINT vk)
    {
        SendMessageA(hwnd, WM_KEYDOWN, vk, 1);
        SendMessageA(hwnd, WM_KEYUP, vk, 0xC0000001);
    }
    static void DragTo(HWND hwnd, int x)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        SetCursorPos(rc.left + x, rc.top + 10);
        SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 10));
    }

    MsgRecorder rec;
};

bool operator==(const Scroll &a, const Scroll &b) { return a.wCode == b.wCode && a.wPos == b.wPos; }
std::ostream &operator<<(std::ostream &os, const Scroll &s) { return os << "{" << s.wCode << ", " << s.wPos << "}"; }

// The keys: one code for the move at the key-down, TB_ENDTRACK at the key-up; a key that
// finds the thumb at its end of the range sends only TB_ENDTRACK.
TEST_F(TrackBarStdNotifyTest, KeysSendTheirCodeThenEndTrack)
{
    struct Case { UINT vk; int nStart; int nEnd; std::vector<Scroll> want; };
    const Case cases[] = {
        {VK_RIGHT, 5, 6, {{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}},
        {VK_DOWN, 5, 6, {{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}},
        {VK_LEFT, 5, 4, {{TB_LINEUP, 0}, {TB_ENDTRACK, 0}}},
        {VK_UP, 5, 4, {{TB_LINEUP, 0}, {TB_ENDTRACK, 0}}},
        {VK_NEXT, 5, 8, {{TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0}}},
        {VK_PRIOR, 5, 2, {{TB_PAGEUP, 0}, {TB_ENDTRACK, 0}}},
        {VK_HOME, 5, 0, {{TB_TOP, 0}, {TB_ENDTRACK, 0}}},
        {VK_END, 5, 10, {{TB_BOTTOM, 0}, {TB_ENDTRACK, 0}}},
        {VK_RIGHT, 10, 10, {{TB_ENDTRACK, 0}}},
        {VK_HOME, 0, 0, {{TB_ENDTRACK, 0}}},
        {VK_SPACE, 5, 5, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.vk << " from " << c.nStart);
        HWND hwnd = Start(c.nStart);
        Key(hwnd, c.vk);
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), c.nEnd);
        EXPECT_EQ(Taken(hwnd), c.want);
        DestroyWindow(hwnd);
    }
}

// TBC_STEP: the line codes, and no TB_ENDTRACK (the host's own command has no release).
TEST_F(TrackBarStdNotifyTest, StepSendsLineCodes)
{
    HWND hwnd = Start(5);
    Cmd(hwnd, TBC_STEP, TBSTEP_TOWARD_MAX);
    Cmd(hwnd, TBC_STEP, TBSTEP_TOWARD_MIN);
    Cmd(hwnd, TBC_SETPOS, 10);  // no notification, as in every layout
    Cmd(hwnd, TBC_STEP, TBSTEP_TOWARD_MAX);
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_LINEDOWN, 0}, {TB_LINEUP, 0}}));
}

// A click in the channel pages toward it and ends at the button-up; a drag tracks the thumb
// with its position, then gives the final position and the end. Measured under Wine with
// msctls_trackbar32, the same script gives the same codes and positions (TB_THUMBPOSITION also
// for a press on the thumb that moved nothing, nothing for a button-up without a press), but
// its TB_ENDTRACK comes twice at each button-up; one per release is the documented one.
TEST_F(TrackBarStdNotifyTest, MouseClicksAndDrags)
{
    HWND hwnd = Start(5);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(110, 10));
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_PAGEDOWN, 0}}));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(110, 10));
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_ENDTRACK, 0}}));
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_PAGEUP, 0}, {TB_ENDTRACK, 0}}));
    ASSERT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 5);

    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));  // on the thumb
    DragTo(hwnd, 85);
    DragTo(hwnd, 86);  // the same value: nothing
    DragTo(hwnd, 117);
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(117, 10));
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_THUMBTRACK, 7}, {TB_THUMBTRACK, 10},
                                                {TB_THUMBPOSITION, 10}, {TB_ENDTRACK, 0}}));
    // A press on the thumb released where it was: the position is given all the same.
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(117, 10));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(117, 10));
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_THUMBPOSITION, 10}, {TB_ENDTRACK, 0}}));
    // A button-up without a press in the control ends nothing.
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(117, 10));
    EXPECT_EQ(Taken(hwnd), std::vector<Scroll>{});
}

// The thumb's codes carry the low 16 bits of the absolute position, as the other layouts do.
TEST_F(TrackBarStdNotifyTest, ThumbCodesCarryTheLow16Bits)
{
    HWND hwnd = Start(0);
    Cmd(hwnd, TBC_SETRANGEMAX, 70010);
    Cmd(hwnd, TBC_SETPOS, 70000);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Rec(hwnd)->xThumb, 10));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_THUMBPOSITION, 70000 - 65536}, {TB_ENDTRACK, 0}}));
}

// The style is read at each notification; it takes the place of TBC_SETNOTIFYSTYLE's layout;
// without it the release of a press sends nothing, as it always did.
TEST_F(TrackBarStdNotifyTest, StyleDecidesAtEachNotification)
{
    HWND hwnd = Start(5, 0);
    Cmd(hwnd, TBC_SETNOTIFYSTYLE, 0);
    Key(hwnd, VK_RIGHT);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].wParam, MAKEWPARAM(6, TBN_ALTLAYOUT));
    rec.Clear();
    SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) | QVTBS_STDNOTIFY);
    Key(hwnd, VK_RIGHT);
    EXPECT_EQ(Taken(hwnd), (std::vector<Scroll>{{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}));
    // The style taken away between a press and its release: no TB_ENDTRACK in the other layout.
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) & ~QVTBS_STDNOTIFY);
    SendMessageA(hwnd, WM_KEYUP, VK_RIGHT, 0xC0000001);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].wParam, (WPARAM)MAKEWPARAM(TB_LINEDOWN, 0));
}

// A parent that destroys the control when it hears the final position gets no TB_ENDTRACK
// from a freed record.
TEST_F(TrackBarStdNotifyTest, ParentDestroyingTheControlAtTheEnd)
{
    HWND hwnd = Start(5);
    rec.On(SEQ_ROLE_PARENT, WM_HSCROLL, [&](HWND, WPARAM wParam, LPARAM) {
        if (LOWORD(wParam) == TB_THUMBPOSITION)
            DestroyWindow(hwnd);
    });
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(LOWORD(rec.Messages()[0].wParam), TB_THUMBPOSITION);
}

#ifdef _WIN32
// The same keys on the common track bar under Wine: the documented codes and their order are
// what it sends too.
TEST_F(TrackBarStdNotifyTest, KeysMatchTheCommonTrackBar)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    struct Case { UINT vk; std::vector<Scroll> want; };
    const Case cases[] = {
        {VK_RIGHT, {{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}}, {VK_LEFT, {{TB_LINEUP, 0}, {TB_ENDTRACK, 0}}},
        {VK_NEXT, {{TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0}}},  {VK_PRIOR, {{TB_PAGEUP, 0}, {TB_ENDTRACK, 0}}},
        {VK_HOME, {{TB_TOP, 0}, {TB_ENDTRACK, 0}}},       {VK_END, {{TB_BOTTOM, 0}, {TB_ENDTRACK, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vk);
        HWND hwnd = CreateChild(TRACKBAR_CLASSA, NULL, m_hwndHost, 10, 10, 129, 30);
        SendMessageA(hwnd, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
        SendMessageA(hwnd, TBM_SETPAGESIZE, 0, 3);
        SendMessageA(hwnd, TBM_SETPOS, TRUE, 5);
        WatchParent();
        Key(hwnd, c.vk);
        EXPECT_EQ(Taken(hwnd), c.want);
        DestroyWindow(hwnd);
    }
}
#endif

}  // namespace
