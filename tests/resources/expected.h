// The library's bitmap resources as its interface lists them: identifier, size, depth,
// compression and background.
#ifndef QV_TESTS_RESOURCES_EXPECTED_H
#define QV_TESTS_RESOURCES_EXPECTED_H

#include <cstdint>
#include <vector>

namespace qvtest {

enum Background { BG_NONE, BG_TEAL, BG_BLUE, BG_WHITE, BG_LIGHTGREY, BG_TEAL_CORNER_TR, BG_TEAL_CORNER_TR_OR_BL };

struct ExpectedBitmap {
    int id;
    int width, height, bitCount;
    uint32_t compression;  // 0 BI_RGB, 1 BI_RLE8, 2 BI_RLE4
    Background background;
};

std::vector<ExpectedBitmap> ExpectedBitmaps();
uint32_t BackgroundRgb(Background b);  // 0xRRGGBB

}  // namespace qvtest

#endif
