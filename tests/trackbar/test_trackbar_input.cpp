// Mouse, keyboard with the arrow keys' own repeat, and focus: every change of position sends
// one WM_HSCROLL, nothing else does.
#include <climits>
#include <vector>

#include "tbfixture.h"

namespace {

class TrackBarInputTest : public TrackBarTest {
protected:
    // A 129 x 30 track bar at (10, 10) of the host on 0..nSpan at nPos; recording from here on.
    HWND Start(int nSpan, int nPos)
    {
        HWND hwnd = Create(129, 30);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, nSpan));
        Cmd(hwnd, TBC_SETPOS, nPos);
        PumpMessages();
        rec.Watch(hwnd);
        rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
        rec.KeepOnly({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_PAINT, WM_HSCROLL, WM_SETFOCUS,
                      WM_KILLFOCUS});
        return hwnd;
    }
    int Notified() const { return rec.Count(WM_HSCROLL, SEQ_ROLE_PARENT); }
    // Puts the pointer on client column x of the control (any row) and moves with the button.
    void DragTo(HWND hwnd, int x)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        SetCursorPos(rc.left + x, rc.top + 200);
        SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 1));  // its coordinates are not used
    }

    MsgRecorder rec;
};

TEST_F(TrackBarInputTest, PressOnThumbCapturesAndRepaintsWithoutMoving)
{
    HWND hwnd = Start(10, 5);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    EXPECT_SEQ(rec, "press on the thumb",
               {WM_LBUTTONDOWN, SEQ_SENT | SEQ_TOPLEVEL},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_KILLFOCUS, SEQ_PARENT | SEQ_SENT | SEQ_NESTED},  // the host had the focus
               {WM_SETFOCUS, SEQ_SENT | SEQ_NESTED});
    EXPECT_EQ(GetCapture(), hwnd);
    EXPECT_EQ(Rec(hwnd)->bDragging, 1);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 5);
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(64, 10));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Rec(hwnd)->bDragging, 0);
    EXPECT_EQ(Notified(), 0);
}

// The thumb's hit rectangle decides between a drag and a page step; a page step goes toward
// the maximum only for a click right of the thumb's centre column.
TEST_F(TrackBarInputTest, ClickOnThumbOrBesideIt)
{
    struct Case { int x, y; bool bDrag; int nPos; };
    const Case cases[] = {
        {59, 2, true, 5},   {68, 21, true, 5},  {64, 10, true, 5},
        {58, 10, false, 2}, {69, 10, false, 8}, {64, 1, false, 2},
        {64, 22, false, 2}, {64, 25, false, 2}, {65, 25, false, 8}, {120, 28, false, 8},
        {65535, 10, false, 8},  // the low word taken unsigned: far right, not -1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.x << ", " << c.y);
        HWND hwnd = Start(10, 5);
        Cmd(hwnd, TBC_SETPAGESIZE, 3);
        SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
        EXPECT_EQ(GetCapture() == hwnd, c.bDrag);
        EXPECT_EQ(Rec(hwnd)->bDragging, c.bDrag ? 1 : 0);
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), c.nPos);
        EXPECT_EQ(Notified(), c.bDrag ? 0 : 1);
        EXPECT_EQ(GetFocus(), hwnd);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
        EXPECT_EQ(Notified(), c.bDrag ? 0 : 1);  // a button-up sends nothing
        rec.Unwatch(hwnd);
        rec.Clear();
        DestroyWindow(hwnd);
    }
}

// A click beside the thumb moves and notifies before the control takes the focus.
TEST_F(TrackBarInputTest, ClickNotifiesBeforeTakingTheFocus)
{
    HWND hwnd = Start(10, 5);
    SetFocus(m_hwndHost);
    rec.Clear();
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
    EXPECT_SEQ(rec, "click right of the thumb",
               {WM_LBUTTONDOWN, SEQ_SENT | SEQ_TOPLEVEL},
               {WM_PAINT, SEQ_SENT | SEQ_NESTED},
               {WM_HSCROLL, SEQ_PARENT | SEQ_SENT | SEQ_NESTED},
               {WM_KILLFOCUS, SEQ_PARENT | SEQ_SENT | SEQ_NESTED},
               {WM_SETFOCUS, SEQ_SENT | SEQ_NESTED});
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(100, 10));
}

// A page step (Page Up or Down, a click beside the thumb) lands on the end it moves toward
// whenever the sum passes that end, also when the sum leaves the int range: page sizes are
// the host's unchecked words. A negative page size steps the other way.
TEST_F(TrackBarInputTest, PageStepLandsOnTheEndItPasses)
{
    enum Input { PAGE_DOWN, PAGE_UP, CLICK_RIGHT, CLICK_LEFT };
    struct Case { int nPage, nPos; Input input; int nExpected; };
    const Case cases[] = {
        {4, 8, PAGE_DOWN, 10},  {4, 2, PAGE_UP, 0},      {3, 5, PAGE_UP, 2},
        {3, 5, PAGE_DOWN, 8},   {4, 2, CLICK_LEFT, 0},   {4, 7, CLICK_RIGHT, 10},
        {0x7FFFFFF8, 9, PAGE_DOWN, 10},  {0x7FFFFFF8, 9, CLICK_RIGHT, 10},
        {INT_MAX, 10 - 1, PAGE_DOWN, 10}, {INT_MAX, 1, PAGE_UP, 0},
        {INT_MIN, 5, PAGE_UP, 10},       {INT_MIN, 5, CLICK_LEFT, 10},  // 5 + 2^31
        {INT_MIN, 5, PAGE_DOWN, 0},      {INT_MIN, 5, CLICK_RIGHT, 0},
        {-3, 5, PAGE_DOWN, 2},           {-3, 5, PAGE_UP, 8},
        {-INT_MAX, 1, PAGE_UP, 10},      {-INT_MAX, 9, PAGE_DOWN, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.nPage << " from " << c.nPos << " input " << c.input);
        HWND hwnd = Start(10, c.nPos);
        Cmd(hwnd, TBC_SETPAGESIZE, c.nPage);
        switch (c.input) {
        case PAGE_DOWN: SendMessageA(hwnd, WM_KEYDOWN, VK_NEXT, 1); break;
        case PAGE_UP: SendMessageA(hwnd, WM_KEYDOWN, VK_PRIOR, 1); break;
        // Row 25 lies below the thumb; columns 5 and 124 beside every thumb column (12..117).
        case CLICK_RIGHT: SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(124, 25)); break;
        case CLICK_LEFT: SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 25)); break;
        }
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), c.nExpected);
        EXPECT_EQ(Notified(), c.nExpected != c.nPos ? 1 : 0);
        rec.Unwatch(hwnd);
        rec.Clear();
        DestroyWindow(hwnd);
    }
}

TEST_F(TrackBarInputTest, DragFollowsPointerToBothEndsAndBack)
{
    HWND hwnd = Start(10, 5);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    rec.Clear();
    struct Step { int x; int nPos; };
    // Columns of 0..10: 12, 22, 33, 43, 54, 64, 75, 85, 96, 106, 117.
    const Step steps[] = {
        {1000, 10}, {5000, 10}, {118, 10}, {-300, 0}, {11, 0}, {54, 4}, {59, 5}, {58, 4}, {64, 5}, {117, 10},
    };
    int nPrev = 5;
    int nChanges = 0;
    for (const Step &s : steps) {
        DragTo(hwnd, s.x);
        nChanges += s.nPos != nPrev;
        nPrev = s.nPos;
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), s.nPos) << "pointer at " << s.x;
        EXPECT_EQ(Notified(), nChanges) << "pointer at " << s.x;
    }
    // Without the button bit, and after the button-up, the pointer moves nothing.
    RECT rc;
    GetWindowRect(hwnd, &rc);
    SetCursorPos(rc.left + 12, rc.top);
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, 0);
    SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    DragTo(hwnd, 12);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 10);
    EXPECT_EQ(Notified(), nChanges);
    EXPECT_EQ(GetCapture(), nullptr);
}

// A focus loss ends a drag completely: the capture is released and the drag state cleared,
// so the thumb is drawn in its normal look and the pointer no longer moves it.
TEST_F(TrackBarInputTest, FocusLossEndsDrag)
{
    HWND hwnd = Start(10, 5);
    HWND hwndOther = CreateControl(QV_TRACKBAR_CLASS, 10, 50, 129, 30);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    ASSERT_EQ(GetCapture(), hwnd);
    SetFocus(hwndOther);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Rec(hwnd)->bDragging, 0);
    EXPECT_EQ(Rec(hwnd)->bFocus, 0);
    PumpMessages();
    EXPECT_EQ(ScreenArt(hwnd, 61, 5, 6, 1)[0], "......");  // plain body: background inside
    DragTo(hwnd, 117);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 5);
    EXPECT_EQ(Notified(), 0);
}

// The host takes the mouse capture away in the middle of a drag: the window losing it gets
// WM_CAPTURECHANGED with the new holder in lParam, the capture already moved (measured under
// Wine). The drag ends there: the thumb is drawn in its normal look, the pointer no longer
// moves it, and the button-up leaves the capture with whoever holds it now.
TEST_F(TrackBarInputTest, CaptureTakenByTheHostEndsTheDrag)
{
    struct Case {
        const char *what;
        bool bToOther;  // SetCapture of another window; else ReleaseCapture
    };
    const Case cases[] = {{"SetCapture of another window", true}, {"ReleaseCapture", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HWND hwnd = Start(10, 5);
        HWND hwndOther = CreateControl(QV_TRACKBAR_CLASS, 10, 50, 129, 30);
        SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
        ASSERT_EQ(GetCapture(), hwnd);
        rec.KeepOnly({WM_CAPTURECHANGED, WM_HSCROLL});
        rec.Clear();
        HWND hwndNew = c.bToOther ? hwndOther : nullptr;
        if (c.bToOther)
            SetCapture(hwndOther);
        else
            ReleaseCapture();
        EXPECT_SEQ(rec, "capture taken", {WM_CAPTURECHANGED, SEQ_SENT | SEQ_WP | SEQ_LP, 0, (LPARAM)hwndNew});
        EXPECT_EQ(Rec(hwnd)->bDragging, 0);
        PumpMessages();
        EXPECT_EQ(ScreenArt(hwnd, 61, 5, 6, 1)[0], "......");  // plain body: background inside
        DragTo(hwnd, 117);
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 5);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(117, 10));
        EXPECT_EQ(GetCapture(), hwndNew) << "the button-up took the capture of another window";
        SetFocus(hwndOther);  // a focus loss does not release it either
        EXPECT_EQ(GetCapture(), hwndNew);
        EXPECT_EQ(Notified(), 0);
        ReleaseCapture();
        rec.Unwatch(hwnd);
        rec.Clear();
        DestroyWindow(hwnd);
        DestroyWindow(hwndOther);
    }
}

// While the track bar still holds the capture, a WM_CAPTURECHANGED is no loss: its own second
// SetCapture (a second press on the thumb) and a message a host sends by hand leave the drag
// going.
TEST_F(TrackBarInputTest, CaptureChangedWhileHoldingItKeepsTheDrag)
{
    HWND hwnd = Start(10, 5);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    SendMessageA(hwnd, WM_CAPTURECHANGED, 0, 0);
    EXPECT_EQ(GetCapture(), hwnd);
    EXPECT_EQ(Rec(hwnd)->bDragging, 1);
    DragTo(hwnd, 117);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 10);
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(117, 10));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Rec(hwnd)->bDragging, 0);
}

// Destroying a control in the middle of a drag releases the capture.
TEST_F(TrackBarInputTest, DestroyEndsCapture)
{
    HWND hwnd = Start(10, 5);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
    ASSERT_EQ(GetCapture(), hwnd);
    rec.Unwatch(hwnd);
    DestroyWindow(hwnd);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Keyboard scripts: each event and the position after it. Timer ticks are delivered by hand,
// so the count is exact on both targets.
enum EventKind { KEY_DOWN, KEY_REPEAT, KEY_UP, TICK, FOREIGN_TICK };  // a timer of another id
struct KeyEvent {
    EventKind kind;
    UINT vk;
    int nPos;        // position after the event
    int nState;      // repeat state after the event
    int nGuard = -1; // bKeyGuard after the event; -1: not checked
};

struct KeyScript {
    const char *what;
    int nStart;
    std::vector<KeyEvent> events;
};

const KeyScript kScripts[] = {
    {"right held: a step at the key-down, none at the first repeat, then one per tick", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED}, {KEY_REPEAT, VK_RIGHT, 11, RS_REPEAT},
      {TICK, 0, 12, RS_REPEAT}, {TICK, 0, 13, RS_REPEAT}, {KEY_REPEAT, VK_RIGHT, 13, RS_REPEAT},
      {TICK, 0, 14, RS_REPEAT}, {KEY_UP, VK_RIGHT, 14, RS_IDLE}, {TICK, 0, 14, RS_IDLE}}},
    {"right held, then left: the timer steps left; releasing right keeps it going", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED}, {KEY_REPEAT, VK_RIGHT, 11, RS_REPEAT},
      {KEY_DOWN, VK_LEFT, 11, RS_SECONDKEY}, {TICK, 0, 10, RS_SECONDKEY},
      {KEY_DOWN, VK_UP, 10, RS_SECONDKEY}, {KEY_UP, VK_RIGHT, 10, RS_REPEAT},
      {TICK, 0, 9, RS_REPEAT}, {KEY_UP, VK_LEFT, 9, RS_IDLE}, {TICK, 0, 9, RS_IDLE}}},
    {"right held, then left; releasing left first stops the repeat", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED}, {KEY_REPEAT, VK_RIGHT, 11, RS_REPEAT},
      {KEY_DOWN, VK_LEFT, 11, RS_SECONDKEY}, {KEY_UP, VK_LEFT, 11, RS_IDLE}, {TICK, 0, 11, RS_IDLE},
      {KEY_REPEAT, VK_RIGHT, 11, RS_IDLE}, {KEY_UP, VK_RIGHT, 11, RS_IDLE}}},
    {"a repeat-flagged key-down with no key recorded is ignored", 10,
     {{KEY_REPEAT, VK_RIGHT, 10, RS_IDLE}, {TICK, 0, 10, RS_IDLE}, {KEY_UP, VK_RIGHT, 10, RS_IDLE}}},
    {"before the first repeat: other keys change nothing, any key-up ends", 10,
     {{KEY_DOWN, VK_DOWN, 11, RS_PRESSED}, {KEY_DOWN, VK_LEFT, 11, RS_PRESSED},
      {KEY_REPEAT, VK_LEFT, 11, RS_PRESSED}, {KEY_DOWN, VK_DOWN, 11, RS_PRESSED},
      {KEY_UP, VK_SHIFT, 11, RS_IDLE}, {KEY_DOWN, VK_UP, 10, RS_PRESSED}, {KEY_UP, VK_UP, 10, RS_IDLE}}},
    {"at the maximum the timer runs on and moves nothing", 19,
     {{KEY_DOWN, VK_RIGHT, 20, RS_PRESSED}, {KEY_REPEAT, VK_RIGHT, 20, RS_REPEAT}, {TICK, 0, 20, RS_REPEAT},
      {KEY_DOWN, VK_LEFT, 20, RS_SECONDKEY}, {TICK, 0, 19, RS_SECONDKEY}, {KEY_UP, VK_LEFT, 19, RS_IDLE}}},
    {"page keys, Home and End on every key-down, repeats included, without the timer", 8,
     {{KEY_DOWN, VK_NEXT, 12, RS_IDLE}, {KEY_REPEAT, VK_NEXT, 16, RS_IDLE}, {KEY_REPEAT, VK_NEXT, 20, RS_IDLE},
      {KEY_REPEAT, VK_NEXT, 20, RS_IDLE}, {KEY_REPEAT, VK_PRIOR, 16, RS_IDLE}, {KEY_REPEAT, VK_HOME, 0, RS_IDLE},
      {KEY_DOWN, VK_HOME, 0, RS_IDLE}, {KEY_REPEAT, VK_END, 20, RS_IDLE}, {TICK, 0, 20, RS_IDLE}}},
    {"other keys do nothing", 8,
     {{KEY_DOWN, VK_SPACE, 8, RS_IDLE}, {KEY_DOWN, 'A', 8, RS_IDLE}, {KEY_DOWN, VK_RETURN, 8, RS_IDLE}}},
    // The guard: set by every arrow key-down, cleared by the key-up that ends the key's
    // handling; the key-up of another key keeps the repeat and the guard.
    {"repeating: another key's key-up keeps the repeat and the guard", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED, 1}, {KEY_REPEAT, VK_RIGHT, 11, RS_REPEAT, 1},
      {KEY_UP, VK_LEFT, 11, RS_REPEAT, 1}, {KEY_UP, VK_SHIFT, 11, RS_REPEAT, 1}, {TICK, 0, 12, RS_REPEAT, 1},
      {KEY_UP, VK_RIGHT, 12, RS_IDLE, 0}, {TICK, 0, 12, RS_IDLE, 0}}},
    {"second key: the first key's key-up keeps the guard, the second's clears it", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED, 1}, {KEY_REPEAT, VK_RIGHT, 11, RS_REPEAT, 1},
      {KEY_DOWN, VK_LEFT, 11, RS_SECONDKEY, 1}, {KEY_UP, VK_RIGHT, 11, RS_REPEAT, 1},
      {TICK, 0, 10, RS_REPEAT, 1}, {KEY_UP, VK_LEFT, 10, RS_IDLE, 0}}},
    {"second key released first: its key-up clears the guard", 10,
     {{KEY_DOWN, VK_UP, 9, RS_PRESSED, 1}, {KEY_REPEAT, VK_UP, 9, RS_REPEAT, 1},
      {KEY_DOWN, VK_DOWN, 9, RS_SECONDKEY, 1}, {KEY_UP, VK_DOWN, 9, RS_IDLE, 0}}},
    {"before the first repeat any key-up clears the guard", 10,
     {{KEY_DOWN, VK_LEFT, 9, RS_PRESSED, 1}, {KEY_UP, VK_SHIFT, 9, RS_IDLE, 0}}},
    // Every WM_TIMER steps toward the recorded key, whatever its identifier and state.
    {"a tick before the first repeat steps; so does a timer of another identifier", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED}, {TICK, 0, 12, RS_PRESSED}, {FOREIGN_TICK, 0, 13, RS_PRESSED},
      {KEY_UP, VK_RIGHT, 13, RS_IDLE}, {TICK, 0, 13, RS_IDLE}, {FOREIGN_TICK, 0, 13, RS_IDLE}}},
    {"repeating: a foreign timer steps like the repeat's", 10,
     {{KEY_DOWN, VK_LEFT, 9, RS_PRESSED}, {KEY_REPEAT, VK_LEFT, 9, RS_REPEAT},
      {FOREIGN_TICK, 0, 8, RS_REPEAT}, {KEY_UP, VK_LEFT, 8, RS_IDLE}}},
    {"second key: Shift's key-up hands the repeat on to the second key", 10,
     {{KEY_DOWN, VK_RIGHT, 11, RS_PRESSED, 1}, {KEY_REPEAT, VK_RIGHT, 11, RS_REPEAT, 1},
      {KEY_DOWN, VK_LEFT, 11, RS_SECONDKEY, 1}, {KEY_UP, VK_SHIFT, 11, RS_REPEAT, 1},
      {TICK, 0, 10, RS_REPEAT, 1}, {KEY_UP, VK_LEFT, 10, RS_IDLE, 0}}},
};

TEST_F(TrackBarInputTest, KeyScripts)
{
    for (const KeyScript &s : kScripts) {
        SCOPED_TRACE(s.what);
        HWND hwnd = Start(20, s.nStart);
        Cmd(hwnd, TBC_SETPAGESIZE, 4);
        int nPrev = s.nStart;
        int nChanges = 0;
        for (size_t i = 0; i < s.events.size(); i++) {
            const KeyEvent &e = s.events[i];
            switch (e.kind) {
            case KEY_DOWN: SendMessageA(hwnd, WM_KEYDOWN, e.vk, 1); break;
            case KEY_REPEAT: SendMessageA(hwnd, WM_KEYDOWN, e.vk, 0x40000001); break;
            case KEY_UP: SendMessageA(hwnd, WM_KEYUP, e.vk, (LPARAM)0xC0000001u); break;
            case TICK: DeliverTimer(hwnd, IDT_REPEAT); break;
            case FOREIGN_TICK: DeliverTimer(hwnd, IDT_REPEAT + 1); break;
            }
            nChanges += e.nPos != nPrev;
            nPrev = e.nPos;
            EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), e.nPos) << "event " << i;
            EXPECT_EQ(Rec(hwnd)->nRepeatState, e.nState) << "event " << i;
            EXPECT_EQ(Notified(), nChanges) << "event " << i;
            if (e.nGuard >= 0) {
                EXPECT_EQ(Rec(hwnd)->bKeyGuard, e.nGuard) << "event " << i;
            }
        }
        rec.Unwatch(hwnd);
        rec.Clear();
        DestroyWindow(hwnd);
    }
}

// An arrow key-down guards the focus until the key-up that ends its handling: a focus loss in
// between is taken back, one after it is not. A repeat-flagged key-down that the repeat
// machine ignores leaves no guard behind once its key goes up.
TEST_F(TrackBarInputTest, KeyGuardLastsUntilKeyUp)
{
    HWND hwnd = Start(10, 5);
    HWND hwndOther = CreateControl(QV_TRACKBAR_CLASS, 10, 50, 129, 30);
    SetFocus(hwnd);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    SetFocus(hwndOther);
    EXPECT_EQ(GetFocus(), hwnd);  // bounced back
    EXPECT_EQ(Rec(hwnd)->bKeyGuard, 0);
    SendMessageA(hwnd, WM_KEYUP, VK_RIGHT, (LPARAM)0xC0000001u);

    SendMessageA(hwnd, WM_KEYDOWN, VK_LEFT, 0x40000001);  // held before: ignored
    EXPECT_EQ(Rec(hwnd)->bKeyGuard, 1);
    SendMessageA(hwnd, WM_KEYUP, VK_LEFT, (LPARAM)0xC0000001u);
    EXPECT_EQ(Rec(hwnd)->bKeyGuard, 0);
    SetFocus(hwndOther);
    EXPECT_EQ(GetFocus(), hwndOther);
    EXPECT_EQ(Rec(hwnd)->bFocus, 0);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 6);
}

// A focus loss while the guard is down (cleared by an earlier bounce) is unguarded: the focus
// goes, the focus rectangle with it, but a key still pressed before the keyboard's first
// repeat stays recorded, so that its repeat starts the timer as usual.
TEST_F(TrackBarInputTest, UnguardedFocusLossLeavesPressedKey)
{
    HWND hwnd = Start(10, 5);
    HWND hwndOther = CreateControl(QV_TRACKBAR_CLASS, 10, 50, 129, 30);
    SetFocus(hwnd);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    SetFocus(hwndOther);  // guarded: bounced back, the bounce clears the guard
    ASSERT_EQ(GetFocus(), hwnd);
    ASSERT_EQ(Rec(hwnd)->bKeyGuard, 0);
    ASSERT_EQ(Rec(hwnd)->nRepeatState, RS_PRESSED);
    SetFocus(hwndOther);
    EXPECT_EQ(GetFocus(), hwndOther);
    EXPECT_EQ(Rec(hwnd)->bFocus, 0);
    EXPECT_EQ(Rec(hwnd)->nRepeatState, RS_PRESSED);
    EXPECT_EQ(Rec(hwnd)->vkRepeat, (UINT)VK_RIGHT);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 0x40000001);
    EXPECT_EQ(Rec(hwnd)->nRepeatState, RS_REPEAT);
    DeliverTimer(hwnd, IDT_REPEAT);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 7);
    SendMessageA(hwnd, WM_KEYUP, VK_RIGHT, (LPARAM)0xC0000001u);
}

// The repeat timer itself: 100 ms, from the keyboard's first repeat until the key-up. On our
// layer's virtual clock the counts are exact; under Wine the clock is real and a loaded
// machine may deliver fewer ticks, so only their presence and an upper bound are checked.
TEST_F(TrackBarInputTest, RepeatTimerEvery100ms)
{
    HWND hwnd = Start(100, 10);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 1);
    SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, 0x40000001);
    RunTimers(350);
    int nSteps = (int)Cmd(hwnd, TBC_GETPOS, 0) - 11;
    if (TIMERS_ARE_VIRTUAL) {
        EXPECT_EQ(nSteps, 3);
    } else {
        EXPECT_GE(nSteps, 1);
        EXPECT_LE(nSteps, 4);
    }
    EXPECT_EQ(Notified(), 1 + nSteps);
    SendMessageA(hwnd, WM_KEYUP, VK_RIGHT, (LPARAM)0xC0000001u);
    LRESULT nPos = Cmd(hwnd, TBC_GETPOS, 0);
    RunTimers(300);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), nPos);  // the timer is gone
}

}  // namespace
