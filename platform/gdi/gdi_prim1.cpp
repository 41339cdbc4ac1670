// The 1-bit format: rows pack the leftmost pixel in bit 7; in the destination's domain a
// pixel is 0 (bit clear) or 0xFFFFFF (bit set). Its fast paths: solid copies a byte at a time,
// the mask of a key colour from a 32-bit picture eight pixels per byte, and monochrome to
// monochrome transfers on byte boundaries.
#include "gdi_primitives.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

void ReadRow1(const Bitmap *b, int x, int y, int n, uint32_t *out)
{
    const uint8_t *row = b->Row(y);
    int i = 0, xi = x;
    for (; i < n && (xi & 7); i++, xi++) out[i] = (row[xi >> 3] >> (7 - (xi & 7)) & 1) ? 0xFFFFFF : 0;
    for (; n - i >= 8; i += 8, xi += 8) {
        // Whole bytes: eight pixels at a time.
        uint32_t v = row[xi >> 3];
        for (int k = 0; k < 8; k++) out[i + k] = (0u - ((v >> (7 - k)) & 1u)) & 0xFFFFFF;
    }
    for (; i < n; i++, xi++) out[i] = (row[xi >> 3] >> (7 - (xi & 7)) & 1) ? 0xFFFFFF : 0;
}

inline void SetBit(uint8_t *row, int x, bool on)
{
    uint8_t m = (uint8_t)(0x80 >> (x & 7));
    if (on) row[x >> 3] |= m;
    else row[x >> 3] &= (uint8_t)~m;
}

void WriteRow1(Bitmap *b, int x, int y, int n, const uint32_t *in)
{
    uint8_t *row = b->Row(y);
    int i = 0, xi = x;
    for (; i < n && (xi & 7); i++, xi++) SetBit(row, xi, in[i] & 1);
    for (; n - i >= 8; i += 8, xi += 8) {
        uint32_t v = 0;
        for (int k = 0; k < 8; k++) v |= (in[i + k] & 1u) << (7 - k);
        row[xi >> 3] = (uint8_t)v;
    }
    for (; i < n; i++, xi++) SetBit(row, xi, in[i] & 1);
}

// Whole bytes between the partial ones at both ends.
void FillRow1(Bitmap *b, int y, int x0, int x1, uint32_t color)
{
    const bool on = color & 1;
    const uint8_t fill = on ? 0xFF : 0x00;
    uint8_t *row = b->Row(y);
    int x = x0;
    for (; x < x1 && (x & 7); x++) SetBit(row, x, on);
    for (; x + 8 <= x1; x += 8) row[x >> 3] = fill;
    for (; x < x1; x++) SetBit(row, x, on);
}

void SolidRect1(Bitmap *b, const RECT &r, uint8_t rop, uint32_t color)
{
    if (rop == rop::PatCopy) {
        for (int y = r.top; y < r.bottom; y++) FillRow1(b, y, r.left, r.right, color);
        return;
    }
    SolidRectRows(b, r, rop, color);
}

#if !defined(__SSE2__)
// Eight pixels to one mask byte, the first pixel in bit 7: 1 where the pixel is the key.
inline uint8_t KeyBits8Scalar(const uint32_t *s, uint32_t key)
{
    uint8_t v = 0;
    for (int b = 0; b < 8; b++) v = (uint8_t)(v << 1 | ((s[b] & 0xFFFFFF) == key));
    return v;
}
#endif

#if defined(__SSE2__)
// The bits of a byte in the other order.
struct ReversedBytes {
    uint8_t v[256];
    ReversedBytes()
    {
        for (int b = 0; b < 256; b++) {
            int r = 0;
            for (int j = 0; j < 8; j++) r |= (b >> j & 1) << (7 - j);
            v[b] = (uint8_t)r;
        }
    }
};
const ReversedBytes kReversed;

// Sixteen pixels to two mask bytes: four comparisons packed to sixteen bytes, whose sign bits
// give pixel k in bit k, turned around byte by byte.
inline void KeyBits16(const uint32_t *s, __m128i key, uint8_t *out)
{
    const __m128i rgb = _mm_set1_epi32(0xFFFFFF);
    __m128i m0 = _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128((const __m128i *)s), rgb), key);
    __m128i m1 = _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128((const __m128i *)(s + 4)), rgb), key);
    __m128i m2 = _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128((const __m128i *)(s + 8)), rgb), key);
    __m128i m3 = _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128((const __m128i *)(s + 12)), rgb), key);
    __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(m0, m1), _mm_packs_epi32(m2, m3));
    int bits = _mm_movemask_epi8(bytes);
    out[0] = kReversed.v[bits & 0xFF];
    out[1] = kReversed.v[bits >> 8 & 0xFF];
}
#endif

// Colour to monochrome, SRCCOPY: 1 where the source shows its DC's background colour.
void KeyMask(Bitmap *dst, const RECT &i, const Source &src, uint32_t key)
{
    int n = i.right - i.left;
#if defined(__SSE2__)
    const __m128i vkey = _mm_set1_epi32((int)key);
#endif
    for (int y = i.top; y < i.bottom; y++) {
        const uint32_t *s = (const uint32_t *)src.bmp->Row(y + src.dy) + i.left + src.dx;
        uint8_t *d = dst->Row(y);
        int x = i.left, k = 0;
        // Leading pixels up to a byte boundary, whole bytes, trailing pixels.
        for (; k < n && (x & 7); k++, x++) SetBit(d, x, (s[k] & 0xFFFFFF) == key);
#if defined(__SSE2__)
        for (; k + 16 <= n; k += 16, x += 16) KeyBits16(s + k, vkey, d + (x >> 3));
        if (k < n) {
            // The last m pixels (fewer than 16, from a byte boundary): the sixteen that end
            // with the row's last one where the row has them, else a padded copy; their m
            // bits are moved to the top of the two bytes and merged with the bits beyond.
            int m = n - k;
            uint8_t bits[2];
            unsigned v;
            if (n >= 16) {
                KeyBits16(s + n - 16, vkey, bits);
                v = (unsigned)(bits[0] << 8 | bits[1]) << (16 - m);
            } else {
                uint32_t px[16];
                std::fill(px, px + 16, ~key);  // the padding is not the key
                std::copy(s + k, s + n, px);
                KeyBits16(px, vkey, bits);
                v = (unsigned)(bits[0] << 8 | bits[1]);
            }
            bits[0] = (uint8_t)(v >> 8);
            bits[1] = (uint8_t)v;
            uint8_t *out = d + (x >> 3);
            out[0] = m >= 8 ? bits[0] : (uint8_t)((out[0] & (0xFF >> m)) | (bits[0] & ~(0xFF >> m)));
            if (m > 8) {
                int m2 = m - 8;
                out[1] = (uint8_t)((out[1] & (0xFF >> m2)) | (bits[1] & ~(0xFF >> m2)));
            }
        }
#else
        for (; k + 8 <= n; k += 8, x += 8) d[x >> 3] = KeyBits8Scalar(s + k, key);
        for (; k < n; k++, x++) SetBit(d, x, (s[k] & 0xFFFFFF) == key);
#endif
    }
}

// Monochrome to monochrome with both rows starting on a byte boundary: the raw bits combined
// a byte at a time, the last byte's bits beyond the rectangle kept.
bool MonoToMono(Bitmap *dst, const RECT &i, const Source &src, uint8_t op)
{
    if ((i.left & 7) || ((i.left + src.dx) & 7)) return false;
    if (op != rop::SrcCopy && op != rop::NotSrcCopy && op != rop::SrcAnd && op != rop::SrcPaint &&
        op != rop::SrcInvert)
        return false;
    int n = i.right - i.left;
    int whole = n >> 3, rest = n & 7;
    uint8_t lastMask = (uint8_t)(0xFF00 >> rest);
    for (int y = i.top; y < i.bottom; y++) {
        const uint8_t *s = src.bmp->Row(y + src.dy) + ((i.left + src.dx) >> 3);
        uint8_t *d = dst->Row(y) + (i.left >> 3);
        int count = whole + (rest ? 1 : 0);
        for (int k = 0; k < count; k++) {
            uint8_t v;
            switch (op) {
            case rop::SrcCopy: v = s[k]; break;
            case rop::NotSrcCopy: v = (uint8_t)~s[k]; break;
            case rop::SrcAnd: v = (uint8_t)(d[k] & s[k]); break;
            case rop::SrcPaint: v = (uint8_t)(d[k] | s[k]); break;
            default: v = (uint8_t)(d[k] ^ s[k]); break;
            }
            if (k == whole) v = (uint8_t)((v & lastMask) | (d[k] & ~lastMask));
            d[k] = v;
        }
    }
    return true;
}

bool CopyRect1(Bitmap *b, const RECT &r, const Source &src, uint8_t op, const SourceConv &conv,
               const PatternRows *pat)
{
    if (conv.mode == SourceConv::ColorToMono && op == rop::SrcCopy && src.bmp->bpp == 32) {
        KeyMask(b, r, src, conv.key);
        return true;
    }
    if (conv.mode == SourceConv::Same && src.bmp->bpp == 1 && !pat) return MonoToMono(b, r, src, op);
    return false;
}

}  // namespace

const Primitives kPrimitives1 = {ReadRow1, WriteRow1, SolidRect1, FillRow1, PatternRectRows, CopyRect1, nullptr, SolidMaskRuns, false};

}  // namespace gdi
