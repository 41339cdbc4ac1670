// Message pumping and timers. The only target-specific part is how time passes.
#include "pump.h"

#include "msgseq.h"

#ifndef _WIN32
#include <qvplat.h>
#endif

int PumpMessages(int nMax)
{
    return PumpDialogMessages(NULL, nMax);
}

int PumpDialogMessages(HWND hwndDlg, int nMax)
{
    int n = 0;
    MSG msg;
    while (n < nMax && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        n++;
        if (hwndDlg) {
            DispatchDialogMessage(hwndDlg, msg);
        } else {
            TranslateMessage(&msg);
            DispatchTracked(msg);
        }
    }
    return n;
}

void PostAndPump(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, HWND hwndDlg)
{
    PostMessageA(hwnd, message, wParam, lParam);
    PumpDialogMessages(hwndDlg);
}

void DeliverTimer(HWND hwnd, UINT_PTR id)
{
    MSG msg;
    ZeroMemory(&msg, sizeof msg);
    msg.hwnd = hwnd;
    msg.message = WM_TIMER;
    msg.wParam = id;
    msg.lParam = 0;
    msg.time = GetTickCount();
    DispatchTracked(msg);
}

#ifdef _WIN32

const bool TIMERS_ARE_VIRTUAL = false;

void RunTimers(DWORD ms)
{
    if (ms > 2000)
        ms = 2000;
    DWORD dwStart = GetTickCount();
    for (;;) {
        PumpMessages();
        DWORD dwGone = GetTickCount() - dwStart;
        if (dwGone >= ms)
            break;
        MsgWaitForMultipleObjects(0, NULL, FALSE, ms - dwGone, QS_ALLINPUT);
    }
    PumpMessages();
}

#else

const bool TIMERS_ARE_VIRTUAL = true;

// One millisecond at a time, so that each due timer is seen as often as it fires (a timer
// sends at most one pending WM_TIMER, however long the queue was not read).
void RunTimers(DWORD ms)
{
    for (DWORD i = 0; i < ms; i++) {
        QvAdvanceClock(1);
        PumpMessages();
    }
}

#endif
