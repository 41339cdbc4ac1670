// Regions as sets of disjoint half-open rectangles, the region objects and the DC clip calls.
#include "gdi_internal.h"

#include <algorithm>

namespace gdi {

bool RectEmpty(const RECT &r) { return r.left >= r.right || r.top >= r.bottom; }

RECT RectAnd(const RECT &a, const RECT &b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectEmpty(r)) r = RECT{0, 0, 0, 0};
    return r;
}

RectList RegionAnd(const RectList &a, const RectList &b)
{
    RectList out;
    for (const RECT &ra : a)
        for (const RECT &rb : b) {
            RECT r = RectAnd(ra, rb);
            if (!RectEmpty(r)) out.push_back(r);
        }
    return out;
}

// a minus one rectangle: up to four pieces per rectangle of a.
static void SubtractRect(const RectList &a, const RECT &s, RectList &out)
{
    for (const RECT &r : a) {
        RECT i = RectAnd(r, s);
        if (RectEmpty(i)) {
            out.push_back(r);
            continue;
        }
        if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
    }
}

RectList RegionDiff(const RectList &a, const RectList &b)
{
    RectList cur = a;
    for (const RECT &s : b) {
        RectList next;
        SubtractRect(cur, s, next);
        cur.swap(next);
    }
    return cur;
}

RectList RegionOr(const RectList &a, const RectList &b)
{
    RectList out = a;
    RectList extra = RegionDiff(b, a);
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

RECT RegionBox(const RectList &a)
{
    if (a.empty()) return RECT{0, 0, 0, 0};
    RECT box = a[0];
    for (const RECT &r : a) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

static int Complexity(const RectList &a)
{
    return a.empty() ? NULLREGION : a.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

static RectList Normal(int l, int t, int r, int b)
{
    RECT rc{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    return RectEmpty(rc) ? RectList{} : RectList{rc};
}

static RegionObj *Rgn(HRGN h) { return Get<RegionObj>((HGDIOBJ)h, Kind::Region); }

// The DC's clip in device coordinates before an application change: the application clip when
// there is one, else everything.
static RectList CurrentClip(Dc *dc)
{
    if (dc->st.hasClip) return dc->st.clip;
    return RectList{RECT{-0x8000000, -0x8000000, 0x8000000, 0x8000000}};
}

}  // namespace gdi

using namespace gdi;

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2)
{
    RegionObj *r = new RegionObj;
    r->kind = Kind::Region;
    r->rects = Normal(x1, y1, x2, y2);
    return (HRGN)Register(r);
}

HRGN WINAPI CreateRectRgnIndirect(const RECT *rc)
{
    if (!rc) return nullptr;
    return CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom);
}

BOOL WINAPI SetRectRgn(HRGN h, int l, int t, int r, int b)
{
    RegionObj *o = Rgn(h);
    if (!o) return FALSE;
    o->rects = Normal(l, t, r, b);
    return TRUE;
}

int WINAPI CombineRgn(HRGN hDst, HRGN h1, HRGN h2, int mode)
{
    RegionObj *d = Rgn(hDst), *a = Rgn(h1), *b = Rgn(h2);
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
    return Complexity(d->rects);
}

int WINAPI OffsetRgn(HRGN h, int x, int y)
{
    RegionObj *o = Rgn(h);
    if (!o) return ERROR;
    for (RECT &r : o->rects) {
        r.left += x;
        r.right += x;
        r.top += y;
        r.bottom += y;
    }
    return Complexity(o->rects);
}

int WINAPI GetRgnBox(HRGN h, LPRECT lprc)
{
    RegionObj *o = Rgn(h);
    if (!o || !lprc) return ERROR;
    *lprc = RegionBox(o->rects);
    return Complexity(o->rects);
}

BOOL WINAPI PtInRegion(HRGN h, int x, int y)
{
    RegionObj *o = Rgn(h);
    if (!o) return FALSE;
    for (const RECT &r : o->rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return TRUE;
    return FALSE;
}

BOOL WINAPI EqualRgn(HRGN h1, HRGN h2)
{
    RegionObj *a = Rgn(h1), *b = Rgn(h2);
    if (!a || !b) return ERROR;
    return RegionDiff(a->rects, b->rects).empty() && RegionDiff(b->rects, a->rects).empty();
}

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    RegionObj *o = Rgn(hrgn);
    if (!o) {
        if (mode != RGN_COPY) return ERROR;
        dc->st.hasClip = false;
        dc->st.clip.clear();
        dc->st.clipVersion = NextClipVersion();
        return Complexity(DcClip(dc));
    }
    RectList cur = CurrentClip(dc);
    switch (mode) {
    case RGN_COPY: dc->st.clip = o->rects; break;
    case RGN_AND: dc->st.clip = RegionAnd(cur, o->rects); break;
    case RGN_OR: dc->st.clip = dc->st.hasClip ? RegionOr(cur, o->rects) : cur; break;
    case RGN_DIFF: dc->st.clip = RegionDiff(cur, o->rects); break;
    case RGN_XOR: dc->st.clip = RegionOr(RegionDiff(cur, o->rects), RegionDiff(o->rects, cur)); break;
    default: return ERROR;
    }
    dc->st.hasClip = true;
    dc->st.clipVersion = NextClipVersion();
    return Complexity(DcClip(dc));
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn)
{
    Dc *dc = GetDc(hdc);
    RegionObj *o = Rgn(hrgn);
    if (!dc || !o) return -1;
    if (!dc->st.hasClip) return 0;
    o->rects = dc->st.clip;
    return 1;
}

static RectList LogRectToDev(Dc *dc, int l, int t, int r, int b)
{
    POINT p1 = LogToDev(dc, POINT{l, t}), p2 = LogToDev(dc, POINT{r, b});
    return Normal(p1.x, p1.y, p2.x, p2.y);
}

int WINAPI IntersectClipRect(HDC hdc, int l, int t, int r, int b)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    dc->st.clip = RegionAnd(CurrentClip(dc), LogRectToDev(dc, l, t, r, b));
    dc->st.hasClip = true;
    dc->st.clipVersion = NextClipVersion();
    return Complexity(DcClip(dc));
}

int WINAPI ExcludeClipRect(HDC hdc, int l, int t, int r, int b)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    dc->st.clip = RegionDiff(CurrentClip(dc), LogRectToDev(dc, l, t, r, b));
    dc->st.hasClip = true;
    dc->st.clipVersion = NextClipVersion();
    return Complexity(DcClip(dc));
}

int WINAPI OffsetClipRgn(HDC hdc, int x, int y)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    if (dc->st.hasClip)
        for (RECT &r : dc->st.clip) {
            r.left += x;
            r.right += x;
            r.top += y;
            r.bottom += y;
        }
    dc->st.clipVersion = NextClipVersion();
    return Complexity(DcClip(dc));
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprc)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !lprc) return ERROR;
    RectList clip = DcClip(dc);
    RECT box = RegionBox(clip);
    // Back to logical coordinates of the DC.
    POINT p1 = DevToLog(dc, POINT{box.left - dc->origin.x, box.top - dc->origin.y});
    POINT p2 = DevToLog(dc, POINT{box.right - dc->origin.x, box.bottom - dc->origin.y});
    *lprc = RECT{std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y)};
    return Complexity(clip);
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return -1;
    POINT p = LogToDev(dc, POINT{x, y});
    p.x += dc->origin.x;
    p.y += dc->origin.y;
    for (const RECT &r : DcClip(dc))
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return TRUE;
    return FALSE;
}

BOOL WINAPI RectVisible(HDC hdc, const RECT *rc)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !rc) return FALSE;
    RectList r = LogRectToDev(dc, rc->left, rc->top, rc->right, rc->bottom);
    for (RECT &x : r) {
        x.left += dc->origin.x;
        x.right += dc->origin.x;
        x.top += dc->origin.y;
        x.bottom += dc->origin.y;
    }
    return !RegionAnd(r, DcClip(dc)).empty();
}

}  // extern "C"
