// The clip of a DC: the visible region that drawing is clipped to (the bitmap's bounds, a
// window DC's visible part, the application's clip region), and the clip calls.
#include "gdi_internal.h"

#include <algorithm>

namespace gdi {

uint32_t NextClipVersion()
{
    static uint32_t version = 0;
    return ++version;
}

static RectList MakeClip(Dc *dc, Bitmap *b)
{
    RectList vis{RECT{0, 0, b->cx, b->cy}};
    if (RectEmpty(vis[0])) return {};
    if (dc->window) vis = RegionAnd(dc->sysClip, vis);
    if (dc->st.hasClip) {
        RectList app = dc->st.clip;
        OffsetRegion(app, dc->origin.x, dc->origin.y);
        vis = RegionAnd(vis, app);
    }
    return vis;
}

const RectList &DcClip(Dc *dc)
{
    Bitmap *b = DcBitmap(dc);
    if (!b) {
        dc->visCache.clear();
        dc->visBitmap = nullptr;
        return dc->visCache;
    }
    if (dc->visBitmap != b || dc->visCx != b->cx || dc->visCy != b->cy || dc->visVersion != dc->st.clipVersion) {
        dc->visCache = MakeClip(dc, b);
        dc->visBitmap = b;
        dc->visCx = b->cx;
        dc->visCy = b->cy;
        dc->visVersion = dc->st.clipVersion;
    }
    return dc->visCache;
}

// The DC's clip in device coordinates before an application change: the application clip when
// there is one, else everything.
static RectList CurrentClip(Dc *dc)
{
    if (dc->st.hasClip) return dc->st.clip;
    return RectList{RECT{-0x8000000, -0x8000000, 0x8000000, 0x8000000}};
}

static RectList LogRectToDev(Dc *dc, int l, int t, int r, int b)
{
    POINT p1 = LogToDev(dc, POINT{l, t}), p2 = LogToDev(dc, POINT{r, b});
    return OrderedRect(p1.x, p1.y, p2.x, p2.y);
}

}  // namespace gdi

using namespace gdi;

extern "C" {

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    RegionObj *o = GetRegion(hrgn);
    if (!o) {
        if (mode != RGN_COPY) return ERROR;
        dc->st.hasClip = false;
        dc->st.clip.clear();
        dc->st.clipVersion = NextClipVersion();
        return RegionComplexity(DcClip(dc));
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
    return RegionComplexity(DcClip(dc));
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn)
{
    Dc *dc = GetDc(hdc);
    RegionObj *o = GetRegion(hrgn);
    if (!dc || !o) return -1;
    if (!dc->st.hasClip) return 0;
    o->rects = dc->st.clip;
    return 1;
}

int WINAPI IntersectClipRect(HDC hdc, int l, int t, int r, int b)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    dc->st.clip = RegionAnd(CurrentClip(dc), LogRectToDev(dc, l, t, r, b));
    dc->st.hasClip = true;
    dc->st.clipVersion = NextClipVersion();
    return RegionComplexity(DcClip(dc));
}

int WINAPI ExcludeClipRect(HDC hdc, int l, int t, int r, int b)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    dc->st.clip = RegionDiff(CurrentClip(dc), LogRectToDev(dc, l, t, r, b));
    dc->st.hasClip = true;
    dc->st.clipVersion = NextClipVersion();
    return RegionComplexity(DcClip(dc));
}

int WINAPI OffsetClipRgn(HDC hdc, int x, int y)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return ERROR;
    if (dc->st.hasClip) OffsetRegion(dc->st.clip, x, y);
    dc->st.clipVersion = NextClipVersion();
    return RegionComplexity(DcClip(dc));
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
    return RegionComplexity(clip);
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return -1;
    return ClipHolds(DcClip(dc), LogToSurface(dc, POINT{x, y}));
}

BOOL WINAPI RectVisible(HDC hdc, const RECT *rc)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !rc) return FALSE;
    RECT s = LogRectToSurface(dc, rc->left, rc->top, rc->right, rc->bottom);
    return !RegionAnd(OrderedRect(s.left, s.top, s.right, s.bottom), DcClip(dc)).empty();
}

}  // extern "C"
