// The WinEvents a screen reader is told of: EVENT_OBJECT_VALUECHANGE for every command, key,
// timer tick, click and drag that changes a level or the position (the control itself, or a
// bar of an ink set by its child id), EVENT_OBJECT_STATECHANGE on enabling and disabling,
// EVENT_OBJECT_DESCRIPTIONCHANGE when the overlay's word changes, EVENT_OBJECT_REORDER when the
// bars change, EVENT_OBJECT_NAMECHANGE when the window text changes; nothing when nothing
// changed. They reach an out-of-context hook while the thread retrieves messages, and the
// messages that hosts see stay what they were.
#include <string>
#include <vector>

#include "access_fixture.h"
#include "qvcontrols.h"
#include "trackbar.h"  // IDT_REPEAT, the key repeat's timer

namespace {

const DWORD VALUE = EVENT_OBJECT_VALUECHANGE;
const DWORD STATE = EVENT_OBJECT_STATECHANGE;
const DWORD DESCR = EVENT_OBJECT_DESCRIPTIONCHANGE;
const DWORD REORDER = EVENT_OBJECT_REORDER;
const DWORD NAME = EVENT_OBJECT_NAMECHANGE;

class EventsTest : public AccessTest {
protected:
    static void Ink(HWND hwnd, int nCode, std::vector<std::pair<int, int>> words = {})
    {
        InkMeterParams b;
        ZeroMemory(&b, sizeof b);
        for (const auto &w : words)
            ((INT *)&b)[w.first] = w.second;
        SendMessageA(hwnd, WM_USER, (WPARAM)nCode, (LPARAM)&b);
    }
    static LRESULT Cmd(HWND hwnd, UINT code, LPARAM arg) { return SendMessageA(hwnd, WM_USER, code, arg); }
    static void Key(HWND hwnd, UINT vk, bool bRepeat = false)
    {
        SendMessageA(hwnd, WM_KEYDOWN, vk, bRepeat ? 0x40000001 : 1);
    }
    static void KeyUp(HWND hwnd, UINT vk) { SendMessageA(hwnd, WM_KEYUP, vk, 0xC0000001); }
    // A 129 x 30 track bar (large set) on 0..10 at 5: value v at column 12 + 10 v + spare pixels.
    HWND Track()
    {
        HWND hwnd = CreateControl(QV_TRACKBAR_CLASS, 10, 10, 129, 30);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(hwnd, TBC_SETPOS, 5);
        return hwnd;
    }
    static void DragTo(HWND hwnd, int x)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        SetCursorPos(rc.left + x, rc.top + 10);
        SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 10));
    }
};

TEST_F(EventsTest, InkMeterCommandsThatChangeWhatIsReadAndThoseThatDoNot)
{
    HWND hwnd = CreateControl(QV_INKMETER_CLASS, 10, 10, 70, 100);
    WinEventLog log;
    log.Watch(hwnd);
    Ink(hwnd, IMC_BLACK_SETUP);
    EXPECT_EVENTS(log, "setup of a new control: still 0%");
    Ink(hwnd, IMC_BLACK_LEVEL, {{IMW_BLACK, 55}});
    EXPECT_EVENTS(log, "level 55", {VALUE, CHILDID_SELF});
    Ink(hwnd, IMC_BLACK_LEVEL, {{IMW_BLACK, 55}});
    EXPECT_EVENTS(log, "level 55 again");
    Ink(hwnd, IMC_BLACK_LEVEL, {{IMW_BLACK, 140}});
    Ink(hwnd, IMC_BLACK_LEVEL, {{IMW_BLACK, 100}});
    EXPECT_EVENTS(log, "140 reads 100, then 100", {VALUE, CHILDID_SELF});
    Ink(hwnd, IMC_BLACK_LOW);
    EXPECT_EVENTS(log, "low: 5% and the word", {DESCR, CHILDID_SELF}, {VALUE, CHILDID_SELF});
    Ink(hwnd, IMC_BLACK_LOW);
    EXPECT_EVENTS(log, "low again");
    EnableWindow(hwnd, FALSE);
    EXPECT_EVENTS(log, "disabled: unavailable, no overlay, levels emptied", {STATE, CHILDID_SELF},
                  {DESCR, CHILDID_SELF}, {VALUE, CHILDID_SELF});
    EnableWindow(hwnd, TRUE);
    EXPECT_EVENTS(log, "enabled: the low overlay shows again at 0%", {STATE, CHILDID_SELF}, {DESCR, CHILDID_SELF});
    Ink(hwnd, IMC_GREY_BLACK);
    EXPECT_EVENTS(log, "a background-only code: no level", {DESCR, CHILDID_SELF}, {VALUE, CHILDID_SELF});
    Ink(hwnd, IMC_BLANK21);
    EXPECT_EVENTS(log, "another one");
}

TEST_F(EventsTest, InkSetBarsChangeOneByOne)
{
    HWND hwnd = CreateControl(QV_INKMETER_CLASS, 10, 10, 70, 100);
    Ink(hwnd, IMC_BLANK4);
    WinEventLog log;
    log.Watch(hwnd);
    Ink(hwnd, IMC_COLOR_SETUP, {{IMW_SELECTOR, INKSET_CMY}});
    EXPECT_EVENTS(log, "three bars appear, and a level", {VALUE, CHILDID_SELF}, {REORDER, CHILDID_SELF});
    Ink(hwnd, IMC_COLOR_LEVELS, {{2, 30}, {3, 30}, {4, 30}});
    EXPECT_EVENTS(log, "every bar to 30", {VALUE, CHILDID_SELF}, {VALUE, 1}, {VALUE, 2}, {VALUE, 3});
    Ink(hwnd, IMC_COLOR_LEVELS, {{2, 30}, {3, 50}, {4, 30}});
    EXPECT_EVENTS(log, "magenta alone; the lowest stays 30", {VALUE, 2});
    Ink(hwnd, IMC_COLOR_LEVELS, {{2, 30}, {3, 50}, {4, 30}, {5, 99}});
    EXPECT_EVENTS(log, "a level no bar of the set shows");
    Ink(hwnd, IMC_COLOR_SETUP, {{IMW_SELECTOR, INKSET_SIX}});
    EXPECT_EVENTS(log, "six other bars", {VALUE, CHILDID_SELF}, {REORDER, CHILDID_SELF});
}

TEST_F(EventsTest, WindowTextChangesTheName)
{
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 10, 10, 70, 100);
    HWND hwndTrack = CreateControl(QV_TRACKBAR_CLASS, 90, 10, 129, 30);
    WinEventLog log;
    for (HWND hwnd : {hwndMeter, hwndTrack}) {
        log.Watch(hwnd);
        SetWindowTextA(hwnd, "Black ink");
        EXPECT_EVENTS(log, "new text", {NAME, CHILDID_SELF});
        SetWindowTextA(hwnd, "Black ink");
        EXPECT_EVENTS(log, "the same text");
        SetWindowTextA(hwnd, "Black ink, left");
        SetWindowTextA(hwnd, "");
        EXPECT_EVENTS(log, "longer, then none", {NAME, CHILDID_SELF}, {NAME, CHILDID_SELF});
        SetWindowTextA(hwnd, NULL);
        EXPECT_EVENTS(log, "NULL is no text either");
    }
}

TEST_F(EventsTest, TrackBarCommandsKeysAndTimer)
{
    HWND hwnd = Track();
    WinEventLog log;
    log.Watch(hwnd);
    struct Step {
        const char *pszWhat;
        UINT code;
        LPARAM arg;
        bool bChanges;
    };
    const Step commands[] = {
        {"position 5 again", TBC_SETPOS, 5, false},
        {"position 7", TBC_SETPOS, 7, true},
        {"page size", TBC_SETPAGESIZE, 3, false},
        {"ticks, tick interval, mark", TBC_SETTICKS, 1, false},
        {"a step toward the maximum", TBC_STEP, TBSTEP_TOWARD_MAX, true},
        {"a step of neither direction", TBC_STEP, 2, false},
        {"the same range again", TBC_SETRANGE, MAKELPARAM(0, 10), false},
        {"a range from 5: the absolute position moves", TBC_SETRANGE, MAKELPARAM(5, 15), true},
        {"a new maximum", TBC_SETRANGEMAX, 30, false},
        {"a read", TBC_GETPOS, 0, false},
        {"the alternative notification", TBC_SETNOTIFYSTYLE, 0, false},
    };
    for (const Step &s : commands) {
        Cmd(hwnd, s.code, s.arg);
        if (s.bChanges)
            EXPECT_EVENTS(log, s.pszWhat, {VALUE, CHILDID_SELF});
        else
            EXPECT_EVENTS(log, s.pszWhat);
    }
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 9);
    log.Take();

    Key(hwnd, VK_RIGHT);
    KeyUp(hwnd, VK_RIGHT);
    EXPECT_EVENTS(log, "right arrow to 10", {VALUE, CHILDID_SELF});
    Key(hwnd, VK_RIGHT);
    KeyUp(hwnd, VK_RIGHT);
    Key(hwnd, VK_END);
    Key(hwnd, VK_NEXT);
    EXPECT_EVENTS(log, "right arrow, End and Page Down at the maximum");
    Key(hwnd, VK_HOME);
    EXPECT_EVENTS(log, "Home", {VALUE, CHILDID_SELF});
    Key(hwnd, VK_NEXT);
    Key(hwnd, VK_PRIOR);
    EXPECT_EVENTS(log, "Page Down, Page Up", {VALUE, CHILDID_SELF}, {VALUE, CHILDID_SELF});
    Key(hwnd, VK_UP);
    EXPECT_EVENTS(log, "up arrow at the minimum");
    KeyUp(hwnd, VK_UP);

    // The arrow key's own repeat: the first step at the key-down, then one per timer tick.
    Key(hwnd, VK_RIGHT);
    Key(hwnd, VK_RIGHT, true);
    DeliverTimer(hwnd, IDT_REPEAT);
    DeliverTimer(hwnd, IDT_REPEAT);
    KeyUp(hwnd, VK_RIGHT);
    EXPECT_EVENTS(log, "held right arrow, two ticks", {VALUE, CHILDID_SELF}, {VALUE, CHILDID_SELF},
                  {VALUE, CHILDID_SELF});
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 3);
}

TEST_F(EventsTest, TrackBarClicksAndDrags)
{
    HWND hwnd = Track();
    WinEventLog log;
    log.Watch(hwnd);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 10));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(120, 10));
    EXPECT_EVENTS(log, "a click right of the thumb pages", {VALUE, CHILDID_SELF});
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 6);

    // Value 6 stands at column 75: pressing the thumb moves nothing.
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(75, 10));
    EXPECT_EVENTS(log, "press on the thumb");
    DragTo(hwnd, 96);
    EXPECT_EVENTS(log, "drag to value 8", {VALUE, CHILDID_SELF});
    DragTo(hwnd, 97);
    EXPECT_EVENTS(log, "a pixel further, still 8");
    DragTo(hwnd, 300);
    DragTo(hwnd, -50);
    EXPECT_EVENTS(log, "beyond both ends", {VALUE, CHILDID_SELF}, {VALUE, CHILDID_SELF});
    SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    EXPECT_EVENTS(log, "release");
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 0);
}

TEST_F(EventsTest, EnablingAndFocus)
{
    HWND hwnd = Track();
    WinEventLog log;
    log.Watch(hwnd);
    log.KeepFocusEvents();
    EnableWindow(hwnd, FALSE);
    EnableWindow(hwnd, FALSE);
    EXPECT_EVENTS(log, "disabled (once)", {STATE, CHILDID_SELF});
    EnableWindow(hwnd, TRUE);
    EXPECT_EVENTS(log, "enabled", {STATE, CHILDID_SELF});
    // The focused state is the system's to announce, with EVENT_OBJECT_FOCUS (measured under
    // Wine); the control adds no state change for it.
    SetFocus(hwnd);
    EXPECT_EVENTS(log, "focus", {EVENT_OBJECT_FOCUS, CHILDID_SELF});
    SetFocus(m_hwndHost);
    EXPECT_EVENTS(log, "focus elsewhere");
}

// A parent that destroys the control in its notification: the control raises nothing for a
// window that is gone, and nothing breaks.
TEST_F(EventsTest, ControlDestroyedByItsParentInTheNotification)
{
    HWND hwnd = Track();
    WinEventLog log;
    log.Watch(hwnd);
    MsgRecorder rec;
    rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
    rec.On(SEQ_ROLE_PARENT, WM_HSCROLL, [&](HWND, WPARAM, LPARAM) { DestroyWindow(hwnd); });
    Cmd(hwnd, TBC_STEP, TBSTEP_TOWARD_MAX);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EVENTS(log, "the step, then the window is gone");
}

// With a hook listening, the control and its parent receive exactly the messages they
// receive without one.
TEST_F(EventsTest, HostsSeeTheSameMessagesWithAHookInstalled)
{
    HWND hwndTrack = Track();
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
    PumpMessages();
    // Who got what, in which order and how deep; the DCs of WM_ERASEBKGND and the blocks'
    // addresses differ from run to run.
    std::string asLog[2];
    for (int nRun = 0; nRun < 2; nRun++) {
        Cmd(hwndTrack, TBC_SETPOS, 5);
        Ink(hwndMeter, IMC_BLACK_LEVEL, {{IMW_BLACK, 20}});
        PumpMessages();
        WinEventLog *pLog = nRun == 1 ? new WinEventLog : nullptr;
        if (pLog) {
            pLog->Watch(hwndTrack);
            pLog->Watch(hwndMeter);
        }
        {
            MsgRecorder rec;
            rec.Watch(hwndTrack, SEQ_ROLE_CONTROL, "track bar");
            rec.Watch(hwndMeter, 2, "ink meter");
            rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
            Key(hwndTrack, VK_RIGHT);
            KeyUp(hwndTrack, VK_RIGHT);
            Cmd(hwndTrack, TBC_SETPOS, 2);
            Ink(hwndMeter, IMC_BLACK_LEVEL, {{IMW_BLACK, 75}});
            PumpMessages();
            for (const RecordedMsg &m : rec.Messages()) {
                asLog[nRun] += std::to_string(m.nRole) + " " + MessageName(m.message) + (m.bPosted ? " posted" : " sent") +
                               " depth " + std::to_string(m.nDepth);
                if (m.message != WM_ERASEBKGND)
                    asLog[nRun] += " wp " + std::to_string(m.wParam);
                asLog[nRun] += "\n";
            }
        }
        if (pLog) {
            EXPECT_EQ(pLog->Take().size(), 3u) << "the hook heard the three changes";
            delete pLog;
        }
    }
    EXPECT_EQ(asLog[1], asLog[0]);
}

}  // namespace
