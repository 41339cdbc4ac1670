// FindResourceA and the rest of the resource functions over a module's embedded .res block.
// An HRSRC is a small integer naming (module, entry); LoadResource gives the address of the
// data inside the module, as on Windows (LockResource returns it unchanged, FreeResource is
// obsolete). A handle of a module that was freed or reloaded since fails like a foreign one.
#include <windows.h>

#include <string>
#include <vector>

#include "resource_res.h"

namespace {

using qvres::ResEntry;
using qvres::ResKey;

struct Found {
    HMODULE module;
    const uint8_t *block;
    size_t blockSize;
    size_t offset, size;
};

std::vector<Found> &Table()
{
    static std::vector<Found> t;
    return t;
}

HRSRC Remember(HMODULE h, const uint8_t *block, size_t blockSize, const ResEntry &e)
{
    auto &t = Table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].module == h && t[i].block == block && t[i].blockSize == blockSize && t[i].offset == e.dataOffset &&
            t[i].size == e.dataSize)
            return reinterpret_cast<HRSRC>(i + 1);
    t.push_back({h, block, blockSize, e.dataOffset, e.dataSize});
    return reinterpret_cast<HRSRC>(t.size());
}

// NULL names the executable's module, as on Windows.
HMODULE Module(HMODULE h)
{
    return h ? h : GetModuleHandleA(NULL);
}

// The entry behind a handle, checked against the module's current block.
const Found *Lookup(HMODULE h, HRSRC r)
{
    h = Module(h);
    size_t i = reinterpret_cast<size_t>(r);
    auto &t = Table();
    if (i == 0 || i > t.size() || t[i - 1].module != h)
        return nullptr;
    size_t size;
    const uint8_t *block = qvres::ModuleResources(h, &size);
    const Found &f = t[i - 1];
    if (!block || block != f.block || size != f.blockSize)
        return nullptr;
    return &f;
}

HRSRC Find(HMODULE h, LPCSTR type, LPCSTR name, bool anyLanguage, WORD lang)
{
    h = Module(h);
    ResKey kt, kn;
    if (!qvres::KeyFromArg(type, &kt) || !qvres::KeyFromArg(name, &kn))
        return nullptr;
    size_t size;
    const uint8_t *block = qvres::ModuleResources(h, &size);
    bool bType = false;
    HRSRC found = nullptr;
    qvres::ForEachRes(block, size, [&](const ResEntry &e) {
        if (!(e.type == kt))
            return true;
        bType = true;
        if (e.name == kn && (anyLanguage || e.language == lang))
            found = Remember(h, block, size, e);
        return found == nullptr;
    });
    if (found)
        return found;
    SetLastError(!block ? ERROR_RESOURCE_DATA_NOT_FOUND
                 : bType ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

// A key as the enumeration callbacks receive it: MAKEINTRESOURCE or a string.
LPSTR KeyArg(const ResKey &k, std::string *buf)
{
    if (k.id >= 0)
        return MAKEINTRESOURCEA(k.id);
    *buf = k.str;
    return &(*buf)[0];
}

}  // namespace

extern "C" {

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType)
{
    return Find(hModule, lpType, lpName, true, 0);
}

HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage)
{
    // The neutral language finds the resource in whatever language it has.
    return Find(hModule, lpType, lpName, wLanguage == 0, wLanguage);
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo)
{
    const Found *f = Lookup(hModule, hResInfo);
    return f ? (HGLOBAL)(f->block + f->offset) : nullptr;
}

LPVOID WINAPI LockResource(HGLOBAL hResData)
{
    return hResData;
}

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo)
{
    const Found *f = Lookup(hModule, hResInfo);
    return f ? (DWORD)f->size : 0;
}

BOOL WINAPI FreeResource(HGLOBAL)
{
    return FALSE;
}

BOOL WINAPI EnumResourceTypesA(HMODULE hModule, ENUMRESTYPEPROCA lpEnumFunc, LONG_PTR lParam)
{
    size_t size;
    const uint8_t *block = qvres::ModuleResources(hModule, &size);
    std::vector<ResEntry> entries = qvres::ParseRes(block, size);
    if (!lpEnumFunc || entries.empty())
        return FALSE;
    std::vector<ResKey> seen;
    for (const ResEntry &e : entries) {
        bool dup = false;
        for (const ResKey &k : seen)
            dup = dup || k == e.type;
        if (dup)
            continue;
        seen.push_back(e.type);
        std::string buf;
        if (!lpEnumFunc(hModule, KeyArg(e.type, &buf), lParam))
            break;
    }
    return TRUE;
}

BOOL WINAPI EnumResourceNamesA(HMODULE hModule, LPCSTR lpType, ENUMRESNAMEPROCA lpEnumFunc, LONG_PTR lParam)
{
    ResKey kt;
    size_t size;
    const uint8_t *block = qvres::ModuleResources(hModule, &size);
    if (!lpEnumFunc || !qvres::KeyFromArg(lpType, &kt))
        return FALSE;
    std::vector<ResKey> seen;
    for (const ResEntry &e : qvres::ParseRes(block, size)) {
        if (!(e.type == kt))
            continue;
        bool dup = false;
        for (const ResKey &k : seen)
            dup = dup || k == e.name;
        if (dup)
            continue;
        seen.push_back(e.name);
        std::string buf;
        if (!lpEnumFunc(hModule, lpType, KeyArg(e.name, &buf), lParam))
            break;
    }
    return !seen.empty();
}

BOOL WINAPI EnumResourceLanguagesA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, ENUMRESLANGPROCA lpEnumFunc,
                                   LONG_PTR lParam)
{
    ResKey kt, kn;
    size_t size;
    const uint8_t *block = qvres::ModuleResources(hModule, &size);
    if (!lpEnumFunc || !qvres::KeyFromArg(lpType, &kt) || !qvres::KeyFromArg(lpName, &kn))
        return FALSE;
    bool any = false;
    for (const ResEntry &e : qvres::ParseRes(block, size)) {
        if (!(e.type == kt) || !(e.name == kn))
            continue;
        any = true;
        if (!lpEnumFunc(hModule, lpType, lpName, e.language, lParam))
            break;
    }
    return any;
}

}  // extern "C"
