// Ink colours and the checker-patterned brushes of the checkered style.
#include "inkmeter.h"

// Raster operations of a pattern with the destination: D and P, D or P.
#define ROP_DPA 0x00A000C9
#define ROP_DPO 0x00FA0089

// By ink number.
static const COLORREF acrInk[INK_GREEN + 1] = {
    RGB(0, 0, 0),        // 0: no ink
    RGB(0, 0, 0),        // 1 black
    RGB(0, 255, 255),    // 2 cyan
    RGB(255, 0, 255),    // 3 magenta
    RGB(255, 255, 0),    // 4 yellow
    RGB(128, 255, 255),  // 5 light cyan
    RGB(255, 128, 255),  // 6 light magenta
    RGB(128, 128, 0),    // 7 dark yellow
    RGB(128, 128, 128),  // 8 grey
    RGB(255, 0, 80),     // 9 red
    RGB(80, 0, 255),     // 10 blue
    RGB(192, 192, 192),  // 11 light grey (the column draws it as a gradient)
    RGB(196, 196, 196),  // 12 light grey
    RGB(255, 150, 0),    // 13 orange
    RGB(60, 255, 0),     // 14 green
};

COLORREF GetInkColor(const InkMeterData &data)
{
    if (data.bEnabled == 0)
        return GetSysColor(COLOR_BTNFACE);
    DisplayFamily family = GetDisplayFamily(data);
    if (family != FAMILY_SLOT_COLUMN && family != FAMILY_SCALED_COLUMN && family != FAMILY_TANK)
        return RGB(0, 0, 0);
    int n = data.anInk[0];
    if (n == INK_BLACK && data.nDispCode == IMC_SLOT_OVERLAY && data.bGreyBlack == 1)
        return RGB(192, 192, 192);
    if (n < 0 || n > INK_GREEN)
        return RGB(0, 0, 0);
    return acrInk[n];
}

// Paints 0 bits in the DC's text colour and 1 bits in its background colour: on a DC with the
// default colours white where x + y is even, black where it is odd.
HBRUSH CreateHalftoneBrush()
{
    return CreateCheckerPatternBrush(FALSE);
}

// An 8 x 8 colour pattern: cr on the squares where x + y is even, and on the odd squares what
// the monochrome pattern and the raster operation make of cr. The pattern is applied to the
// filled bitmap with PatBlt (destination and pattern only): copying the bitmap onto itself with
// a source-pattern operation gives other colours under some GDIs.
static HBRUSH CreateCheckerBrush(HDC hdc, COLORREF cr, BOOL bOnOdd, DWORD dwRop)
{
    HDC hdcMem = CreateCompatibleDC(hdc);
    HBITMAP hbm = CreateCompatibleBitmap(hdc, 8, 8);
    HGDIOBJ hOldBitmap = SelectObject(hdcMem, hbm);

    HBRUSH hFill = CreateSolidBrush(cr);
    HGDIOBJ hOldBrush = SelectObject(hdcMem, hFill);
    PatBlt(hdcMem, 0, 0, 8, 8, PATCOPY);
    // The fresh memory DC has black text and a white background: 0 bits black, 1 bits white.
    HBRUSH hPattern = CreateCheckerPatternBrush(bOnOdd);
    SelectObject(hdcMem, hPattern);
    PatBlt(hdcMem, 0, 0, 8, 8, dwRop);
    SelectObject(hdcMem, hOldBrush);
    DeleteObject(hPattern);
    DeleteObject(hFill);

    SelectObject(hdcMem, hOldBitmap);
    HBRUSH hBrush = CreatePatternBrush(hbm);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
    return hBrush;
}

// cr where x + y is even, black where it is odd.
HBRUSH CreateDarkCheckerBrush(HDC hdc, COLORREF cr)
{
    return CreateCheckerBrush(hdc, cr, FALSE, ROP_DPA);
}

// cr where x + y is even, white where it is odd.
HBRUSH CreateLightCheckerBrush(HDC hdc, COLORREF cr)
{
    return CreateCheckerBrush(hdc, cr, TRUE, ROP_DPO);
}
