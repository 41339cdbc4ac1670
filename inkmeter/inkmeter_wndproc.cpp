// The ink meter's window procedure: one handler per message.
#include "accessible.h"
#include "inkmeter.h"

static LRESULT InkMeterHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return InkMeterCreate(hwnd);
    case WM_DESTROY:
        InkMeterDestroy(hwnd);
        return 0;
    case WM_NCDESTROY:
        // A window whose WM_CREATE failed after the record was made (a host's procedure in
        // front of this one returned -1) gets no WM_DESTROY, only this.
        InkMeterDestroy(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_ENABLE:
        InkMeterEnable(hwnd, wParam);
        return 0;
    case WM_PAINT:
        return PaintWindow(hwnd, InkMeterPaint);
    case WM_PRINTCLIENT:  // the picture a paint would show, in the host's DC (WM_PRINT too)
        InkMeterPaint(hwnd, (HDC)wParam);
        return 0;
    case WM_LBUTTONDOWN:
        InkMeterClick(hwnd);
        return 0;
    case WM_USER:
        InkMeterCommand(hwnd, wParam, (const InkMeterParams *)lParam);
        InkMeterInvalidate(hwnd);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_GETOBJECT:
        return AccGetObject(hwnd, &g_inkMeterClass, wParam, lParam);
    case WM_SETTEXT:
        return AccSetText(hwnd, wParam, lParam);
    default:
        return InkMeterExtension(hwnd, msg, wParam, lParam);  // the extensions, or the default procedure
    }
}

static LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

const ControlClass g_inkMeterClass = {KIND_INKMETER, QV_INKMETER_CLASS, InkMeterWndProc, InkMeterHandle,
                                      InkMeterAccState, NULL};

// The class's kind goes with every message: the shared code never asks the window what it is.
static LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlMessage(hwnd, &g_inkMeterClass, msg, wParam, lParam);
}
