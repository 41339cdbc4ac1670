// Modules over dlopen. A module handle is a small integer; handle 1 is the executable.
// Loading "name.dll" opens libname.so, found as Windows finds a DLL (SearchDirs), and calls
// its DllMain with DLL_PROCESS_ATTACH.
#include "system_modules.h"

#include <qvplat.h>
#include <windows.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

typedef BOOL (*EntryPoint)(HINSTANCE, DWORD, LPVOID);

struct Module {
    std::string name;  // lower-case base name without extension ("qvlib")
    std::string path;
    void *dl = nullptr;
    const SystemModule *sys = nullptr;  // a system DLL of the layer: no file, no DllMain
    int refs = 0;
};

constexpr uintptr_t kModuleBase = 0x10000;  // handles look like Windows module handles

std::vector<Module> &Modules()
{
    static std::vector<Module> modules = [] {
        std::vector<Module> m(1);
        m[0].name = "";
        m[0].dl = dlopen(nullptr, RTLD_NOW);
        m[0].refs = 1;
        return m;
    }();
    return modules;
}

// SetDllDirectoryA's directory (empty: none).
std::string &DllDirectory()
{
    static std::string path;
    return path;
}

HMODULE ToHandle(size_t index)
{
    return reinterpret_cast<HMODULE>(kModuleBase * (index + 1));
}

Module *Find(HMODULE h, size_t *index = nullptr)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(h);
    if (v == 0 || v % kModuleBase != 0)
        return nullptr;
    size_t i = v / kModuleBase - 1;
    auto &modules = Modules();
    if (i >= modules.size() || modules[i].refs == 0)
        return nullptr;
    if (index)
        *index = i;
    return &modules[i];
}

// "QVLIB.DLL", "qvlib", "dir/qvlib.dll" -> "qvlib"
std::string BaseName(LPCSTR name)
{
    std::string s(name);
    size_t slash = s.find_last_of("/\\");
    if (slash != std::string::npos)
        s = s.substr(slash + 1);
    for (auto &c : s)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (s.size() > 4 && s.compare(s.size() - 4, 4, ".dll") == 0)
        s.resize(s.size() - 4);
    return s;
}

// The directory part of a name ("dir/qvlib.dll" -> "dir", with \ read as /), or empty.
std::string DirectoryOf(LPCSTR name)
{
    std::string s(name);
    for (auto &c : s)
        if (c == '\\')
            c = '/';
    size_t slash = s.find_last_of('/');
    return slash == std::string::npos ? std::string() : s.substr(0, slash == 0 ? 1 : slash);
}

std::string DirectoryOfFile(const std::string &file)
{
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string ExeDir()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    return DirectoryOfFile(std::string(buf, static_cast<size_t>(n)));
}

// The platform layer's own directory: where an installed layer keeps the libraries beside it,
// as Windows keeps its system DLLs in the system directory.
std::string PlatformDir()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&DirectoryOfFile), &info) || !info.dli_fname)
        return std::string();
    return DirectoryOfFile(info.dli_fname);
}

// The directories of LoadLibraryA, in the order Windows searches a name without a path: the
// application's directory, SetDllDirectoryA's, the system directory (here: the platform
// layer's), then the path (here: QV_LIBRARY_PATH, a colon-separated list).
std::vector<std::string> SearchDirs()
{
    std::vector<std::string> dirs{ExeDir()};
    if (!DllDirectory().empty())
        dirs.push_back(DllDirectory());
    std::string platform = PlatformDir();
    if (!platform.empty())
        dirs.push_back(platform);
    if (const char *env = getenv("QV_LIBRARY_PATH")) {
        std::string list(env);
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start)
                dirs.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    return dirs;
}

// Opens lib<base>.so for a module name: from the name's own directory when it has one, else
// from the first search directory that holds the file, else through the loader's own path.
// The first file found decides, as on Windows: one that is no loadable library fails with
// ERROR_BAD_EXE_FORMAT; none at all with ERROR_MOD_NOT_FOUND.
void *OpenShared(LPCSTR name, const std::string &base, std::string *path, DWORD *error)
{
    std::string file = "lib" + base + ".so";
    std::string dir = DirectoryOf(name);
    std::vector<std::string> dirs = dir.empty() ? SearchDirs() : std::vector<std::string>{dir};
    for (const auto &d : dirs) {
        std::string p = d + "/" + file;
        if (access(p.c_str(), R_OK) != 0)
            continue;
        void *h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        *path = p;
        *error = h ? ERROR_SUCCESS : ERROR_BAD_EXE_FORMAT;
        return h;
    }
    void *h = dir.empty() ? dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    *path = file;
    *error = h ? ERROR_SUCCESS : ERROR_MOD_NOT_FOUND;
    return h;
}

// Puts a module in the first free slot; returns the slot.
size_t AddModule(const Module &m)
{
    auto &modules = Modules();
    size_t i = 1;
    while (i < modules.size() && modules[i].refs > 0)
        ++i;
    if (i == modules.size())
        modules.emplace_back();
    modules[i] = m;
    return i;
}

// The system directory: here the platform layer's own directory.
std::string SystemDir()
{
    return PlatformDir();
}

// A system DLL of the layer, loaded once and counted like any module.
HMODULE LoadSystemModule(const std::string &base)
{
    auto &modules = Modules();
    for (size_t i = 1; i < modules.size(); ++i) {
        if (modules[i].refs > 0 && modules[i].sys != nullptr && modules[i].name == base) {
            ++modules[i].refs;
            return ToHandle(i);
        }
    }
    Module m;
    m.name = base;
    m.path = SystemDir() + "/" + base + ".dll";
    m.sys = FindSystemModule(base);
    m.refs = 1;
    return ToHandle(AddModule(m));
}

}  // namespace

extern "C" {

HMODULE WINAPI LoadLibraryExA(LPCSTR name, HANDLE hFile, DWORD dwFlags)
{
    if (dwFlags == 0 && hFile == nullptr)
        return LoadLibraryA(name);
    if (dwFlags != LOAD_LIBRARY_SEARCH_SYSTEM32 || hFile != nullptr || !name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Only the system directory is searched, and it holds the layer's system DLLs.
    std::string base = BaseName(name);
    if (!DirectoryOf(name).empty() || !FindSystemModule(base)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return LoadSystemModule(base);
}

UINT WINAPI GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize)
{
    std::string dir = SystemDir();
    if (!lpBuffer || uSize <= dir.size())
        return static_cast<UINT>(dir.size() + 1);
    lstrcpynA(lpBuffer, dir.c_str(), static_cast<int>(uSize));
    return static_cast<UINT>(dir.size());
}

BOOL WINAPI SetDllDirectoryA(LPCSTR dir)
{
    DllDirectory() = dir ? dir : "";
    return TRUE;
}

void QvSetLibraryPath(LPCSTR dir)
{
    SetDllDirectoryA(dir);
}

void *QvModuleDlHandle(HMODULE h)
{
    Module *m = Find(h);
    return m ? m->dl : nullptr;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name)
{
    auto &modules = Modules();
    if (!name)
        return ToHandle(0);
    std::string base = BaseName(name);
    for (size_t i = 1; i < modules.size(); ++i)
        if (modules[i].refs > 0 && modules[i].name == base)
            return ToHandle(i);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

HMODULE WINAPI LoadLibraryA(LPCSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (HMODULE h = GetModuleHandleA(name)) {
        ++Find(h)->refs;
        return h;
    }
    Module m;
    m.name = BaseName(name);
    DWORD error;
    m.dl = OpenShared(name, m.name, &m.path, &error);
    if (!m.dl) {
        // The system directory comes before the path: a system DLL of the layer is found
        // when no directory before it holds a file of the name.
        if (error == ERROR_MOD_NOT_FOUND && DirectoryOf(name).empty() && FindSystemModule(m.name))
            return LoadSystemModule(m.name);
        SetLastError(error);
        return nullptr;
    }
    m.refs = 1;
    size_t i = AddModule(m);
    HMODULE h = ToHandle(i);
    auto entry = reinterpret_cast<EntryPoint>(dlsym(m.dl, "DllMain"));
    if (entry && !entry(h, DLL_PROCESS_ATTACH, nullptr)) {
        dlclose(Modules()[i].dl);
        Modules()[i] = Module{};
        SetLastError(ERROR_DLL_INIT_FAILED);
        return nullptr;
    }
    return h;
}

BOOL WINAPI FreeLibrary(HMODULE h)
{
    size_t i;
    Module *m = Find(h, &i);
    if (!m || i == 0)
        return FALSE;
    if (--m->refs > 0)
        return TRUE;
    if (m->sys) {
        *m = Module{};
        return TRUE;
    }
    auto entry = reinterpret_cast<EntryPoint>(dlsym(m->dl, "DllMain"));
    if (entry)
        entry(h, DLL_PROCESS_DETACH, nullptr);
    dlclose(Modules()[i].dl);
    Modules()[i] = Module{};
    return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE h, LPCSTR name)
{
    Module *m = Find(h);
    if (!m || !name || IS_INTRESOURCE(name))
        return nullptr;
    if (m->sys)
        return FindSystemSymbol(m->sys, name);
    return reinterpret_cast<FARPROC>(dlsym(m->dl, name));
}

DWORD WINAPI GetModuleFileNameA(HMODULE h, LPSTR buf, DWORD size)
{
    if (!h)
        h = ToHandle(0);  // NULL names the executable, as on Windows
    Module *m = Find(h);
    if (!m || !buf || size == 0)
        return 0;
    std::string p = m->path;
    if (h == ToHandle(0)) {
        char tmp[4096];
        ssize_t n = readlink("/proc/self/exe", tmp, sizeof tmp - 1);
        p.assign(tmp, n > 0 ? static_cast<size_t>(n) : 0);
    }
    lstrcpynA(buf, p.c_str(), static_cast<int>(size));
    return static_cast<DWORD>(lstrlenA(buf));
}

}  // extern "C"
