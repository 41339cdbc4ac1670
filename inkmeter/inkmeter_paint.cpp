// The ink meter's painting frame.
#include "qvlib.h"

void InkMeterPaint(HWND hwnd, HDC hdc)
{
}
