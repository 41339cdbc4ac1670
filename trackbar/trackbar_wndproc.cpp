// The track bar's window procedure: one handler per message.
#include "accessible.h"
#include "trackbar.h"

LRESULT TrackBarHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return TrackBarCreate(hwnd, (const CREATESTRUCTA *)lParam);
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
        return TrackBarExtension(hwnd, msg, wParam, lParam);  // the extensions, or the default procedure
    }
}

LRESULT CALLBACK TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlMessage(hwnd, KIND_TRACKBAR, msg, wParam, lParam);
}
