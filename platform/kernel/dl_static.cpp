// The dynamic loader of builds that link every module into the program (the web build has
// none): dlopen finds a module by the file name of the path it is given, among those that
// QvLinkStaticModules listed; dlsym looks a name up among the module's symbols. The module
// handles, reference counts and entry-point calls stay those of module.cpp, which runs over
// this as it runs over the system's loader. (dlerror stays the C library's; nothing asks it.)
#include <qvstatic.h>

#include <dlfcn.h>

#include <cstring>
#include <vector>

namespace {

struct Loader {
    std::vector<const QvStaticModule *> modules;
    QvStaticModule program = {"", nullptr, 0};  // dlopen(NULL): the program, no symbols listed
};

Loader &TheLoader()
{
    static Loader &loader = *new Loader;  // used from static initializers; never destroyed
    return loader;
}

const char *FileName(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

extern "C" {

void QvLinkStaticModules(const QvStaticModule *pModules, int nModules)
{
    for (int i = 0; i < nModules; i++) TheLoader().modules.push_back(&pModules[i]);
}

void *dlopen(const char *file, int)
{
    Loader &l = TheLoader();
    if (!file) return &l.program;
    for (const QvStaticModule *m : l.modules)
        if (strcmp(m->pszFile, FileName(file)) == 0) return const_cast<QvStaticModule *>(m);
    return nullptr;
}

void *dlsym(void *handle, const char *name)
{
    const QvStaticModule *m = static_cast<const QvStaticModule *>(handle);
    if (m && name) {
        for (int i = 0; i < m->nSymbols; i++)
            if (strcmp(m->pSymbols[i].pszName, name) == 0) return m->pSymbols[i].pAddress;
    }
    return nullptr;
}

// No module has a file of its own here: dladdr finds none, and LoadLibraryA leaves out the
// platform layer's directory.
int dladdr(const void *, Dl_info *)
{
    return 0;
}

int dlclose(void *)
{
    return 0;
}

}  // extern "C"
