// Drawing helpers of both painters (module/drawing.cpp): the off-screen pictures, the pens of
// the system colours and the selections of one paint, lines, filled rectangles and the checker
// pattern.
#ifndef QV_MODULE_DRAWING_H
#define QV_MODULE_DRAWING_H

#include <windows.h>

// The bitmap a painter composes its picture in, for copying to hdc.
HBITMAP CreatePictureBitmap(HDC hdc, int cx, int cy);
// An off-screen picture that a window keeps from paint to paint and frees when it is
// destroyed: a memory DC with a bitmap selected. Under Wine making one and deleting it costs
// more than drawing a whole track bar into it (a DIB section's creation, first use and
// deletion about 100 us, measured), so the painters keep theirs. Zeroed: no picture yet.
struct KeptPicture {
    HDC hdc;
    HBITMAP hbm;
    HGDIOBJ hbmOld;
    int cx, cy;
    BOOL bPalette;  // the bitmap was made compatible with a palette device
};
// The picture's DC, with a colour bitmap (CreatePictureBitmap) or a monochrome one (bMono) of
// cx by cy pixels: the one kept, or a new one when there is none yet, the size has changed or
// the paint DC has a palette where it had none (or the other way round). NULL when it cannot
// be made. A painter leaves the DC's state as it found it: the next paint starts from it.
HDC KeepPicture(KeptPicture &pic, HDC hdcPaint, int cx, int cy, BOOL bMono);
void FreePicture(KeptPicture &pic);
// The DC a paint composes its picture in: the kept picture's, or where none can be made (an
// empty window) a memory DC of the paint's own, which EndPicture deletes.
HDC BeginPicture(KeptPicture &pic, HDC hdcPaint, int cx, int cy);
void EndPicture(const KeptPicture &pic, HDC hdcPicture);
// Separate lines in the DC's current pen, drawn together by PolyPolyline (LINE_BATCH at a
// time): BeginLines, AddLine or AddDot for each (a dot is the line to the next column), then
// EndLines before the pen changes. GDI leaves each line's end point unpainted.
#define LINE_BATCH 32
struct LineBatch {
    HDC hdc;
    int nLines;
    POINT apt[2 * LINE_BATCH];
    DWORD acpt[LINE_BATCH];
};
void BeginLines(LineBatch &batch, HDC hdc);
void AddLine(LineBatch &batch, int x0, int y0, int x1, int y1);
void AddDot(LineBatch &batch, int x, int y);
void EndLines(LineBatch &batch);
// One line in the DC's current pen; GDI leaves the end point unpainted.
void DrawLine(HDC hdc, int x0, int y0, int x1, int y1);
// A monochrome 8 x 8 pattern brush with 1 bits where x + y is even, or odd (bOnOdd), from the
// device origin: 1 bits paint in the DC's background colour, 0 bits in its text colour.
HBRUSH CreateCheckerPatternBrush(BOOL bOnOdd);

// The pens of the system colours that both painters draw with, made when a paint starts (the
// colours read then) and deleted when it ends; and the DC's pen and brush during the paint: a
// pen or brush is selected only when it is not the DC's already, and EndTools selects the DC's
// own ones back.
struct PaintTools {
    HDC hdc;
    COLORREF crFace, crShadow, crHighlight, crText;
    HPEN hFace, hShadow, hHighlight, hText;
    HGDIOBJ hPen, hBrush;        // the DC's pen and brush now; NULL until one is selected
    HGDIOBJ hOldPen, hOldBrush;  // the DC's own
};
void BeginTools(PaintTools &tools, HDC hdc);
void EndTools(PaintTools &tools);
void UsePen(PaintTools &tools, HPEN hPen);
void UseBrush(PaintTools &tools, HBRUSH hBrush);
// Lines in one pen: BeginPenLines, AddLine..., EndLines.
void BeginPenLines(LineBatch &lines, PaintTools &tools, HPEN hPen);

// A rectangle in the given pen and brush (NULL keeps the DC's current one), which it deletes
// afterwards; the DC's selection is as before.
void DrawRectInColors(HDC hdc, HPEN hPen, HBRUSH hBrush, int l, int t, int r, int b);
// rc in one colour, its right and bottom edge included.
void FillBackground(HDC hdc, const RECT &rc, COLORREF cr);

#endif
