// The formats of DIB sections other than 32 and 1 bits: 24-bit BGR triples, and 8 and 4-bit
// indices into the colour table (written as the nearest entry). They have no fast paths of
// their own: every operation goes through the general row path.
#include "gdi_primitives.h"

namespace gdi {

namespace {

void ReadRowDib(const Bitmap *b, int x, int y, int n, uint32_t *out)
{
    const uint8_t *row = b->Row(y);
    switch (b->bpp) {
    case 24:
        for (int i = 0; i < n; i++) {
            const uint8_t *p = row + (size_t)(x + i) * 3;
            out[i] = (uint32_t)p[2] << 16 | p[1] << 8 | p[0];
        }
        break;
    case 8:
        for (int i = 0; i < n; i++) {
            uint8_t v = row[x + i];
            out[i] = v < b->colors.size() ? QuadRgb(b->colors[v]) : 0;
        }
        break;
    case 4:
        for (int i = 0; i < n; i++) {
            int xi = x + i;
            uint8_t v = (row[xi >> 1] >> ((xi & 1) ? 0 : 4)) & 15;
            out[i] = v < b->colors.size() ? QuadRgb(b->colors[v]) : 0;
        }
        break;
    }
}

void WriteRowDib(Bitmap *b, int x, int y, int n, const uint32_t *in)
{
    uint8_t *row = b->Row(y);
    switch (b->bpp) {
    case 24:
        for (int i = 0; i < n; i++) {
            uint8_t *p = row + (size_t)(x + i) * 3;
            p[0] = in[i] & 255;
            p[1] = in[i] >> 8 & 255;
            p[2] = in[i] >> 16 & 255;
        }
        break;
    case 8:
        for (int i = 0; i < n; i++) row[x + i] = (uint8_t)NearestColorIndex(b->colors, in[i]);
        break;
    case 4:
        for (int i = 0; i < n; i++) {
            int xi = x + i;
            uint8_t v = (uint8_t)NearestColorIndex(b->colors, in[i]);
            uint8_t &byte = row[xi >> 1];
            byte = (xi & 1) ? (uint8_t)((byte & 0xF0) | v) : (uint8_t)((byte & 0x0F) | v << 4);
        }
        break;
    }
}

}  // namespace

const Primitives kPrimitivesDib = {ReadRowDib, WriteRowDib, SolidRectRows, FillRowRows, PatternRectRows, nullptr, nullptr, SolidMaskRuns, false};

}  // namespace gdi
