// The track bar's painting: background, sunken channel, ticks, the pentagon thumb and the
// focus rectangle, composed off screen and copied opaquely in one transfer. Apart from the
// background every colour is a system colour read at paint time.
#include "trackbar.h"

#define CLR_TRACKBACK RGB(0, 128, 128)

// Each pen is made, selected, used, deselected and deleted before the next one.
static HGDIOBJ SelectNewPen(HDC hdc, COLORREF cr)
{
    return SelectObject(hdc, CreatePen(PS_SOLID, 1, cr));
}

static void DeleteSelectedPen(HDC hdc, HGDIOBJ hOld)
{
    DeleteObject(SelectObject(hdc, hOld));
}

static void Line(HDC hdc, int x1, int y1, int x2, int y2)
{
    MoveToEx(hdc, x1, y1, NULL);
    LineTo(hdc, x2, y2);
}

static void Dot(HDC hdc, int x, int y)
{
    Line(hdc, x, y, x + 1, y);
}

static void DrawPolyline(HDC hdc, const POINT *apt, int n)
{
    MoveToEx(hdc, apt[0].x, apt[0].y, NULL);
    for (int i = 1; i < n; i++)
        LineTo(hdc, apt[i].x, apt[i].y);
}

void TrackBarPaint(HWND hwnd, HDC hdc)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC hdcMem = CreateCompatibleDC(hdc);
    HBITMAP hbm = CreateCompatibleBitmap(hdc, rc.right - rc.left, rc.bottom - rc.top);
    HGDIOBJ hbmOld = SelectObject(hdcMem, hbm);

    // An opaque background, also inside the thumb and the channel.
    HGDIOBJ hbrOld = SelectObject(hdcMem, CreateSolidBrush(CLR_TRACKBACK));
    HGDIOBJ hpenOld = SelectNewPen(hdcMem, CLR_TRACKBACK);
    Rectangle(hdcMem, rc.left, rc.top, rc.right + 1, rc.bottom + 1);
    DeleteSelectedPen(hdcMem, hpenOld);
    DeleteObject(SelectObject(hdcMem, hbrOld));

    DrawChannel(ptb, hdcMem);
    DrawTicks(ptb, hdcMem);
    DrawThumb(ptb, hdcMem);
    DrawTrackFocus(ptb, hdcMem);

    BitBlt(hdc, rc.left, rc.top, rc.right, rc.bottom, hdcMem, 0, 0, SRCCOPY);
    SelectObject(hdcMem, hbmOld);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
}

// Four rows around yChannel between the thumb zone's halves of the creation-time client;
// the row below the centre line keeps the background.
void DrawChannel(const TrackBarData *ptb, HDC hdc)
{
    int h = ptb->cxThumbZone / 2;
    int xl = ptb->rcClient.left + h;
    int xr = ptb->rcClient.right - h - ptb->bSparePixel;
    int y = ptb->yChannel;

    HGDIOBJ hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNSHADOW));
    MoveToEx(hdc, xr, y - 1, NULL);
    LineTo(hdc, xl, y - 1);
    LineTo(hdc, xl, y + 2);
    DeleteSelectedPen(hdc, hOld);

    hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
    Line(hdc, xl, y + 2, xr + 1, y + 2);
    Line(hdc, xr, y - 1, xr, y + 2);
    DeleteSelectedPen(hdc, hOld);

    hOld = SelectNewPen(hdc, GetSysColor(COLOR_WINDOWTEXT));
    Line(hdc, xl + 1, y, xr - 1, y);
    DeleteSelectedPen(hdc, hOld);
}

// Short ticks of three pixels on the columns xFirst to xLast: one vertical line, or three
// rows across the columns (the same pixels).
static void DrawTickRun(HDC hdc, int xFirst, int xLast, int yt)
{
    if (xFirst == xLast) {
        Line(hdc, xFirst, yt, xFirst, yt + 3);
        return;
    }
    for (int y = yt; y < yt + 3; y++)
        Line(hdc, xFirst, y, xLast + 1, y);
}

// Short ticks (three pixels) at every multiple of nTickFreq below the maximum when bTicks is
// exactly 1; long ticks (four pixels) at both ends and at a mark above the minimum.
void DrawTicks(const TrackBarData *ptb, HDC hdc)
{
    int yt = ptb->yChannel - ptb->cyThumbBottom + 14;
    HGDIOBJ hOld = SelectNewPen(hdc, GetSysColor(COLOR_WINDOWTEXT));
    if (ptb->bTicks == 1 && ptb->nTickFreq != 0 && !IsNegativeSpan(ptb)) {
        // The multiples of the interval from the minimum; an interval of 0 has none. Values
        // sharing a column (the compressed scale) draw one tick: after each tick the loop goes
        // on at the first multiple in a later column, so a paint costs a step per column
        // whatever the span.
        // Ticks on neighbouring columns are drawn together, as three rows across them.
        long long llStep = ptb->nTickFreq < 0 ? -(long long)ptb->nTickFreq : ptb->nTickFreq;
        int xFirst = 0, xLast = 0;
        BOOL bRun = FALSE;
        for (long long v = ptb->nMin; v < ptb->nMax;) {
            int x = ValueToPixel(ptb, (int)v, 0);
            if (bRun && x == xLast + 1) {
                xLast = x;
            } else {
                if (bRun)
                    DrawTickRun(hdc, xFirst, xLast, yt);
                xFirst = xLast = x;
                bRun = TRUE;
            }
            long long llNext = NextColumnValue(ptb, (int)v) - ptb->nMin;
            v = ptb->nMin + (llNext + llStep - 1) / llStep * llStep;
        }
        if (bRun)
            DrawTickRun(hdc, xFirst, xLast, yt);
    }
    int x = ValueToPixel(ptb, ptb->nMin, 0);
    Line(hdc, x, yt, x, yt + 4);
    x = ValueToPixel(ptb, ptb->nMax, 0);
    Line(hdc, x, yt, x, yt + 4);
    if (ptb->nMark > 0) {
        x = ValueToPixel(ptb, ptb->nMark, 0);
        Line(hdc, x, yt, x, yt + 4);
    }
    DeleteSelectedPen(hdc, hOld);
}

// Pressed and disabled thumbs share the dithered body.
void DrawThumb(const TrackBarData *ptb, HDC hdc)
{
    if (ptb->bDragging != 1 && ptb->bEnabled != 0)
        FillThumbPlain(ptb, hdc);
    else
        FillThumbPressed(ptb, hdc);
    DrawThumbOutline(ptb, hdc);
}

// Covers the channel where it passes under the thumb; the rest of the inside shows the
// background.
void FillThumbPlain(const TrackBarData *ptb, HDC hdc)
{
    int x = ptb->xThumb;
    int y = ptb->yChannel;
    int a = ptb->cxThumbInset;
    HGDIOBJ hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNFACE));
    for (int i = -1; i <= 2; i++)
        Line(hdc, x + a - 4, y + i, x - a + 4, y + i);
    DeleteSelectedPen(hdc, hOld);
}

// One checkered layer of the pressed body: every other pixel of each row, the phase
// starting with nPhase on the first row and swapping on every row.
static void DitherThumbRows(const TrackBarData *ptb, HDC hdc, int nPhase)
{
    int x = ptb->xThumb;
    int y = ptb->yChannel;
    int a = ptb->cxThumbInset;
    int b = ptb->cyThumbTop;
    for (int r = 6 - b; r > a - 8; r--) {
        for (int k = 5 - b; k > b - 4; k -= 2)
            Dot(hdc, x - k + nPhase, y - r);
        nPhase = 1 - nPhase;
    }
}

// A two-colour dither, light and grey, and a light tip narrowing toward the point.
void FillThumbPressed(const TrackBarData *ptb, HDC hdc)
{
    int x = ptb->xThumb;
    int y = ptb->yChannel;
    int a = ptb->cxThumbInset;
    int c = ptb->cyThumbBottom;
    HGDIOBJ hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DitherThumbRows(ptb, hdc, 1);
    int nCount = 3;
    for (int s = 8 - a; s < 11 - c; s++, nCount--) {
        for (int j = 0; j < nCount; j++)
            Dot(hdc, x - (nCount - 1) + 2 * j, y + s);
    }
    DeleteSelectedPen(hdc, hOld);

    hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNFACE));
    DitherThumbRows(ptb, hdc, 0);
    DeleteSelectedPen(hdc, hOld);
}

// A light top and left edge, a dark right edge and two diagonals meeting in the point. The
// lower ends of both sides use the horizontal inset.
void DrawThumbOutline(const TrackBarData *ptb, HDC hdc)
{
    int x = ptb->xThumb;
    int y = ptb->yChannel;
    int a = ptb->cxThumbInset;
    int b = ptb->cyThumbTop;
    int c = ptb->cyThumbBottom;
    const POINT aptHighlight[4] = {
        {x - a + 5, y + b - 8}, {x + a - 5, y + b - 8}, {x + a - 5, y - a + 7}, {x, y - c + 12}};
    const POINT aptFace[4] = {
        {x - a + 4, y + b - 7}, {x + a - 4, y + b - 7}, {x + a - 4, y - a + 7}, {x, y - c + 11}};
    const POINT aptShadow[3] = {{x - a + 4, y + b - 7}, {x - a + 4, y - a + 7}, {x - 1, y - c + 12}};
    const POINT aptText[3] = {{x - a + 5, y + b - 8}, {x - a + 5, y - a + 7}, {x - 1, y - c + 13}};

    HGDIOBJ hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawPolyline(hdc, aptHighlight, 4);
    DeleteSelectedPen(hdc, hOld);
    hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNFACE));
    DrawPolyline(hdc, aptFace, 4);
    DeleteSelectedPen(hdc, hOld);
    hOld = SelectNewPen(hdc, GetSysColor(COLOR_BTNSHADOW));
    DrawPolyline(hdc, aptShadow, 3);
    DeleteSelectedPen(hdc, hOld);
    hOld = SelectNewPen(hdc, GetSysColor(COLOR_WINDOWTEXT));
    DrawPolyline(hdc, aptText, 3);
    DeleteSelectedPen(hdc, hOld);
}

// The dotted rectangle along the edge of the whole control as it was at creation.
void DrawTrackFocus(const TrackBarData *ptb, HDC hdc)
{
    if (ptb->bFocus == 1)
        DrawFocusRect(hdc, &ptb->rcClient);
}
