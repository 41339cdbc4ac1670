#include "overlay_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace overlay_test {

namespace {

HMODULE LoadModule(const char *name)
{
    HMODULE h = LoadLibraryA(name);
    EXPECT_NE(h, nullptr) << name;
    return h;
}

const char kPlainClass[] = "QVOverlayTestPlain";

}  // namespace

HMODULE OverlayModule()
{
    static HMODULE h = LoadModule(QV_OVERLAY_FILE);
    return h;
}

HMODULE NoPicturesModule()
{
    static HMODULE h = LoadModule("qvnopics.dll");
    return h;
}

HMODULE LowPicturesModule()
{
    static HMODULE h = LoadModule("qvlowpics.dll");
    return h;
}

HMODULE OddPicturesModule()
{
    static HMODULE h = LoadModule("qvoddpics.dll");
    return h;
}

Surface::Surface(int cx, int cy) : cx_(cx), cy_(cy), pvBits_(NULL)
{
    hdc_ = CreateCompatibleDC(NULL);
    hbm_ = CreateDib32(hdc_, cx, cy, &pvBits_);
    hOld_ = SelectObject(hdc_, hbm_);
    Fill(kSentinel);
}

Surface::~Surface()
{
    SelectObject(hdc_, hOld_);
    DeleteObject(hbm_);
    DeleteDC(hdc_);
}

void Surface::Fill(COLORREF cr)
{
    GdiFlush();
    DWORD dw = (GetRValue(cr) << 16) | (GetGValue(cr) << 8) | GetBValue(cr);
    uint32_t *pdw = pvBits_;
    for (int i = 0; i < cx_ * cy_; i++)
        pdw[i] = dw;
}

Pixels Surface::Read() const
{
    GdiFlush();
    Pixels p;
    p.cx = cx_;
    p.cy = cy_;
    p.v.resize((size_t)cx_ * cy_);
    const uint32_t *pdw = pvBits_;
    for (size_t i = 0; i < p.v.size(); i++)
        p.v[i] = RGB((pdw[i] >> 16) & 0xFF, (pdw[i] >> 8) & 0xFF, pdw[i] & 0xFF);
    return p;
}

PlainWindow::PlainWindow(int cx, int cy)
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc;
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = kPlainClass;
        registered = RegisterClassA(&wc) != 0;
    }
    // A popup without border or caption: the window rectangle is the client rectangle.
    hwnd_ = CreateWindowExA(0, kPlainClass, "", WS_POPUP, 0, 0, cx, cy, NULL, NULL,
                            GetModuleHandleA(NULL), NULL);
    EXPECT_NE(hwnd_, nullptr);
}

PlainWindow::~PlainWindow()
{
    DestroyWindow(hwnd_);
}

InkMeterData NewRecord(int code, HMODULE hRes, int cx, int cy)
{
    InkMeterData d;
    memset(&d, 0, sizeof d);
    d.nDispCode = code;
    d.bEnabled = 1;
    SetRect(&d.rcClient, 0, 0, cx, cy);
    d.hInstRes = hRes;
    d.bShowLabel = 1;
    d.nCtrlId = -1;
    d.crBack = IM_CLR_KEY;
    return d;
}

Pixels LoadPicture(HMODULE h, int nId)
{
    Pixels p;
    HBITMAP hbm = LoadBitmapA(h, MAKEINTRESOURCEA(nId));
    EXPECT_NE(hbm, nullptr) << nId;
    if (!hbm)
        return p;
    BITMAP bm;
    GetObjectA(hbm, sizeof bm, &bm);
    Surface s(bm.bmWidth, bm.bmHeight);
    HDC hdcMem = CreateCompatibleDC(s.dc());
    HGDIOBJ hOld = SelectObject(hdcMem, hbm);
    // A monochrome mask expands to the surface's text (black) and background (white) colours.
    BitBlt(s.dc(), 0, 0, bm.bmWidth, bm.bmHeight, hdcMem, 0, 0, SRCCOPY);
    SelectObject(hdcMem, hOld);
    DeleteDC(hdcMem);
    DeleteObject(hbm);
    return s.Read();
}

void Compose(Pixels &dst, const Pixels &picture, const Pixels &mask, int x, int y, int s)
{
    for (int j = 0; j < s; j++)
        for (int i = 0; i < s; i++) {
            int xd = x + i, yd = y + j;
            if (xd < 0 || yd < 0 || xd >= dst.cx || yd >= dst.cy)
                continue;
            COLORREF &d = dst.v[(size_t)yd * dst.cx + xd];
            d = ((d | ~mask.at(i, j)) & picture.at(i, j)) & 0xFFFFFF;
        }
}

void Paste(Pixels &dst, const Pixels &src, int x, int y)
{
    for (int j = 0; j < src.cy; j++)
        for (int i = 0; i < src.cx; i++) {
            int xd = x + i, yd = y + j;
            if (xd >= 0 && yd >= 0 && xd < dst.cx && yd < dst.cy)
                dst.v[(size_t)yd * dst.cx + xd] = src.at(i, j);
        }
}

Pixels RenderLabel(const char *text, int cx, int nPoints, int nForm)
{
    Surface s(cx, LABEL_CY);
    BOOL bWide = nForm == LABEL_WIDE;
    s.Fill(bWide ? GetSysColor(COLOR_BTNFACE) : kWhite);
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -MulDiv(nPoints, 96, 72);
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    strcpy(lf.lfFaceName, "Arial");
    HFONT hFont = CreateFontIndirectA(&lf);
    HGDIOBJ hOld = SelectObject(s.dc(), hFont);
    SetBkColor(s.dc(), bWide ? GetSysColor(COLOR_BTNFACE) : kWhite);
    SetTextColor(s.dc(), bWide ? GetSysColor(COLOR_WINDOWTEXT) : kBlack);
    RECT rc = {0, 0, cx, LABEL_CY};
    DrawTextA(s.dc(), text, -1, &rc, DT_CENTER);
    SelectObject(s.dc(), hOld);
    DeleteObject(hFont);
    return s.Read();
}

Pixels Uniform(int cx, int cy, COLORREF cr)
{
    Pixels p;
    p.cx = cx;
    p.cy = cy;
    p.v.assign((size_t)cx * cy, cr);
    return p;
}

::testing::AssertionResult SamePixels(const Pixels &expected, const Pixels &actual)
{
    if (expected.cx != actual.cx || expected.cy != actual.cy)
        return ::testing::AssertionFailure() << "size " << actual.cx << "x" << actual.cy
                                             << ", expected " << expected.cx << "x" << expected.cy;
    int nDiff = 0;
    std::string first;
    for (int y = 0; y < actual.cy; y++)
        for (int x = 0; x < actual.cx; x++)
            if (expected.at(x, y) != actual.at(x, y)) {
                if (nDiff++ < 8) {
                    char buf[80];
                    snprintf(buf, sizeof buf, " (%d,%d) %06lX/%06lX", x, y,
                             (unsigned long)actual.at(x, y), (unsigned long)expected.at(x, y));
                    first += buf;
                }
            }
    if (nDiff == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nDiff << " pixels differ (actual/expected):" << first;
}

}  // namespace overlay_test
