// libFuzzer target: plays a byte string as a host's actions on both controls (fuzz/player.h)
// and fails when the player finds something left behind; the sanitizers report the rest.
//
// QV_FUZZ_CAP_SIZES=1 in the environment: most mutations get their control sides capped below
// 256 in the bytes themselves (FuzzCapSizes), so those jobs run many more inputs, and each
// input they keep or report plays the same everywhere. One mutation in eight also puts a
// boundary value into one operand (FuzzBoundaryOperand).
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "actions.h"
#include "player.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

ActionPlayer *g_pPlayer;
bool g_bCapSizes;

}  // namespace

// The platform layer is built without the sanitizers: the checks of its memset and memcpy
// calls (most of its time in large fills and copies) would find nothing that ASan's heap
// guard does not; the control library's own calls are checked all the same.
extern "C" const char *__asan_default_options()
{
    return "replace_intrin=0";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (const char *pszFault = PlayerStartUp()) {
        fprintf(stderr, "qvfuzz: %s\n", pszFault);
        abort();
    }
    // One more reference of our own to the library's shared object: a host's FreeLibrary
    // (FOP_LIBRARY) then detaches it without unmapping it, since libFuzzer keeps reading the
    // coverage counters that live in it.
    Dl_info info;
    if (dladdr((void *)GetProcAddress(PlayerLibrary(), "DllMain"), &info) && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    const char *pszCap = getenv("QV_FUZZ_CAP_SIZES");
    g_bCapSizes = pszCap && *pszCap == '1';
    g_pPlayer = new ActionPlayer;
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 8 == 1)  // now and then an operand at a boundary
        FuzzBoundaryOperand(data, size, seed / 8);
    if (g_bCapSizes && seed % 16 != 0)
        FuzzCapSizes(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The warm-up plays before the first input, not at initialisation: a fault in it is then
    // a finding of that input, written with its replay command (which plays the warm-up too).
    static bool s_bWarm;
    if (!s_bWarm) {
        s_bWarm = true;
        if (const char *pszFault = PlayerWarmUp(*g_pPlayer)) {
            fprintf(stderr, "qvfuzz: in the warm-up: %s\n", pszFault);
            abort();
        }
    }
    if (const char *pszFault = PlayInput(*g_pPlayer, data, size)) {
        fprintf(stderr, "qvfuzz: %s\n", pszFault);
        abort();
    }
    return 0;
}
