// The track bar's extension messages (QVM_FIRST on): what a host reads back, and the settings
// that no WM_USER command has. Every other message goes on to the default procedure.
#include "trackbar.h"

// The painter draws a mark only above the minimum (the minimum has its own long tick).
static LRESULT GetMark(const TrackBarData *ptb, LPARAM lParam)
{
    if (ptb->nMark <= 0)
        return FALSE;
    if (lParam != 0)
        *(LONG *)lParam = WrapAdd(ptb->nOrigin, ptb->nMark);
    return TRUE;
}

LRESULT TrackBarExtension(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    switch (msg) {
    case QVM_GETVERSION:
        return QV_VERSION;
    case QVTBM_GETRANGEMIN:
        return WrapAdd(ptb->nOrigin, ptb->nMin);
    case QVTBM_GETPAGESIZE:
        return ptb->nPageSize;
    case QVTBM_GETMARK:
        return GetMark(ptb, lParam);
    case QVTBM_GETTICKS:
        return ptb->bTicks;
    case QVTBM_GETTICKFREQ:
        return ptb->nTickFreq;
    case QVTBM_GETNOTIFYSTYLE:
        return ptb->bAltNotify;
    case QVTBM_SETBKCOLOR:
        return SetTrackBackColor(hwnd, ptb, (COLORREF)lParam);
    case QVTBM_GETBKCOLOR:
        return (LRESULT)(ptb->bOwnBack ? ptb->crOwnBack : QV_CLR_DEFAULT);
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
