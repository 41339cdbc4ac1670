// The painters' off-screen pictures.
#include "qvlib.h"

// A bitmap of cx by cy pixels for composing a picture that is then copied to hdc. Where the
// device has no palette, a 32-bit DIB section: it takes the same pixels as a bitmap compatible
// with the device and costs far less under Wine, where a bitmap compatible with a window's DC
// asks the display for its format when it is created and again when it is first selected
// (together about 90 us, against about 12 us for the DIB section). A palette device keeps the
// compatible bitmap, whose pixels are the device's own palette entries.
HBITMAP CreatePictureBitmap(HDC hdc, int cx, int cy)
{
    if (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE)
        return CreateCompatibleBitmap(hdc, cx, cy);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down, as the picture is drawn
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void *pvBits = NULL;
    return CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &pvBits, NULL, 0);
}
