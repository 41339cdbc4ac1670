// The system DLLs of the layer (system_modules.cpp), for the module loader.
#ifndef QV_KERNEL_SYSTEM_MODULES_H
#define QV_KERNEL_SYSTEM_MODULES_H

#include <windows.h>

#include <string>

struct SystemSymbol {
    const char *pszName;
    FARPROC pfn;
};

struct SystemModule {
    const char *pszName;  // the base name, lower case, without ".dll"
    const SystemSymbol *pSymbols;
    int nSymbols;
};

// The system DLL of a base name ("oleacc"), or null.
const SystemModule *FindSystemModule(const std::string &base);
FARPROC FindSystemSymbol(const SystemModule *pModule, LPCSTR pszName);

#endif
