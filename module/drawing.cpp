// Drawing helpers of both painters: the off-screen pictures, the pens and selections of one
// paint, lines (separate ones drawn in batches), filled rectangles, and the checker pattern of
// the checkered and pressed looks.
#include "drawing.h"

static BOOL IsPaletteDevice(HDC hdc)
{
    return (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0;
}

// A bitmap of cx by cy pixels for composing a picture that is then copied to hdc. Where the
// device has no palette, a 32-bit DIB section: it takes the same pixels as a bitmap compatible
// with the device and costs less under Wine, where selecting a bitmap compatible with a
// window's DC asks the display for its format (about 50 us). A palette device keeps the
// compatible bitmap, whose pixels are the device's own palette entries.
static HBITMAP CreatePictureBitmap(HDC hdc, int cx, int cy, DWORD **ppBits)
{
    if (IsPaletteDevice(hdc))
        return CreateCompatibleBitmap(hdc, cx, cy);
    void *pvBits = NULL;
    HBITMAP hbm = CreateTopDownDib(hdc, cx, cy, &pvBits);
    *ppBits = (DWORD *)pvBits;
    return hbm;
}

HBITMAP CreateTopDownDib(HDC hdc, int cx, int cy, void **ppvBits)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down, as the picture is drawn
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, ppvBits, NULL, 0);
}

HDC MakePicture(OffscreenPicture &pic, HDC hdcPaint, int cx, int cy, BOOL bMono)
{
    pic.hdc = NULL;
    pic.hbm = NULL;
    pic.hbmOld = NULL;
    pic.pBits = NULL;
    DWORD *pBits = NULL;
    HBITMAP hbm = bMono ? CreateBitmap(cx, cy, 1, 1, NULL) : CreatePictureBitmap(hdcPaint, cx, cy, &pBits);
    if (hbm == NULL)
        return NULL;
    pic.hdc = CreateCompatibleDC(hdcPaint);
    if (pic.hdc == NULL) {
        DeleteObject(hbm);
        return NULL;
    }
    pic.hbm = hbm;
    pic.pBits = pBits;
    pic.hbmOld = SelectObject(pic.hdc, hbm);
    return pic.hdc;
}

void FreePicture(OffscreenPicture &pic)
{
    if (pic.hdc != NULL) {
        SelectObject(pic.hdc, pic.hbmOld);
        DeleteDC(pic.hdc);
        DeleteObject(pic.hbm);
    }
    pic.hdc = NULL;
    pic.hbm = NULL;
    pic.hbmOld = NULL;
    pic.pBits = NULL;
}

HDC BeginPicture(KeptPicture &kept, HDC hdcPaint, int cx, int cy)
{
    BOOL bPalette = IsPaletteDevice(hdcPaint);
    if (kept.pic.hdc != NULL && kept.cx == cx && kept.cy == cy && kept.bPalette == bPalette) {
        // What the last paint left selected or set in the DC goes; the bitmap stays.
        RestoreDC(kept.pic.hdc, kept.nSavedDC);
        kept.nSavedDC = SaveDC(kept.pic.hdc);
        return kept.pic.hdc;
    }
    FreeKeptPicture(kept);
    HDC hdc = MakePicture(kept.pic, hdcPaint, cx, cy, FALSE);
    if (hdc == NULL)
        return CreateCompatibleDC(hdcPaint);
    kept.cx = cx;
    kept.cy = cy;
    kept.bPalette = bPalette;
    kept.nSavedDC = SaveDC(hdc);
    return hdc;
}

void EndPicture(KeptPicture &kept, HDC hdcPicture)
{
    if (hdcPicture != kept.pic.hdc)
        DeleteDC(hdcPicture);
}

void FreeKeptPicture(KeptPicture &kept)
{
    FreePicture(kept.pic);
    kept.cx = 0;
    kept.cy = 0;
}

void BeginTools(PaintTools &tools, HDC hdc)
{
    tools.hdc = hdc;
    tools.crFace = GetSysColor(COLOR_BTNFACE);
    tools.crShadow = GetSysColor(COLOR_BTNSHADOW);
    tools.crHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    tools.crText = GetSysColor(COLOR_WINDOWTEXT);
    tools.hPen = NULL;
    tools.hBrush = NULL;
    tools.crPen = CLR_INVALID;
    tools.crBrush = CLR_INVALID;
    tools.hDcPen = GetStockObject(DC_PEN);
    tools.hDcBrush = GetStockObject(DC_BRUSH);
    tools.hOldPen = NULL;
    tools.hOldBrush = NULL;
}

void EndTools(PaintTools &tools)
{
    if (tools.hOldPen != NULL)
        SelectObject(tools.hdc, tools.hOldPen);
    if (tools.hOldBrush != NULL)
        SelectObject(tools.hdc, tools.hOldBrush);
}

// Selects hObject unless it is the DC's already; the first object it replaces is the DC's own.
static void UseObject(HDC hdc, HGDIOBJ hObject, HGDIOBJ &hCurrent, HGDIOBJ &hOwn)
{
    if (hCurrent == hObject)
        return;
    HGDIOBJ hOld = SelectObject(hdc, hObject);
    if (hOwn == NULL)
        hOwn = hOld;
    hCurrent = hObject;
}

void UsePen(PaintTools &tools, COLORREF cr)
{
    UseObject(tools.hdc, tools.hDcPen, tools.hPen, tools.hOldPen);
    if (tools.crPen != cr) {
        SetDCPenColor(tools.hdc, cr);
        tools.crPen = cr;
    }
}

void UseBrush(PaintTools &tools, COLORREF cr)
{
    UseObject(tools.hdc, tools.hDcBrush, tools.hBrush, tools.hOldBrush);
    if (tools.crBrush != cr) {
        SetDCBrushColor(tools.hdc, cr);
        tools.crBrush = cr;
    }
}

void UsePenObject(PaintTools &tools, HPEN hPen)
{
    UseObject(tools.hdc, hPen, tools.hPen, tools.hOldPen);
}

void UseBrushObject(PaintTools &tools, HBRUSH hBrush)
{
    UseObject(tools.hdc, hBrush, tools.hBrush, tools.hOldBrush);
}

void BeginPenLines(LineBatch &lines, PaintTools &tools, COLORREF cr)
{
    UsePen(tools, cr);
    BeginLines(lines, tools.hdc);
}

void DrawLine(HDC hdc, int x0, int y0, int x1, int y1)
{
    MoveToEx(hdc, x0, y0, NULL);
    LineTo(hdc, x1, y1);
}

void DrawRectInColors(HDC hdc, HPEN hPen, HBRUSH hBrush, int l, int t, int r, int b)
{
    HGDIOBJ hOldPen = hPen ? SelectObject(hdc, hPen) : NULL;
    HGDIOBJ hOldBrush = hBrush ? SelectObject(hdc, hBrush) : NULL;
    Rectangle(hdc, l, t, r, b);
    if (hOldBrush)
        SelectObject(hdc, hOldBrush);
    if (hOldPen)
        SelectObject(hdc, hOldPen);
    if (hBrush)
        DeleteObject(hBrush);
    if (hPen)
        DeleteObject(hPen);
}

void FillBackground(HDC hdc, const RECT &rc, COLORREF cr)
{
    int cx = rc.right - rc.left + 1, cy = rc.bottom - rc.top + 1;
    if (cx == 1 && cy == 1)
        return;
    HGDIOBJ hOld = SelectObject(hdc, GetStockObject(DC_BRUSH));
    COLORREF crOld = SetDCBrushColor(hdc, cr);
    PatBlt(hdc, rc.left, rc.top, cx, cy, PATCOPY);
    SetDCBrushColor(hdc, crOld);
    SelectObject(hdc, hOld);
}

void BeginLines(LineBatch &batch, HDC hdc)
{
    batch.hdc = hdc;
    batch.nLines = 0;
}

void AddLine(LineBatch &batch, int x0, int y0, int x1, int y1)
{
    if (batch.nLines == LINE_BATCH)
        EndLines(batch);
    POINT *p = &batch.apt[2 * batch.nLines];
    p[0].x = x0;
    p[0].y = y0;
    p[1].x = x1;
    p[1].y = y1;
    batch.acpt[batch.nLines++] = 2;
}

void AddDot(LineBatch &batch, int x, int y)
{
    AddLine(batch, x, y, x + 1, y);
}

void EndLines(LineBatch &batch)
{
    if (batch.nLines > 0)
        PolyPolyline(batch.hdc, batch.apt, batch.acpt, (DWORD)batch.nLines);
    batch.nLines = 0;
}

// 8 x 8 monochrome checkers, one byte per row padded to a 16-bit word, bit 7 leftmost: 1
// where x + y is even, or where it is odd.
static const BYTE abCheckerEven[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
static const BYTE abCheckerOdd[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};

HBRUSH CreateCheckerPatternBrush(BOOL bOnOdd)
{
    HBITMAP hbm = CreateBitmap(8, 8, 1, 1, bOnOdd ? abCheckerOdd : abCheckerEven);
    HBRUSH hBrush = CreatePatternBrush(hbm);
    DeleteObject(hbm);  // the brush keeps its own copy of the pattern
    return hBrush;
}
