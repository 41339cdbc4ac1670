// Capture of a window's client area and a small PNG writer (8-bit RGB, rows filtered "Up",
// deflate with the fixed Huffman code and byte runs as matches at distance 1: flat areas and
// repeated rows, which make up most of a control picture, shrink to almost nothing).
#include "scene_png.h"

#include <cstdio>

bool CaptureDC(HDC hdc, int x, int y, int cx, int cy, ScenePicture &pic)
{
    if (cx <= 0 || cy <= 0) return false;
    pic.cx = cx;
    pic.cy = cy;
    pic.px.assign((size_t)cx * cy, 0);
    HDC hdcMem = CreateCompatibleDC(hdc);
    BITMAPINFO bmi;
    ZeroMemory(&bmi, sizeof bmi);
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down rows
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void *pBits = nullptr;
    HBITMAP hbm = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    bool ok = hbm && pBits;
    if (ok) {
        HGDIOBJ hOld = SelectObject(hdcMem, hbm);
        ok = BitBlt(hdcMem, 0, 0, cx, cy, hdc, x, y, SRCCOPY) != 0;
        GdiFlush();
        const uint32_t *src = (const uint32_t *)pBits;
        for (size_t i = 0; i < pic.px.size(); i++) pic.px[i] = src[i] & 0xFFFFFF;
        SelectObject(hdcMem, hOld);
    }
    if (hbm) DeleteObject(hbm);
    DeleteDC(hdcMem);
    return ok;
}

bool CaptureClient(HWND hwnd, ScenePicture &pic)
{
    RECT rc;
    if (!GetClientRect(hwnd, &rc)) return false;
    HDC hdc = GetDC(hwnd);
    bool ok = CaptureDC(hdc, 0, 0, rc.right, rc.bottom, pic);
    ReleaseDC(hwnd, hdc);
    return ok;
}

namespace {

uint32_t Crc32(const uint8_t *p, size_t n, uint32_t crc = 0)
{
    static uint32_t table[256];
    if (!table[1]) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    }
    crc = ~crc;
    for (size_t i = 0; i < n; i++) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

class BitWriter {
public:
    std::vector<uint8_t> out;
    void Bits(uint32_t v, int n)  // least significant bit first
    {
        for (int i = 0; i < n; i++) {
            if (nBit_ == 0) out.push_back(0);
            out.back() |= ((v >> i) & 1) << nBit_;
            nBit_ = (nBit_ + 1) & 7;
        }
    }
    void Code(uint32_t code, int n)  // Huffman codes go most significant bit first
    {
        for (int i = n - 1; i >= 0; i--) Bits((code >> i) & 1, 1);
    }
    void Symbol(int s)  // the fixed literal/length code
    {
        if (s < 144) Code(0x30 + s, 8);
        else if (s < 256) Code(0x190 + s - 144, 9);
        else if (s < 280) Code(s - 256, 7);
        else Code(0xC0 + s - 280, 8);
    }

private:
    int nBit_ = 0;
};

const int kLenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

std::vector<uint8_t> Deflate(const std::vector<uint8_t> &data)
{
    BitWriter w;
    w.out = {0x78, 0x01};
    w.Bits(1, 1);  // final block
    w.Bits(1, 2);  // fixed Huffman code
    size_t i = 0;
    while (i < data.size()) {
        w.Symbol(data[i]);
        size_t run = 0;
        while (i + 1 + run < data.size() && run < 258 && data[i + 1 + run] == data[i]) run++;
        if (run >= 3) {
            int k = 28;
            while (kLenBase[k] > (int)run) k--;
            w.Symbol(257 + k);
            w.Bits(run - kLenBase[k], kLenExtra[k]);
            w.Code(0, 5);  // distance code 0: distance 1
            i += 1 + run;
        } else {
            i++;
        }
    }
    w.Symbol(256);
    uint32_t a = 1, b = 0;
    for (uint8_t c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    uint32_t adler = (b << 16) | a;
    for (int s = 24; s >= 0; s -= 8) w.out.push_back((uint8_t)(adler >> s));
    return w.out;
}

void Chunk(std::vector<uint8_t> &png, const char *type, const std::vector<uint8_t> &data)
{
    uint32_t n = (uint32_t)data.size();
    for (int s = 24; s >= 0; s -= 8) png.push_back((uint8_t)(n >> s));
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    uint32_t crc = Crc32(&png[start], png.size() - start);
    for (int s = 24; s >= 0; s -= 8) png.push_back((uint8_t)(crc >> s));
}

}  // namespace

bool WritePng(const std::string &path, const ScenePicture &pic)
{
    std::vector<uint8_t> raw;
    raw.reserve((size_t)pic.cy * (1 + 3 * pic.cx));
    for (int y = 0; y < pic.cy; y++) {
        raw.push_back(y == 0 ? 0 : 2);  // no filter on the first row, "Up" after it
        for (int x = 0; x < pic.cx; x++) {
            uint32_t c = pic.px[(size_t)y * pic.cx + x];
            uint32_t u = y == 0 ? 0 : pic.px[(size_t)(y - 1) * pic.cx + x];
            for (int s = 16; s >= 0; s -= 8) raw.push_back((uint8_t)((c >> s) - (u >> s)));
        }
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {(uint32_t)pic.cx, (uint32_t)pic.cy})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back((uint8_t)(v >> s));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", Deflate(raw));
    Chunk(png, "IEND", {});
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(png.data(), 1, png.size(), f) == png.size();
    return fclose(f) == 0 && ok;
}
