// The multi-bar layout: one bar per ink of an ink set in the 3-D box.
#include "inkmeter.h"

COLORREF GetBarColor(const InkMeterData &data, int i)
{
    return RGB(255, 255, 255);
}

void DrawMultiBarGauge(HWND hwnd, HDC hdc, InkMeterData &data)
{
}
