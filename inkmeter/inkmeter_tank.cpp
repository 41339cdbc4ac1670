// The single-tank layout: a flat tank whose shell shades from the shadow colour at its left and
// top edges toward the face colour, with a bevelled block of ink rising to the level;
// IMC_TANK_OVERLAY lays a checker veil over it, IMC_TANK_FLAT is a plain grey box with a
// face-coloured fill.
#include "inkmeter.h"

#define RAMP_STEPS 32

static int ClampComponent(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Every component of cr moved by delta and kept within 0..255.
static COLORREF ShiftColor(COLORREF cr, int delta)
{
    return RGB(ClampComponent(GetRValue(cr) + delta), ClampComponent(GetGValue(cr) + delta),
               ClampComponent(GetBValue(cr) + delta));
}

// Component k of the ramp from a toward z: a + k * d / 32, d one more than the distance.
static int RampComponent(int a, int z, int k)
{
    int d = z >= a ? (z - a) + 1 : -((a - z) + 1);
    return a + k * d / RAMP_STEPS;
}

static RECT GetTankRect(const InkMeterData &data)
{
    RECT k = data.rcClient;
    if (k.right - k.left > 7) {
        k.left += 3;
        k.right -= 4;
    }
    return k;
}

// The ramp's colour k.
static COLORREF RampColor(COLORREF crA, COLORREF crZ, int k)
{
    return RGB(RampComponent(GetRValue(crA), GetRValue(crZ), k), RampComponent(GetGValue(crA), GetGValue(crZ), k),
               RampComponent(GetBValue(crA), GetBValue(crZ), k));
}

// The strips take every other colour of the ramp at most: each colour's brush and pen are
// made when a strip first needs them.
static void DrawShell(HDC hdc, const RECT &k)
{
    COLORREF crA = GetSysColor(COLOR_BTNSHADOW), crZ = GetSysColor(COLOR_BTNFACE);
    HBRUSH ahBrush[RAMP_STEPS] = {};
    HPEN ahPen[RAMP_STEPS] = {};
    RECT s = {k.left + 3, k.top, k.right, k.bottom};
    int m = s.right - s.left < s.bottom - s.top ? s.right - s.left : s.bottom - s.top;
    int n = m / 2;
    if (n > 0) {
        // The first strip (i = 0) has colour 0.
        ahBrush[0] = CreateSolidBrush(crA);
        ahPen[0] = CreatePen(PS_SOLID, 1, crA);
        HGDIOBJ hOldBrush = SelectObject(hdc, ahBrush[0]);
        HGDIOBJ hOldPen = SelectObject(hdc, ahPen[0]);
        int cLast = 0;
        for (int i = 0; i < n; i++) {
            int c = 2 * (i * 31 / m);
            if (c > RAMP_STEPS - 1)
                c = RAMP_STEPS - 1;
            if (c != cLast) {
                if (ahPen[c] == NULL) {
                    COLORREF cr = RampColor(crA, crZ, c);
                    ahBrush[c] = CreateSolidBrush(cr);
                    ahPen[c] = CreatePen(PS_SOLID, 1, cr);
                }
                SelectObject(hdc, ahBrush[c]);
                SelectObject(hdc, ahPen[c]);
                cLast = c;
            }
            Rectangle(hdc, s.left + i, s.top + i, s.left + i + 2, s.bottom + 1);  // left strip
            Rectangle(hdc, s.left + i, s.top + i, s.right + 1, s.top + i + 2);   // top strip
        }
        // The rest, in the colour of the last strip.
        Rectangle(hdc, s.left + n, s.top + n, s.right + 1, s.bottom + 1);
        SelectObject(hdc, hOldPen);
        SelectObject(hdc, hOldBrush);
    }
    for (int i = 0; i < RAMP_STEPS; i++) {
        if (ahPen[i] != NULL) {
            DeleteObject(ahPen[i]);
            DeleteObject(ahBrush[i]);
        }
    }
}

// Lines of one shade, drawn together.
static void DrawShadeLines(HDC hdc, HPEN hPen, const POINT (*aLine)[2], int nLines)
{
    SelectObject(hdc, hPen);
    LineBatch lines;
    BeginLines(lines, hdc);
    for (int i = 0; i < nLines; i++)
        AddLine(lines, aLine[i][0].x, aLine[i][0].y, aLine[i][1].x, aLine[i][1].y);
    EndLines(lines);
}

// The ink from the bottom to the level: light rim top and left, dark rim right and bottom.
static void DrawInkBlock(HDC hdc, const InkMeterData &data, const RECT &k, int v)
{
    COLORREF cr = GetInkColor(data);
    COLORREF cr1 = ShiftColor(cr, -18);
    COLORREF cr2 = ShiftColor(cr1, 84);
    COLORREF cr3 = ShiftColor(cr2, -114);
    COLORREF cr4 = ShiftColor(cr3, 123);
    COLORREF cr5 = ShiftColor(cr4, -158);
    int x0 = k.left + 4, x1 = k.right - 1, yb = k.bottom - 1, t1 = k.top + 1;
    int ty = yb - v * (yb - t1) / 100;
    if (yb - ty <= 0 && data.nDispCode != IMC_TANK_SETUP)  // a sliver of ink stays at level 0
        ty = yb - 1;
    int f = yb - ty >= 3 ? 1 : 0;
    if (data.bEnabled == 0)
        return;

    HBRUSH hBrush = CreateSolidBrush(cr);
    HPEN hPen = CreatePen(PS_SOLID, 1, cr);
    HPEN ahShade[5] = {CreatePen(PS_SOLID, 1, cr1), CreatePen(PS_SOLID, 1, cr2), CreatePen(PS_SOLID, 1, cr3),
                       CreatePen(PS_SOLID, 1, cr4), CreatePen(PS_SOLID, 1, cr5)};
    HGDIOBJ hOldBrush = SelectObject(hdc, hBrush);
    HGDIOBJ hOldPen = SelectObject(hdc, hPen);
    Rectangle(hdc, x0 + f, ty + f, x1 - f + 1, yb - f);
    if (f == 1) {
        const POINT aCorners1[2][2] = {{{x1, ty}, {x1 + 1, ty}}, {{x0, yb - 1}, {x0 + 1, yb - 1}}};
        const POINT aLight[2][2] = {{{x0, ty + 1}, {x0, yb - 1}}, {{x0 + 1, ty}, {x1, ty}}};
        const POINT aDark[2][2] = {{{x1, ty + 1}, {x1, yb - 1}}, {{x0 + 1, yb - 1}, {x1, yb - 1}}};
        const POINT aCorner4[1][2] = {{{x0, ty}, {x0 + 1, ty}}};
        const POINT aCorner5[1][2] = {{{x1, yb - 1}, {x1 + 1, yb - 1}}};
        DrawShadeLines(hdc, ahShade[0], aCorners1, 2);
        DrawShadeLines(hdc, ahShade[1], aLight, 2);
        DrawShadeLines(hdc, ahShade[2], aDark, 2);
        DrawShadeLines(hdc, ahShade[3], aCorner4, 1);
        DrawShadeLines(hdc, ahShade[4], aCorner5, 1);
    } else {
        const POINT aLeft[1][2] = {{{x0, ty}, {x0, yb}}};
        const POINT aRight[1][2] = {{{x1, ty}, {x1, yb}}};
        DrawShadeLines(hdc, ahShade[1], aLeft, 1);
        DrawShadeLines(hdc, ahShade[2], aRight, 1);
    }
    SelectObject(hdc, hOldPen);
    SelectObject(hdc, hOldBrush);
    for (int i = 0; i < 5; i++)
        DeleteObject(ahShade[i]);
    DeleteObject(hPen);
    DeleteObject(hBrush);
}

// IMC_TANK_OVERLAY: white where x + y is even, black where it is odd, over the inside of the
// shell.
static void DrawCheckerVeil(HDC hdc, const InkMeterData &data, const RECT &k)
{
    if (data.bEnabled == 0)
        return;
    DrawRectInColors(hdc, CreatePen(PS_NULL, 0, 0), CreateDarkCheckerBrush(hdc, RGB(255, 255, 255)),
                     k.left + 5, k.top + 2, k.right, k.bottom - 1);
}

static void DrawGreyBox(HDC hdc, const RECT &k)
{
    DrawRectInColors(hdc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)), CreateSolidBrush(RGB(165, 165, 165)),
                     k.left + 3, k.top, k.right + 1, k.bottom);
}

// IMC_TANK_FLAT: the face colour from the box's bottom inner row up to the level.
static void DrawLevelFill(HDC hdc, const InkMeterData &data, const RECT &k, int v)
{
    if (data.bEnabled == 0)
        return;
    int t2 = k.top + 2;
    int f = v * (k.bottom - t2) / 100;
    int ty = f <= 0 ? k.bottom - 3 : k.bottom - f - 2;
    DrawRectInColors(hdc, CreatePen(PS_NULL, 0, 0), CreateSolidBrush(GetSysColor(COLOR_BTNFACE)),
                     k.left + 4, ty + 1, k.right + 1, k.bottom);
}

void DrawTankGauge(HWND hwnd, HDC hdc, InkMeterData &data)
{
    RECT k = GetTankRect(data);
    int v = GetShownLevel(data);
    if (data.nDispCode == IMC_TANK_FLAT) {
        DrawGreyBox(hdc, k);
        DrawLevelFill(hdc, data, k, v);
    } else {
        DrawShell(hdc, k);
        if (!IsCheckeredStyle(data))
            DrawInkBlock(hdc, data, k, v);
        else
            DrawCheckerVeil(hdc, data, k);
    }
    data.yLevel = (100 - v) * (k.bottom - k.top) / 100 + k.top;  // for the overlay placement
    DrawOverlay(hwnd, hdc, data.rcClient, 0, data);
}
