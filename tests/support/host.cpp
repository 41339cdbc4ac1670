// The control library and the host windows of the tests.
#include "host.h"

#include "pump.h"

#include <qvcontrols.h>

const char *const TEST_HOST_CLASS = "QvTestHost";

HMODULE LoadQvLib()
{
    return LoadLibraryA(QV_LIBRARY_FILE);
}

namespace {

// Window extra slot 0: the background colour.
LRESULT CALLBACK HostWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        HBRUSH hbr = CreateSolidBrush((COLORREF)GetWindowLongPtrA(hwnd, 0));
        FillRect((HDC)wParam, &rc, hbr);
        DeleteObject(hbr);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterHostClass()
{
    WNDCLASSA wc;
    HINSTANCE hExe = GetModuleHandleA(NULL);
    if (GetClassInfoA(hExe, TEST_HOST_CLASS, &wc))
        return;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = HostWndProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = hExe;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = TEST_HOST_CLASS;
    RegisterClassA(&wc);
}

HWND CreateHostWindow(const HostOptions &opt)
{
    RegisterHostClass();
    DWORD dwStyle = WS_POPUP | WS_VISIBLE | (opt.bClipChildren ? WS_CLIPCHILDREN : 0);
    HWND hwnd = CreateWindowExA(0, TEST_HOST_CLASS, "host", dwStyle, opt.x, opt.y, opt.cx, opt.cy,
                                NULL, NULL, GetModuleHandleA(NULL), NULL);
    if (hwnd) {
        SetWindowLongPtrA(hwnd, 0, (LONG_PTR)opt.crBack);
        InvalidateRect(hwnd, NULL, TRUE);
        UpdateWindow(hwnd);
    }
    return hwnd;
}

void SetHostColor(HWND hwndHost, COLORREF crBack)
{
    SetWindowLongPtrA(hwndHost, 0, (LONG_PTR)crBack);
}

HWND CreateChild(const char *pszClass, HINSTANCE hInst, HWND hwndParent, int x, int y, int cx,
                 int cy, DWORD dwStyle, int nId)
{
    return CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE | dwStyle, x, y, cx, cy,
                           hwndParent, (HMENU)(INT_PTR)nId, hInst, NULL);
}

COLORREF WindowPixel(HWND hwnd, int x, int y)
{
    HDC hdc = GetDC(hwnd);
    COLORREF cr = GetPixel(hdc, x, y);
    ReleaseDC(hwnd, hdc);
    return cr;
}

void HostTest::SetUp()
{
    m_hLib = LoadQvLib();
    ASSERT_NE(m_hLib, nullptr) << "qvlib.dll not loaded";
    m_hwndHost = CreateHostWindow();
    ASSERT_NE(m_hwndHost, nullptr);
    PumpMessages();
}

void HostTest::TearDown()
{
    if (m_hwndHost && IsWindow(m_hwndHost))
        DestroyWindow(m_hwndHost);
    m_hwndHost = nullptr;
    PumpMessages();
    if (m_hLib)
        FreeLibrary(m_hLib);
    m_hLib = nullptr;
}

HWND HostTest::RecreateHost(const HostOptions &opt)
{
    if (m_hwndHost && IsWindow(m_hwndHost))
        DestroyWindow(m_hwndHost);
    m_hwndHost = CreateHostWindow(opt);
    PumpMessages();
    return m_hwndHost;
}

HWND HostTest::CreateControl(const char *pszClass, int x, int y, int cx, int cy, DWORD dwStyle,
                             int nId)
{
    HWND hwnd = CreateChild(pszClass, m_hLib, m_hwndHost, x, y, cx, cy, dwStyle, nId);
    EXPECT_NE(hwnd, nullptr) << "creating a window of class " << pszClass;
    return hwnd;
}
