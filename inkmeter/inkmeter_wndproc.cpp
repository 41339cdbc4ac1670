// The ink meter's window procedure: one handler per message.
#include "accessible.h"
#include "inkmeter.h"

LRESULT InkMeterHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return InkMeterCreate(hwnd);
    case WM_DESTROY:
        InkMeterDestroy(hwnd);
        return 0;
    case WM_ENABLE:
        InkMeterEnable(hwnd, wParam);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        PaintControl(hwnd, hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
        InkMeterClick(hwnd);
        return 0;
    case WM_USER:
        InkMeterCommand(hwnd, wParam, (const InkMeterParams *)lParam);
        InkMeterInvalidate(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_GETOBJECT:
        return AccGetObject(hwnd, KIND_INKMETER, wParam, lParam);
    case WM_SETTEXT:
        return AccSetText(hwnd, wParam, lParam);
    default:
        return InkMeterExtension(hwnd, msg, wParam, lParam);  // the extensions, or the default procedure
    }
}

LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlMessage(hwnd, KIND_INKMETER, msg, wParam, lParam);
}
