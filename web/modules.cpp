// The modules that the web build links into its programs, as LoadLibraryA finds them: the
// control library qvlib.dll (its entry point and resources) and the overlay module
// qvoverlay.dll (resources only). Each program takes this file as one of its own sources, so
// that the table is in place before main.
#include <qvstatic.h>
#include <windows.h>

#include <stddef.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID lpReserved);
extern "C" const void *QvModuleResources_qvlib(size_t *pcb);
extern "C" const void *QvModuleResources_qvoverlay(size_t *pcb);

namespace {

const QvStaticSymbol kLibrary[] = {
    {"DllMain", (void *)DllMain},
    {"QvModuleResources", (void *)QvModuleResources_qvlib},
};
const QvStaticSymbol kOverlay[] = {
    {"QvModuleResources", (void *)QvModuleResources_qvoverlay},
};
const QvStaticModule kModules[] = {
    {"libqvlib.so", kLibrary, 2},
    {"libqvoverlay.so", kOverlay, 1},
};

const int g_nLinked = (QvLinkStaticModules(kModules, 2), 2);

}  // namespace
