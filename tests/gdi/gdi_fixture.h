// Canvases for the GDI conformance tests: a memory DC over a top-down 32-bit DIB section
// filled with a sentinel colour, read back pixel by pixel or as a character grid.
#ifndef QV_TESTS_GDI_FIXTURE_H
#define QV_TESTS_GDI_FIXTURE_H

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "picture.h"

#include <gtest/gtest.h>

// A colour that no drawing in these tests produces.
const COLORREF kSentinel = RGB(0x12, 0x34, 0x56);

class Canvas {
public:
    Canvas(int cx, int cy, COLORREF fill = kSentinel);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;
    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bmp; }
    int cx() const { return m_cx; }
    int cy() const { return m_cy; }
    COLORREF Px(int x, int y) const;  // straight from the DIB bits
    void Fill(COLORREF c);
    // One character per pixel, rows separated by '\n': the colour's character from the
    // legend, '.' for the sentinel and '?' for any other colour.
    std::string Grid(std::initializer_list<std::pair<COLORREF, char>> legend) const;
    Picture Pic() const;

private:
    HDC m_dc = nullptr;
    HBITMAP m_bmp = nullptr;
    HGDIOBJ m_old = nullptr;
    uint32_t *m_bits = nullptr;
    int m_cx, m_cy;
};

// True when the program runs under Wine (ntdll exports wine_get_version).
bool OnWine();
// True on Windows itself (not Wine, not our layer).
bool OnRealWindows();

// An 8 by 8 monochrome bitmap from eight row bytes (bit 7 leftmost), WORD-padded rows.
HBITMAP CreateMono8x8(const BYTE rows[8]);

// Compares a canvas with its expected picture hash; on a mismatch dumps the picture.
::testing::AssertionResult PictureHashIs(const Canvas &c, uint64_t expected, const char *name);

// Compares two pictures pixel for pixel; on a mismatch dumps both and names the first
// differing pixel.
::testing::AssertionResult PicturesEqual(const Picture &actual, const Picture &expected, const char *name);

#endif
