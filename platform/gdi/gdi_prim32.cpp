// The 32-bit format: pixels are 0x00RRGGBB words (BGRA bytes in memory), combined in place.
// Its fast paths: solid fills eight pixels per step, pattern copies by row, copies from
// another 32-bit bitmap by row (whole rows as one run), monochrome masks expanded eight pixels
// per source byte, also as a pattern over a 32-bit source, a line writer that walks the
// pixels by pointer, and glyphs filled run by run.
#include "gdi_line.h"
#include "gdi_mono.h"
#include "gdi_primitives.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

uint32_t *Pixels(Bitmap *b, int x, int y) { return (uint32_t *)b->Row(y) + x; }

// Rows [top, bottom) of a bitmap as one run of pixels, where the rectangle spans its whole
// width and its rows follow each other in memory: the run starts at the row with the lowest
// address. A control's picture is a few hundred bytes wide, so one call for the rectangle
// instead of one per row saves most of the per-call cost of memcpy and the combine. (A run
// is counted in an int, so a rectangle of more pixels goes row by row.)
bool WholeRows(const Bitmap *b, int x, int cx, int rows)
{
    return x == 0 && cx == b->cx && b->stride == cx * 4 && (long long)cx * rows <= INT_MAX;
}

uint32_t *RunStart(const Bitmap *b, int top, int bottom)
{
    return (uint32_t *)b->Row(b->topDown ? top : bottom - 1);
}

void ReadRow32(const Bitmap *b, int x, int y, int n, uint32_t *out)
{
    const uint32_t *p = (const uint32_t *)b->Row(y) + x;
    for (int i = 0; i < n; i++) out[i] = p[i] & 0xFFFFFF;
}

void WriteRow32(Bitmap *b, int x, int y, int n, const uint32_t *in)
{
    uint32_t *p = Pixels(b, x, y);
    for (int i = 0; i < n; i++) p[i] = in[i] & 0xFFFFFF;
}

// Fills n pixels: long runs (a whole picture, or rows wider than a control) with glibc's
// wmemset, whose wchar_t is a 32-bit word and which stores with the widest vectors the
// processor has (faster than the loop below on long runs; the web build's C library fills
// one word at a time, so it keeps the loop); shorter ones eight pixels per step (two 16-byte
// stores with SSE2, else four 8-byte ones).
void Fill32(uint32_t *p, int n, uint32_t v)
{
#if defined(__GLIBC__)
    static_assert(sizeof(wchar_t) == 4, "glibc's wchar_t is a 32-bit word");
    if (n >= 128) {
        wmemset((wchar_t *)p, (wchar_t)v, (size_t)n);
        return;
    }
#endif
    int i = 0;
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi32((int)v);
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128((__m128i *)(p + i), vv);
        _mm_storeu_si128((__m128i *)(p + i + 4), vv);
    }
    if (i + 4 <= n) {
        _mm_storeu_si128((__m128i *)(p + i), vv);
        i += 4;
    }
    if (i < n && n >= 4) {  // the last pixels: one store that ends at the last one
        _mm_storeu_si128((__m128i *)(p + n - 4), vv);
        return;
    }
#else
    uint64_t vv = (uint64_t)v << 32 | v;
    for (; i + 8 <= n; i += 8) {
        memcpy(p + i, &vv, 8);
        memcpy(p + i + 2, &vv, 8);
        memcpy(p + i + 4, &vv, 8);
        memcpy(p + i + 6, &vv, 8);
    }
#endif
    for (; i < n; i++) p[i] = v;
}

// Copies a row of n pixels. Emscripten's memcpy hands every copy of 512 bytes or more to
// JavaScript (copyWithin), whose call costs more than a control's row; there rows go through
// the 16-byte loop and only blocks of several kilobytes to memcpy. glibc's memcpy is the
// fastest for every size.
void CopyRow32(uint32_t *d, const uint32_t *s, int n)
{
#if defined(__GLIBC__) || !defined(__SSE2__)
    memcpy(d, s, (size_t)n * 4);
#else
    if (n >= 1024) {
        memcpy(d, s, (size_t)n * 4);
        return;
    }
    int i = 0;
    for (; i + 4 <= n; i += 4) _mm_storeu_si128((__m128i *)(d + i), _mm_loadu_si128((const __m128i *)(s + i)));
    for (; i < n; i++) d[i] = s[i];
#endif
}

void FillRow32(Bitmap *b, int y, int x0, int x1, uint32_t color) { Fill32(Pixels(b, x0, y), x1 - x0, color); }

void SolidRect32(Bitmap *b, const RECT &r, uint8_t rop, uint32_t color)
{
    int n = r.right - r.left;
    if (rop == rop::PatCopy) {
        if (WholeRows(b, r.left, n, r.bottom - r.top)) {
            Fill32(RunStart(b, r.top, r.bottom), n * (r.bottom - r.top), color);
            return;
        }
        for (int y = r.top; y < r.bottom; y++) Fill32(Pixels(b, r.left, y), n, color);
        return;
    }
    const uint32_t *P = nullptr;
    if (rop::UsesP(rop)) {
        std::vector<uint32_t> &row = ScratchRows().pc;
        if (row.size() < (size_t)n) row.resize(n);
        std::fill(row.begin(), row.begin() + n, color);
        P = row.data();
    }
    for (int y = r.top; y < r.bottom; y++) Combine(rop, P, nullptr, Pixels(b, r.left, y), n);
}

void PatternRect32(Bitmap *b, const RECT &r, uint8_t rop, const PatternRows &pat)
{
    int n = r.right - r.left;
    if (n < 4 && (rop == rop::PatCopy || rop == rop::PatInvert)) {
        // A column or two (the sides of a focus rectangle): pixel by pixel, no call per row.
        for (int y = r.top; y < r.bottom; y++) {
            uint32_t *row = Pixels(b, r.left, y);
            const uint32_t *p = pat.Row(y);
            for (int k = 0; k < n; k++) row[k] = rop == rop::PatCopy ? p[k] : row[k] ^ p[k];
        }
        return;
    }
    for (int y = r.top; y < r.bottom; y++) {
        uint32_t *row = Pixels(b, r.left, y);
        if (rop == rop::PatCopy) CopyRow32(row, pat.Row(y), n);
        else Combine(rop, pat.Row(y), nullptr, row, n);
    }
}

// ---- Monochrome sources: 0 bits in c0, 1 bits in c1 ----

#if defined(__SSE2__)
// Eight pixels from one mask byte, combined into p by op.
template <class Op> inline void Expand8(const Op &op, uint32_t *p, uint8_t b, __m128i v0, __m128i flip)
{
    _mm_storeu_si128((__m128i *)p, op(_mm_loadu_si128((const __m128i *)p), MaskLanes(b, 0, v0, flip)));
    _mm_storeu_si128((__m128i *)(p + 4), op(_mm_loadu_si128((const __m128i *)(p + 4)), MaskLanes(b, 1, v0, flip)));
}
#endif

// Eight pixels per source byte, the leading and trailing pixels one at a time.
template <class Op> void MonoRows(Bitmap *dst, const RECT &i, const Source &src, uint32_t c0, uint32_t c1)
{
    Op op;
    int n = i.right - i.left;
#if defined(__SSE2__)
    const __m128i v0 = _mm_set1_epi32((int)c0), flip = _mm_set1_epi32((int)(c0 ^ c1));
#endif
    for (int y = i.top; y < i.bottom; y++) {
        const uint8_t *s = src.bmp->Row(y + src.dy);
        uint32_t *d = Pixels(dst, i.left, y);
        int sx = i.left + src.dx;
        int k = 0;
        for (; k < n && ((sx + k) & 7); k++) op(d[k], Bit(s, sx + k) ? c1 : c0);
#if defined(__SSE2__)
        for (; k + 8 <= n; k += 8) Expand8(op, d + k, s[(sx + k) >> 3], v0, flip);
#else
        for (; k + 8 <= n; k += 8) {
            uint8_t b = s[(sx + k) >> 3];
            for (int j = 0; j < 8; j++) op(d[k + j], (b >> (7 - j) & 1) ? c1 : c0);
        }
#endif
        for (; k < n; k++) op(d[k], Bit(s, sx + k) ? c1 : c0);
    }
}

// The four operations of masked copies, on one pixel and (with SSE2) on four.
struct OpCopy {
    void operator()(uint32_t &d, uint32_t v) const { d = v; }
#if defined(__SSE2__)
    __m128i operator()(__m128i, __m128i v) const { return v; }
#endif
};
struct OpAnd {
    void operator()(uint32_t &d, uint32_t v) const { d &= v; }
#if defined(__SSE2__)
    __m128i operator()(__m128i d, __m128i v) const { return _mm_and_si128(d, v); }
#endif
};
struct OpOr {
    void operator()(uint32_t &d, uint32_t v) const { d |= v; }
#if defined(__SSE2__)
    __m128i operator()(__m128i d, __m128i v) const { return _mm_or_si128(d, v); }
#endif
};
struct OpXor {
    void operator()(uint32_t &d, uint32_t v) const { d ^= v; }
#if defined(__SSE2__)
    __m128i operator()(__m128i d, __m128i v) const { return _mm_xor_si128(d, v); }
#endif
};

void MonoSource(Bitmap *dst, const RECT &i, const Source &src, uint8_t rop, uint32_t c0, uint32_t c1)
{
    switch (rop) {
    case rop::SrcCopy: MonoRows<OpCopy>(dst, i, src, c0, c1); return;
    case rop::SrcAnd: MonoRows<OpAnd>(dst, i, src, c0, c1); return;
    case rop::SrcPaint: MonoRows<OpOr>(dst, i, src, c0, c1); return;
    case rop::SrcInvert: MonoRows<OpXor>(dst, i, src, c0, c1); return;
    default: break;
    }
    // Any other operation: the row expanded, then combined.
    int n = i.right - i.left;
    std::vector<uint32_t> &S = ScratchRows().s;
    if (S.size() < (size_t)n) S.resize(n);
    for (int y = i.top; y < i.bottom; y++) {
        PrimitivesOf(src.bmp).readRow(src.bmp, i.left + src.dx, y + src.dy, n, S.data());
        for (int k = 0; k < n; k++) S[k] = (S[k] & 1) ? c1 : c0;
        Combine(rop, nullptr, S.data(), Pixels(dst, i.left, y), n);
    }
}

#if defined(__SSE2__)
// A 32-bit source under a monochrome pattern that spans the rectangle within one period
// across (a mask as large as the picture it keys): each pattern byte gives the pattern of
// eight pixels in lanes, combined with source and destination by f(D, P, S) in one pass, with
// no row of the pattern made first. The same f on single lanes does the pixels before and
// after whole pattern bytes, so every pixel gets what the row path gives it.
template <class F> bool MonoPatternRows(Bitmap *b, const RECT &r, const Source &src, const Pattern &pat, F f)
{
    int n = r.right - r.left;
    int px0 = WrapIndex(r.left - pat.org.x, pat.cx);
    if (px0 + n > pat.cx) return false;
    const __m128i v0 = _mm_set1_epi32((int)pat.c0), flip = _mm_set1_epi32((int)(pat.c0 ^ pat.c1));
    for (int y = r.top; y < r.bottom; y++) {
        int py = WrapIndex(y - pat.org.y, pat.cy);
        const uint8_t *bits = pat.mono + (size_t)py * pat.monoStride;
        const uint32_t *s = (const uint32_t *)src.bmp->Row(y + src.dy) + r.left + src.dx;
        uint32_t *d = Pixels(b, r.left, y);
        auto one = [&](int k) {
            uint32_t p = Bit(bits, px0 + k) ? pat.c1 : pat.c0;
            __m128i v = f(_mm_cvtsi32_si128((int)d[k]), _mm_cvtsi32_si128((int)p), _mm_cvtsi32_si128((int)s[k]));
            d[k] = (uint32_t)_mm_cvtsi128_si32(v);
        };
        int k = 0;
        for (; k < n && ((px0 + k) & 7); k++) one(k);
        for (; k + 8 <= n; k += 8) {
            uint8_t m = bits[(px0 + k) >> 3];
            __m128i p0 = MaskLanes(m, 0, v0, flip), p1 = MaskLanes(m, 1, v0, flip);
            __m128i *dk = (__m128i *)(d + k);
            const __m128i *sk = (const __m128i *)(s + k);
            _mm_storeu_si128(dk, f(_mm_loadu_si128(dk), p0, _mm_loadu_si128(sk)));
            _mm_storeu_si128(dk + 1, f(_mm_loadu_si128(dk + 1), p1, _mm_loadu_si128(sk + 1)));
        }
        for (; k < n; k++) one(k);
    }
    return true;
}

// The transfers under a monochrome pattern that have a form on lanes (those of the
// transparent copy and the checker brushes); false for any other.
bool MonoPatternCopy(Bitmap *b, const RECT &r, const Source &src, uint8_t rop, const Pattern &pat)
{
    switch (rop) {
    case rop::SPDSxax: return MonoPatternRows(b, r, src, pat, rop::SPDSxaxOp{});
    case rop::DSPDxax: return MonoPatternRows(b, r, src, pat, rop::DSPDxaxOp{});
    default: return false;
    }
}
#endif

bool CopyRect32(Bitmap *b, const RECT &r, const Source &src, uint8_t rop, const SourceConv &conv,
                const PatternRows *pat)
{
    int n = r.right - r.left;
#if defined(__SSE2__)
    if (pat && pat->pat->mono && conv.mode == SourceConv::Same && src.bmp->bpp == 32 && src.bmp != b &&
        MonoPatternCopy(b, r, src, rop, *pat->pat))
        return true;
#endif
    if (conv.mode == SourceConv::Same && src.bmp->bpp == 32) {
        // Rows of another 32-bit bitmap, as they are; whole rows of both, the same way up, as
        // one run (never the same bitmap: an overlapping copy goes through a copy of its source).
        int h = r.bottom - r.top;
        if (!pat && src.bmp != b && src.bmp->topDown == b->topDown && WholeRows(b, r.left, n, h) &&
            WholeRows(src.bmp, r.left + src.dx, n, h)) {
            const uint32_t *s = RunStart(src.bmp, r.top + src.dy, r.bottom + src.dy);
            uint32_t *d = RunStart(b, r.top, r.bottom);
            size_t count = (size_t)n * (size_t)h;
            if (rop == rop::SrcCopy) memcpy(d, s, count * 4);
            else Combine(rop, nullptr, s, d, (int)count);
            return true;
        }
        for (int y = r.top; y < r.bottom; y++) {
            const uint32_t *srow = (const uint32_t *)src.bmp->Row(y + src.dy) + r.left + src.dx;
            uint32_t *row = Pixels(b, r.left, y);
            if (rop == rop::SrcCopy) CopyRow32(row, srow, n);
            else Combine(rop, pat ? pat->Row(y) : nullptr, srow, row, n);
        }
        return true;
    }
    if (conv.mode == SourceConv::MonoToColor && !pat) {
        MonoSource(b, r, src, rop, conv.c0, conv.c1);
        return true;
    }
    return false;
}

// Any other slope, pixel by pixel.
void SlopedLine32(Bitmap *dst, const RECT c, POINT a, POINT b, uint32_t color)
{
    // Row y starts at row0 + y·step, whichever way up the rows are stored.
    uint8_t *const row0 = dst->Row(0);
    const ptrdiff_t step = dst->topDown ? dst->stride : -(ptrdiff_t)dst->stride;
    LinePixels(a, b, [=](int x, int y) {
        if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) ((uint32_t *)(row0 + y * step))[x] = color;
    });
}

// Horizontal lines as one clipped fill; vertical and 45° lines (every diagonal the controls
// draw): the steps inside the clip rectangle, then a pointer walk; other slopes pixel by pixel.
void SolidLine32(Bitmap *dst, const RECT &c, POINT a, POINT b, uint32_t color)
{
    int dx = b.x - a.x, dy = b.y - a.y;
    if (dy == 0) {
        // From a toward b, b itself left out.
        int x0 = dx > 0 ? a.x : b.x + 1, x1 = dx > 0 ? b.x : a.x + 1;
        x0 = std::max<int>(x0, c.left);
        x1 = std::min<int>(x1, c.right);
        if (a.y >= c.top && a.y < c.bottom && x0 < x1) Fill32(Pixels(dst, x0, a.y), x1 - x0, color);
        return;
    }
    int adx = std::abs(dx), ady = std::abs(dy);
    if (adx == ady || dx == 0) {
        int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : -1, n = ady;
        int k0 = 0, k1 = n;
        auto limit = [&](int p0, int s, int lo, int hi) {  // lo <= p0 + s·k < hi
            if (s == 0) {
                if (p0 < lo || p0 >= hi) k1 = 0;
            } else if (s > 0) {
                k0 = std::max(k0, lo - p0);
                k1 = std::min(k1, hi - p0);
            } else {
                k0 = std::max(k0, p0 - hi + 1);
                k1 = std::min(k1, p0 - lo + 1);
            }
        };
        limit(a.x, sx, c.left, c.right);
        limit(a.y, sy, c.top, c.bottom);
        if (k0 >= k1) return;
        uint32_t *p = Pixels(dst, a.x + sx * k0, a.y + sy * k0);
        ptrdiff_t step = (dst->topDown ? sy : -sy) * (ptrdiff_t)(dst->stride / 4) + sx;
        for (int k = k0; k < k1; k++, p += step) *p = color;
        return;
    }
    SlopedLine32(dst, c, a, b, color);
}

void SolidMask32(Bitmap *b, const RectList &clip, int x, int y, const uint8_t *mask, int cx, int cy, uint32_t color)
{
    MaskRuns(clip, x, y, mask, cx, cy, [&](int py, int x0, int x1) { Fill32(Pixels(b, x0, py), x1 - x0, color); });
}

}  // namespace

const Primitives kPrimitives32 = {ReadRow32,   WriteRow32,  SolidRect32, FillRow32, PatternRect32,
                                  CopyRect32,  SolidLine32, SolidMask32, true};

}  // namespace gdi
