// The one message entry of both classes, around each class's handler: the record's life decides
// whether the control handles a message at all, and what a screen reader reads of the control
// before and after the message tells WinEvent hooks what changed.
#include "accessible.h"
#include "qvlib.h"

LRESULT ControlMessage(HWND hwnd, int nKind, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Before WM_CREATE has stored the record and after WM_DESTROY has freed it, every message
    // goes to the default procedure.
    const void *pRecord = GetRecord(hwnd);
    if (msg != WM_CREATE && pRecord == NULL)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    // The description from the record already fetched; WinEvents for what changed (by a
    // command, a key, the repeat timer, a click or a drag), unless the message destroyed the
    // control.
    AccState before, after;
    if (pRecord != NULL)
        AccDescribe(nKind, pRecord, &before);
    LRESULT lResult = nKind == KIND_TRACKBAR ? TrackBarHandle(hwnd, msg, wParam, lParam)
                                             : InkMeterHandle(hwnd, msg, wParam, lParam);
    if (pRecord != NULL && GetRecord(hwnd) == pRecord) {
        AccDescribe(nKind, pRecord, &after);
        AccNotifyChanges(hwnd, &before, &after);
    }
    return lResult;
}
