// The state of device contexts: memory DCs, window DCs over a surface, selection of objects,
// colours and modes, saved states and the device capabilities. (Palettes: gdi_palette.cpp;
// coordinate spaces: gdi_coords.cpp; the clip: gdi_clip.cpp.)
#include "gdi_internal.h"

#include <gdi/gdi_window.h>

#include <algorithm>

namespace gdi {

Bitmap *DcBitmap(Dc *dc)
{
    return GetBitmap(dc->window ? (HGDIOBJ)dc->hSurface : dc->st.hBitmap);
}

static void Deselect(HGDIOBJ h)
{
    Object *o = LookupAny(h);
    if (!o) return;
    if (o->selections > 0) o->selections--;
    if (o->selections == 0 && o->deletePending && !o->stock) Release(h);
}

static void Reference(HGDIOBJ h)
{
    Object *o = LookupAny(h);
    if (o) o->selections++;
}

static Dc *NewDc(bool window)
{
    EnsureStock();
    Dc *dc = new Dc;
    dc->kind = Kind::Dc;
    dc->window = window;
    dc->st.hPen = Stock(BLACK_PEN);
    dc->st.hBrush = Stock(WHITE_BRUSH);
    dc->st.hFont = Stock(SYSTEM_FONT);
    dc->st.hPalette = Stock(DEFAULT_PALETTE);
    if (!window) {
        dc->st.hBitmap = Stock(9);
        Reference(dc->st.hBitmap);
    }
    Reference(dc->st.hPen);
    Reference(dc->st.hBrush);
    Reference(dc->st.hFont);
    return dc;
}

static void DropState(DcState &s)
{
    Deselect(s.hPen);
    Deselect(s.hBrush);
    Deselect(s.hFont);
    if (s.hBitmap) Deselect(s.hBitmap);
}

static void FreeDc(HDC h, Dc *dc)
{
    DropState(dc->st);
    for (DcState &s : dc->saved) DropState(s);
    Release((HGDIOBJ)h);
}

}  // namespace gdi

using namespace gdi;

HDC QvGdiCreateWindowDC(HBITMAP hSurface, POINT ptOrigin, const RECT *prcClip, int nClip)
{
    if (!GetBitmap((HGDIOBJ)hSurface)) return nullptr;
    Dc *dc = NewDc(true);
    dc->hSurface = hSurface;
    dc->origin = ptOrigin;
    if (prcClip && nClip == 1) {  // one rectangle (a paint's usual clip): the region itself
        if (!RectEmpty(prcClip[0])) dc->sysClip.push_back(prcClip[0]);
    } else {
        for (int i = 0; prcClip && i < nClip; i++)
            if (!RectEmpty(prcClip[i])) dc->sysClip = RegionOr(dc->sysClip, RectList{prcClip[i]});
    }
    return (HDC)Register(dc);
}

BOOL QvGdiDeleteWindowDC(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !dc->window) return FALSE;
    FreeDc(hdc, dc);
    return TRUE;
}

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc)
{
    if (hdc && !GetDc(hdc)) return nullptr;
    return (HDC)Register(NewDc(false));
}

BOOL WINAPI DeleteDC(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    if (!dc || dc->window) return FALSE;
    FreeDc(hdc, dc);
    return TRUE;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h)
{
    Dc *dc = GetDc(hdc);
    Object *o = LookupAny(h);
    if (!dc || !o) return nullptr;
    HGDIOBJ *slot;
    switch (o->kind) {
    case Kind::Pen: slot = &dc->st.hPen; break;
    case Kind::Brush: slot = &dc->st.hBrush; break;
    case Kind::Font: slot = &dc->st.hFont; break;
    case Kind::Bitmap:
        if (dc->window) return nullptr;
        // A bitmap can be selected into one memory DC at a time.
        if (h != dc->st.hBitmap && o->selections > 0 && !o->stock) return nullptr;
        slot = &dc->st.hBitmap;
        break;
    case Kind::Region: return (HGDIOBJ)(intptr_t)SelectClipRgn(hdc, (HRGN)h);
    default: return nullptr;
    }
    HGDIOBJ old = *slot;
    if (old == h) return old;
    Reference(h);
    *slot = h;
    Deselect(old);
    return old;
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN: return dc->st.hPen;
    case OBJ_BRUSH: return dc->st.hBrush;
    case OBJ_FONT: return dc->st.hFont;
    case OBJ_PAL: return dc->st.hPalette;
    case OBJ_BITMAP: return dc->window ? (HGDIOBJ)dc->hSurface : dc->st.hBitmap;
    default: return nullptr;
    }
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF c)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->st.crBk;
    dc->st.crBk = c;
    return old;
}

COLORREF WINAPI GetBkColor(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    return dc ? dc->st.crBk : CLR_INVALID;
}

// The colours of the stock DC_PEN and DC_BRUSH in this DC: a change shows at the next drawing
// call, with no object made or selected.
static COLORREF SetDcColor(HDC hdc, COLORREF DcState::*field, COLORREF c)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->st.*field;
    dc->st.*field = c;
    return old;
}

COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF c) { return SetDcColor(hdc, &DcState::crDcPen, c); }
COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF c) { return SetDcColor(hdc, &DcState::crDcBrush, c); }

COLORREF WINAPI GetDCPenColor(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    return dc ? dc->st.crDcPen : CLR_INVALID;
}

COLORREF WINAPI GetDCBrushColor(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    return dc ? dc->st.crDcBrush : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF c)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->st.crText;
    dc->st.crText = c;
    return old;
}

COLORREF WINAPI GetTextColor(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    return dc ? dc->st.crText : CLR_INVALID;
}

#define QV_DC_INT_SETTER(SetName, GetName, field, lo, hi)        \
    int WINAPI SetName(HDC hdc, int v)                           \
    {                                                            \
        Dc *dc = GetDc(hdc);                                     \
        if (!dc || v < (lo) || v > (hi)) return 0;               \
        int old = dc->st.field;                                  \
        dc->st.field = v;                                        \
        return old;                                              \
    }                                                            \
    int WINAPI GetName(HDC hdc)                                  \
    {                                                            \
        Dc *dc = GetDc(hdc);                                     \
        return dc ? dc->st.field : 0;                            \
    }

QV_DC_INT_SETTER(SetBkMode, GetBkMode, bkMode, TRANSPARENT, OPAQUE)
QV_DC_INT_SETTER(SetROP2, GetROP2, rop2, R2_BLACK, R2_WHITE)
QV_DC_INT_SETTER(SetPolyFillMode, GetPolyFillMode, fillMode, ALTERNATE, WINDING)
QV_DC_INT_SETTER(SetGraphicsMode, GetGraphicsMode, graphicsMode, GM_COMPATIBLE, GM_ADVANCED)

UINT WINAPI SetTextAlign(HDC hdc, UINT align)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return GDI_ERROR;
    UINT old = dc->st.textAlign;
    dc->st.textAlign = align;
    return old;
}

UINT WINAPI GetTextAlign(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    return dc ? dc->st.textAlign : GDI_ERROR;
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    if (lppt) *lppt = dc->st.ptBrushOrg;
    dc->st.ptBrushOrg = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) { return GetDcState(hdc, &DcState::ptBrushOrg, lppt); }

BOOL WINAPI GdiFlush(void) { return TRUE; }

int WINAPI SaveDC(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return 0;
    DcState s = dc->st;
    Reference(s.hPen);
    Reference(s.hBrush);
    Reference(s.hFont);
    if (s.hBitmap) Reference(s.hBitmap);
    dc->saved.push_back(s);
    return (int)dc->saved.size();
}

BOOL WINAPI RestoreDC(HDC hdc, int n)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    int count = (int)dc->saved.size();
    int level = n < 0 ? count + 1 + n : n;
    if (level < 1 || level > count) return FALSE;
    while ((int)dc->saved.size() > level) {
        DropState(dc->saved.back());
        dc->saved.pop_back();
    }
    DcState s = dc->saved.back();
    dc->saved.pop_back();
    // Objects deleted since the save fall back to the defaults.
    if (!LookupAny(s.hPen)) s.hPen = Stock(BLACK_PEN), Reference(s.hPen);
    if (!LookupAny(s.hBrush)) s.hBrush = Stock(WHITE_BRUSH), Reference(s.hBrush);
    if (!LookupAny(s.hFont)) s.hFont = Stock(SYSTEM_FONT), Reference(s.hFont);
    if (s.hBitmap && !LookupAny(s.hBitmap)) s.hBitmap = Stock(9), Reference(s.hBitmap);
    if (!LookupAny(s.hPalette)) s.hPalette = Stock(DEFAULT_PALETTE);
    DropState(dc->st);
    dc->st = s;
    return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return 0;
    int cx = 1024, cy = 768;
    if (dc->window) {
        if (Bitmap *b = DcBitmap(dc)) cx = b->cx, cy = b->cy;
    }
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return cx * 254 / 960;
    case VERTSIZE: return cy * 254 / 960;
    case HORZRES: return cx;
    case VERTRES: return cy;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES: case NUMPENS: case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case RASTERCAPS: return RC_BITBLT;
    case LOGPIXELSX: case LOGPIXELSY: return 96;
    case SIZEPALETTE: case NUMRESERVED: return 0;
    case COLORRES: return 24;
    default: return 0;
    }
}

}  // extern "C"
