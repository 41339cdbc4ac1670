// What both classes share on the window's side: the record in window extra slot 0 and the
// kind beside it, the one message entry around each class's handler, the paint entry and the
// repaint through the parent.
#include "accessible.h"
#include "qvlib.h"

void *CreateRecord(HWND hwnd, SIZE_T cb)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb);
    if (hMem == NULL)
        return NULL;
    // Locked once for the window's whole life: the address stays valid until the free.
    void *pRecord = GlobalLock(hMem);
    if (pRecord == NULL) {
        GlobalFree(hMem);
        return NULL;
    }
    SetWindowLongPtrA(hwnd, SLOT_RECORD, (LONG_PTR)pRecord);
    return pRecord;
}

void *GetRecord(HWND hwnd)
{
    return (void *)GetWindowLongPtrA(hwnd, SLOT_RECORD);
}

void FreeRecord(HWND hwnd, void *pRecord)
{
    HGLOBAL hMem = GlobalHandle(pRecord);
    GlobalUnlock(hMem);
    GlobalFree(hMem);
    // A message that still reaches the window (sent by a host while its children are being
    // destroyed, or a second WM_DESTROY) finds no record and takes the default path.
    SetWindowLongPtrA(hwnd, SLOT_RECORD, 0);
}

BOOL MarkControlKind(HWND hwnd, int nKind)
{
    // Read back: an index past the window's extra bytes stores nothing and reads 0.
    SetWindowLongA(hwnd, SLOT_KIND, nKind);
    return GetWindowLongA(hwnd, SLOT_KIND) == nKind;
}

void *GetControlRecord(HWND hwnd, int nKind)
{
    if (GetWindowLongA(hwnd, SLOT_KIND) != nKind)
        return NULL;
    return GetRecord(hwnd);
}

LRESULT ControlMessage(HWND hwnd, const ControlClass *pClass, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The first WM_CREATE marks the window as this class's; a window whose extra bytes cannot
    // hold the mark is not created.
    BOOL bCreating = FALSE;
    if (msg == WM_CREATE && GetRecord(hwnd) == NULL) {
        if (!MarkControlKind(hwnd, pClass->nKind))
            return -1;
        bCreating = TRUE;
    }
    // Before WM_CREATE has stored the record and after WM_DESTROY has freed it, and for a
    // window whose record another class made, every message goes to the default procedure.
    const void *pRecord = GetControlRecord(hwnd, pClass->nKind);
    if (pRecord == NULL && !bCreating)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    // The description from the record already fetched; WinEvents for what changed (by a
    // command, a key, the repeat timer, a click or a drag), unless the message destroyed the
    // control. WM_ENABLE comes once the window's state has changed: before it, the window was
    // in the other state.
    AccChange change;
    BOOL bWasEnabled = msg == WM_ENABLE ? !EnableFlag(wParam) : IsWindowEnabled(hwnd);
    AccChangeBegin(pClass, pRecord, bWasEnabled, &change);
    LRESULT lResult = pClass->pfnHandle(hwnd, msg, wParam, lParam);
    AccChangeEnd(hwnd, pClass, &change);
    return lResult;
}

LRESULT PaintWindow(HWND hwnd, void (*pfnPaint)(HWND hwnd, HDC hdc))
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    pfnPaint(hwnd, hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

void InvalidateInParent(HWND hwnd)
{
    HWND hwndParent = GetParent(hwnd);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(HWND_DESKTOP, hwndParent, (LPPOINT)&rc, 2);
    InvalidateRect(hwndParent, &rc, TRUE);
}
