// The 3-D gauge frame shared by the column and multi-bar layouts: geometry, scale ticks and
// cap before the layout fills the body; side face, edges, bottom edge and drop shadow after.
#include <limits.h>

#include "inkmeter.h"

// The checkered style's light outline: white, or grey on a host-set white or black background.
static COLORREF GetCheckeredOutline(const InkMeterData &data)
{
    if (data.bOpaque == 1 && (data.crBack == RGB(255, 255, 255) || data.crBack == RGB(0, 0, 0)))
        return RGB(192, 192, 192);
    return RGB(255, 255, 255);
}

static void MakeGaugeTools(HDC hdc, GaugeTools &tools, const InkMeterData &data)
{
    BeginTools(tools, hdc);
    // The solid 1-pixel outline of the gauge is in the text colour but in the checkered style.
    tools.crOutline = IsCheckeredStyle(data) ? GetCheckeredOutline(data) : tools.crText;
    tools.crWhite = RGB(255, 255, 255);
    tools.crBack = data.bOpaque ? data.crBack : IM_CLR_KEY;
    UsePen(tools, tools.crOutline);
    UseBrush(tools, tools.crFace);
}

void FreeGaugeTools(GaugeTools &tools)
{
    EndTools(tools);
}

void DropBrush(GaugeTools &tools, HBRUSH hBrush)
{
    if (tools.hBrush == hBrush)
        UseBrush(tools, tools.crFace);
    DeleteObject(hBrush);
}

void FillInBrush(GaugeTools &tools, HBRUSH hBrush, int l, int t, int r, int b)
{
    UsePen(tools, tools.crOutline);
    UseBrushObject(tools, hBrush);
    Rectangle(tools.hdc, l, t, r, b);
}

void FillInColor(GaugeTools &tools, COLORREF cr, int l, int t, int r, int b)
{
    UsePen(tools, tools.crOutline);
    UseBrush(tools, cr);
    Rectangle(tools.hdc, l, t, r, b);
}

// A polygon in the outline pen and a solid brush of the given colour.
static void FillPolygon(GaugeTools &tools, COLORREF cr, const POINT *apt, int nPoints)
{
    UsePen(tools, tools.crOutline);
    UseBrush(tools, cr);
    Polygon(tools.hdc, apt, nPoints);
}

static void DrawScaleTicks(GaugeTools &tools, const InkMeterData &data, const RECT &g, int u, int h)
{
    LineBatch lines;
    BOOL bWhite = data.bOpaque == 1 && data.crBack == RGB(0, 0, 0);  // visible on a black background
    BeginPenLines(lines, tools, bWhite ? tools.crWhite : tools.crOutline);
    for (int i = 0; i <= 4; i++) {
        int y = g.top + (3 * u) / 2 + (i * 25 * h) / 100;
        AddLine(lines, g.left + 1, y, g.left + 4, y);
    }
    EndLines(lines);
    if (data.bEnabled == 0) {  // etched: a light copy one pixel right and down
        BeginPenLines(lines, tools, tools.crHighlight);
        for (int i = 0; i <= 4; i++) {
            int y = g.top + (3 * u) / 2 + (i * 25 * h) / 100;
            AddLine(lines, g.left + 2, y + 1, g.left + 5, y + 1);
        }
        EndLines(lines);
    }
}

// The top face of the box: front lip, slanted top and right side, with light edges.
static void DrawCap(GaugeTools &tools, int l, int r, int t0, int u)
{
    FillInColor(tools, tools.crFace, l, t0 + u, r - u + 1, t0 + u + (6 * u) / 10 + 1);
    POINT aptTop[5] = {{l + u, t0}, {r, t0}, {r - u, t0 + u}, {l, t0 + u}, {l + u, t0}};
    FillPolygon(tools, tools.crFace, aptTop, 5);
    POINT aptSide[5] = {{r - u, t0 + u}, {r, t0}, {r, t0 + u / 2}, {r - u, t0 + (3 * u) / 2}, {r - u, t0 + u}};
    FillPolygon(tools, tools.crShadow, aptSide, 5);

    LineBatch lines;
    BeginPenLines(lines, tools, tools.crHighlight);
    AddLine(lines, l + 1, t0 + u, r - u + 1, t0 + u);
    AddLine(lines, r - u, t0 + u, r, t0);
    AddLine(lines, r - u, t0 + u, r - u, t0 + (3 * u) / 2);
    EndLines(lines);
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

// The row of a level's line on a gauge of body height h.
static int LevelRow(const RECT &g, int u, int h, int nLevel)
{
    return (100 - nLevel) * h / 100 + (3 * u) / 2 + g.top;
}

GaugeLayout GetGaugeLayout(const InkMeterData &data)
{
    GaugeLayout lay;
    GetGaugeGeometry(data, lay.rcGauge, lay.nDepthUnit, lay.cyBody, lay.cyFree);
    lay.rcBody = BodyOf(lay.rcGauge, lay.nDepthUnit, lay.cyBody);
    lay.yLevel = LevelRow(lay.rcGauge, lay.nDepthUnit, lay.cyBody, GetShownLevel(data));
    return lay;
}

int GetLevelRow(const InkMeterData &data, int nLevel)
{
    GaugeLayout lay = GetGaugeLayout(data);
    return LevelRow(lay.rcGauge, lay.nDepthUnit, lay.cyBody, nLevel);
}

void GetGaugeBody(const InkMeterData &data, RECT &body, int &depthUnit)
{
    GaugeLayout lay = GetGaugeLayout(data);
    body = lay.rcBody;
    depthUnit = lay.nDepthUnit;
}

void DrawGaugeFrame(HDC hdc, GaugeTools &tools, InkMeterData &data, RECT &body, int &depthUnit)
{
    MakeGaugeTools(hdc, tools, data);
    GaugeLayout lay = GetGaugeLayout(data);
    // The record keeps the level line and a shortened gauge's free height for the layouts and
    // the overlay placement; another family leaves the free height of an earlier paint.
    if (GetDisplayFamily(data) == FAMILY_SCALED_COLUMN)
        data.cyFree = lay.cyFree;
    data.yLevel = lay.yLevel;

    const RECT &g = lay.rcGauge;
    DrawScaleTicks(tools, data, g, lay.nDepthUnit, lay.cyBody);
    DrawCap(tools, g.left + 5, g.right - 2, g.top, lay.nDepthUnit);

    body = lay.rcBody;
    depthUnit = lay.nDepthUnit;
}

// The right side face: shadow beside the ink, face colour above it.
static void DrawSideFace(GaugeTools &tools, const RECT &body, int u, int y)
{
    int t = body.top, r = body.right, b = body.bottom;
    int ya = y - 1 > t ? y - 1 : t;
    int yb = y - u - 1 > t - u ? y - u - 1 : t - u;
    POINT aptInk[5] = {{r - u, ya}, {r, yb}, {r, b - u}, {r - u, b}, {r - u, ya}};
    FillPolygon(tools, tools.crShadow, aptInk, 5);
    POINT aptEmpty[5] = {{r - u, t}, {r, t - u}, {r, yb}, {r - u, ya}, {r - u, t}};
    FillPolygon(tools, tools.crFace, aptEmpty, 5);
}

static void DrawEdges(GaugeTools &tools, const RECT &body, int u, int y)
{
    int l = body.left, t = body.top, r = body.right, b = body.bottom;
    if (t > b)
        return;
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crShadow);
    AddLine(lines, l + 1, t + 1, l + 1, b + 1);
    AddLine(lines, l + 1, t + 1, r - u + 1, t + 1);
    if (t + 2 < y && y < b)  // the ink surface on the side face
        AddLine(lines, r - u + 1, y - 2, r, y - u - 1);
    AddLine(lines, r - u, t + 1, r, t - u + 1);
    AddLine(lines, r - u, b - 1, r, b - u - 1);
    EndLines(lines);

    // The light edge of the side face, white beside the empty part. The edge's second light
    // line goes with the first: the outline's top row that is drawn between them in the
    // order of steps does not reach column R - u below row T + 1.
    BeginPenLines(lines, tools, tools.crHighlight);
    AddLine(lines, r - u, t + 2, r - u, b);
    if (y > t + 2)
        AddLine(lines, r - u, y, r - u, b);
    EndLines(lines);
    BeginPenLines(lines, tools, tools.crOutline);
    AddLine(lines, l, t, r - u, t);
    EndLines(lines);
    if (y > t + 2) {
        BeginPenLines(lines, tools, tools.crWhite);
        AddLine(lines, r - u, t + 2, r - u, y);
        EndLines(lines);
    }
}

// The bottom edge, with the lower left corner rounded off in the background colour, and the
// drop shadow below and to the right of the box.
static void DrawBottomAndShadow(GaugeTools &tools, const RECT &body, int u)
{
    int l = body.left, t = body.top, r = body.right, b = body.bottom;
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crBack);
    AddLine(lines, l, b, r - u, b);
    AddLine(lines, l, b, l, b + 3);
    AddLine(lines, l + 1, b + 1, l + 1, b + 3);
    AddLine(lines, l + 2, b + 2, l + 2, b + 3);
    EndLines(lines);
    BeginPenLines(lines, tools, tools.crOutline);
    AddLine(lines, l + 1, b, r - u + 1, b);
    AddLine(lines, l + 2, b + 1, r - u, b + 1);
    EndLines(lines);
    BeginPenLines(lines, tools, tools.crShadow);
    AddLine(lines, l + 2, b, r - u, b);
    AddLine(lines, l + 3, b + 2, r - u + 1, b + 2);
    AddLine(lines, r + 1, t - (3 * u) / 2 + 1, r + 1, b - u);
    AddLine(lines, r - u - 1, b + 2, r + 2, b - u - 1);
    AddLine(lines, r - u, b + 2, r + 2, b - u);
    EndLines(lines);
}

void FinishGauge(HWND hwnd, GaugeTools &tools, const RECT &body, int depthUnit, InkMeterData &data)
{
    DrawSideFace(tools, body, depthUnit, data.yLevel);
    DrawEdges(tools, body, depthUnit, data.yLevel);
    DrawBottomAndShadow(tools, body, depthUnit);
    DrawOverlay(hwnd, tools.hdc, body, depthUnit, data);
}
