// Pens and brushes drawing shapes: lines without their end point, rectangles with exclusive
// right and bottom edges, and polygons filled by scan lines and outlined with the pen.
#include "gdi_line.h"
#include "gdi_primitives.h"

#include <algorithm>
#include <cstdlib>

namespace gdi {
namespace {

// A painter of the DC's bitmap with its clip and binary raster operation; false when there
// is nothing to paint into.
bool StartPainter(Dc *dc, SpanPainter &sp)
{
    sp.dc = dc;
    sp.dst = DcBitmap(dc);
    if (!sp.dst) return false;
    sp.pclip = &DcClip(dc);
    sp.rop3 = Rop2ToRop3(dc->st.rop2);
    return !sp.clip().empty();
}

bool MakePainter(Dc *dc, HBRUSH hbr, SpanPainter &sp)
{
    if (!StartPainter(dc, sp)) return false;
    sp.pat = RealizeBrush(dc, hbr, sp.dst);
    return !sp.pat.none;
}

bool PenPainter(Dc *dc, SpanPainter &sp)
{
    Pen *pen = Get<Pen>(dc->st.hPen, Kind::Pen);
    if (!pen || pen->style == PS_NULL || !StartPainter(dc, sp)) return false;
    COLORREF cr = dc->st.hPen == Stock(DC_PEN) ? dc->st.crDcPen : pen->color;
    sp.pat = SolidPattern(ColorToDevice(sp.dst, ResolveColor(dc, cr)));
    return true;
}

void DrawLine(SpanPainter &sp, POINT a, POINT b)
{
    int dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0) return;
    // A solid pen with a rectangular clip: the format's own line writer, where it has one.
    if (!sp.prim) sp.prim = &PrimitivesOf(sp.dst);
    if (sp.rop3 == rop::PatCopy && sp.pat.solid && sp.prim->solidLine && sp.clip().size() == 1) {
        sp.prim->solidLine(sp.dst, sp.clip()[0], a, b, sp.pat.color);
        return;
    }
    if (dy == 0) {
        if (dx > 0) sp.Span(a.y, a.x, b.x);
        else sp.Span(a.y, b.x + 1, a.x + 1);
        return;
    }
    LinePixels(a, b, [&](int x, int y) { sp.Pixel(x, y); });
}

// Up to kLocal items on the stack, more on the heap: no allocation for the polygons and
// crossings of ordinary shapes.
template <class T, int kLocal> struct SmallBuffer {
    T local[kLocal];
    std::vector<T> heap;
    T *Get(size_t n)
    {
        if (n <= (size_t)kLocal) return local;
        heap.resize(n);
        return heap.data();
    }
};

// Alternate or winding fill of a polygon by scan lines: a pixel is filled when its centre
// (integer coordinates) lies inside; points on a left or top edge are inside, on a right or
// bottom edge outside. Calls span(y, x0, x1) for each run [x0, x1) of rows [yLo, yHi).
template <class F>
void PolygonSpans(const POINT *pts, int n, int mode, int yLo, int yHi, F span)
{
    if (n < 3) return;
    int ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < n; i++) {
        ymin = std::min<int>(ymin, pts[i].y);
        ymax = std::max<int>(ymax, pts[i].y);
    }
    ymin = std::max(ymin, yLo);
    ymax = std::min(ymax, yHi);
    // Each edge crosses row y at p.x + ceil((y - p.y) * (q.x - p.x) / (q.y - p.y)). The floor
    // of the quotient and its remainder are stepped from row to row, so no row divides.
    struct Edge {
        int yTop, yEnd, dir;
        long long x, fl, rem, den, stepQ, stepR;
    };
    SmallBuffer<Edge, 16> edgeStore;
    Edge *edges = edgeStore.Get((size_t)n);
    int nEdges = 0;
    for (int i = 0; i < n; i++) {
        POINT p = pts[i], q = pts[(i + 1) % n];
        if (p.y == q.y) continue;
        int dir = q.y > p.y ? 1 : -1;
        if (p.y > q.y) std::swap(p, q);
        int y0 = std::max<int>(p.y, ymin);
        if (y0 >= q.y || y0 >= ymax) continue;
        Edge &e = edges[nEdges++];
        e.yTop = y0;
        e.yEnd = q.y;
        e.dir = dir;
        e.x = p.x;
        e.den = q.y - p.y;
        long long dx = q.x - p.x, num = (long long)(y0 - p.y) * dx;
        e.fl = num >= 0 ? num / e.den : -((-num + e.den - 1) / e.den);
        e.rem = num - e.fl * e.den;
        e.stepQ = dx >= 0 ? dx / e.den : -((-dx + e.den - 1) / e.den);
        e.stepR = dx - e.stepQ * e.den;
    }
    // A crossing is one 64-bit key, 4·x + (dir + 1), so that sorting the keys sorts by x and
    // then by direction (x stays within a few times the int range, far from the key's limit),
    // and moving one in the insertion sort is a single word (a two-field struct stored field
    // by field and loaded whole stalled every move).
    SmallBuffer<long long, 16> crossStore;
    long long *xs = crossStore.Get((size_t)nEdges);
    for (int y = ymin; y < ymax; y++) {
        int nx = 0;
        for (int k = 0; k < nEdges; k++) {
            Edge &e = edges[k];
            if (y < e.yTop || y >= e.yEnd) continue;
            long long key = (e.x + (e.rem == 0 ? e.fl : e.fl + 1)) * 4 + (e.dir + 1);
            int j = nx++;
            for (; j > 0 && xs[j - 1] > key; j--) xs[j] = xs[j - 1];
            xs[j] = key;
            // The carry without a branch: which way it goes follows the slope, not a pattern
            // the processor would learn.
            e.fl += e.stepQ;
            e.rem += e.stepR;
            long long carry = e.rem >= e.den;
            e.fl += carry;
            e.rem -= carry * e.den;
        }
        int wind = 0;
        for (int i = 0; i + 1 < nx; i++) {
            wind += (int)(xs[i] & 3) - 1;
            bool in = mode == WINDING ? wind != 0 : (i % 2 == 0);
            long long x0 = xs[i] >> 2, x1 = xs[i + 1] >> 2;  // arithmetic shifts: floor
            if (in && x0 < x1) span(y, (int)x0, (int)x1);
        }
    }
}

}  // namespace
}  // namespace gdi

using namespace gdi;

extern "C" {

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    if (lppt) *lppt = dc->st.ptCur;
    dc->st.ptCur = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) { return GetDcState(hdc, &DcState::ptCur, lppt); }

BOOL WINAPI LineTo(HDC hdc, int x, int y)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    SpanPainter sp;
    if (PenPainter(dc, sp))
        DrawLine(sp, LogToSurface(dc, dc->st.ptCur), LogToSurface(dc, POINT{x, y}));
    dc->st.ptCur = POINT{x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT *apt, int cpt)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !apt || cpt < 2) return FALSE;
    SpanPainter sp;
    if (PenPainter(dc, sp))
        for (int i = 0; i + 1 < cpt; i++)
            DrawLine(sp, LogToSurface(dc, apt[i]), LogToSurface(dc, apt[i + 1]));
    return TRUE;
}

// Each polyline drawn as Polyline draws it; the current position stays. A polyline of fewer
// than two points fails the call before anything is drawn; no polylines at all succeed
// (both measured under Wine).
BOOL WINAPI PolyPolyline(HDC hdc, const POINT *apt, const DWORD *asz, DWORD csz)
{
    Dc *dc = GetDc(hdc);
    if (!dc || (csz > 0 && (!apt || !asz))) return FALSE;
    for (DWORD i = 0; i < csz; i++)
        if (asz[i] < 2) return FALSE;
    SpanPainter sp;
    if (PenPainter(dc, sp)) {
        const POINT *p = apt;
        for (DWORD i = 0; i < csz; p += asz[i++])
            for (DWORD j = 0; j + 1 < asz[i]; j++)
                DrawLine(sp, LogToSurface(dc, p[j]), LogToSurface(dc, p[j + 1]));
    }
    return TRUE;
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT *apt, DWORD cpt)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !apt) return FALSE;
    for (DWORD i = 0; i < cpt; i++) LineTo(hdc, apt[i].x, apt[i].y);
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    RECT s = LogRectToSurface(dc, left, top, right, bottom);
    int l = s.left, r = s.right, t = s.top, bo = s.bottom;
    if (l == r || t == bo) return TRUE;
    Pen *pen = Get<Pen>(dc->st.hPen, Kind::Pen);
    bool outline = pen && pen->style != PS_NULL;
    SpanPainter fill;
    if (outline) {
        // The outline is the closed line through the four corner pixels, each side without
        // its end point, so a rectangle one pixel wide or high is drawn as two lines over
        // each other (which matters for XOR pens) and a 1 by 1 one not at all.
        SpanPainter sp;
        bool havePen = PenPainter(dc, sp);
        bool haveBrush = MakePainter(dc, (HBRUSH)dc->st.hBrush, fill);
        if (havePen && haveBrush && pen->style == PS_SOLID && fill.rop3 == rop::PatCopy && fill.pat.solid &&
            sp.pat.color == fill.pat.color && (r - l > 1 || bo - t > 1)) {
            // Outline and interior in one colour, copied (a background filled with a pen and
            // a brush of its colour): together they are the whole rectangle, one fill.
            RasterRect(dc, fill.dst, RECT{l, t, r, bo}, fill.clip(), fill.rop3, fill.pat, nullptr);
            return TRUE;
        }
        // Interior inside the outline, then the outline.
        if (haveBrush)
            RasterRect(dc, fill.dst, RECT{l + 1, t + 1, r - 1, bo - 1}, fill.clip(), fill.rop3, fill.pat, nullptr);
        if (havePen) {
            POINT c[4] = {{l, t}, {r - 1, t}, {r - 1, bo - 1}, {l, bo - 1}};
            for (int i = 0; i < 4; i++) DrawLine(sp, c[i], c[(i + 1) % 4]);
        }
    } else if (MakePainter(dc, (HBRUSH)dc->st.hBrush, fill)) {
        // Without a pen the interior is one pixel narrower and lower.
        RasterRect(dc, fill.dst, RECT{l, t, r - 1, bo - 1}, fill.clip(), fill.rop3, fill.pat, nullptr);
    }
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT *apt, int cpt)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !apt || cpt < 2) return FALSE;
    SmallBuffer<POINT, 16> ptStore;
    POINT *pts = ptStore.Get((size_t)cpt);
    for (int i = 0; i < cpt; i++) pts[i] = LogToSurface(dc, apt[i]);
    SpanPainter fill;
    if (MakePainter(dc, (HBRUSH)dc->st.hBrush, fill)) {
        RECT box = RegionBox(fill.clip());
        PolygonSpans(pts, cpt, dc->st.fillMode, box.top, box.bottom,
                     [&](int y, int x0, int x1) { fill.Span(y, x0, x1); });
    }
    SpanPainter sp;
    if (PenPainter(dc, sp)) {
        for (int i = 0; i < cpt; i++) DrawLine(sp, pts[i], pts[(i + 1) % cpt]);
    }
    return TRUE;
}

HRGN WINAPI CreatePolygonRgn(const POINT *apt, int cpt, int mode)
{
    if (!apt || cpt < 0) return nullptr;
    HRGN h = CreateRectRgn(0, 0, 0, 0);
    RegionObj *rg = Get<RegionObj>((HGDIOBJ)h, Kind::Region);
    RectList rows;
    PolygonSpans(apt, cpt, mode, -0x8000000, 0x8000000,
                 [&](int y, int x0, int x1) { rows.push_back(RECT{x0, y, x1, y + 1}); });
    rg->rects.swap(rows);
    return h;
}

}  // extern "C"
