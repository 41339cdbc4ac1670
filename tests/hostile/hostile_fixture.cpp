#include "hostile_fixture.h"

#include "trackbar.h"

HostileTest *HostileTest::s_pCurrent = nullptr;

void HostileTest::SetUp()
{
    HostTest::SetUp();
    s_pCurrent = this;
    m_pfnHost = (WNDPROC)SetWindowLongPtrA(m_hwndHost, GWLP_WNDPROC, (LONG_PTR)ParentProc);
}

void HostileTest::TearDown()
{
    m_onNotify = nullptr;
    PumpMessages();
    HostTest::TearDown();
    s_pCurrent = nullptr;
}

LRESULT CALLBACK HostileTest::ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HostileTest *t = s_pCurrent;
    if ((msg == WM_COMMAND || msg == WM_HSCROLL) && t) {
        t->m_nNotifications++;
        if (t->m_onNotify)
            t->m_onNotify(msg, wParam, lParam);
        return 0;
    }
    return CallWindowProcA(t ? t->m_pfnHost : DefWindowProcA, hwnd, msg, wParam, lParam);
}

HWND HostileTest::CreateTrackBar()
{
    HWND hwnd = CreateControl(QV_TRACKBAR_CLASS, 10, 10, 200, 30);
    SendMessageA(hwnd, WM_USER, TB_SETRANGE, MAKELPARAM(0, 10));
    SendMessageA(hwnd, WM_USER, TB_SETPAGESIZE, 1);
    SendMessageA(hwnd, WM_USER, TB_SETPOS, 5);
    PumpMessages();
    return hwnd;
}

int TrackBarThumbColumn(HWND hwndTrack)
{
    return ((const TrackBarData *)GetWindowLongPtrA(hwndTrack, 0))->xThumb;
}

void CursorToClient(HWND hwnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
}
