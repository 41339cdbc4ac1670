#include "tbfixture.h"

#include <sstream>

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
    opt.crBack = CLR_SENTINEL;
    RecreateHost(opt);
}

HWND TrackBarTest::Create(int cx, int cy, DWORD dwStyle, int x, int y)
{
    return CreateControl(QV_TRACKBAR_CLASS, x, y, cx, cy, dwStyle, 101);
}

char PixelChar(COLORREF cr)
{
    if (cr == RGB(0, 128, 128))
        return '.';
    if (cr == RGB(255, 127, 127))
        return '*';
    if (cr == CLR_SENTINEL)
        return 'x';
    if (cr == GetSysColor(COLOR_BTNSHADOW))
        return 'S';
    if (cr == GetSysColor(COLOR_BTNHIGHLIGHT))
        return 'H';
    if (cr == GetSysColor(COLOR_WINDOWTEXT))
        return 'T';
    if (cr == GetSysColor(COLOR_BTNFACE))
        return 'F';
    return '?';
}

std::vector<std::string> ScreenArt(HWND hwnd, int x0, int y0, int cx, int cy)
{
    std::vector<std::string> rows;
    HDC hdc = GetDC(hwnd);
    for (int y = y0; y < y0 + cy; y++) {
        std::string row;
        for (int x = x0; x < x0 + cx; x++)
            row += PixelChar(GetPixel(hdc, x, y));
        rows.push_back(row);
    }
    ReleaseDC(hwnd, hdc);
    return rows;
}

void ExpectArt(HWND hwnd, int x0, int y0, const std::vector<std::string> &want, const char *what)
{
    int cx = want.empty() ? 0 : (int)want[0].size();
    std::vector<std::string> got = ScreenArt(hwnd, x0, y0, cx, (int)want.size());
    if (got == want)
        return;
    std::ostringstream os;
    os << what << ": screen differs at (" << x0 << ", " << y0 << ")\n    expected" << std::string(cx > 6 ? cx - 6 : 1, ' ')
       << "  recorded\n";
    for (size_t i = 0; i < want.size(); i++)
        os << (got[i] == want[i] ? "   " : ">> ") << want[i] << "  " << got[i] << "  row " << y0 + (int)i << "\n";
    ADD_FAILURE() << os.str();
}
