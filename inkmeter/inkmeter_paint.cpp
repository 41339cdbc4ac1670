// The ink meter's painting frame: the whole picture is composed off screen and copied to the
// window in one transfer, transparently keyed on IM_CLR_KEY or opaque once the host has set a
// background colour. Also the control's grey palette.
#include "inkmeter.h"
#include "qvlib.h"

#define GREY_ENTRIES 64

void PaintBackground(HDC hdc, RECT rc, InkMeterData *pData)
{
    HBRUSH hBrush = CreateSolidBrush(pData->crBack);
    HPEN hPen = CreatePen(PS_SOLID, 1, pData->crBack);
    HGDIOBJ hOldBrush = SelectObject(hdc, hBrush);
    HGDIOBJ hOldPen = SelectObject(hdc, hPen);
    // One past right and bottom: outline and fill together cover the edge pixels too.
    Rectangle(hdc, rc.left, rc.top, rc.right + 1, rc.bottom + 1);
    SelectObject(hdc, hOldPen);
    SelectObject(hdc, hOldBrush);
    DeleteObject(hPen);
    DeleteObject(hBrush);
}

void CreateGreyPalette(HWND hwnd)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    SIZE_T cb = sizeof(LOGPALETTE) + (GREY_ENTRIES - 1) * sizeof(PALETTEENTRY);
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb);
    if (hMem == NULL)
        return;
    LOGPALETTE *pPal = (LOGPALETTE *)GlobalLock(hMem);
    if (pPal != NULL) {
        pPal->palVersion = 0x300;
        pPal->palNumEntries = GREY_ENTRIES;
        for (int i = 0; i < GREY_ENTRIES; i++) {
            BYTE g = (BYTE)MulDiv(i, 255, GREY_ENTRIES);  // 0, 4, .., 251: 255 is never reached
            pPal->palPalEntry[i].peRed = g;
            pPal->palPalEntry[i].peGreen = g;
            pPal->palPalEntry[i].peBlue = g;
            pPal->palPalEntry[i].peFlags = 0;
        }
        pData->hPalette = CreatePalette(pPal);
        GlobalUnlock(hMem);
    }
    GlobalFree(hMem);
}

// Selected as a background palette: the control never takes the foreground palette.
HPALETTE SelectGreyPalette(HWND hwnd, HDC hdc)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    if (pData->hPalette == NULL)
        return NULL;
    HPALETTE hOld = SelectPalette(hdc, pData->hPalette, TRUE);
    RealizePalette(hdc);
    return hOld;
}

// Copies the picture at (0, 0) of hdcSrc to hdcDest, leaving out every pixel equal to crKey;
// hdcSrc holds the same picture afterwards. The monochrome masks rely on GDI's conversions:
// colour to monochrome makes the source's background colour 1, monochrome to colour makes 1
// the destination's background colour (white in a fresh DC) and 0 its text colour (black).
void TransparentCopy(HDC hdcDest, int xDest, int yDest, HDC hdcSrc, int cx, int cy, COLORREF crKey)
{
    POINT ptSize = {cx, cy};
    DPtoLP(hdcSrc, &ptSize, 1);
    int w = ptSize.x, h = ptSize.y;

    HDC hdcInvMask = CreateCompatibleDC(hdcDest);
    HDC hdcMask = CreateCompatibleDC(hdcDest);
    HDC hdcWork = CreateCompatibleDC(hdcDest);
    HDC hdcSave = CreateCompatibleDC(hdcDest);
    HBITMAP hbmInvMask = CreateBitmap(w, h, 1, 1, NULL);
    HBITMAP hbmMask = CreateBitmap(w, h, 1, 1, NULL);
    HBITMAP hbmWork = CreateCompatibleBitmap(hdcDest, w, h);
    HBITMAP hbmSave = CreateCompatibleBitmap(hdcDest, w, h);
    HGDIOBJ hOldInvMask = SelectObject(hdcInvMask, hbmInvMask);
    HGDIOBJ hOldMask = SelectObject(hdcMask, hbmMask);
    HGDIOBJ hOldWork = SelectObject(hdcWork, hbmWork);
    HGDIOBJ hOldSave = SelectObject(hdcSave, hbmSave);
    SetMapMode(hdcSrc, GetMapMode(hdcDest));

    BitBlt(hdcSave, 0, 0, w, h, hdcSrc, 0, 0, SRCCOPY);
    // Mask: white where the picture has the key colour, black elsewhere.
    COLORREF crOldBk = SetBkColor(hdcSrc, crKey);
    BitBlt(hdcMask, 0, 0, w, h, hdcSrc, 0, 0, SRCCOPY);
    SetBkColor(hdcSrc, crOldBk);
    BitBlt(hdcInvMask, 0, 0, w, h, hdcMask, 0, 0, NOTSRCCOPY);
    // What the screen shows now, kept where the key was and black elsewhere.
    BitBlt(hdcWork, 0, 0, w, h, hdcDest, xDest, yDest, SRCCOPY);
    BitBlt(hdcWork, 0, 0, w, h, hdcMask, 0, 0, SRCAND);
    // The picture, kept where it is opaque and black where the key was.
    BitBlt(hdcSrc, 0, 0, w, h, hdcInvMask, 0, 0, SRCAND);
    BitBlt(hdcWork, 0, 0, w, h, hdcSrc, 0, 0, SRCPAINT);
    BitBlt(hdcDest, xDest, yDest, w, h, hdcWork, 0, 0, SRCCOPY);  // the only screen transfer
    BitBlt(hdcSrc, 0, 0, w, h, hdcSave, 0, 0, SRCCOPY);

    SelectObject(hdcInvMask, hOldInvMask);
    SelectObject(hdcMask, hOldMask);
    SelectObject(hdcWork, hOldWork);
    SelectObject(hdcSave, hOldSave);
    DeleteObject(hbmInvMask);
    DeleteObject(hbmMask);
    DeleteObject(hbmWork);
    DeleteObject(hbmSave);
    DeleteDC(hdcInvMask);
    DeleteDC(hdcMask);
    DeleteDC(hdcWork);
    DeleteDC(hdcSave);
}

// The layout follows the display family: the three column families, the three ink-set
// families, the tank; every other code paints the background alone.
static void DrawLayout(HWND hwnd, HDC hdcMem, InkMeterData *pData)
{
    switch (GetDisplayFamily(*pData)) {
    case FAMILY_BLACK_COLUMN: case FAMILY_SLOT_COLUMN: case FAMILY_SCALED_COLUMN:
        DrawColumnGauge(hwnd, hdcMem, *pData);
        break;
    case FAMILY_MULTI_BAR: case FAMILY_PAIR_BAR: case FAMILY_QUAD_BAR:
        DrawMultiBarGauge(hwnd, hdcMem, *pData);
        break;
    case FAMILY_TANK:
        DrawTankGauge(hwnd, hdcMem, *pData);
        break;
    default:
        break;
    }
}

void InkMeterPaint(HWND hwnd, HDC hdc)
{
    RECT rc;
    GetClientRect(hwnd, &rc);  // the current size; the gauge itself keeps rcClient
    HDC hdcMem = CreateCompatibleDC(hdc);
    HBITMAP hbm = CreateCompatibleBitmap(hdc, rc.right - rc.left, rc.bottom - rc.top);
    HGDIOBJ hOldBitmap = SelectObject(hdcMem, hbm);
    InkMeterData *pData = GetInkMeterData(hwnd);

    PaintBackground(hdcMem, rc, pData);
    DrawLayout(hwnd, hdcMem, pData);

    HPALETTE hOldPal = NULL;
    if (GetControlKind(hwnd) == KIND_INKMETER)
        hOldPal = SelectGreyPalette(hwnd, hdc);
    if (!pData->bOpaque)
        TransparentCopy(hdc, 0, 0, hdcMem, rc.right, rc.bottom, IM_CLR_KEY);
    else
        BitBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hdcMem, 0, 0, SRCCOPY);
    if (hOldPal != NULL)
        SelectPalette(hdc, hOldPal, TRUE);

    SelectObject(hdcMem, hOldBitmap);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
}
