// Telling the two controls apart by class name, the one paint entry of both classes, and
// their repaint through the parent.
#include "qvlib.h"

int GetControlKind(HWND hwnd)
{
    char szClass[20];
    szClass[0] = 0;
    GetClassNameA(hwnd, szClass, sizeof szClass);
    return lstrcmpA(szClass, QV_TRACKBAR_CLASS) == 0 ? KIND_TRACKBAR : KIND_INKMETER;
}

void PaintControl(HWND hwnd, HDC hdc)
{
    if (GetControlKind(hwnd) == KIND_TRACKBAR)
        TrackBarPaint(hwnd, hdc);
    else
        InkMeterPaint(hwnd, hdc);
}

void InvalidateInParent(HWND hwnd)
{
    HWND hwndParent = GetParent(hwnd);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(HWND_DESKTOP, hwndParent, (LPPOINT)&rc, 2);
    InvalidateRect(hwndParent, &rc, TRUE);
}
