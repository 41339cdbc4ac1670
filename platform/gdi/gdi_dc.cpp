// Device contexts: memory DCs, window DCs over a surface, selection of objects, colours and
// modes, saved states, palettes and the device capabilities.
#include "gdi_internal.h"

#include <gdi/gdi_window.h>

#include <algorithm>

namespace gdi {

Bitmap *DcBitmap(Dc *dc)
{
    return GetBitmap(dc->window ? (HGDIOBJ)dc->hSurface : dc->st.hBitmap);
}

uint32_t NextClipVersion()
{
    static uint32_t version = 0;
    return ++version;
}

static RectList MakeClip(Dc *dc, Bitmap *b)
{
    RectList vis{RECT{0, 0, b->cx, b->cy}};
    if (RectEmpty(vis[0])) return {};
    if (dc->window) vis = RegionAnd(dc->sysClip, vis);
    if (dc->st.hasClip) {
        RectList app = dc->st.clip;
        for (RECT &r : app) {
            r.left += dc->origin.x;
            r.right += dc->origin.x;
            r.top += dc->origin.y;
            r.bottom += dc->origin.y;
        }
        vis = RegionAnd(vis, app);
    }
    return vis;
}

const RectList &DcClip(Dc *dc)
{
    Bitmap *b = DcBitmap(dc);
    if (!b) {
        dc->visCache.clear();
        dc->visBitmap = nullptr;
        return dc->visCache;
    }
    if (dc->visBitmap != b || dc->visCx != b->cx || dc->visCy != b->cy || dc->visVersion != dc->st.clipVersion) {
        dc->visCache = MakeClip(dc, b);
        dc->visBitmap = b;
        dc->visCx = b->cx;
        dc->visCy = b->cy;
        dc->visVersion = dc->st.clipVersion;
    }
    return dc->visCache;
}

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

static long Round(double v) { return (long)(v < 0 ? v - 0.5 : v + 0.5); }

static bool Identity(const DcState &s)
{
    return s.mapMode == MM_TEXT && (s.graphicsMode != GM_ADVANCED ||
                                    (s.xform.eM11 == 1 && s.xform.eM12 == 0 && s.xform.eM21 == 0 &&
                                     s.xform.eM22 == 1 && s.xform.eDx == 0 && s.xform.eDy == 0));
}

POINT LogToDev(Dc *dc, POINT p)
{
    const DcState &s = dc->st;
    if (Identity(s)) return POINT{p.x - s.winOrg.x + s.vpOrg.x, p.y - s.winOrg.y + s.vpOrg.y};
    double x = p.x, y = p.y;
    if (s.graphicsMode == GM_ADVANCED) {
        const XFORM &m = s.xform;
        double nx = x * m.eM11 + y * m.eM21 + m.eDx;
        double ny = x * m.eM12 + y * m.eM22 + m.eDy;
        x = nx;
        y = ny;
    }
    x = (x - s.winOrg.x) * s.vpExt.cx / s.winExt.cx + s.vpOrg.x;
    y = (y - s.winOrg.y) * s.vpExt.cy / s.winExt.cy + s.vpOrg.y;
    return POINT{(LONG)Round(x), (LONG)Round(y)};
}

POINT DevToLog(Dc *dc, POINT p)
{
    const DcState &s = dc->st;
    if (Identity(s)) return POINT{p.x - s.vpOrg.x + s.winOrg.x, p.y - s.vpOrg.y + s.winOrg.y};
    double x = (double)(p.x - s.vpOrg.x) * s.winExt.cx / s.vpExt.cx + s.winOrg.x;
    double y = (double)(p.y - s.vpOrg.y) * s.winExt.cy / s.vpExt.cy + s.winOrg.y;
    if (s.graphicsMode == GM_ADVANCED) {
        const XFORM &m = s.xform;
        double det = (double)m.eM11 * m.eM22 - (double)m.eM12 * m.eM21;
        if (det != 0) {
            double tx = x - m.eDx, ty = y - m.eDy;
            x = (tx * m.eM22 - ty * m.eM21) / det;
            y = (ty * m.eM11 - tx * m.eM12) / det;
        }
    }
    return POINT{(LONG)Round(x), (LONG)Round(y)};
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
    for (int i = 0; prcClip && i < nClip; i++)
        if (!RectEmpty(prcClip[i])) dc->sysClip = RegionOr(dc->sysClip, RectList{prcClip[i]});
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

// ---- Palettes ----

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

// ---- Coordinate spaces ----

BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM *xf)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !xf || dc->st.graphicsMode != GM_ADVANCED) return FALSE;
    if (xf->eM11 * xf->eM22 == xf->eM12 * xf->eM21) return FALSE;
    dc->st.xform = *xf;
    return TRUE;
}

BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM xf)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !xf) return FALSE;
    *xf = dc->st.xform;
    return TRUE;
}

static XFORM Multiply(const XFORM &a, const XFORM &b)  // a then b
{
    XFORM r;
    r.eM11 = a.eM11 * b.eM11 + a.eM12 * b.eM21;
    r.eM12 = a.eM11 * b.eM12 + a.eM12 * b.eM22;
    r.eM21 = a.eM21 * b.eM11 + a.eM22 * b.eM21;
    r.eM22 = a.eM21 * b.eM12 + a.eM22 * b.eM22;
    r.eDx = a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx;
    r.eDy = a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy;
    return r;
}

BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM *xf, DWORD mode)
{
    Dc *dc = GetDc(hdc);
    if (!dc || dc->st.graphicsMode != GM_ADVANCED) return FALSE;
    switch (mode) {
    case MWT_IDENTITY: dc->st.xform = XFORM{1, 0, 0, 1, 0, 0}; return TRUE;
    case MWT_LEFTMULTIPLY:
        if (!xf) return FALSE;
        dc->st.xform = Multiply(*xf, dc->st.xform);
        return TRUE;
    case MWT_RIGHTMULTIPLY:
        if (!xf) return FALSE;
        dc->st.xform = Multiply(dc->st.xform, *xf);
        return TRUE;
    default: return FALSE;
    }
}

int WINAPI SetMapMode(HDC hdc, int mode)
{
    Dc *dc = GetDc(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    int old = dc->st.mapMode;
    dc->st.mapMode = mode;
    // Extents of the fixed modes, in device pixels at 96 dpi per logical unit.
    SIZE win{1, 1}, vp{1, 1};
    switch (mode) {
    case MM_LOMETRIC: win = SIZE{254, -254}; vp = SIZE{96, 96}; break;
    case MM_HIMETRIC: win = SIZE{2540, -2540}; vp = SIZE{96, 96}; break;
    case MM_LOENGLISH: win = SIZE{100, -100}; vp = SIZE{96, 96}; break;
    case MM_HIENGLISH: win = SIZE{1000, -1000}; vp = SIZE{96, 96}; break;
    case MM_TWIPS: win = SIZE{1440, -1440}; vp = SIZE{96, 96}; break;
    case MM_ISOTROPIC: case MM_ANISOTROPIC:
        if (old == MM_ISOTROPIC || old == MM_ANISOTROPIC) return old;
        win = dc->st.winExt;
        vp = dc->st.vpExt;
        break;
    default: break;
    }
    // Keep the sign convention in the viewport: y up for the metric modes.
    if (win.cy < 0) {
        win.cy = -win.cy;
        vp.cy = -vp.cy;
    }
    dc->st.winExt = win;
    dc->st.vpExt = vp;
    return old;
}

int WINAPI GetMapMode(HDC hdc)
{
    Dc *dc = GetDc(hdc);
    return dc ? dc->st.mapMode : 0;
}

static BOOL SetPt(HDC hdc, POINT DcState::*field, int x, int y, LPPOINT old, bool offset)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    POINT &p = dc->st.*field;
    if (old) *old = p;
    if (offset) p = POINT{p.x + x, p.y + y};
    else p = POINT{x, y};
    return TRUE;
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPt(hdc, &DcState::vpOrg, x, y, lppt, false); }
BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPt(hdc, &DcState::winOrg, x, y, lppt, false); }
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPt(hdc, &DcState::vpOrg, x, y, lppt, true); }
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPt(hdc, &DcState::winOrg, x, y, lppt, true); }

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppt) { return GetDcState(hdc, &DcState::vpOrg, lppt); }

BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppt) { return GetDcState(hdc, &DcState::winOrg, lppt); }

static BOOL SetExt(HDC hdc, SIZE DcState::*field, int x, int y, LPSIZE old)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->st.*field;
    // Only the scalable modes take new extents; the others keep theirs and succeed.
    if (dc->st.mapMode != MM_ISOTROPIC && dc->st.mapMode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    dc->st.*field = SIZE{x, y};
    return TRUE;
}

BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE lpsz) { return SetExt(hdc, &DcState::vpExt, x, y, lpsz); }
BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE lpsz) { return SetExt(hdc, &DcState::winExt, x, y, lpsz); }

BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE lpsz) { return GetDcState(hdc, &DcState::vpExt, lpsz); }

BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE lpsz) { return GetDcState(hdc, &DcState::winExt, lpsz); }

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT pts, int c)
{
    Dc *dc = GetDc(hdc);
    if (!dc || (!pts && c > 0)) return FALSE;
    for (int i = 0; i < c; i++) pts[i] = DevToLog(dc, pts[i]);
    return TRUE;
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT pts, int c)
{
    Dc *dc = GetDc(hdc);
    if (!dc || (!pts && c > 0)) return FALSE;
    for (int i = 0; i < c; i++) pts[i] = LogToDev(dc, pts[i]);
    return TRUE;
}

}  // extern "C"
