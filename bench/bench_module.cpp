// What the library costs a Windows host before any paint: loading and freeing it (its
// classes registered and unregistered) against loading the common controls, registering
// theirs with InitCommonControlsEx and freeing them; and, with --memory, the private memory
// a live control holds (256 of them made and painted once, the growth of the process's
// private bytes divided by 256) for the ink meter's column and a classic msctls_progress32,
// printed as CSV lines "name,bytes", and the growth of the bytes in use in its heaps. Each run measures in a fresh process, one that has
// loaded neither library before.
#ifdef QV_MINIBENCH
#include "minibench.h"
#else
#include <benchmark/benchmark.h>
#endif

#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <qvcontrols.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

void LibraryLoadFree(benchmark::State &state)
{
    for (auto _ : state) {
        HMODULE h = LoadLibraryA(QV_LIBRARY_FILE);
        if (h == NULL) {
            state.SkipWithError("qvlib.dll not found");
            break;
        }
        FreeLibrary(h);
    }
}
BENCHMARK(LibraryLoadFree);

typedef BOOL(WINAPI *InitCommonControlsExProc)(const INITCOMMONCONTROLSEX *);

// The common controls loaded, and the classes a host would use instead of the two controls
// registered: the progress bar and the track bar. NULL when that fails.
HMODULE LoadCommonControls()
{
    HMODULE h = LoadLibraryA("comctl32.dll");
    InitCommonControlsExProc pfn = h ? (InitCommonControlsExProc)(void (*)())GetProcAddress(h, "InitCommonControlsEx") : NULL;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
    if (pfn != NULL && pfn(&icc))
        return h;
    if (h != NULL)
        FreeLibrary(h);
    return NULL;
}

void CommonControlsLoadInitFree(benchmark::State &state)
{
    for (auto _ : state) {
        HMODULE h = LoadCommonControls();
        if (h == NULL) {
            state.SkipWithError("comctl32.dll or its InitCommonControlsEx not found");
            break;
        }
        FreeLibrary(h);
    }
}
BENCHMARK(CommonControlsLoadInitFree);

// The process's commit charge: its private memory (Wine leaves PrivateUsage 0 and gives the
// figure as PagefileUsage, which Windows gives the same value).
SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX pmc;
    memset(&pmc, 0, sizeof pmc);
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(GetCurrentProcess(), (PROCESS_MEMORY_COUNTERS *)&pmc, sizeof pmc);
    return pmc.PagefileUsage;
}

// The bytes in use in the process's heaps, from a walk of each.
long long HeapBytes()
{
    HANDLE ah[64];
    DWORD n = GetProcessHeaps(64, ah);
    long long total = 0;
    for (DWORD i = 0; i < n && i < 64; i++) {
        PROCESS_HEAP_ENTRY e;
        e.lpData = NULL;
        HeapLock(ah[i]);
        while (HeapWalk(ah[i], &e))
            if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                total += e.cbData;
        HeapUnlock(ah[i]);
    }
    return total;
}

struct Growth {
    long long nPrivate, nHeap;  // bytes per control
};

const int kLive = 256;

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The private and heap bytes per control of kLive controls of one class on a panel, each
// painted once; pfnSetUp gives each its state. FALSE when a control cannot be made.
BOOL BytesPerControl(Growth &g, const char *pszClass, HINSTANCE hInst, DWORD dwStyle, void (*pfnSetUp)(HWND))
{
    HWND hPanel = CreateWindowExA(0, "QvBenchPanel", "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, NULL, NULL,
                                  GetModuleHandleA(NULL), NULL);
    UpdateWindow(hPanel);
    HWND ah[kLive];
    // One control made, painted and destroyed first: what the first control of a class costs
    // once per process (a font, a cache) is not a live control's.
    HWND hFirst = CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 70, 100, hPanel, NULL, hInst, NULL);
    if (hFirst == NULL)
        return FALSE;
    pfnSetUp(hFirst);
    UpdateWindow(hPanel);
    DestroyWindow(hFirst);
    UpdateWindow(hPanel);
    SIZE_T before = PrivateBytes();
    long long llHeapBefore = HeapBytes();
    for (int i = 0; i < kLive; i++) {
        ah[i] = CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE | dwStyle, (i % 8) * 74, (i / 8) % 3 * 104,
                                70, 100, hPanel, NULL, hInst, NULL);
        if (ah[i] == NULL)
            return FALSE;
        pfnSetUp(ah[i]);
        UpdateWindow(hPanel);
    }
    SIZE_T after = PrivateBytes();
    g.nHeap = (HeapBytes() - llHeapBefore) / kLive;
    g.nPrivate = ((long long)after - (long long)before) / kLive;
    DestroyWindow(hPanel);
    return TRUE;
}

struct Params {
    int32_t anWord[69];
};

// The column of ink 3 at 50 %, as the paint benchmarks set it up.
void SetUpColumn(HWND h)
{
    Params p;
    memset(&p, 0, sizeof p);
    p.anWord[0] = 3;
    p.anWord[65] = 3;
    p.anWord[66] = 100;
    p.anWord[68] = -1;
    SendMessageA(h, WM_USER, 13, (LPARAM)&p);
    p.anWord[3] = 50;
    SendMessageA(h, WM_USER, 14, (LPARAM)&p);
}

void SetUpProgress(HWND h)
{
    SendMessageA(h, PBM_SETRANGE32, 0, 100);
    SendMessageA(h, PBM_SETPOS, 50, 0);
}

int PrintMemory()
{
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = PanelProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "QvBenchPanel";
    RegisterClassA(&wc);
    HMODULE hLib = LoadLibraryA(QV_LIBRARY_FILE);
    HMODULE hCommon = LoadCommonControls();
    Growth meter, progress;
    if (hLib == NULL || !BytesPerControl(meter, QV_INKMETER_CLASS, hLib, 0, SetUpColumn))
        return 1;
    if (hCommon == NULL || !BytesPerControl(progress, PROGRESS_CLASSA, NULL, PBS_VERTICAL, SetUpProgress))
        return 1;
    printf("InkMeterPrivateBytes,%lld\nProgressPrivateBytes,%lld\n", meter.nPrivate, progress.nPrivate);
    printf("InkMeterHeapBytes,%lld\nProgressHeapBytes,%lld\n", meter.nHeap, progress.nHeap);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], "--memory") == 0)
            return PrintMemory();
    benchmark::RunAll(argc, argv);
    return 0;
}
