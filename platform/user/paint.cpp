// Update regions, invalidation and the DCs of windows.
//
// A window's update region is a list of disjoint rectangles in client coordinates (made with
// the GDI's region arithmetic), plus an "erase pending" flag. Invalidating a window without WS_CLIPCHILDREN also invalidates the
// parts of its visible children under the area (RedrawWindow without RDW_ALLCHILDREN or
// RDW_NOCHILDREN, as Windows documents). Every top-level window owns a 32-bit surface; a DC of
// a window draws into its top-level surface at the window's offset, clipped to the window's
// visible part (ancestors' clients, WS_CLIPSIBLINGS, and WS_CLIPCHILDREN excluding children),
// and a paint DC further to the update region.
#include "user_internal.h"

#include <gdi/gdi_window.h>

#include <algorithm>

namespace qvuser {

using gdi::RectList;

namespace {

struct WindowDC {
    HDC hdc;
    HWND hwnd;
};

std::vector<WindowDC> &DCs()
{
    static auto *dcs = new std::vector<WindowDC>;  // never destroyed
    return *dcs;
}

HBITMAP DesktopSurface()
{
    static HBITMAP surface = QvGdiCreateSurface(Desktop()->rc.right, Desktop()->rc.bottom);
    return surface;
}

// Offset of a window's client origin on its top-level surface, which spans the whole window.
POINT SurfaceOrigin(const Window *w)
{
    POINT o = ClientOrigin(w), r = WindowOrigin(GetWnd(RootOf(w->hwnd)));
    return {o.x - r.x, o.y - r.y};
}

void SubtractSiblingsAbove(RectList &rgn, const Window *w, POINT parentOrigin)
{
    Window *p = w->parent ? GetWnd(w->parent) : nullptr;
    if (!p)
        return;
    for (HWND s : p->children) {
        if (s == w->hwnd)
            break;
        Window *sw = GetWnd(s);
        if (sw && (sw->style & WS_VISIBLE)) {
            RECT r = sw->rc;
            OffsetRect(&r, parentOrigin.x, parentOrigin.y);
            gdi::RegionSubtractRect(rgn, r);
        }
    }
}

// The part of the surface that a window may paint, in surface coordinates.
RectList VisibleClip(const Window *w)
{
    RectList rgn;
    if (!ReallyVisible(w))
        return rgn;
    POINT o = SurfaceOrigin(w);
    RECT rc = ClientRect(w);
    OffsetRect(&rc, o.x, o.y);
    if (!gdi::RectEmpty(rc))
        rgn.push_back(rc);
    POINT po = o;  // each ancestor's client origin on the surface, from its child's
    for (const Window *a = w; a->parent; a = GetWnd(a->parent)) {
        Window *p = GetWnd(a->parent);
        POINT off = ClientOffset(a);
        po.x -= off.x;
        po.y -= off.y;
        RECT pc = ClientRect(p);
        OffsetRect(&pc, po.x, po.y);
        gdi::RegionIntersectRect(rgn, pc);
        if (a->style & WS_CLIPSIBLINGS)
            SubtractSiblingsAbove(rgn, a, po);
    }
    if (w->style & WS_CLIPCHILDREN) {
        for (HWND c : w->children) {
            Window *cw = GetWnd(c);
            if (cw && (cw->style & WS_VISIBLE)) {
                RECT r = cw->rc;
                OffsetRect(&r, o.x, o.y);
                gdi::RegionSubtractRect(rgn, r);
            }
        }
    }
    return rgn;
}

HDC MakeDC(HWND hwnd, const RectList &clip)
{
    Window *w = GetWnd(hwnd);
    Window *root = GetWnd(RootOf(hwnd));
    if (!w || !root || !root->surface)
        return nullptr;
    HDC hdc = QvGdiCreateWindowDC(root->surface, SurfaceOrigin(w), clip.data(), static_cast<int>(clip.size()));
    if (hdc)
        DCs().push_back({hdc, hwnd});
    return hdc;
}

// Adds rc to the update region. A region of very many pieces is kept as its bounding box:
// painting a little more than asked is harmless, and the list stays short.
void AddToUpdate(Window *w, const RECT &rc)
{
    gdi::RegionAddRect(w->update, rc);
    if (w->update.size() > 64)
        w->update.assign(1, gdi::RegionBox(w->update));
}

bool ChildrenIncluded(const Window *w, UINT flags)
{
    if (flags & RDW_ALLCHILDREN)
        return true;
    if (flags & RDW_NOCHILDREN)
        return false;
    return !(w->style & WS_CLIPCHILDREN);
}

// Invalidates or validates rc (client coordinates of w; NULL for all of it) in w and, where
// the flags say so, in its visible children.
void ApplyRedraw(Window *w, const RECT *prc, UINT flags)
{
    RECT rc = ClientRect(w);
    if (prc && !IntersectRect(&rc, &rc, prc))
        return;
    if (flags & RDW_INVALIDATE) {
        AddToUpdate(w, rc);
        if (flags & RDW_ERASE)
            w->erase = true;
    }
    if (flags & RDW_INTERNALPAINT)
        w->internalPaint = true;
    if (flags & RDW_VALIDATE) {
        gdi::RegionSubtractRect(w->update, rc);
        if ((flags & RDW_NOERASE) || w->update.empty())
            w->erase = false;
    }
    if (flags & RDW_NOINTERNALPAINT)
        w->internalPaint = false;
    if (!ChildrenIncluded(w, flags))
        return;
    for (HWND c : std::vector<HWND>(w->children)) {
        Window *cw = GetWnd(c);
        if (!cw || !(cw->style & WS_VISIBLE))
            continue;
        RECT r = rc;
        POINT co = ClientOffset(cw);
        OffsetRect(&r, -co.x, -co.y);
        ApplyRedraw(cw, &r, flags);
    }
}

bool NeedsPaint(const Window *w)
{
    return !w->update.empty() || w->internalPaint;
}

HWND FindToPaint(HWND hwnd, DWORD thread)
{
    Window *w = GetWnd(hwnd);
    if (!w || !(w->style & WS_VISIBLE))
        return nullptr;
    if (w->thread == thread && NeedsPaint(w))
        return hwnd;
    for (HWND c : w->children)
        if (HWND h = FindToPaint(c, thread))
            return h;
    return nullptr;
}

// Sends WM_PAINT to the window and, unless excluded, to its descendants needing it, parents
// first. A procedure that leaves its window invalid is validated so that this ends.
void UpdateNow(HWND hwnd, bool children)
{
    DWORD thread = GetCurrentThreadId();
    for (int guard = 0; guard < 100000; ++guard) {
        Window *w = GetWnd(hwnd);
        if (!w || !ReallyVisible(w))
            return;
        HWND target = nullptr;
        if (NeedsPaint(w))
            target = hwnd;
        else if (children)
            for (HWND c : w->children)
                if ((target = FindToPaint(c, thread)))
                    break;
        if (!target)
            return;
        SendMessageA(target, WM_PAINT, 0, 0);
        Window *t = GetWnd(target);
        if (t && NeedsPaint(t))
            ApplyRedraw(t, nullptr, RDW_VALIDATE | RDW_NOCHILDREN | RDW_NOINTERNALPAINT);
        if (!children)
            return;
    }
}

// WM_ERASEBKGND now for windows whose erase is pending; the update region stays.
void EraseNow(HWND hwnd, bool children)
{
    Window *w = GetWnd(hwnd);
    if (!w || !ReallyVisible(w))
        return;
    if (w->erase && !w->update.empty()) {
        RectList area = w->update;
        POINT o = SurfaceOrigin(w);
        gdi::OffsetRegion(area, o.x, o.y);
        HDC hdc = MakeDC(hwnd, gdi::RegionAnd(area, VisibleClip(w)));
        if (hdc) {
            if (SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) && GetWnd(hwnd))
                GetWnd(hwnd)->erase = false;
            ReleaseDC(hwnd, hdc);
        }
    }
    if (!children || !(w = GetWnd(hwnd)))
        return;
    for (HWND c : std::vector<HWND>(w->children))
        EraseNow(c, true);
}

// A window about to paint its update region takes that area out of the update regions of its
// ancestors without WS_CLIPCHILDREN: their later erase and paint would otherwise cover what
// it has just drawn (measured under Wine: a child repainted by RDW_UPDATENOW while its parent
// still has an erase pending under it stays visible).
void ValidateParents(const Window *w, const RectList &update)
{
    POINT o = ClientOrigin(w);
    for (const Window *a = w; a->parent;) {
        Window *p = GetWnd(a->parent);
        if (!p)
            return;
        if (!(p->style & WS_CLIPCHILDREN) && !p->update.empty()) {
            POINT po = ClientOrigin(p);
            RectList u = update;
            gdi::OffsetRegion(u, o.x - po.x, o.y - po.y);
            p->update = gdi::RegionDiff(p->update, u);
            if (p->update.empty())
                p->erase = false;
        }
        a = p;
    }
}

bool Redraw(HWND hwnd, const RECT *prc, UINT flags)
{
    Window *w = GetWnd(hwnd);
    if (!w)
        return false;
    if (!ReallyVisible(w))
        return true;  // nothing of a hidden window is on the screen
    if (flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_INTERNALPAINT | RDW_NOINTERNALPAINT))
        ApplyRedraw(w, prc, flags);
    if (flags & RDW_UPDATENOW)
        UpdateNow(hwnd, !(flags & RDW_NOCHILDREN));
    else if (flags & RDW_ERASENOW)
        EraseNow(hwnd, !(flags & RDW_NOCHILDREN));
    return true;
}

}  // namespace

void InvalidateWindowRect(HWND hwnd, const RECT *rc, UINT flags)
{
    Redraw(hwnd, rc, flags);
}

void EraseWindowNow(HWND hwnd)
{
    EraseNow(hwnd, false);
}

void ReleaseWindowDCs(HWND hwnd)
{
    auto &dcs = DCs();
    for (size_t i = 0; i < dcs.size();) {
        if (dcs[i].hwnd == hwnd || IsDescendant(hwnd, dcs[i].hwnd)) {
            QvGdiDeleteWindowDC(dcs[i].hdc);
            dcs.erase(dcs.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// The next window of this thread that needs WM_PAINT: parents before children, top-level
// windows in z-order.
HWND NextWindowToPaint(HWND filter)
{
    DWORD thread = GetCurrentThreadId();
    if (filter && filter != reinterpret_cast<HWND>(-1))
        return FindToPaint(filter, thread);
    if (filter)
        return nullptr;
    for (HWND top : TopLevels())
        if (HWND h = FindToPaint(top, thread))
            return h;
    return nullptr;
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

// A region argument stands for its bounding box (our update regions are lists of rectangles
// kept here, the GDI's regions are opaque): never less than asked for.
BOOL WINAPI RedrawWindow(HWND hWnd, const RECT *lprcUpdate, HRGN hrgnUpdate, UINT flags)
{
    RECT rcRgn;
    if (hrgnUpdate) {
        if (GetRgnBox(hrgnUpdate, &rcRgn) == 0)  // not a region
            return FALSE;
        lprcUpdate = &rcRgn;
    }
    if (!hWnd || hWnd == DesktopHwnd()) {
        for (HWND top : std::vector<HWND>(TopLevels())) {
            Window *t = GetWnd(top);
            if (!t)
                continue;
            RECT r;
            if (lprcUpdate) {
                r = *lprcUpdate;
                POINT o = ClientOrigin(t);
                OffsetRect(&r, -o.x, -o.y);
            }
            Redraw(top, lprcUpdate ? &r : nullptr, flags | RDW_ALLCHILDREN);
        }
        return TRUE;
    }
    if (!Redraw(hWnd, lprcUpdate, flags)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT *lpRect, BOOL bErase)
{
    if (!hWnd)
        return RedrawWindow(nullptr, nullptr, nullptr,
                            RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ERASENOW);
    return RedrawWindow(hWnd, lpRect, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    if (!hWnd || !hRgn)
        return InvalidateRect(hWnd, nullptr, bErase);
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn)
{
    if (!hWnd || !hRgn)
        return ValidateRect(hWnd, nullptr);
    return RedrawWindow(hWnd, nullptr, hRgn, RDW_VALIDATE);
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT *lpRect)
{
    if (!hWnd)
        return RedrawWindow(nullptr, nullptr, nullptr,
                            RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ERASENOW);
    return RedrawWindow(hWnd, lpRect, nullptr, RDW_VALIDATE);
}

BOOL WINAPI UpdateWindow(HWND hWnd)
{
    if (!GetWnd(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The bounding box of the update region (children are not taken out for WS_CLIPCHILDREN,
// as measured under Wine); with bErase, a pending erase is carried out now.
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase)
{
    Window *w = GetWnd(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    RectList rgn = w->update;
    gdi::RegionIntersectRect(rgn, ClientRect(w));
    RECT b = gdi::RegionBox(rgn);
    if (lpRect)
        *lpRect = b;
    if (bErase && w->erase && !rgn.empty())
        EraseNow(hWnd, false);
    return !IsRectEmpty(&b);
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    Window *w = GetWnd(hWnd);
    if (!w || !lpPaint) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    RectList update = w->update;
    gdi::RegionIntersectRect(update, ClientRect(w));
    bool erase = w->erase;
    w->update.clear();
    w->erase = false;
    w->internalPaint = false;
    ValidateParents(w, update);

    POINT o = SurfaceOrigin(w);
    gdi::OffsetRegion(update, o.x, o.y);
    RectList clip = gdi::RegionAnd(VisibleClip(w), update);
    HDC hdc = MakeDC(hWnd, clip);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = hdc;
    RECT box = gdi::RegionBox(clip);
    if (!IsRectEmpty(&box))
        OffsetRect(&box, -o.x, -o.y);
    lpPaint->rcPaint = box;
    if (erase && hdc)
        lpPaint->fErase = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    else
        lpPaint->fErase = erase;
    return hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT *lpPaint)
{
    if (!lpPaint)
        return FALSE;
    ReleaseDC(hWnd, lpPaint->hdc);
    return TRUE;
}

// GetDC(NULL) draws on a screen surface of its own (top-level windows are not composed
// onto it).
HDC WINAPI GetDC(HWND hWnd)
{
    if (!hWnd || hWnd == DesktopHwnd()) {
        RECT rc = Desktop()->rc;
        HDC hdc = QvGdiCreateWindowDC(DesktopSurface(), POINT{0, 0}, &rc, 1);
        if (hdc)
            DCs().push_back({hdc, DesktopHwnd()});
        return hdc;
    }
    Window *w = GetWnd(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return MakeDC(hWnd, VisibleClip(w));
}

HDC WINAPI GetWindowDC(HWND hWnd)
{
    return GetDC(hWnd);  // no non-client area
}

int WINAPI ReleaseDC(HWND hWnd, HDC hDC)
{
    auto &dcs = DCs();
    for (size_t i = 0; i < dcs.size(); ++i) {
        if (dcs[i].hdc == hDC) {
            QvGdiDeleteWindowDC(hDC);
            dcs.erase(dcs.begin() + static_cast<long>(i));
            return 1;
        }
    }
    return 0;
}

HWND WINAPI WindowFromDC(HDC hDC)
{
    for (const WindowDC &d : DCs())
        if (d.hdc == hDC)
            return d.hwnd;
    return nullptr;
}

}  // extern "C"
