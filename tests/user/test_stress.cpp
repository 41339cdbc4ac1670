// Random sequences of window-manager calls, re-entered from window procedures and hooks, on
// live, destroyed and made-up handles: nothing may crash (the asan preset checks memory), and
// afterwards no window, focus, capture or message is left over. Natively only: made-up
// handles could name Wine's own windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

#ifndef _WIN32

struct Stress {
    std::vector<HWND> windows;
    std::vector<HHOOK> hooks;
    unsigned seed = 1;
    int depth = 0;

    unsigned Next(unsigned n)
    {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    }
    HWND Any()
    {
        if (windows.empty() || Next(10) == 0)
            return (HWND)(UINT_PTR)Next(0x30000);
        return windows[Next((unsigned)windows.size())];
    }
    void Act();
    void Nested()
    {
        if (depth < 4 && Next(5) == 0) {
            depth++;
            Act();
            depth--;
        }
    }
};

Stress g_stress;
const char *const STRESS_CLASS = "QvUserStress";

LRESULT CALLBACK StressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_stress.Nested();
    if (message == WM_CREATE && g_stress.Next(20) == 0)
        return -1;
    if (message == WM_PAINT && g_stress.Next(2)) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT rc = {0, 0, 50, 50};
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK StressHook(int code, WPARAM wParam, LPARAM lParam)
{
    g_stress.Nested();
    return g_stress.Next(3) == 0 ? 1 : CallNextHookEx(NULL, code, wParam, lParam);
}

INT_PTR CALLBACK StressDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

void Stress::Act()
{
    RECT rc = {(LONG)Next(50) - 10, (LONG)Next(50) - 10, (LONG)Next(100), (LONG)Next(100)};
    POINT pt = {(LONG)Next(100), (LONG)Next(100)};
    MSG msg;
    switch (Next(28)) {
    case 0:
    case 1: {
        HWND parent = Next(3) ? Any() : NULL;
        DWORD style = (parent ? WS_CHILD : WS_POPUP) | (Next(2) ? WS_VISIBLE : 0) |
                      (Next(3) == 0 ? WS_CLIPCHILDREN : 0) | (Next(3) == 0 ? WS_CLIPSIBLINGS : 0) |
                      (Next(4) == 0 ? WS_TABSTOP | WS_GROUP : 0);
        HWND h = CreateWindowExA(0, STRESS_CLASS, "", style, Next(80), Next(80), Next(120), Next(120), parent,
                                 (HMENU)(UINT_PTR)Next(5), GetModuleHandleA(NULL), NULL);
        if (h)
            windows.push_back(h);
        break;
    }
    case 2:
        DestroyWindow(Any());
        break;
    case 3:
        SendMessageA(Any(), Next(0x500), Next(5), 0);
        break;
    case 4:
        PostMessageA(Any(), WM_USER + Next(5), 0, 0);
        break;
    case 5:
        MoveWindow(Any(), Next(100) - 20, Next(100) - 20, Next(150), Next(150), Next(2));
        break;
    case 6:
        InvalidateRect(Any(), Next(2) ? &rc : NULL, Next(2));
        break;
    case 7:
        RedrawWindow(Any(), Next(2) ? &rc : NULL, NULL, Next(0x800));
        break;
    case 8:
        SetFocus(Any());
        break;
    case 9:
        if (Next(2))
            SetCapture(Any());
        else
            ReleaseCapture();
        break;
    case 10:
        ShowWindow(Any(), Next(10));
        break;
    case 11:
        EnableWindow(Any(), Next(2));
        break;
    case 12:
        if (Next(2))
            SetTimer(Any(), Next(4), 10 + Next(100), NULL);
        else
            KillTimer(Any(), Next(4));
        break;
    case 13:
        QvAdvanceClock(Next(200));
        break;
    case 14:
        for (int n = 0; n < 50 && PeekMessageA(&msg, Next(3) ? NULL : Any(), 0, 0, PM_REMOVE); n++)
            if (!IsDialogMessageA(Any(), &msg))
                DispatchMessageA(&msg);
        break;
    case 15: {
        HWND h = Next(5) ? Any() : NULL;
        HDC hdc = GetDC(h);
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOW));
        GetPixel(hdc, 5, 5);
        ReleaseDC(Next(4) ? h : Any(), hdc);
        break;
    }
    case 16:
        UpdateWindow(Any());
        break;
    case 17:
        SetWindowPos(Any(), Next(2) ? HWND_TOP : Any(), Next(50), Next(50), Next(90), Next(90), Next(0x2000));
        break;
    case 18: {
        PAINTSTRUCT ps;
        HWND h = Any();
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        break;
    }
    case 19: {
        // Not a dialog's DWLP_DLGPROC: a made-up dialog procedure would crash on Windows too.
        static const int indices[] = {GWLP_USERDATA, GWL_STYLE, GWLP_ID, DWLP_MSGRESULT, DWLP_USER, 30};
        int i = indices[Next(6)];
        if (Next(2))
            SetWindowLongPtrA(Any(), i, i == GWL_STYLE ? (LONG_PTR)(WS_CHILD | WS_VISIBLE) : (LONG_PTR)Next(1000));
        else
            GetWindowLongPtrA(Any(), i);
        break;
    }
    case 20:
        if (hooks.size() < 4) {
            if (HHOOK h = SetWindowsHookExA(WH_MSGFILTER, StressHook, NULL, GetCurrentThreadId()))
                hooks.push_back(h);
        } else {
            size_t i = Next((unsigned)hooks.size());
            UnhookWindowsHookEx(hooks[i]);
            hooks.erase(hooks.begin() + (long)i);
        }
        break;
    case 21: {
        MSG key = {Any(), WM_KEYDOWN, (WPARAM)(Next(2) ? VK_TAB : VK_DOWN), 0, 0, {0, 0}};
        IsDialogMessageA(Any(), &key);
        break;
    }
    case 22: {
        // Two controls, one of this class and one button.
        const DWORD s = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        std::vector<WORD> t = {LOWORD(WS_POPUP | WS_VISIBLE), HIWORD(WS_POPUP | WS_VISIBLE), 0, 0, 2, 0, 0, 100, 50, 0, 0, 0};
        for (const char *cls : {STRESS_CLASS, "Button"}) {
            if (t.size() % 2)
                t.push_back(0);
            for (WORD w : {LOWORD(s), HIWORD(s), (WORD)0, (WORD)0, (WORD)5, (WORD)5, (WORD)20, (WORD)10, (WORD)10})
                t.push_back(w);
            for (const char *c = cls; *c; c++)
                t.push_back((WORD)*c);
            t.insert(t.end(), {0, 0, 0});
        }
        HWND hDlg = CreateDialogIndirectParamA(GetModuleHandleA(NULL), (LPCDLGTEMPLATEA)t.data(),
                                               Next(2) ? Any() : NULL, StressDlgProc, 0);
        if (hDlg)
            windows.push_back(hDlg);
        break;
    }
    case 23:
        ChildWindowFromPoint(Any(), pt);
        WindowFromPoint(pt);
        MapWindowPoints(Any(), Any(), &pt, 1);
        break;
    case 24: {
        RECT r;
        GetUpdateRect(Any(), &r, Next(2));
        ValidateRect(Any(), Next(2) ? &rc : NULL);
        break;
    }
    case 25:
        SetParent(Any(), Any());
        break;
    case 26:
        SetActiveWindow(Any());
        break;
    case 27:
        EndDialog(Any(), 1);
        break;
    }
}

TEST(UserStress, RandomCallsLeaveNothingBehind)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.style = CS_HREDRAW;
    wc.lpfnWndProc = StressProc;
    wc.cbWndExtra = 16;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = STRESS_CLASS;
    ASSERT_NE(RegisterClassA(&wc), 0);
    for (unsigned run = 1; run <= 12; run++) {
        g_stress.seed = run;
        for (int i = 0; i < 2000; i++)
            g_stress.Act();
        g_stress.depth = 100;  // no more calls from inside procedures while cleaning up
        for (HHOOK h : g_stress.hooks)
            UnhookWindowsHookEx(h);
        g_stress.hooks.clear();
        for (HWND h : g_stress.windows)
            DestroyWindow(h);
        for (HWND h : g_stress.windows)
            EXPECT_FALSE(IsWindow(h)) << "run " << run;
        g_stress.windows.clear();
        MSG msg;
        int n = 0;
        while (n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
            n++;
        }
        EXPECT_LT(n, 10000) << "the queue empties";
        EXPECT_EQ(GetFocus(), nullptr) << "run " << run;
        EXPECT_EQ(GetCapture(), nullptr) << "run " << run;
        EXPECT_EQ(GetActiveWindow(), nullptr) << "run " << run;
        g_stress.depth = 0;
    }
    EXPECT_TRUE(UnregisterClassA(STRESS_CLASS, GetModuleHandleA(NULL))) << "no window of the class is left";
}

#else

TEST(UserStress, RandomCallsLeaveNothingBehind)
{
    GTEST_SKIP() << "made-up handles could name Wine's own windows";
}

#endif

}  // namespace
