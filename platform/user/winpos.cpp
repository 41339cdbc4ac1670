// Window positions, sizes, showing and hiding, coordinate mapping.
//
// Our windows have no non-client area: the client rectangle is the window rectangle, and a
// top-level window's rectangle is in screen coordinates. SetWindowPos follows Windows's order:
// WM_WINDOWPOSCHANGING, WM_NCCALCSIZE when the size changes, the change and its repaint,
// activation, WM_WINDOWPOSCHANGED (whose default handling sends WM_MOVE and WM_SIZE).
#include "user_internal.h"

#include <gdi/gdi_window.h>

#include <algorithm>

namespace qvuser {

namespace {

constexpr UINT kNoPosChange = SWP_NOSIZE | SWP_NOMOVE | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE | SWP_NOZORDER;
constexpr UINT kStatusFlags = kNoPosChange | SWP_FRAMECHANGED | SWP_HIDEWINDOW | SWP_SHOWWINDOW;

void Reorder(Window *w, HWND after)
{
    Window *p = w->parent ? GetWnd(w->parent) : Desktop();
    auto &v = p->children;
    v.erase(std::remove(v.begin(), v.end(), w->hwnd), v.end());
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
        v.insert(v.begin(), w->hwnd);
    else if (after == HWND_BOTTOM)
        v.push_back(w->hwnd);
    else {
        auto it = std::find(v.begin(), v.end(), after);
        v.insert(it == v.end() ? v.begin() : it + 1, w->hwnd);
    }
}

bool AtPosition(Window *w, HWND after)
{
    Window *p = w->parent ? GetWnd(w->parent) : Desktop();
    auto &v = p->children;
    auto it = std::find(v.begin(), v.end(), w->hwnd);
    if (after == HWND_TOP)
        return it == v.begin();
    if (after == HWND_BOTTOM)
        return it + 1 == v.end();
    return it != v.begin() && *(it - 1) == after;
}

// What the parent must repaint where a child was, and the child where it now is.
void RepaintAfterChange(HWND hwnd, const RECT &rcOld, const RECT &clientOld, bool wasVisible, UINT flags)
{
    Window *w = GetWnd(hwnd);
    if (!w || (flags & SWP_NOREDRAW))
        return;
    bool visible = (w->style & WS_VISIBLE) != 0;
    RECT rcNew = w->rc;
    const UINT area = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME;
    if (w->parent && wasVisible && (!visible || !EqualRect(&rcOld, &rcNew))) {
        // The uncovered part of the old place, in the parent's client coordinates.
        gdi::RectList exposed{rcOld};
        if (visible)
            gdi::RegionSubtractRect(exposed, rcNew);
        for (const RECT &r : exposed)
            InvalidateWindowRect(w->parent, &r, area);
    }
    if (!visible)
        return;
    // Sizes of the client area, where the window paints.
    int cxOld = clientOld.right - clientOld.left, cyOld = clientOld.bottom - clientOld.top;
    int cx = w->client.right - w->client.left, cy = w->client.bottom - w->client.top;
    bool sized = cx != cxOld || cy != cyOld || rcNew.right - rcNew.left != rcOld.right - rcOld.left ||
                 rcNew.bottom - rcNew.top != rcOld.bottom - rcOld.top;
    bool moved = rcNew.left != rcOld.left || rcNew.top != rcOld.top;
    UINT cs = w->cls->style;
    if (!wasVisible || (w->parent && moved) || (!w->parent && sized) ||
        ((cs & CS_HREDRAW) && cx != cxOld) || ((cs & CS_VREDRAW) && cy != cyOld)) {
        // Shown, a child moved on the shared surface (its old pixels are not copied), a new
        // surface, or a class that redraws on resizing: all of it.
        InvalidateWindowRect(hwnd, nullptr, area);
    } else if (sized) {
        RECT right = {cxOld, 0, cx, cy}, bottom = {0, cyOld, cx, cy};
        InvalidateWindowRect(hwnd, &right, area);
        InvalidateWindowRect(hwnd, &bottom, area);
    }
}

}  // namespace

// A top-level window's surface follows its size; the old picture is gone, so everything is
// repainted (RepaintAfterChange).
void SurfaceForResize(Window *w)
{
    if (w->parent)
        return;
    int cx = std::max<int>(w->rc.right - w->rc.left, 1), cy = std::max<int>(w->rc.bottom - w->rc.top, 1);
    ReleaseWindowDCs(w->hwnd);
    if (w->surface)
        DeleteObject(w->surface);
    w->surface = QvGdiCreateSurface(cx, cy);
}

namespace {

// As Windows does unless SWP_DEFERERASE: the parent's uncovered background is erased at once
// when a child is hidden, resized or moved in the z-order (not for a plain move, measured
// under Wine), and a top-level window being shown at once too; the rest is painted with the
// next WM_PAINT.
void EraseAfterChange(HWND hwnd, UINT requested, UINT flags)
{
    Window *w = GetWnd(hwnd);
    if (!w || (requested & (SWP_DEFERERASE | SWP_NOREDRAW)))
        return;
    const UINT kNoGeometry = SWP_NOSIZE | SWP_NOCLIENTSIZE | SWP_NOZORDER;
    bool geometry = (flags & kNoGeometry) != kNoGeometry;
    if ((flags & SWP_HIDEWINDOW) || (!(flags & SWP_SHOWWINDOW) && geometry))
        EraseWindowNow(w->parent ? w->parent : hwnd);
    else if ((flags & SWP_SHOWWINDOW) && !w->parent)
        EraseWindowNow(hwnd);
}

}  // namespace

}  // namespace qvuser

using namespace qvuser;

extern "C" {

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    UINT flags = uFlags & ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE);
    if (flags & SWP_NOSIZE) {
        cx = w->rc.right - w->rc.left;
        cy = w->rc.bottom - w->rc.top;
    }
    if (flags & SWP_NOMOVE) {
        X = w->rc.left;
        Y = w->rc.top;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    if (cx == w->rc.right - w->rc.left && cy == w->rc.bottom - w->rc.top)
        flags |= SWP_NOSIZE;
    if (X == w->rc.left && Y == w->rc.top)
        flags |= SWP_NOMOVE;
    if ((flags & SWP_SHOWWINDOW) && (w->style & WS_VISIBLE))
        flags &= ~SWP_SHOWWINDOW;
    if ((flags & SWP_HIDEWINDOW) && !(w->style & WS_VISIBLE))
        flags &= ~SWP_HIDEWINDOW;
    if (!(flags & SWP_NOZORDER) && AtPosition(w, hWndInsertAfter))
        flags |= SWP_NOZORDER;

    WINDOWPOS wp = {hWnd, hWndInsertAfter, X, Y, cx, cy, flags};
    if (!(flags & SWP_NOSENDCHANGING) && (flags & kStatusFlags) != kNoPosChange) {
        SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = GetWnd(hWnd)))
            return FALSE;
    }
    flags = wp.flags;
    bool calc = (flags & (SWP_FRAMECHANGED | SWP_NOSIZE)) != SWP_NOSIZE;
    NCCALCSIZE_PARAMS ncp = {};
    if (calc) {
        // The new window rectangle where it will be (the move of SWP_NOMOVE is none).
        int x = (flags & SWP_NOMOVE) ? w->rc.left : wp.x, y = (flags & SWP_NOMOVE) ? w->rc.top : wp.y;
        int cxNew = (flags & SWP_NOSIZE) ? w->rc.right - w->rc.left : std::max(wp.cx, 0);
        int cyNew = (flags & SWP_NOSIZE) ? w->rc.bottom - w->rc.top : std::max(wp.cy, 0);
        ncp.rgrc[0] = {x, y, x + cxNew, y + cyNew};
        ncp.rgrc[1] = w->rc;
        ncp.rgrc[2] = w->rc;
        OffsetRect(&ncp.rgrc[2], w->client.left, w->client.top);
        ncp.rgrc[2].right = ncp.rgrc[2].left + (w->client.right - w->client.left);
        ncp.rgrc[2].bottom = ncp.rgrc[2].top + (w->client.bottom - w->client.top);
        ncp.lppos = &wp;
        SendMessageA(hWnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&ncp));
        if (!(w = GetWnd(hWnd)))
            return FALSE;
    }

    RECT rcOld = w->rc, clientOld = w->client;
    POINT originOld = ClientOffset(w);
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    if (!(flags & SWP_NOSIZE))
        w->rc.right = w->rc.left + std::max(wp.cx, 0), w->rc.bottom = w->rc.top + std::max(wp.cy, 0);
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&w->rc, wp.x - w->rc.left, wp.y - w->rc.top);
    if (calc)
        SetClientFromCalc(w, ncp.rgrc[0]);
    POINT origin = ClientOffset(w);
    if (clientOld.right - clientOld.left == w->client.right - w->client.left &&
        clientOld.bottom - clientOld.top == w->client.bottom - w->client.top)
        flags |= SWP_NOCLIENTSIZE;
    if (originOld.x == origin.x && originOld.y == origin.y)
        flags |= SWP_NOCLIENTMOVE;
    if (!(flags & SWP_NOZORDER))
        Reorder(w, wp.hwndInsertAfter);
    if (flags & SWP_SHOWWINDOW)
        w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW)
        w->style &= ~WS_VISIBLE;
    if (rcOld.right - rcOld.left != w->rc.right - w->rc.left || rcOld.bottom - rcOld.top != w->rc.bottom - w->rc.top)
        SurfaceForResize(w);
    RepaintAfterChange(hWnd, rcOld, clientOld, wasVisible, flags);

    if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && GetWnd(hWnd)) {
        if ((GetWnd(hWnd)->style & (WS_CHILD | WS_POPUP)) == WS_CHILD)
            SendMessageA(hWnd, WM_CHILDACTIVATE, 0, 0);
        else
            SetActiveWindow(hWnd);
    }
    EraseAfterChange(hWnd, uFlags, flags);
    if (!GetWnd(hWnd))
        return TRUE;
    if ((flags & kStatusFlags) != kNoPosChange) {
        wp.flags = flags;
        w = GetWnd(hWnd);
        wp.x = w->rc.left;
        wp.y = w->rc.top;
        wp.cx = w->rc.right - w->rc.left;
        wp.cy = w->rc.bottom - w->rc.top;
        SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    }
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!bRepaint)
        flags |= SWP_NOREDRAW;
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, flags);
}

// Returns whether the window was visible before. Minimizing and maximizing are not modelled:
// those commands show the window as it is.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    UINT swp = SWP_NOSIZE | SWP_NOMOVE;
    bool show = nCmdShow != SW_HIDE;
    if (!show) {
        if (!wasVisible)
            return FALSE;
        swp |= SWP_HIDEWINDOW;
        if (hWnd != GetActiveWindow())
            swp |= SWP_NOACTIVATE | SWP_NOZORDER;
    } else {
        if (wasVisible)
            return TRUE;
        swp |= SWP_SHOWWINDOW;
        if (nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE || nCmdShow == SW_SHOWMINNOACTIVE)
            swp |= SWP_NOACTIVATE | SWP_NOZORDER;
    }
    if (w->style & WS_CHILD)
        swp |= SWP_NOACTIVATE | SWP_NOZORDER;
    SendMessageA(hWnd, WM_SHOWWINDOW, show, 0);
    if (!(w = GetWnd(hWnd)))
        return wasVisible;
    Window *p = w->parent ? GetWnd(w->parent) : nullptr;
    if (p && !ReallyVisible(p)) {
        // Under a hidden parent only the style changes; nothing is on the screen to repaint.
        if (show)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
    } else {
        SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, swp);
    }
    if (!show && GetWnd(hWnd) && !GetWnd(hWnd)->parent && GetActiveWindow() == hWnd)
        ActivateOther(hWnd);
    if (!show && GetWnd(hWnd))
        FocusOnHide(hWnd);
    return wasVisible;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect)
{
    Window *w = GetWnd(hWnd);
    if (!w || !lpRect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *lpRect = ClientRect(w);
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    Window *w = GetWnd(hWnd);
    if (!w || !lpRect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    POINT o = WindowOrigin(w);
    SetRect(lpRect, o.x, o.y, o.x + w->rc.right - w->rc.left, o.y + w->rc.bottom - w->rc.top);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    Window *w = GetWnd(hWnd);
    if (!w || !lpPoint)
        return FALSE;
    POINT o = ClientOrigin(w);
    lpPoint->x += o.x;
    lpPoint->y += o.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    Window *w = GetWnd(hWnd);
    if (!w || !lpPoint)
        return FALSE;
    POINT o = ClientOrigin(w);
    lpPoint->x -= o.x;
    lpPoint->y -= o.y;
    return TRUE;
}

// Returns the offsets in the low (x) and high (y) words; NULL stands for the screen.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints)
{
    POINT from = {0, 0}, to = {0, 0};
    if (hWndFrom) {
        Window *w = GetWnd(hWndFrom);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        from = ClientOrigin(w);
    }
    if (hWndTo) {
        Window *w = GetWnd(hWndTo);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        to = ClientOrigin(w);
    }
    LONG dx = from.x - to.x, dy = from.y - to.y;
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    SetLastError(0);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// The child of hWndParent whose rectangle holds the point (client coordinates of the parent),
// hidden and disabled ones included as Windows does; the parent itself when none does; NULL
// outside the parent.
HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT pt)
{
    Window *w = GetWnd(hWndParent);
    if (!w)
        return nullptr;
    RECT rc = ClientRect(w);
    if (w != Desktop() && !PtInRect(&rc, pt))
        return nullptr;
    for (HWND c : w->children) {
        Window *cw = GetWnd(c);
        if (cw && PtInRect(&cw->rc, pt))
            return c;
    }
    return hWndParent;
}

// The deepest visible window under a screen point.
HWND WINAPI WindowFromPoint(POINT pt)
{
    HWND found = nullptr;
    const std::vector<HWND> *level = &TopLevels();
    for (;;) {
        HWND next = nullptr;
        for (HWND c : *level) {
            Window *cw = GetWnd(c);
            if (!cw || !(cw->style & WS_VISIBLE))
                continue;
            RECT rc;
            GetWindowRect(c, &rc);
            if (PtInRect(&rc, pt)) {
                next = c;
                break;
            }
        }
        if (!next)
            return found;
        found = next;
        level = &GetWnd(next)->children;
    }
}

int WINAPI GetSystemMetrics(int nIndex)
{
    RECT rc = Desktop()->rc;
    int nFrame = NcSystemMetric(nIndex);
    if (nFrame >= 0)
        return nFrame;
    switch (nIndex) {
    case SM_CXSCREEN:
        return rc.right;
    case SM_CYSCREEN:
        return rc.bottom;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 16;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    default:
        return 0;
    }
}

}  // extern "C"
