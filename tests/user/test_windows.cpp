// Handles, classes, creation and destruction, window data, positions.
#include "qvlib.h"
#include "pump.h"
#include "user_fixture.h"

#include <string>

#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

bool Seq(const std::vector<Seen> &seen, const std::vector<std::pair<HWND, UINT>> &want)
{
    if (seen.size() != want.size())
        return false;
    for (size_t i = 0; i < want.size(); ++i)
        if (seen[i].hwnd != want[i].first || seen[i].message != want[i].second)
            return false;
    return true;
}

std::string Dump(const std::vector<Seen> &seen)
{
    std::string s;
    char buf[64];
    for (const Seen &m : seen) {
        snprintf(buf, sizeof buf, "(%p 0x%04x) ", (void *)m.hwnd, m.message);
        s += buf;
    }
    return s;
}

using UserWindows = UserTest;

TEST_F(UserWindows, StaleHandlesFailEverywhereWithoutHarm)
{
    HWND hwndTop = Top(10, 10, 100, 80);
    HWND hwndChild = CreatePlain(hwndTop, 5, 5, 20, 20, WS_VISIBLE, 7);
    ASSERT_NE(hwndChild, nullptr);
    EXPECT_LE((UINT_PTR)hwndChild, (UINT_PTR)0xFFFFFFFFu);  // fits a 32-bit word
    PostMessageA(hwndChild, WM_USER + 5, 0, 0);
    ASSERT_TRUE(DestroyWindow(hwndTop));

    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, NULL, WM_USER + 5, WM_USER + 5, PM_REMOVE))
        << "posted messages of a destroyed window are dropped";
    for (HWND h : {hwndTop, hwndChild}) {
        RECT rc;
        POINT pt = {0, 0};
        char sz[8];
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(SendMessageA(h, WM_USER, 1, 2), 0);
        EXPECT_FALSE(PostMessageA(h, WM_USER, 1, 2));
        EXPECT_EQ(GetWindowLongPtrA(h, 0), 0);
        EXPECT_EQ(SetWindowLongPtrA(h, 0, 5), 0);
        EXPECT_EQ(GetWindowLongA(h, GWL_STYLE), 0);
        EXPECT_FALSE(GetClientRect(h, &rc));
        EXPECT_FALSE(GetWindowRect(h, &rc));
        EXPECT_FALSE(ClientToScreen(h, &pt));
        EXPECT_FALSE(SetWindowPos(h, NULL, 1, 1, 5, 5, SWP_NOZORDER));
        EXPECT_FALSE(MoveWindow(h, 1, 1, 5, 5, TRUE));
        EXPECT_FALSE(ShowWindow(h, SW_SHOW));
        EXPECT_FALSE(EnableWindow(h, FALSE));
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_FALSE(IsWindowEnabled(h));
        EXPECT_FALSE(InvalidateRect(h, NULL, TRUE));
        EXPECT_EQ(GetClassNameA(h, sz, sizeof sz), 0);
        EXPECT_EQ(GetParent(h), nullptr);
        EXPECT_EQ(GetDlgCtrlID(h), 0);
        EXPECT_EQ(SetTimer(h, 1, 100, NULL), 0u);
        EXPECT_EQ(SetFocus(h), nullptr);
        EXPECT_EQ(SetCapture(h), nullptr);
        EXPECT_EQ(GetDC(h), nullptr);
        EXPECT_FALSE(DestroyWindow(h));
    }
    EXPECT_EQ(GetDlgItem(hwndTop, 7), nullptr);
}

TEST_F(UserWindows, LocalClassesAreFoundWithTheirModuleOrNullOnly)
{
    HMODULE hLib = LoadLibraryA(QV_LIBRARY_FILE);
    ASSERT_NE(hLib, nullptr);
    HWND hwndTop = Top(10, 10, 200, 80);
    struct {
        HINSTANCE hInst;
        bool bFound;
    } cases[] = {{hLib, true}, {NULL, true}, {GetModuleHandleA(NULL), false}};
    for (const auto &c : cases) {
        HWND h = CreateWindowExA(0, QV_TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 30, hwndTop, NULL,
                                 c.hInst, NULL);
        EXPECT_EQ(h != NULL, c.bFound) << "instance " << (void *)c.hInst;
        if (h)
            DestroyWindow(h);
    }
    WNDCLASSA wc;
    EXPECT_FALSE(GetClassInfoA(NULL, QV_TRACKBAR_CLASS, &wc)) << "NULL asks for the system's classes";
    DestroyWindow(hwndTop);
    FreeLibrary(hLib);
}

TEST_F(UserWindows, UnregisterClassFailsWhileWindowsOfItExist)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvUserTemp";
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_EQ(RegisterClassA(&wc), 0) << "a second registration in the same module fails";
    EXPECT_TRUE(GetClassInfoA(GetModuleHandleA(NULL), "qvusertemp", &wc)) << "names ignore case";
    HWND h = CreateWindowExA(0, "QvUserTemp", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, GetModuleHandleA(NULL), NULL);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(UnregisterClassA("QvUserTemp", GetModuleHandleA(NULL)));
    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassA("QvUserTemp", GetModuleHandleA(NULL)));
    EXPECT_FALSE(UnregisterClassA("QvUserTemp", GetModuleHandleA(NULL)));

    wc.hInstance = NULL;
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_TRUE(GetClassInfoA(GetModuleHandleA(NULL), "QvUserTemp", &wc)) << "no module: the executable's class";
    EXPECT_TRUE(UnregisterClassA("QvUserTemp", GetModuleHandleA(NULL)));
}

TEST_F(UserWindows, DestroyTellsParentsFirstAndFreesChildrenFirst)
{
    HWND hwndTop = Top(10, 10, 100, 80);
    HWND hwndA = CreatePlain(hwndTop, 0, 0, 40, 40, WS_VISIBLE, 1);
    HWND hwndA1 = CreatePlain(hwndA, 0, 0, 10, 10, WS_VISIBLE, 2);
    HWND hwndB = CreatePlain(hwndTop, 50, 0, 40, 40, WS_VISIBLE, 3);
    g_seenFilter = {WM_DESTROY, WM_NCDESTROY};
    ASSERT_TRUE(DestroyWindow(hwndTop));
    EXPECT_TRUE(Seq(g_seen, {{hwndTop, WM_DESTROY},
                             {hwndA, WM_DESTROY},
                             {hwndA1, WM_DESTROY},
                             {hwndB, WM_DESTROY},
                             {hwndA1, WM_NCDESTROY},
                             {hwndA, WM_NCDESTROY},
                             {hwndB, WM_NCDESTROY},
                             {hwndTop, WM_NCDESTROY}}))
        << Dump(g_seen);
}

TEST_F(UserWindows, MinusOneFromWmCreateFailsTheCreation)
{
    HWND hwndTop = Top(10, 10, 100, 80);
    g_seenFilter = {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY};
    g_lCreateResult = -1;
    HWND h = CreatePlain(hwndTop, 0, 0, 10, 10, WS_VISIBLE);
    g_lCreateResult = 0;
    EXPECT_EQ(h, nullptr);
    ASSERT_EQ(g_seen.size(), 3u) << Dump(g_seen);
    EXPECT_EQ(g_seen[0].message, (UINT)WM_NCCREATE);
    EXPECT_EQ(g_seen[1].message, (UINT)WM_CREATE);
    EXPECT_EQ(g_seen[2].message, (UINT)WM_NCDESTROY) << "no WM_DESTROY (measured under Wine)";
    EXPECT_FALSE(IsWindow(g_seen[0].hwnd));
    EXPECT_EQ(GetWindow(hwndTop, GW_CHILD), nullptr);
}

TEST_F(UserWindows, WindowDataKeepsWholePointersAndChecksItsBounds)
{
    HWND hwndTop = Top(10, 10, 100, 80);
    HWND h = CreatePlain(hwndTop, 5, 5, 20, 20, WS_VISIBLE, 42);
    int here = 0;
    const int cb = 2 * (int)sizeof(LONG_PTR);
    EXPECT_EQ(SetWindowLongPtrA(h, 0, (LONG_PTR)&here), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, 0), (LONG_PTR)&here);
    EXPECT_EQ(SetWindowLongPtrA(h, sizeof(LONG_PTR), -2), 0);
    EXPECT_EQ(GetWindowLongA(h, cb - 4), sizeof(LONG_PTR) == 8 ? -1 : -2) << "the last 32 bits of -2";
    EXPECT_EQ(GetWindowLongPtrA(h, (int)sizeof(LONG_PTR)), -2);
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrA(h, cb), 0);
    EXPECT_EQ(GetLastError(), 1413u) << "ERROR_INVALID_INDEX";
    EXPECT_EQ(GetWindowLongA(h, cb - 3), 0);
    EXPECT_EQ(SetWindowLongA(h, cb - 2, 9), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, (int)sizeof(LONG_PTR)), -2) << "a failed write changes nothing";

    EXPECT_EQ(GetWindowLongA(h, GWL_STYLE) & (WS_CHILD | WS_VISIBLE), (LONG)(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(GetWindowLongA(h, GWL_ID), 42);
    EXPECT_EQ(GetDlgCtrlID(h), 42);
    EXPECT_EQ(GetDlgItem(hwndTop, 42), h);
    EXPECT_EQ(GetDlgItem(hwndTop, 43), nullptr);
    EXPECT_EQ(GetParent(h), hwndTop);
    EXPECT_EQ(GetParent(hwndTop), nullptr);
    EXPECT_EQ(SetWindowLongPtrA(h, GWLP_USERDATA, (LONG_PTR)&here), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), (LONG_PTR)&here);
    EXPECT_NE(GetWindowLongPtrA(h, GWLP_WNDPROC), 0);
    if (sizeof(LONG_PTR) > sizeof(LONG)) {
        EXPECT_EQ(GetWindowLongA(h, GWLP_WNDPROC), 0) << "a procedure does not fit 32 bits (as on Win64)";
    }
    EXPECT_EQ((HINSTANCE)GetWindowLongPtrA(h, GWLP_HINSTANCE), GetModuleHandleA(NULL));
}

TEST_F(UserWindows, CoordinatesAndMovesOfAChild)
{
    HWND hwndTop = Top(40, 30, 200, 100);
    HWND h = CreatePlain(hwndTop, 10, 20, 50, 40, WS_VISIBLE);
    RECT rc;
    ASSERT_TRUE(GetWindowRect(h, &rc));
    EXPECT_EQ(rc.left, 50);
    EXPECT_EQ(rc.top, 50);
    EXPECT_EQ(rc.right, 100);
    EXPECT_EQ(rc.bottom, 90);
    ASSERT_TRUE(GetClientRect(h, &rc));
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.right, 50);
    EXPECT_EQ(rc.bottom, 40);
    POINT pt = {60, 55};
    ScreenToClient(h, &pt);
    EXPECT_EQ(pt.x, 10);
    EXPECT_EQ(pt.y, 5);
    ClientToScreen(hwndTop, &pt);
    EXPECT_EQ(pt.x, 50);
    EXPECT_EQ(pt.y, 35);
    POINT pts[2] = {{0, 0}, {1, 2}};
    EXPECT_EQ(MapWindowPoints(h, hwndTop, pts, 2), MAKELONG(10, 20));
    EXPECT_EQ(pts[1].x, 11);
    EXPECT_EQ(pts[1].y, 22);
    POINT in = {12, 22}, outside = {5, 5}, beyond = {500, 5};
    EXPECT_EQ(ChildWindowFromPoint(hwndTop, in), h);
    EXPECT_EQ(ChildWindowFromPoint(hwndTop, outside), hwndTop);
    EXPECT_EQ(ChildWindowFromPoint(hwndTop, beyond), nullptr);

    g_seenFilter = {WM_MOVE, WM_SIZE};
    MoveWindow(h, 15, 25, 60, 40, TRUE);
    ASSERT_EQ(g_seen.size(), 2u) << Dump(g_seen);
    EXPECT_EQ(g_seen[0].message, (UINT)WM_MOVE);
    EXPECT_EQ(g_seen[0].lParam, MAKELPARAM(15, 25));
    EXPECT_EQ(g_seen[1].message, (UINT)WM_SIZE);
    EXPECT_EQ(g_seen[1].lParam, MAKELPARAM(60, 40));
    g_seen.clear();
    MoveWindow(h, 15, 25, 60, 45, TRUE);
    ASSERT_EQ(g_seen.size(), 1u) << "only the size changed: " << Dump(g_seen);
    EXPECT_EQ(g_seen[0].message, (UINT)WM_SIZE);
    g_seen.clear();
    SetWindowPos(h, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(g_seen.empty()) << Dump(g_seen);
}

TEST_F(UserWindows, EnableShowAndVisibilityReturnThePreviousState)
{
    HWND hwndTop = Top(10, 10, 100, 80);
    HWND h = CreatePlain(hwndTop, 5, 5, 20, 20, WS_VISIBLE);
    g_seenFilter = {WM_ENABLE};
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_TRUE(EnableWindow(h, FALSE)) << "already disabled: no second WM_ENABLE";
    EXPECT_TRUE(EnableWindow(h, TRUE));
    EXPECT_FALSE(EnableWindow(h, TRUE));
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].wParam, (WPARAM)FALSE);
    EXPECT_EQ(g_seen[1].wParam, (WPARAM)TRUE);

    EXPECT_TRUE(ShowWindow(h, SW_HIDE));
    EXPECT_FALSE(ShowWindow(h, SW_HIDE));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(h));
    ShowWindow(hwndTop, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(h)) << "a child of a hidden window is not visible";
    EXPECT_TRUE(GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE);
}

// Window text in Unicode, as measured under Wine: a text given with a W call to a window
// whose procedure is an ANSI one (every window of a program here) is converted to the ANSI
// code page and loses what the page lacks, one "?" per UTF-16 unit; DefWindowProcW stores it
// whole, where only DefWindowProcW reads it back whole. A static is a Unicode window: it keeps
// SetWindowTextW's text and GetWindowTextW reads it whole. GetWindowTextA sees the ANSI
// conversion everywhere.
TEST_F(UserWindows, UnicodeTextSurvivesOnlyWhereWindowsKeepsIt)
{
    // Cyrillic, Greek and U+1F600 (a surrogate pair). The Greek letter is one that the code page
    // has no look-alike for: Windows gives the look-alike for some (Omega becomes "O", measured).
    static const WCHAR kText[] = {0x041A, 0x0430, 0x0447, 0x0020, 0x03BB, 0xD83D, 0xDE00, 0};
    static const WCHAR kLost[] = {'?', '?', '?', ' ', '?', '?', '?', 0};
    enum How { kSetWindowTextW, kSendMessageW, kDefWindowProcW };
    struct Case {
        const char *pszWhat;
        bool bStatic;
        How how;
        const WCHAR *pszGetWindowTextW;
        const WCHAR *pszDefWindowProcW;
    };
    static const Case kCases[] = {
        {"SetWindowTextW, program's window", false, kSetWindowTextW, kLost, kLost},
        {"SendMessageW, program's window", false, kSendMessageW, kLost, kLost},
        {"DefWindowProcW, program's window", false, kDefWindowProcW, kLost, kText},
        {"SetWindowTextW, static", true, kSetWindowTextW, kText, kText},
        {"SendMessageW, static", true, kSendMessageW, kText, kText},
    };
    HWND hwndTop = Top(10, 10, 200, 100);
    for (const Case &c : kCases) {
        HWND h = c.bStatic ? CreateWindowExA(0, "Static", "x", WS_CHILD, 0, 0, 50, 20, hwndTop, NULL, NULL, NULL)
                           : CreatePlain(hwndTop, 0, 0, 50, 20, WS_CHILD);
        ASSERT_NE(h, nullptr) << c.pszWhat;
        if (c.how == kSetWindowTextW)
            EXPECT_TRUE(SetWindowTextW(h, kText)) << c.pszWhat;
        else if (c.how == kSendMessageW)
            EXPECT_TRUE(SendMessageW(h, WM_SETTEXT, 0, (LPARAM)kText)) << c.pszWhat;
        else
            EXPECT_TRUE(DefWindowProcW(h, WM_SETTEXT, 0, (LPARAM)kText)) << c.pszWhat;
        WCHAR sz[32] = {0};
        EXPECT_EQ(GetWindowTextW(h, sz, 32), 7) << c.pszWhat;
        EXPECT_EQ(std::basic_string<WCHAR>(sz), std::basic_string<WCHAR>(c.pszGetWindowTextW)) << c.pszWhat;
        EXPECT_EQ(GetWindowTextLengthW(h), 7) << c.pszWhat;
        WCHAR szDef[32] = {0};
        EXPECT_EQ(DefWindowProcW(h, WM_GETTEXT, 32, (LPARAM)szDef), 7) << c.pszWhat;
        EXPECT_EQ(std::basic_string<WCHAR>(szDef), std::basic_string<WCHAR>(c.pszDefWindowProcW)) << c.pszWhat;
        char szAnsi[32] = "";
        GetWindowTextA(h, szAnsi, sizeof szAnsi);
        EXPECT_STREQ(szAnsi, "??? ???") << c.pszWhat;
        // A short buffer gets what fits and its terminator.
        WCHAR szShort[3] = {1, 1, 1};
        EXPECT_EQ(DefWindowProcW(h, WM_GETTEXT, 3, (LPARAM)szShort), 2) << c.pszWhat;
        EXPECT_EQ(szShort[2], 0) << c.pszWhat;
        DestroyWindow(h);
    }
}

TEST_F(UserWindows, TimersCoalesceWhileTheQueueIsNotRead)
{
    HWND h = Top(10, 10, 50, 50);
    EXPECT_FALSE(KillTimer(h, 5)) << "no such timer";
    ASSERT_EQ(SetTimer(h, 5, 100, NULL), 5u);
#ifdef _WIN32
    GTEST_SKIP() << "needs the virtual clock";
#else
    g_seenFilter = {WM_TIMER};
    QvAdvanceClock(99);
    PumpMessages();
    EXPECT_TRUE(g_seen.empty());
    QvAdvanceClock(301);  // four periods gone
    PumpMessages();
    EXPECT_EQ(g_seen.size(), 1u) << "one WM_TIMER however many periods passed";
    QvAdvanceClock(99);
    PumpMessages();
    EXPECT_EQ(g_seen.size(), 1u) << "next one due at 500";
    QvAdvanceClock(1);
    PumpMessages();
    EXPECT_EQ(g_seen.size(), 2u);
    ASSERT_EQ(SetTimer(h, 5, 50, NULL), 5u) << "setting again restarts with the new period";
    QvAdvanceClock(50);
    PumpMessages();
    EXPECT_EQ(g_seen.size(), 3u);
    EXPECT_TRUE(KillTimer(h, 5));
    QvAdvanceClock(500);
    PumpMessages();
    EXPECT_EQ(g_seen.size(), 3u);
    DWORD t = GetTickCount();
    Sleep(25);
    EXPECT_EQ(GetTickCount() - t, 25u);
#endif
}

}  // namespace

namespace {

// Natively only: under Wine SetSysColors also rewrites the prefix's registry, which later
// runs would inherit.
TEST_F(UserWindows, SetSysColorsTellsTopLevelWindowsAndRepaints)
{
#ifdef _WIN32
    GTEST_SKIP() << "would change the Wine prefix for later runs";
#else
    HWND h = Top(10, 10, 50, 50);
    PumpMessages();
    HBRUSH hbrBefore = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_NE(hbrBefore, nullptr);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), hbrBefore) << "one brush per index";
    g_seenFilter = {WM_SYSCOLORCHANGE};
    INT nIndex = COLOR_BTNFACE;
    COLORREF crNew = RGB(1, 2, 3), crOld = GetSysColor(COLOR_BTNFACE);
    ASSERT_TRUE(SetSysColors(1, &nIndex, &crNew));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), crNew);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].hwnd, h);
    RECT rc;
    EXPECT_TRUE(GetUpdateRect(h, &rc, FALSE)) << "everything is repainted";
    HDC hdc = GetDC(h);
    RECT px = {0, 0, 1, 1};
    FillRect(hdc, &px, GetSysColorBrush(COLOR_BTNFACE));
    EXPECT_EQ(GetPixel(hdc, 0, 0), crNew) << "the brush follows the colour";
    ReleaseDC(h, hdc);
    ASSERT_TRUE(SetSysColors(1, &nIndex, &crOld));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), crOld);
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColorBrush(1000), nullptr);
#endif
}

}  // namespace

namespace {

LRESULT CALLBACK ClassicHostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(7);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The classic shape of a Win32 program, written with the generic names: a class, a window, a
// message loop that WM_CLOSE ends through WM_DESTROY and PostQuitMessage.
TEST(UserClassicHost, MessageLoopEndsWithTheQuitCode)
{
    WNDCLASSEX wcx;
    ZeroMemory(&wcx, sizeof wcx);
    wcx.cbSize = sizeof wcx;
    wcx.lpfnWndProc = ClassicHostProc;
    wcx.hInstance = GetModuleHandle(NULL);
    wcx.hCursor = LoadCursor(NULL, IDC_ARROW);
    wcx.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wcx.lpszClassName = "QvUserClassic";
    ASSERT_NE(RegisterClassEx(&wcx), 0);
    HWND hwnd = CreateWindow("QvUserClassic", "classic", WS_POPUP | WS_VISIBLE, 20, 20, 60, 40, NULL, NULL,
                             wcx.hInstance, NULL);
    ASSERT_NE(hwnd, nullptr);
    UpdateWindow(hwnd);
    HDC hdc = GetDC(hwnd);
    EXPECT_EQ(GetPixel(hdc, 30, 20), GetSysColor(COLOR_BTNFACE)) << "erased with the class brush";
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(SetClassLongPtr(hwnd, GCLP_HBRBACKGROUND, (LONG_PTR)(COLOR_WINDOW + 1)), (ULONG_PTR)(COLOR_BTNFACE + 1));
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateWindow(hwnd);
    hdc = GetDC(hwnd);
    EXPECT_EQ(GetPixel(hdc, 30, 20), GetSysColor(COLOR_WINDOW)) << "the class's new brush";
    ReleaseDC(hwnd, hdc);
    PostMessage(hwnd, WM_CLOSE, 0, 0);
    MSG msg;
    int n = 0;
    while (GetMessage(&msg, NULL, 0, 0) > 0 && n++ < 1000) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, (WPARAM)7);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(UnregisterClass("QvUserClassic", wcx.hInstance));
}

}  // namespace
