// Drawing helpers of both painters: the off-screen pictures that a window keeps from paint to
// paint, separate lines drawn in batches, and the checker pattern of the checkered and pressed
// looks.
#include "qvlib.h"

static BOOL IsPaletteDevice(HDC hdc)
{
    return (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0;
}

// A bitmap of cx by cy pixels for composing a picture that is then copied to hdc. Where the
// device has no palette, a 32-bit DIB section: it takes the same pixels as a bitmap compatible
// with the device and costs less under Wine, where selecting a bitmap compatible with a
// window's DC asks the display for its format (about 50 us). A palette device keeps the
// compatible bitmap, whose pixels are the device's own palette entries.
HBITMAP CreatePictureBitmap(HDC hdc, int cx, int cy)
{
    if (IsPaletteDevice(hdc))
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

HDC KeepPicture(KeptPicture &pic, HDC hdcPaint, int cx, int cy, BOOL bMono)
{
    BOOL bPalette = !bMono && IsPaletteDevice(hdcPaint);
    if (pic.hdc != NULL && pic.cx == cx && pic.cy == cy && pic.bPalette == bPalette)
        return pic.hdc;
    FreePicture(pic);
    HBITMAP hbm = bMono ? CreateBitmap(cx, cy, 1, 1, NULL) : CreatePictureBitmap(hdcPaint, cx, cy);
    if (hbm == NULL)
        return NULL;
    pic.hdc = CreateCompatibleDC(hdcPaint);
    if (pic.hdc == NULL) {
        DeleteObject(hbm);
        return NULL;
    }
    pic.hbm = hbm;
    pic.hbmOld = SelectObject(pic.hdc, hbm);
    pic.cx = cx;
    pic.cy = cy;
    pic.bPalette = bPalette;
    return pic.hdc;
}

void FreePicture(KeptPicture &pic)
{
    if (pic.hdc != NULL) {
        SelectObject(pic.hdc, pic.hbmOld);
        DeleteDC(pic.hdc);
        DeleteObject(pic.hbm);
    }
    pic.hdc = NULL;
    pic.hbm = NULL;
    pic.hbmOld = NULL;
}

void BeginLines(LineBatch &batch, HDC hdc)
{
    batch.hdc = hdc;
    batch.nLines = 0;
}

void AddLine(LineBatch &batch, int x0, int y0, int x1, int y1)
{
    if (batch.nLines == LINE_BATCH)
        EndLines(batch);
    POINT *p = &batch.apt[2 * batch.nLines];
    p[0].x = x0;
    p[0].y = y0;
    p[1].x = x1;
    p[1].y = y1;
    batch.acpt[batch.nLines++] = 2;
}

void AddDot(LineBatch &batch, int x, int y)
{
    AddLine(batch, x, y, x + 1, y);
}

void EndLines(LineBatch &batch)
{
    if (batch.nLines > 0)
        PolyPolyline(batch.hdc, batch.apt, batch.acpt, (DWORD)batch.nLines);
    batch.nLines = 0;
}

// 8 x 8 monochrome checkers, one byte per row padded to a 16-bit word, bit 7 leftmost: 1
// where x + y is even, or where it is odd.
static const BYTE abCheckerEven[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
static const BYTE abCheckerOdd[16] = {0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0};

HBRUSH CreateCheckerPatternBrush(BOOL bOnOdd)
{
    HBITMAP hbm = CreateBitmap(8, 8, 1, 1, bOnOdd ? abCheckerOdd : abCheckerEven);
    HBRUSH hBrush = CreatePatternBrush(hbm);
    DeleteObject(hbm);  // the brush keeps its own copy of the pattern
    return hBrush;
}
