#include "inkmeter_fixture.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>

namespace inkmeter_test {

namespace {

const char kParentClass[] = "QVInkMeterTestParent";
std::vector<Notification> g_sent;
HBITMAP g_hbmBack = NULL;  // the parent's background, painted by WM_PAINT
int g_cxBack = 0, g_cyBack = 0;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HDC hdcMem = CreateCompatibleDC(hdc);
        HGDIOBJ hOld = SelectObject(hdcMem, g_hbmBack);
        BitBlt(hdc, 0, 0, g_cxBack, g_cyBack, hdcMem, 0, 0, SRCCOPY);
        SelectObject(hdcMem, hOld);
        DeleteDC(hdcMem);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        g_sent.push_back({msg, wParam, lParam});
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

HBITMAP MakeBackground(int cx, int cy)
{
    uint32_t *pdw = NULL;
    HBITMAP hbm = CreateDib32(NULL, cx, cy, &pdw);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            COLORREF cr = ParentBackground(x, y);
            pdw[(size_t)y * cx + x] = (GetRValue(cr) << 16) | (GetGValue(cr) << 8) | GetBValue(cr);
        }
    return hbm;
}

}  // namespace

HMODULE InkMeterTest::hLib = NULL;

COLORREF ParentBackground(int x, int y)
{
    return RGB((x * 7) & 0xFF, (y * 5) & 0xFF, 200 + ((x + y) & 31));
}

Pixels ReadClient(HWND hwnd, int cx, int cy)
{
    Pixels p;
    p.cx = cx;
    p.cy = cy;
    p.v.resize((size_t)cx * cy);
    Picture pic;
    HDC hdc = GetDC(hwnd);
    bool ok = CapturePicture(hdc, 0, 0, cx, cy, pic);
    ReleaseDC(hwnd, hdc);
    if (ok)
        for (size_t i = 0; i < p.v.size(); i++)
            p.v[i] = RGB((pic.px[i] >> 16) & 0xFF, (pic.px[i] >> 8) & 0xFF, pic.px[i] & 0xFF);
    return p;
}

Picture ToPicture(const Pixels &p)
{
    Picture pic;
    pic.cx = p.cx;
    pic.cy = p.cy;
    pic.px.resize(p.v.size());
    for (size_t i = 0; i < p.v.size(); i++)
        pic.px[i] = ((uint32_t)GetRValue(p.v[i]) << 16) | ((uint32_t)GetGValue(p.v[i]) << 8) | GetBValue(p.v[i]);
    return pic;
}

uint64_t HashPixels(const Pixels &p)
{
    return HashPicture(ToPicture(p));
}

std::string Sketch(const Pixels &p, int x0, int y0, int x1, int y1)
{
    static const std::map<COLORREF, char> kNamed = {
        {kBlack, '#'}, {kWhite, '.'}, {kFace, 'f'}, {kShadow, 's'}, {IM_CLR_KEY, 'k'},
        {RGB(0, 255, 255), 'c'}, {RGB(255, 0, 255), 'm'}, {RGB(255, 255, 0), 'y'},
        {RGB(128, 255, 255), 'C'}, {RGB(255, 128, 255), 'M'}, {RGB(128, 128, 0), 'Y'},
    };
    std::string s;
    char buf[16];
    for (int y = y0; y < y1; y++) {
        snprintf(buf, sizeof buf, "%3d ", y);
        s += buf;
        for (int x = x0; x < x1; x++) {
            COLORREF cr = p.at(x, y);
            auto it = kNamed.find(cr);
            if (it != kNamed.end())
                s += it->second;
            else if (p.ShowsParent(x, y))
                s += ' ';  // parent shows through (only meaningful for parent coordinates)
            else
                s += '?';
        }
        s += '\n';
    }
    return s;
}

void ExpectPicture(const Pixels &p, uint64_t hash, const char *pszName)
{
    uint64_t h = HashPixels(p);
    if (h == hash)
        return;
    std::string file = "inkmeter-";
    for (const char *pc = pszName; *pc; pc++)
        file += isalnum((unsigned char)*pc) ? *pc : '-';
    ADD_FAILURE() << pszName << ": hash 0x" << std::hex << h << ", expected 0x" << hash << "; picture in "
                  << DumpPictures(file, ToPicture(p)) << "\n" << Sketch(p, 0, 0, p.cx, p.cy);
}

void InkMeterTest::SetUpTestSuite()
{
    hLib = LoadLibraryA(QV_LIBRARY_FILE);
    ASSERT_NE(hLib, nullptr);
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = kParentClass;
    RegisterClassA(&wc);
}

void InkMeterTest::TearDownTestSuite()
{
    UnregisterClassA(kParentClass, GetModuleHandleA(NULL));
    FreeLibrary(hLib);
    hLib = NULL;
}

void InkMeterTest::TearDown()
{
    if (hwndParent)
        DestroyWindow(hwndParent);
    hwndParent = hwndMeter = NULL;
    if (g_hbmBack)
        DeleteObject(g_hbmBack);
    g_hbmBack = NULL;
    g_sent.clear();
}

HWND InkMeterTest::Create(int cx, int cy, int x, int y, int cxParent, int cyParent)
{
    if (cxParent == 0)
        cxParent = x + cx + 10;
    if (cyParent == 0)
        cyParent = y + cy + 10;
    g_cxBack = cxParent;
    g_cyBack = cyParent;
    g_hbmBack = MakeBackground(cxParent, cyParent);
    g_sent.clear();
    // No WS_CLIPCHILDREN: a transparent control is repainted through its parent.
    hwndParent = CreateWindowExA(0, kParentClass, "parent", WS_POPUP | WS_VISIBLE, 0, 0, cxParent, cyParent,
                                 NULL, NULL, GetModuleHandleA(NULL), NULL);
    hwndMeter = CreateWindowExA(0, QV_INKMETER_CLASS, "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hwndParent,
                                (HMENU)7, hLib, NULL);
    rcMeter = {x, y, x + cx, y + cy};
    return hwndMeter;
}

LRESULT InkMeterTest::Send(WPARAM code, const InkMeterParams *block)
{
    return SendMessageA(hwndMeter, WM_USER, code, (LPARAM)block);
}

Pixels InkMeterTest::Paint()
{
    UpdateWindow(hwndParent);
    Pixels p = ReadClient(hwndMeter, rcMeter.right - rcMeter.left, rcMeter.bottom - rcMeter.top);
    p.ox = rcMeter.left;
    p.oy = rcMeter.top;
    return p;
}

std::vector<Notification> &InkMeterTest::Sent()
{
    return g_sent;
}

}  // namespace inkmeter_test
