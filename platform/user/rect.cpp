// Rectangle helpers (half-open RECTs, as Windows). Update regions and visible areas are lists
// of rectangles made with the GDI's region arithmetic (gdi/gdi_regionops.h).
#include "user_internal.h"

#include <algorithm>

extern "C" {

BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (!lprc)
        return FALSE;
    lprc->left = xLeft;
    lprc->top = yTop;
    lprc->right = xRight;
    lprc->bottom = yBottom;
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc)
{
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT *lprcSrc)
{
    if (!lprcDst || !lprcSrc)
        return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT *lprc)
{
    return !lprc || lprc->left >= lprc->right || lprc->top >= lprc->bottom;
}

BOOL WINAPI PtInRect(const RECT *lprc, POINT pt)
{
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc)
        return FALSE;
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc)
        return FALSE;
    lprc->left -= dx;
    lprc->right += dx;
    lprc->top -= dy;
    lprc->bottom += dy;
    return TRUE;
}

// An empty intersection leaves the destination empty (all zero) and returns FALSE.
BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT *a, const RECT *b)
{
    if (!lprcDst || !a || !b)
        return FALSE;
    RECT r = {std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
              std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

// Empty rectangles do not count; the union of two empty ones is empty and FALSE.
BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT *a, const RECT *b)
{
    if (!lprcDst || !a || !b)
        return FALSE;
    bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
    if (ea && eb) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    if (ea) {
        *lprcDst = *b;
        return TRUE;
    }
    if (eb) {
        *lprcDst = *a;
        return TRUE;
    }
    RECT r = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
    *lprcDst = r;
    return TRUE;
}

BOOL WINAPI EqualRect(const RECT *a, const RECT *b)
{
    if (!a || !b)
        return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// The result is the first rectangle minus the second when that difference is a rectangle
// (the second covers a whole side); otherwise the first rectangle unchanged.
BOOL WINAPI SubtractRect(LPRECT lprcDst, const RECT *a, const RECT *b)
{
    if (!lprcDst || !a || !b)
        return FALSE;
    if (IsRectEmpty(a)) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    RECT r = *a, x;
    if (IntersectRect(&x, a, b)) {
        if (EqualRect(&x, a)) {
            SetRectEmpty(lprcDst);
            return FALSE;
        }
        if (x.top == r.top && x.bottom == r.bottom) {
            if (x.left == r.left)
                r.left = x.right;
            else if (x.right == r.right)
                r.right = x.left;
        } else if (x.left == r.left && x.right == r.right) {
            if (x.top == r.top)
                r.top = x.bottom;
            else if (x.bottom == r.bottom)
                r.bottom = x.top;
        }
    }
    *lprcDst = r;
    return TRUE;
}

}  // extern "C"
