// OLEACC and OLEAUT32 loaded by the library only when a client first asks for a control's
// object, UIAutomationCore only when a client first asks for its provider, and each from the
// system directory: a host that never meets a screen reader loads none, and stand-ins of all
// three beside the program (where the search path finds a DLL first) are never loaded. The program imports neither itself: it reaches oleacc's ObjectFromLresult
// through the module the library loaded.
#define CINTERFACE
#define COBJMACROS
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "qvcontrols.h"

#ifndef UiaRootObjectId
#define UiaRootObjectId -25  // WM_GETOBJECT's object id for a UI Automation provider
#endif

namespace {

std::string Lower(std::string s)
{
    for (char &c : s)
        c = (char)tolower((unsigned char)c);
    for (char &c : s)
        if (c == '\\')
            c = '/';
    return s;
}

// The directory of a loaded module's file.
std::string ModuleDir(HMODULE h)
{
    char sz[MAX_PATH];
    DWORD n = GetModuleFileNameA(h, sz, sizeof sz);
    std::string s = Lower(std::string(sz, n));
    size_t slash = s.find_last_of('/');
    return slash == std::string::npos ? std::string() : s.substr(0, slash);
}

std::string SystemDir()
{
    char sz[MAX_PATH];
    UINT n = GetSystemDirectoryA(sz, sizeof sz);
    return Lower(std::string(sz, n));
}

std::string StandInsLoaded()
{
    char sz[64];
    DWORD n = GetEnvironmentVariableA("QV_STANDIN_LOADED", sz, sizeof sz);
    return n > 0 && n < sizeof sz ? std::string(sz, n) : std::string();
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

const char *const kModules[] = {"oleacc.dll", "oleaut32.dll"};
const char *const kUia = "uiautomationcore.dll";

TEST(LazySystemLibraries, LoadedAtTheFirstObjectAndOnlyFromTheSystemDirectory)
{
    ASSERT_EQ(StandInsLoaded(), "");
    for (const char *pszModule : kModules)
        ASSERT_EQ(GetModuleHandleA(pszModule), nullptr) << pszModule << " before the library";
    ASSERT_EQ(GetModuleHandleA(kUia), nullptr);
    HMODULE hLib = LoadLibraryA("qvlib.dll");
    ASSERT_NE(hLib, nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvLazyHost";
    RegisterClassA(&wc);
    HWND hwndHost = CreateWindowExA(0, "QvLazyHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, NULL, NULL,
                                    wc.hInstance, NULL);
    HWND hwnd = CreateWindowExA(0, QV_TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE, 5, 5, 129, 30, hwndHost, NULL,
                                hLib, NULL);
    ASSERT_NE(hwnd, nullptr);
    HWND hwndMeter = CreateWindowExA(0, QV_INKMETER_CLASS, "", WS_CHILD | WS_VISIBLE, 140, 5, 40, 50, hwndHost,
                                     NULL, hLib, NULL);
    ASSERT_NE(hwndMeter, nullptr);
    // Everything a host does without a client: commands, notifications, painting.
    SendMessageA(hwnd, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 10));
    SendMessageA(hwnd, WM_USER, TBC_STEP, TBSTEP_TOWARD_MAX);
    SetWindowTextA(hwnd, "Quality");
    UpdateWindow(hwndHost);
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    // Another object id goes to the default procedure and loads nothing either.
    SendMessageA(hwnd, WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_WINDOW);
    for (const char *pszModule : kModules)
        EXPECT_EQ(GetModuleHandleA(pszModule), nullptr) << pszModule << " with no client";
    EXPECT_EQ(GetModuleHandleA(kUia), nullptr);

    LRESULT lResult = SendMessageA(hwnd, WM_GETOBJECT, 0, (LPARAM)(DWORD)OBJID_CLIENT);
    EXPECT_GT(lResult, 0);
    for (const char *pszModule : kModules) {
        HMODULE h = GetModuleHandleA(pszModule);
        ASSERT_NE(h, nullptr) << pszModule << " after the first object";
        EXPECT_EQ(ModuleDir(h), SystemDir()) << pszModule;
    }
    EXPECT_EQ(StandInsLoaded(), "") << "a stand-in beside the program was loaded";
    EXPECT_EQ(GetModuleHandleA(kUia), nullptr) << "no UI Automation client yet";

    // The object works through the system's oleacc.
    typedef HRESULT(WINAPI * ObjectFromLresultProc)(LRESULT, REFIID, WPARAM, void **);
    ObjectFromLresultProc pfn = (ObjectFromLresultProc)(void (*)(void))GetProcAddress(GetModuleHandleA("oleacc.dll"),
                                                                                      "ObjectFromLresult");
    ASSERT_NE(pfn, nullptr);
    IAccessible *pAcc = nullptr;
    ASSERT_EQ(pfn(lResult, IID_IAccessible, 0, (void **)&pAcc), S_OK);
    VARIANT self, role;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    role.vt = VT_EMPTY;
    EXPECT_EQ(IAccessible_get_accRole(pAcc, self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_SLIDER);
    IAccessible_Release(pAcc);

    // A UI Automation client's request loads UIAutomationCore, from the system directory too.
    EXPECT_GT(SendMessageA(hwnd, WM_GETOBJECT, 0, (LPARAM)(DWORD)UiaRootObjectId), 0);
    HMODULE hUia = GetModuleHandleA(kUia);
    ASSERT_NE(hUia, nullptr);
    EXPECT_EQ(ModuleDir(hUia), SystemDir());
    DestroyWindow(hwndHost);
    EXPECT_EQ(StandInsLoaded(), "");
}

// The check above can fail: in a process of its own, the search path finds the stand-in.
TEST(LazySystemLibraries, SearchPathWouldFindTheStandIn)
{
    HMODULE h = LoadLibraryA("oleacc.dll");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(StandInsLoaded(), "oleacc");
    EXPECT_NE(ModuleDir(h), SystemDir());
}

}  // namespace
