// Internal structures of the GDI: the object table, bitmaps, brushes, pens, DCs and the
// raster core that every drawing operation ends in.
#ifndef QV_GDI_INTERNAL_H
#define QV_GDI_INTERNAL_H

#include <windows.h>

#include "gdi_regionops.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdi_pool.h"

namespace gdi {

// ---- Objects ----
enum class Kind : uint8_t { None = 0, Pen = 1, Brush = 2, Dc = 3, Palette = 5, Font = 6, Bitmap = 7, Region = 8 };

struct Object {
    Kind kind = Kind::None;
    bool stock = false;
    int selections = 0;  // how many DCs have it selected (bitmaps: at most one)
    bool deletePending = false;
    virtual ~Object() = default;
#ifdef QV_POOLED_HEAP
    // Objects in the pool of the fuzz build (gdi_pool.h); the sized delete gets the size of
    // the object's own type through the virtual destructor.
    static void *operator new(size_t n) { return ThePool().Take(n); }
    static void operator delete(void *p, size_t n) { ThePool().Give(p, n); }
#endif
};

// A bitmap's pixels. 32-bit pixels are 0x00RRGGBB words; 1-bit rows pack the leftmost pixel in
// bit 7. Other depths (DIB sections of 4, 8 and 24 bits) read and write through the colour table.
struct Bitmap : Object {
    int cx = 0, cy = 0, bpp = 32;
    int stride = 0;           // bytes per row in memory
    bool topDown = true;      // row 0 at the lowest address
    bool dib = false;         // a DIB section: bits owned by the caller's view
    uint8_t *bits = nullptr;
    PoolVector<uint8_t> store;  // the pixels (in the fuzz build from the layer's pool)
    std::vector<RGBQUAD> colors;  // colour table of 1/4/8-bit bitmaps
    BITMAPINFOHEADER bih{};       // for DIB sections (GetObjectA with DIBSECTION)
    uint8_t *Row(int y) const { return bits + (size_t)(topDown ? y : cy - 1 - y) * stride; }
};

struct Brush : Object {
    UINT style = BS_SOLID;
    COLORREF color = 0;
    ULONG_PTR hatch = 0;
    // Pattern brushes keep their own copy of the bitmap's pixels.
    int pcx = 0, pcy = 0;
    bool mono = false;
    std::vector<uint32_t> pattern;  // colour: 0x00RRGGBB per pixel
    std::vector<uint8_t> monoRows;  // mono: rows of (pcx + 7) / 8 bytes, the first pixel in bit 7
};

struct Pen : Object {
    UINT style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Palette : Object {
    std::vector<PALETTEENTRY> entries;
};

struct RegionObj : Object {
    RectList rects;
};

struct FontFace;  // gdi_text.cpp
struct Font : Object {
    LOGFONTA lf{};
    void *realized = nullptr;  // the cached face and size (gdi_text.cpp)
};

// DC state that SaveDC keeps.
struct DcState {
    HGDIOBJ hBitmap = nullptr, hPen = nullptr, hBrush = nullptr, hFont = nullptr, hPalette = nullptr;
    COLORREF crBk = 0xFFFFFF, crText = 0;
    COLORREF crDcPen = 0, crDcBrush = 0xFFFFFF;  // what DC_PEN and DC_BRUSH draw in
    int bkMode = OPAQUE, rop2 = R2_COPYPEN, fillMode = ALTERNATE, graphicsMode = GM_COMPATIBLE;
    int mapMode = MM_TEXT;
    UINT textAlign = 0;
    POINT ptCur{0, 0}, ptBrushOrg{0, 0};
    POINT vpOrg{0, 0}, winOrg{0, 0};
    SIZE vpExt{1, 1}, winExt{1, 1};
    XFORM xform{1, 0, 0, 1, 0, 0};
    bool hasClip = false;
    RectList clip;  // application clip region, device coordinates
    uint32_t clipVersion = 0;  // new value at every change of clip (see NextClipVersion)
};

struct Dc : Object {
    bool window = false;       // a window DC over a surface
    HBITMAP hSurface = nullptr;  // window DCs: the surface they draw into
    POINT origin{0, 0};        // surface position of device (0,0)
    RectList sysClip;          // window DCs: surface coordinates
    DcState st;
    std::vector<DcState> saved;
    // The visible region, cached for the bitmap and clip version it was made for.
    RectList visCache;
    const Bitmap *visBitmap = nullptr;
    int visCx = -1, visCy = -1;
    uint32_t visVersion = 0;
};

RegionObj *GetRegion(HRGN h);
int RegionComplexity(const RectList &a);     // NULLREGION, SIMPLEREGION or COMPLEXREGION
RectList OrderedRect(int l, int t, int r, int b);  // the rectangle with ordered corners, if not empty

// Handle table.
HGDIOBJ Register(Object *o);     // takes ownership
Object *Lookup(HGDIOBJ h, Kind k);
Object *LookupAny(HGDIOBJ h);
void Release(HGDIOBJ h);         // frees the slot and the object
template <class T> T *Get(HGDIOBJ h, Kind k) { return static_cast<T *>(Lookup(h, k)); }
inline Dc *GetDc(HDC h) { return Get<Dc>((HGDIOBJ)h, Kind::Dc); }
inline Bitmap *GetBitmap(HGDIOBJ h) { return Get<Bitmap>(h, Kind::Bitmap); }
// The Get...Ex calls of the DC state: copy one field out; FALSE for a bad DC or output.
template <class T> BOOL GetDcState(HDC h, T DcState::*field, T *out)
{
    Dc *dc = GetDc(h);
    if (!dc || !out) return FALSE;
    *out = dc->st.*field;
    return TRUE;
}
HGDIOBJ Stock(int i);
void EnsureStock();

// Bitmaps.
Bitmap *NewBitmap(int cx, int cy, int bpp, int strideAlign);
Bitmap *DcBitmap(Dc *dc);        // what the DC draws into, or null
// The visible region of a DC in surface coordinates (bitmap bounds, window clip, app clip).
const RectList &DcClip(Dc *dc);
uint32_t NextClipVersion();

// ---- Pixel core (gdi_raster.cpp) ----
// Row values in the destination's domain: 0x00RRGGBB for colour bitmaps, 0 or 0xFFFFFF for
// monochrome ones (bit clear / set).
bool IsMono(const Bitmap *b);
// SetDIBits of a BI_RLE8 / BI_RLE4 DIB (gdi_rle.cpp).
int SetDIBitsRle(HDC hdc, HBITMAP hbm, UINT start, UINT lines, const void *bits, const BITMAPINFO *bmi,
                 UINT usage);
void ReadRow(const Bitmap *b, int x, int y, int n, uint32_t *out);  // through the format's table
void WriteRow(Bitmap *b, int x, int y, int n, const uint32_t *in);
uint32_t ResolveColor(Dc *dc, COLORREF cr);           // device RGB of a COLORREF in this DC
uint32_t ColorToDevice(const Bitmap *dst, uint32_t rgb);  // RGB to the destination's domain
uint32_t DeviceToRgb(const Bitmap *b, uint32_t v);
uint32_t QuadRgb(const RGBQUAD &q);                                        // 0x00RRGGBB
uint32_t NearestColorIndex(const std::vector<RGBQUAD> &table, uint32_t rgb);  // of a colour table

// A realized brush: the pattern in the destination's domain. A monochrome pattern stays the
// brush's own rows of bits (valid while the call that realized it runs), expanded to c0 for
// 0 bits and c1 for 1 bits as rows of it are read; a colour pattern is realized whole in px.
struct Pattern {
    bool none = true;
    bool solid = true;
    uint32_t color = 0;
    int cx = 0, cy = 0;
    std::vector<uint32_t> px;
    const uint8_t *mono = nullptr;
    size_t monoStride = 0;
    uint32_t c0 = 0, c1 = 0;
    POINT org{0, 0};  // surface coordinates of pattern pixel (0,0)
};
Pattern RealizeBrush(Dc *dc, HBRUSH hbr, const Bitmap *dst);
Pattern SolidPattern(uint32_t deviceColor);

// A source of a transfer, read into the destination's domain.
struct Source {
    Dc *dc = nullptr;
    Bitmap *bmp = nullptr;
    int dx = 0, dy = 0;  // source surface point = destination surface point + (dx, dy)
};

// Applies the ternary raster operation rop3 (truth-table byte) to the rectangle r (surface
// coordinates of dc's bitmap), clipped to clip, with the destination format's primitives
// (gdi_primitives.h). src may be null when rop3 does not use it.
void RasterRect(Dc *dc, Bitmap *dst, const RECT &r, const RectList &clip, uint8_t rop3,
                const Pattern &pat, const Source *src);
uint8_t Rop2ToRop3(int rop2);

// Spans in surface coordinates painted with a pattern and a ROP2: the building block of lines,
// rectangles and polygons.
struct Primitives;
struct SpanPainter {
    Dc *dc;
    Bitmap *dst;
    const RectList *pclip;
    Pattern pat;
    uint8_t rop3;
    const Primitives *prim = nullptr;  // dst's format, found at the first span
    const RectList &clip() const { return *pclip; }
    void Span(int y, int x0, int x1);  // [x0, x1)
    void Pixel(int x, int y) { Span(y, x, x + 1); }
};

// Coordinates: logical to device (integer, default mapping unless transforms are set).
// Every drawing call converts its points, nearly always in MM_TEXT without a world transform,
// where the conversion is the origins' offset: that case inline, the others in gdi_coords.cpp.
POINT ScaledLogToDev(Dc *dc, POINT p);
inline POINT LogToDev(Dc *dc, POINT p)
{
    const DcState &s = dc->st;
    if (s.mapMode == MM_TEXT && s.graphicsMode != GM_ADVANCED) {
        POINT r;
        r.x = p.x - s.winOrg.x + s.vpOrg.x;
        r.y = p.y - s.winOrg.y + s.vpOrg.y;
        return r;
    }
    return ScaledLogToDev(dc, p);
}
POINT DevToLog(Dc *dc, POINT p);

// A logical point on the DC's surface: its device point moved by the DC's place on the surface
// (a child window's DC draws into its top-level window's surface).
inline POINT LogToSurface(Dc *dc, POINT p)
{
    POINT d = LogToDev(dc, p);
    return POINT{d.x + dc->origin.x, d.y + dc->origin.y};
}
// A logical rectangle on the DC's surface, its corners ordered (a mapping may flip an axis).
inline RECT LogRectToSurface(Dc *dc, int l, int t, int r, int b)
{
    POINT p1 = LogToSurface(dc, POINT{l, t}), p2 = LogToSurface(dc, POINT{r, b});
    return RECT{p1.x < p2.x ? p1.x : p2.x, p1.y < p2.y ? p1.y : p2.y, p1.x < p2.x ? p2.x : p1.x,
                p1.y < p2.y ? p2.y : p1.y};
}
// Whether a surface point lies in one of the rectangles of a clip.
inline bool ClipHolds(const RectList &clip, POINT p)
{
    for (const RECT &r : clip)
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return true;
    return false;
}

}  // namespace gdi

#endif
