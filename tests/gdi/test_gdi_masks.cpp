// The transfers that masked and transparent copies are made of, at every bit alignment of
// source and destination and at widths around a byte: colour to monochrome, monochrome to
// monochrome, monochrome to colour and colour to colour, each pixel checked against the
// conversion rules and the ROP's truth table. The pixels left and right of the rectangle must
// stay as they were.
#include <gtest/gtest.h>

#include <vector>

#include "gdi_fixture.h"

namespace {

const int kCx = 40, kCy = 2;
const COLORREF kKey = RGB(0, 128, 128);
const COLORREF kNearKey = RGB(1, 128, 128);  // differs from the key in one channel only

// Runs of up to eleven 1 bits and nine 0 bits (whole bytes of either at some alignments),
// with single bits flipped in them.
bool Bit(int x, int seed) { return (((x + seed) % 20) < 11) != ((x * 7 + seed) % 13 == 0); }

// A monochrome bitmap of kCx x kCy in a memory DC with that pattern.
struct Mono {
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
    explicit Mono(int seed)
    {
        dc = CreateCompatibleDC(NULL);
        bmp = CreateBitmap(kCx, kCy, 1, 1, NULL);
        old = SelectObject(dc, bmp);
        for (int y = 0; y < kCy; y++)
            for (int x = 0; x < kCx; x++)
                SetPixel(dc, x, y, Bit(x + y * 3, seed) ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
    ~Mono()
    {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    std::vector<int> Bits() const
    {
        std::vector<int> v;
        for (int y = 0; y < kCy; y++)
            for (int x = 0; x < kCx; x++) v.push_back(GetPixel(dc, x, y) == RGB(255, 255, 255));
        return v;
    }
};

void PaintColours(Canvas &c)
{
    for (int y = 0; y < kCy; y++)
        for (int x = 0; x < kCx; x++)
            SetPixel(c.dc(), x, y, (x * 5 + y) % 3 == 0 ? kKey : x % 4 == 1 ? kNearKey : RGB(x * 6, 200 - x * 4, 17 * y + 3));
}

std::vector<COLORREF> Colours(const Canvas &c)
{
    std::vector<COLORREF> v;
    for (int y = 0; y < kCy; y++)
        for (int x = 0; x < kCx; x++) v.push_back(c.Px(x, y));
    return v;
}

// Bitwise result of a ROP on one value: bit 4·P + 2·S + D of the truth-table byte.
DWORD Apply(BYTE rop, DWORD s, DWORD d, DWORD p = 0)
{
    DWORD r = 0;
    for (int bit = 0; bit < 24; bit++) {
        int i = 4 * (p >> bit & 1) + 2 * (s >> bit & 1) + (d >> bit & 1);
        if (rop >> i & 1) r |= 1u << bit;
    }
    return r;
}

struct Case {
    int xd, xs, w;
};

std::vector<Case> Cases()
{
    std::vector<Case> v;
    const int widths[] = {1, 5, 8, 9, 16, 23};
    for (int xd = 0; xd <= 9; xd++)
        for (int xs : {0, 1, 3, 7, 8, 13})
            for (int w : widths) v.push_back({xd, xs, w});
    return v;
}

bool Inside(const Case &c, int x) { return x >= c.xd && x < c.xd + c.w; }

// A colour destination after a transfer of case c: inside the rectangle the ROP of the source
// value (source(index in the source's pixels)), the pixel before and the pattern; outside it
// the pixel before.
template <class Source>
void ExpectColours(const std::vector<COLORREF> &before, const std::vector<COLORREF> &after, const Case &c,
                   DWORD rop, Source source, DWORD pattern = 0)
{
    for (int y = 0; y < kCy; y++)
        for (int x = 0; x < kCx; x++) {
            size_t i = (size_t)y * kCx + x;
            COLORREF want = before[i];
            if (Inside(c, x))
                want = Apply((BYTE)(rop >> 16), source((size_t)y * kCx + x - c.xd + c.xs), before[i], pattern);
            ASSERT_EQ(want, after[i]) << "rop " << std::hex << rop << std::dec << " x " << x << " y " << y
                                      << " xd " << c.xd << " xs " << c.xs << " w " << c.w;
        }
}

TEST(GdiMasks, ColourToMonochromeAtEveryAlignment)
{
    Canvas src(kCx, kCy);
    PaintColours(src);
    SetBkColor(src.dc(), kKey);
    std::vector<COLORREF> s = Colours(src);
    for (const Case &c : Cases()) {
        Mono dst(c.xd + c.w);
        std::vector<int> before = dst.Bits();
        BitBlt(dst.dc, c.xd, 0, c.w, kCy, src.dc(), c.xs, 0, SRCCOPY);
        std::vector<int> after = dst.Bits();
        for (int y = 0; y < kCy; y++)
            for (int x = 0; x < kCx; x++) {
                size_t i = (size_t)y * kCx + x;
                int want = Inside(c, x) ? s[(size_t)y * kCx + x - c.xd + c.xs] == kKey : before[i];
                ASSERT_EQ(want, after[i]) << "x " << x << " y " << y << " xd " << c.xd << " xs " << c.xs << " w " << c.w;
            }
    }
}

TEST(GdiMasks, MonochromeToMonochromeAtEveryAlignment)
{
    const DWORD rops[] = {SRCCOPY, NOTSRCCOPY, SRCAND, SRCPAINT, SRCINVERT};
    Mono src(1);
    std::vector<int> s = src.Bits();
    for (DWORD rop : rops)
        for (const Case &c : Cases()) {
            Mono dst(c.xd * 3 + c.w);
            std::vector<int> before = dst.Bits();
            BitBlt(dst.dc, c.xd, 0, c.w, kCy, src.dc, c.xs, 0, rop);
            std::vector<int> after = dst.Bits();
            for (int y = 0; y < kCy; y++)
                for (int x = 0; x < kCx; x++) {
                    size_t i = (size_t)y * kCx + x;
                    int want = before[i];
                    if (Inside(c, x))
                        want = Apply((BYTE)(rop >> 16), s[(size_t)y * kCx + x - c.xd + c.xs], before[i]) & 1;
                    ASSERT_EQ(want, after[i]) << "rop " << std::hex << rop << std::dec << " x " << x << " y " << y
                                              << " xd " << c.xd << " xs " << c.xs << " w " << c.w;
                }
        }
}

// 1 bits take the destination's background colour, 0 bits its text colour.
TEST(GdiMasks, MonochromeToColourAtEveryAlignment)
{
    const DWORD rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT};
    const COLORREF bk = RGB(0xF0, 0x3C, 0xA5), text = RGB(0x0F, 0xC3, 0x5A);
    Mono src(2);
    std::vector<int> s = src.Bits();
    for (DWORD rop : rops)
        for (const Case &c : Cases()) {
            Canvas dst(kCx, kCy);
            PaintColours(dst);
            SetBkColor(dst.dc(), bk);
            SetTextColor(dst.dc(), text);
            std::vector<COLORREF> before = Colours(dst);
            BitBlt(dst.dc(), c.xd, 0, c.w, kCy, src.dc, c.xs, 0, rop);
            ExpectColours(before, Colours(dst), c, rop, [&](size_t k) { return s[k] ? bk : text; });
            if (HasFatalFailure())
                return;
        }
}

// Colour to colour, with and without a solid brush: the operations of transparent copies,
// overlays and checker brushes, at widths from one pixel to several runs of four (the raster
// core combines four pixels at a time and the rest one by one).
TEST(GdiMasks, ColourToColourAtEveryAlignment)
{
    const DWORD rops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, MERGEPAINT, PATINVERT, DSTINVERT,
                          0x00E20746};
    const COLORREF brush = RGB(0x5A, 0xC3, 0x0F);
    Canvas src(kCx, kCy);
    PaintColours(src);
    std::vector<COLORREF> s = Colours(src);
    HBRUSH hbr = CreateSolidBrush(brush);
    for (DWORD rop : rops)
        for (const Case &c : Cases()) {
            Canvas dst(kCx, kCy);
            for (int y = 0; y < kCy; y++)
                for (int x = 0; x < kCx; x++) SetPixel(dst.dc(), x, y, RGB(x * 3, 255 - x * 5, 90 + y * 40));
            HGDIOBJ old = SelectObject(dst.dc(), hbr);
            std::vector<COLORREF> before = Colours(dst);
            BitBlt(dst.dc(), c.xd, 0, c.w, kCy, src.dc(), c.xs, 0, rop);
            SelectObject(dst.dc(), old);
            ExpectColours(before, Colours(dst), c, rop, [&](size_t k) { return s[k]; }, brush);
            if (HasFatalFailure())
                break;
        }
    DeleteObject(hbr);
}

}  // namespace
