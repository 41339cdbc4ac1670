// Window classes, default handling, the pointer, system colours and stale handles of every
// kind. A class registered without CS_GLOBALCLASS belongs to its module: it is found only with
// that module's handle. (Destruction order, creation failure, window data, geometry and stale
// window handles in depth are checked in test_windows.cpp.)
#include <gtest/gtest.h>

#include "testlib.h"

namespace {

const char *const LOCAL_CLASS = "QvLocalClass";

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

WNDCLASSA LocalClass()
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = PlainProc;
    wc.cbWndExtra = 40;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = LOCAL_CLASS;
    return wc;
}

LRESULT CALLBACK PassOnHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

// The same name in two modules is two classes; each is found only with its own module's
// handle (the library is just another module here).
TEST(Classes, LocalClassBelongsToItsModule)
{
    HMODULE hLib = LoadQvLib();
    ASSERT_NE(hLib, nullptr);
    HINSTANCE hExe = GetModuleHandleA(NULL);
    WNDCLASSA wc = LocalClass();
    ASSERT_NE(RegisterClassA(&wc), 0);
    WNDCLASSA info;
    EXPECT_FALSE(GetClassInfoA(hLib, LOCAL_CLASS, &info));
    EXPECT_EQ(CreateWindowExA(0, LOCAL_CLASS, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, hLib, NULL), nullptr);

    wc.hInstance = hLib;
    wc.lpfnWndProc = DefWindowProcA;
    wc.cbWndExtra = 8;
    ASSERT_NE(RegisterClassA(&wc), 0) << "the same name for another module";
    ASSERT_TRUE(GetClassInfoA(hLib, LOCAL_CLASS, &info));
    EXPECT_EQ(info.cbWndExtra, 8);
    ASSERT_TRUE(GetClassInfoA(hExe, LOCAL_CLASS, &info));
    EXPECT_EQ(info.cbWndExtra, 40);
    EXPECT_TRUE(UnregisterClassA(LOCAL_CLASS, hLib));
    EXPECT_TRUE(GetClassInfoA(hExe, LOCAL_CLASS, &info)) << "the other module's class stays";
    EXPECT_TRUE(UnregisterClassA(LOCAL_CLASS, hExe));
    FreeLibrary(hLib);
}

// The track bar reads the pointer with GetCursorPos and converts it with ScreenToClient.
TEST(Windows, PointerPositionIsInScreenCoordinates)
{
    HWND hwndHost = CreateHostWindow();  // at (40, 30)
    ASSERT_NE(hwndHost, nullptr);
    ASSERT_TRUE(SetCursorPos(100, 50));
    POINT pt;
    ASSERT_TRUE(GetCursorPos(&pt));
    EXPECT_EQ(pt.x, 100);
    EXPECT_EQ(pt.y, 50);
    ASSERT_TRUE(ScreenToClient(hwndHost, &pt));
    EXPECT_EQ(pt.x, 60);
    EXPECT_EQ(pt.y, 20);
    DestroyWindow(hwndHost);
}

// What the controls leave to DefWindowProcA: no background erase without a class brush, and
// no keys asked of a dialog.
TEST(Windows, DefaultHandlingOfEraseAndDialogCode)
{
    HWND hwndHost = CreateHostWindow();
    ASSERT_NE(hwndHost, nullptr);
    WNDCLASSA wc = LocalClass();
    wc.lpszClassName = "QvNoBrush";
    RegisterClassA(&wc);
    HWND hwnd = CreateChild("QvNoBrush", wc.hInstance, hwndHost, 10, 10, 20, 20);
    ASSERT_NE(hwnd, nullptr);
    PumpMessages();
    COLORREF crBefore = WindowPixel(hwnd, 5, 5);
    HDC hdc = GetDC(hwnd);
    EXPECT_EQ(DefWindowProcA(hwnd, WM_ERASEBKGND, (WPARAM)hdc, 0), 0);
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(WindowPixel(hwnd, 5, 5), crBefore);
    EXPECT_EQ(DefWindowProcA(hwnd, WM_GETDLGCODE, 0, 0), 0);
    DestroyWindow(hwndHost);
    UnregisterClassA("QvNoBrush", wc.hInstance);
    PumpMessages();
}

TEST(Classes, NameTruncatedToTheBuffer)
{
    RegisterHostClass();  // "QvTestHost"
    HWND hwnd = CreateHostWindow();
    ASSERT_NE(hwnd, nullptr);
    char sz[8];
    EXPECT_EQ(GetClassNameA(hwnd, sz, sizeof sz), 7);
    EXPECT_STREQ(sz, "QvTestH");
    DestroyWindow(hwnd);
}

TEST(SystemColors, ClassicScheme)
{
    struct {
        int nIndex;
        COLORREF cr;
    } const colors[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},   {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},      {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_3DDKSHADOW, RGB(0, 0, 0)},      {COLOR_3DLIGHT, RGB(192, 192, 192)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},     {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    };
    for (const auto &c : colors)
        EXPECT_EQ(GetSysColor(c.nIndex), c.cr) << "index " << c.nIndex;
}

// Handles that never were valid, and GDI objects, DCs and hooks used after their end.
TEST(StaleHandles, FailWithoutHarm)
{
    HWND hwndNever = (HWND)(UINT_PTR)0x7FFF0123;
    EXPECT_FALSE(IsWindow(hwndNever));
    EXPECT_EQ(SendMessageA(hwndNever, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(hwndNever, WM_USER, 0, 0));
    EXPECT_EQ(GetWindowLongPtrA(hwndNever, 0), 0);
    char sz[20] = "unchanged";
    EXPECT_EQ(GetClassNameA(hwndNever, sz, sizeof sz), 0);
    EXPECT_FALSE(KillTimer(hwndNever, 1));
    EXPECT_FALSE(DestroyWindow(hwndNever));

    HBRUSH hbr = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_TRUE(DeleteObject(hbr));
    EXPECT_FALSE(DeleteObject(hbr)) << "deleted twice";
    HDC hdc = CreateCompatibleDC(NULL);
    EXPECT_EQ(SelectObject(hdc, hbr), nullptr) << "selecting a deleted brush";
    DeleteDC(hdc);
    EXPECT_FALSE(DeleteDC(hdc)) << "deleted twice";
    EXPECT_EQ(SelectObject(hdc, GetStockObject(BLACK_BRUSH)), nullptr) << "selecting into a deleted DC";
    HHOOK hHook = SetWindowsHookExA(WH_MSGFILTER, PassOnHook, NULL, GetCurrentThreadId());
    ASSERT_NE(hHook, nullptr);
    EXPECT_TRUE(UnhookWindowsHookEx(hHook));
    EXPECT_FALSE(UnhookWindowsHookEx(hHook)) << "unhooked twice";
}

}  // namespace
