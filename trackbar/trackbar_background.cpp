// The track bar's background: the fixed RGB(0, 128, 128) unless the host chose another, by a
// colour (QVTBM_SETBKCOLOR), its parent's WM_CTLCOLORSTATIC brush (QVTBS_PARENTBACK), as the
// common track bar asks its parent, or the button face colour (QVTBS_FACEBACK).
#include "trackbar.h"

#define CLR_TRACKBACK RGB(0, 128, 128)

// Fills the picture's background through the parent's brush. The brush origin is the
// parent's client origin, so that a pattern brush lines up with what the parent paints
// around the control. FALSE when the parent's answer destroyed the control.
static BOOL FillFromParent(HWND hwnd, const TrackBarData *ptb, HDC hdcMem, const RECT &rc)
{
    HWND hParent = GetParent(hwnd);
    HBRUSH hBrush = (HBRUSH)SendMessageA(hParent, WM_CTLCOLORSTATIC, (WPARAM)hdcMem, (LPARAM)hwnd);
    if (GetTrackBarData(hwnd) != ptb)
        return FALSE;
    if (hBrush == NULL) {
        FillBackground(hdcMem, rc, GetSysColor(COLOR_BTNFACE));
        return TRUE;
    }
    POINT pt = {0, 0};
    MapWindowPoints(hwnd, hParent, &pt, 1);
    POINT ptOld;
    SetBrushOrgEx(hdcMem, -pt.x, -pt.y, &ptOld);
    FillRect(hdcMem, &rc, hBrush);  // the brush is the parent's: not deleted here
    SetBrushOrgEx(hdcMem, ptOld.x, ptOld.y, NULL);
    return TRUE;
}

BOOL PaintTrackBackground(HWND hwnd, const TrackBarData *ptb, HDC hdcMem, const RECT &rc)
{
    DWORD dwStyle = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
    if (ptb->bOwnBack)
        FillBackground(hdcMem, rc, ptb->crOwnBack);
    else if (dwStyle & QVTBS_PARENTBACK)
        return FillFromParent(hwnd, ptb, hdcMem, rc);
    else if (dwStyle & QVTBS_FACEBACK)
        FillBackground(hdcMem, rc, GetSysColor(COLOR_BTNFACE));
    else
        FillBackground(hdcMem, rc, CLR_TRACKBACK);
    return TRUE;
}

// QVTBM_SETBKCOLOR: the previous colour, QV_CLR_DEFAULT when there was none; repaints.
LRESULT SetTrackBackColor(HWND hwnd, TrackBarData *ptb, COLORREF cr)
{
    COLORREF crOld = ptb->bOwnBack ? ptb->crOwnBack : QV_CLR_DEFAULT;
    ptb->bOwnBack = cr != QV_CLR_DEFAULT;
    ptb->crOwnBack = ptb->bOwnBack ? cr : 0;
    InvalidateInParent(hwnd);
    return (LRESULT)crOld;
}
