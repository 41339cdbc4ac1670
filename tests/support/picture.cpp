// Read-back of pictures through a top-down 32-bit DIB section, hashing, and PNG files through
// the stb codec (png_codec.cpp).
#include "picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif

COLORREF Picture::ColorAt(int x, int y) const
{
    uint32_t v = At(x, y);
    return RGB(v >> 16 & 255, v >> 8 & 255, v & 255);
}

HBITMAP CreateDib32(HDC hdc, int cx, int cy, uint32_t **ppBits)
{
    BITMAPINFO bmi;
    memset(&bmi, 0, sizeof bmi);
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down rows
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP h = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &bits, NULL, 0);
    *ppBits = (uint32_t *)bits;
    return h;
}

bool CapturePicture(HDC hdc, int x, int y, int cx, int cy, Picture &pic)
{
    pic = Picture();
    if (cx <= 0 || cy <= 0) return false;
    uint32_t *bits = nullptr;
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP dib = CreateDib32(hdc, cx, cy, &bits);
    bool ok = mem && dib && bits;
    if (ok) {
        HGDIOBJ old = SelectObject(mem, dib);
        // A monochrome source expands through the reading DC's colours: keep them black/white.
        SetTextColor(mem, RGB(0, 0, 0));
        SetBkColor(mem, RGB(255, 255, 255));
        ok = BitBlt(mem, 0, 0, cx, cy, hdc, x, y, SRCCOPY) != 0;
        GdiFlush();
        pic.cx = cx;
        pic.cy = cy;
        pic.px.resize((size_t)cx * cy);
        for (size_t i = 0; i < pic.px.size(); i++) pic.px[i] = bits[i] & 0xFFFFFF;
        SelectObject(mem, old);
    }
    if (dib) DeleteObject(dib);
    if (mem) DeleteDC(mem);
    if (!ok) pic = Picture();
    return ok;
}

bool CaptureBitmap(HBITMAP hbm, Picture &pic)
{
    BITMAP bm;
    if (GetObjectA(hbm, sizeof bm, &bm) < (int)sizeof bm) return false;
    HDC dc = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(dc, hbm);
    bool ok = old && CapturePicture(dc, 0, 0, bm.bmWidth, bm.bmHeight, pic);
    if (old) SelectObject(dc, old);
    DeleteDC(dc);
    return ok;
}

uint64_t HashPicture(const Picture &pic)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&h](uint32_t v) {
        for (int i = 0; i < 4; i++) {
            h ^= (v >> (8 * i)) & 255;
            h *= 0x100000001b3ULL;
        }
    };
    mix((uint32_t)pic.cx);
    mix((uint32_t)pic.cy);
    for (uint32_t v : pic.px) mix(v & 0xFFFFFF);
    return h;
}

bool WritePicturePng(const std::string &path, const Picture &pic)
{
    if (pic.cx <= 0 || pic.cy <= 0) return false;
    std::vector<uint8_t> rgb;
    rgb.reserve(pic.px.size() * 3);
    for (uint32_t v : pic.px) {
        rgb.push_back((uint8_t)(v >> 16));
        rgb.push_back((uint8_t)(v >> 8));
        rgb.push_back((uint8_t)v);
    }
    return stbi_write_png(path.c_str(), pic.cx, pic.cy, 3, rgb.data(), pic.cx * 3) != 0;
}

bool ReadPicturePng(const std::string &path, Picture &pic)
{
    pic = Picture();
    int cx = 0, cy = 0, channels = 0;
    // Every pixel as 8-bit RGB, whatever the file's colour type and depth (alpha dropped).
    stbi_uc *rgb = stbi_load(path.c_str(), &cx, &cy, &channels, 3);
    if (!rgb) return false;
    pic.cx = cx;
    pic.cy = cy;
    pic.px.resize((size_t)cx * cy);
    for (size_t i = 0; i < pic.px.size(); i++) {
        const stbi_uc *q = rgb + i * 3;
        pic.px[i] = (uint32_t)q[0] << 16 | q[1] << 8 | q[2];
    }
    stbi_image_free(rgb);
    return true;
}

std::string DumpPictures(const std::string &name, const Picture &actual, const Picture *expected)
{
#ifdef _WIN32
    _mkdir("pictures");
#else
    mkdir("pictures", 0777);
#endif
    std::string base = "pictures/" + name;
    WritePicturePng(base + "-actual.png", actual);
    if (expected) WritePicturePng(base + "-expected.png", *expected);
    return base + "-actual.png";
}
