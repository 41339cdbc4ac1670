// The raster core: brushes realized for a destination, source pixels converted into the
// destination's format, the ternary raster operations evaluated from their truth-table byte
// (bit 4·P + 2·S + D of the byte is the result for pattern P, source S, destination D), and
// RasterRect, which clips, picks the destination format's primitives and runs them.
#include "gdi_mono.h"
#include "gdi_primitives.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

Pattern SolidPattern(uint32_t deviceColor)
{
    Pattern p;
    p.none = false;
    p.solid = true;
    p.color = deviceColor;
    return p;
}

Pattern RealizeBrush(Dc *dc, HBRUSH hbr, const Bitmap *dst)
{
    Pattern p;
    Brush *b = Get<Brush>((HGDIOBJ)hbr, Kind::Brush);
    if (!b || b->style == BS_NULL) return p;
    p.none = false;
    if (b->style == BS_SOLID) {
        COLORREF cr = (HGDIOBJ)hbr == Stock(DC_BRUSH) ? dc->st.crDcBrush : b->color;
        p.color = ColorToDevice(dst, ResolveColor(dc, cr));
        return p;
    }
    p.solid = false;
    p.cx = b->pcx;
    p.cy = b->pcy;
    p.org = POINT{dc->origin.x + dc->st.ptBrushOrg.x, dc->origin.y + dc->st.ptBrushOrg.y};
    if (b->mono) {
        // Monochrome patterns: 0 bits in the foreground (text colour, or the hatch colour),
        // 1 bits in the DC's background colour.
        COLORREF fg = b->style == BS_HATCHED ? b->color : dc->st.crText;
        p.c0 = ColorToDevice(dst, ResolveColor(dc, fg));
        p.c1 = ColorToDevice(dst, ResolveColor(dc, dc->st.crBk));
        p.mono = b->monoRows.data();
        p.monoStride = ((size_t)p.cx + 7) / 8;
    } else {
        p.px.resize(b->pattern.size());
        for (size_t i = 0; i < p.px.size(); i++) p.px[i] = ColorToDevice(dst, b->pattern[i]);
    }
    return p;
}

uint8_t Rop2ToRop3(int rop2)
{
    static const struct Table {
        uint8_t v[16];
        Table()
        {
            for (int t = 0; t < 16; t++) {  // t: bit 2·P + D of the binary operation
                v[t] = 0;
                for (int i = 0; i < 8; i++)
                    if (t >> (2 * (i >> 2 & 1) + (i & 1)) & 1) v[t] |= (uint8_t)(1 << i);
            }
        }
    } table;
    return table.v[(rop2 - 1) & 15];
}

static inline uint32_t Eval(uint8_t op, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    for (int i = 0; i < 8; i++) {
        if (!(op >> i & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r & 0xFFFFFF;
}

#if defined(__SSE2__)
// Four pixels per step where the operation has a vector form: f(d, a, b) on 128-bit lanes, a
// and b read only when the operation has them (kA, kB); the last pixels one lane at a time.
// The same function of its operands on every bit, so both give the same.
template <bool kA, bool kB, class F>
static inline void Lanes(int n, uint32_t *d, const uint32_t *a, const uint32_t *b, F f)
{
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i va = kA ? _mm_loadu_si128((const __m128i *)(a + i)) : zero;
        __m128i vb = kB ? _mm_loadu_si128((const __m128i *)(b + i)) : zero;
        _mm_storeu_si128((__m128i *)(d + i), f(_mm_loadu_si128((const __m128i *)(d + i)), va, vb));
    }
    for (; i < n; i++) {
        __m128i r = f(_mm_cvtsi32_si128((int)d[i]), kA ? _mm_cvtsi32_si128((int)a[i]) : zero,
                      kB ? _mm_cvtsi32_si128((int)b[i]) : zero);
        d[i] = (uint32_t)_mm_cvtsi128_si32(r);
    }
}
#endif

void Combine(uint8_t op, const uint32_t *p, const uint32_t *s, uint32_t *d, int n)
{
    switch (op) {
    case rop::Blackness: std::fill(d, d + n, 0u); return;
    case rop::Whiteness: std::fill(d, d + n, 0xFFFFFFu); return;
    case rop::SrcCopy: std::copy(s, s + n, d); return;
    case rop::PatCopy: std::copy(p, p + n, d); return;
    case rop::Dst: return;
    default: break;
    }
#if defined(__SSE2__)
    // The operations of the controls' transfers and brushes, four pixels at a time.
    const __m128i rgb = _mm_set1_epi32(0xFFFFFF);
    switch (op) {
    case rop::SrcAnd: Lanes<true, false>(n, d, s, nullptr, [](__m128i D, __m128i S, __m128i) { return _mm_and_si128(D, S); }); return;
    case rop::SrcPaint: Lanes<true, false>(n, d, s, nullptr, [](__m128i D, __m128i S, __m128i) { return _mm_or_si128(D, S); }); return;
    case rop::SrcInvert: Lanes<true, false>(n, d, s, nullptr, [](__m128i D, __m128i S, __m128i) { return _mm_xor_si128(D, S); }); return;
    case rop::PatInvert: Lanes<true, false>(n, d, p, nullptr, [](__m128i D, __m128i P, __m128i) { return _mm_xor_si128(D, P); }); return;
    case rop::NotSrcCopy:
        Lanes<true, false>(n, d, s, nullptr, [rgb](__m128i, __m128i S, __m128i) { return _mm_andnot_si128(S, rgb); });
        return;
    case rop::MergePaint:  // (~S | D) within the 24 colour bits
        Lanes<true, false>(n, d, s, nullptr, [rgb](__m128i D, __m128i S, __m128i) {
            return _mm_and_si128(_mm_or_si128(_mm_andnot_si128(S, rgb), D), rgb);
        });
        return;
    case rop::DstInvert:
        Lanes<false, false>(n, d, nullptr, nullptr, [rgb](__m128i D, __m128i, __m128i) { return _mm_andnot_si128(D, rgb); });
        return;
    case rop::SPDSxax: Lanes<true, true>(n, d, p, s, rop::SPDSxaxOp{}); return;
    case rop::DSPDxax: Lanes<true, true>(n, d, p, s, rop::DSPDxaxOp{}); return;
    default: break;
    }
#else
    switch (op) {
    case rop::SrcAnd: for (int i = 0; i < n; i++) d[i] &= s[i]; return;
    case rop::SrcPaint: for (int i = 0; i < n; i++) d[i] |= s[i]; return;
    case rop::SrcInvert: for (int i = 0; i < n; i++) d[i] ^= s[i]; return;
    case rop::NotSrcCopy: for (int i = 0; i < n; i++) d[i] = ~s[i] & 0xFFFFFF; return;
    case rop::MergePaint: for (int i = 0; i < n; i++) d[i] = (~s[i] | d[i]) & 0xFFFFFF; return;
    case rop::PatInvert: for (int i = 0; i < n; i++) d[i] ^= p[i]; return;
    case rop::DstInvert: for (int i = 0; i < n; i++) d[i] = ~d[i] & 0xFFFFFF; return;
    case rop::SPDSxax: for (int i = 0; i < n; i++) d[i] = rop::SPDSxaxOp{}(d[i], p[i], s[i]); return;
    case rop::DSPDxax: for (int i = 0; i < n; i++) d[i] = rop::DSPDxaxOp{}(d[i], p[i], s[i]); return;
    default: break;
    }
#endif
    for (int i = 0; i < n; i++) d[i] = Eval(op, p ? p[i] : 0, s ? s[i] : 0, d[i]);
}

static void PatternRow(const Pattern &pat, int x, int y, int n, uint32_t *out)
{
    if (pat.solid) {
        std::fill(out, out + n, pat.color);
        return;
    }
    int py = WrapIndex(y - pat.org.y, pat.cy);
    int px = WrapIndex(x - pat.org.x, pat.cx);
    // One period, from pixel px of the pattern row to its end and on from its start; beyond
    // it the row repeats itself (a focus rectangle's 2-pixel pattern or an 8-pixel checker
    // across a control's width would otherwise be a copy call, or a step that waits for the
    // store before it, every few pixels).
    auto segment = [&](int from, int len, uint32_t *to) {
        if (len <= 0) return;
        if (pat.mono) ExpandBits(pat.mono + (size_t)py * pat.monoStride, from, len, pat.c0, pat.c1, to);
        else std::copy(&pat.px[(size_t)py * pat.cx + from], &pat.px[(size_t)py * pat.cx + from + len], to);
    };
    int period = std::min(n, pat.cx);
    int k = std::min(period, pat.cx - px);
    segment(px, k, out);
    segment(0, period - k, out + k);
    // Doubling what is made: a whole number of periods each time.
    for (int made = period; made < n;) {
        int k = std::min(made, n - made);
        std::copy(out, out + k, out + made);
        made += k;
    }
}

Scratch &ScratchRows()
{
    static thread_local Scratch b;
    return b;
}

void PatternRows::Make(const Pattern &p, const RECT &r)
{
    pat = &p;
    n = r.right - r.left;
    left = r.left;
    direct = nullptr;
    rows = &ScratchRows().pc;
    if (p.mono) {
        first = r.top;
        count = std::max(1, std::min<int>(p.cy, r.bottom - r.top));
        if (count > kMonoKept) count = 1;
        monoMade = 0;
        if (rows->size() < (size_t)count * n) rows->resize((size_t)count * n);
        return;
    }
    if (!p.solid) {
        int px = WrapIndex(r.left - p.org.x, p.cx);
        if (px + n <= p.cx) {
            direct = p.px.data() + px;
            return;
        }
    }
    // A rectangle lower than the pattern needs only its own rows (a focus rectangle's edges).
    first = r.top;
    count = p.solid ? 1 : std::min<int>(p.cy, r.bottom - r.top);
    if (count < 1) count = 1;
    if (rows->size() < (size_t)count * n) rows->resize((size_t)count * n);
    for (int k = 0; k < count; k++) PatternRow(p, r.left, first + k, n, rows->data() + (size_t)k * n);
}

const uint32_t *PatternRows::MonoRow(int y) const
{
    if (count == 1) {
        PatternRow(*pat, left, y, n, rows->data());
        return rows->data();
    }
    int k = WrapIndex(y - first, count);
    if (!(monoMade & (uint64_t(1) << k))) {
        const uint8_t *bits = pat->mono + (size_t)WrapIndex(y - pat->org.y, pat->cy) * pat->monoStride;
        int j = 0;
        for (; j < count; j++) {
            if (!(monoMade & (uint64_t(1) << j)) || monoAlias[j] != j) continue;
            const uint8_t *made = pat->mono + (size_t)WrapIndex(first + j - pat->org.y, pat->cy) * pat->monoStride;
            if (memcmp(bits, made, pat->monoStride) == 0) break;
        }
        if (j == count) {
            j = k;
            PatternRow(*pat, left, y, n, rows->data() + (size_t)k * n);
        }
        monoAlias[k] = (uint8_t)j;
        monoMade |= uint64_t(1) << k;
    }
    return rows->data() + (size_t)monoAlias[k] * n;
}

void SourceConv::Apply(uint32_t *v, int n) const
{
    switch (mode) {
    case Same: break;
    case MonoToColor: for (int i = 0; i < n; i++) v[i] = (v[i] & 1) ? c1 : c0; break;
    case ColorToMono: for (int i = 0; i < n; i++) v[i] = v[i] == key ? 0xFFFFFF : 0; break;
    }
}

SourceConv MakeConv(Dc *dc, const Bitmap *dst, const Source &s)
{
    SourceConv c;
    bool sm = IsMono(s.bmp), dm = IsMono(dst);
    if (sm && !dm) {
        c.mode = SourceConv::MonoToColor;
        if (s.bmp->dib) {
            // A DIB section's own colour table gives its two colours.
            c.c0 = DeviceToRgb(s.bmp, 0);
            c.c1 = DeviceToRgb(s.bmp, 1);
        } else {
            // 0 bits become the destination's text colour, 1 bits its background colour.
            c.c0 = ColorToDevice(dst, ResolveColor(dc, dc->st.crText));
            c.c1 = ColorToDevice(dst, ResolveColor(dc, dc->st.crBk));
        }
    } else if (!sm && dm) {
        c.mode = SourceConv::ColorToMono;
        c.key = ResolveColor(s.dc, s.dc->st.crBk);
    }
    return c;
}

void CombineRows(Bitmap *b, const RECT &r, uint8_t op, const PatternRows *pat, const Source *src,
                 const SourceConv &conv)
{
    const Primitives &f = PrimitivesOf(b);
    Scratch &buf = ScratchRows();
    int n = r.right - r.left;
    // Each row buffer on its own: other paths grow the source row alone.
    if (buf.s.size() < (size_t)n) buf.s.resize(n);
    if (buf.d.size() < (size_t)n) buf.d.resize(n);
    uint32_t *S = src ? buf.s.data() : nullptr, *D = buf.d.data();
    bool useD = rop::UsesD(op);
    for (int y = r.top; y < r.bottom; y++) {
        const uint32_t *P = pat ? pat->Row(y) : nullptr;
        if (src) {
            // Source pixels outside the source bitmap read as black (0).
            std::fill(S, S + n, 0u);
            int sy = y + src->dy;
            if (sy >= 0 && sy < src->bmp->cy) {
                int x0 = std::max<int>(r.left + src->dx, 0), x1 = std::min<int>(r.right + src->dx, src->bmp->cx);
                if (x0 < x1) ReadRow(src->bmp, x0, sy, x1 - x0, S + (x0 - src->dx - r.left));
            }
            conv.Apply(S, n);
        }
        if (f.wordPixels) {
            Combine(op, P, S, (uint32_t *)b->Row(y) + r.left, n);
            continue;
        }
        if (useD) f.readRow(b, r.left, y, n, D);
        Combine(op, P, S, D, n);
        f.writeRow(b, r.left, y, n, D);
    }
}

void SolidRectRows(Bitmap *b, const RECT &r, uint8_t op, uint32_t color)
{
    Pattern solid = SolidPattern(color);
    PatternRows rows;
    rows.Make(solid, r);
    CombineRows(b, r, op, rop::UsesP(op) ? &rows : nullptr, nullptr, SourceConv());
}

void FillRowRows(Bitmap *b, int y, int x0, int x1, uint32_t color)
{
    SolidRectRows(b, RECT{x0, y, x1, y + 1}, rop::PatCopy, color);
}

void PatternRectRows(Bitmap *b, const RECT &r, uint8_t op, const PatternRows &pat)
{
    CombineRows(b, r, op, &pat, nullptr, SourceConv());
}

void SolidMaskRuns(Bitmap *b, const RectList &clip, int x, int y, const uint8_t *mask, int cx, int cy,
                   uint32_t color)
{
    const Primitives &f = PrimitivesOf(b);
    MaskRuns(clip, x, y, mask, cx, cy, [&](int py, int x0, int x1) { f.fillRow(b, py, x0, x1, color); });
}

void RasterRect(Dc *dc, Bitmap *dst, const RECT &r0, const RectList &clip, uint8_t op,
                const Pattern &pat, const Source *src)
{
    bool useP = rop::UsesP(op), useS = rop::UsesS(op);
    if (useS && !(src && src->bmp)) return;
    if (useP && pat.none) return;
    RECT r = RectAnd(r0, RECT{0, 0, dst->cx, dst->cy});
    if (RectEmpty(r)) return;
    const Primitives &f = PrimitivesOf(dst);
    if (!useS) {
        for (const RECT &c : clip) {
            RECT i = RectAnd(r, c);
            if (RectEmpty(i)) continue;
            if (!useP || pat.solid) {
                f.solidRect(dst, i, op, pat.color);
                continue;
            }
            PatternRows rows;
            rows.Make(pat, i);
            f.patternRect(dst, i, op, rows);
        }
        return;
    }
    SourceConv conv = MakeConv(dc, dst, *src);
    Source s = *src;
    // A transfer within one bitmap reads the whole source before writing anything: the
    // general path then reads a 32-bit copy of it (values already in the source's domain).
    bool snapshot = src->bmp == dst;
    Bitmap copy;
    if (snapshot) {
        Scratch &buf = ScratchRows();
        int w = r.right - r.left, h = r.bottom - r.top;
        buf.snap.assign((size_t)w * h, 0);
        for (int y = r.top; y < r.bottom; y++) {
            int sy = y + src->dy;
            uint32_t *row = &buf.snap[(size_t)(y - r.top) * w];
            if (sy < 0 || sy >= dst->cy) continue;
            int x0 = std::max<int>(r.left + src->dx, 0), x1 = std::min<int>(r.right + src->dx, dst->cx);
            if (x0 < x1) ReadRow(dst, x0, sy, x1 - x0, row + (x0 - src->dx - r.left));
        }
        copy.cx = w;
        copy.cy = h;
        copy.stride = w * 4;
        copy.bits = (uint8_t *)buf.snap.data();
        s.bmp = &copy;
        s.dx = -r.left;
        s.dy = -r.top;
    }
    for (const RECT &c : clip) {
        RECT i = RectAnd(r, c);
        if (RectEmpty(i)) continue;
        PatternRows rows;
        if (useP) rows.Make(pat, i);
        const PatternRows *P = useP ? &rows : nullptr;
        bool inside = i.left + s.dx >= 0 && i.right + s.dx <= s.bmp->cx && i.top + s.dy >= 0 &&
                      i.bottom + s.dy <= s.bmp->cy;
        if (!snapshot && inside && f.copyRect && f.copyRect(dst, i, s, op, conv, P)) continue;
        CombineRows(dst, i, op, P, &s, conv);
    }
}

void SpanPainter::Span(int y, int x0, int x1)
{
    if (x0 >= x1) return;
    if (pat.solid) {
        // A solid colour: the format's solid rectangle, one row high, per clip rectangle.
        if (pat.none && rop::UsesP(rop3)) return;
        if (!prim) prim = &PrimitivesOf(dst);
        for (const RECT &c : *pclip) {
            if (y < c.top || y >= c.bottom) continue;
            int a = std::max<int>(x0, c.left), b = std::min<int>(x1, c.right);
            if (a >= b) continue;
            if (rop3 == rop::PatCopy) prim->fillRow(dst, y, a, b, pat.color);
            else prim->solidRect(dst, RECT{a, y, b, y + 1}, rop3, pat.color);
        }
        return;
    }
    RasterRect(dc, dst, RECT{x0, y, x1, y + 1}, *pclip, rop3, pat, nullptr);
}

}  // namespace gdi
