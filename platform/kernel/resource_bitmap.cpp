// LoadBitmapA and LoadImageA for bitmaps: the RT_BITMAP resource's packed DIB is decoded
// (BI_RGB at 1, 4, 8, 16, 24, 32 bits, BI_RLE8, BI_RLE4) and made a bitmap as Windows'
// LoadBitmap does: a 1-bit DIB whose colour table is black and white becomes a monochrome
// bitmap, anything else a bitmap of the screen's format (32 bits here). NULL when the module
// lacks the bitmap or its DIB cannot be read.
#include <windows.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "dibcodec.h"

namespace {

// The bits CreateBitmap is given for a resource: what decoding it produced.
struct Ready {
    int cx = 0, cy = 0, bpp = 32;
    std::vector<uint8_t> bits;
};

// A black-and-white DIB keeps its bits (index 1 is white); LR_MONOCHROME maps any other
// picture to white where a pixel is at least half bright.
void MonochromeBits(const qvdib::DecodedDib &d, bool blackWhite, Ready &r)
{
    // Device-dependent rows: top-down, padded to 16 bits, bit 1 white.
    int stride = (d.width + 15) / 16 * 2;
    r.cx = d.width;
    r.cy = d.height;
    r.bpp = 1;
    r.bits.assign((size_t)stride * d.height, 0);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            size_t i = (size_t)y * d.width + x;
            uint32_t c = d.pixels[i];
            bool white = blackWhite ? d.index[i] == 1 : (c >> 16 & 255) + (c >> 8 & 255) + (c & 255) >= 384;
            if (white)
                r.bits[(size_t)y * stride + x / 8] |= (uint8_t)(0x80 >> (x % 8));
        }
}

void ColourBits(const qvdib::DecodedDib &d, Ready &r)
{
    r.cx = d.width;
    r.cy = d.height;
    r.bpp = 32;  // 0x00RRGGBB, top-down
    r.bits.resize(d.pixels.size() * 4);
    memcpy(r.bits.data(), d.pixels.data(), r.bits.size());
}

bool Decode(const uint8_t *data, size_t size, bool forceMono, Ready &r)
{
    qvdib::DecodedDib d;
    if (!qvdib::DecodeDib(data, size, &d))
        return false;
    bool blackWhite = d.header.bitCount == 1 && d.palette.size() == 2 && d.palette[0] == 0 && d.palette[1] == 0xFFFFFF;
    if (blackWhite || forceMono)
        MonochromeBits(d, blackWhite, r);
    else
        ColourBits(d, r);
    return true;
}

// Decoded pictures, as Windows keeps loaded resources: loading the same bitmap again makes a
// new bitmap from the kept bits without decoding. An entry is found by the resource's bytes
// themselves (kept with it), so a module unloaded and another loaded in its place is never
// served the picture decoded before.
struct CacheEntry {
    std::vector<uint8_t> resource;
    bool forceMono;
    Ready ready;
};

const size_t kCacheEntries = 64;

std::mutex g_cacheLock;
std::vector<CacheEntry> *g_cache = new std::vector<CacheEntry>;  // never destroyed: used until exit

HBITMAP FromCache(const uint8_t *data, size_t size, bool forceMono)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    for (const CacheEntry &e : *g_cache)
        if (e.forceMono == forceMono && e.resource.size() == size && memcmp(e.resource.data(), data, size) == 0)
            return CreateBitmap(e.ready.cx, e.ready.cy, 1, (UINT)e.ready.bpp, e.ready.bits.data());
    return nullptr;
}

void KeepReady(const uint8_t *data, size_t size, bool forceMono, const Ready &r)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    if (g_cache->size() >= kCacheEntries)
        g_cache->erase(g_cache->begin());  // the oldest goes first
    g_cache->push_back(CacheEntry{std::vector<uint8_t>(data, data + size), forceMono, r});
}

HBITMAP LoadDib(HINSTANCE h, LPCSTR name, bool forceMono)
{
    HRSRC res = FindResourceA(h, name, RT_BITMAP);
    HGLOBAL g = res ? LoadResource(h, res) : nullptr;
    const uint8_t *data = g ? static_cast<const uint8_t *>(LockResource(g)) : nullptr;
    if (!data)
        return nullptr;
    size_t size = SizeofResource(h, res);
    if (HBITMAP hbm = FromCache(data, size, forceMono))
        return hbm;
    Ready r;
    if (!Decode(data, size, forceMono, r))
        return nullptr;
    KeepReady(data, size, forceMono, r);
    return CreateBitmap(r.cx, r.cy, 1, (UINT)r.bpp, r.bits.data());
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
