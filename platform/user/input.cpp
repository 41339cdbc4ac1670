// Mouse capture, the cursor position and shape, and the keyboard state.
//
// Mouse and keyboard messages that a host posts or sends go to the window they name; there is
// no input device, so the keyboard state is never pressed.
#include "user_internal.h"

namespace qvuser {

namespace {

HWND g_capture = nullptr;
POINT g_cursorPos = {0, 0};
HCURSOR g_cursor = nullptr;
int g_cursorCount = 0;

// Cursors of the system are stable small handles, one per identifier.
constexpr uintptr_t kCursorBase = 0x10000;

// The capture changes before WM_CAPTURECHANGED reaches the old window (even when the same
// window captures again, as Windows and Wine do).
HWND SetCaptureWindow(HWND hwnd)
{
    HWND previous = g_capture;
    g_capture = hwnd;
    if (previous && GetWnd(previous))
        SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

}  // namespace

}  // namespace qvuser

using namespace qvuser;

extern "C" {

HWND WINAPI SetCapture(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HWND previous = GetWnd(g_capture) ? g_capture : nullptr;
    SetCaptureWindow(hWnd);
    return previous;
}

BOOL WINAPI ReleaseCapture(void)
{
    if (g_capture)
        SetCaptureWindow(nullptr);
    return TRUE;
}

HWND WINAPI GetCapture(void)
{
    return GetWnd(g_capture) ? g_capture : nullptr;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint)
{
    if (!lpPoint)
        return FALSE;
    *lpPoint = g_cursorPos;
    return TRUE;
}

// The position is clamped to the screen, as Windows does.
BOOL WINAPI SetCursorPos(int X, int Y)
{
    RECT rc = Desktop()->rc;
    g_cursorPos.x = X < rc.left ? rc.left : (X >= rc.right ? rc.right - 1 : X);
    g_cursorPos.y = Y < rc.top ? rc.top : (Y >= rc.bottom ? rc.bottom - 1 : Y);
    return TRUE;
}

// Only the system's cursors exist (instance NULL and an IDC_ identifier).
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    if (hInstance || !IS_INTRESOURCE(lpCursorName))
        return nullptr;
    ULONG_PTR id = reinterpret_cast<ULONG_PTR>(lpCursorName);
    if (id < 32512 || id > 32660)
        return nullptr;
    return reinterpret_cast<HCURSOR>(kCursorBase + id);
}

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    if (hInstance || !IS_INTRESOURCE(lpIconName))
        return nullptr;
    ULONG_PTR id = reinterpret_cast<ULONG_PTR>(lpIconName);
    if (id < 32512 || id > 32520)
        return nullptr;
    return reinterpret_cast<HICON>(2 * kCursorBase + id);
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = g_cursor;
    g_cursor = hCursor;
    return previous;
}

HCURSOR WINAPI GetCursor(void)
{
    return g_cursor;
}

int WINAPI ShowCursor(BOOL bShow)
{
    return bShow ? ++g_cursorCount : --g_cursorCount;
}

SHORT WINAPI GetKeyState(int nVirtKey)
{
    return 0;
}

SHORT WINAPI GetAsyncKeyState(int vKey)
{
    return 0;
}

BOOL WINAPI MessageBeep(UINT uType)
{
    return TRUE;
}

}  // extern "C"
