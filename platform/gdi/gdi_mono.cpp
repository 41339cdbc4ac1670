// Monochrome rows expanded into pixel words (gdi_mono.h).
#include "gdi_mono.h"

namespace gdi {

#if defined(__SSE2__)
const LaneMasks kLaneMasks;
#endif

void ExpandBits(const uint8_t *bits, int x0, int n, uint32_t c0, uint32_t c1, uint32_t *out)
{
    int i = 0;
    for (; i < n && ((x0 + i) & 7); i++) out[i] = Bit(bits, x0 + i) ? c1 : c0;
    bits += (x0 + i) >> 3;  // the byte of pixel i, which starts it
    out += i;
    n -= i;
    i = 0;
#if defined(__SSE2__)
    const __m128i v0 = _mm_set1_epi32((int)c0), flip = _mm_set1_epi32((int)(c0 ^ c1));
    auto lanes = [&](uint8_t b, int half) { return MaskLanes(b, half, v0, flip); };
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128((__m128i *)(out + i), lanes(bits[i >> 3], 0));
        _mm_storeu_si128((__m128i *)(out + i + 4), lanes(bits[i >> 3], 1));
    }
    if (i < n) {
        // The last byte's pixels: four lanes, then two, then one (a copy of so few words
        // through memcpy cost more than the row's whole bytes).
        __m128i a = lanes(bits[i >> 3], 0);
        int m = n - i;
        uint32_t *o = out + i;
        if (m >= 4) {
            _mm_storeu_si128((__m128i *)o, a);
            a = lanes(bits[i >> 3], 1);
            o += 4;
            m -= 4;
        }
        if (m >= 2) {
            _mm_storel_epi64((__m128i *)o, a);
            a = _mm_srli_si128(a, 8);
            o += 2;
            m -= 2;
        }
        if (m) *o = (uint32_t)_mm_cvtsi128_si32(a);
        return;
    }
#endif
    for (; i < n; i++) out[i] = Bit(bits, i) ? c1 : c0;
}

}  // namespace gdi
