// Window classes, system colours and stale handles. A class registered without
// CS_GLOBALCLASS belongs to its module: it is found only with that module's handle.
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

TEST(Classes, RegistrationRules)
{
    HINSTANCE hExe = GetModuleHandleA(NULL);
    WNDCLASSA wc = LocalClass();
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "the same name twice in one module";

    WNDCLASSA info;
    ASSERT_TRUE(GetClassInfoA(hExe, LOCAL_CLASS, &info));
    EXPECT_EQ(info.cbWndExtra, 40);
    EXPECT_EQ(info.lpfnWndProc, PlainProc);
    EXPECT_FALSE(GetClassInfoA(hExe, "QvNoSuchClass", &info));

    HWND hwnd = CreateWindowExA(0, LOCAL_CLASS, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, hExe, NULL);
    ASSERT_NE(hwnd, nullptr);
    char sz[20];
    EXPECT_EQ(GetClassNameA(hwnd, sz, sizeof sz), lstrlenA(LOCAL_CLASS));
    EXPECT_STREQ(sz, LOCAL_CLASS);
    // The extra bytes start zeroed and keep what is stored.
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), 0);
    SetWindowLongPtrA(hwnd, 0, (LONG_PTR)0x12345678);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), (LONG_PTR)0x12345678);
    EXPECT_FALSE(UnregisterClassA(LOCAL_CLASS, hExe)) << "a window of the class still exists";
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClassA(LOCAL_CLASS, hExe));
    EXPECT_FALSE(GetClassInfoA(hExe, LOCAL_CLASS, &info));
    EXPECT_FALSE(UnregisterClassA(LOCAL_CLASS, hExe)) << "already gone";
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

LRESULT CALLBACK RefuseCreateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_CREATE ? -1 : DefWindowProcA(hwnd, message, wParam, lParam);
}

// WM_CREATE returning -1 fails the creation; destroying a window destroys its children,
// WM_DESTROY going to the parent first (the controls free their records there).
TEST(Windows, CreationFailureAndDestructionOrder)
{
    WNDCLASSA wc = LocalClass();
    wc.lpszClassName = "QvRefuseCreate";
    wc.lpfnWndProc = RefuseCreateProc;
    RegisterClassA(&wc);
    HWND hwndHost = CreateHostWindow();
    ASSERT_NE(hwndHost, nullptr);
    EXPECT_EQ(CreateChild("QvRefuseCreate", wc.hInstance, hwndHost, 0, 0, 10, 10), nullptr);

    HWND hwndChild = CreateChild(TEST_HOST_CLASS, wc.hInstance, hwndHost, 0, 0, 10, 10);
    ASSERT_NE(hwndChild, nullptr);
    EXPECT_EQ(GetParent(hwndChild), hwndHost);
    MsgRecorder rec;
    rec.KeepOnly({WM_DESTROY, WM_NCDESTROY});
    rec.Watch(hwndChild);
    rec.Watch(hwndHost, SEQ_ROLE_PARENT);
    EXPECT_TRUE(DestroyWindow(hwndHost));
    EXPECT_SEQ(rec, "parent destroyed with its child",
               {WM_DESTROY, SEQ_PARENT | SEQ_SENT},
               {WM_DESTROY, SEQ_SENT},
               {WM_NCDESTROY, SEQ_SENT},
               {WM_NCDESTROY, SEQ_PARENT | SEQ_SENT});
    EXPECT_FALSE(IsWindow(hwndChild));
    UnregisterClassA("QvRefuseCreate", wc.hInstance);
}

// Where the controls find themselves: the client rectangle starts at 0,0; window rectangles
// and the pointer are in screen coordinates; ScreenToClient converts to a window's client
// coordinates; PtInRect is half-open.
TEST(Windows, Geometry)
{
    HostOptions opt;
    opt.x = 40;
    opt.y = 30;
    HWND hwndHost = CreateHostWindow(opt);
    ASSERT_NE(hwndHost, nullptr);
    HWND hwndChild = CreateChild(TEST_HOST_CLASS, GetModuleHandleA(NULL), hwndHost, 20, 10, 60, 40);
    ASSERT_NE(hwndChild, nullptr);
    RECT rc;
    ASSERT_TRUE(GetClientRect(hwndChild, &rc));
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 60);
    EXPECT_EQ(rc.bottom, 40);
    ASSERT_TRUE(GetWindowRect(hwndChild, &rc));
    EXPECT_EQ(rc.left, 60);
    EXPECT_EQ(rc.top, 40);
    EXPECT_EQ(rc.right, 120);
    EXPECT_EQ(rc.bottom, 80);
    POINT pt = {rc.left, rc.top};
    ASSERT_TRUE(ScreenToClient(hwndHost, &pt));
    EXPECT_EQ(pt.x, 20);
    EXPECT_EQ(pt.y, 10);
    pt = {100, 50};
    ASSERT_TRUE(ScreenToClient(hwndChild, &pt));
    EXPECT_EQ(pt.x, 40);
    EXPECT_EQ(pt.y, 10);

    ASSERT_TRUE(SetCursorPos(100, 50));
    ASSERT_TRUE(GetCursorPos(&pt));
    EXPECT_EQ(pt.x, 100);
    EXPECT_EQ(pt.y, 50);

    ASSERT_TRUE(MoveWindow(hwndChild, 5, 6, 30, 20, TRUE));
    ASSERT_TRUE(GetWindowRect(hwndChild, &rc));
    EXPECT_EQ(rc.left, 45);
    EXPECT_EQ(rc.top, 36);
    EXPECT_EQ(rc.right, 75);
    EXPECT_EQ(rc.bottom, 56);

    RECT rcTest = {0, 0, 10, 10};
    EXPECT_TRUE(PtInRect(&rcTest, POINT{0, 0}));
    EXPECT_TRUE(PtInRect(&rcTest, POINT{9, 9}));
    EXPECT_FALSE(PtInRect(&rcTest, POINT{10, 5}));
    EXPECT_FALSE(PtInRect(&rcTest, POINT{5, 10}));
    EXPECT_FALSE(PtInRect(&rcTest, POINT{-1, 5}));
    DestroyWindow(hwndHost);
    PumpMessages();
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

TEST(StaleHandles, FailWithoutHarm)
{
    HWND hwnd = CreateHostWindow();
    ASSERT_NE(hwnd, nullptr);
    ASSERT_TRUE(DestroyWindow(hwnd));
    PumpMessages();
    HBRUSH hbr = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_TRUE(DeleteObject(hbr));

    // A destroyed window and a handle that never was one.
    for (HWND h : {hwnd, (HWND)(UINT_PTR)0x7FFF0123}) {
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
        EXPECT_FALSE(DestroyWindow(h));
        EXPECT_EQ(GetWindowLongPtrA(h, 0), 0);
        EXPECT_EQ(SetWindowLongPtrA(h, 0, 5), 0);
        char sz[20] = "unchanged";
        EXPECT_EQ(GetClassNameA(h, sz, sizeof sz), 0);
        RECT rc;
        EXPECT_FALSE(GetClientRect(h, &rc));
        EXPECT_FALSE(GetWindowRect(h, &rc));
        EXPECT_FALSE(InvalidateRect(h, NULL, TRUE));
        EXPECT_EQ(SetTimer(h, 1, 100, NULL), 0u);
        EXPECT_FALSE(KillTimer(h, 1));
        EXPECT_EQ(GetParent(h), nullptr);
    }
    EXPECT_FALSE(DeleteObject(hbr)) << "deleted twice";
    HDC hdc = CreateCompatibleDC(NULL);
    EXPECT_EQ(SelectObject(hdc, hbr), nullptr) << "selecting a deleted brush";
    DeleteDC(hdc);
    EXPECT_FALSE(DeleteDC(hdc)) << "deleted twice";
    HHOOK hHook = SetWindowsHookExA(WH_MSGFILTER, PassOnHook, NULL, GetCurrentThreadId());
    ASSERT_NE(hHook, nullptr);
    EXPECT_TRUE(UnhookWindowsHookEx(hHook));
    EXPECT_FALSE(UnhookWindowsHookEx(hHook)) << "unhooked twice";
}

}  // namespace
