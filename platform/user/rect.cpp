// Rectangle helpers (half-open RECTs, as Windows) and the rectangle lists that stand for
// update regions and clip areas.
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

namespace qvuser {

namespace {

// Pieces of a minus b (up to four), appended to out.
void Difference(const RECT &a, const RECT &b, std::vector<RECT> &out)
{
    RECT x;
    if (!IntersectRect(&x, &a, &b)) {
        out.push_back(a);
        return;
    }
    if (a.top < x.top)
        out.push_back({a.left, a.top, a.right, x.top});
    if (x.bottom < a.bottom)
        out.push_back({a.left, x.bottom, a.right, a.bottom});
    if (a.left < x.left)
        out.push_back({a.left, x.top, x.left, x.bottom});
    if (x.right < a.right)
        out.push_back({x.right, x.top, a.right, x.bottom});
}

}  // namespace

// Adds rc to a list of disjoint rectangles, keeping them disjoint.
void AddRect(std::vector<RECT> &rgn, const RECT &rc)
{
    if (IsRectEmpty(&rc))
        return;
    std::vector<RECT> pieces{rc};
    for (const RECT &have : rgn) {
        std::vector<RECT> next;
        for (const RECT &p : pieces)
            Difference(p, have, next);
        pieces.swap(next);
        if (pieces.empty())
            return;
    }
    rgn.insert(rgn.end(), pieces.begin(), pieces.end());
    // A region of very many pieces is kept as its bounding box: painting a little more than
    // asked is harmless, and the list stays short.
    if (rgn.size() > 64) {
        RECT b = RegionBounds(rgn);
        rgn.assign(1, b);
    }
}

void SubtractFromRegion(std::vector<RECT> &rgn, const RECT &rc)
{
    if (IsRectEmpty(&rc))
        return;
    std::vector<RECT> out;
    for (const RECT &have : rgn)
        Difference(have, rc, out);
    rgn.swap(out);
}

void ClipRegion(std::vector<RECT> &rgn, const RECT &rc)
{
    std::vector<RECT> out;
    for (const RECT &have : rgn) {
        RECT x;
        if (IntersectRect(&x, &have, &rc))
            out.push_back(x);
    }
    rgn.swap(out);
}

RECT RegionBounds(const std::vector<RECT> &rgn)
{
    RECT b = {0, 0, 0, 0};
    for (const RECT &r : rgn)
        UnionRect(&b, &b, &r);
    return b;
}

}  // namespace qvuser
