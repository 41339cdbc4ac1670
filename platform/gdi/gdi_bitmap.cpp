// Bitmaps: device-dependent bitmaps of 32 and 1 bits per pixel, DIB sections of 1, 4, 8, 24
// and 32 bits, and the conversions from and to DIB rows.
#include "gdi_primitives.h"

#include <gdi/gdi_window.h>

#include <cstring>

namespace gdi {

Bitmap *NewBitmap(int cx, int cy, int bpp, int strideAlign)
{
    Bitmap *b = new Bitmap;
    b->kind = Kind::Bitmap;
    b->cx = cx;
    b->cy = cy;
    b->bpp = bpp;
    int bitsPerRow = cx * bpp;
    int align = strideAlign * 8;
    b->stride = (bitsPerRow + align - 1) / align * strideAlign;
    b->store.assign((size_t)b->stride * cy + 4, 0);
    b->bits = b->store.data();
    if (bpp == 1) b->colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    return b;
}

bool IsMono(const Bitmap *b) { return b->bpp == 1; }

uint32_t QuadRgb(const RGBQUAD &q) { return (uint32_t)q.rgbRed << 16 | q.rgbGreen << 8 | q.rgbBlue; }

uint32_t NearestColorIndex(const std::vector<RGBQUAD> &table, uint32_t rgb)
{
    int r = rgb >> 16 & 255, g = rgb >> 8 & 255, bl = rgb & 255;
    uint32_t best = 0;
    int bestDist = 1 << 30;
    for (size_t i = 0; i < table.size(); i++) {
        int dr = table[i].rgbRed - r, dg = table[i].rgbGreen - g, db = table[i].rgbBlue - bl;
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = (uint32_t)i;
        }
    }
    return best;
}

// Device values are 0x00RRGGBB (COLORREF order is 0x00BBGGRR; pixels are BGRA in memory,
// which reads as 0x00RRGGBB in a little-endian word, as on Windows). Each format's table
// reads and writes its rows.
void ReadRow(const Bitmap *b, int x, int y, int n, uint32_t *out) { PrimitivesOf(b).readRow(b, x, y, n, out); }

void WriteRow(Bitmap *b, int x, int y, int n, const uint32_t *in) { PrimitivesOf(b).writeRow(b, x, y, n, in); }

uint32_t DeviceToRgb(const Bitmap *b, uint32_t v)
{
    if (b->bpp == 1) return QuadRgb(b->colors[v & 1]);
    return v & 0xFFFFFF;
}

uint32_t ColorToDevice(const Bitmap *dst, uint32_t rgb)
{
    if (dst->bpp == 1) return NearestColorIndex(dst->colors, rgb) ? 0xFFFFFF : 0;
    return rgb & 0xFFFFFF;
}

// ---- DIB rows ----

struct DibFormat {
    int cx = 0, cy = 0, bpp = 0;
    bool topDown = false;
    int stride = 0;
    std::vector<RGBQUAD> colors;
};

static bool ParseDib(const BITMAPINFO *bmi, UINT usage, Dc *dc, DibFormat &f)
{
    if (!bmi) return false;
    const BITMAPINFOHEADER &h = bmi->bmiHeader;
    const uint8_t *table;
    bool core = h.biSize == sizeof(BITMAPCOREHEADER);
    if (core) {
        const BITMAPCOREHEADER *c = (const BITMAPCOREHEADER *)bmi;
        f.cx = c->bcWidth;
        f.cy = c->bcHeight;
        f.bpp = c->bcBitCount;
    } else {
        if (h.biSize < sizeof(BITMAPINFOHEADER)) return false;
        if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && h.biBitCount == 32))
            return false;
        f.cx = h.biWidth;
        f.cy = h.biHeight < 0 ? -h.biHeight : h.biHeight;
        f.topDown = h.biHeight < 0;
        f.bpp = h.biBitCount;
    }
    if (f.cx <= 0 || f.cy <= 0 || f.cx > 0x8000 || f.cy > 0x8000) return false;
    if (f.bpp != 1 && f.bpp != 4 && f.bpp != 8 && f.bpp != 24 && f.bpp != 32) return false;
    f.stride = (f.cx * f.bpp + 31) / 32 * 4;
    table = (const uint8_t *)bmi + (core ? sizeof(BITMAPCOREHEADER) : h.biSize);
    if (f.bpp <= 8) {
        int n = 1 << f.bpp;
        if (!core && h.biClrUsed && (int)h.biClrUsed < n) n = (int)h.biClrUsed;
        for (int i = 0; i < n; i++) {
            RGBQUAD q{};
            if (usage == DIB_PAL_COLORS) {
                WORD idx = ((const WORD *)table)[i];
                Palette *pal = dc ? Get<Palette>(dc->st.hPalette, Kind::Palette) : nullptr;
                if (pal && idx < pal->entries.size())
                    q = RGBQUAD{pal->entries[idx].peBlue, pal->entries[idx].peGreen, pal->entries[idx].peRed, 0};
            } else if (core) {
                q = RGBQUAD{table[i * 3], table[i * 3 + 1], table[i * 3 + 2], 0};
            } else {
                q = ((const RGBQUAD *)table)[i];
                q.rgbReserved = 0;
            }
            f.colors.push_back(q);
        }
        f.colors.resize((size_t)1 << f.bpp, RGBQUAD{0, 0, 0, 0});
    }
    return true;
}

// A temporary bitmap header over caller memory in a DIB format, to reuse ReadRow/WriteRow.
static Bitmap View(const DibFormat &f, const void *bits)
{
    Bitmap v;
    v.cx = f.cx;
    v.cy = f.cy;
    v.bpp = f.bpp;
    v.stride = f.stride;
    v.topDown = f.topDown;
    v.bits = (uint8_t *)bits;
    v.colors = f.colors;
    return v;
}

// Copies the scan lines [start, start + lines) of a DIB (counted from the bottom for a
// bottom-up DIB, from the top for a top-down one) into the bitmap.
static int CopyIntoBitmap(Bitmap *dst, const DibFormat &f, UINT start, UINT lines, const void *bits)
{
    int n = 0;
    std::vector<uint32_t> row((size_t)f.cx);
    int cx = f.cx < dst->cx ? f.cx : dst->cx;
    for (UINT i = 0; i < lines; i++) {
        int yImg = f.topDown ? (int)(start + i) : f.cy - 1 - (int)(start + i);
        if (yImg < 0 || yImg >= dst->cy) continue;
        Bitmap one = View(f, (const uint8_t *)bits + (size_t)i * f.stride);
        one.cy = 1;
        one.topDown = true;
        ReadRow(&one, 0, 0, cx, row.data());
        if (f.bpp == 1) {
            // A 1-bit DIB's indexes go through its colour table.
            for (int x = 0; x < cx; x++) row[x] = QuadRgb(f.colors[row[x] & 1]);
        }
        if (dst->bpp == 1)
            for (int x = 0; x < cx; x++) row[x] = ColorToDevice(dst, row[x]);
        WriteRow(dst, 0, yImg, cx, row.data());
        n++;
    }
    return n;
}

}  // namespace gdi

using namespace gdi;

HBITMAP QvGdiCreateSurface(int cx, int cy)
{
    if (cx < 0 || cy < 0) return nullptr;
    EnsureStock();
    return (HBITMAP)Register(NewBitmap(cx, cy, 32, 4));
}

extern "C" {

HBITMAP WINAPI CreateBitmap(int cx, int cy, UINT planes, UINT bpp, const void *bits)
{
    EnsureStock();
    if (cx < 0 || cy < 0 || planes != 1) return nullptr;
    if (cx == 0 || cy == 0) return (HBITMAP)Stock(9);
    if (cx > 0x8000 || cy > 0x8000) return nullptr;
    int depth;
    if (bpp == 1) depth = 1;
    else if (bpp == 24 || bpp == 32 || bpp == 16 || bpp == 8 || bpp == 4) depth = 32;
    else return nullptr;
    Bitmap *b = NewBitmap(cx, cy, depth, 2);
    if (bits) {
        if (bpp == 1 || bpp == 32) {
            memcpy(b->bits, bits, (size_t)b->stride * cy);
        } else {
            // Other depths are stored as 32 bits; 24-bit rows are WORD-aligned.
            int srcStride = (cx * (int)bpp + 15) / 16 * 2;
            for (int y = 0; y < cy; y++) {
                const uint8_t *s = (const uint8_t *)bits + (size_t)y * srcStride;
                uint32_t *d = (uint32_t *)b->Row(y);
                for (int x = 0; x < cx; x++) {
                    if (bpp == 24) d[x] = (uint32_t)s[x * 3 + 2] << 16 | s[x * 3 + 1] << 8 | s[x * 3];
                    else if (bpp == 16) {
                        uint16_t v = (uint16_t)(s[x * 2] | s[x * 2 + 1] << 8);
                        uint32_t r = v >> 10 & 31, g = v >> 5 & 31, bl = v & 31;
                        d[x] = (r << 3 | r >> 2) << 16 | (g << 3 | g >> 2) << 8 | (bl << 3 | bl >> 2);
                    } else d[x] = 0;
                }
            }
        }
    }
    return (HBITMAP)Register(b);
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP *pbm)
{
    if (!pbm) return nullptr;
    return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    Dc *dc = GetDc(hdc);
    if (!dc || cx < 0 || cy < 0) return nullptr;
    if (cx == 0 || cy == 0) return (HBITMAP)Stock(9);
    // A memory DC makes bitmaps like the one selected into it (monochrome for a fresh DC).
    Bitmap *cur = DcBitmap(dc);
    int bpp = (!dc->window && cur && cur->bpp == 1) ? 1 : 32;
    return CreateBitmap(cx, cy, 1, (UINT)bpp, nullptr);
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *bmi, UINT usage, void **ppvBits,
                                HANDLE hSection, DWORD offset)
{
    EnsureStock();
    if (ppvBits) *ppvBits = nullptr;
    DibFormat f;
    if (hSection || !ParseDib(bmi, usage, GetDc(hdc), f)) return nullptr;
    Bitmap *b = new Bitmap;
    b->kind = Kind::Bitmap;
    b->cx = f.cx;
    b->cy = f.cy;
    b->bpp = f.bpp;
    b->stride = f.stride;
    b->topDown = f.topDown;
    b->dib = true;
    b->store.assign((size_t)f.stride * f.cy, 0);
    b->bits = b->store.data();
    b->colors = f.colors;
    b->bih = bmi->bmiHeader;
    if (b->bih.biSize != sizeof(BITMAPINFOHEADER)) {
        b->bih = BITMAPINFOHEADER{};
        b->bih.biSize = sizeof(BITMAPINFOHEADER);
        b->bih.biWidth = f.cx;
        b->bih.biHeight = f.topDown ? -f.cy : f.cy;
        b->bih.biPlanes = 1;
        b->bih.biBitCount = (WORD)f.bpp;
    }
    b->bih.biSizeImage = (DWORD)(f.stride * f.cy);
    if (ppvBits) *ppvBits = b->bits;
    return (HBITMAP)Register(b);
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT lines, const void *bits,
                     const BITMAPINFO *bmi, UINT usage)
{
    if (bmi && bmi->bmiHeader.biSize >= sizeof(BITMAPINFOHEADER) &&
        (bmi->bmiHeader.biCompression == BI_RLE8 || bmi->bmiHeader.biCompression == BI_RLE4))
        return SetDIBitsRle(hdc, hbm, start, lines, bits, bmi, usage);
    Bitmap *b = GetBitmap((HGDIOBJ)hbm);
    DibFormat f;
    if (!b || b->stock || !bits || !ParseDib(bmi, usage, GetDc(hdc), f)) return 0;
    if (start >= (UINT)f.cy) return 0;
    if (lines > (UINT)f.cy - start) lines = (UINT)f.cy - start;
    return CopyIntoBitmap(b, f, start, lines, bits);
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER *bmih, DWORD init, const void *bits,
                              const BITMAPINFO *bmi, UINT usage)
{
    if (!bmih) return nullptr;
    int cx, cy;
    if (bmih->biSize == sizeof(BITMAPCOREHEADER)) {
        const BITMAPCOREHEADER *c = (const BITMAPCOREHEADER *)bmih;
        cx = c->bcWidth;
        cy = c->bcHeight;
    } else {
        cx = bmih->biWidth;
        cy = bmih->biHeight < 0 ? -bmih->biHeight : bmih->biHeight;
    }
    // The bitmap is compatible with the DC whatever the DIB's depth; without a DC it is
    // monochrome.
    bool mono = !hdc;
    HBITMAP h = mono ? CreateBitmap(cx, cy, 1, 1, nullptr) : CreateCompatibleBitmap(hdc, cx, cy);
    if (h && (init & CBM_INIT) && bits && bmi) SetDIBits(hdc, h, 0, (UINT)cy, bits, bmi, usage);
    return h;
}

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO bmi,
                     UINT usage)
{
    Bitmap *b = GetBitmap((HGDIOBJ)hbm);
    if (!b || !bmi || bmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    BITMAPINFOHEADER &h = bmi->bmiHeader;
    if (!bits && h.biBitCount == 0) {
        // Query: describe the bitmap.
        h.biWidth = b->cx;
        h.biHeight = b->topDown && b->dib ? -b->cy : b->cy;
        h.biPlanes = 1;
        h.biBitCount = (WORD)b->bpp;
        h.biCompression = BI_RGB;
        h.biSizeImage = (DWORD)((b->cx * b->bpp + 31) / 32 * 4 * b->cy);
        h.biClrUsed = 0;
        return b->cy;
    }
    int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return 0;
    if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && bpp == 32)) return 0;
    // The colour table of the result.
    std::vector<RGBQUAD> table;
    if (bpp <= 8) {
        if (b->bpp == bpp) table = b->colors;
        else if (bpp == 1) table = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
        else {
            Palette *pal = Get<Palette>(Stock(DEFAULT_PALETTE), Kind::Palette);
            for (auto &e : pal->entries) table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
        }
        table.resize((size_t)1 << bpp, RGBQUAD{0, 0, 0, 0});
        if (usage == DIB_RGB_COLORS) memcpy(bmi->bmiColors, table.data(), table.size() * sizeof(RGBQUAD));
    }
    if (!bits) {
        h.biSizeImage = (DWORD)((h.biWidth * bpp + 31) / 32 * 4 * (h.biHeight < 0 ? -h.biHeight : h.biHeight));
        return b->cy;
    }
    DibFormat f;
    f.cx = h.biWidth;
    f.cy = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    f.topDown = h.biHeight < 0;
    f.bpp = bpp;
    f.stride = (f.cx * bpp + 31) / 32 * 4;
    f.colors = table;
    if (f.cx <= 0 || f.cy <= 0) return 0;
    if (start >= (UINT)f.cy) return 0;
    if (lines > (UINT)f.cy - start) lines = (UINT)f.cy - start;
    int cx = f.cx < b->cx ? f.cx : b->cx;
    std::vector<uint32_t> row((size_t)f.cx, 0);
    int n = 0;
    for (UINT i = 0; i < lines; i++) {
        int yImg = f.topDown ? (int)(start + i) : f.cy - 1 - (int)(start + i);
        if (yImg < 0 || yImg >= b->cy) continue;
        ReadRow(b, 0, yImg, cx, row.data());
        for (int x = 0; x < cx; x++) {
            uint32_t rgb = DeviceToRgb(b, row[x]);
            if (bpp == 1 && b->bpp == 1) row[x] = row[x] & 1 ? 0xFFFFFF : 0;  // index kept
            else if (bpp == 1) row[x] = NearestColorIndex(table, rgb) ? 0xFFFFFF : 0;
            else row[x] = rgb;
        }
        Bitmap one = View(f, (uint8_t *)bits + (size_t)i * f.stride);
        one.cy = 1;
        one.topDown = true;
        WriteRow(&one, 0, 0, cx, row.data());
        n++;
    }
    return n;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT startScan, UINT lines, const void *bits, const BITMAPINFO *bmi,
                             UINT usage)
{
    // Through a temporary DIB section and BitBlt.
    DibFormat f;
    Dc *dc = GetDc(hdc);
    if (!dc || !bits || !ParseDib(bmi, usage, dc, f)) return 0;
    HDC mem = CreateCompatibleDC(hdc);
    void *pv = nullptr;
    HBITMAP dib = CreateDIBSection(hdc, bmi, usage, &pv, nullptr, 0);
    if (!dib) {
        DeleteDC(mem);
        return 0;
    }
    if (lines > (UINT)f.cy) lines = (UINT)f.cy;
    SetDIBits(hdc, dib, startScan, lines, bits, bmi, usage);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(hdc, xDest, yDest, (int)w, (int)h, mem, xSrc, f.cy - ySrc - (int)h, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    return (int)lines;
}

LONG WINAPI GetBitmapBits(HBITMAP hbm, LONG cb, LPVOID bits)
{
    Bitmap *b = GetBitmap((HGDIOBJ)hbm);
    if (!b) return 0;
    LONG stride = (b->cx * b->bpp + 15) / 16 * 2;
    LONG total = stride * b->cy;
    if (!bits) return total;
    if (cb > total) cb = total;
    for (LONG off = 0; off < cb; off += stride) {
        LONG n = cb - off < stride ? cb - off : stride;
        memcpy((uint8_t *)bits + off, b->Row((int)(off / stride)), (size_t)n);
    }
    return cb;
}

LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const void *bits)
{
    Bitmap *b = GetBitmap((HGDIOBJ)hbm);
    if (!b || b->stock || !bits) return 0;
    LONG stride = (b->cx * b->bpp + 15) / 16 * 2;
    LONG total = stride * b->cy;
    LONG n = (LONG)cb < total ? (LONG)cb : total;
    for (LONG off = 0; off < n; off += stride) {
        LONG k = n - off < stride ? n - off : stride;
        memcpy(b->Row((int)(off / stride)), (const uint8_t *)bits + off, (size_t)k);
    }
    return n;
}

}  // extern "C"
