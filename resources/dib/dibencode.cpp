// Encoders of packed DIBs.
#include "dibcodec.h"

namespace qvdib {

void Put16(std::vector<uint8_t> &v, uint32_t x)
{
    v.push_back((uint8_t)x);
    v.push_back((uint8_t)(x >> 8));
}

void Put32(std::vector<uint8_t> &v, uint32_t x)
{
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

namespace {

void PutInfoHeader(std::vector<uint8_t> &v, int width, int height, int bitCount, uint32_t compression,
                   uint32_t sizeImage, uint32_t clrUsed)
{
    Put32(v, kInfoHeaderSize);
    Put32(v, (uint32_t)width);
    Put32(v, (uint32_t)height);  // positive: bottom-up rows
    Put16(v, 1);                 // planes
    Put16(v, (uint32_t)bitCount);
    Put32(v, compression);
    Put32(v, sizeImage);
    Put32(v, 3780);  // 96 dpi in pixels per metre
    Put32(v, 3780);
    Put32(v, clrUsed);
    Put32(v, 0);  // all colours important
}

size_t Stride(int width, int bitCount)
{
    return (((size_t)width * bitCount + 31) / 32) * 4;
}

// Length of the run of one value at p[0..n).
int SameRun(const uint8_t *p, int n)
{
    int k = 1;
    while (k < n && k < 255 && p[k] == p[0])
        ++k;
    return k;
}

// Length of the run of the alternating pair p[0], p[1] (RLE4's encoded mode).
int PairRun(const uint8_t *p, int n)
{
    int k = 1;
    while (k < n && k < 255 && p[k] == p[k & 1])
        ++k;
    return k;
}

// One row: encoded runs where they pay, absolute runs (at most maxLiteral pixels) for what
// lies between them.
template <typename RunFn, typename AbsFn, typename EncFn>
void EncodeRow(const uint8_t *row, int width, int minRun, int maxLiteral, RunFn run, AbsFn absolute, EncFn encoded)
{
    int x = 0;
    while (x < width) {
        int r = run(row + x, width - x);
        if (r >= minRun || width - x == r) {
            encoded(row + x, r);
            x += r;
            continue;
        }
        // Literal stretch up to the next run worth encoding.
        int start = x;
        while (x < width && x - start < maxLiteral) {
            int rr = run(row + x, width - x);
            if (rr >= minRun)
                break;
            x += 1;
        }
        int n = x - start;
        if (n >= 3) {
            absolute(row + start, n);
        } else {
            for (int i = 0; i < n;) {  // 1 or 2 pixels: as short encoded runs
                int rr = run(row + start + i, n - i);
                encoded(row + start + i, rr);
                i += rr;
            }
        }
    }
}

}  // namespace

std::vector<uint8_t> EncodeRle8(int width, int height, const uint8_t *index)
{
    std::vector<uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t *row = index + (size_t)y * width;
        // Absolute runs of at most 254: Wine's decoder loses the pad byte after a run of 255
        // (measured), so no odd run reaches the top of the count.
        EncodeRow(row, width, 3, 254, SameRun,
                  [&](const uint8_t *p, int n) {
                      out.push_back(0);
                      out.push_back((uint8_t)n);
                      out.insert(out.end(), p, p + n);
                      if (n & 1)
                          out.push_back(0);
                  },
                  [&](const uint8_t *p, int n) {
                      out.push_back((uint8_t)n);
                      out.push_back(p[0]);
                  });
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0);  // end of bitmap after the last row, else end of line
    }
    return out;
}

std::vector<uint8_t> EncodeRle4(int width, int height, const uint8_t *index)
{
    std::vector<uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t *row = index + (size_t)y * width;
        EncodeRow(row, width, 4, 255, PairRun,
                  [&](const uint8_t *p, int n) {
                      out.push_back(0);
                      out.push_back((uint8_t)n);
                      int bytes = (n + 1) / 2;
                      for (int i = 0; i < bytes; ++i) {
                          uint8_t hi = p[2 * i] & 15;
                          uint8_t lo = 2 * i + 1 < n ? p[2 * i + 1] & 15 : 0;
                          out.push_back((uint8_t)(hi << 4 | lo));
                      }
                      if (bytes & 1)
                          out.push_back(0);
                  },
                  [&](const uint8_t *p, int n) {
                      out.push_back((uint8_t)n);
                      uint8_t second = n > 1 ? p[1] : p[0];
                      out.push_back((uint8_t)((p[0] & 15) << 4 | (second & 15)));
                  });
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0);
    }
    return out;
}

std::vector<uint8_t> EncodeIndexed(const IndexedImage &img, int bitCount, uint32_t compression)
{
    bool ok = (compression == kBiRgb && (bitCount == 1 || bitCount == 4 || bitCount == 8)) ||
              (compression == kBiRle8 && bitCount == 8) || (compression == kBiRle4 && bitCount == 4);
    if (!ok || img.index.size() != (size_t)img.width * img.height || img.palette.size() > (1u << bitCount))
        return {};
    std::vector<uint8_t> bits;
    if (compression == kBiRle8) {
        bits = EncodeRle8(img.width, img.height, img.index.data());
    } else if (compression == kBiRle4) {
        bits = EncodeRle4(img.width, img.height, img.index.data());
    } else {
        size_t stride = Stride(img.width, bitCount);
        bits.assign(stride * img.height, 0);
        for (int y = 0; y < img.height; ++y) {
            uint8_t *row = &bits[stride * (img.height - 1 - y)];
            for (int x = 0; x < img.width; ++x) {
                unsigned v = img.index[(size_t)y * img.width + x] & ((1u << bitCount) - 1);
                size_t bit = (size_t)x * bitCount;
                row[bit / 8] |= (uint8_t)(v << (8 - bitCount - bit % 8));
            }
        }
    }
    std::vector<uint8_t> out;
    uint32_t colours = 1u << bitCount;
    PutInfoHeader(out, img.width, img.height, bitCount, compression, (uint32_t)bits.size(), colours);
    for (uint32_t i = 0; i < colours; ++i) {
        uint32_t c = i < img.palette.size() ? img.palette[i] : 0;
        out.push_back((uint8_t)c);          // blue
        out.push_back((uint8_t)(c >> 8));   // green
        out.push_back((uint8_t)(c >> 16));  // red
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

std::vector<uint8_t> EncodeRgb24(int width, int height, const uint32_t *pixels)
{
    size_t stride = Stride(width, 24);
    std::vector<uint8_t> out;
    PutInfoHeader(out, width, height, 24, kBiRgb, (uint32_t)(stride * height), 0);
    for (int y = height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            uint32_t c = pixels[(size_t)y * width + x];
            out.push_back((uint8_t)c);
            out.push_back((uint8_t)(c >> 8));
            out.push_back((uint8_t)(c >> 16));
        }
        out.resize(start + stride, 0);
    }
    return out;
}

}  // namespace qvdib
