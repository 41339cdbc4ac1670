// The entry point of a program that defines WinMain instead of main: Windows' C runtime
// provides main and calls WinMain with the command line after the program's name; the
// platform layer's shared library does the same. A program with a main of its own is started
// there by the loader, and this one is never called.
#include <windows.h>

#include <cstdio>

#include "process.h"

extern "C" {

// Weak: programs with a main of their own link without a WinMain.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
    __attribute__((weak));

__attribute__((visibility("default"))) int main(int, char **)
{
    if (!WinMain) {
        fputs("qvplatform: the program defines neither main nor WinMain\n", stderr);
        return 1;
    }
    return WinMain(GetModuleHandleA(NULL), NULL, qvkernel::SkipProgramName(GetCommandLineA()),
                   SW_SHOWDEFAULT);
}

}  // extern "C"
