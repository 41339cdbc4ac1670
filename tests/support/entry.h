// The library's entry point, for tests of the loader's notifications. The DLL exports nothing,
// so on Windows the address comes from the image's PE header; natively from the shared
// object's one visible symbol.
#ifndef QV_TESTS_ENTRY_H
#define QV_TESTS_ENTRY_H

#include <windows.h>

typedef BOOL(WINAPI *DllEntryProc)(HINSTANCE hInst, DWORD dwReason, LPVOID lpReserved);

DllEntryProc LibraryEntryPoint(HMODULE hLib);

// Whether the loader itself sends DLL_THREAD_ATTACH and DLL_THREAD_DETACH for new threads
// (Windows does; our loader on Linux does not).
extern const bool LOADER_SENDS_THREAD_NOTIFICATIONS;

#endif
