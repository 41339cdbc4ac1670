// The PNG codec of the pictures on both targets: Debian's stb headers, stb_image (reads any
// PNG: every colour type and depth, filters, interlacing, compressed blocks) and
// stb_image_write (writes zlib-compressed PNGs), compiled once here for the tests, hosts and
// benchmarks that link the support library.
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384  // larger pictures are refused
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
