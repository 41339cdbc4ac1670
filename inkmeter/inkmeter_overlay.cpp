// The overlay step that ends every gauge layout: the low or empty picture from the host's
// module and the percent label.
#include "inkmeter.h"

void DrawOverlay(HWND hwnd, HDC hdc, RECT rcPlace, int depthUnit, InkMeterData &data)
{
}
