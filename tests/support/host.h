// The control library and a host window for the controls.
#ifndef QV_TESTS_HOST_H
#define QV_TESTS_HOST_H

#include <windows.h>

#include <gtest/gtest.h>

// LoadLibraryA("qvlib.dll"): natively our loader opens libqvlib.so beside the test program.
HMODULE LoadQvLib();

// The class of the host windows: a frameless top-level window that fills its background with
// its own colour on WM_ERASEBKGND and paints nothing else. Registered in the test program's
// module on first use.
extern const char *const TEST_HOST_CLASS;
void RegisterHostClass();

struct HostOptions {
    int cx = 240;
    int cy = 120;
    COLORREF crBack = RGB(0, 128, 0);
    bool bClipChildren = false;  // WS_CLIPCHILDREN
    int x = 40;                  // screen position
    int y = 30;
};

HWND CreateHostWindow(const HostOptions &opt = HostOptions());
void SetHostColor(HWND hwndHost, COLORREF crBack);  // takes effect at the next erase

// A child window of a class of the given module (the library's for the controls).
HWND CreateChild(const char *pszClass, HINSTANCE hInst, HWND hwndParent, int x, int y, int cx,
                 int cy, DWORD dwStyle = 0, int nId = 0);

// What the screen shows at a client point of hwnd, read back with GetDC + GetPixel.
COLORREF WindowPixel(HWND hwnd, int x, int y);

// Loads the library for the test and gives it a host window; destroys what the test created.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the host window (the default one is 240 x 120, green, not clipping children).
    HWND RecreateHost(const HostOptions &opt);
    // A control (or any class of the library) in the host, by class name, with the library's
    // module handle; visible child with dwStyle added.
    HWND CreateControl(const char *pszClass, int x, int y, int cx, int cy, DWORD dwStyle = 0,
                       int nId = 0);

    HMODULE m_hLib = nullptr;
    HWND m_hwndHost = nullptr;
};

#endif
