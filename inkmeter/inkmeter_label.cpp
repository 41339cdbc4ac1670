// The percent label: the shown level as "55%" in a 15-pixel strip, built off-screen in an
// Arial font that shrinks until the text fits, then copied opaque into the gauge picture.
#include "inkmeter_overlay.h"

// Covers the whole strip, right and bottom edge included: white for the narrow strip, the
// button face for the wide one.
static void FillLabelStrip(HDC hdc, const RECT &rcStrip, int nForm)
{
    COLORREF cr = nForm == LABEL_WIDE ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255);
    DrawRectInColors(hdc, CreatePen(PS_SOLID, 1, cr), CreateSolidBrush(cr), rcStrip.left,
                     rcStrip.top, rcStrip.right + 1, rcStrip.bottom + 1);
}

static void DrawLabelText(HDC hdc, LPCSTR pszText, InkMeterData &data, RECT &rcStrip, int nForm)
{
    lstrcpyA(data.szLabelFace, "Arial");
    data.nLabelPt = 9;

    POINT apt[2] = {{rcStrip.left, rcStrip.top}, {rcStrip.right, rcStrip.bottom}};
    DPtoLP(hdc, apt, 2);
    SetRect(&rcStrip, apt[0].x, apt[0].y, apt[1].x, apt[1].y);
    FitLabelFont(hdc, rcStrip, data, pszText, FIT_WIDTH);
    FitLabelFont(hdc, rcStrip, data, pszText, FIT_HEIGHT);
    LPtoDP(hdc, apt, 2);
    SetRect(&rcStrip, apt[0].x, apt[0].y, apt[1].x, apt[1].y);

    HFONT hFont = CreateLabelFont(hdc, data.szLabelFace, data.nLabelPt, 0);
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    COLORREF crOldBack = 0, crOldText = 0;
    if (nForm == LABEL_WIDE) {
        crOldBack = SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        crOldText = SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    }
    DrawTextA(hdc, pszText, -1, &rcStrip, DT_CENTER);
    if (nForm == LABEL_WIDE) {
        SetBkColor(hdc, crOldBack);
        SetTextColor(hdc, crOldText);
    }
    SelectObject(hdc, hOldFont);
    DeleteObject(hFont);
}

// The text's width (or height) at the record's point size, as the 16-bit extent GDI gives.
static int MeasureLabel(HDC hdc, LPCSTR pszText, int nDim)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hdc, pszText, lstrlenA(pszText), &size);
    return (WORD)(nDim == FIT_WIDTH ? size.cx : size.cy);
}

// Lowers nLabelPt until the text fits the strip in one dimension. The first reduction is
// always measured; below 2 points the shrinking stops, so text that never fits ends at 1.
void FitLabelFont(HDC hdc, const RECT &rcStrip, InkMeterData &data, LPCSTR pszText, int nDim)
{
    int nLimit = nDim == FIT_WIDTH ? rcStrip.right : rcStrip.bottom;
    HFONT hFont = CreateLabelFont(hdc, data.szLabelFace, data.nLabelPt, 0);
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    int nExtent = MeasureLabel(hdc, pszText, nDim);
    for (int nStep = 1; nLimit < nExtent; nStep++) {
        SelectObject(hdc, hOld);
        DeleteObject(hFont);
        data.nLabelPt--;
        hFont = CreateLabelFont(hdc, data.szLabelFace, data.nLabelPt, 0);
        hOld = SelectObject(hdc, hFont);
        nExtent = MeasureLabel(hdc, pszText, nDim);
        if (nStep >= 2 && data.nLabelPt < 2)
            break;
    }
    SelectObject(hdc, hOld);
    DeleteObject(hFont);
}

// A font of the given face and point size at the DC's vertical resolution. Style bits: 0 bold,
// 1 italic, 2 underline, 3 strike-out. The DC's graphics mode, transform and origins are reset
// while the font is made and restored afterwards.
HFONT CreateLabelFont(HDC hdc, LPCSTR pszFace, int nPoints, int nStyle)
{
    int nSaved = SaveDC(hdc);
    SetGraphicsMode(hdc, GM_ADVANCED);
    ModifyWorldTransform(hdc, NULL, MWT_IDENTITY);
    SetViewportOrgEx(hdc, 0, 0, NULL);
    SetWindowOrgEx(hdc, 0, 0, NULL);

    LOGFONTA lf;
    ZeroMemory(&lf, sizeof lf);
    lf.lfHeight = -MulDiv(nPoints, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    lf.lfWeight = (nStyle & 1) ? FW_BOLD : 0;
    lf.lfItalic = (BYTE)((nStyle >> 1) & 1);
    lf.lfUnderline = (BYTE)((nStyle >> 2) & 1);
    lf.lfStrikeOut = (BYTE)((nStyle >> 3) & 1);
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    // The face buffer of a LOGFONT holds 32 characters; a longer name is cut, not overrun.
    lstrcpynA(lf.lfFaceName, pszFace, LF_FACESIZE);
    HFONT hFont = CreateFontIndirectA(&lf);

    RestoreDC(hdc, nSaved);
    return hFont;
}

LabelStrip GetLabelStrip(HWND hwnd, const InkMeterData &data, int depthUnit, const RECT &rcPlace)
{
    LabelStrip strip;
    strip.nForm = data.nPlacement <= PLACED_ABOVE_LEVEL ? LABEL_NARROW : LABEL_WIDE;
    if (strip.nForm == LABEL_NARROW) {
        SetRect(&strip.rcStrip, 0, 0, rcPlace.right - depthUnit - 6, LABEL_CY);
        strip.xDest = 7;
    } else {
        RECT rcClient;
        GetClientRect(hwnd, &rcClient);
        SetRect(&strip.rcStrip, rcClient.left, 0, rcClient.right, LABEL_CY);
        strip.xDest = 0;
    }
    strip.yDest = data.yLabel;
    return strip;
}

void DrawPercentLabel(HWND hwnd, HDC hdc, InkMeterData &data, int depthUnit, RECT rcPlace)
{
    LabelStrip strip = GetLabelStrip(hwnd, data, depthUnit, rcPlace);
    RECT &rcStrip = strip.rcStrip;
    int nForm = strip.nForm;
    int cx = rcStrip.right;
    // A gauge too narrow for any strip gets no label (and no bitmap of no width).
    if (cx <= 0)
        return;

    HDC hdcStrip = CreateCompatibleDC(hdc);
    HBITMAP hbmStrip = CreateCompatibleBitmap(hdc, cx, LABEL_CY);
    HGDIOBJ hOld = SelectObject(hdcStrip, hbmStrip);
    FillLabelStrip(hdcStrip, rcStrip, nForm);
    char szText[256];
    wsprintfA(szText, "%d%%", GetShownLevel(data));
    DrawLabelText(hdcStrip, szText, data, rcStrip, nForm);
    BitBlt(hdc, strip.xDest, strip.yDest, cx, LABEL_CY, hdcStrip, 0, 0, SRCCOPY);
    SelectObject(hdcStrip, hOld);
    DeleteObject(hbmStrip);
    DeleteDC(hdcStrip);
}
