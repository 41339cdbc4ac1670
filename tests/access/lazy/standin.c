/* A stand-in for a system DLL (built as oleacc.dll and oleaut32.dll) put beside the test
   program, where the search path would find it first: loading it leaves its name in the
   environment variable QV_STANDIN_LOADED, so a test sees whether anything loaded it. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID lpReserved)
{
    (void)hInst;
    (void)lpReserved;
    if (dwReason == DLL_PROCESS_ATTACH)
        SetEnvironmentVariableA("QV_STANDIN_LOADED", QV_STANDIN_NAME);
    return TRUE;
}
