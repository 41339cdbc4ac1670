// Message-filter hooks. The newest hook of a thread is called first; CallNextHookEx passes on
// to the next older one. A hook removed while a chain runs is only marked, so the running
// chain stays valid; marked hooks are dropped when no chain runs.
#include "user_internal.h"

#include <algorithm>

namespace qvuser {

namespace {

struct Hook {
    HHOOK handle;
    int id;
    HOOKPROC proc;
    DWORD thread;  // 0: every thread
    bool removed;
};

std::vector<Hook> &Hooks()  // newest first
{
    static auto *hooks = new std::vector<Hook>;  // never destroyed
    return *hooks;
}

int g_running = 0;
thread_local HHOOK t_current = nullptr;  // the hook whose procedure runs now

void Sweep()
{
    if (g_running)
        return;
    auto &v = Hooks();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Hook &h) { return h.removed; }), v.end());
}

// The first live hook of that kind for this thread after position `from`.
size_t NextHook(int id, size_t from)
{
    DWORD thread = GetCurrentThreadId();
    auto &v = Hooks();
    for (size_t i = from; i < v.size(); ++i)
        if (!v[i].removed && v[i].id == id && (v[i].thread == 0 || v[i].thread == thread))
            return i;
    return v.size();
}

LRESULT Run(size_t i, int code, WPARAM wParam, LPARAM lParam)
{
    auto &v = Hooks();
    if (i >= v.size())
        return 0;
    HOOKPROC proc = v[i].proc;
    HHOOK saved = t_current;
    t_current = v[i].handle;
    ++g_running;
    LRESULT r = proc(code, wParam, lParam);
    --g_running;
    t_current = saved;
    Sweep();
    return r;
}

LRESULT CallHooks(int id, int code, WPARAM wParam, LPARAM lParam)
{
    return Run(NextHook(id, 0), code, wParam, lParam);
}

size_t IndexOf(HHOOK h)
{
    auto &v = Hooks();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].handle == h)
            return i;
    return v.size();
}

HHOOK NewHandle()
{
    static uintptr_t next = 0x20000;
    next += 2;
    if (next > 0x7FFFFFF0)
        next = 0x20002;
    return reinterpret_cast<HHOOK>(next);
}

}  // namespace

}  // namespace qvuser

using namespace qvuser;

extern "C" {

// Only WH_MSGFILTER and WH_SYSMSGFILTER are supported. A thread id of 0 (a hook for every
// thread) needs a module handle, as on Windows.
HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId)
{
    if (!lpfn || (idHook != WH_MSGFILTER && idHook != WH_SYSMSGFILTER)) {
        SetLastError(idHook != WH_MSGFILTER && idHook != WH_SYSMSGFILTER ? ERROR_INVALID_HOOK_FILTER : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (dwThreadId == 0 && !hmod) {
        SetLastError(ERROR_HOOK_NEEDS_HMOD);
        return nullptr;
    }
    if (dwThreadId != 0 && dwThreadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HHOOK h = NewHandle();
    Hooks().insert(Hooks().begin(), Hook{h, idHook, lpfn, dwThreadId, false});
    return h;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk)
{
    size_t i = IndexOf(hhk);
    if (i == Hooks().size() || Hooks()[i].removed) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    Hooks()[i].removed = true;
    Sweep();
    return TRUE;
}

// The next hook after the one running now (hhk is ignored, as on current Windows).
LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam)
{
    size_t i = IndexOf(t_current);
    if (i == Hooks().size())
        return 0;
    return Run(NextHook(Hooks()[i].id, i + 1), nCode, wParam, lParam);
}

// The system message filters first, then the thread's; nonzero when a hook processed it.
BOOL WINAPI CallMsgFilterA(LPMSG lpMsg, int nCode)
{
    if (CallHooks(WH_SYSMSGFILTER, nCode, 0, reinterpret_cast<LPARAM>(lpMsg)))
        return TRUE;
    return CallHooks(WH_MSGFILTER, nCode, 0, reinterpret_cast<LPARAM>(lpMsg)) != 0;
}

}  // extern "C"
