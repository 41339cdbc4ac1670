// The ink meter's window procedure: one handler per message.
#include "inkmeter.h"
#include "qvlib.h"

LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Before WM_CREATE has stored the record and after WM_DESTROY has freed it, every message
    // goes to the default procedure.
    if (msg != WM_CREATE && GetInkMeterData(hwnd) == NULL)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CREATE: {
        LRESULT lResult = InkMeterCreate(hwnd);
        if (lResult == 0)
            CreateGreyPalette(hwnd);
        return lResult;
    }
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
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
