// What the controls cost a host: full paints of the ink meter (70 x 100) in five layouts and
// of the track bar (129 x 30, also with ticks on every value of a span near 2^31), the track
// bar's band repaint per mouse move of a drag (the
// pressed thumb), one WM_USER command of each control with its repaint request, the floors
// (the work no paint can avoid, done the fastest way: the picture filled once and copied to
// the screen once, keyed for the ink meter, opaque for the track bar) and, under Windows, the
// common controls a host would use instead, in their classic look, painted the same way in the
// same run. After its timed loop every benchmark compares the window's pixels with its
// reference picture in bench/reference, so that a paint that draws the wrong thing fails.
// QV_UPDATE_REFERENCES=1 writes the pictures there instead (name-native.png or
// name-win32.png; a picture that both targets draw alike is kept once as name.png).
#ifdef QV_MINIBENCH
#include "minibench.h"
#else
#include <benchmark/benchmark.h>
#endif

#include <windows.h>
#ifdef _WIN32
#include <commctrl.h>
#include <uxtheme.h>
#endif
#include <emmintrin.h>
#include <qvcontrols.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "picture.h"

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

// ---- Reference pictures ----

#ifdef _WIN32
const char kTarget[] = "win32";
#else
const char kTarget[] = "native";
#endif

std::string ReferencePath(const std::string &name) { return std::string(QV_BENCH_REFERENCE_DIR) + "/" + name + ".png"; }

// The window's pixels after the timed loop against the benchmark's reference picture: the
// target's own (name-native, name-win32) where the targets differ, else the shared one. Under
// QV_UPDATE_REFERENCES the picture is written as the target's own instead.
void CheckPicture(benchmark::State &state, HWND h, const char *pszName)
{
    RECT rc;
    GetClientRect(h, &rc);
    Picture actual;
    HDC hdc = GetDC(h);
    bool bCaptured = CapturePicture(hdc, 0, 0, rc.right, rc.bottom, actual);
    ReleaseDC(h, hdc);
    if (!bCaptured) {
        state.SkipWithError("the window's pixels cannot be read");
        return;
    }
    std::string own = std::string(pszName) + "-" + kTarget;
    if (getenv("QV_UPDATE_REFERENCES") != nullptr) {
        if (!WritePicturePng(ReferencePath(own), actual))
            state.SkipWithError("the reference picture cannot be written");
        return;
    }
    Picture expected;
    if (!ReadPicturePng(ReferencePath(own), expected) && !ReadPicturePng(ReferencePath(pszName), expected)) {
        state.SkipWithError("no reference picture");
        return;
    }
    if (expected.cx != actual.cx || expected.cy != actual.cy || expected.px != actual.px) {
        // The error text must outlive the benchmark: one buffer per benchmark name is enough.
        static std::string s_message;
        s_message = "wrong picture (" + DumpPictures(std::string("bench-") + pszName, actual, &expected) + ")";
        state.SkipWithError(s_message.c_str());
    }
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

void TimeFullPaint(benchmark::State &state, HWND h, int cx, int cy, const char *pszName)
{
    if (h == NULL || !Paints(h, cx, cy)) {
        state.SkipWithError("the control did not paint");
        return;
    }
    // What the parent shows around a transparent control, as the host's dialog would.
    InvalidateRect(TheHost().hwnd, NULL, TRUE);
    UpdateWindow(TheHost().hwnd);
    for (auto _ : state)
        FullPaint(h);
    CheckPicture(state, h, pszName);
}

void MeterPaint(benchmark::State &state, int code, const char *pszName)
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
    TimeFullPaint(state, c.hwnd, kMeterCx, kMeterCy, pszName);
}

void InkMeterPaint14Column(benchmark::State &state) { MeterPaint(state, kSlotLevel, "column"); }
BENCHMARK(InkMeterPaint14Column);
void InkMeterPaint6MultiBar(benchmark::State &state) { MeterPaint(state, kColorLevels, "multibar"); }
BENCHMARK(InkMeterPaint6MultiBar);
void InkMeterPaint29Tank(benchmark::State &state) { MeterPaint(state, kTankLevel, "tank"); }
BENCHMARK(InkMeterPaint29Tank);
void InkMeterPaint15OverlayLabel(benchmark::State &state) { MeterPaint(state, kSlotLow, "overlay-label"); }
BENCHMARK(InkMeterPaint15OverlayLabel);
void InkMeterPaint32FlaggedOverlay(benchmark::State &state) { MeterPaint(state, kTankOverlay, "flagged-overlay"); }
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
    TimeFullPaint(state, c.hwnd, kTrackCx, kTrackCy, "trackbar");
}
BENCHMARK(TrackBarFullPaint);

// Short ticks on every value of a span near 2^31 (0..2^31 - 2 on the 105 columns of the
// track): the tick loop steps from one column to the first value of the next, so the paint
// costs a tick per column (drawn together as rows), against the 11 ticks of TrackBarFullPaint.
void TrackBarPaintTicksOnEveryValueOfHugeSpan(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SendMessageA(c.hwnd, WM_USER, kTbSetTicks, 1);
    SendMessageA(c.hwnd, WM_USER, TBC_SETTICKFREQ, 1);
    SendMessageA(c.hwnd, WM_USER, kTbSetRange, MAKELPARAM(0, 1));
    SendMessageA(c.hwnd, WM_USER, TBC_SETRANGEMAX, 0x7FFFFFFE);
    SendMessageA(c.hwnd, WM_USER, kTbSetPos, 0x40000000);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, kTrackCx, kTrackCy, "trackbar-ticks-huge-span");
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
// next iteration; each move repaints the band the thumb crossed, in the pressed look, and
// sends WM_HSCROLL. Afterwards the thumb is moved to a known place, still pressed.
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
    g_nHScroll = 0;
    int k = 0;
    for (auto _ : state)
        MoveCursor(c.hwnd, (k++ & 1) ? 72 : 60, 10);
    if (g_nHScroll != k)
        state.SkipWithError("a move of the drag sent no WM_HSCROLL");
    MoveCursor(c.hwnd, 60, 10);
    MoveCursor(c.hwnd, 72, 10);
    CheckPicture(state, c.hwnd, "drag");
    SendMessageA(c.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(72, 10));
}
BENCHMARK(TrackBarDragMove);

// A level change of the column: the command and the invalidation of the parent's area; the
// picture of the last level afterwards.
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
    p.anWord[3] = 40;
    SendInk(c.hwnd, kSlotLevel, p);
    UpdateWindow(TheHost().hwnd);
    CheckPicture(state, c.hwnd, "command-level");
}
BENCHMARK(InkMeterCommandLevel);

void TrackBarCommandSetPos(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SetUpTrackBar(c.hwnd);
    int k = 0;
    for (auto _ : state)
        SendMessageA(c.hwnd, WM_USER, kTbSetPos, (k++ & 1) ? 3 : 7);
    SendMessageA(c.hwnd, WM_USER, kTbSetPos, 3);
    UpdateWindow(TheHost().hwnd);
    CheckPicture(state, c.hwnd, "command-setpos");
}
BENCHMARK(TrackBarCommandSetPos);

// ---- Floors: what a paint cannot avoid, done the fastest way ----
// Four pixels per SSE2 step, on buffers aligned to 16 bytes (the widths are whole multiples
// of four pixels or padded to them).

// Pixels in 16-byte blocks, aligned by hand: the i686 runtime's allocator promises only 8.
struct Pixels {
    std::vector<uint32_t> store;
    __m128i *p;
    size_t n;  // blocks of four pixels
    Pixels(int cx, int cy) : store(((size_t)cx * cy + 3) / 4 * 4 + 4), n(((size_t)cx * cy + 3) / 4)
    {
        p = (__m128i *)(((uintptr_t)store.data() + 15) & ~(uintptr_t)15);
    }
    __m128i *data() { return p; }
    size_t vectors() const { return n; }
};

#ifdef _WIN32
#define QV_SSE2 __attribute__((target("sse2")))  // i686: SSE2 is not the compiler's default
#else
#define QV_SSE2
#endif

QV_SSE2 void FillPixels(Pixels &p, uint32_t cr)
{
    __m128i c = _mm_set1_epi32((int)cr);
    __m128i *d = p.data();
    for (size_t i = 0; i < p.vectors(); i++)
        _mm_store_si128(d + i, c);
}

// The screen keeps its pixel wherever the picture has the key colour.
QV_SSE2 void KeyedCopy(Pixels &screen, Pixels &picture, uint32_t crKey)
{
    __m128i key = _mm_set1_epi32((int)crKey);
    __m128i *d = screen.data();
    const __m128i *s = picture.data();
    for (size_t i = 0; i < picture.vectors(); i++) {
        __m128i p = _mm_load_si128(s + i);
        __m128i m = _mm_cmpeq_epi32(p, key);
        _mm_store_si128(d + i, _mm_or_si128(_mm_and_si128(m, _mm_load_si128(d + i)), _mm_andnot_si128(m, p)));
    }
}

// The ink meter's: the picture filled once, then one copy to the screen keyed on the
// transparency colour. The picture alternates between the key and another colour, so that the
// copy keeps the screen on one iteration and replaces it on the next.
void FloorKeyed70x100(benchmark::State &state)
{
    const uint32_t kKey = 0x008080;  // 0x808000 as a COLORREF, in the 0x00RRGGBB of a DIB
    Pixels picture(kMeterCx, kMeterCy), screen(kMeterCx, kMeterCy);
    FillPixels(screen, 0xC0C0C0);
    uint32_t cr = kKey;
    for (auto _ : state) {
        FillPixels(picture, cr);
        benchmark::DoNotOptimize(picture.data());
        KeyedCopy(screen, picture, kKey);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
        cr ^= 0x000001;
    }
}
BENCHMARK(FloorKeyed70x100);

// The track bar's: the picture filled once, then one opaque copy to the screen.
void FloorOpaque129x30(benchmark::State &state)
{
    Pixels picture(kTrackCx, kTrackCy), screen(kTrackCx, kTrackCy);
    uint32_t cr = 0x008080;
    for (auto _ : state) {
        FillPixels(picture, cr);
        benchmark::DoNotOptimize(picture.data());
        memcpy(screen.data(), picture.data(), picture.vectors() * sizeof(__m128i));
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
        cr ^= 0x000001;
    }
}
BENCHMARK(FloorOpaque129x30);

#ifdef _WIN32
// The common controls of the same sizes, painted through their own WM_PAINT in the classic
// look that the controls here have: with a visual style active they would paint through the
// theme engine, at many times the cost, and the comparison would flatter us.
bool ClassicLook(benchmark::State &state)
{
    if (IsThemeActive()) {
        state.SkipWithError("a visual style is active: turn the theme off (scripts/wineprefix)");
        return false;
    }
    return true;
}

void ProgressFullPaint(benchmark::State &state)
{
    if (!ClassicLook(state))
        return;
    Control c(PROGRESS_CLASSA, NULL, kMeterCx, kMeterCy, PBS_VERTICAL);
    SendMessageA(c.hwnd, PBM_SETRANGE32, 0, 100);
    SendMessageA(c.hwnd, PBM_SETPOS, 50, 0);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, kMeterCx, kMeterCy, "msctls_progress32");
}
BENCHMARK(ProgressFullPaint);

void CommonTrackBarFullPaint(benchmark::State &state)
{
    if (!ClassicLook(state))
        return;
    Control c(TRACKBAR_CLASSA, NULL, kTrackCx, kTrackCy, TBS_HORZ | TBS_AUTOTICKS);
    SendMessageA(c.hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(c.hwnd, TBM_SETTICFREQ, 1, 0);
    SendMessageA(c.hwnd, TBM_SETPOS, TRUE, 5);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, kTrackCx, kTrackCy, "msctls_trackbar32");
}
BENCHMARK(CommonTrackBarFullPaint);
#endif

}  // namespace

BENCHMARK_MAIN();
