// The ink meter's painting frame: the whole picture is composed off screen and copied to the
// window in one transfer, transparently keyed on IM_CLR_KEY or opaque once the host has set a
// background colour. The picture, the mask and work bitmaps of the transparent copy, and every
// pen, brush and font are made and deleted within the paint: only the control's grey palette,
// also made here, outlives it.
#include "inkmeter.h"

#define GREY_ENTRIES 64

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
// hdcSrc is only read. Five transfers through a work bitmap, the screen written once:
// work <- screen, xor picture, and mask, xor picture, screen <- work. The mask is 1 where the
// picture has the key: there the work keeps screen xor picture, which the second xor turns
// back into the screen; elsewhere it is cleared and the second xor makes it the picture.
// GDI's conversions do the masking: colour to monochrome makes the source's background
// colour 1, monochrome to colour makes 1 the destination's background colour (white in a
// fresh DC) and 0 its text colour (black).
void TransparentCopy(HDC hdcDest, int xDest, int yDest, HDC hdcSrc, int cx, int cy, COLORREF crKey)
{
    POINT ptSize = {cx, cy};
    DPtoLP(hdcSrc, &ptSize, 1);
    int w = ptSize.x, h = ptSize.y;

    OffscreenPicture mask, work;
    HDC hdcMask = MakePicture(mask, hdcDest, w, h, TRUE);
    HDC hdcWork = MakePicture(work, hdcDest, w, h, FALSE);  // in the picture's format
    if (hdcMask == NULL || hdcWork == NULL) {
        FreePicture(mask);
        FreePicture(work);
        return;
    }
    SetMapMode(hdcSrc, GetMapMode(hdcDest));

    COLORREF crOldBk = SetBkColor(hdcSrc, crKey);
    BitBlt(hdcMask, 0, 0, w, h, hdcSrc, 0, 0, SRCCOPY);
    SetBkColor(hdcSrc, crOldBk);
    BitBlt(hdcWork, 0, 0, w, h, hdcDest, xDest, yDest, SRCCOPY);
    BitBlt(hdcWork, 0, 0, w, h, hdcSrc, 0, 0, SRCINVERT);
    BitBlt(hdcWork, 0, 0, w, h, hdcMask, 0, 0, SRCAND);
    BitBlt(hdcWork, 0, 0, w, h, hdcSrc, 0, 0, SRCINVERT);
    BitBlt(hdcDest, xDest, yDest, w, h, hdcWork, 0, 0, SRCCOPY);  // the only screen transfer
    FreePicture(mask);
    FreePicture(work);
}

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
    InkMeterData *pData = GetInkMeterData(hwnd);
    // Where no picture of this size can be made (an empty window) the layout still runs, and
    // records its geometry, on a memory DC of its own.
    OffscreenPicture picture;
    HDC hdcMem = BeginPicture(picture, hdc, rc.right - rc.left, rc.bottom - rc.top);
    FillBackground(hdcMem, rc, pData->crBack);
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
    EndPicture(picture, hdcMem);
}
