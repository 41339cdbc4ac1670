/* The test modules of LoadLibraryA: qvtestok accepts the attach, qvtestfail (QV_REFUSE)
   refuses it. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID lpReserved)
{
    (void)hInst;
    (void)lpReserved;
#ifdef QV_REFUSE
    return dwReason != DLL_PROCESS_ATTACH;
#else
    (void)dwReason;
    return TRUE;
#endif
}
