// Region objects: CreateRectRgn and its relatives, CombineRgn, and the queries of a region.
#include "gdi_internal.h"

#include <algorithm>

namespace gdi {

int RegionComplexity(const RectList &a)
{
    return a.empty() ? NULLREGION : a.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RectList OrderedRect(int l, int t, int r, int b)
{
    RECT rc{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    return RectEmpty(rc) ? RectList{} : RectList{rc};
}

RegionObj *GetRegion(HRGN h) { return Get<RegionObj>((HGDIOBJ)h, Kind::Region); }

}  // namespace gdi

using namespace gdi;

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2)
{
    RegionObj *r = new RegionObj;
    r->kind = Kind::Region;
    r->rects = OrderedRect(x1, y1, x2, y2);
    return (HRGN)Register(r);
}

HRGN WINAPI CreateRectRgnIndirect(const RECT *rc)
{
    if (!rc) return nullptr;
    return CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom);
}

BOOL WINAPI SetRectRgn(HRGN h, int l, int t, int r, int b)
{
    RegionObj *o = GetRegion(h);
    if (!o) return FALSE;
    o->rects = OrderedRect(l, t, r, b);
    return TRUE;
}

int WINAPI CombineRgn(HRGN hDst, HRGN h1, HRGN h2, int mode)
{
    RegionObj *d = GetRegion(hDst), *a = GetRegion(h1), *b = GetRegion(h2);
    if (!d || !a || (mode != RGN_COPY && !b)) return ERROR;
    RectList out;
    switch (mode) {
    case RGN_AND: out = RegionAnd(a->rects, b->rects); break;
    case RGN_OR: out = RegionOr(a->rects, b->rects); break;
    case RGN_XOR: out = RegionOr(RegionDiff(a->rects, b->rects), RegionDiff(b->rects, a->rects)); break;
    case RGN_DIFF: out = RegionDiff(a->rects, b->rects); break;
    case RGN_COPY: out = a->rects; break;
    default: return ERROR;
    }
    d->rects.swap(out);
    return RegionComplexity(d->rects);
}

int WINAPI OffsetRgn(HRGN h, int x, int y)
{
    RegionObj *o = GetRegion(h);
    if (!o) return ERROR;
    OffsetRegion(o->rects, x, y);
    return RegionComplexity(o->rects);
}

int WINAPI GetRgnBox(HRGN h, LPRECT lprc)
{
    RegionObj *o = GetRegion(h);
    if (!o || !lprc) return ERROR;
    *lprc = RegionBox(o->rects);
    return RegionComplexity(o->rects);
}

BOOL WINAPI PtInRegion(HRGN h, int x, int y)
{
    RegionObj *o = GetRegion(h);
    if (!o) return FALSE;
    for (const RECT &r : o->rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return TRUE;
    return FALSE;
}

BOOL WINAPI EqualRgn(HRGN h1, HRGN h2)
{
    RegionObj *a = GetRegion(h1), *b = GetRegion(h2);
    if (!a || !b) return ERROR;
    return RegionDiff(a->rects, b->rects).empty() && RegionDiff(b->rects, a->rects).empty();
}

}  // extern "C"
