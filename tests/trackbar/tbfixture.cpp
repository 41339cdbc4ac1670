#include "tbfixture.h"

// The record is the library's; the test reads it through the slot the control uses.
TrackBarData *GetTrackBarData(HWND hwnd)
{
    return (TrackBarData *)GetWindowLongPtrA(hwnd, 0);
}

void TrackBarTest::SetUp()
{
    HostTest::SetUp();
    HostOptions opt;
    opt.cx = 400;
    opt.cy = 100;
    RecreateHost(opt);
}

HWND TrackBarTest::Create(int cx, int cy, DWORD dwStyle, int x, int y)
{
    return CreateControl(TRACKBAR_CLASS, x, y, cx, cy, dwStyle, 101);
}
