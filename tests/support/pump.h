// Message pumping and timers, the same for both targets as far as Windows lets it be.
#ifndef QV_TESTS_PUMP_H
#define QV_TESTS_PUMP_H

#include <windows.h>

// Dispatches queued messages (WM_PAINT and due WM_TIMER included) until the queue is empty,
// at most nMax of them; returns how many were dispatched. Dispatch goes through
// DispatchTracked, so a MsgRecorder marks them as posted.
int PumpMessages(int nMax = 1000);

// Pumps like PumpMessages, passing each message through IsDialogMessageA(hwndDlg) first.
int PumpDialogMessages(HWND hwndDlg, int nMax = 1000);

// Posts a message into the queue and pumps (through the dialog manager when hwndDlg is set).
void PostAndPump(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, HWND hwndDlg = nullptr);

// True where timers run on a virtual clock (our layer): RunTimers then gives exact counts.
// Under Wine the clock is real, and counts are only approximately right.
extern const bool TIMERS_ARE_VIRTUAL;

// Lets ms milliseconds of timer time pass and pumps: natively QvAdvanceClock(ms) then
// PumpMessages; under Wine, pumps for ms of real time (bounded to 2 s).
void RunTimers(DWORD ms);

// Delivers one WM_TIMER for (hwnd, id) as the queue would: deterministic on both targets.
void DeliverTimer(HWND hwnd, UINT_PTR id);

#endif
