// LoadBitmapA and LoadImageA for bitmaps: the RT_BITMAP resource's packed DIB is decoded
// (BI_RGB at 1, 4, 8, 16, 24, 32 bits, BI_RLE8, BI_RLE4) and made a bitmap as Windows'
// LoadBitmap does: a 1-bit DIB whose colour table is black and white becomes a monochrome
// bitmap, anything else a bitmap of the screen's format (32 bits here). NULL when the module
// lacks the bitmap or its DIB cannot be read.
#include <windows.h>

#include <vector>

#include "dibcodec.h"

namespace {

// A black-and-white DIB keeps its bits (index 1 is white); LR_MONOCHROME maps any other
// picture to white where a pixel is at least half bright.
HBITMAP MonochromeBitmap(const qvdib::DecodedDib &d, bool blackWhite)
{
    // Device-dependent rows: top-down, padded to 16 bits, bit 1 white.
    int stride = (d.width + 15) / 16 * 2;
    std::vector<uint8_t> bits((size_t)stride * d.height, 0);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            size_t i = (size_t)y * d.width + x;
            uint32_t c = d.pixels[i];
            bool white = blackWhite ? d.index[i] == 1 : (c >> 16 & 255) + (c >> 8 & 255) + (c & 255) >= 384;
            if (white)
                bits[(size_t)y * stride + x / 8] |= (uint8_t)(0x80 >> (x % 8));
        }
    return CreateBitmap(d.width, d.height, 1, 1, bits.data());
}

HBITMAP ColourBitmap(const qvdib::DecodedDib &d)
{
    return CreateBitmap(d.width, d.height, 1, 32, d.pixels.data());  // 0x00RRGGBB, top-down
}

HBITMAP LoadDib(HINSTANCE h, LPCSTR name, bool forceMono)
{
    HRSRC r = FindResourceA(h, name, RT_BITMAP);
    HGLOBAL g = r ? LoadResource(h, r) : nullptr;
    const uint8_t *data = g ? static_cast<const uint8_t *>(LockResource(g)) : nullptr;
    if (!data)
        return nullptr;
    qvdib::DecodedDib d;
    if (!qvdib::DecodeDib(data, SizeofResource(h, r), &d))
        return nullptr;
    bool blackWhite = d.header.bitCount == 1 && d.palette.size() == 2 && d.palette[0] == 0 && d.palette[1] == 0xFFFFFF;
    if (blackWhite || forceMono)
        return MonochromeBitmap(d, blackWhite);
    return ColourBitmap(d);
}

}  // namespace

extern "C" {

HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName)
{
    if (!hInstance)
        return nullptr;  // no system bitmaps (OBM_*) on this layer
    return LoadDib(hInstance, lpBitmapName, false);
}

HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    if (type != IMAGE_BITMAP || !hInst || (fuLoad & ~(UINT)(LR_MONOCHROME | LR_SHARED)) != 0)
        return nullptr;
    HBITMAP hbm = LoadDib(hInst, name, (fuLoad & LR_MONOCHROME) != 0);
    BITMAP bm;
    if (hbm && (cx || cy) && GetObjectA(hbm, sizeof bm, &bm) == (int)sizeof bm &&
        ((cx && cx != bm.bmWidth) || (cy && cy != bm.bmHeight))) {
        DeleteObject(hbm);  // no stretching on this layer
        return nullptr;
    }
    return hbm;
}

}  // extern "C"
