// Block transfers: PatBlt, BitBlt, StretchBlt, regions painted with brushes, and single pixels.
// (FillRect and its relatives are USER's, built on PatBlt: platform/user/fillrect.cpp.)
#include "gdi_primitives.h"

#include <gdi/gdi_window.h>

#include <algorithm>

using namespace gdi;

extern "C" {

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    uint8_t r3 = rop::Of(rop);
    // PatBlt takes only operations without a source.
    if (rop::UsesS(r3)) return FALSE;
    RECT rc = LogRectToSurface(dc, x, y, x + w, y + h);
    Bitmap *dst = DcBitmap(dc);
    if (!dst) return FALSE;
    Pattern pat = RealizeBrush(dc, (HBRUSH)dc->st.hBrush, dst);
    RasterRect(dc, dst, rc, DcClip(dc), r3, pat, nullptr);
    return TRUE;
}

}  // extern "C"

BOOL QvGdiPolyPatBlt(HDC hdc, DWORD rop, const QvPatRect *rects, int count)
{
    Dc *dc = GetDc(hdc);
    uint8_t r3 = rop::Of(rop);
    if (!dc || rop::UsesS(r3) || (count > 0 && !rects)) return FALSE;
    for (int i = 0; i < count; i++)
        if (!Get<Brush>((HGDIOBJ)rects[i].hbr, Kind::Brush)) return FALSE;
    Bitmap *dst = DcBitmap(dc);
    if (!dst) return FALSE;
    HBRUSH hbrRealized = nullptr;
    Pattern pat;
    for (int i = 0; i < count; i++) {
        const QvPatRect &p = rects[i];
        if (i == 0 || p.hbr != hbrRealized) pat = RealizeBrush(dc, p.hbr, dst);
        hbrRealized = p.hbr;
        RasterRect(dc, dst, LogRectToSurface(dc, p.x, p.y, p.x + p.cx, p.y + p.cy), DcClip(dc), r3, pat, nullptr);
    }
    return TRUE;
}

extern "C" {

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    uint8_t r3 = rop::Of(rop);
    if (!rop::UsesS(r3)) return PatBlt(hdc, x, y, cx, cy, rop);
    Dc *sdc = GetDc(hdcSrc);
    Bitmap *dst = DcBitmap(dc);
    Bitmap *src = sdc ? DcBitmap(sdc) : nullptr;
    if (!dst || !src) return FALSE;
    RECT rd = LogRectToSurface(dc, x, y, x + cx, y + cy);
    RECT rs = LogRectToSurface(sdc, x1, y1, x1 + cx, y1 + cy);
    Source s{sdc, src, rs.left - rd.left, rs.top - rd.top};
    // Only the part of the source inside its bitmap is transferred.
    RECT inSrc = RectAnd(RECT{rs.left, rs.top, rs.left + (rd.right - rd.left), rs.top + (rd.bottom - rd.top)},
                         RECT{0, 0, src->cx, src->cy});
    if (RectEmpty(inSrc)) return TRUE;
    RECT area{inSrc.left - s.dx, inSrc.top - s.dy, inSrc.right - s.dx, inSrc.bottom - s.dy};
    Pattern pat = rop::UsesP(r3) ? RealizeBrush(dc, (HBRUSH)dc->st.hBrush, dst) : Pattern();
    RasterRect(dc, dst, area, DcClip(dc), r3, pat, &s);
    return TRUE;
}

BOOL WINAPI StretchBlt(HDC hdc, int xd, int yd, int wd, int hd, HDC hdcSrc, int xs, int ys, int ws,
                       int hs, DWORD rop)
{
    if (wd == ws && hd == hs) return BitBlt(hdc, xd, yd, wd, hd, hdcSrc, xs, ys, rop);
    // Scaled copies: through a temporary bitmap sampled at the nearest source pixel.
    Dc *dc = GetDc(hdc), *sdc = GetDc(hdcSrc);
    if (!dc || !sdc || wd == 0 || hd == 0 || ws == 0 || hs == 0) return FALSE;
    Bitmap *src = DcBitmap(sdc);
    if (!src) return FALSE;
    int aw = wd < 0 ? -wd : wd, ah = hd < 0 ? -hd : hd;
    HDC tmp = CreateCompatibleDC(hdcSrc);
    HBITMAP hbm = CreateBitmap(aw, ah, 1, (UINT)src->bpp == 1 ? 1 : 32, nullptr);
    HGDIOBJ old = SelectObject(tmp, hbm);
    Bitmap *t = GetBitmap((HGDIOBJ)hbm);
    RECT rs = LogRectToSurface(sdc, xs, ys, xs + ws, ys + hs);
    std::vector<uint32_t> row((size_t)aw);
    uint32_t one;
    for (int y = 0; y < ah && t; y++) {
        int sy0 = (hd < 0) != (hs < 0) ? ah - 1 - y : y;
        int sy = rs.top + (int)((long long)sy0 * (rs.bottom - rs.top) / ah);
        for (int x = 0; x < aw; x++) {
            int sx0 = (wd < 0) != (ws < 0) ? aw - 1 - x : x;
            int sx = rs.left + (int)((long long)sx0 * (rs.right - rs.left) / aw);
            one = 0;
            if (sx >= 0 && sy >= 0 && sx < src->cx && sy < src->cy) ReadRow(src, sx, sy, 1, &one);
            row[x] = (src->bpp == 1) ? one : DeviceToRgb(src, one);
        }
        WriteRow(t, 0, y, aw, row.data());
    }
    Dc *tdc = GetDc(tmp);
    tdc->st.crBk = sdc->st.crBk;
    BOOL ok = BitBlt(hdc, std::min(xd, xd + wd), std::min(yd, yd + hd), aw, ah, tmp, 0, 0, rop);
    SelectObject(tmp, old);
    DeleteObject(hbm);
    DeleteDC(tmp);
    return ok;
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr)
{
    Dc *dc = GetDc(hdc);
    RegionObj *rg = Get<RegionObj>((HGDIOBJ)hrgn, Kind::Region);
    if (!dc || !rg || !Get<Brush>((HGDIOBJ)hbr, Kind::Brush)) return FALSE;
    if (Bitmap *dst = DcBitmap(dc)) {
        Pattern pat = RealizeBrush(dc, hbr, dst);
        for (const RECT &r : rg->rects)
            RasterRect(dc, dst, LogRectToSurface(dc, r.left, r.top, r.right, r.bottom), DcClip(dc), rop::PatCopy, pat,
                       nullptr);
    }
    return TRUE;
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return FALSE;
    return FillRgn(hdc, hrgn, (HBRUSH)dc->st.hBrush);
}

}  // extern "C"

// The surface point of a logical point when it is visible in the DC.
static bool VisiblePixel(Dc *dc, int x, int y, POINT &p)
{
    p = LogToSurface(dc, POINT{x, y});
    return ClipHolds(DcClip(dc), p);
}

static COLORREF PixelColor(const Bitmap *b, POINT p)
{
    uint32_t v;
    ReadRow(b, p.x, p.y, 1, &v);
    uint32_t rgb = DeviceToRgb(b, v);
    return RGB(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
}

extern "C" {

COLORREF WINAPI GetPixel(HDC hdc, int x, int y)
{
    Dc *dc = GetDc(hdc);
    Bitmap *b = dc ? DcBitmap(dc) : nullptr;
    POINT p;
    if (!b || !VisiblePixel(dc, x, y, p)) return CLR_INVALID;
    return PixelColor(b, p);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    Dc *dc = GetDc(hdc);
    Bitmap *b = dc ? DcBitmap(dc) : nullptr;
    POINT p;
    if (!b || !VisiblePixel(dc, x, y, p)) return CLR_INVALID;
    uint32_t v = ColorToDevice(b, ResolveColor(dc, color));
    WriteRow(b, p.x, p.y, 1, &v);
    return PixelColor(b, p);
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color)
{
    return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

}  // extern "C"
