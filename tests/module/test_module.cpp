// The library's life in a process: loading registers both classes (application-local to the
// library's module), thread notifications change nothing, freeing unregisters them, and
// freeing while a control window still exists completes quietly.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "qvcontrols.h"
#include "testlib.h"

namespace {

bool SameClass(const WNDCLASSA &a, const WNDCLASSA &b)
{
    return a.style == b.style && a.lpfnWndProc == b.lpfnWndProc && a.cbClsExtra == b.cbClsExtra &&
           a.cbWndExtra == b.cbWndExtra && a.hInstance == b.hInstance && a.hIcon == b.hIcon &&
           a.hCursor == b.hCursor && a.hbrBackground == b.hbrBackground &&
           a.lpszMenuName == b.lpszMenuName;
}

TEST(Module, LoadRegistersAndFreeUnregistersBothClasses)
{
    HMODULE hLib = LoadQvLib();
    ASSERT_NE(hLib, nullptr);
    WNDCLASSA wcs[2];
    for (int i = 0; i < 2; i++) {
        const char *name = i == 0 ? QV_INKMETER_CLASS : QV_TRACKBAR_CLASS;
        WNDCLASSA &wc = wcs[i];
        ASSERT_TRUE(GetClassInfoA(hLib, name, &wc)) << name;
        EXPECT_EQ(wc.style, (UINT)(CS_HREDRAW | CS_VREDRAW)) << name;
        EXPECT_EQ(wc.cbWndExtra, 40) << name;
        EXPECT_EQ(wc.cbClsExtra, 0) << name;
        EXPECT_EQ(wc.hbrBackground, nullptr) << name;
        EXPECT_EQ(wc.hIcon, nullptr) << name;
        EXPECT_EQ(wc.lpszMenuName, nullptr) << name;
        EXPECT_EQ(wc.hCursor, LoadCursorA(NULL, IDC_ARROW)) << name;
        EXPECT_EQ(wc.hInstance, hLib) << name;
        // Application-local: unknown with the executable's handle.
        WNDCLASSA wcExe;
        EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(NULL), name, &wcExe)) << name;
    }
    EXPECT_NE(wcs[0].lpfnWndProc, wcs[1].lpfnWndProc) << "one procedure per class";
    ASSERT_TRUE(FreeLibrary(hLib));
    WNDCLASSA wc;
    EXPECT_FALSE(GetClassInfoA(hLib, QV_INKMETER_CLASS, &wc));
    EXPECT_FALSE(GetClassInfoA(hLib, QV_TRACKBAR_CLASS, &wc));
}

TEST(Module, ControlsAreCreatedWithTheLibraryHandleOrNull)
{
    HMODULE hLib = LoadQvLib();
    ASSERT_NE(hLib, nullptr);
    HWND hwndHost = CreateHostWindow();
    ASSERT_NE(hwndHost, nullptr);
    for (const char *name : {QV_INKMETER_CLASS, QV_TRACKBAR_CLASS}) {
        HWND hwnd = CreateChild(name, hLib, hwndHost, 0, 0, 100, 30);
        EXPECT_NE(hwnd, nullptr) << name << " with the library's handle";
        EXPECT_EQ(CreateChild(name, GetModuleHandleA(NULL), hwndHost, 0, 0, 100, 30), nullptr)
            << name << " with the executable's handle";
        HWND hwndNull = CreateChild(name, NULL, hwndHost, 0, 0, 100, 30);
        EXPECT_NE(hwndNull, nullptr) << name << " with a NULL handle";
        DestroyWindow(hwndNull);
        char sz[20];
        GetClassNameA(hwnd, sz, sizeof sz);
        EXPECT_STREQ(sz, name);
        DestroyWindow(hwnd);
    }
    DestroyWindow(hwndHost);
    PumpMessages();
    EXPECT_TRUE(FreeLibrary(hLib));
}

TEST(Module, ThreadNotificationsChangeNothing)
{
    HMODULE hLib = LoadQvLib();
    ASSERT_NE(hLib, nullptr);
    WNDCLASSA wcInk, wcTrack;
    ASSERT_TRUE(GetClassInfoA(hLib, QV_INKMETER_CLASS, &wcInk));
    ASSERT_TRUE(GetClassInfoA(hLib, QV_TRACKBAR_CLASS, &wcTrack));
    auto unchanged = [&](const char *pszWhen) {
        WNDCLASSA wc;
        EXPECT_TRUE(GetClassInfoA(hLib, QV_INKMETER_CLASS, &wc) && SameClass(wc, wcInk)) << pszWhen;
        EXPECT_TRUE(GetClassInfoA(hLib, QV_TRACKBAR_CLASS, &wc) && SameClass(wc, wcTrack)) << pszWhen;
    };

    // The notifications themselves, as the loader makes them.
    DllEntryProc pfnEntry = LibraryEntryPoint(hLib);
    ASSERT_NE(pfnEntry, nullptr);
    EXPECT_TRUE(pfnEntry((HINSTANCE)hLib, DLL_THREAD_ATTACH, NULL));
    unchanged("after DLL_THREAD_ATTACH");
    EXPECT_TRUE(pfnEntry((HINSTANCE)hLib, DLL_THREAD_DETACH, NULL));
    unchanged("after DLL_THREAD_DETACH");

    // A real thread: on Windows the loader notifies the library of its start and end (our
    // loader on Linux does not). The classes are the process's, seen from the thread too.
    bool bSeenFromThread = false;
    std::thread t([&] {
        WNDCLASSA wc;
        bSeenFromThread = GetClassInfoA(hLib, QV_TRACKBAR_CLASS, &wc) && SameClass(wc, wcTrack);
    });
    t.join();
    EXPECT_TRUE(bSeenFromThread);
    unchanged(LOADER_SENDS_THREAD_NOTIFICATIONS ? "after a thread's attach and detach"
                                                : "after a thread (no notifications natively)");
    EXPECT_TRUE(FreeLibrary(hLib));
}

LRESULT CALLBACK DetachedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Freeing the library while an ink meter exists: the detach cannot unregister that class
// (a window of it is alive), fails quietly and still completes. Once the library is gone its
// code is too, on Windows as on Linux, so the window must not reach its procedure again. The
// test lets the control release what it holds first (its own WM_DESTROY handler, called
// directly: record and palette freed, the window still there), then gives the window a
// procedure of the test's, frees the library and destroys the window through that procedure.
TEST(Module, FreeWhileAControlExistsCompletesQuietly)
{
    HMODULE hLib = LoadQvLib();
    ASSERT_NE(hLib, nullptr);
    HWND hwndHost = CreateHostWindow();
    HWND hwndInk = CreateChild(QV_INKMETER_CLASS, hLib, hwndHost, 0, 0, 30, 60);
    ASSERT_NE(hwndInk, nullptr);
    PumpMessages();
    WNDPROC pfnInk = (WNDPROC)GetWindowLongPtrA(hwndInk, GWLP_WNDPROC);
    CallWindowProcA(pfnInk, hwndInk, WM_DESTROY, 0, 0);
    SetWindowLongPtrA(hwndInk, GWLP_WNDPROC, (LONG_PTR)DetachedProc);

    EXPECT_TRUE(FreeLibrary(hLib));
    EXPECT_EQ(GetModuleHandleA(QV_LIBRARY_FILE), nullptr) << "the library is unloaded";
    WNDCLASSA wc;
    EXPECT_FALSE(GetClassInfoA(hLib, QV_TRACKBAR_CLASS, &wc)) << "no window held this class";
    EXPECT_TRUE(IsWindow(hwndInk));

    EXPECT_TRUE(DestroyWindow(hwndHost));
    PumpMessages();
    // The class survived the detach; with its last window gone it can be unregistered now,
    // which also leaves the process clean for loading the library again.
    EXPECT_TRUE(UnregisterClassA(QV_INKMETER_CLASS, hLib)) << "the detach left the ink meter class";

    HMODULE hAgain = LoadQvLib();
    ASSERT_NE(hAgain, nullptr);
    EXPECT_TRUE(GetClassInfoA(hAgain, QV_INKMETER_CLASS, &wc)) << "registered afresh";
    EXPECT_TRUE(FreeLibrary(hAgain));
}

}  // namespace
