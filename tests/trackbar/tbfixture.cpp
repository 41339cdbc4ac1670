#include "tbfixture.h"

HMODULE TrackBarTest::hLib = NULL;

// The record is the library's; the test reads it through the same slot the control uses.
TrackBarData *GetTrackBarData(HWND hwnd)
{
    return (TrackBarData *)GetWindowLongPtrA(hwnd, 0);
}

static const char kParentClass[] = "TbTestParent";

void TrackBarTest::SetUpTestSuite()
{
    hLib = LoadLibraryA("qvlib.dll");
    ASSERT_NE(hLib, nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = kParentClass;
    RegisterClassA(&wc);
}

void TrackBarTest::TearDownTestSuite()
{
    UnregisterClassA(kParentClass, GetModuleHandleA(NULL));
    FreeLibrary(hLib);
    hLib = NULL;
}

void TrackBarTest::SetUp()
{
    hParent = CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 100, NULL, NULL,
                              GetModuleHandleA(NULL), NULL);
    ASSERT_NE(hParent, nullptr);
}

void TrackBarTest::TearDown()
{
    DestroyWindow(hParent);
}

HWND TrackBarTest::Create(int cx, int cy, DWORD dwStyle, int x, int y)
{
    HWND hwnd = CreateWindowExA(0, TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE | dwStyle, x, y, cx, cy, hParent,
                                (HMENU)(UINT_PTR)101, hLib, NULL);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
}
