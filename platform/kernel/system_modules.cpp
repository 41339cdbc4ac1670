// The system DLLs whose functions the layer itself provides: LoadLibraryExA with
// LOAD_LIBRARY_SEARCH_SYSTEM32 (and LoadLibraryA, after the directories before the system
// directory) gives a module for each, whose GetProcAddress finds the functions listed here.
#include "system_modules.h"

#include <oleacc.h>
#include <oleauto.h>
#include <uiautomation.h>

#include <cstring>

namespace {

// Through void (*)(void), the type that stands for any function.
#define QV_SYMBOL(name) {#name, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)(void)>(&name))}

const SystemSymbol kOleacc[] = {
    QV_SYMBOL(AccessibleObjectFromWindow),
    QV_SYMBOL(CreateStdAccessibleObject),
    QV_SYMBOL(LresultFromObject),
    QV_SYMBOL(ObjectFromLresult),
};

const SystemSymbol kOleaut32[] = {
    QV_SYMBOL(SysAllocString),
    QV_SYMBOL(SysAllocStringLen),
    QV_SYMBOL(SysFreeString),
    QV_SYMBOL(SysStringByteLen),
    QV_SYMBOL(SysStringLen),
    QV_SYMBOL(VariantClear),
    QV_SYMBOL(VariantCopy),
    QV_SYMBOL(VariantInit),
};

const SystemSymbol kUiautomationcore[] = {
    QV_SYMBOL(UiaReturnRawElementProvider),
};

#undef QV_SYMBOL

const SystemModule kSystemModules[] = {
    {"oleacc", kOleacc, sizeof kOleacc / sizeof kOleacc[0]},
    {"oleaut32", kOleaut32, sizeof kOleaut32 / sizeof kOleaut32[0]},
    {"uiautomationcore", kUiautomationcore, sizeof kUiautomationcore / sizeof kUiautomationcore[0]},
};

}  // namespace

const SystemModule *FindSystemModule(const std::string &base)
{
    for (const SystemModule &m : kSystemModules)
        if (base == m.pszName)
            return &m;
    return nullptr;
}

FARPROC FindSystemSymbol(const SystemModule *pModule, LPCSTR pszName)
{
    for (int i = 0; i < pModule->nSymbols; i++)
        if (strcmp(pModule->pSymbols[i].pszName, pszName) == 0)
            return pModule->pSymbols[i].pfn;
    return nullptr;
}
