// The track bar's painting.
#include "trackbar.h"

void TrackBarPaint(HWND hwnd, HDC hdc)
{
}
