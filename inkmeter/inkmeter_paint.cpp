// The ink meter's painting frame: the whole picture is composed off screen and copied to the
// window in one transfer, transparently keyed on IM_CLR_KEY or opaque once the host has set a
// background colour. The picture and the keyed copy's copy of the screen are kept from paint to
// paint (InkMeterKept), as is the control's grey palette, also made here; lines and fills of
// one colour are drawn in the DC's DC_PEN and DC_BRUSH, and the inks' brushes and the fonts are
// made and deleted within the paint.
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

// One row of the keyed merge: every picture pixel but the key's written over the destination's
// (a DIB's pixel is 0x00RRGGBB; the byte above the colour is not part of the key). Four pixels
// a step without a branch, which the compiler can take as one vector.
static void MergeRow(DWORD *__restrict pDest, const DWORD *__restrict pSrc, int cx, DWORD dwKey)
{
    int x = 0;
    for (; x + 4 <= cx; x += 4) {
        for (int k = 0; k < 4; k++) {
            DWORD s = pSrc[x + k], m = (s & 0x00FFFFFF) == dwKey ? 0xFFFFFFFFu : 0;
            pDest[x + k] = (pDest[x + k] & m) | (s & ~m);
        }
    }
    for (; x < cx; x++)
        if ((pSrc[x] & 0x00FFFFFF) != dwKey)
            pDest[x] = pSrc[x];
}

BOOL MergeKeyed(HDC hdcDest, int xDest, int yDest, const DWORD *pPicture, int cx, int cy, COLORREF crKey,
                KeptPicture &screen)
{
    if (pPicture == NULL || GetMapMode(hdcDest) != MM_TEXT)
        return FALSE;
    HDC hdcWork = BeginPicture(screen, hdcDest, cx, cy);
    DWORD *pWork = screen.pic.pBits;
    if (hdcWork != screen.pic.hdc || pWork == NULL) {
        EndPicture(screen, hdcWork);
        return FALSE;
    }
    BitBlt(hdcWork, 0, 0, cx, cy, hdcDest, xDest, yDest, SRCCOPY);
    GdiFlush();  // the transfers done before the bits are touched
    const DWORD dwKey = ((DWORD)GetRValue(crKey) << 16) | ((DWORD)GetGValue(crKey) << 8) | GetBValue(crKey);
    for (int y = 0; y < cy; y++)
        MergeRow(pWork + (size_t)y * cx, pPicture + (size_t)y * cx, cx, dwKey);
    BitBlt(hdcDest, xDest, yDest, cx, cy, hdcWork, 0, 0, SRCCOPY);
    EndPicture(screen, hdcWork);
    return TRUE;
}

// Copies the picture at (0, 0) of hdcSrc to hdcDest, leaving out every pixel equal to crKey;
// hdcSrc is only read. Two transfers, the screen written once: a mask of the key (colour to
// monochrome makes the source's background colour 1), then the picture to the screen with
// the mask as the brush, under the operation that keeps the screen where the pattern is set
// and takes the picture elsewhere. A monochrome pattern brush draws its 1 bits in the DC's
// background colour and its 0 bits in its text colour, so those are white and black for the
// transfer, and its first pixel lies at the brush origin (device units), set to the copy's
// corner.
#define ROP_DEST_UNDER_PATTERN 0x00AC0744  // SPDSxax: (D & P) | (S & ~P)

void TransparentCopy(HDC hdcDest, int xDest, int yDest, HDC hdcSrc, int cx, int cy, COLORREF crKey)
{
    POINT ptSize = {cx, cy};
    DPtoLP(hdcSrc, &ptSize, 1);
    int w = ptSize.x, h = ptSize.y;

    OffscreenPicture mask;
    HDC hdcMask = MakePicture(mask, hdcDest, w, h, TRUE);
    if (hdcMask == NULL)
        return;
    SetMapMode(hdcSrc, GetMapMode(hdcDest));
    COLORREF crOldBk = SetBkColor(hdcSrc, crKey);
    BitBlt(hdcMask, 0, 0, w, h, hdcSrc, 0, 0, SRCCOPY);
    SetBkColor(hdcSrc, crOldBk);

    HBRUSH hbrMask = CreatePatternBrush(mask.hbm);
    if (hbrMask != NULL) {
        POINT ptOrg = {xDest, yDest};  // the pattern's first pixel at the copy's corner
        LPtoDP(hdcDest, &ptOrg, 1);
        POINT ptOldOrg;
        SetBrushOrgEx(hdcDest, ptOrg.x, ptOrg.y, &ptOldOrg);
        COLORREF crOldText = SetTextColor(hdcDest, RGB(0, 0, 0));
        COLORREF crOldDestBk = SetBkColor(hdcDest, RGB(255, 255, 255));
        HGDIOBJ hbrOld = SelectObject(hdcDest, hbrMask);
        BitBlt(hdcDest, xDest, yDest, w, h, hdcSrc, 0, 0, ROP_DEST_UNDER_PATTERN);
        SelectObject(hdcDest, hbrOld);
        SetBkColor(hdcDest, crOldDestBk);
        SetTextColor(hdcDest, crOldText);
        SetBrushOrgEx(hdcDest, ptOldOrg.x, ptOldOrg.y, NULL);
        DeleteObject(hbrMask);
    }
    FreePicture(mask);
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
    InkMeterKept &kept = GetInkMeterKept(pData);
    HDC hdcMem = BeginPicture(kept.picture, hdc, rc.right - rc.left, rc.bottom - rc.top);
    FillBackground(hdcMem, rc, pData->crBack);
    DrawLayout(hwnd, hdcMem, pData);

    HPALETTE hOldPal = SelectGreyPalette(hwnd, hdc);
    // A mirrored DC (a right-to-left parent's child) would show the picture mirrored, its
    // label too, and would mirror the transparent copy's mask brush otherwise than the
    // picture. The meter keeps its left-to-right picture: the copy goes through the DC
    // unmirrored, which maps the client as the screen shows it.
    DWORD dwLayout = GetLayout(hdc);
    BOOL bMirrored = dwLayout != GDI_ERROR && (dwLayout & LAYOUT_RTL);
    if (bMirrored)
        SetLayout(hdc, dwLayout & ~LAYOUT_RTL);
    if (!pData->bOpaque) {
        const DWORD *pBits = hdcMem == kept.picture.pic.hdc ? kept.picture.pic.pBits : NULL;
        if (!MergeKeyed(hdc, 0, 0, pBits, rc.right, rc.bottom, IM_CLR_KEY, kept.screen))
            TransparentCopy(hdc, 0, 0, hdcMem, rc.right, rc.bottom, IM_CLR_KEY);
    }
    else
        BitBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hdcMem, 0, 0, SRCCOPY);
    if (bMirrored)
        SetLayout(hdc, dwLayout);
    if (hOldPal != NULL)
        SelectPalette(hdc, hOldPal, TRUE);
    EndPicture(kept.picture, hdcMem);
}
