// The track bar's window procedure: creation and destruction of the record, enabling, and one
// handler per message.
#include "accessible.h"
#include "trackbar.h"

TrackBarData *GetTrackBarData(HWND hwnd)
{
    return (TrackBarData *)GetWindowLongPtrA(hwnd, 0);
}

// The record is a zero-filled moveable block, locked for the window's life. FALSE when it
// cannot be had: the window procedure then fails the creation.
static BOOL TrackBarCreate(HWND hwnd, const CREATESTRUCTA *pcs)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TrackBarData));
    if (hMem == NULL)
        return FALSE;
    TrackBarData *ptb = (TrackBarData *)GlobalLock(hMem);
    if (ptb == NULL) {
        GlobalFree(hMem);
        return FALSE;
    }
    SetWindowLongPtrA(hwnd, 0, (LONG_PTR)ptb);
    TrackBarInitData(hwnd, ptb);
    InstallKeyHook(hwnd, pcs->hInstance);
    return TRUE;
}

static void TrackBarDestroy(HWND hwnd)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    if (ptb == NULL)
        return;  // the creation failed before a record existed
    TrackBarCancel(hwnd, ptb);
    UnhookWindowsHookEx(ptb->hHook);
    FreePicture(ptb->picture);
    HGLOBAL hMem = GlobalHandle(ptb);
    GlobalUnlock(hMem);
    GlobalFree(hMem);
    // A message that still reaches the window (sent by a host while its children are being
    // destroyed, or a second WM_DESTROY) finds no record and takes the default path.
    SetWindowLongPtrA(hwnd, 0, 0);
}

// Only the thumb's look follows the enabled state; commands keep working.
static void TrackBarEnable(HWND hwnd, WPARAM wParam)
{
    GetTrackBarData(hwnd)->bEnabled = EnableFlag(wParam);
    InvalidateInParent(hwnd);
}

static LRESULT TrackBarHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return TrackBarCreate(hwnd, (const CREATESTRUCTA *)lParam) ? 0 : -1;
    case WM_DESTROY:
        TrackBarDestroy(hwnd);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TrackBarFocus(hwnd, msg);
        return 0;
    case WM_ENABLE:
        TrackBarEnable(hwnd, wParam);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        PaintControl(hwnd, hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        TrackBarKeyDown(hwnd, wParam, lParam);
        return 0;
    case WM_KEYUP:
        TrackBarKeyUp(hwnd, wParam);
        return 0;
    case WM_TIMER:
        TrackBarTimer(hwnd);
        return 0;
    case WM_MOUSEMOVE:
        TrackBarMouseMove(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        TrackBarLButtonDown(hwnd, lParam);
        return 0;
    case WM_LBUTTONUP:
        TrackBarLButtonUp(hwnd);
        return 0;
    case WM_CAPTURECHANGED:
        TrackBarCaptureChanged(hwnd);
        return 0;
    case WM_USER:
        // A code wider than 32 bits is no command, like the codes from 12 up.
        return IsWiderThan32Bits(wParam) ? 0 : TrackBarCommand(hwnd, (UINT)wParam, lParam);
    case WM_GETOBJECT:
        return AccGetObject(hwnd, KIND_TRACKBAR, wParam, lParam);
    case WM_SETTEXT:
        return AccSetText(hwnd, wParam, lParam);
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Before WM_CREATE has stored the record and after WM_DESTROY has freed it, every message
    // goes to the default procedure.
    TrackBarData *ptb = GetTrackBarData(hwnd);
    if (msg != WM_CREATE && ptb == NULL)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    // What a screen reader reads, before and after the message: WinEvents for what changed
    // (by a command, a key, the repeat timer, a click or a drag), unless the message destroyed
    // the control.
    AccState before, after;
    if (ptb != NULL)
        TrackBarAccState(ptb, &before);
    LRESULT lResult = TrackBarHandle(hwnd, msg, wParam, lParam);
    if (ptb != NULL && GetTrackBarData(hwnd) == ptb) {
        TrackBarAccState(ptb, &after);
        AccNotifyChanges(hwnd, &before, &after);
    }
    return lResult;
}
