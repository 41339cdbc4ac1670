// The DIB codec: RLE streams round-trip through our decoder and are decoded by the GDI's
// SetDIBits to the same pixels (under Wine: Windows' own RLE decoding rules); the decoder
// follows the stream codes and never reads outside its block.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "dibcodec.h"
#include "resread.h"
#include "testlib.h"

namespace {

struct Pattern {
    const char *name;
    int width, height;
    std::function<int(int x, int y)> index;
};

unsigned Mix(int x, int y)
{
    unsigned h = (unsigned)x * 2654435761u ^ (unsigned)y * 40503u;
    return (h >> 13) ^ (h >> 7);
}

const std::vector<Pattern> &Patterns()
{
    static const std::vector<Pattern> p = {
        {"solid", 16, 4, [](int, int) { return 5; }},
        {"alternating pair", 17, 3, [](int x, int y) { return x % 2 ? 3 : 12 - y; }},
        {"noise", 31, 5, [](int x, int y) { return (int)(Mix(x, y) % 16); }},
        {"runs longer than 255", 600, 2, [](int x, int y) { return x < 520 ? 1 + y : 2; }},
        {"literal longer than 255", 300, 2, [](int x, int y) { return (x * 7 + y) % 16 ^ (x / 3 % 2); }},
        {"literal of 255", 255, 1, [](int x, int y) { return (x * 7) % 16 ^ (x / 3 % 2); }},
        {"literal of 254", 254, 1, [](int x, int y) { return (x * 7) % 16 ^ (x / 3 % 2); }},
        {"literal of 253 and a run", 256, 1, [](int x, int y) { return x < 253 ? (x * 7) % 16 ^ (x / 3 % 2) : 3; }},
        {"one column", 1, 5, [](int, int y) { return y; }},
        {"two columns", 2, 3, [](int x, int y) { return x + 2 * y; }},
        {"three columns", 3, 3, [](int x, int y) { return (x * 5 + y) % 16; }},
        {"runs of 1 to 5 between literals", 40, 3,
         [](int x, int y) {
             int k = x % 15;  // 1 + 2 + 3 + 4 + 5 pixels of one value each
             int run = k < 1 ? 0 : k < 3 ? 1 : k < 6 ? 2 : k < 10 ? 3 : 4;
             return (run * 3 + y + x / 15) % 16;
         }},
        {"odd absolute run", 7, 2, [](int x, int y) { return (x * 3 + 1) % 16; }},
    };
    return p;
}

qvdib::IndexedImage Image(const Pattern &p, int bitCount)
{
    qvdib::IndexedImage img;
    img.width = p.width;
    img.height = p.height;
    int colours = 1 << bitCount;
    for (int i = 0; i < colours; ++i)  // distinct colours, so pixels show their indices
        img.palette.push_back((uint32_t)(i * 0x010101 * (255 / (colours - 1)) ^ (i & 1 ? 0x400000 : 0)));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            img.index.push_back((uint8_t)(p.index(x, y) & (colours - 1)));
    return img;
}

// The stream's structure: rows end with end of line, the last with end of bitmap.
void CheckStructure(const std::vector<uint8_t> &dib, int height, bool four, int width)
{
    qvdib::DibHeader h;
    ASSERT_TRUE(qvdib::ReadDibHeader(dib.data(), dib.size(), &h));
    const uint8_t *s = dib.data() + h.bitsOffset;
    size_t n = dib.size() - h.bitsOffset;
    EXPECT_EQ(n, h.sizeImage);
    int eol = 0, eob = 0, x = 0;
    for (size_t i = 0; i + 1 < n; i += 2) {
        if (s[i] > 0) {
            x += s[i];
        } else if (s[i + 1] == 0) {
            EXPECT_EQ(x, width) << "row " << eol << " not complete at its end of line";
            ++eol, x = 0;
        } else if (s[i + 1] == 1) {
            EXPECT_EQ(i + 2, n) << "end of bitmap before the end";
            EXPECT_EQ(x, width);
            ++eob;
        } else {
            ASSERT_GE(s[i + 1], 3) << "no delta codes in our streams";
            size_t bytes = four ? (s[i + 1] + 1u) / 2 : s[i + 1];
            x += s[i + 1];
            i += (bytes + 1) & ~(size_t)1;
        }
    }
    EXPECT_EQ(eol, height - 1);
    EXPECT_EQ(eob, 1);
}

void ExpectSamePixels(const std::vector<uint32_t> &actual, const std::vector<uint32_t> &expected, int width)
{
    ASSERT_EQ(actual.size(), expected.size());
    size_t diff = 0, first = 0;
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i] && diff++ == 0)
            first = i;
    EXPECT_EQ(diff, 0u) << "first at (" << first % width << ", " << first / width << "): " << std::hex
                        << actual[first] << " instead of " << expected[first];
}

TEST(DibCodec, RleRoundTripsThroughOurDecoderAndTheGdi)
{
    HDC screen = GetDC(NULL);
    for (int bitCount : {4, 8}) {
        uint32_t comp = bitCount == 4 ? qvdib::kBiRle4 : qvdib::kBiRle8;
        for (const auto &p : Patterns()) {
            SCOPED_TRACE(std::string(p.name) + (bitCount == 4 ? " RLE4" : " RLE8"));
            qvdib::IndexedImage img = Image(p, bitCount);
            std::vector<uint8_t> dib = qvdib::EncodeIndexed(img, bitCount, comp);
            ASSERT_FALSE(dib.empty());
            CheckStructure(dib, p.height, bitCount == 4, p.width);
            qvdib::DecodedDib d;
            ASSERT_TRUE(qvdib::DecodeDib(dib.data(), dib.size(), &d));
            EXPECT_EQ(d.index, img.index);
            // The GDI decodes the same stream into a screen-compatible bitmap; under Wine, by
            // Windows' RLE rules.
            HBITMAP hbm = CreateCompatibleBitmap(screen, p.width, p.height);
            ASSERT_NE(hbm, nullptr);
            qvdib::DibHeader h;
            qvdib::ReadDibHeader(dib.data(), dib.size(), &h);
            int lines = SetDIBits(screen, hbm, 0, (UINT)p.height, dib.data() + h.bitsOffset,
                                  reinterpret_cast<const BITMAPINFO *>(dib.data()), DIB_RGB_COLORS);
            EXPECT_EQ(lines, p.height);
            std::vector<uint32_t> px = qvtest::ReadBitmap(hbm, p.width, p.height);
            DeleteObject(hbm);
            ExpectSamePixels(px, d.pixels, p.width);
        }
    }
    ReleaseDC(NULL, screen);
}

TEST(DibCodec, UncompressedDepthsRoundTrip)
{
    const Pattern &p = Patterns()[2];  // noise, odd width: rows padded to 32 bits
    for (int bitCount : {1, 4, 8}) {
        SCOPED_TRACE(bitCount);
        qvdib::IndexedImage img = Image(p, bitCount);
        std::vector<uint8_t> dib = qvdib::EncodeIndexed(img, bitCount, qvdib::kBiRgb);
        qvdib::DecodedDib d;
        ASSERT_TRUE(qvdib::DecodeDib(dib.data(), dib.size(), &d));
        EXPECT_EQ(d.index, img.index);
        EXPECT_EQ(dib.size(), 40 + 4u * (1u << bitCount) + ((31u * bitCount + 31) / 32 * 4) * 5);
    }
    std::vector<uint32_t> rgb;
    for (int i = 0; i < 7 * 3; ++i)
        rgb.push_back(Mix(i, 1) & 0xFFFFFF);
    std::vector<uint8_t> dib = qvdib::EncodeRgb24(7, 3, rgb.data());
    qvdib::DecodedDib d;
    ASSERT_TRUE(qvdib::DecodeDib(dib.data(), dib.size(), &d));
    EXPECT_EQ(d.pixels, rgb);
    EXPECT_EQ(dib.size(), 40u + 24 * 3);  // 21 bytes a row, padded to 24
}

// Hand-written streams: a 4 x 3 RLE8 picture with palette entry i = i.
std::vector<uint8_t> Rle8(std::vector<uint8_t> stream, int width = 4, int height = 3)
{
    qvdib::IndexedImage img;
    img.width = width, img.height = height;
    for (int i = 0; i < 256; ++i)
        img.palette.push_back((uint32_t)i);
    img.index.assign((size_t)width * height, 0);
    std::vector<uint8_t> dib = qvdib::EncodeIndexed(img, 8, qvdib::kBiRle8);
    dib.resize(40 + 1024);
    uint32_t n = (uint32_t)stream.size();
    memcpy(&dib[20], &n, 4);
    dib.insert(dib.end(), stream.begin(), stream.end());
    return dib;
}

TEST(DibCodec, DecoderFollowsTheStreamCodes)
{
    struct Case {
        const char *name;
        std::vector<uint8_t> stream;
        std::vector<uint8_t> topDown;  // 4 x 3 indices
    };
    const std::vector<Case> cases = {
        {"runs and end of line", {4, 7, 0, 0, 2, 1, 2, 2, 0, 0, 4, 9, 0, 1}, {9, 9, 9, 9, 1, 1, 2, 2, 7, 7, 7, 7}},
        {"delta skips pixels", {1, 5, 0, 2, 2, 1, 1, 6, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 6, 5, 0, 0, 0}},
        {"absolute run with its pad byte", {0, 3, 1, 2, 3, 0, 1, 4, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4}},
        {"a run past the row's end is cut there", {9, 8, 0, 0, 1, 3, 0, 1}, {0, 0, 0, 0, 3, 0, 0, 0, 8, 8, 8, 8}},
        {"truncated inside an absolute run", {0, 5, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}},
        {"no end of bitmap", {4, 1, 0, 0, 4, 2}, {0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1}},
        {"end of bitmap first", {0, 1, 4, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"rows beyond the picture are ignored", {0, 2, 0, 9, 4, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> dib = Rle8(c.stream);
        qvdib::DecodedDib d;
        ASSERT_TRUE(qvdib::DecodeDib(dib.data(), dib.size(), &d));
        EXPECT_EQ(d.index, c.topDown);
    }
    // RLE4: high nibble first, both in encoded and absolute runs.
    qvdib::IndexedImage img;
    img.width = 5, img.height = 1;
    img.palette.assign(16, 0);
    img.index.assign(5, 0);
    std::vector<uint8_t> dib = qvdib::EncodeIndexed(img, 4, qvdib::kBiRle4);
    dib.resize(40 + 64);
    for (uint8_t b : {3, 0x12, 0, 3, 0xAB, 0xC0, 0, 1})  // 1 2 1, then A B C
        dib.push_back(b);
    qvdib::DecodedDib d;
    ASSERT_TRUE(qvdib::DecodeDib(dib.data(), dib.size(), &d));
    EXPECT_EQ(d.index, (std::vector<uint8_t>{1, 2, 1, 10, 11}));
}

TEST(DibCodec, DecoderRefusesWhatItCannotRead)
{
    std::vector<uint8_t> good = Rle8({4, 1, 0, 1});
    qvdib::DecodedDib d;
    ASSERT_TRUE(qvdib::DecodeDib(good.data(), good.size(), &d));
    struct Case {
        const char *name;
        size_t offset;
        std::vector<uint8_t> bytes;
        size_t truncate;  // 0: keep the size
    };
    const std::vector<Case> cases = {
        {"header cut short", 0, {}, 39},
        {"colour table cut short", 0, {}, 40 + 1000},
        {"header size beyond the block", 0, {0xFF, 0xFF, 0, 0}, 0},
        {"header size below 40", 0, {12, 0, 0, 0}, 0},
        {"two planes", 12, {2, 0}, 0},
        {"RLE8 at 4 bits", 14, {4, 0}, 0},
        {"unknown compression", 16, {3, 0, 0, 0}, 0},
        {"top-down RLE", 8, {0xFD, 0xFF, 0xFF, 0xFF}, 0},
        {"zero width", 4, {0, 0, 0, 0}, 0},
        {"negative width", 4, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"huge picture", 4, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}, 0},
        {"more than 16M pixels (4097 x 4097)", 4, {0x01, 0x10, 0, 0, 0x01, 0x10, 0, 0}, 0},
        {"more than 256 colours", 32, {0x01, 0x01, 0, 0}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + c.offset);
        if (c.truncate)
            bad.resize(c.truncate);
        EXPECT_FALSE(qvdib::DecodeDib(bad.data(), bad.size(), &d));
    }
    EXPECT_FALSE(qvdib::DecodeDib(nullptr, 0, &d));
}

}  // namespace
