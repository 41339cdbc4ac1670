// What the library's parts share: control kinds, the paint entry and the class registration.
#ifndef QV_MODULE_QVLIB_H
#define QV_MODULE_QVLIB_H

#include "qvcontrols.h"

#define KIND_INKMETER 10
#define KIND_TRACKBAR 11

// WPARAM is as wide as a pointer. Where it is wider than 32 bits, a value is compared whole:
// cut to its low 32 bits it would become another code, or a nonzero flag would become 0.
static inline BOOL IsWiderThan32Bits(WPARAM w) { return (UINT)w != w; }
// WM_ENABLE's flag as the controls store it: the value itself, or TRUE for a nonzero value
// whose low 32 bits are 0.
static inline BOOL EnableFlag(WPARAM w) { return IsWiderThan32Bits(w) && (BOOL)w == 0 ? TRUE : (BOOL)w; }

BOOL RegisterControlClasses(HINSTANCE hInst);
void UnregisterControlClasses(HINSTANCE hInst);
// TRUE when the window's class has this name (case-sensitive, read into 20 characters).
BOOL HasClassName(HWND hwnd, LPCSTR pszClass);
int GetControlKind(HWND hwnd);
void PaintControl(HWND hwnd, HDC hdc);
// Invalidates, with erasing, the control's rectangle in its parent, so that the parent paints
// its background under the control before the control paints over it.
void InvalidateInParent(HWND hwnd);

// Drawing helpers of both painters (module/drawing.cpp).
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
// A monochrome 8 x 8 pattern brush with 1 bits where x + y is even, or odd (bOnOdd), from the
// device origin: 1 bits paint in the DC's background colour, 0 bits in its text colour.
HBRUSH CreateCheckerPatternBrush(BOOL bOnOdd);

// The records of both classes (module/record.cpp): a zero-filled moveable block of the global
// heap, locked for the window's whole life, its address in window extra slot 0.
void *CreateRecord(HWND hwnd, SIZE_T cb);  // NULL when the record cannot be had
void *GetRecord(HWND hwnd);                // NULL before WM_CREATE and after FreeRecord
void FreeRecord(HWND hwnd, void *pRecord);

// Every message of both classes (module/message.cpp): the default procedure while the window
// has no record, the class's handler otherwise, with the WinEvents for what it changed.
LRESULT ControlMessage(HWND hwnd, int nKind, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT InkMeterHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TrackBarHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void InkMeterPaint(HWND hwnd, HDC hdc);
void TrackBarPaint(HWND hwnd, HDC hdc);

#endif
