// The per-window records of both classes. A record is the only state a control keeps: it lives
// from WM_CREATE to WM_DESTROY at the address in window extra slot 0.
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
    SetWindowLongPtrA(hwnd, 0, (LONG_PTR)pRecord);
    return pRecord;
}

void *GetRecord(HWND hwnd)
{
    return (void *)GetWindowLongPtrA(hwnd, 0);
}

void FreeRecord(HWND hwnd, void *pRecord)
{
    HGLOBAL hMem = GlobalHandle(pRecord);
    GlobalUnlock(hMem);
    GlobalFree(hMem);
    // A message that still reaches the window (sent by a host while its children are being
    // destroyed, or a second WM_DESTROY) finds no record and takes the default path.
    SetWindowLongPtrA(hwnd, 0, 0);
}
