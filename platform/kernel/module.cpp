// Modules over dlopen. A module handle is a small integer; handle 1 is the executable.
// Loading "name.dll" opens libname.so and calls its DllMain with DLL_PROCESS_ATTACH.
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

std::string &LibraryPath()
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

std::string ExeDir()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string s(buf, static_cast<size_t>(n));
    size_t slash = s.find_last_of('/');
    return slash == std::string::npos ? "." : s.substr(0, slash);
}

void *OpenShared(const std::string &base, std::string *path)
{
    std::string file = "lib" + base + ".so";
    std::vector<std::string> dirs;
    if (!LibraryPath().empty())
        dirs.push_back(LibraryPath());
    // Unchanged Win32 host code cannot call QvSetLibraryPath; the environment can name the
    // directory instead (a colon-separated list).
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
    dirs.push_back(ExeDir());
    for (const auto &d : dirs) {
        std::string p = d + "/" + file;
        if (access(p.c_str(), R_OK) == 0) {
            if (void *h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                *path = p;
                return h;
            }
        }
    }
    *path = file;
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

extern "C" {

void QvSetLibraryPath(LPCSTR dir)
{
    LibraryPath() = dir ? dir : "";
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
    return nullptr;
}

HMODULE WINAPI LoadLibraryA(LPCSTR name)
{
    if (!name || !*name)
        return nullptr;
    if (HMODULE h = GetModuleHandleA(name)) {
        ++Find(h)->refs;
        return h;
    }
    Module m;
    m.name = BaseName(name);
    m.dl = OpenShared(m.name, &m.path);
    if (!m.dl)
        return nullptr;
    m.refs = 1;
    auto &modules = Modules();
    size_t i = 1;
    while (i < modules.size() && modules[i].refs > 0)
        ++i;
    if (i == modules.size())
        modules.emplace_back();
    modules[i] = m;
    HMODULE h = ToHandle(i);
    auto entry = reinterpret_cast<EntryPoint>(dlsym(m.dl, "DllMain"));
    if (entry && !entry(h, DLL_PROCESS_ATTACH, nullptr)) {
        dlclose(modules[i].dl);
        modules[i] = Module{};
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
    return reinterpret_cast<FARPROC>(dlsym(m->dl, name));
}

DWORD WINAPI GetModuleFileNameA(HMODULE h, LPSTR buf, DWORD size)
{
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
