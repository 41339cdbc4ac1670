// Finding the entry point of a loaded library.
#include "entry.h"

#ifdef _WIN32

const bool LOADER_SENDS_THREAD_NOTIFICATIONS = true;

DllEntryProc LibraryEntryPoint(HMODULE hLib)
{
    if (!hLib)
        return nullptr;
    const BYTE *pBase = (const BYTE *)hLib;
    const IMAGE_DOS_HEADER *pDos = (const IMAGE_DOS_HEADER *)pBase;
    if (pDos->e_magic != IMAGE_DOS_SIGNATURE)
        return nullptr;
    const IMAGE_NT_HEADERS *pNt = (const IMAGE_NT_HEADERS *)(pBase + pDos->e_lfanew);
    if (pNt->Signature != IMAGE_NT_SIGNATURE || !pNt->OptionalHeader.AddressOfEntryPoint)
        return nullptr;
    return (DllEntryProc)(pBase + pNt->OptionalHeader.AddressOfEntryPoint);
}

#else

#include <qvplat.h>

#include <dlfcn.h>

const bool LOADER_SENDS_THREAD_NOTIFICATIONS = false;

DllEntryProc LibraryEntryPoint(HMODULE hLib)
{
    void *dl = QvModuleDlHandle(hLib);
    return dl ? (DllEntryProc)dlsym(dl, "DllMain") : nullptr;
}

#endif
