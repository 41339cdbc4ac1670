#include "user_fixture.h"

#include <algorithm>

#include "pump.h"

const char *const PLAIN_CLASS = "QvUserPlain";
LRESULT g_lCreateResult = 0;
std::vector<Seen> g_seen;
std::vector<UINT> g_seenFilter;

namespace {

LRESULT CALLBACK PlainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (std::find(g_seenFilter.begin(), g_seenFilter.end(), message) != g_seenFilter.end())
        g_seen.push_back(Seen{hwnd, message, wParam, lParam});
    if (message == WM_CREATE)
        return g_lCreateResult;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPlainClass()
{
    WNDCLASSA wc;
    HINSTANCE hExe = GetModuleHandleA(NULL);
    if (GetClassInfoA(hExe, PLAIN_CLASS, &wc))
        return;
    ZeroMemory(&wc, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PlainWndProc;
    wc.cbWndExtra = 2 * sizeof(LONG_PTR);
    wc.hInstance = hExe;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = PLAIN_CLASS;
    ASSERT_NE(RegisterClassA(&wc), 0);
}

HWND CreatePlain(HWND hwndParent, int x, int y, int cx, int cy, DWORD dwStyle, int nId, DWORD dwExStyle)
{
    RegisterPlainClass();
    return CreateWindowExA(dwExStyle, PLAIN_CLASS, "plain", dwStyle | (hwndParent ? WS_CHILD : WS_POPUP), x, y,
                           cx, cy, hwndParent, (HMENU)(INT_PTR)nId, GetModuleHandleA(NULL), NULL);
}

void UserTest::SetUp()
{
    RegisterPlainClass();
    g_lCreateResult = 0;
    g_seen.clear();
    g_seenFilter.clear();
    PumpMessages();
}

void UserTest::TearDown()
{
    g_seenFilter.clear();
    for (HWND h : m_tops)
        if (IsWindow(h))
            DestroyWindow(h);
    m_tops.clear();
    PumpMessages();
}

HWND UserTest::Top(int x, int y, int cx, int cy, DWORD dwStyle)
{
    HWND h = CreatePlain(NULL, x, y, cx, cy, dwStyle);
    EXPECT_NE(h, nullptr);
    m_tops.push_back(h);
    return h;
}
