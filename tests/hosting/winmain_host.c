/* A host that defines WinMain and no main, as a Windows program does: the platform layer's
   main calls it. Run with the arguments  "a b"  c  "q"  (the last with its quotes); the
   expected command line is what Wine gives the same program. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#define EXPECTED_ARGS "\"a b\" c \\\"q\\\""

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
{
    const char *full = GetCommandLineA();
    size_t nFull = strlen(full), nArgs = strlen(EXPECTED_ARGS);
    int nFailed = 0;
    if (strcmp(lpCmdLine, EXPECTED_ARGS) != 0) {
        printf("lpCmdLine [%s], expected [%s]\n", lpCmdLine, EXPECTED_ARGS);
        nFailed++;
    }
    /* The whole line: the program's name in quotes, a blank, the arguments. */
    if (full[0] != '"' || nFull < nArgs + 3 || strcmp(full + nFull - nArgs, EXPECTED_ARGS) != 0 ||
        full[nFull - nArgs - 1] != ' ' || full[nFull - nArgs - 2] != '"') {
        printf("GetCommandLineA [%s]\n", full);
        nFailed++;
    }
    if (hInstance != GetModuleHandleA(NULL) || hPrevInstance != NULL || nShowCmd != SW_SHOWDEFAULT) {
        printf("hInstance %p, hPrevInstance %p, nShowCmd %d\n", (void *)hInstance, (void *)hPrevInstance, nShowCmd);
        nFailed++;
    }
    printf("WinMain: %s\n", nFailed ? "FAILED" : "ok");
    return nFailed ? 1 : 0;
}
