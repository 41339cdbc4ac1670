// USER's rectangle drawing: FillRect, FrameRect, InvertRect and DrawFocusRect, made of the
// GDI's pattern transfers (PatBlt, and PolyPatBlt for a brush that is not selected), as
// Windows builds them. Rectangles are not ordered: one with right <= left or bottom <= top
// draws nothing.
#include "user_internal.h"

#include <gdi/gdi_window.h>

namespace {

// FillRect's and FrameRect's (HBRUSH)(COLOR_xxx + 1) convention: a system colour's brush.
HBRUSH ResolveFillBrush(HBRUSH hbr)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(hbr);
    if (v >= 1 && v <= COLOR_MENUBAR + 1)
        return GetSysColorBrush(static_cast<int>(v) - 1);
    return hbr;
}

bool IsDc(HDC hdc)
{
    DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

bool IsEmptyArea(const RECT &rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

}  // namespace

extern "C" {

int WINAPI FillRect(HDC hdc, const RECT *rc, HBRUSH hbr)
{
    if (!rc)
        return FALSE;
    QvPatRect part = {rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top, ResolveFillBrush(hbr)};
    return QvGdiPolyPatBlt(hdc, PATCOPY, &part, IsEmptyArea(*rc) ? 0 : 1);
}

// A one-pixel frame: the top and bottom rows across the whole width, the left and right
// columns between them.
int WINAPI FrameRect(HDC hdc, const RECT *rc, HBRUSH hbr)
{
    if (!rc)
        return FALSE;
    const RECT r = *rc;
    int cx = r.right - r.left, cy = r.bottom - r.top;
    hbr = ResolveFillBrush(hbr);
    QvPatRect parts[4] = {{r.left, r.top, cx, 1, hbr},
                          {r.left, r.bottom - 1, cx, 1, hbr},
                          {r.left, r.top + 1, 1, cy - 2, hbr},
                          {r.right - 1, r.top + 1, 1, cy - 2, hbr}};
    int count = IsEmptyArea(r) ? 0 : cy > 2 ? 4 : 2;
    return QvGdiPolyPatBlt(hdc, PATCOPY, parts, count);
}

BOOL WINAPI InvertRect(HDC hdc, const RECT *rc)
{
    if (!rc || !IsDc(hdc))
        return FALSE;
    if (IsEmptyArea(*rc))
        return TRUE;
    return PatBlt(hdc, rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top, DSTINVERT);
}

// A one-pixel frame inverted through a checkerboard: the pixels where x + y is even in
// device coordinates flip, the others stay (PATINVERT with a white and black pattern whose
// origin is the device origin, whatever the DC's brush origin). One pixel wide or high, the
// frame is one line, drawn once.
BOOL WINAPI DrawFocusRect(HDC hdc, const RECT *rc)
{
    if (!rc || !IsDc(hdc))
        return FALSE;
    const RECT r = *rc;
    if (IsEmptyArea(r))
        return TRUE;
    HBRUSH hbr = QvGdiFocusBrush();
    int cx = r.right - r.left, cy = r.bottom - r.top;
    QvPatRect parts[4];
    int count = 0;
    parts[count++] = {r.left, r.top, cx, 1, hbr};
    if (cy > 1)
        parts[count++] = {r.left, r.bottom - 1, cx, 1, hbr};
    if (cy > 2) {
        parts[count++] = {r.left, r.top + 1, 1, cy - 2, hbr};
        if (cx > 1)
            parts[count++] = {r.right - 1, r.top + 1, 1, cy - 2, hbr};
    }
    POINT org;
    SetBrushOrgEx(hdc, 0, 0, &org);
    BOOL ok = QvGdiPolyPatBlt(hdc, PATINVERT, parts, count);
    SetBrushOrgEx(hdc, org.x, org.y, nullptr);
    return ok;
}

}  // extern "C"
