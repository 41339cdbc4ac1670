// Pictures of DCs and bitmaps for tests and hosts on both targets: pixels read back through
// public Win32 calls (a 32-bit DIB section and BitBlt), a hash, and PNG files (compressed when
// written, of any kind when read).
#ifndef QV_TESTS_PICTURE_H
#define QV_TESTS_PICTURE_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Pixels 0x00RRGGBB, row by row from the top.
struct Picture {
    int cx = 0;
    int cy = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[(size_t)y * cx + x]; }
    // The pixel as a COLORREF (0x00BBGGRR), as GetPixel returns it.
    COLORREF ColorAt(int x, int y) const;
};

// A top-down 32-bit DIB section of cx by cy pixels (0x00RRGGBB words) and its bits.
HBITMAP CreateDib32(HDC hdc, int cx, int cy, uint32_t **ppBits);

// Copies cx by cy pixels at (x, y) of a DC. False when the DC cannot be read.
bool CapturePicture(HDC hdc, int x, int y, int cx, int cy, Picture &pic);

// Copies a whole bitmap that is not selected into any DC.
bool CaptureBitmap(HBITMAP hbm, Picture &pic);

// FNV-1a 64 over the width, the height and the pixels.
uint64_t HashPicture(const Picture &pic);

// An 8-bit RGB PNG, zlib-compressed.
bool WritePicturePng(const std::string &path, const Picture &pic);

// Reads any PNG (every colour type and bit depth; alpha is dropped); false when the file is
// missing, not a PNG, damaged, or wider or higher than 16384 pixels.
bool ReadPicturePng(const std::string &path, Picture &pic);

// Writes <name>-actual.png (and <name>-expected.png when given) into the directory
// "pictures" below the working directory (the test's build directory); returns the path
// of the actual picture for the failure message.
std::string DumpPictures(const std::string &name, const Picture &actual, const Picture *expected = nullptr);

#endif
