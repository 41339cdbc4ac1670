// The column layout: one ink in the 3-D box, filled from the level line down and white above
// it; ink number 11 as a grey gradient; codes 18 and 19 in the checkered style.
#include "inkmeter.h"

static BOOL IsCheckeredColumn(const InkMeterData &data)
{
    return data.nDispCode == IMC_SLOT_OVERLAY || data.nDispCode == IMC_BLACK_OVERLAY;
}

// Ink 11: rows from white at the bottom toward grey 192 at the level line, in palette-relative
// greys of the control's palette.
static void DrawGradientFill(HWND hwnd, HDC hdc, const RECT &body, int u, int y)
{
    int h = body.bottom - y;
    if (h <= 0)
        return;
    HPALETTE hOldPal = SelectGreyPalette(hwnd, hdc);
    for (int n = 0; n < h; n++) {
        int g = 255 - MulDiv(n, 63, h);
        DrawLineInColor(hdc, PALETTERGB(g, g, g), body.left, body.bottom - n, body.right - u + 1, body.bottom - n);
    }
    if (hOldPal != NULL)
        SelectPalette(hdc, hOldPal, TRUE);
}

static HBRUSH CreateInkBrush(HDC hdc, const InkMeterData &data)
{
    COLORREF cr = GetInkColor(data);
    if (!IsCheckeredColumn(data))
        return CreateSolidBrush(cr);
    int n = data.anInk[0];
    if (n == INK_BLACK || n == INK_DARK_YELLOW || n == INK_GREY || n == INK_LIGHT_GREY)
        return CreateLightCheckerBrush(hdc, cr);
    return CreateDarkCheckerBrush(hdc, cr);
}

static HBRUSH CreateEmptyBrush(const InkMeterData &data)
{
    if (data.bEnabled == 0)
        return CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    if (IsCheckeredColumn(data))
        return CreateHalftoneBrush();
    return CreateSolidBrush(RGB(255, 255, 255));
}

// Ink below the level line, empty part above, left edge and the level line in the face colour.
static void DrawColumnBody(HWND hwnd, HDC hdc, const InkMeterData &data, const RECT &body, int u)
{
    int l = body.left, t = body.top, r = body.right, b = body.bottom, y = data.yLevel;
    if (data.anInk[0] == INK_LIGHT_GREY && data.nDispCode != IMC_SLOT_OVERLAY)
        DrawGradientFill(hwnd, hdc, body, u, y);
    else
        DrawRectInColors(hdc, NULL, CreateInkBrush(hdc, data), l, y, r - u + 1, b + 1);
    DrawRectInColors(hdc, NULL, CreateEmptyBrush(data), l, t, r - u + 1, y + 1);
    DrawLine(hdc, l, t, l, b);
    DrawLineInColor(hdc, GetSysColor(COLOR_BTNFACE), l + 1, y, r - u + 1, y);
}

void DrawColumnGauge(HWND hwnd, HDC hdc, InkMeterData &data)
{
    HPEN hOutline = CreateOutlinePen(data, IsCheckeredColumn(data));
    HGDIOBJ hOldPen = SelectObject(hdc, hOutline);
    RECT body;
    int u;
    DrawGaugeFrame(hdc, data, body, u);
    if (body.top + 2 <= body.bottom)  // a body under three rows stays unfilled
        DrawColumnBody(hwnd, hdc, data, body, u);
    FinishGauge(hwnd, hdc, body, u, data);
    SelectObject(hdc, hOldPen);
    DeleteObject(hOutline);
}
