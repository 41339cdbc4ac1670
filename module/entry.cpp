// The loader's entry point: the classes live exactly as long as the library is loaded.
#include "qvlib.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID lpReserved)
{
    switch (dwReason) {
    case DLL_PROCESS_ATTACH:
        RegisterControlClasses(hInst);
        break;
    case DLL_PROCESS_DETACH:
        UnregisterControlClasses(hInst);
        break;
    default:  // thread attach and detach: nothing to do
        break;
    }
    return TRUE;
}
