/* Kernel services of the Linux platform layer: global heap, arithmetic, 8-bit strings,
   threads and modules. */
#ifndef QV_WINBASE_H
#define QV_WINBASE_H

#include "windef.h"

#include <string.h>

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

#define MEM_COMMIT 0x00001000
#define MEM_RESERVE 0x00002000
#define MEM_RELEASE 0x00008000
#define MEM_TOP_DOWN 0x00100000  // a hint; our pages come where mmap puts them
#define PAGE_NOACCESS 0x01
#define PAGE_READONLY 0x02
#define PAGE_READWRITE 0x04

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define ZeroMemory(d, n) memset((d), 0, (n))
#define FillMemory(d, n, v) memset((d), (v), (n))
#define CopyMemory(d, s, n) memcpy((d), (s), (n))
#define MoveMemory(d, s, n) memmove((d), (s), (n))

#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)

#ifdef __cplusplus
extern "C" {
#endif

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
LPVOID WINAPI GlobalLock(HGLOBAL hMem);
BOOL WINAPI GlobalUnlock(HGLOBAL hMem);
HGLOBAL WINAPI GlobalHandle(LPCVOID pMem);
HGLOBAL WINAPI GlobalFree(HGLOBAL hMem);
SIZE_T WINAPI GlobalSize(HGLOBAL hMem);

/* Virtual memory: committed pages with no access, read-only or read-write protection. */
LPVOID WINAPI VirtualAlloc(LPVOID lpAddress, SIZE_T dwSize, DWORD flAllocationType, DWORD flProtect);
BOOL WINAPI VirtualProtect(LPVOID lpAddress, SIZE_T dwSize, DWORD flNewProtect, PDWORD lpflOldProtect);
BOOL WINAPI VirtualFree(LPVOID lpAddress, SIZE_T dwSize, DWORD dwFreeType);

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b);
LPSTR WINAPI lstrcpyA(LPSTR dst, LPCSTR src);
LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int n);
int WINAPI lstrlenA(LPCSTR s);
LPSTR WINAPI lstrcatA(LPSTR dst, LPCSTR src);

DWORD WINAPI GetCurrentThreadId(void);
DWORD WINAPI GetCurrentProcessId(void);
DWORD WINAPI GetTickCount(void);
void WINAPI Sleep(DWORD ms);
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD err);
void WINAPI OutputDebugStringA(LPCSTR s);

/* Modules: LoadLibraryA("name.dll") opens libname.so, from the name's directory when it has
   one, else from the first of: the executable's directory, SetDllDirectoryA's directory, the
   platform layer's own directory, the directories in QV_LIBRARY_PATH, the loader's path; then
   calls its DllMain. Failures set ERROR_MOD_NOT_FOUND (no such file), ERROR_BAD_EXE_FORMAT
   (a file that is no library) or ERROR_DLL_INIT_FAILED (DllMain said FALSE). */
HMODULE WINAPI LoadLibraryA(LPCSTR name);
/* LoadLibraryExA: no flags is LoadLibraryA; LOAD_LIBRARY_SEARCH_SYSTEM32 finds only the system
   DLLs that the layer provides (oleacc.dll, oleaut32.dll, uiautomationcore.dll) in the system
   directory, which is the layer's own directory (GetSystemDirectoryA); other flags fail with
   ERROR_INVALID_PARAMETER. */
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
HMODULE WINAPI LoadLibraryExA(LPCSTR name, HANDLE hFile, DWORD dwFlags);
UINT WINAPI GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize);
BOOL WINAPI SetDllDirectoryA(LPCSTR dir);
/* The entry point that a library defines, visible to the loader even in a library built with
   hidden symbols. */
__attribute__((visibility("default"))) BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID lpReserved);
BOOL WINAPI FreeLibrary(HMODULE h);
HMODULE WINAPI GetModuleHandleA(LPCSTR name);
FARPROC WINAPI GetProcAddress(HMODULE h, LPCSTR name);
DWORD WINAPI GetModuleFileNameA(HMODULE h, LPSTR buf, DWORD size);

/* The process: its command line (the program's name quoted, then the arguments as Windows
   quotes them). A program may define WinMain instead of main: the platform layer's main calls
   it with the command line after the program's name and SW_SHOWDEFAULT. */
LPSTR WINAPI GetCommandLineA(void);
/* The process's environment variables (a NULL value removes one). */
BOOL WINAPI SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue);
DWORD WINAPI GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd);

/* The generic (ANSI) names of ordinary Win32 code. */
#define GetModuleHandle GetModuleHandleA
#define LoadLibrary LoadLibraryA
#define SetDllDirectory SetDllDirectoryA
#define GetCommandLine GetCommandLineA
#define GetModuleFileName GetModuleFileNameA
#define OutputDebugString OutputDebugStringA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrlen lstrlenA
#define lstrcat lstrcatA

#ifdef __cplusplus
}
#endif

#endif
