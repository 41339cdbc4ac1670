/* Extensions of the Linux platform layer for hosts and tests; not part of Win32.
   Windows builds of hosts and tests have their own equivalents (see tests/support). */
#ifndef QV_QVPLAT_H
#define QV_QVPLAT_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The same as SetDllDirectoryA: a directory LoadLibraryA searches after the executable's. */
void QvSetLibraryPath(LPCSTR dir);

/* Handle of an open module's shared object for dlsym, or NULL. */
void *QvModuleDlHandle(HMODULE h);

/* The virtual clock behind GetTickCount and the timers, in milliseconds. Advancing it makes
   every timer whose due time has come expired: each yields one WM_TIMER when the queue has
   no posted message left. */
void QvAdvanceClock(DWORD ms);
DWORD QvGetClock(void);

/* Number of live GDI objects of every kind, stock objects included; a leak shows as a count
   that grows across drawing that should leave nothing behind. */
UINT QvGdiObjectCount(void);

#ifdef __cplusplus
}
#endif

#endif
