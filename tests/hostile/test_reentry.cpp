// A parent that answers the controls' notifications by sending commands back, or by
// destroying the control, from inside WM_COMMAND and WM_HSCROLL: every path by which a
// notification is sent (command, click, keys, the key repeat's timer, a drag).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hostile_fixture.h"
#include "inkmeter.h"

namespace {

// The ways a user or the host moves a track bar at position 5 (range 0..10, page 1) one
// value toward the maximum; arm() is called just before the message that moves it.
struct Mover {
    const char *pszName;
    int nBefore;  // notifications the preparation sends before arm()
    void (*fn)(HWND hwnd, const std::function<void()> &arm);
};

const Mover MOVERS[] = {
    {"TBC_STEP", 0, [](HWND h, const std::function<void()> &arm) {
         arm();
         SendMessageA(h, WM_USER, TB_STEP, 1);
     }},
    {"click on the channel", 0, [](HWND h, const std::function<void()> &arm) {
         arm();
         SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(180, 10));
         SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(180, 10));
     }},
    {"Page Down", 0, [](HWND h, const std::function<void()> &arm) {
         arm();
         SendMessageA(h, WM_KEYDOWN, VK_NEXT, KEY_FIRST);
     }},
    {"right arrow", 0, [](HWND h, const std::function<void()> &arm) {
         arm();
         SendMessageA(h, WM_KEYDOWN, VK_RIGHT, KEY_FIRST);
     }},
    {"key repeat timer", 1, [](HWND h, const std::function<void()> &arm) {
         SendMessageA(h, WM_KEYDOWN, VK_RIGHT, KEY_FIRST);   // step to 6
         SendMessageA(h, WM_KEYDOWN, VK_RIGHT, KEY_REPEAT);  // starts the timer
         SendMessageA(h, WM_USER, TB_SETPOS, 5);
         arm();
         DeliverTimer(h, TBR_TIMER_ID);
     }},
    {"drag", 0, [](HWND h, const std::function<void()> &arm) {
         int x = TrackBarThumbColumn(h);
         CursorToClient(h, x, 10);
         SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
         CursorToClient(h, x + 17, 10);
         arm();
         SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 17, 10));
     }},
};

class ReentryTest : public HostileTest {};

// Inside its WM_HSCROLL the parent reads the new position, sets another one and steps from
// there; the nested notification reports that step (during a drag a step goes to the value
// nearest the pointer, which is where the thumb already is: nothing moves). Afterwards the
// control holds the last position and goes on working.
TEST_F(ReentryTest, TrackBarTakesCommandsFromInsideItsNotification)
{
    for (const Mover &m : MOVERS) {
        SCOPED_TRACE(m.pszName);
        bool bDrag = strcmp(m.pszName, "drag") == 0;
        HWND hwnd = CreateTrackBar();
        std::vector<LRESULT> seen;
        bool bArmed = false;
        m_onNotify = [&](UINT msg, WPARAM, LPARAM lParam) {
            if (!bArmed || msg != WM_HSCROLL)
                return;
            seen.push_back(LOWORD(lParam));
            if (seen.size() == 1) {
                seen.push_back(SendMessageA(hwnd, WM_USER, TB_GETPOS, 0));
                SendMessageA(hwnd, WM_USER, TB_SETPOS, 2);
                SendMessageA(hwnd, WM_USER, TB_STEP, 0);  // nested: one toward the minimum
            }
        };
        m.fn(hwnd, [&] { bArmed = true; });
        bArmed = false;
        EXPECT_EQ(seen, bDrag ? (std::vector<LRESULT>{6, 6}) : (std::vector<LRESULT>{6, 6, 1}));
        LRESULT nPos = bDrag ? 2 : 1;
        EXPECT_EQ(SendMessageA(hwnd, WM_USER, TB_GETPOS, 0), nPos);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        SendMessageA(hwnd, WM_KEYUP, VK_RIGHT, 0xC0000001);
        SendMessageA(hwnd, WM_USER, TB_STEP, 1);
        EXPECT_EQ(SendMessageA(hwnd, WM_USER, TB_GETPOS, 0), nPos + 1) << "still working";
        DestroyWindow(hwnd);
        PumpMessages();
    }
}

// The parent destroys the track bar inside the WM_HSCROLL of each kind of move. The control
// must not touch its freed record afterwards (AddressSanitizer natively); everywhere the
// window is gone, the mouse is free and no timer of it fires.
TEST_F(ReentryTest, TrackBarDestroyedFromInsideItsNotification)
{
    for (const Mover &m : MOVERS) {
        SCOPED_TRACE(m.pszName);
        HWND hwnd = CreateTrackBar();
        bool bArmed = false;
        int nDestroyed = 0;
        m_onNotify = [&](UINT msg, WPARAM, LPARAM) {
            if (bArmed && msg == WM_HSCROLL && IsWindow(hwnd)) {
                DestroyWindow(hwnd);
                nDestroyed++;
            }
        };
        m.fn(hwnd, [&] { bArmed = true; });
        bArmed = false;
        EXPECT_EQ(nDestroyed, 1);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(GetCapture(), nullptr);
        RunTimers(300);
        EXPECT_EQ(m_nNotifications, m.nBefore + 1)
            << "no notification after the destruction";
        m_nNotifications = 0;
    }
}

// A window that holds the mouse and, told by WM_CAPTURECHANGED that it lost it, destroys the
// window named in s_hwndVictim.
HWND s_hwndVictim;
int s_nCaptureLost;
LRESULT CALLBACK CaptureHolderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CAPTURECHANGED) {
        s_nCaptureLost++;
        if (IsWindow(s_hwndVictim))
            DestroyWindow(s_hwndVictim);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A press on the thumb takes the mouse from the window that held it, whose WM_CAPTURECHANGED
// destroys the track bar: the press must stop there, without touching the freed record
// (AddressSanitizer natively) and without a drag or a notification.
TEST_F(ReentryTest, TrackBarDestroyedWhenItsPressTakesTheMouse)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CaptureHolderProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvTestCaptureHolder";
    RegisterClassA(&wc);
    HWND hwndHolder = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, wc.hInstance, NULL);
    ASSERT_NE(hwndHolder, nullptr);
    HWND hwnd = CreateTrackBar();
    s_hwndVictim = hwnd;
    s_nCaptureLost = 0;
    SetCapture(hwndHolder);
    int x = TrackBarThumbColumn(hwnd);
    CursorToClient(hwnd, x, 10);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
    EXPECT_EQ(s_nCaptureLost, 1);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(GetCapture(), nullptr) << "the destroyed control took the mouse with it";
    EXPECT_EQ(m_nNotifications, 0);
    s_hwndVictim = NULL;
    DestroyWindow(hwndHolder);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

// A host's subclass of the track bar that destroys it when the control's own ReleaseCapture
// tells it of the release (WM_CAPTURECHANGED), before the control's procedure sees that.
WNDPROC s_pfnTrackBar;
int s_nReleases;
LRESULT CALLBACK DestroyOnReleaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CAPTURECHANGED) {
        s_nReleases++;
        DestroyWindow(hwnd);
        if (!IsWindow(hwnd))
            return 0;
    }
    return CallWindowProcA(s_pfnTrackBar, hwnd, msg, wParam, lParam);
}

// Whatever ends a drag releases the mouse inside the control's own handling of it; the host's
// answer to the release destroys the control there, and the control must not touch its freed
// record afterwards (AddressSanitizer natively): focus loss, the host's own destruction of it,
// the button-up.
TEST_F(ReentryTest, TrackBarDestroyedInsideItsOwnReleaseOfTheMouse)
{
    static const struct {
        const char *pszName;
        void (*fn)(HWND hwnd);
    } kEnds[] = {
        {"focus moves away", [](HWND) { SetFocus(NULL); }},
        {"the host destroys it", [](HWND h) { DestroyWindow(h); }},
        {"button up", [](HWND h) { SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(0, 10)); }},
    };
    for (const auto &end : kEnds) {
        SCOPED_TRACE(end.pszName);
        HWND hwnd = CreateTrackBar();
        int x = TrackBarThumbColumn(hwnd);
        CursorToClient(hwnd, x, 10);
        SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
        ASSERT_EQ(GetCapture(), hwnd);
        ASSERT_EQ(GetFocus(), hwnd);
        s_nReleases = 0;
        s_pfnTrackBar = (WNDPROC)SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)DestroyOnReleaseProc);
        end.fn(hwnd);
        EXPECT_EQ(s_nReleases, 1);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(m_nNotifications, 0);
    }
}

// A move repaints the thumb at once, before the notification: a host's subclass that destroys
// the control from that WM_PAINT ends the move there, with no notification.
WNDPROC s_pfnPainted;
LRESULT CALLBACK DestroyOnPaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        DestroyWindow(hwnd);
        return 0;
    }
    return CallWindowProcA(s_pfnPainted, hwnd, msg, wParam, lParam);
}

TEST_F(ReentryTest, TrackBarDestroyedInsideTheRepaintOfItsMove)
{
    for (const Mover &m : MOVERS) {
        SCOPED_TRACE(m.pszName);
        HWND hwnd = CreateTrackBar();
        UpdateWindow(GetParent(hwnd));
        m.fn(hwnd, [&] {
            s_pfnPainted = (WNDPROC)SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)DestroyOnPaintProc);
        });
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(GetCapture(), nullptr);
        RunTimers(300);
        EXPECT_EQ(m_nNotifications, m.nBefore) << "no notification after the destruction";
        m_nNotifications = 0;
    }
}

// The ink meter's click: the parent sends commands back inside WM_COMMAND, or destroys it.
TEST_F(ReentryTest, InkMeterClickAnsweredWithCommandsOrDestruction)
{
    InkMeterParams block;
    ZeroMemory(&block, sizeof block);
    block.anInk[0] = 3;
    block.nSlot = 3;
    block.nHeightPct = 80;
    block.nOption2 = 42;  // control ID
    HWND hwnd = CreateControl(QV_INKMETER_CLASS, 10, 10, 40, 80);
    SendMessageA(hwnd, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);

    int nLevelInside = -1;
    m_onNotify = [&](UINT msg, WPARAM wParam, LPARAM lParam) {
        ASSERT_EQ(msg, (UINT)WM_COMMAND);
        EXPECT_EQ(wParam, (WPARAM)42);
        EXPECT_EQ((HWND)lParam, hwnd);
        block.anInk[3] = 40;
        SendMessageA(hwnd, WM_USER, IMC_SLOT_LEVEL, (LPARAM)&block);
        nLevelInside = ((const InkMeterData *)GetWindowLongPtrA(hwnd, 0))->anInk[3];
        SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
    };
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(nLevelInside, 40);
    const InkMeterData *pData = (const InkMeterData *)GetWindowLongPtrA(hwnd, 0);
    EXPECT_EQ(pData->anInk[3], 0) << "WM_ENABLE FALSE from inside emptied the levels";
    EXPECT_EQ(pData->nDispCode, IMC_SLOT_LEVEL);
    PumpMessages();

    m_onNotify = [&](UINT, WPARAM, LPARAM) { DestroyWindow(hwnd); };
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(m_nNotifications, 2);
    PumpMessages();
}

}  // namespace
