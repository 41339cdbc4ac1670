// WinEvents: NotifyWinEvent and SetWinEventHook. An out-of-context hook (the kind a program
// without a hook DLL sets) is called on the thread that set it, while that thread retrieves
// messages, in the order the events happened; measured so under Wine, also when the event
// comes from that same thread: nothing is called inside NotifyWinEvent. An in-context hook is
// called inside NotifyWinEvent.
#include "user_internal.h"

#include <deque>

namespace qvuser {

namespace {

struct EventHook {
    HWINEVENTHOOK handle;
    DWORD eventMin, eventMax;
    WINEVENTPROC proc;
    DWORD idProcess, idThread;  // 0: every process, every thread
    DWORD flags;
    DWORD owner;  // the thread that set the hook
};

struct PendingEvent {
    HWINEVENTHOOK hook;
    DWORD owner;
    DWORD event;
    HWND hwnd;
    LONG idObject, idChild;
    DWORD idEventThread, time;
};

std::vector<EventHook> &EventHooks()
{
    static auto *v = new std::vector<EventHook>;  // never destroyed
    return *v;
}

std::deque<PendingEvent> &Pending()
{
    static auto *q = new std::deque<PendingEvent>;  // never destroyed
    return *q;
}

const EventHook *FindHook(HWINEVENTHOOK h)
{
    for (const EventHook &k : EventHooks())
        if (k.handle == h)
            return &k;
    return nullptr;
}

bool Wants(const EventHook &k, DWORD event, DWORD thread)
{
    if (event < k.eventMin || event > k.eventMax)
        return false;
    if (k.idProcess && k.idProcess != GetCurrentProcessId())
        return false;
    if (k.idThread && k.idThread != thread)
        return false;
    if (k.flags & WINEVENT_SKIPOWNPROCESS)
        return false;  // every thread of the layer is in this process
    if ((k.flags & WINEVENT_SKIPOWNTHREAD) && k.owner == thread)
        return false;
    return true;
}

}  // namespace

// Called whenever a thread retrieves messages: the events queued for its hooks, oldest first.
// A hook procedure may retrieve messages itself; each event is taken off before its call.
void DeliverWinEvents()
{
    DWORD thread = GetCurrentThreadId();
    auto &q = Pending();
    for (auto it = q.begin(); it != q.end();) {
        if (it->owner != thread) {
            ++it;
            continue;
        }
        PendingEvent e = *it;
        q.erase(it);
        if (const EventHook *k = FindHook(e.hook))
            k->proc(e.hook, e.event, e.hwnd, e.idObject, e.idChild, e.idEventThread, e.time);
        it = q.begin();
    }
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

HWINEVENTHOOK WINAPI SetWinEventHook(DWORD eventMin, DWORD eventMax, HMODULE hmodWinEventProc,
                                     WINEVENTPROC pfnWinEventProc, DWORD idProcess, DWORD idThread,
                                     DWORD dwFlags)
{
    if (eventMin > eventMax) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    if (!pfnWinEventProc) {
        SetLastError(ERROR_INVALID_FILTER_PROC);
        return nullptr;
    }
    if ((dwFlags & WINEVENT_INCONTEXT) && !hmodWinEventProc) {
        SetLastError(ERROR_HOOK_NEEDS_HMOD);
        return nullptr;
    }
    static uintptr_t next = 0x30000;
    next += 2;
    HWINEVENTHOOK h = reinterpret_cast<HWINEVENTHOOK>(next);
    EventHooks().push_back(EventHook{h, eventMin, eventMax, pfnWinEventProc, idProcess, idThread, dwFlags,
                                     GetCurrentThreadId()});
    return h;
}

// Events already queued for the hook are dropped with it.
BOOL WINAPI UnhookWinEvent(HWINEVENTHOOK hWinEventHook)
{
    auto &v = EventHooks();
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i].handle != hWinEventHook)
            continue;
        v.erase(v.begin() + static_cast<long>(i));
        auto &q = Pending();
        for (auto it = q.begin(); it != q.end();)
            it = it->hook == hWinEventHook ? q.erase(it) : it + 1;
        return TRUE;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

BOOL WINAPI IsWinEventHookInstalled(DWORD event)
{
    for (const EventHook &k : EventHooks())
        if (event >= k.eventMin && event <= k.eventMax)
            return TRUE;
    return FALSE;
}

void WINAPI NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild)
{
    auto &v = EventHooks();
    if (v.empty())
        return;
    DWORD thread = GetCurrentThreadId();
    DWORD time = GetTickCount();
    // In-context procedures run now and may change the hooks: walk a copy.
    std::vector<EventHook> hooks(v);
    for (const EventHook &k : hooks) {
        if (!Wants(k, event, thread))
            continue;
        if (k.flags & WINEVENT_INCONTEXT) {
            if (FindHook(k.handle))
                k.proc(k.handle, event, hwnd, idObject, idChild, thread, time);
        } else {
            Pending().push_back(PendingEvent{k.handle, k.owner, event, hwnd, idObject, idChild, thread, time});
        }
    }
}

}  // extern "C"
