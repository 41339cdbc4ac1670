// libqvbadres.so: a module whose resource block the test chooses, to feed the platform
// layer's resource loader damaged data.
#include <stddef.h>

namespace {
const void *g_data;
size_t g_size;
}  // namespace

extern "C" __attribute__((visibility("default"))) const void *QvModuleResources(size_t *pcb)
{
    if (pcb)
        *pcb = g_size;
    return g_data;
}

extern "C" __attribute__((visibility("default"))) void QvSetModuleResources(const void *data, size_t size)
{
    g_data = data;
    g_size = size;
}
