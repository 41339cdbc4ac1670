// The contact sheet as a zlib-compressed 8-bit RGB PNG, written with Debian's stb_image_write
// (the same codec as the tests' pictures).
#include "png.h"

#include <cstdint>
#include <vector>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace qvres {

bool WritePng(const std::string &path, const Canvas &c)
{
    std::vector<uint8_t> rgb;
    rgb.reserve((size_t)c.w() * c.h() * 3);
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            Rgb p = c.Get(x, y);
            rgb.push_back((uint8_t)R(p));
            rgb.push_back((uint8_t)G(p));
            rgb.push_back((uint8_t)B(p));
        }
    return stbi_write_png(path.c_str(), c.w(), c.h(), 3, rgb.data(), c.w() * 3) != 0;
}

}  // namespace qvres
