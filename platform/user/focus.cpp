// Keyboard focus and window activation, following Windows's order of messages: SetFocus of a
// window in an inactive top-level window first activates that window (WM_NCACTIVATE,
// WM_ACTIVATE, whose default handling focuses the top-level window), then WM_KILLFOCUS goes to
// the old focus and WM_SETFOCUS to the new one, synchronously.
#include "user_internal.h"

namespace qvuser {

namespace {

HWND g_focus = nullptr;
HWND g_active = nullptr;

HWND SetFocusWindow(HWND hwnd)
{
    HWND previous = g_focus;
    g_focus = hwnd;
    if (previous && GetWnd(previous)) {
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
        if (g_focus != hwnd)
            return previous;  // changed by the message
    }
    if (hwnd && GetWnd(hwnd)) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, CHILDID_SELF);  // as Wine does
        SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

bool SetActive(HWND hwnd, bool focus)
{
    HWND previous = g_active;
    if (previous == hwnd)
        return true;
    if (previous && GetWnd(previous)) {
        SendMessageA(previous, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
        SendMessageA(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
    }
    g_active = hwnd;
    bool appChanged = !previous != !hwnd;
    if (appChanged) {
        for (HWND top : std::vector<HWND>(TopLevels()))
            SendMessageA(top, WM_ACTIVATEAPP, hwnd != nullptr, 0);
    }
    if (hwnd && GetWnd(hwnd)) {
        SendMessageA(hwnd, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(previous));
        SendMessageA(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
    }
    if (focus && g_active == hwnd) {
        if (!g_focus || !hwnd || RootOf(g_focus) != hwnd)
            SetFocusWindow(hwnd);
    }
    return true;
}

}  // namespace

// A window that is hidden loses the focus to its parent (or to nobody at top level).
void FocusOnHide(HWND hwnd)
{
    if (g_focus && (g_focus == hwnd || IsDescendant(hwnd, g_focus))) {
        Window *w = GetWnd(hwnd);
        SetFocus(w && w->parent ? w->parent : nullptr);
    }
}

// A destroyed window keeps neither focus nor activation; no messages are sent for it.
void FocusOnDestroy(HWND hwnd)
{
    if (g_focus == hwnd)
        g_focus = nullptr;
    if (g_active == hwnd)
        g_active = nullptr;
}

void ActivateOther(HWND hwnd)
{
    HWND other = nullptr;
    for (HWND top : TopLevels()) {
        Window *t = GetWnd(top);
        if (top != hwnd && t && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED) &&
            !(t->exStyle & WS_EX_NOACTIVATE)) {
            other = top;
            break;
        }
    }
    SetActive(other, true);
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

// Returns the previous focus window; NULL (and no change) for an invalid window, a disabled
// one or one inside a disabled parent.
HWND WINAPI SetFocus(HWND hWnd)
{
    HWND previous = g_focus;
    if (!hWnd) {
        if (!previous)
            return nullptr;
        return SetFocusWindow(nullptr);
    }
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (hWnd == previous)
        return previous;
    HWND top = hWnd;
    for (;;) {
        Window *t = GetWnd(top);
        if (t->style & (WS_MINIMIZE | WS_DISABLED))
            return nullptr;
        if (!(t->style & WS_CHILD) || !t->parent)
            break;
        top = t->parent;
    }
    if (top != g_active) {
        SetActive(top, false);
        if (!GetWnd(hWnd) || top != g_active)
            return nullptr;
    }
    return SetFocusWindow(hWnd);
}

HWND WINAPI GetFocus(void)
{
    return GetWnd(g_focus) ? g_focus : nullptr;
}

HWND WINAPI SetActiveWindow(HWND hWnd)
{
    HWND previous = g_active;
    if (hWnd) {
        Window *w = GetWnd(hWnd);
        if (!w || w == Desktop() || (w->style & WS_CHILD)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if (w->style & WS_DISABLED)
            return nullptr;
    }
    SetActive(hWnd, true);
    return previous;
}

HWND WINAPI GetActiveWindow(void)
{
    return GetWnd(g_active) ? g_active : nullptr;
}

HWND WINAPI GetForegroundWindow(void)
{
    return GetActiveWindow();
}

BOOL WINAPI SetForegroundWindow(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    if (!w || (w->style & WS_CHILD))
        return FALSE;
    SetActive(RootOf(hWnd), true);
    return TRUE;
}

}  // extern "C"
