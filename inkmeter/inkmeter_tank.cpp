// The single-tank layout: a flat shaded tank with a bevelled block of ink.
#include "inkmeter.h"

void DrawTankGauge(HWND hwnd, HDC hdc, InkMeterData &data)
{
}
