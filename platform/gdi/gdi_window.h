// What the window manager needs from the GDI: the 32-bit surface of each top-level window,
// DCs that draw into it at a window's client origin, clipped to what the window may paint, and
// brush fills without selecting the brush.
#ifndef QV_GDI_WINDOW_H
#define QV_GDI_WINDOW_H

#include <windows.h>

// A 32-bit surface of cx by cy pixels, zero-filled; freed with DeleteObject.
HBITMAP QvGdiCreateSurface(int cx, int cy);

// A DC over hSurface whose device point (0,0) is ptOrigin on the surface. Everything drawn
// through it is clipped to the union of the nClip rectangles (surface coordinates, half-open)
// and to the surface; GetPixel and BitBlt out of it read the surface. nClip 0 draws nothing.
HDC QvGdiCreateWindowDC(HBITMAP hSurface, POINT ptOrigin, const RECT *prcClip, int nClip);

// Frees a DC made by QvGdiCreateWindowDC (never the surface).
BOOL QvGdiDeleteWindowDC(HDC hdc);

// PatBlt of several rectangles, each with its own brush, none of them selected into the DC
// (Windows' PolyPatBlt, which USER's FillRect and its relatives are built on). Rectangles are
// as PatBlt takes them: a corner, a width and a height. FALSE when the DC or a brush is not
// one; nothing is drawn then.
struct QvPatRect {
    int x, y, cx, cy;
    HBRUSH hbr;
};
BOOL QvGdiPolyPatBlt(HDC hdc, DWORD rop, const QvPatRect *rects, int count);

// The brush of focus rectangles: a 2 by 2 checker of white and black pixels (colours of its
// own, whatever the DC's text and background colours), made with the stock objects and never
// deleted (DeleteObject leaves it, as it leaves every stock object).
HBRUSH QvGdiFocusBrush(void);

#endif
