// Messages that reach a control while it has no record (before WM_CREATE, after WM_DESTROY),
// and WM_DESTROY in the middle of a key repeat and of a drag: the timer killed, the capture
// released, the message-filter hook removed.
#include <gtest/gtest.h>

#include "hostile_fixture.h"
#include "inkmeter.h"

namespace {

const char *const CLASSES[] = {QV_INKMETER_CLASS, QV_TRACKBAR_CLASS};

// Everything a host or the system might send; WM_USER with every code of both controls.
void SendEverything(HWND hwnd, WNDPROC pfn)
{
    InkMeterParams block;
    ZeroMemory(&block, sizeof block);
    block.nOption2 = 7;
    for (UINT code = 0; code <= 40; code++)
        CallWindowProcA(pfn, hwnd, WM_USER, code, (LPARAM)&block);
    const UINT msgs[] = {WM_ENABLE,   WM_PAINT,   WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP,
                         WM_KEYDOWN,  WM_KEYUP,   WM_TIMER,       WM_SETFOCUS,  WM_KILLFOCUS,
                         WM_DESTROY};
    for (UINT msg : msgs) {
        WPARAM w = msg == WM_KEYDOWN || msg == WM_KEYUP ? VK_RIGHT : msg == WM_MOUSEMOVE ? MK_LBUTTON : 0;
        CallWindowProcA(pfn, hwnd, msg, w, MAKELPARAM(5, 5));
        CallWindowProcA(pfn, hwnd, WM_KEYDOWN, VK_HOME, KEY_FIRST);
    }
}

WNDPROC ClassProc(HMODULE hLib, const char *pszClass)
{
    WNDCLASSA wc;
    return GetClassInfoA(hLib, pszClass, &wc) ? wc.lpfnWndProc : nullptr;
}

LRESULT CALLBACK DefaultProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class LifecycleTest : public HostileTest {};

// Before WM_CREATE a control's window extra bytes are zero: no record. The controls'
// procedures, given a window in that state (a window of a class of the test with the same
// 40 zeroed extra bytes), handle every message the default way.
TEST_F(LifecycleTest, MessagesBeforeCreateFindNoRecord)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = DefaultProc;
    wc.cbWndExtra = 40;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvNoRecordYet";
    RegisterClassA(&wc);
    for (const char *pszClass : CLASSES) {
        SCOPED_TRACE(pszClass);
        HWND hwnd = CreateChild("QvNoRecordYet", GetModuleHandleA(NULL), m_hwndHost, 10, 10, 60, 30);
        ASSERT_NE(hwnd, nullptr);
        WNDPROC pfn = ClassProc(m_hLib, pszClass);
        ASSERT_NE(pfn, nullptr);
        SendEverything(hwnd, pfn);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), 0) << "nothing stored";
        EXPECT_EQ(CallWindowProcA(pfn, hwnd, WM_USER, TB_GETPOS, 0), 0);
        EXPECT_EQ(m_nNotifications, 0);
        DestroyWindow(hwnd);
    }
    UnregisterClassA("QvNoRecordYet", GetModuleHandleA(NULL));
}

// After WM_DESTROY the record is gone (the window itself still exists while its parent's
// destruction goes on, or while a host keeps sending): every message, a second WM_DESTROY
// included, takes the default path and touches no freed memory.
TEST_F(LifecycleTest, MessagesAfterDestroyFindNoRecord)
{
    for (const char *pszClass : CLASSES) {
        SCOPED_TRACE(pszClass);
        HWND hwnd = CreateControl(pszClass, 10, 10, 60, 30);
        ASSERT_NE(hwnd, nullptr);
        PumpMessages();
        WNDPROC pfn = (WNDPROC)GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
        CallWindowProcA(pfn, hwnd, WM_DESTROY, 0, 0);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), 0) << "the freed record is not left in slot 0";
        SendEverything(hwnd, pfn);
        EXPECT_EQ(SendMessageA(hwnd, WM_USER, TB_GETPOS, 0), 0);
        PumpMessages();
        EXPECT_EQ(m_nNotifications, 0);
        EXPECT_TRUE(DestroyWindow(hwnd)) << "its real destruction sends WM_DESTROY once more";
    }
}

// Counts what reaches a control after its own procedure has been taken away.
int g_nTimers, g_nKeys;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_TIMER)
        g_nTimers++;
    if (msg == WM_KEYDOWN)
        g_nKeys++;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Runs the message filter as a dialog's modal loop would, for a right-arrow key-down aimed at
// hwnd: every track bar hook still installed forwards it to hwnd.
void FilterRightArrow(HWND hwnd)
{
    MSG msg;
    ZeroMemory(&msg, sizeof msg);
    msg.hwnd = hwnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RIGHT;
    msg.lParam = KEY_FIRST;
    CallMsgFilterA(&msg, MSGF_DIALOGBOX);
}

// WM_DESTROY while the arrow key repeats, and while the thumb is dragged: the control's own
// handler ends both before freeing the record. The window is kept (the handler is called
// directly, then the window gets a procedure of the test's) so that a timer still running or
// a hook still installed would show.
TEST_F(LifecycleTest, DestroyDuringRepeatAndDragEndsThem)
{
    for (bool bDrag : {false, true}) {
        SCOPED_TRACE(bDrag ? "during a drag" : "during the key repeat");
        HWND hwnd = CreateTrackBar();
        WNDPROC pfn = (WNDPROC)GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
        if (bDrag) {
            int x = TrackBarThumbColumn(hwnd);
            CursorToClient(hwnd, x, 10);
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
            ASSERT_EQ(GetCapture(), hwnd);
        } else {
            SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, KEY_FIRST);
            SendMessageA(hwnd, WM_KEYDOWN, VK_RIGHT, KEY_REPEAT);  // the timer runs now
        }
        // While the control lives, its hook forwards the key: the check below can see one.
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)CountingProc);
        g_nKeys = 0;
        FilterRightArrow(hwnd);
        EXPECT_EQ(g_nKeys, 1) << "the live control's hook forwards the key";
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)pfn);

        CallWindowProcA(pfn, hwnd, WM_DESTROY, 0, 0);
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)CountingProc);
        g_nTimers = g_nKeys = 0;
        EXPECT_NE(GetCapture(), hwnd) << "capture released";
        RunTimers(350);
        EXPECT_EQ(g_nTimers, 0) << "repeat timer killed";
        FilterRightArrow(hwnd);
        EXPECT_EQ(g_nKeys, 0) << "hook removed: nothing forwarded";
        DestroyWindow(hwnd);
        PumpMessages();
    }
}

// A host frees the library while an ink meter and a track bar (its key repeat running) exist.
// The library's code goes with it, so those windows must not reach their procedures again:
// the test lets each control release what it holds first (its WM_DESTROY handler, called
// directly), gives the windows a procedure of its own, then frees the library. The detach
// completes, the unregistration fails quietly for the classes with windows, and the host
// goes on: no timer of the track bar fires and no hook of it is left in the thread's chain
// (running it would jump into the unloaded library).
TEST(LibraryFree, WhileBothControlsExistTheHostGoesOn)
{
    HMODULE hLib = LoadQvLib();
    ASSERT_NE(hLib, nullptr);
    HWND hwndHost = CreateHostWindow();
    HWND hwndInk = CreateChild(QV_INKMETER_CLASS, hLib, hwndHost, 10, 10, 40, 80);
    HWND hwndTrack = CreateChild(QV_TRACKBAR_CLASS, hLib, hwndHost, 60, 10, 150, 30);
    ASSERT_TRUE(hwndInk && hwndTrack);
    SendMessageA(hwndTrack, WM_KEYDOWN, VK_RIGHT, KEY_FIRST);
    SendMessageA(hwndTrack, WM_KEYDOWN, VK_RIGHT, KEY_REPEAT);  // the repeat timer runs
    PumpMessages();
    for (HWND hwnd : {hwndInk, hwndTrack}) {
        WNDPROC pfn = (WNDPROC)GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
        CallWindowProcA(pfn, hwnd, WM_DESTROY, 0, 0);
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)CountingProc);
    }
    EXPECT_TRUE(FreeLibrary(hLib));
    EXPECT_EQ(GetModuleHandleA(QV_LIBRARY_FILE), nullptr) << "the library is unloaded";
    g_nTimers = g_nKeys = 0;
    RunTimers(350);
    FilterRightArrow(hwndTrack);
    EXPECT_EQ(g_nTimers, 0);
    EXPECT_EQ(g_nKeys, 0);
    EXPECT_TRUE(IsWindow(hwndInk) && IsWindow(hwndTrack));
    EXPECT_TRUE(DestroyWindow(hwndHost));
    PumpMessages();
    // With their windows gone, the classes the detach could not unregister can go now.
    EXPECT_TRUE(UnregisterClassA(QV_INKMETER_CLASS, hLib));
    EXPECT_TRUE(UnregisterClassA(QV_TRACKBAR_CLASS, hLib));
    HMODULE hAgain = LoadQvLib();
    ASSERT_NE(hAgain, nullptr) << "the library loads again";
    EXPECT_TRUE(FreeLibrary(hAgain));
}

}  // namespace
