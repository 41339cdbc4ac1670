// The packed device-independent bitmap of a bitmap resource: a BITMAPINFOHEADER, the colour
// table, then the pixels, rows bottom-up for a positive height. Encoders for what the
// resources use (BI_RGB at 1, 4, 8 and 24 bits, BI_RLE8, BI_RLE4) and a decoder that reads
// what Windows reads, bounds-checked throughout because a resource is input. No Win32
// headers: the resource generator, the tests and the Linux platform layer all build this.
#ifndef QV_RESOURCES_DIBCODEC_H
#define QV_RESOURCES_DIBCODEC_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvdib {

enum Compression : uint32_t { kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2 };

const size_t kInfoHeaderSize = 40;

// Little-endian fields appended to a byte buffer.
void Put16(std::vector<uint8_t> &v, uint32_t x);
void Put32(std::vector<uint8_t> &v, uint32_t x);

// A palette picture, rows top-down; colours 0xRRGGBB.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> index;  // width * height entries
};

// Packed DIBs. bitCount 1, 4 or 8 with BI_RGB, 8 with BI_RLE8, 4 with BI_RLE4; the colour
// table has 2^bitCount entries (unused ones black). Empty on a combination outside these.
std::vector<uint8_t> EncodeIndexed(const IndexedImage &img, int bitCount, uint32_t compression);
// 24 bits, no colour table; pixels top-down 0xRRGGBB.
std::vector<uint8_t> EncodeRgb24(int width, int height, const uint32_t *pixels);

// The pixel streams alone, rows top-down in, bottom-up out: encoded runs, absolute runs
// (at least 3 pixels, padded to a 16-bit boundary), end of line after every row but the
// last, end of bitmap after it.
std::vector<uint8_t> EncodeRle8(int width, int height, const uint8_t *index);
std::vector<uint8_t> EncodeRle4(int width, int height, const uint8_t *index);

struct DibHeader {
    uint32_t headerSize;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t sizeImage;
    uint32_t clrUsed;
    uint32_t paletteEntries;  // entries the colour table holds
    size_t bitsOffset;        // where the pixels start
};

// false when the block is too short or the header is not one this decoder reads.
bool ReadDibHeader(const uint8_t *data, size_t size, DibHeader *hdr);

struct DecodedDib {
    DibHeader header;
    int width = 0;
    int height = 0;                // rows, always positive
    std::vector<uint32_t> pixels;  // top-down 0xRRGGBB
    std::vector<uint8_t> index;    // top-down palette indices for 1 to 8 bits
    std::vector<uint32_t> palette;
};

// Decodes BI_RGB at 1, 4, 8, 16 (5-5-5), 24 and 32 bits and BI_RLE8 / BI_RLE4. Pixels an
// RLE stream leaves out (delta moves, early end) stay index 0 and black. A stream that ends
// early ends the picture there; anything outside the block is never read. false for an
// unreadable header, an unsupported format, or a picture too large to be a resource.
bool DecodeDib(const uint8_t *data, size_t size, DecodedDib *out);

}  // namespace qvdib

#endif
