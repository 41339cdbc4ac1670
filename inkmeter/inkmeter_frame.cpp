// The 3-D gauge frame shared by the column and multi-bar layouts: geometry, scale ticks and
// cap before the layout fills the body; side face, edges, bottom edge and drop shadow after.
#include <limits.h>

#include "inkmeter.h"

// Solid 1-pixel outline of the gauge; the checkered style uses a light outline, grey on a
// host-set white or black background.
HPEN CreateOutlinePen(const InkMeterData &data, BOOL bCheckered)
{
    COLORREF cr = GetSysColor(COLOR_WINDOWTEXT);
    if (bCheckered) {
        cr = RGB(255, 255, 255);
        if (data.bOpaque == 1 && (data.crBack == RGB(255, 255, 255) || data.crBack == RGB(0, 0, 0)))
            cr = RGB(192, 192, 192);
    }
    return CreatePen(PS_SOLID, 1, cr);
}

static void DrawScaleTicks(HDC hdc, const InkMeterData &data, const RECT &g, int u, int h)
{
    HPEN hWhite = NULL;
    HGDIOBJ hOld = NULL;
    if (data.bOpaque == 1 && data.crBack == RGB(0, 0, 0)) {  // visible on a black background
        hWhite = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        hOld = SelectObject(hdc, hWhite);
    }
    for (int i = 0; i <= 4; i++) {
        int y = g.top + (3 * u) / 2 + (i * 25 * h) / 100;
        DrawLine(hdc, g.left + 1, y, g.left + 4, y);
    }
    if (hWhite) {
        SelectObject(hdc, hOld);
        DeleteObject(hWhite);
    }
    if (data.bEnabled == 0) {  // etched: a light copy one pixel right and down
        HPEN hLight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        hOld = SelectObject(hdc, hLight);
        for (int i = 0; i <= 4; i++) {
            int y = g.top + (3 * u) / 2 + (i * 25 * h) / 100;
            DrawLine(hdc, g.left + 2, y + 1, g.left + 5, y + 1);
        }
        SelectObject(hdc, hOld);
        DeleteObject(hLight);
    }
}

// The top face of the box: front lip, slanted top and right side, with light edges.
static void DrawCap(HDC hdc, int l, int r, int t0, int u)
{
    DrawRectInColors(hdc, NULL, CreateSolidBrush(GetSysColor(COLOR_BTNFACE)),
                     l, t0 + u, r - u + 1, t0 + u + (6 * u) / 10 + 1);
    POINT aptTop[5] = {{l + u, t0}, {r, t0}, {r - u, t0 + u}, {l, t0 + u}, {l + u, t0}};
    DrawPolygonInBrush(hdc, CreateSolidBrush(GetSysColor(COLOR_BTNFACE)), aptTop, 5);
    POINT aptSide[5] = {{r - u, t0 + u}, {r, t0}, {r, t0 + u / 2}, {r - u, t0 + (3 * u) / 2}, {r - u, t0 + u}};
    DrawPolygonInBrush(hdc, CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)), aptSide, 5);

    HPEN hLight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ hOld = SelectObject(hdc, hLight);
    DrawLine(hdc, l + 1, t0 + u, r - u + 1, t0 + u);
    DrawLine(hdc, r - u, t0 + u, r, t0);
    DrawLine(hdc, r - u, t0 + u, r - u, t0 + (3 * u) / 2);
    SelectObject(hdc, hOld);
    DeleteObject(hLight);
}

// The host's height percentage of the available height. The percentage is the host's word,
// used unchecked: the product is formed in 64 bits and the height kept within INT_MAX / 100
// rows, so that no later step of the geometry overflows ((100 - v) * h and 100 * h stay in the
// int range); every height of a product that fits in 32 bits comes out unchanged.
static int ScaledHeight(int nPct, int avail)
{
    const long long cyLimit = INT_MAX / 100;
    long long h = (long long)nPct * avail / 100;
    if (h > cyLimit)
        h = cyLimit;
    else if (h < -cyLimit)
        h = -cyLimit;
    return (int)h;
}

// The gauge's geometry as DrawGaugeFrame draws it, without drawing: the gauge rectangle g
// (the black column narrowed to the middle half, a shortened gauge moved down when aligned to
// the bottom), the depth unit u, the body's height h and the free height beside a shortened
// gauge.
static void GetGaugeGeometry(const InkMeterData &data, RECT &g, int &u, int &h, int &cyFree)
{
    DisplayFamily family = GetDisplayFamily(data);
    g = data.rcClient;
    int uHeight = (g.bottom - g.top) / 10 + 1;
    int uWidth = (g.right - g.left) / 7 + 1;
    u = uHeight < uWidth ? uHeight : uWidth;  // from the full client rectangle
    if (family == FAMILY_BLACK_COLUMN) {       // the middle half of the window
        int s = (g.right - g.left) / 4;
        g.left += s;
        g.right -= s;
    }
    int avail = g.bottom - (3 * u) / 2 - g.top - 2;
    h = avail;
    cyFree = 0;
    if (family == FAMILY_SCALED_COLUMN) {
        h = ScaledHeight(data.nHeightPct, avail);
        cyFree = avail - h;
        if (data.bAlignBottom == 1) {  // the shortened gauge ends where a full one ends
            g.top += cyFree;
            g.bottom += cyFree;
        }
    }
}

static RECT BodyOf(const RECT &g, int u, int h)
{
    RECT body;
    body.left = g.left + 5;
    body.top = g.top + (3 * u) / 2;
    body.right = g.right - 2;
    body.bottom = body.top + h - 1;
    return body;
}

void GetGaugeBody(const InkMeterData &data, RECT &body, int &depthUnit)
{
    RECT g;
    int h, cyFree;
    GetGaugeGeometry(data, g, depthUnit, h, cyFree);
    body = BodyOf(g, depthUnit, h);
}

void DrawGaugeFrame(HDC hdc, InkMeterData &data, RECT &body, int &depthUnit)
{
    RECT g;
    int u, h, cyFree;
    GetGaugeGeometry(data, g, u, h, cyFree);
    if (GetDisplayFamily(data) == FAMILY_SCALED_COLUMN)
        data.cyFree = cyFree;
    int v = GetShownLevel(data);
    data.yLevel = (100 - v) * h / 100 + (3 * u) / 2 + g.top;

    DrawScaleTicks(hdc, data, g, u, h);
    DrawCap(hdc, g.left + 5, g.right - 2, g.top, u);

    body = BodyOf(g, u, h);
    depthUnit = u;
}

// The right side face: shadow beside the ink, face colour above it.
static void DrawSideFace(HDC hdc, const RECT &body, int u, int y)
{
    int t = body.top, r = body.right, b = body.bottom;
    int ya = y - 1 > t ? y - 1 : t;
    int yb = y - u - 1 > t - u ? y - u - 1 : t - u;
    POINT aptInk[5] = {{r - u, ya}, {r, yb}, {r, b - u}, {r - u, b}, {r - u, ya}};
    DrawPolygonInBrush(hdc, CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)), aptInk, 5);
    POINT aptEmpty[5] = {{r - u, t}, {r, t - u}, {r, yb}, {r - u, ya}, {r - u, t}};
    DrawPolygonInBrush(hdc, CreateSolidBrush(GetSysColor(COLOR_BTNFACE)), aptEmpty, 5);
}

static void DrawEdges(HDC hdc, const RECT &body, int u, int y)
{
    int l = body.left, t = body.top, r = body.right, b = body.bottom;
    if (t > b)
        return;
    HPEN hShadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ hOutline = SelectObject(hdc, hShadow);
    DrawLine(hdc, l + 1, t + 1, l + 1, b + 1);
    DrawLine(hdc, l + 1, t + 1, r - u + 1, t + 1);
    if (t + 2 < y && y < b)  // the ink surface on the side face
        DrawLine(hdc, r - u + 1, y - 2, r, y - u - 1);
    DrawLine(hdc, r - u, t + 1, r, t - u + 1);
    DrawLine(hdc, r - u, b - 1, r, b - u - 1);
    SelectObject(hdc, hOutline);
    DeleteObject(hShadow);

    DrawLineInColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT), r - u, t + 2, r - u, b);
    DrawLine(hdc, l, t, r - u, t);  // outline pen
    if (y > t + 2) {
        DrawLineInColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT), r - u, y, r - u, b);
        DrawLineInColor(hdc, RGB(255, 255, 255), r - u, t + 2, r - u, y);
    } else {
        DrawLineInColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT), r - u, t + 2, r - u, b);
    }
}

// The bottom edge, with the lower left corner rounded off in the background colour.
static void DrawBottomEdge(HDC hdc, const RECT &body, int u, const InkMeterData &data)
{
    int l = body.left, r = body.right, b = body.bottom;
    HPEN hBack = CreatePen(PS_SOLID, 1, data.bOpaque ? data.crBack : IM_CLR_KEY);
    HGDIOBJ hOutline = SelectObject(hdc, hBack);
    DrawLine(hdc, l, b, r - u, b);
    DrawLine(hdc, l, b, l, b + 3);
    DrawLine(hdc, l + 1, b + 1, l + 1, b + 3);
    DrawLine(hdc, l + 2, b + 2, l + 2, b + 3);
    SelectObject(hdc, hOutline);
    DeleteObject(hBack);
    DrawLine(hdc, l + 1, b, r - u + 1, b);
    DrawLine(hdc, l + 2, b + 1, r - u, b + 1);
    DrawLineInColor(hdc, GetSysColor(COLOR_BTNSHADOW), l + 2, b, r - u, b);
}

static void DrawDropShadow(HDC hdc, const RECT &body, int u)
{
    int l = body.left, t = body.top, r = body.right, b = body.bottom;
    HPEN hShadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ hOld = SelectObject(hdc, hShadow);
    DrawLine(hdc, l + 3, b + 2, r - u + 1, b + 2);
    DrawLine(hdc, r + 1, t - (3 * u) / 2 + 1, r + 1, b - u);
    DrawLine(hdc, r - u - 1, b + 2, r + 2, b - u - 1);
    DrawLine(hdc, r - u, b + 2, r + 2, b - u);
    SelectObject(hdc, hOld);
    DeleteObject(hShadow);
}

// Called with the outline pen still selected.
void FinishGauge(HWND hwnd, HDC hdc, const RECT &body, int depthUnit, InkMeterData &data)
{
    DrawSideFace(hdc, body, depthUnit, data.yLevel);
    DrawEdges(hdc, body, depthUnit, data.yLevel);
    DrawBottomEdge(hdc, body, depthUnit, data);
    DrawDropShadow(hdc, body, depthUnit);
    DrawOverlay(hwnd, hdc, body, depthUnit, data);
}
