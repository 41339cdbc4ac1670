// Modules linked into the program, for builds without a dynamic loader (the web build): the
// platform layer's dlopen finds "libNAME.so" among them by its file name and dlsym looks a
// name up among its symbols, so LoadLibraryA("NAME.dll") works as it does over shared objects
// (the entry point DllMain and the compiled resources QvModuleResources).
#ifndef QV_QVSTATIC_H
#define QV_QVSTATIC_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QvStaticSymbol {
    const char *pszName;
    void *pAddress;
} QvStaticSymbol;

typedef struct QvStaticModule {
    const char *pszFile;  // the shared object's file name: "libqvlib.so"
    const QvStaticSymbol *pSymbols;
    int nSymbols;
} QvStaticModule;

// Adds modules (the array stays the caller's and must live as long as the program); callable
// from a static initializer, before main.
void QvLinkStaticModules(const QvStaticModule *pModules, int nModules);

#ifdef __cplusplus
}
#endif

#endif
