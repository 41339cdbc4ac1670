// Read-back of pictures through a top-down 32-bit DIB section, hashing, and a PNG encoder and
// decoder for stored (uncompressed) deflate blocks: no libraries needed on either target.
#include "picture.h"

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

namespace {

uint32_t Crc32(const uint8_t *p, size_t n, uint32_t crc)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < n; i++) crc = table[(crc ^ p[i]) & 255] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const uint8_t *p, size_t n)
{
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < n; i++) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void Put32(std::vector<uint8_t> &v, uint32_t x)
{
    for (int i = 3; i >= 0; i--) v.push_back((uint8_t)(x >> (8 * i)));
}

uint32_t Get32(const uint8_t *p) { return (uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

void Chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data)
{
    Put32(out, (uint32_t)data.size());
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(&out[start], out.size() - start, 0));
}

uint8_t Paeth(int a, int b, int c)
{
    int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    return (uint8_t)(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

}  // namespace

bool WritePicturePng(const std::string &path, const Picture &pic)
{
    if (pic.cx <= 0 || pic.cy <= 0) return false;
    std::vector<uint8_t> raw;
    raw.reserve((size_t)pic.cy * (1 + 3 * pic.cx));
    for (int y = 0; y < pic.cy; y++) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < pic.cx; x++) {
            uint32_t v = pic.At(x, y);
            raw.push_back((uint8_t)(v >> 16));
            raw.push_back((uint8_t)(v >> 8));
            raw.push_back((uint8_t)v);
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t off = 0; off < raw.size() || off == 0;) {
        size_t n = raw.size() - off < 65535 ? raw.size() - off : 65535;
        bool last = off + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back((uint8_t)n);
        z.push_back((uint8_t)(n >> 8));
        z.push_back((uint8_t)~n);
        z.push_back((uint8_t)(~n >> 8));
        z.insert(z.end(), raw.begin() + (ptrdiff_t)off, raw.begin() + (ptrdiff_t)(off + n));
        off += n;
        if (last) break;
    }
    Put32(z, Adler32(raw.data(), raw.size()));
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, (uint32_t)pic.cx);
    Put32(ihdr, (uint32_t)pic.cy);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    return fclose(f) == 0 && ok;
}

bool ReadPicturePng(const std::string &path, Picture &pic)
{
    pic = Picture();
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> file;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) file.insert(file.end(), buf, buf + n);
    fclose(f);
    if (file.size() < 8 || memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    int cx = 0, cy = 0, channels = 0;
    std::vector<uint8_t> z;
    for (size_t p = 8; p + 12 <= file.size();) {
        uint32_t len = Get32(&file[p]);
        if (p + 12 + len > file.size()) return false;
        const uint8_t *type = &file[p + 4], *data = &file[p + 8];
        if (!memcmp(type, "IHDR", 4) && len >= 13) {
            cx = (int)Get32(data);
            cy = (int)Get32(data + 4);
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0) return false;
            channels = data[9] == 2 ? 3 : 4;
        } else if (!memcmp(type, "IDAT", 4)) {
            z.insert(z.end(), data, data + len);
        }
        p += 12 + len;
    }
    if (cx <= 0 || cy <= 0 || cx > 16384 || cy > 16384 || z.size() < 2) return false;
    // Inflate stored blocks only.
    std::vector<uint8_t> raw;
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return false;
        uint8_t hdr = z[p];
        last = hdr & 1;
        if ((hdr >> 1 & 3) != 0) return false;
        size_t len = z[p + 1] | z[p + 2] << 8;
        p += 5;
        if (p + len > z.size()) return false;
        raw.insert(raw.end(), z.begin() + (ptrdiff_t)p, z.begin() + (ptrdiff_t)(p + len));
        p += len;
    }
    size_t stride = (size_t)cx * channels;
    if (raw.size() < (stride + 1) * cy) return false;
    std::vector<uint8_t> prev(stride, 0), cur(stride);
    pic.cx = cx;
    pic.cy = cy;
    pic.px.resize((size_t)cx * cy);
    for (int y = 0; y < cy; y++) {
        const uint8_t *row = &raw[(stride + 1) * y];
        uint8_t filter = row[0];
        for (size_t i = 0; i < stride; i++) {
            int a = i >= (size_t)channels ? cur[i - channels] : 0, b = prev[i],
                c = i >= (size_t)channels ? prev[i - channels] : 0;
            uint8_t v = row[1 + i];
            switch (filter) {
            case 0: break;
            case 1: v = (uint8_t)(v + a); break;
            case 2: v = (uint8_t)(v + b); break;
            case 3: v = (uint8_t)(v + (a + b) / 2); break;
            case 4: v = (uint8_t)(v + Paeth(a, b, c)); break;
            default: pic = Picture(); return false;
            }
            cur[i] = v;
        }
        for (int x = 0; x < cx; x++) {
            const uint8_t *q = &cur[(size_t)x * channels];
            pic.px[(size_t)y * cx + x] = (uint32_t)q[0] << 16 | q[1] << 8 | q[2];
        }
        prev.swap(cur);
    }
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
