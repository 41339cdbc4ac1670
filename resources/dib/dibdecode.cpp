// Decoder of packed DIBs, as Windows reads them for LoadBitmap and SetDIBits.
#include "dibcodec.h"

#include <cstring>

namespace qvdib {

namespace {

// Larger pictures are refused: a resource this big is a corrupt header, not a bitmap, and
// decoding it would take hundreds of megabytes.
const int64_t kMaxPixels = 16ll * 1024 * 1024;

uint16_t Get16(const uint8_t *p)
{
    return (uint16_t)(p[0] | p[1] << 8);
}

uint32_t Get32(const uint8_t *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Rows are addressed in the order the data stores them (bottom-up for a positive height).
struct Target {
    DecodedDib *out;
    bool bottomUp;
    void Put(int x, int stored, uint8_t v)
    {
        if (x < 0 || x >= out->width || stored < 0 || stored >= out->height)
            return;
        int y = bottomUp ? out->height - 1 - stored : stored;
        size_t i = (size_t)y * out->width + x;
        out->index[i] = v;
        out->pixels[i] = v < out->palette.size() ? out->palette[v] : 0;
    }
};

void DecodeRle(const uint8_t *p, size_t n, bool four, Target t)
{
    size_t i = 0;
    int x = 0, y = 0;
    while (i + 2 <= n && y < t.out->height) {
        uint8_t count = p[i], value = p[i + 1];
        i += 2;
        if (count > 0) {  // encoded run
            for (int k = 0; k < count; ++k, ++x)
                t.Put(x, y, four ? (k & 1 ? value & 15 : value >> 4) : value);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            return;
        } else if (value == 2) {  // delta
            if (i + 2 > n)
                return;
            x += p[i];
            y += p[i + 1];
            i += 2;
        } else {  // absolute run of value pixels, padded to 16 bits
            size_t bytes = four ? (value + 1u) / 2 : value;
            size_t padded = (bytes + 1) & ~(size_t)1;
            for (int k = 0; k < value; ++k, ++x) {
                size_t b = four ? i + k / 2 : i + k;
                if (b >= n)
                    return;
                t.Put(x, y, four ? (k & 1 ? p[b] & 15 : p[b] >> 4) : p[b]);
            }
            i += padded;
        }
    }
}

void DecodeRgb(const uint8_t *p, size_t n, const DibHeader &h, Target t)
{
    DecodedDib *out = t.out;
    size_t stride = (((size_t)out->width * h.bitCount + 31) / 32) * 4;
    for (int r = 0; r < out->height; ++r) {
        if ((size_t)(r + 1) * stride > n)
            return;  // the rows that are present
        const uint8_t *row = p + (size_t)r * stride;
        int y = t.bottomUp ? out->height - 1 - r : r;
        for (int x = 0; x < out->width; ++x) {
            size_t i = (size_t)y * out->width + x;
            switch (h.bitCount) {
            case 1: case 4: case 8: {
                size_t bit = (size_t)x * h.bitCount;
                uint8_t v = (uint8_t)((row[bit / 8] >> (8 - h.bitCount - bit % 8)) & ((1u << h.bitCount) - 1));
                t.Put(x, r, v);  // r counts rows in stored order
                break;
            }
            case 16: {
                uint16_t v = Get16(row + 2 * x);
                int rr = (v >> 10) & 31, gg = (v >> 5) & 31, bb = v & 31;
                out->pixels[i] = (uint32_t)((rr << 3 | rr >> 2) << 16 | (gg << 3 | gg >> 2) << 8 | (bb << 3 | bb >> 2));
                break;
            }
            case 24:
                out->pixels[i] = (uint32_t)row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x];
                break;
            default:  // 32
                out->pixels[i] = Get32(row + 4 * x) & 0xFFFFFF;
                break;
            }
        }
    }
}

}  // namespace

bool ReadDibHeader(const uint8_t *data, size_t size, DibHeader *hdr)
{
    if (!data || size < kInfoHeaderSize)
        return false;
    DibHeader h;
    h.headerSize = Get32(data);
    if (h.headerSize < kInfoHeaderSize || h.headerSize > size)
        return false;
    h.width = (int32_t)Get32(data + 4);
    h.height = (int32_t)Get32(data + 8);
    h.planes = Get16(data + 12);
    h.bitCount = Get16(data + 14);
    h.compression = Get32(data + 16);
    h.sizeImage = Get32(data + 20);
    h.clrUsed = Get32(data + 32);
    uint32_t tableMax = h.bitCount <= 8 ? 1u << h.bitCount : 0;
    h.paletteEntries = h.clrUsed ? h.clrUsed : tableMax;
    if (h.paletteEntries > 256)
        return false;
    h.bitsOffset = h.headerSize + (size_t)h.paletteEntries * 4;
    if (h.bitsOffset > size)
        return false;
    *hdr = h;
    return true;
}

bool DecodeDib(const uint8_t *data, size_t size, DecodedDib *out)
{
    DibHeader h;
    if (!ReadDibHeader(data, size, &h) || h.planes != 1)
        return false;
    bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
    if (rle ? (h.compression == kBiRle8 ? h.bitCount != 8 : h.bitCount != 4)
            : (h.compression != kBiRgb || (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 &&
                                           h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32)))
        return false;
    if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN || (rle && h.height < 0))
        return false;
    int height = h.height < 0 ? -h.height : h.height;
    if ((int64_t)h.width * height > kMaxPixels)
        return false;
    out->header = h;
    out->width = h.width;
    out->height = height;
    out->palette.clear();
    uint32_t usable = h.bitCount <= 8 ? (1u << h.bitCount) : 0;
    for (uint32_t i = 0; i < h.paletteEntries && i < usable; ++i) {
        const uint8_t *q = data + h.headerSize + 4 * i;
        out->palette.push_back((uint32_t)q[2] << 16 | q[1] << 8 | q[0]);
    }
    size_t count = (size_t)h.width * height;
    out->pixels.assign(count, 0);
    out->index.assign(h.bitCount <= 8 ? count : 0, 0);
    Target t{out, h.height > 0};
    const uint8_t *bits = data + h.bitsOffset;
    size_t n = size - h.bitsOffset;
    if (rle)
        DecodeRle(bits, n, h.compression == kBiRle4, t);
    else
        DecodeRgb(bits, n, h, t);
    return true;
}

}  // namespace qvdib
