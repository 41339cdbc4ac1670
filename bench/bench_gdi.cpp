// Drawing primitives on a 70 x 100 picture (a memory DC over a 32-bit DIB section), each
// beside a plain loop that writes the same pixels into a buffer.
#ifdef QV_MINIBENCH
#include "minibench.h"
#else
#include <benchmark/benchmark.h>
#endif

#include <windows.h>

#include "gdi_recipes.h"
#include "picture.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const int kCx = 70, kCy = 100;
const COLORREF kKey = 0x808000;

struct Picture70 {
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
    uint32_t *bits;
    Picture70()
    {
        dc = CreateCompatibleDC(NULL);
        bmp = CreateDib32(dc, kCx, kCy, &bits);
        old = SelectObject(dc, bmp);
    }
    ~Picture70()
    {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

HBRUSH CheckerBrush()
{
    BYTE rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH br = CreatePatternBrush(bm);
    DeleteObject(bm);
    return br;
}

void SolidRectangle(benchmark::State &state)
{
    Picture70 p;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HBRUSH br = CreateSolidBrush(RGB(0, 255, 255));
    SelectObject(p.dc, pen);
    SelectObject(p.dc, br);
    for (auto _ : state) Rectangle(p.dc, 0, 0, kCx, kCy);
    SelectObject(p.dc, GetStockObject(BLACK_PEN));
    SelectObject(p.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(br);
}
BENCHMARK(SolidRectangle);

void SolidRectangleLoop(benchmark::State &state)
{
    std::vector<uint32_t> px((size_t)kCx * kCy);
    for (auto _ : state) {
        // Outline rows, then the interior rows with their two outline pixels.
        for (int x = 0; x < kCx; x++) px[x] = px[(size_t)(kCy - 1) * kCx + x] = 0;
        for (int y = 1; y < kCy - 1; y++) {
            uint32_t *row = &px[(size_t)y * kCx];
            row[0] = row[kCx - 1] = 0;
            for (int x = 1; x < kCx - 1; x++) row[x] = 0x00FFFF;
        }
        benchmark::DoNotOptimize(px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SolidRectangleLoop);

void LineTo45(benchmark::State &state)
{
    Picture70 p;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(p.dc, pen);
    for (auto _ : state) {
        MoveToEx(p.dc, 0, 0, NULL);
        LineTo(p.dc, 69, 69);
    }
    SelectObject(p.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}
BENCHMARK(LineTo45);

void LineTo45Loop(benchmark::State &state)
{
    std::vector<uint32_t> px((size_t)kCx * kCy);
    for (auto _ : state) {
        for (int k = 0; k < 69; k++) px[(size_t)k * kCx + k] = 0xFF0000;
        benchmark::DoNotOptimize(px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(LineTo45Loop);

void BitBltSrcCopy(benchmark::State &state)
{
    Picture70 src, dst;
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kCx, kCy, src.dc, 0, 0, SRCCOPY);
}
BENCHMARK(BitBltSrcCopy);

void BitBltSrcCopyLoop(benchmark::State &state)
{
    std::vector<uint32_t> a((size_t)kCx * kCy, 1), b((size_t)kCx * kCy);
    for (auto _ : state) {
        for (size_t i = 0; i < a.size(); i++) b[i] = a[i];
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BitBltSrcCopyLoop);

void PatternRectangle(benchmark::State &state)
{
    Picture70 p;
    HBRUSH br = CheckerBrush();
    SelectObject(p.dc, GetStockObject(NULL_PEN));
    SelectObject(p.dc, br);
    for (auto _ : state) Rectangle(p.dc, 0, 0, kCx + 1, kCy + 1);
    SelectObject(p.dc, GetStockObject(BLACK_PEN));
    SelectObject(p.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(br);
}
BENCHMARK(PatternRectangle);

void PatternRectangleLoop(benchmark::State &state)
{
    std::vector<uint32_t> px((size_t)kCx * kCy);
    for (auto _ : state) {
        for (int y = 0; y < kCy; y++) {
            uint32_t *row = &px[(size_t)y * kCx];
            uint32_t a = (y & 1) ? 0 : 0xFFFFFF, b = a ^ 0xFFFFFF;
            for (int x = 0; x + 1 < kCx; x += 2) {
                row[x] = a;
                row[x + 1] = b;
            }
        }
        benchmark::DoNotOptimize(px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PatternRectangleLoop);

void FourDcTransparentCopy(benchmark::State &state)
{
    Picture70 src, dst;
    for (int i = 0; i < kCx * kCy; i++) src.bits[i] = (i % 3) ? 0x008080 : 0x00FFFF;
    for (auto _ : state) RecipeTransparentCopy(dst.dc, 0, 0, src.dc, kCx, kCy, kKey);
}
BENCHMARK(FourDcTransparentCopy);

// The same nine passes in plain loops over buffers made per call, like the bitmaps above:
// save, mask (1 where the key is), inverse mask, work, AND, AND, OR, and the two copies back.
void TransparentCopyLoop(benchmark::State &state)
{
    const size_t n = (size_t)kCx * kCy;
    std::vector<uint32_t> src(n), dest(n, 0x123456);
    for (size_t i = 0; i < n; i++) src[i] = (i % 3) ? 0x008080 : 0x00FFFF;
    for (auto _ : state) {
        std::vector<uint32_t> save(n), work(n);
        std::vector<uint8_t> mask(n), inv(n);
        for (size_t i = 0; i < n; i++) save[i] = src[i];
        for (size_t i = 0; i < n; i++) mask[i] = src[i] == 0x008080;
        for (size_t i = 0; i < n; i++) inv[i] = !mask[i];
        for (size_t i = 0; i < n; i++) work[i] = dest[i];
        for (size_t i = 0; i < n; i++) work[i] &= mask[i] ? 0xFFFFFFu : 0u;
        for (size_t i = 0; i < n; i++) src[i] &= inv[i] ? 0xFFFFFFu : 0u;
        for (size_t i = 0; i < n; i++) work[i] |= src[i];
        for (size_t i = 0; i < n; i++) dest[i] = work[i];
        for (size_t i = 0; i < n; i++) src[i] = save[i];
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TransparentCopyLoop);

void DrawText55(benchmark::State &state)
{
    Picture70 p;
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -MulDiv(9, GetDeviceCaps(p.dc, LOGPIXELSY), 72);
    lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    strcpy(lf.lfFaceName, "Arial");
    HFONT f = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(p.dc, f);
    RECT rc = {0, 0, 40, 15};
    for (auto _ : state) DrawTextA(p.dc, "55%", -1, &rc, DT_CENTER);
    SelectObject(p.dc, old);
    DeleteObject(f);
}
BENCHMARK(DrawText55);

// The same pixels as DrawText55: the 25 by 14 cell painted in the background colour, then
// the glyph pixels (a fixed mask of about the same coverage) in the text colour.
void DrawText55Loop(benchmark::State &state)
{
    std::vector<uint32_t> px((size_t)kCx * kCy);
    std::vector<uint8_t> mask(25 * 14);
    for (size_t i = 0; i < mask.size(); i++) mask[i] = (i * 7 % 5) == 0;
    for (auto _ : state) {
        for (int y = 0; y < 14; y++)
            for (int x = 0; x < 25; x++) px[(size_t)y * kCx + 7 + x] = 0xFFFFFF;
        for (int y = 0; y < 14; y++)
            for (int x = 0; x < 25; x++)
                if (mask[(size_t)y * 25 + x]) px[(size_t)y * kCx + 7 + x] = 0;
        benchmark::DoNotOptimize(px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DrawText55Loop);

}  // namespace

BENCHMARK_MAIN();
