// Logical palettes: their objects, the selection into a DC, and palette colours resolved for
// the true-colour surfaces (a palette index paints its entry's RGB; a palette-relative colour
// its own RGB).
#include "gdi_internal.h"

#include <cstring>

namespace gdi {

uint32_t ResolveColor(Dc *dc, COLORREF cr)
{
    if ((cr >> 24) == 0x01) {
        Palette *pal = Get<Palette>(dc->st.hPalette, Kind::Palette);
        if (!pal) pal = Get<Palette>(Stock(DEFAULT_PALETTE), Kind::Palette);
        WORD i = LOWORD(cr);
        if (i >= pal->entries.size()) i = 0;
        const PALETTEENTRY &e = pal->entries[i];
        return (uint32_t)e.peRed << 16 | e.peGreen << 8 | e.peBlue;
    }
    // Plain and palette-relative colours: on a true-colour device both paint their RGB.
    return (uint32_t)GetRValue(cr) << 16 | (uint32_t)GetGValue(cr) << 8 | GetBValue(cr);
}

}  // namespace gdi

using namespace gdi;

extern "C" {

HPALETTE WINAPI CreatePalette(const LOGPALETTE *plpal)
{
    if (!plpal || plpal->palNumEntries == 0) return nullptr;
    Palette *p = new Palette;
    p->kind = Kind::Palette;
    p->entries.assign(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
    return (HPALETTE)Register(p);
}

UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, LPPALETTEENTRY pe)
{
    Palette *p = Get<Palette>((HGDIOBJ)hpal, Kind::Palette);
    if (!p) return 0;
    if (!pe) return (UINT)p->entries.size();
    if (iStart >= p->entries.size()) return 0;
    UINT n = (UINT)p->entries.size() - iStart;
    if (cEntries < n) n = cEntries;
    memcpy(pe, &p->entries[iStart], n * sizeof(PALETTEENTRY));
    return n;
}

UINT WINAPI GetNearestPaletteIndex(HPALETTE hpal, COLORREF color)
{
    Palette *p = Get<Palette>((HGDIOBJ)hpal, Kind::Palette);
    if (!p) return CLR_INVALID;
    UINT best = 0;
    int bestDist = 1 << 30;
    for (size_t i = 0; i < p->entries.size(); i++) {
        const PALETTEENTRY &e = p->entries[i];
        int dr = e.peRed - (int)GetRValue(color), dg = e.peGreen - (int)GetGValue(color),
            db = e.peBlue - (int)GetBValue(color);
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = (UINT)i;
        }
    }
    return best;
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hpal, BOOL bForceBkgd)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !Get<Palette>((HGDIOBJ)hpal, Kind::Palette)) return nullptr;
    HPALETTE old = (HPALETTE)dc->st.hPalette;
    dc->st.hPalette = (HGDIOBJ)hpal;
    return old;
}

UINT WINAPI RealizePalette(HDC hdc)
{
    // A true-colour device has no hardware palette to map entries into.
    return GetDc(hdc) ? 0 : GDI_ERROR;
}

COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return CLR_INVALID;
    uint32_t rgb = ResolveColor(dc, color);
    Bitmap *b = DcBitmap(dc);
    if (b) rgb = DeviceToRgb(b, ColorToDevice(b, rgb));
    return RGB(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
}

}  // extern "C"
