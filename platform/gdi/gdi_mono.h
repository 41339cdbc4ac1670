// Monochrome rows as pixel words: a 1-bit row's bits (pixel 0 in bit 7 of byte 0) become one
// colour where the bit is clear and another where it is set, one pixel at a time or eight per
// mask byte in vector lanes. Monochrome patterns, transfers from monochrome bitmaps and the
// 32-bit format's masked copies read their bits through these.
#ifndef QV_GDI_MONO_H
#define QV_GDI_MONO_H

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

inline bool Bit(const uint8_t *row, int x) { return row[x >> 3] >> (7 - (x & 7)) & 1; }

// Pixels x0 .. x0 + n - 1 of a 1-bit row as words: c0 for 0 bits, c1 for 1 bits.
void ExpandBits(const uint8_t *bits, int x0, int n, uint32_t c0, uint32_t c1, uint32_t *out);

#if defined(__SSE2__)
// For each mask byte the eight lanes it selects (all ones where its bit is set, bit 7 first).
struct LaneMasks {
    alignas(16) uint32_t v[256][8];
    constexpr LaneMasks() : v{}
    {
        for (int b = 0; b < 256; b++)
            for (int j = 0; j < 8; j++) v[b][j] = (b >> (7 - j) & 1) ? 0xFFFFFFFFu : 0u;
    }
};
extern const LaneMasks kLaneMasks;  // made by the compiler

// The colours of four pixels of mask byte b (half 0: bits 7..4, half 1: bits 3..0): c0 where
// the bit is clear, c1 where it is set, given v0 = c0 and flip = c0 ^ c1 in every lane.
inline __m128i MaskLanes(uint8_t b, int half, __m128i v0, __m128i flip)
{
    return _mm_xor_si128(v0, _mm_and_si128(_mm_load_si128((const __m128i *)(kLaneMasks.v[b] + 4 * half)), flip));
}
#endif

}  // namespace gdi

#endif
