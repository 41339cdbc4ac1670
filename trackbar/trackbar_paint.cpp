// The track bar's painting.
#include "qvlib.h"

void TrackBarPaint(HWND hwnd, HDC hdc)
{
}
