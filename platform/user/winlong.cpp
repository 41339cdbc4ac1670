// Window data: extra bytes, style, identifier, procedure, user data; window text; enabling.
#include "user_internal.h"

#include <cstring>

namespace qvuser {

namespace {

// Extra bytes at a non-negative index, read as `size` bytes (4 or pointer-sized).
bool ExtraSlot(Window *w, int nIndex, size_t size, BYTE **slot)
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) + size > w->extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    *slot = w->extra.data() + nIndex;
    return true;
}

LONG_PTR GetLong(HWND hWnd, int nIndex, size_t size)
{
    Window *w = GetWnd(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (nIndex >= 0) {
        BYTE *slot;
        if (!ExtraSlot(w, nIndex, size, &slot))
            return 0;
        if (size == sizeof(LONG)) {
            LONG v;
            memcpy(&v, slot, sizeof v);
            return v;
        }
        LONG_PTR v;
        memcpy(&v, slot, sizeof v);
        return v;
    }
    if (nIndex == GWLP_WNDPROC && size < sizeof(LONG_PTR)) {
        SetLastError(ERROR_INVALID_INDEX);  // a procedure does not fit 32 bits here, as on Win64
        return 0;
    }
    switch (nIndex) {
    case GWL_STYLE:
        return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(w->exStyle);
    case GWLP_ID:
        return w->id;
    case GWLP_USERDATA:
        return w->userData;
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->hInstance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR SetLong(HWND hWnd, int nIndex, LONG_PTR value, size_t size)
{
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(w ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (nIndex >= 0) {
        BYTE *slot;
        if (!ExtraSlot(w, nIndex, size, &slot))
            return 0;
        LONG_PTR old;
        if (size == sizeof(LONG)) {
            LONG o, v = static_cast<LONG>(value);
            memcpy(&o, slot, sizeof o);
            memcpy(slot, &v, sizeof v);
            old = o;
        } else {
            memcpy(&old, slot, sizeof old);
            memcpy(slot, &value, sizeof value);
        }
        SetLastError(0);
        return old;
    }
    if (nIndex == GWLP_WNDPROC && size < sizeof(LONG_PTR)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    LONG_PTR old = 0;
    switch (nIndex) {
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        STYLESTRUCT ss;
        ss.styleOld = nIndex == GWL_STYLE ? w->style : w->exStyle;
        ss.styleNew = static_cast<DWORD>(value);
        old = static_cast<LONG>(ss.styleOld);
        SendMessageA(hWnd, WM_STYLECHANGING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ss));
        if (!(w = GetWnd(hWnd)))
            return 0;
        if (nIndex == GWL_STYLE)
            w->style = ss.styleNew;
        else
            w->exStyle = ss.styleNew;
        SendMessageA(hWnd, WM_STYLECHANGED, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ss));
        break;
    }
    case GWLP_ID:
        old = w->id;
        w->id = value;
        break;
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = value;
        break;
    case GWLP_WNDPROC:
        if (!value) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->hInstance);
        w->hInstance = reinterpret_cast<HINSTANCE>(value);
        break;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    SetLastError(0);
    return old;
}

}  // namespace

}  // namespace qvuser

using namespace qvuser;

extern "C" {

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex)
{
    return static_cast<LONG>(GetLong(hWnd, nIndex, sizeof(LONG)));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong)
{
    return static_cast<LONG>(SetLong(hWnd, nIndex, dwNewLong, sizeof(LONG)));
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex)
{
    return GetLong(hWnd, nIndex, sizeof(LONG_PTR));
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    return SetLong(hWnd, nIndex, dwNewLong, sizeof(LONG_PTR));
}

WORD WINAPI GetWindowWord(HWND hWnd, int nIndex)
{
    Window *w = GetWnd(hWnd);
    if (!w || nIndex < 0 || static_cast<size_t>(nIndex) + 2 > w->extra.size())
        return 0;
    WORD v;
    memcpy(&v, w->extra.data() + nIndex, sizeof v);
    return v;
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    if (!GetWnd(hWnd))
        return FALSE;
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    if (!lpString || nMaxCount <= 0)
        return 0;
    lpString[0] = 0;
    if (!GetWnd(hWnd))
        return 0;
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                         reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd)
{
    if (!GetWnd(hWnd))
        return 0;
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// Returns whether the window was disabled before. Disabling takes the focus and the mouse
// capture away from the window, as on Windows.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable)
{
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (bEnable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessageA(hWnd, WM_ENABLE, TRUE, 0);
    } else if (!bEnable && !wasDisabled) {
        SendMessageA(hWnd, WM_CANCELMODE, 0, 0);
        if (!(w = GetWnd(hWnd)))
            return FALSE;
        w->style |= WS_DISABLED;
        if (GetFocus() == hWnd)
            SetFocus(nullptr);
        HWND cap = GetCapture();
        if (cap && (cap == hWnd || IsChild(hWnd, cap)))
            ReleaseCapture();
        SendMessageA(hWnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

}  // extern "C"
