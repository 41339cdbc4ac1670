// Fast paths of BitBlt for the transfers that masked and transparent copies are made of:
// colour to monochrome (the mask of a key colour), monochrome to monochrome (inverting a
// mask) and monochrome to colour (ANDing a mask into a picture). They give the same pixels as
// RasterRect's general path, word or byte at a time instead of through converted row buffers.
#include "gdi_internal.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

inline bool Bit(const uint8_t *row, int x) { return row[x >> 3] >> (7 - (x & 7)) & 1; }

// Eight pixels to one mask byte, the first pixel in bit 7: 1 where the pixel is the key.
#if defined(__SSE2__)
inline uint8_t KeyBits8(const uint32_t *s, uint32_t key)
{
    // Four pixels per comparison; the sign bits of the results give four bits, pixel 0 in
    // bit 0, turned around by the nibble table.
    static const uint8_t kReverse[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    const __m128i rgb = _mm_set1_epi32(0xFFFFFF), k = _mm_set1_epi32((int)key);
    __m128i a = _mm_and_si128(_mm_loadu_si128((const __m128i *)s), rgb);
    __m128i b = _mm_and_si128(_mm_loadu_si128((const __m128i *)(s + 4)), rgb);
    int ma = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, k)));
    int mb = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(b, k)));
    return (uint8_t)(kReverse[ma] << 4 | kReverse[mb]);
}
#else
inline uint8_t KeyBits8(const uint32_t *s, uint32_t key)
{
    uint8_t v = 0;
    for (int b = 0; b < 8; b++) v = (uint8_t)(v << 1 | ((s[b] & 0xFFFFFF) == key));
    return v;
}
#endif

// Colour to monochrome, SRCCOPY: 1 where the source shows its DC's background colour.
void ColorToMonoCopy(Bitmap *dst, const RECT &i, const Bitmap *src, int dx, int dy, uint32_t key)
{
    int n = i.right - i.left;
    for (int y = i.top; y < i.bottom; y++) {
        const uint32_t *s = (const uint32_t *)src->Row(y + dy) + i.left + dx;
        uint8_t *d = dst->Row(y);
        int x = i.left, k = 0;
        // Leading pixels up to a byte boundary, whole bytes, trailing pixels.
        for (; k < n && (x & 7); k++, x++) {
            uint8_t m = (uint8_t)(0x80 >> (x & 7));
            d[x >> 3] = ((s[k] & 0xFFFFFF) == key) ? (uint8_t)(d[x >> 3] | m) : (uint8_t)(d[x >> 3] & ~m);
        }
        for (; k + 8 <= n; k += 8, x += 8) d[x >> 3] = KeyBits8(s + k, key);
        for (; k < n; k++, x++) {
            uint8_t m = (uint8_t)(0x80 >> (x & 7));
            d[x >> 3] = ((s[k] & 0xFFFFFF) == key) ? (uint8_t)(d[x >> 3] | m) : (uint8_t)(d[x >> 3] & ~m);
        }
    }
}

// Monochrome to monochrome with both rows starting on a byte boundary: the raw bits combined
// a byte at a time, the last byte's bits beyond the rectangle kept.
bool MonoToMono(Bitmap *dst, const RECT &i, const Bitmap *src, int dx, int dy, uint8_t rop)
{
    if ((i.left & 7) || ((i.left + dx) & 7)) return false;
    if (rop != 0xCC && rop != 0x33 && rop != 0x88 && rop != 0xEE && rop != 0x66) return false;
    int n = i.right - i.left;
    int whole = n >> 3, rest = n & 7;
    uint8_t lastMask = (uint8_t)(0xFF00 >> rest);
    for (int y = i.top; y < i.bottom; y++) {
        const uint8_t *s = src->Row(y + dy) + ((i.left + dx) >> 3);
        uint8_t *d = dst->Row(y) + (i.left >> 3);
        int count = whole + (rest ? 1 : 0);
        for (int k = 0; k < count; k++) {
            uint8_t v;
            switch (rop) {
            case 0xCC: v = s[k]; break;
            case 0x33: v = (uint8_t)~s[k]; break;
            case 0x88: v = (uint8_t)(d[k] & s[k]); break;
            case 0xEE: v = (uint8_t)(d[k] | s[k]); break;
            default: v = (uint8_t)(d[k] ^ s[k]); break;
            }
            if (k == whole) v = (uint8_t)((v & lastMask) | (d[k] & ~lastMask));
            d[k] = v;
        }
    }
    return true;
}

// Monochrome to 32-bit colour: 0 bits in c0, 1 bits in c1, combined with the destination as
// RasterRect's Combine does. Eight pixels per source byte; a byte of equal bits applies one
// colour to all eight.
#if defined(__SSE2__)
// Four lanes at a time: each lane's bit of b selects c1 or c0.
template <class Op> inline void Expand8(const Op &op, uint32_t *p, uint8_t b, uint32_t c0, uint32_t c1)
{
    const __m128i hi = _mm_set_epi32(0x10, 0x20, 0x40, 0x80), lo = _mm_set_epi32(0x1, 0x2, 0x4, 0x8);
    const __m128i v0 = _mm_set1_epi32((int)c0), v1 = _mm_set1_epi32((int)c1), bb = _mm_set1_epi32(b);
    __m128i m = _mm_cmpeq_epi32(_mm_and_si128(bb, hi), hi);
    __m128i a = _mm_or_si128(_mm_and_si128(m, v1), _mm_andnot_si128(m, v0));
    m = _mm_cmpeq_epi32(_mm_and_si128(bb, lo), lo);
    __m128i c = _mm_or_si128(_mm_and_si128(m, v1), _mm_andnot_si128(m, v0));
    _mm_storeu_si128((__m128i *)p, op(_mm_loadu_si128((const __m128i *)p), a));
    _mm_storeu_si128((__m128i *)(p + 4), op(_mm_loadu_si128((const __m128i *)(p + 4)), c));
}
#else
template <class Op> inline void Expand8(const Op &op, uint32_t *p, uint8_t b, uint32_t c0, uint32_t c1)
{
    for (int j = 0; j < 8; j++) op(p[j], (b >> (7 - j) & 1) ? c1 : c0);
}
#endif

template <class Op> void MonoToColorRows(Bitmap *dst, const RECT &i, const Bitmap *src, int dx, int dy, uint32_t c0, uint32_t c1)
{
    Op op;
    int n = i.right - i.left;
    for (int y = i.top; y < i.bottom; y++) {
        const uint8_t *s = src->Row(y + dy);
        uint32_t *d = (uint32_t *)dst->Row(y) + i.left;
        int sx = i.left + dx;
        int k = 0;
        for (; k < n && ((sx + k) & 7); k++)
            op(d[k], Bit(s, sx + k) ? c1 : c0);
        for (; k + 8 <= n; k += 8) Expand8(op, d + k, s[(sx + k) >> 3], c0, c1);
        for (; k < n; k++)
            op(d[k], Bit(s, sx + k) ? c1 : c0);
    }
}

// The four operations, on one pixel and (with SSE2) on four.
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

bool MonoToColor(Bitmap *dst, const RECT &i, const Bitmap *src, int dx, int dy, uint8_t rop, uint32_t c0,
                 uint32_t c1)
{
    switch (rop) {
    case 0xCC: MonoToColorRows<OpCopy>(dst, i, src, dx, dy, c0, c1); return true;
    case 0x88: MonoToColorRows<OpAnd>(dst, i, src, dx, dy, c0, c1); return true;
    case 0xEE: MonoToColorRows<OpOr>(dst, i, src, dx, dy, c0, c1); return true;
    case 0x66: MonoToColorRows<OpXor>(dst, i, src, dx, dy, c0, c1); return true;
    default: return false;
    }
}

}  // namespace

bool FastTransfer(Dc *dc, Bitmap *dst, const RECT &r0, const RectList &clip, uint8_t rop, const Source &s)
{
    const Bitmap *src = s.bmp;
    if (!src || src == dst) return false;
    bool sm = IsMono(src), dm = IsMono(dst);
    if (dm && !sm && (rop != 0xCC || src->bpp != 32)) return false;
    if (!dm && (!sm || dst->bpp != 32)) return false;
    // The rectangle must lie inside both bitmaps: outside the source the general path reads
    // black.
    RECT r = RectAnd(r0, RECT{0, 0, dst->cx, dst->cy});
    r = RectAnd(r, RECT{-s.dx, -s.dy, src->cx - s.dx, src->cy - s.dy});
    if (!(r.left == r0.left && r.top == r0.top && r.right == r0.right && r.bottom == r0.bottom)) return false;
    uint32_t key = 0, c0 = 0, c1 = 0;
    if (dm && !sm) {
        key = ResolveColor(s.dc, s.dc->st.crBk);
    } else if (!dm) {
        if (src->dib) {
            c0 = DeviceToRgb(src, 0);
            c1 = DeviceToRgb(src, 1);
        } else {
            c0 = ColorToDevice(dst, ResolveColor(dc, dc->st.crText));
            c1 = ColorToDevice(dst, ResolveColor(dc, dc->st.crBk));
        }
    }
    // Each clip rectangle is handled on its own; a path that declines does so for the first
    // one, before anything is written.
    bool first = true;
    for (const RECT &c : clip) {
        RECT i = RectAnd(r, c);
        if (RectEmpty(i)) continue;
        if (dm && !sm) {
            ColorToMonoCopy(dst, i, src, s.dx, s.dy, key);
        } else if (dm) {
            if (!MonoToMono(dst, i, src, s.dx, s.dy, rop)) {
                if (first) return false;
                RasterRect(dc, dst, i, RectList{i}, rop, Pattern(), &s);
            }
        } else if (!MonoToColor(dst, i, src, s.dx, s.dy, rop, c0, c1)) {
            return false;
        }
        first = false;
    }
    return true;
}

}  // namespace gdi
