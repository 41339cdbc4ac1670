// The ink meter's window procedure: one handler per message.
#include "accessible.h"
#include "inkmeter.h"
#include "qvlib.h"

static LRESULT InkMeterHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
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
    case WM_GETOBJECT:
        return AccGetObject(hwnd, KIND_INKMETER, wParam, lParam);
    case WM_SETTEXT:
        return AccSetText(hwnd, wParam, lParam);
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Before WM_CREATE has stored the record and after WM_DESTROY has freed it, every message
    // goes to the default procedure.
    InkMeterData *pData = GetInkMeterData(hwnd);
    if (msg != WM_CREATE && pData == NULL)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    // What a screen reader reads, before and after the message: WinEvents for what changed
    // (unless the message destroyed the control).
    AccState before, after;
    if (pData != NULL)
        InkMeterAccState(pData, &before);
    LRESULT lResult = InkMeterHandle(hwnd, msg, wParam, lParam);
    if (pData != NULL && GetInkMeterData(hwnd) == pData) {
        InkMeterAccState(pData, &after);
        AccNotifyChanges(hwnd, &before, &after);
    }
    return lResult;
}
