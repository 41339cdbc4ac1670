// The track bar's record: creation with its defaults and its key hook, destruction, and
// WM_ENABLE.
#include "trackbar.h"

TrackBarData *GetTrackBarData(HWND hwnd)
{
    return (TrackBarData *)GetRecord(hwnd);
}

// Returns what WM_CREATE returns: -1 fails the creation when the record cannot be had.
LRESULT TrackBarCreate(HWND hwnd, const CREATESTRUCTA *pcs)
{
    TrackBarData *ptb = (TrackBarData *)CreateRecord(hwnd, sizeof(TrackBarAllocation));
    if (ptb == NULL)
        return -1;
    TrackBarInitData(hwnd, ptb);
    InstallKeyHook(hwnd, pcs->hInstance);
    return 0;
}

void TrackBarDestroy(HWND hwnd)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    if (ptb == NULL)
        return;  // the creation failed before a record existed
    TrackBarCancel(hwnd, ptb);
    // The release of the mouse tells the window of it (WM_CAPTURECHANGED); a host that answers
    // by destroying the window again has had this record freed by that second WM_DESTROY.
    if (GetTrackBarData(hwnd) != ptb)
        return;
    UnhookWindowsHookEx(ptb->hHook);
    FreeKeptPicture(GetTrackBarPicture(ptb));
    for (int i = 0; i < 2; i++) {
        HBRUSH &hbr = GetTrackBarDither(ptb, i);
        if (hbr != NULL)
            DeleteObject(hbr);
        hbr = NULL;
    }
    FreeRecord(hwnd, ptb);
}

// Only the thumb's look follows the enabled state; commands keep working.
void TrackBarEnable(HWND hwnd, WPARAM wParam)
{
    GetTrackBarData(hwnd)->bEnabled = EnableFlag(wParam);
    InvalidateInParent(hwnd);
}
