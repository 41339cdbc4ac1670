// DefWindowProcA: the default handling that Windows gives every message a procedure passes on.
#include "user_internal.h"

#include <cstring>

using namespace qvuser;

namespace {

// A class brush may be a system colour index plus one, as Windows allows.
HBRUSH ResolveBrush(HBRUSH hbr)
{
    ULONG_PTR v = reinterpret_cast<ULONG_PTR>(hbr);
    if (v >= 1 && v <= COLOR_MENUBAR + 1)
        return GetSysColorBrush(static_cast<int>(v - 1));
    return hbr;
}

LRESULT EraseBackground(HWND hwnd, HDC hdc)
{
    Window *w = GetWnd(hwnd);
    if (!w || !w->cls->hbrBackground || !hdc)
        return 0;
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, ResolveBrush(w->cls->hbrBackground));
    return 1;
}

}  // namespace

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hWnd);
    if (!w)
        return 0;
    switch (Msg) {
    case WM_NCCREATE: {
        auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            w->text = cs->lpszName;
        return TRUE;
    }
    case WM_NCCALCSIZE:
        return DefNcCalcSize(w, wParam, lParam);
    case WM_NCPAINT:
        return 0;
    case WM_NCHITTEST:
        return DefNcHitTest(w, lParam);
    case WM_NCACTIVATE:
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hWnd, &ps))
            EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED: {
        auto *wp = reinterpret_cast<const WINDOWPOS *>(lParam);
        if (!wp)
            return 0;
        if (!(wp->flags & SWP_NOCLIENTMOVE)) {
            POINT o = ClientOffset(w);
            SendMessageA(hWnd, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
        }
        if (!(w = GetWnd(hWnd)))
            return 0;
        if (!(wp->flags & SWP_NOCLIENTSIZE)) {
            RECT rc = ClientRect(w);
            SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
        }
        return 0;
    }
    case WM_ACTIVATE:
        // The activated window takes the keyboard focus.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE))
            SetFocus(hWnd);
        return 0;
    case WM_MOUSEACTIVATE:
        if ((w->style & WS_CHILD) && w->parent) {
            LRESULT r = SendMessageA(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r)
                return r;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR:
        if ((w->style & WS_CHILD) && w->parent && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && (w = GetWnd(hWnd)) && w->cls->hCursor) {
            SetCursor(w->cls->hCursor);
            return TRUE;
        }
        return FALSE;
    case WM_SETREDRAW:
        // Redrawing off: the window counts as hidden (nothing collects an update region);
        // back on: visible again, as Windows's default handling does.
        if (wParam) {
            w->style |= WS_VISIBLE;
        } else {
            RedrawWindow(hWnd, nullptr, nullptr, RDW_ALLCHILDREN | RDW_VALIDATE);
            if ((w = GetWnd(hWnd)))
                w->style &= ~WS_VISIBLE;
        }
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        if (!wParam || !lParam)
            return 0;
        LPSTR buf = reinterpret_cast<LPSTR>(lParam);
        lstrcpynA(buf, w->text.c_str(), static_cast<int>(wParam));
        return lstrlenA(buf);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR: {
        // Text in window text colour on the face colour (the window colour for edits and
        // lists), and the brush of that background.
        HDC hdc = reinterpret_cast<HDC>(wParam);
        int back = (Msg == WM_CTLCOLOREDIT || Msg == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW : COLOR_BTNFACE;
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(back));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
    }
    case WM_GETDLGCODE:
    case WM_SHOWWINDOW:
    case WM_CANCELMODE:
    default:
        return 0;
    }
}

}  // extern "C"
