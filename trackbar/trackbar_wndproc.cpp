// The track bar's window procedure: one handler per message.
#include "accessible.h"
#include "trackbar.h"

static LRESULT TrackBarHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return TrackBarCreate(hwnd, (const CREATESTRUCTA *)lParam);
    case WM_DESTROY:
        TrackBarDestroy(hwnd);
        return 0;
    case WM_NCDESTROY:
        // A window whose WM_CREATE failed after the record was made (a host's procedure in
        // front of this one returned -1) gets no WM_DESTROY, only this.
        TrackBarDestroy(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TrackBarFocus(hwnd, msg);
        return 0;
    case WM_ENABLE:
        TrackBarEnable(hwnd, wParam);
        return 0;
    case WM_PAINT:
        return PaintWindow(hwnd, TrackBarPaint);
    case WM_PRINTCLIENT:  // the picture a paint would show, in the host's DC (WM_PRINT too)
        TrackBarPaint(hwnd, (HDC)wParam);
        return 0;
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
        return AccGetObject(hwnd, &g_trackBarClass, wParam, lParam);
    case WM_SETTEXT:
        return AccSetText(hwnd, wParam, lParam);
    default:
        return TrackBarExtension(hwnd, msg, wParam, lParam);  // the extensions, or the default procedure
    }
}

static LRESULT CALLBACK TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

const ControlClass g_trackBarClass = {KIND_TRACKBAR, QV_TRACKBAR_CLASS, TrackBarWndProc, TrackBarHandle,
                                      TrackBarAccState, TrackBarAccAction};

// The class's kind goes with every message: the shared code never asks the window what it is.
static LRESULT CALLBACK TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlMessage(hwnd, &g_trackBarClass, msg, wParam, lParam);
}
