#include "expected.h"

namespace qvtest {

std::vector<ExpectedBitmap> ExpectedBitmaps()
{
    std::vector<ExpectedBitmap> v;
    auto add = [&](int from, int to, int w, int h, int bits, uint32_t comp, Background bg) {
        for (int id = from; id <= to; ++id)
            v.push_back({id, w, h, bits, comp, bg});
    };
    add(2, 6, 16, 16, 4, 2, BG_BLUE);
    add(10, 12, 16, 16, 4, 2, BG_BLUE);
    add(2362, 2362, 111, 88, 8, 0, BG_NONE);  // framed in blue
    for (int id = 2630; id <= 2645; ++id) {
        bool portrait = (id - 2630) % 4 < 2;
        add(id, id, portrait ? 34 : 42, portrait ? 42 : 34, 8, 0, BG_TEAL_CORNER_TR_OR_BL);
    }
    add(2646, 2653, 85, 26, 8, 1, BG_TEAL);
    add(2654, 2655, 80, 111, 24, 0, BG_WHITE);
    add(2656, 2659, 80, 111, 4, 2, BG_WHITE);
    add(2660, 2661, 111, 80, 24, 0, BG_WHITE);
    add(2662, 2662, 111, 80, 8, 1, BG_WHITE);
    add(2663, 2665, 111, 80, 4, 2, BG_WHITE);
    for (int id = 2900; id <= 2914; ++id)
        add(id, id, 32, 32, id == 2904 ? 4 : 24, 0, BG_TEAL);
    const int bases[] = {3100, 3200, 3300, 3400, 3500, 3600};
    for (int n : bases) {
        add(n, n, 90, 90, 24, 0, BG_TEAL);
        int w = n == 3200 || n == 3400 ? 65 : n == 3600 ? 63 : 61;
        int h = n == 3200 || n == 3400 ? 66 : 68;
        for (int k : {1, 6, 11, 16})
            add(n + k, n + k, w, h, 24, 0, BG_WHITE);
    }
    add(3700, 3701, 90, 90, 24, 0, BG_TEAL);
    add(5040, 5040, 24, 20, 4, 2, BG_TEAL);
    add(5280, 5280, 71, 51, 8, 1, BG_TEAL);
    add(5281, 5286, 109, 146, 24, 0, BG_NONE);
    add(5287, 5289, 15, 15, 24, 0, BG_TEAL);
    add(5290, 5291, 16, 18, 4, 0, BG_TEAL);
    add(5292, 5292, 16, 16, 8, 0, BG_TEAL);
    add(5293, 5294, 151, 151, 24, 0, BG_LIGHTGREY);
    add(5295, 5295, 16, 16, 24, 0, BG_LIGHTGREY);
    add(5297, 5297, 109, 146, 24, 0, BG_NONE);
    add(5298, 5298, 16, 16, 24, 0, BG_LIGHTGREY);
    add(5725, 5726, 43, 43, 24, 0, BG_TEAL);
    add(5910, 5911, 33, 23, 4, 0, BG_TEAL_CORNER_TR);
    add(5912, 5912, 23, 33, 4, 0, BG_TEAL_CORNER_TR);
    add(5913, 5914, 33, 23, 4, 0, BG_TEAL_CORNER_TR);
    add(5915, 5915, 23, 33, 4, 0, BG_TEAL_CORNER_TR);
    add(5916, 5919, 33, 25, 4, 0, BG_TEAL_CORNER_TR);
    add(5920, 5923, 25, 33, 4, 0, BG_TEAL_CORNER_TR);
    add(5924, 5925, 23, 33, 4, 0, BG_TEAL_CORNER_TR);
    add(6000, 6000, 156, 160, 4, 2, BG_WHITE);
    add(6001, 6001, 215, 192, 4, 2, BG_WHITE);
    add(6002, 6002, 156, 160, 8, 1, BG_NONE);
    add(6003, 6003, 215, 192, 8, 1, BG_NONE);
    add(6100, 6100, 23, 26, 4, 0, BG_TEAL);
    add(6101, 6101, 26, 26, 4, 2, BG_TEAL);
    add(6102, 6102, 23, 26, 4, 0, BG_TEAL);
    return v;
}

uint32_t BackgroundRgb(Background b)
{
    switch (b) {
    case BG_BLUE: return 0x0000FF;
    case BG_WHITE: return 0xFFFFFF;
    case BG_LIGHTGREY: return 0xC6C3C6;
    default: return 0x008080;
    }
}

}  // namespace qvtest
