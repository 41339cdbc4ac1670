// What the controls cost a host: full paints of the ink meter (70 x 100) in five layouts and
// of the track bar (129 x 30, also with ticks on every value of a span near 2^31), the track
// bar's band repaint per mouse move of a drag, one
// WM_USER command of each control with its repaint request, the floor (the client area's
// pixels written as often as a paint composes and copies its picture) and, under Windows, the
// common controls a host would use instead, painted the same way in the same run.
#ifdef QV_MINIBENCH
#include "minibench.h"
#else
#include <benchmark/benchmark.h>
#endif

#include <windows.h>
#ifdef _WIN32
#include <commctrl.h>
#endif
#include <qvcontrols.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const int kMeterCx = 70, kMeterCy = 100;
const int kTrackCx = 129, kTrackCy = 30;
const COLORREF kHostColor = RGB(192, 192, 192);

// Ink meter command codes and parameter words, as the host knows them.
const int kSlotSetup = 13, kSlotLevel = 14, kSlotLow = 15, kColorSetup = 5, kColorLevels = 6;
const int kTankSetup = 28, kTankLevel = 29, kTankOverlay = 32;
// Track bar commands.
const int kTbSetRange = 0, kTbSetPos = 2, kTbSetTicks = 4;

struct Params {
    int32_t anWord[69];
};

int g_nHScroll = 0;

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        HBRUSH hbr = CreateSolidBrush(kHostColor);
        FillRect((HDC)wParam, &rc, hbr);
        DeleteObject(hbr);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_HSCROLL:
        g_nHScroll++;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The library, the overlay module and one host window for the whole run.
struct Host {
    HMODULE hLib = NULL;
    HMODULE hOverlay = NULL;
    HWND hwnd = NULL;
    Host()
    {
        hLib = LoadLibraryA(QV_LIBRARY_FILE);
        hOverlay = LoadLibraryA(QV_OVERLAY_FILE);
#ifdef _WIN32
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
#endif
        WNDCLASSA wc;
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = "QvBenchHost";
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(0, "QvBenchHost", "bench", WS_POPUP | WS_VISIBLE, 20, 20, 400, 300,
                               NULL, NULL, wc.hInstance, NULL);
        UpdateWindow(hwnd);
    }
    HWND Child(const char *pszClass, HINSTANCE hInst, int cx, int cy, DWORD dwStyle = 0)
    {
        HWND h = CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE | dwStyle, 10, 10, cx, cy,
                                 hwnd, NULL, hInst, NULL);
        UpdateWindow(hwnd);
        return h;
    }
};

Host &TheHost()
{
    static Host host;
    return host;
}

// A child window destroyed with the benchmark; the host's area under it validated again.
struct Control {
    HWND hwnd;
    Control(const char *pszClass, HINSTANCE hInst, int cx, int cy, DWORD dwStyle = 0)
        : hwnd(TheHost().Child(pszClass, hInst, cx, cy, dwStyle))
    {
    }
    ~Control()
    {
        DestroyWindow(hwnd);
        UpdateWindow(TheHost().hwnd);
    }
};

void SendInk(HWND h, int code, Params &p) { SendMessageA(h, WM_USER, (WPARAM)code, (LPARAM)&p); }

Params SlotBlock(int nSlot, HMODULE hRes)
{
    Params p;
    memset(&p, 0, sizeof p);
    p.anWord[0] = nSlot;
    p.anWord[64] = (int32_t)(uint32_t)(uintptr_t)hRes;
    p.anWord[65] = nSlot;
    p.anWord[66] = 100;
    p.anWord[67] = 0;
    p.anWord[68] = -1;
    return p;
}

// The ink meter set up as the host does it for a display code.
HWND SetUpMeter(HWND h, int code)
{
    Host &host = TheHost();
    Params p;
    switch (code) {
    case kSlotLevel:  // scaled column, ink 3 in slot 3, at 50%
        p = SlotBlock(3, NULL);
        SendInk(h, kSlotSetup, p);
        p.anWord[3] = 50;
        SendInk(h, kSlotLevel, p);
        break;
    case kColorLevels:  // ink set 7, six bars at distinct levels
        memset(&p, 0, sizeof p);
        p.anWord[0] = 7;
        SendInk(h, kColorSetup, p);
        for (int i = 0; i < 6; i++)
            p.anWord[2 + i] = 95 - 15 * i;
        SendInk(h, kColorLevels, p);
        break;
    case kTankLevel:  // the tank of ink 3 at 50%
        p = SlotBlock(3, NULL);
        SendInk(h, kTankSetup, p);
        p.anWord[3] = 50;
        SendInk(h, kTankLevel, p);
        break;
    case kSlotLow:  // scaled column at 5% with the low picture and its label
        p = SlotBlock(3, host.hOverlay);
        SendInk(h, kSlotSetup, p);
        p.anWord[3] = 5;
        p.anWord[67] = 1;
        SendInk(h, kSlotLow, p);
        break;
    case kTankOverlay:  // the tank at 40% under the checker veil with the low picture
        p = SlotBlock(3, host.hOverlay);
        SendInk(h, kTankSetup, p);
        p.anWord[3] = 40;
        p.anWord[67] = 1;
        p.anWord[68] = 0;
        SendInk(h, kTankOverlay, p);
        break;
    }
    UpdateWindow(TheHost().hwnd);
    return h;
}

// A full paint through the window's own WM_PAINT, the way every control here is timed.
inline void FullPaint(HWND h)
{
    InvalidateRect(h, NULL, FALSE);
    UpdateWindow(h);
}

// Whether a full paint draws anything: the client area filled with a marker colour must show
// other colours afterwards (a transparent ink meter keeps the marker around its gauge).
bool Paints(HWND h, int cx, int cy)
{
    const COLORREF kMarker = RGB(1, 2, 3);
    RECT rc = {0, 0, cx, cy};
    HDC hdc = GetDC(h);
    HBRUSH hbr = CreateSolidBrush(kMarker);
    FillRect(hdc, &rc, hbr);
    DeleteObject(hbr);
    ReleaseDC(h, hdc);
    FullPaint(h);
    hdc = GetDC(h);
    int nChanged = 0;
    for (int y = 0; y < cy; y += 3)
        for (int x = 0; x < cx; x += 3)
            nChanged += GetPixel(hdc, x, y) != kMarker;
    ReleaseDC(h, hdc);
    return nChanged > 0;
}

void TimeFullPaint(benchmark::State &state, HWND h, int cx, int cy)
{
    if (h == NULL || !Paints(h, cx, cy)) {
        state.SkipWithError("the control did not paint");
        return;
    }
    for (auto _ : state)
        FullPaint(h);
}

void MeterPaint(benchmark::State &state, int code)
{
    Host &host = TheHost();
    if (code == kSlotLow || code == kTankOverlay) {
        if (host.hOverlay == NULL) {
            state.SkipWithError("qvoverlay.dll not found");
            return;
        }
    }
    Control c(QV_INKMETER_CLASS, host.hLib, kMeterCx, kMeterCy);
    SetUpMeter(c.hwnd, code);
    TimeFullPaint(state, c.hwnd, kMeterCx, kMeterCy);
}

void InkMeterPaint14Column(benchmark::State &state) { MeterPaint(state, kSlotLevel); }
BENCHMARK(InkMeterPaint14Column);
void InkMeterPaint6MultiBar(benchmark::State &state) { MeterPaint(state, kColorLevels); }
BENCHMARK(InkMeterPaint6MultiBar);
void InkMeterPaint29Tank(benchmark::State &state) { MeterPaint(state, kTankLevel); }
BENCHMARK(InkMeterPaint29Tank);
void InkMeterPaint15OverlayLabel(benchmark::State &state) { MeterPaint(state, kSlotLow); }
BENCHMARK(InkMeterPaint15OverlayLabel);
void InkMeterPaint32FlaggedOverlay(benchmark::State &state) { MeterPaint(state, kTankOverlay); }
BENCHMARK(InkMeterPaint32FlaggedOverlay);

HWND SetUpTrackBar(HWND h)
{
    SendMessageA(h, WM_USER, kTbSetTicks, 1);
    SendMessageA(h, WM_USER, kTbSetRange, MAKELPARAM(0, 10));
    SendMessageA(h, WM_USER, kTbSetPos, 5);
    UpdateWindow(TheHost().hwnd);
    return h;
}

void TrackBarFullPaint(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SetUpTrackBar(c.hwnd);
    TimeFullPaint(state, c.hwnd, kTrackCx, kTrackCy);
}
BENCHMARK(TrackBarFullPaint);

// Short ticks on every value of a span near 2^31 (0..2^31 - 2 on the 105 columns of the
// track): the tick loop steps from one column to the first value of the next, so the paint
// costs one tick per column, against the 11 ticks of TrackBarFullPaint.
void TrackBarPaintTicksOnEveryValueOfHugeSpan(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SendMessageA(c.hwnd, WM_USER, kTbSetTicks, 1);
    SendMessageA(c.hwnd, WM_USER, TBC_SETTICKFREQ, 1);
    SendMessageA(c.hwnd, WM_USER, kTbSetRange, MAKELPARAM(0, 1));
    SendMessageA(c.hwnd, WM_USER, TBC_SETRANGEMAX, 0x7FFFFFFE);
    SendMessageA(c.hwnd, WM_USER, kTbSetPos, 0x40000000);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, kTrackCx, kTrackCy);
}
BENCHMARK(TrackBarPaintTicksOnEveryValueOfHugeSpan);

void MoveCursor(HWND h, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(h, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
}

// One mouse move of a drag: the cursor moves one value (11 or 12 columns) and back on the
// next iteration; each move repaints the band the thumb crossed and sends WM_HSCROLL.
void TrackBarDragMove(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SetUpTrackBar(c.hwnd);
    SendMessageA(c.hwnd, WM_USER, kTbSetPos, 0);
    UpdateWindow(TheHost().hwnd);
    POINT pt = {12, 10};
    ClientToScreen(c.hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(c.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 10));
    g_nHScroll = 0;
    MoveCursor(c.hwnd, 60, 10);
    MoveCursor(c.hwnd, 72, 10);
    if (g_nHScroll != 2) {
        state.SkipWithError("the drag did not move the thumb");
        return;
    }
    int k = 0;
    for (auto _ : state)
        MoveCursor(c.hwnd, (k++ & 1) ? 72 : 60, 10);
    SendMessageA(c.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(60, 10));
}
BENCHMARK(TrackBarDragMove);

// A level change of the column: the command and the invalidation of the parent's area.
void InkMeterCommandLevel(benchmark::State &state)
{
    Control c(QV_INKMETER_CLASS, TheHost().hLib, kMeterCx, kMeterCy);
    SetUpMeter(c.hwnd, kSlotLevel);
    Params p = SlotBlock(3, NULL);
    int k = 0;
    for (auto _ : state) {
        p.anWord[3] = (k++ & 1) ? 40 : 60;
        SendInk(c.hwnd, kSlotLevel, p);
    }
}
BENCHMARK(InkMeterCommandLevel);

void TrackBarCommandSetPos(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SetUpTrackBar(c.hwnd);
    int k = 0;
    for (auto _ : state)
        SendMessageA(c.hwnd, WM_USER, kTbSetPos, (k++ & 1) ? 3 : 7);
}
BENCHMARK(TrackBarCommandSetPos);

// The floor of a 70 x 100 paint: the picture's pixels written once to compose it (a fill)
// and once to copy it to the window, as plain loops over 32-bit pixels.
void Floor70x100(benchmark::State &state)
{
    std::vector<uint32_t> picture((size_t)kMeterCx * kMeterCy), screen(picture.size());
    uint32_t cr = 0x008080;
    for (auto _ : state) {
        for (size_t i = 0; i < picture.size(); i++)
            picture[i] = cr;
        benchmark::DoNotOptimize(picture.data());
        for (size_t i = 0; i < picture.size(); i++)
            screen[i] = picture[i];
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
        cr ^= 1;
    }
}
BENCHMARK(Floor70x100);

#ifdef _WIN32
// The common controls of the same sizes, painted through their own WM_PAINT.
void ProgressFullPaint(benchmark::State &state)
{
    Control c(PROGRESS_CLASSA, NULL, kMeterCx, kMeterCy, PBS_VERTICAL);
    SendMessageA(c.hwnd, PBM_SETRANGE32, 0, 100);
    SendMessageA(c.hwnd, PBM_SETPOS, 50, 0);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, kMeterCx, kMeterCy);
}
BENCHMARK(ProgressFullPaint);

void CommonTrackBarFullPaint(benchmark::State &state)
{
    Control c(TRACKBAR_CLASSA, NULL, kTrackCx, kTrackCy, TBS_HORZ | TBS_AUTOTICKS);
    SendMessageA(c.hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(c.hwnd, TBM_SETTICFREQ, 1, 0);
    SendMessageA(c.hwnd, TBM_SETPOS, TRUE, 5);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, kTrackCx, kTrackCy);
}
BENCHMARK(CommonTrackBarFullPaint);
#endif

}  // namespace

BENCHMARK_MAIN();
