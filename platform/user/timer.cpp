// Timers on a virtual clock. Time passes only when a host or test calls QvAdvanceClock (or
// Sleep, or GetMessageA waiting for the next timer). A timer is expired while its due time is
// not after the clock; it then yields one WM_TIMER however many periods have passed (Windows
// coalesces them too), and retrieving that message moves its due time past the clock.
#include "user_internal.h"

#include <qvplat.h>

#include <algorithm>

namespace qvuser {

namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
    DWORD thread;
};

std::vector<Timer> &Timers()
{
    static auto *timers = new std::vector<Timer>;  // never destroyed
    return *timers;
}

bool Expired(const Timer &t)
{
    return static_cast<LONG>(Clock() - t.due) >= 0;
}

UINT_PTR NewThreadTimerId()
{
    static UINT_PTR next = 0x7FFF;
    for (;;) {
        UINT_PTR id = next;
        next = next >= 0xFFFF ? 0x7FFF : next + 1;
        bool used = false;
        for (const Timer &t : Timers())
            used = used || (!t.hwnd && t.id == id);
        if (!used)
            return id;
    }
}

}  // namespace

void KillWindowTimers(HWND hwnd)
{
    auto &v = Timers();
    v.erase(std::remove_if(v.begin(), v.end(), [hwnd](const Timer &t) { return t.hwnd == hwnd; }), v.end());
}

// The expired timer due first among those the filter admits (NULL: all; -1: thread timers).
bool TimerMessage(MSG *msg, HWND filter, bool remove)
{
    DWORD thread = GetCurrentThreadId();
    Timer *best = nullptr;
    for (Timer &t : Timers()) {
        if (t.thread != thread || !Expired(t))
            continue;
        if (filter == reinterpret_cast<HWND>(-1) ? t.hwnd != nullptr
                                                  : (filter && t.hwnd != filter && !IsDescendant(filter, t.hwnd)))
            continue;
        if (!best || static_cast<LONG>(t.due - best->due) < 0)
            best = &t;
    }
    if (!best)
        return false;
    *msg = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), 0, {0, 0}};
    if (remove) {
        DWORD late = Clock() - best->due;
        best->due += (late / best->elapse + 1) * best->elapse;
    }
    return true;
}

bool NextTimerDue(DWORD *due)
{
    DWORD thread = GetCurrentThreadId();
    bool any = false;
    for (const Timer &t : Timers()) {
        if (t.thread != thread)
            continue;
        if (!any || static_cast<LONG>(t.due - *due) < 0)
            *due = t.due;
        any = true;
    }
    if (any && static_cast<LONG>(*due - Clock()) < 0)
        *due = Clock();
    return any;
}

bool IsTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc)
{
    for (const Timer &t : Timers())
        if (t.hwnd == hwnd && t.id == id && reinterpret_cast<LPARAM>(t.proc) == proc)
            return true;
    return false;
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

// Setting an existing timer of the window again restarts it with the new period.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    if (hWnd && !GetWnd(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    uElapse = std::min<UINT>(std::max<UINT>(uElapse, USER_TIMER_MINIMUM), USER_TIMER_MAXIMUM);
    for (Timer &t : Timers()) {
        if (t.hwnd == hWnd && t.id == nIDEvent && (hWnd || nIDEvent)) {
            t.elapse = uElapse;
            t.proc = lpTimerFunc;
            t.due = Clock() + uElapse;
            return hWnd ? (nIDEvent ? nIDEvent : 1) : nIDEvent;
        }
    }
    UINT_PTR id = hWnd ? nIDEvent : NewThreadTimerId();
    Timers().push_back(Timer{hWnd, id, uElapse, lpTimerFunc, Clock() + uElapse, GetCurrentThreadId()});
    return hWnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    auto &v = Timers();
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->hwnd == hWnd && it->id == uIDEvent) {
            v.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

DWORD WINAPI GetTickCount(void)
{
    return Clock();
}

// Sleeping lets virtual time pass, so timers that fall due during the sleep are expired
// afterwards, as they would be on Windows.
void WINAPI Sleep(DWORD ms)
{
    QvAdvanceClock(ms);
}

void QvAdvanceClock(DWORD ms)
{
    SetClock(Clock() + ms);
}

DWORD QvGetClock(void)
{
    return Clock();
}

}  // extern "C"
