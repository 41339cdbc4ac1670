// The loader's entry point and the registration of both window classes from one class record:
// the classes live exactly as long as the library is loaded. They are local to this module (no
// CS_GLOBALCLASS): hosts create them with the library's module handle.
#include "qvlib.h"

// The ink meter's class is registered first.
static const ControlClass *const s_apClasses[] = {&g_inkMeterClass, &g_trackBarClass};

BOOL RegisterControlClasses(HINSTANCE hInst)
{
    WNDCLASSA wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = CONTROL_WND_EXTRA;
    wc.hInstance = hInst;
    wc.hIcon = NULL;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = NULL;  // each control paints all of its client area
    wc.lpszMenuName = NULL;
    for (const ControlClass *pClass : s_apClasses) {
        wc.lpfnWndProc = pClass->pfnWndProc;
        wc.lpszClassName = pClass->pszClassName;
        RegisterClassA(&wc);
    }
    return TRUE;
}

void UnregisterControlClasses(HINSTANCE hInst)
{
    // Fails quietly while windows of a class still exist.
    for (const ControlClass *pClass : s_apClasses)
        UnregisterClassA(pClass->pszClassName, hInst);
}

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
