// The multi-bar layout: the 3-D box split into one bar per ink of an ink set, every bar filled
// to the lowest level of the set (to its own with QVIMS_BARLEVELS); IMC_COLOR_OVERLAY in the
// checkered style, and a bar the host flagged (QVIMM_SETBARFLAG) checkered on its own.
#include "inkmeter.h"

struct InkSet {
    int nBars;
    int nShare;  // percent of the front face per bar
    COLORREF acr[6];
};

#define CR_CYAN RGB(0, 255, 255)
#define CR_LIGHT_CYAN RGB(128, 255, 255)
#define CR_MAGENTA RGB(255, 0, 255)
#define CR_LIGHT_MAGENTA RGB(255, 128, 255)
#define CR_YELLOW RGB(255, 255, 0)
#define CR_DARK_YELLOW RGB(128, 128, 0)
#define CR_BLACK RGB(0, 0, 0)
#define CR_WHITE RGB(255, 255, 255)

// By ink-set code, INKSET_CYAN_PAIR to INKSET_KMCY.
static const InkSet aInkSets[INKSET_KMCY - INKSET_CYAN_PAIR + 1] = {
    {2, 50, {CR_CYAN, CR_LIGHT_CYAN}},
    {2, 50, {CR_MAGENTA, CR_LIGHT_MAGENTA}},
    {3, 34, {CR_CYAN, CR_MAGENTA, CR_YELLOW}},
    {4, 25, {CR_CYAN, CR_YELLOW, CR_BLACK, CR_MAGENTA}},
    {5, 20, {CR_CYAN, CR_LIGHT_CYAN, CR_MAGENTA, CR_LIGHT_MAGENTA, CR_YELLOW}},
    {6, 17, {CR_CYAN, CR_LIGHT_CYAN, CR_MAGENTA, CR_LIGHT_MAGENTA, CR_DARK_YELLOW, CR_YELLOW}},
    {4, 25, {CR_BLACK, CR_MAGENTA, CR_CYAN, CR_YELLOW}},
};

static const InkSet *FindInkSet(int nSet)
{
    if (nSet < INKSET_CYAN_PAIR || nSet > INKSET_KMCY)
        return NULL;
    return &aInkSets[nSet - INKSET_CYAN_PAIR];
}

COLORREF GetBarColor(const InkMeterData &data, int i)
{
    const InkSet *pSet = FindInkSet(data.anInk[0]);
    if (pSet == NULL || i < 0 || i >= pSet->nBars)
        return CR_WHITE;
    return pSet->acr[i];
}

// How many bars an ink set has; none for a code outside the table, whose bars do not show.
int GetInkSetBars(const InkMeterData &data)
{
    const InkSet *pSet = FindInkSet(data.anInk[0]);
    return pSet ? pSet->nBars : 0;
}

// The name of bar i's ink, by its colour; NULL where GetBarColor has no ink.
LPCSTR GetBarInkName(const InkMeterData &data, int i)
{
    switch (GetBarColor(data, i)) {
    case CR_CYAN: return "Cyan";
    case CR_LIGHT_CYAN: return "Light cyan";
    case CR_MAGENTA: return "Magenta";
    case CR_LIGHT_MAGENTA: return "Light magenta";
    case CR_YELLOW: return "Yellow";
    case CR_DARK_YELLOW: return "Dark yellow";
    case CR_BLACK: return "Black";
    default: return NULL;
    }
}

// A bar flagged low is drawn checkered whatever the display code.
static HBRUSH CreateBarInkBrush(HDC hdc, const InkMeterData &data, COLORREF cr, BOOL bChecker)
{
    if (!bChecker && !IsCheckeredStyle(data))
        return CreateSolidBrush(cr);
    if (cr == CR_DARK_YELLOW || cr == CR_BLACK)
        return CreateLightCheckerBrush(hdc, cr);
    return CreateDarkCheckerBrush(hdc, cr);
}

// The empty parts' brush, the same for every bar.
static HBRUSH CreateBarEmptyBrush(const InkMeterData &data)
{
    if (IsCheckeredStyle(data))
        return CreateHalftoneBrush();
    return CreateSolidBrush(CR_WHITE);
}

// Bar i from x0 to xr: ink below the level line, empty part above, the level line in the face
// colour, a light inner edge on the right and a dark one on the left. A disabled bar is in
// the face colour, the gauge's own (hEmpty is then NULL).
static void DrawBar(GaugeTools &tools, const InkMeterData &data, HBRUSH hEmpty, const RECT &body, int x0,
                    int xr, int y, COLORREF cr, BOOL bChecker)
{
    int t = body.top, b = body.bottom;
    if (data.bEnabled == 0) {
        FillInColor(tools, tools.crFace, x0, y, xr + 1, b + 1);
    } else {
        HBRUSH hInk = CreateBarInkBrush(tools.hdc, data, cr, bChecker);
        FillInBrush(tools, hInk, x0, y, xr + 1, b + 1);
        DropBrush(tools, hInk);
    }
    if (hEmpty)
        FillInBrush(tools, hEmpty, x0, t, xr + 1, y + 1);
    else
        FillInColor(tools, tools.crFace, x0, t, xr + 1, y + 1);
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crFace);
    AddLine(lines, x0 + 1, y, xr + 1, y);
    EndLines(lines);
    BeginPenLines(lines, tools, tools.crHighlight);
    AddLine(lines, xr - 1, t + 2, xr - 1, b);
    EndLines(lines);
    BeginPenLines(lines, tools, tools.crShadow);
    AddLine(lines, x0 + 1, t + 2, x0 + 1, b);
    EndLines(lines);
}

// The columns of bar i on the gauge body, from x0 to xr, both drawn: neighbouring bars share
// their boundary column.
static void GetBarColumns(const InkMeterData &data, const RECT &body, int u, int i, int &x0, int &xr)
{
    int l = body.left;
    int w = body.right - l - u + 1;  // the front face, columns L .. R - u
    int nSet = data.anInk[0];
    const InkSet *pSet = FindInkSet(nSet);
    int s = pSet ? pSet->nShare : 0;
    x0 = l + s * w * i / 100;
    xr = l + (i + 1) * s * w / 100;
    if (pSet != NULL && i == pSet->nBars - 1)  // to the edge: shares of 34 and 17 overshoot it
        xr = l + w;
}

RECT GetBarRect(const InkMeterData &data, int i)
{
    RECT body;
    int u, x0, xr;
    GetGaugeBody(data, body, u);
    GetBarColumns(data, body, u, i, x0, xr);
    RECT rc = {x0, body.top, xr + 1, body.bottom + 1};
    return rc;
}

void DrawMultiBarGauge(HWND hwnd, HDC hdc, InkMeterData &data)
{
    GaugeTools tools;
    RECT body;
    int u;
    DrawGaugeFrame(hdc, tools, data, body, u);
    int nSet = data.anInk[0];
    const InkSet *pSet = FindInkSet(nSet);
    // Outside the table no bars below it; above it a bar for every value above 1, each of
    // share 0 and colour white: all the same one-column bar at L, which drawing once paints.
    int n = pSet != NULL ? pSet->nBars : nSet < INKSET_CYAN_PAIR ? 0 : 1;
    HBRUSH hEmpty = data.bEnabled == 0 || n == 0 ? NULL : CreateBarEmptyBrush(data);
    BOOL bOwnLevels = (GetWindowLongA(hwnd, GWL_STYLE) & QVIMS_BARLEVELS) != 0;
    for (int i = 0; i < n; i++) {
        int x0, xr;
        GetBarColumns(data, body, u, i, x0, xr);
        int nFlag = i < INKSET_MAX_COLORS ? data.anBarFlag[i] : QVIM_BAR_NORMAL;
        int y = data.yLevel;  // the lowest level of the set
        if (nFlag == QVIM_BAR_EMPTY)
            y = GetLevelRow(data, 0);
        else if (bOwnLevels)
            y = GetLevelRow(data, GetBarLevel(data, i));
        // A flagged bar's empty part in the halftone, as the checkered style has it.
        HBRUSH hFlagged = nFlag != QVIM_BAR_NORMAL && hEmpty ? CreateHalftoneBrush() : NULL;
        DrawBar(tools, data, hFlagged ? hFlagged : hEmpty, body, x0, xr, y, GetBarColor(data, i),
                nFlag == QVIM_BAR_LOW);
        if (hFlagged)
            DropBrush(tools, hFlagged);
    }
    if (hEmpty)
        DropBrush(tools, hEmpty);
    FinishGauge(hwnd, tools, body, u, data);

    // The bottom edge painted over the boundaries between the bars: one pixel each again.
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crOutline);
    for (int k = 1; k < n; k++) {
        int x, xr;
        GetBarColumns(data, body, u, k, x, xr);  // where bar k starts
        AddLine(lines, x, body.bottom, x, body.bottom + 1);
    }
    EndLines(lines);
    FreeGaugeTools(tools);
}
