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

// WM_MOVE and WM_SIZE for the parts of a move that changed the client area.
LRESULT WindowPosChanged(HWND hwnd, const WINDOWPOS *wp)
{
    Window *w = GetWnd(hwnd);
    if (!wp)
        return 0;
    if (!(wp->flags & SWP_NOCLIENTMOVE)) {
        POINT o = ClientOffset(w);
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    }
    if (!(w = GetWnd(hwnd)))
        return 0;
    if (!(wp->flags & SWP_NOCLIENTSIZE)) {
        RECT rc = ClientRect(w);
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    }
    return 0;
}

// A child asks its parent first; a nonzero answer is the child's.
LRESULT MouseActivate(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hwnd);
    if ((w->style & WS_CHILD) && w->parent) {
        LRESULT r = SendMessageA(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r)
            return r;
    }
    return MA_ACTIVATE;
}

// A child's parent may set the cursor first; over the client area, the class cursor.
LRESULT SetCursorDefault(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hwnd);
    if ((w->style & WS_CHILD) && w->parent && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    if (LOWORD(lParam) == HTCLIENT && (w = GetWnd(hwnd)) && w->cls->hCursor) {
        SetCursor(w->cls->hCursor);
        return TRUE;
    }
    return FALSE;
}

// Redrawing off: the window counts as hidden (nothing collects an update region); back on:
// visible again, as Windows's default handling does.
void SetRedraw(HWND hwnd, bool on)
{
    Window *w = GetWnd(hwnd);
    if (on) {
        w->style |= WS_VISIBLE;
    } else {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_ALLCHILDREN | RDW_VALIDATE);
        if ((w = GetWnd(hwnd)))
            w->style &= ~WS_VISIBLE;
    }
}

LRESULT GetText(const Window *w, WPARAM cch, LPSTR buf)
{
    if (!cch || !buf)
        return 0;
    lstrcpynA(buf, AnsiFromWide(w->text).c_str(), static_cast<int>(cch));
    return lstrlenA(buf);
}

// Text in window text colour on the face colour (the window colour for edits and lists), and
// the brush of that background.
LRESULT CtlColor(UINT msg, HDC hdc)
{
    int back = (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(back));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// WM_PRINT as Windows documents it: nothing for a hidden window under PRF_CHECKVISIBLE; the
// frame (our windows paint none, but the client then lies at its place in the window); the
// background (WM_ERASEBKGND) and the client (WM_PRINTCLIENT) in the given DC; then WM_PRINT
// to each visible child, bottom of the z-order first, with the DC's origin at the child's
// corner. Owned windows are not printed.
LRESULT PrintDefault(Window *w, HDC hdc, LPARAM lParam)
{
    HWND hwnd = w->hwnd;
    if ((lParam & PRF_CHECKVISIBLE) && !IsWindowVisible(hwnd))
        return 0;
    POINT ptOld;
    POINT ptClient = {0, 0};
    if (lParam & PRF_NONCLIENT)
        ptClient = {w->client.left, w->client.top};
    OffsetViewportOrgEx(hdc, ptClient.x, ptClient.y, &ptOld);
    if (lParam & PRF_ERASEBKGND)
        SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
    if (lParam & PRF_CLIENT)
        SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), lParam);
    if (lParam & PRF_CHILDREN) {
        std::vector<HWND> children = w->children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Window *c = GetWnd(*it);
            if (!c || !(c->style & WS_VISIBLE))
                continue;
            // The child's corner, or its client's when its frame is not printed either.
            POINT ptChild;
            int dx = c->rc.left + ((lParam & PRF_NONCLIENT) ? 0 : c->client.left);
            int dy = c->rc.top + ((lParam & PRF_NONCLIENT) ? 0 : c->client.top);
            OffsetViewportOrgEx(hdc, dx, dy, &ptChild);
            SendMessageA(*it, WM_PRINT, reinterpret_cast<WPARAM>(hdc), lParam);
            SetViewportOrgEx(hdc, ptChild.x, ptChild.y, NULL);
        }
    }
    SetViewportOrgEx(hdc, ptOld.x, ptOld.y, NULL);
    return 0;
}

}  // namespace

extern "C" {

BOOL WINAPI PrintWindow(HWND hwnd, HDC hdcBlt, UINT nFlags)
{
    if (!GetWnd(hwnd) || !hdcBlt)
        return FALSE;
    LPARAM lFlags = PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN | PRF_OWNED;
    if (!(nFlags & PW_CLIENTONLY))
        lFlags |= PRF_NONCLIENT;
    SendMessageA(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(hdcBlt), lFlags);
    return TRUE;
}

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hWnd);
    if (!w)
        return 0;
    switch (Msg) {
    case WM_NCCREATE: {
        auto *cs = reinterpret_cast<const CREATESTRUCTA *>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            w->text = WideFromAnsi(cs->lpszName);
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
    case WM_PRINT:
        return PrintDefault(w, reinterpret_cast<HDC>(wParam), lParam);
    case WM_ERASEBKGND:
        return EraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_WINDOWPOSCHANGED:
        return WindowPosChanged(hWnd, reinterpret_cast<const WINDOWPOS *>(lParam));
    case WM_ACTIVATE:
        // The activated window takes the keyboard focus.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE))
            SetFocus(hWnd);
        return 0;
    case WM_MOUSEACTIVATE:
        return MouseActivate(hWnd, wParam, lParam);
    case WM_SETCURSOR:
        return SetCursorDefault(hWnd, wParam, lParam);
    case WM_SETREDRAW:
        SetRedraw(hWnd, wParam != 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SETTEXT:
        w->text = WideFromAnsi(reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return GetText(w, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(AnsiFromWide(w->text).size());
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
        return CtlColor(Msg, reinterpret_cast<HDC>(wParam));
    case WM_GETDLGCODE:
    case WM_SHOWWINDOW:
    case WM_CANCELMODE:
    default:
        return 0;
    }
}

}  // extern "C"
