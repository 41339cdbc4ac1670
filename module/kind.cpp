// Telling the two controls apart by class name, the one paint entry of both classes, and
// their repaint through the parent.
#include "qvlib.h"

BOOL HasClassName(HWND hwnd, LPCSTR pszClass)
{
    char szClass[20];
    szClass[0] = 0;
    GetClassNameA(hwnd, szClass, sizeof szClass);
    return lstrcmpA(szClass, pszClass) == 0;
}

int GetControlKind(HWND hwnd)
{
    return HasClassName(hwnd, QV_TRACKBAR_CLASS) ? KIND_TRACKBAR : KIND_INKMETER;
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
