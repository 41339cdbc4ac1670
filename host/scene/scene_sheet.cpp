// The parent's picture, and the contact sheet: every scene's picture under its name, packed in
// rows. The names are drawn with GDI text into a memory DC and read back like any picture.
#include "scene_picture.h"

#include <algorithm>

bool CaptureClient(HWND hwnd, Picture &pic)
{
    RECT rc;
    if (!GetClientRect(hwnd, &rc)) return false;
    HDC hdc = GetDC(hwnd);
    bool ok = CapturePicture(hdc, 0, 0, rc.right, rc.bottom, pic);
    ReleaseDC(hwnd, hdc);
    return ok;
}

namespace {

const int kGap = 8;
const int kLabel = 18;  // height of a name line
const COLORREF kSheetBack = RGB(224, 224, 224);

bool DrawLabel(const std::string &text, int cx, Picture &out)
{
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, cx, kLabel);
    HGDIOBJ hOldBm = SelectObject(hdc, hbm);
    RECT rc = {0, 0, cx, kLabel};
    HBRUSH hbr = CreateSolidBrush(kSheetBack);
    FillRect(hdc, &rc, hbr);
    DeleteObject(hbr);
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof lf);
    lf.lfHeight = -12;
    lf.lfWeight = FW_BOLD;
    lstrcpyA(lf.lfFaceName, "Arial");
    HFONT hf = CreateFontIndirectA(&lf);
    HGDIOBJ hOldFont = SelectObject(hdc, hf);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    DrawTextA(hdc, text.c_str(), -1, &rc, DT_LEFT | DT_TOP | DT_SINGLELINE);
    bool ok = CapturePicture(hdc, 0, 0, cx, kLabel, out);
    SelectObject(hdc, hOldFont);
    DeleteObject(hf);
    SelectObject(hdc, hOldBm);
    DeleteObject(hbm);
    DeleteDC(hdc);
    ReleaseDC(NULL, hdcScreen);
    return ok;
}

void Paste(Picture &dst, const Picture &src, int x, int y)
{
    for (int r = 0; r < src.cy && y + r < dst.cy; r++)
        for (int c = 0; c < src.cx && x + c < dst.cx; c++)
            dst.px[(size_t)(y + r) * dst.cx + x + c] = src.px[(size_t)r * src.cx + c];
}

}  // namespace

bool WriteContactSheet(const std::string &path, const std::vector<std::string> &names,
                       const std::vector<Picture> &pics, int cxSheet)
{
    // Shelf packing: left to right, a new row when the next picture does not fit.
    std::vector<POINT> at(pics.size());
    int x = kGap, y = kGap, cyRow = 0, cxUsed = 0;
    for (size_t i = 0; i < pics.size(); i++) {
        int cx = std::max(pics[i].cx, 120);
        if (x > kGap && x + cx + kGap > cxSheet) {
            x = kGap;
            y += cyRow + kGap;
            cyRow = 0;
        }
        at[i].x = x;
        at[i].y = y;
        x += cx + kGap;
        cxUsed = std::max(cxUsed, x);
        cyRow = std::max(cyRow, kLabel + pics[i].cy);
    }
    Picture sheet;
    sheet.cx = std::max(cxUsed, 1);
    sheet.cy = y + cyRow + kGap;
    // The pixels are 0x00RRGGBB, a COLORREF is 0x00BBGGRR.
    uint32_t back = (GetRValue(kSheetBack) << 16) | (GetGValue(kSheetBack) << 8) | GetBValue(kSheetBack);
    sheet.px.assign((size_t)sheet.cx * sheet.cy, back);
    for (size_t i = 0; i < pics.size(); i++) {
        Picture label;
        if (DrawLabel(names[i], std::max(pics[i].cx, 120), label)) Paste(sheet, label, at[i].x, at[i].y);
        Paste(sheet, pics[i], at[i].x, at[i].y + kLabel);
    }
    return WritePicturePng(path, sheet);
}
