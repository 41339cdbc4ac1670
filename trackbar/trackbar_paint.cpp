// The track bar's painting: background (trackbar_background.cpp), sunken channel, ticks, the pentagon thumb and the
// focus rectangle, composed off screen and copied opaquely in one transfer. Apart from the
// background every colour is a system colour read at paint time. The picture is kept from paint
// to paint (GetTrackBarPicture); lines of one colour go to the DC together, in its DC_PEN.
#include "trackbar.h"

// Four rows around yChannel between the thumb zone's halves of the creation-time client;
// the row below the centre line keeps the background.
static void DrawChannel(const TrackBarData *ptb, PaintTools &tools)
{
    HDC hdc = tools.hdc;
    int h = ptb->cxThumbZone / 2;
    int xl = ptb->rcClient.left + h;
    int xr = ptb->rcClient.right - h - ptb->bSparePixel;
    int y = ptb->yChannel;

    UsePen(tools, tools.crShadow);
    const POINT aptShadow[3] = {{xr, y - 1}, {xl, y - 1}, {xl, y + 2}};
    Polyline(hdc, aptShadow, 3);

    LineBatch lines;
    BeginPenLines(lines, tools, tools.crHighlight);
    AddLine(lines, xl, y + 2, xr + 1, y + 2);
    AddLine(lines, xr, y - 1, xr, y + 2);
    EndLines(lines);

    UsePen(tools, tools.crText);
    DrawLine(hdc, xl + 1, y, xr - 1, y);
}

// Short ticks of three pixels on the columns xFirst to xLast: one vertical line, or three
// rows across the columns (the same pixels).
static void DrawTickRun(LineBatch &lines, int xFirst, int xLast, int yt)
{
    if (xFirst == xLast) {
        AddLine(lines, xFirst, yt, xFirst, yt + 3);
        return;
    }
    for (int y = yt; y < yt + 3; y++)
        AddLine(lines, xFirst, y, xLast + 1, y);
}

// Short ticks (three pixels) at every multiple of nTickFreq below the maximum when bTicks is
// exactly 1; long ticks (four pixels) at both ends and at a mark above the minimum.
static void DrawTicks(const TrackBarData *ptb, PaintTools &tools)
{
    int yt = GetThumbShape(ptb).yPoint + 2;  // two rows below the thumb's point
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crText);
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
                    DrawTickRun(lines, xFirst, xLast, yt);
                xFirst = xLast = x;
                bRun = TRUE;
            }
            long long llNext = NextColumnValue(ptb, (int)v) - ptb->nMin;
            v = ptb->nMin + (llNext + llStep - 1) / llStep * llStep;
        }
        if (bRun)
            DrawTickRun(lines, xFirst, xLast, yt);
    }
    int x = ValueToPixel(ptb, ptb->nMin, 0);
    AddLine(lines, x, yt, x, yt + 4);
    x = ValueToPixel(ptb, ptb->nMax, 0);
    AddLine(lines, x, yt, x, yt + 4);
    if (ptb->nMark > 0) {
        x = ValueToPixel(ptb, ptb->nMark, 0);
        AddLine(lines, x, yt, x, yt + 4);
    }
    EndLines(lines);
}

// Covers the channel where it passes under the thumb; the rest of the inside shows the
// background.
static void FillThumbPlain(const TrackBarData *ptb, PaintTools &tools)
{
    ThumbShape s = GetThumbShape(ptb);
    int y = ptb->yChannel;
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crFace);
    for (int i = -1; i <= 2; i++)
        AddLine(lines, s.xLeft + 1, y + i, s.xRight - 1, y + i);
    EndLines(lines);
}

// A two-colour dither, light and grey, and a light tip narrowing toward the point. The dither
// covers the rows y - r for r from 6 - b down while r > a - 8, and on each of them the columns
// x - k and x - k + 1 for k from 5 - b down in steps of 2 while k > b - 4 (a the horizontal
// inset, b the top one): the rectangle from (x + b - 5, two rows below the top) to
// (x - b + 5, the row below the shoulders), exclusive. Its first row has the light pixels at
// x + b - 4 + 2j, and the colours swap on every row, so light lies where the sum of the
// coordinates has the parity of x + y: one fill with a checker pattern brush, light where its
// 1 bits paint the DC's background colour and grey where its 0 bits paint the text colour.
// The tip's rows run from below the shoulders to two rows above the point.
static void FillThumbPressed(TrackBarData *ptb, PaintTools &tools)
{
    HDC hdc = tools.hdc;
    ThumbShape sh = GetThumbShape(ptb);
    int x = sh.x;
    int y = ptb->yChannel;
    int b = ptb->cyThumbTop;
    int l = x + b - 5, t = sh.yTop + 2, r = x - b + 5, bottom = sh.yShoulder + 1;
    if (l < r && t < bottom) {
        BOOL bOnOdd = ((x + y) & 1) != 0;
        HBRUSH &hDither = GetTrackBarDither(ptb, bOnOdd);
        if (hDither == NULL)
            hDither = CreateCheckerPatternBrush(bOnOdd);
        COLORREF crOldBk = SetBkColor(hdc, tools.crHighlight);
        COLORREF crOldText = SetTextColor(hdc, tools.crFace);
        HGDIOBJ hOld = SelectObject(hdc, hDither);
        PatBlt(hdc, l, t, r - l, bottom - t, PATCOPY);
        SelectObject(hdc, hOld);
        SetTextColor(hdc, crOldText);
        SetBkColor(hdc, crOldBk);
    }
    LineBatch lines;
    BeginPenLines(lines, tools, tools.crHighlight);
    int nCount = 3;
    for (int yTip = sh.yShoulder + 1; yTip < sh.yPoint - 1; yTip++, nCount--) {
        for (int j = 0; j < nCount; j++)
            AddDot(lines, x - (nCount - 1) + 2 * j, yTip);
    }
    EndLines(lines);
}

// A light top and left edge, a dark right edge and two diagonals meeting in the point, each
// edge doubled one pixel inside it.
static void DrawThumbOutline(const TrackBarData *ptb, PaintTools &tools)
{
    HDC hdc = tools.hdc;
    ThumbShape s = GetThumbShape(ptb);
    int l = s.xLeft, r = s.xRight, t = s.yTop;
    const POINT aptHighlight[4] = {{r, t}, {l, t}, {l, s.yShoulder}, {s.x, s.yPoint}};
    const POINT aptFace[4] = {{r - 1, t + 1}, {l + 1, t + 1}, {l + 1, s.yShoulder}, {s.x, s.yPoint - 1}};
    const POINT aptShadow[3] = {{r - 1, t + 1}, {r - 1, s.yShoulder}, {s.x - 1, s.yPoint}};
    const POINT aptText[3] = {{r, t}, {r, s.yShoulder}, {s.x - 1, s.yPoint + 1}};

    UsePen(tools, tools.crHighlight);
    Polyline(hdc, aptHighlight, 4);
    UsePen(tools, tools.crFace);
    Polyline(hdc, aptFace, 4);
    UsePen(tools, tools.crShadow);
    Polyline(hdc, aptShadow, 3);
    UsePen(tools, tools.crText);
    Polyline(hdc, aptText, 3);
}

// Pressed and disabled thumbs share the dithered body.
static void DrawThumb(TrackBarData *ptb, PaintTools &tools)
{
    if (ptb->bDragging != 1 && ptb->bEnabled != 0)
        FillThumbPlain(ptb, tools);
    else
        FillThumbPressed(ptb, tools);
    DrawThumbOutline(ptb, tools);
}

// The dotted rectangle along the edge of the whole control as it was at creation.
static void DrawTrackFocus(const TrackBarData *ptb, HDC hdc)
{
    if (ptb->bFocus == 1)
        DrawFocusRect(hdc, &ptb->rcClient);
}

void TrackBarPaint(HWND hwnd, HDC hdc)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    RECT rc;
    GetClientRect(hwnd, &rc);
    KeptPicture &picture = GetTrackBarPicture(ptb);
    HDC hdcMem = BeginPicture(picture, hdc, rc.right - rc.left, rc.bottom - rc.top);
    BOOL bKept = hdcMem == picture.pic.hdc;
    // Only the part that the DC shows is drawn and copied: after a move, the band the thumb
    // crossed (the update region of the paint); elsewhere the window keeps its pixels.
    RECT rcShown;
    if (GetClipBox(hdc, &rcShown) == ERROR || !IntersectRect(&rcShown, &rcShown, &rc))
        SetRectEmpty(&rcShown);
    if (!EqualRect(&rcShown, &rc))
        IntersectClipRect(hdcMem, rcShown.left, rcShown.top, rcShown.right, rcShown.bottom);
    // An opaque background, also inside the thumb and the channel.
    if (!PaintTrackBackground(hwnd, ptb, hdcMem, rc)) {
        // The parent destroyed the control meanwhile, and with it the kept picture: only a
        // bare DC of this paint's is left to delete.
        if (!bKept)
            DeleteDC(hdcMem);
        return;
    }
    PaintTools tools;  // the system colours read now
    BeginTools(tools, hdcMem);
    DrawChannel(ptb, tools);
    DrawTicks(ptb, tools);
    DrawThumb(ptb, tools);
    EndTools(tools);
    DrawTrackFocus(ptb, hdcMem);
    BitBlt(hdc, rcShown.left, rcShown.top, rcShown.right - rcShown.left, rcShown.bottom - rcShown.top, hdcMem,
           rcShown.left, rcShown.top, SRCCOPY);
    EndPicture(picture, hdcMem);
}
