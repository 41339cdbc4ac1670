// Coordinate spaces of a DC: the world transform (advanced graphics mode), the map mode with
// its window and viewport origins and extents, and the conversions between logical and device
// points.
#include "gdi_internal.h"

namespace gdi {

static long Round(double v) { return (long)(v < 0 ? v - 0.5 : v + 0.5); }

static bool Identity(const DcState &s)
{
    return s.mapMode == MM_TEXT && (s.graphicsMode != GM_ADVANCED ||
                                    (s.xform.eM11 == 1 && s.xform.eM12 == 0 && s.xform.eM21 == 0 &&
                                     s.xform.eM22 == 1 && s.xform.eDx == 0 && s.xform.eDy == 0));
}

POINT ScaledLogToDev(Dc *dc, POINT p)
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

}  // namespace gdi

using namespace gdi;

extern "C" {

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

DWORD WINAPI GetLayout(HDC hdc)
{
    return GetDc(hdc) ? 0 : GDI_ERROR;
}

DWORD WINAPI SetLayout(HDC hdc, DWORD dwLayout)
{
    return GetDc(hdc) && !(dwLayout & LAYOUT_RTL) ? 0 : GDI_ERROR;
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
