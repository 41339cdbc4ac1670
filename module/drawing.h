// Drawing helpers of both painters (module/drawing.cpp): the off-screen pictures, the pens of
// the system colours and the selections of one paint, lines, filled rectangles and the checker
// pattern.
#ifndef QV_MODULE_DRAWING_H
#define QV_MODULE_DRAWING_H

#include <windows.h>

// An off-screen picture of one paint: a memory DC with a bitmap selected, made when the paint
// needs it and freed before the paint returns (nothing is kept from paint to paint). Zeroed:
// no picture.
struct OffscreenPicture {
    HDC hdc;
    HBITMAP hbm;
    HGDIOBJ hbmOld;
    DWORD *pBits;  // a colour picture's pixels where it is a top-down 32-bit DIB section, else NULL
};
// The picture's DC, with a colour bitmap in the paint DC's format or a monochrome one (bMono) of
// cx by cy pixels; NULL when it cannot be made.
HDC MakePicture(OffscreenPicture &pic, HDC hdcPaint, int cx, int cy, BOOL bMono);
// A top-down 32-bit DIB section of cx by cy pixels (0x00RRGGBB, rows of cx pixels); its bits
// in *ppvBits. NULL when it cannot be made.
HBITMAP CreateTopDownDib(HDC hdc, int cx, int cy, void **ppvBits);
// Selects the DC's own bitmap back and deletes the DC and the picture's bitmap.
void FreePicture(OffscreenPicture &pic);
// A picture a control keeps from paint to paint (in its record's allocation, after the record):
// made again when the size it is asked for or the device's kind of format changes, its DC put
// back at every paint in the state it was made in, freed when the control is destroyed
// (FreeKeptPicture). Zeroed: none yet. Keeping it saves making and deleting a bitmap and a DC
// at every paint, which under Wine maps and unmaps the bitmap's memory each time.
struct KeptPicture {
    OffscreenPicture pic;
    int cx, cy;
    BOOL bPalette;
    int nSavedDC;  // SaveDC's level of the fresh state
};
// The DC a paint composes its picture in: the kept picture's, or where none can be made (an
// empty window) a bare memory DC, so that the layout still runs. EndPicture deletes the bare
// one.
HDC BeginPicture(KeptPicture &kept, HDC hdcPaint, int cx, int cy);
void EndPicture(KeptPicture &kept, HDC hdcPicture);
void FreeKeptPicture(KeptPicture &kept);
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

// The system colours that both painters draw with, read when a paint starts, and the DC's pen
// and brush during the paint. Lines and fills of one colour go through the stock DC_PEN and
// DC_BRUSH, whose colour is set in the DC (SetDCPenColor, SetDCBrushColor), instead of a pen or
// brush being made, selected and deleted for each colour (under Wine a selection costs as much
// as drawing a line); a pen or brush of the caller's (a pattern, a palette grey) is selected as
// itself. Each is selected only when it is not the DC's already, and EndTools selects the DC's
// own ones back.
struct PaintTools {
    HDC hdc;
    COLORREF crFace, crShadow, crHighlight, crText;
    HGDIOBJ hPen, hBrush;        // the DC's pen and brush now; NULL until one is selected
    COLORREF crPen, crBrush;     // the DC's DC_PEN and DC_BRUSH colours, CLR_INVALID: not set yet
    HGDIOBJ hDcPen, hDcBrush;    // the stock DC_PEN and DC_BRUSH
    HGDIOBJ hOldPen, hOldBrush;  // the DC's own
};
void BeginTools(PaintTools &tools, HDC hdc);
void EndTools(PaintTools &tools);
// Solid 1-pixel lines, and solid fills, in one colour.
void UsePen(PaintTools &tools, COLORREF cr);
void UseBrush(PaintTools &tools, COLORREF cr);
// A pen or brush of the caller's, selected as itself.
void UsePenObject(PaintTools &tools, HPEN hPen);
void UseBrushObject(PaintTools &tools, HBRUSH hBrush);
// Lines in one colour: BeginPenLines, AddLine..., EndLines.
void BeginPenLines(LineBatch &lines, PaintTools &tools, COLORREF cr);

// A rectangle in the given pen and brush (NULL keeps the DC's current one), which it deletes
// afterwards; the DC's selection is as before.
void DrawRectInColors(HDC hdc, HPEN hPen, HBRUSH hBrush, int l, int t, int r, int b);
// rc in one colour, its right and bottom edge included (as a rectangle in a pen and brush of
// that colour one past them draws it: nothing where that rectangle is 1 by 1); the DC's
// selection is as before.
void FillBackground(HDC hdc, const RECT &rc, COLORREF cr);

#endif
