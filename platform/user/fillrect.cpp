// USER's rectangle drawing: FillRect, FrameRect, InvertRect and DrawFocusRect, made of GDI's
// PatBlt with the brush selected for the call, as Windows builds them. Rectangles are not
// ordered: one with right <= left or bottom <= top draws nothing.
#include "user_internal.h"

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

// PatBlt of each rectangle of a list of (x, y, width, height) with hbr selected into hdc.
// FALSE when the DC or the brush is not one.
BOOL PatBltWithBrush(HDC hdc, HBRUSH hbr, const RECT *parts, int count, DWORD rop)
{
    if (GetObjectType(hbr) != OBJ_BRUSH)
        return FALSE;
    HGDIOBJ old = SelectObject(hdc, hbr);
    if (!old)
        return FALSE;
    for (int i = 0; i < count; ++i)
        PatBlt(hdc, parts[i].left, parts[i].top, parts[i].right, parts[i].bottom, rop);
    SelectObject(hdc, old);
    return TRUE;
}

}  // namespace

extern "C" {

int WINAPI FillRect(HDC hdc, const RECT *rc, HBRUSH hbr)
{
    if (!rc)
        return FALSE;
    RECT part = {rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top};
    return PatBltWithBrush(hdc, ResolveFillBrush(hbr), &part, IsEmptyArea(*rc) ? 0 : 1, PATCOPY);
}

// A one-pixel frame: the top and bottom rows across the whole width, the left and right
// columns between them.
int WINAPI FrameRect(HDC hdc, const RECT *rc, HBRUSH hbr)
{
    if (!rc)
        return FALSE;
    const RECT r = *rc;
    int cx = r.right - r.left, cy = r.bottom - r.top;
    RECT parts[4] = {{r.left, r.top, cx, 1},
                     {r.left, r.bottom - 1, cx, 1},
                     {r.left, r.top + 1, 1, cy - 2},
                     {r.right - 1, r.top + 1, 1, cy - 2}};
    int count = IsEmptyArea(r) ? 0 : cy > 2 ? 4 : 2;
    return PatBltWithBrush(hdc, ResolveFillBrush(hbr), parts, count, PATCOPY);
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
    static const DWORD checker[4] = {0xFFFFFF, 0, 0, 0xFFFFFF};
    HBITMAP hbm = CreateBitmap(2, 2, 1, 32, checker);
    HBRUSH hbr = CreatePatternBrush(hbm);
    DeleteObject(hbm);
    int cx = r.right - r.left, cy = r.bottom - r.top;
    RECT parts[4];
    int count = 0;
    parts[count++] = {r.left, r.top, cx, 1};
    if (cy > 1)
        parts[count++] = {r.left, r.bottom - 1, cx, 1};
    if (cy > 2) {
        parts[count++] = {r.left, r.top + 1, 1, cy - 2};
        if (cx > 1)
            parts[count++] = {r.right - 1, r.top + 1, 1, cy - 2};
    }
    POINT org;
    SetBrushOrgEx(hdc, 0, 0, &org);
    BOOL ok = PatBltWithBrush(hdc, hbr, parts, count, PATINVERT);
    SetBrushOrgEx(hdc, org.x, org.y, nullptr);
    DeleteObject(hbr);
    return ok;
}

}  // extern "C"
