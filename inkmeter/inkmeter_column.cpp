// The column layout: one ink in the 3-D box, filled from the level line down and white above
// it; INK_LIGHT_GREY as a grey gradient; IMC_SLOT_OVERLAY and IMC_BLACK_OVERLAY in the
// checkered style.
#include "inkmeter.h"

// INK_LIGHT_GREY: rows from white at the bottom toward grey 192 at the level line, in
// palette-relative greys of the control's palette, one pen per row (every row has its own grey).
// Only the rows inside the picture are drawn: a scaled column can reach millions of rows
// beyond the window, and a pen and a line for each of them made one paint take seconds.
static void DrawGradientFill(HWND hwnd, GaugeTools &tools, const RECT &body, int u, int y)
{
    int h = body.bottom - y;
    if (h <= 0)
        return;
    HDC hdc = tools.hdc;
    RECT rcClip;
    if (GetClipBox(hdc, &rcClip) == ERROR)
        return;
    // Row body.bottom - n lies in rcClip for n from body.bottom - (rcClip.bottom - 1) to
    // body.bottom - rcClip.top (the body is at most INT_MAX / 100 rows, the clip the picture's).
    int nFirst = body.bottom - (rcClip.bottom - 1);
    int nEnd = body.bottom - rcClip.top + 1;
    if (nFirst < 0)
        nFirst = 0;
    if (nEnd > h)
        nEnd = h;
    HPALETTE hOldPal = SelectGreyPalette(hwnd, hdc);
    for (int n = nFirst; n < nEnd; n++) {
        int g = 255 - MulDiv(n, 63, h);
        HPEN hPen = CreatePen(PS_SOLID, 1, PALETTERGB(g, g, g));
        UsePenObject(tools, hPen);
        DrawLine(hdc, body.left, body.bottom - n, body.right - u + 1, body.bottom - n);
        UsePen(tools, tools.crOutline);
        DeleteObject(hPen);
    }
    if (hOldPal != NULL)
        SelectPalette(hdc, hOldPal, TRUE);
}

static HBRUSH CreateInkBrush(HDC hdc, const InkMeterData &data)
{
    COLORREF cr = GetInkColor(data);
    if (!IsCheckeredStyle(data))
        return CreateSolidBrush(cr);
    int n = data.anInk[0];
    if (n == INK_BLACK || n == INK_DARK_YELLOW || n == INK_GREY || n == INK_LIGHT_GREY)
        return CreateLightCheckerBrush(hdc, cr);
    return CreateDarkCheckerBrush(hdc, cr);
}

// The empty part's brush; NULL for the face colour of a disabled column, the gauge's own.
static HBRUSH CreateEmptyBrush(const InkMeterData &data)
{
    if (data.bEnabled == 0)
        return NULL;
    if (IsCheckeredStyle(data))
        return CreateHalftoneBrush();
    return CreateSolidBrush(RGB(255, 255, 255));
}

// Ink below the level line, empty part above, left edge and the level line in the face colour.
static void DrawColumnBody(HWND hwnd, GaugeTools &tools, const InkMeterData &data, const RECT &body, int u)
{
    int l = body.left, t = body.top, r = body.right, b = body.bottom, y = data.yLevel;
    if (data.anInk[0] == INK_LIGHT_GREY && data.nDispCode != IMC_SLOT_OVERLAY) {
        DrawGradientFill(hwnd, tools, body, u, y);
    } else {
        HBRUSH hInk = CreateInkBrush(tools.hdc, data);
        FillInBrush(tools, hInk, l, y, r - u + 1, b + 1);
        DropBrush(tools, hInk);
    }
    HBRUSH hEmpty = CreateEmptyBrush(data);
    if (hEmpty) {
        FillInBrush(tools, hEmpty, l, t, r - u + 1, y + 1);
        DropBrush(tools, hEmpty);
    } else {
        FillInColor(tools, tools.crFace, l, t, r - u + 1, y + 1);
    }
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crOutline);
    AddLine(lines, l, t, l, b);
    EndLines(lines);
    BeginPenLines(lines, tools, tools.crFace);
    AddLine(lines, l + 1, y, r - u + 1, y);
    EndLines(lines);
}

void DrawColumnGauge(HWND hwnd, HDC hdc, InkMeterData &data)
{
    GaugeTools tools;
    RECT body;
    int u;
    DrawGaugeFrame(hdc, tools, data, body, u);
    if (body.top + 2 <= body.bottom)  // a body under three rows stays unfilled
        DrawColumnBody(hwnd, tools, data, body, u);
    FinishGauge(hwnd, tools, body, u, data);
    FreeGaugeTools(tools);
}
