// Thread identity and the last-error value. The controls run on one thread; the id is the
// kernel's thread id so hooks installed for "the current thread" can be told apart.
#include <windows.h>

#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
thread_local DWORD t_lastError = 0;
}

extern "C" {

// Asked for on every message and paint: the kernel is asked once per thread.
DWORD WINAPI GetCurrentThreadId(void)
{
#ifdef SYS_gettid
    // Asked for on every message and paint: the kernel is asked once per thread.
    static thread_local DWORD t_id = static_cast<DWORD>(syscall(SYS_gettid));
    return t_id;
#else
    // No kernel thread ids (WebAssembly without threads): the one thread has the process id,
    // as the main thread has on Linux.
    return static_cast<DWORD>(getpid());
#endif
}

DWORD WINAPI GetCurrentProcessId(void)
{
    return static_cast<DWORD>(getpid());
}

DWORD WINAPI GetLastError(void)
{
    return t_lastError;
}

void WINAPI SetLastError(DWORD err)
{
    t_lastError = err;
}

void WINAPI OutputDebugStringA(LPCSTR s)
{
    if (s)
        fputs(s, stderr);
}

}  // extern "C"
