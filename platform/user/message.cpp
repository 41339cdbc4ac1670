// Sending, posting and retrieving messages.
//
// SendMessageA calls the window procedure directly (re-entrant). Posted messages queue per
// thread. GetMessageA and PeekMessageA look, in Windows's order, at posted messages, then a
// pending WM_QUIT, then windows needing WM_PAINT (parents before children), then pending
// timers: WM_PAINT and WM_TIMER are generated only when no posted message matches.
#include "user_internal.h"

#include <qvplat.h>

#include <cstdio>
#include <deque>
#include <map>

namespace qvuser {

namespace {

struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
    DWORD lastTime = 0;
    POINT lastPos = {0, 0};
};

// Queues by thread id. The controls and their hosts run on one thread; nothing is locked.
Queue &QueueOf(DWORD thread)
{
    static auto *queues = new std::map<DWORD, Queue>;  // never destroyed
    return (*queues)[thread];
}

Queue &ThisQueue()
{
    return QueueOf(GetCurrentThreadId());
}

bool WindowMatches(HWND msgHwnd, HWND filter)
{
    if (!filter)
        return true;
    if (filter == reinterpret_cast<HWND>(-1))
        return msgHwnd == nullptr;
    return msgHwnd == filter || IsDescendant(filter, msgHwnd);
}

bool InRange(UINT msg, UINT min, UINT max)
{
    if (min == 0 && max == 0)
        return true;
    return min <= msg && msg <= max;
}

bool Fetch(MSG *out, HWND filter, UINT min, UINT max, UINT flags)
{
    Queue &q = ThisQueue();
    bool remove = (flags & PM_REMOVE) != 0;
    POINT pt;
    GetCursorPos(&pt);
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (WindowMatches(it->hwnd, filter) && InRange(it->message, min, max)) {
            *out = *it;
            if (remove)
                q.posted.erase(it);
            return true;
        }
    }
    if (q.quit && InRange(WM_QUIT, min, max)) {
        *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, Clock(), pt};
        if (remove)
            q.quit = false;
        return true;
    }
    if (InRange(WM_PAINT, min, max)) {
        if (HWND h = NextWindowToPaint(filter)) {
            *out = MSG{h, WM_PAINT, 0, 0, Clock(), pt};
            return true;
        }
    }
    if (InRange(WM_TIMER, min, max) && TimerMessage(out, filter, remove)) {
        out->time = Clock();
        out->pt = pt;
        return true;
    }
    return false;
}

bool Post(HWND hwnd, DWORD thread, UINT msg, WPARAM wParam, LPARAM lParam)
{
    POINT pt;
    GetCursorPos(&pt);
    QueueOf(thread).posted.push_back(MSG{hwnd, msg, wParam, lParam, Clock(), pt});
    return true;
}

DWORD g_clock = 1000;  // virtual milliseconds since "boot"

}  // namespace

LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hwnd);
    if (!w || !w->proc)
        return 0;
    return w->proc(hwnd, msg, wParam, lParam);
}

void PurgeWindowMessages(HWND hwnd)
{
    Window *w = GetWnd(hwnd);
    auto &posted = QueueOf(w ? w->thread : GetCurrentThreadId()).posted;
    for (auto it = posted.begin(); it != posted.end();)
        it = it->hwnd == hwnd ? posted.erase(it) : it + 1;
}

DWORD Clock()
{
    return g_clock;
}

void SetClock(DWORD t)
{
    g_clock = t;
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == HWND_BROADCAST) {
        for (HWND top : std::vector<HWND>(TopLevels()))
            CallProc(top, Msg, wParam, lParam);
        return 1;
    }
    if (!GetWnd(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return CallProc(hWnd, Msg, wParam, lParam);
}

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return Post(nullptr, GetCurrentThreadId(), Msg, wParam, lParam);
    if (hWnd == HWND_BROADCAST) {
        for (HWND top : TopLevels())
            Post(top, GetWnd(top)->thread, Msg, wParam, lParam);
        return TRUE;
    }
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return Post(hWnd, w->thread, Msg, wParam, lParam);
}

BOOL WINAPI PostThreadMessageA(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (idThread != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return Post(nullptr, idThread, Msg, wParam, lParam);
}

void WINAPI PostQuitMessage(int nExitCode)
{
    Queue &q = ThisQueue();
    q.quit = true;
    q.quitCode = nExitCode;
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    DeliverWinEvents();  // as Windows delivers them: while the thread looks for messages
    if (!lpMsg)
        return FALSE;
    if (hWnd && hWnd != reinterpret_cast<HWND>(-1) && !GetWnd(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!Fetch(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg))
        return FALSE;
    if (wRemoveMsg & PM_REMOVE) {
        ThisQueue().lastTime = lpMsg->time;
        ThisQueue().lastPos = lpMsg->pt;
    }
    return TRUE;
}

// Waiting for a message lets virtual time pass up to the next timer. When nothing can ever
// arrive (no message, no paint, no timer) the thread would wait forever; instead the call
// returns 0 as for WM_QUIT and says so on stderr, so a host's loop ends.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    if (!lpMsg)
        return -1;
    if (hWnd && hWnd != reinterpret_cast<HWND>(-1) && !GetWnd(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    for (;;) {
        if (PeekMessageA(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE))
            return lpMsg->message != WM_QUIT;
        DWORD due;
        if (!NextTimerDue(&due)) {
            fputs("GetMessageA: no message, paint or timer can arrive; returning 0\n", stderr);
            POINT pt;
            GetCursorPos(&pt);
            *lpMsg = MSG{nullptr, WM_QUIT, 0, 0, Clock(), pt};
            return 0;
        }
        QvAdvanceClock(due - Clock());
    }
}

BOOL WINAPI WaitMessage(void)
{
    MSG msg;
    if (Fetch(&msg, nullptr, 0, 0, PM_NOREMOVE))
        return TRUE;
    DWORD due;
    if (NextTimerDue(&due))
        QvAdvanceClock(due - Clock());
    return TRUE;
}

DWORD WINAPI GetQueueStatus(UINT flags)
{
    MSG msg;
    DWORD status = 0;
    if (!ThisQueue().posted.empty())
        status |= QS_POSTMESSAGE;
    if (NextWindowToPaint(nullptr))
        status |= QS_PAINT;
    if (Fetch(&msg, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE))
        status |= QS_TIMER;
    status &= flags;
    return (status << 16) | status;
}

// Keys that make a character; letters come out in lower case (no key state is kept).
BOOL WINAPI TranslateMessage(const MSG *lpMsg)
{
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    WPARAM vk = lpMsg->wParam;
    int ch = -1;
    if (vk >= 'A' && vk <= 'Z')
        ch = static_cast<int>(vk - 'A' + 'a');
    else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        ch = static_cast<int>(vk);
    else if (vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK || vk == VK_ESCAPE)
        ch = static_cast<int>(vk);
    if (ch >= 0)
        PostMessageA(lpMsg->hwnd, lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
                     static_cast<WPARAM>(ch), lpMsg->lParam);
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG *lpMsg)
{
    if (!lpMsg)
        return 0;
    if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
        if (!IsTimerProc(lpMsg->hwnd, lpMsg->wParam, lpMsg->lParam))
            return 0;
        reinterpret_cast<TIMERPROC>(lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        return 0;
    }
    if (!lpMsg->hwnd)
        return 0;
    if (!GetWnd(lpMsg->hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    LRESULT r = CallProc(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
    if (lpMsg->message == WM_PAINT) {
        // A procedure that did not call BeginPaint would get WM_PAINT for ever; validate the
        // window as Wine does.
        Window *w = GetWnd(lpMsg->hwnd);
        if (w && (!w->update.empty() || w->internalPaint))
            RedrawWindow(lpMsg->hwnd, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN | RDW_NOINTERNALPAINT);
    }
    return r;
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!lpPrevWndFunc)
        return 0;
    return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

BOOL WINAPI InSendMessage(void)
{
    return FALSE;  // every sent message comes from the same thread
}

DWORD WINAPI GetMessageTime(void)
{
    return ThisQueue().lastTime;
}

DWORD WINAPI GetMessagePos(void)
{
    POINT pt = ThisQueue().lastPos;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
}

}  // extern "C"
