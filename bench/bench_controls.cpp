// What the controls cost a host: full paints of the ink meter's column at four sizes (70 x 100
// to 700 x 1000) and of its other layouts at 70 x 100, of the track bar at widths 129, 516 and
// 2000 (also with ticks on every value of a span near 2^31), a mouse move of a drag with its
// repaint, a dialog of 16 meters repainted whole, one WM_USER command of each control with its
// repaint request; the floors (the pixels of each size written once by memset, copied once by
// memcpy, and for the transparent paint merged once by a keyed copy) and, under Windows, the
// common controls a host would use instead, in their classic look, at the same sizes and
// painted the same way in the same run. After its timed loop every benchmark compares the
// window's pixels with its reference picture in bench/reference, so that a paint that draws
// the wrong thing fails. QV_UPDATE_REFERENCES=1 writes the pictures there instead
// (name-native.png or name-win32.png; a picture that both targets draw alike is kept once as
// name.png).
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
// The host window holds the largest control of a benchmark (a column of 700 x 1000, a track
// bar 2000 wide) and the 16-meter dialog.
const int kHostCx = 2040, kHostCy = 1040;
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
        hwnd = CreateWindowExA(0, "QvBenchHost", "bench", WS_POPUP | WS_VISIBLE, 0, 0, kHostCx, kHostCy,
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
    p.anWord[64] = (int32_t)QvModuleWord(hRes);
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
        QvInkMeterSetModule(h, host.hOverlay);  // the whole handle, above 4 GB too
        p = SlotBlock(3, host.hOverlay);
        SendInk(h, kSlotSetup, p);
        p.anWord[3] = 5;
        p.anWord[67] = 1;
        SendInk(h, kSlotLow, p);
        break;
    case kTankOverlay:  // the tank at 40% under the checker veil with the low picture
        QvInkMeterSetModule(h, host.hOverlay);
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

// The target's own pictures, most particular first: the 64-bit Windows build falls back to the
// 32-bit one's, as both run the same common controls under Wine.
const char *const kTargets[] = {
#if defined(_WIN64)
    "win64",
#endif
#if defined(_WIN32)
    "win32",
#else
    "native",
#endif
};

std::string ReferencePath(const std::string &name) { return std::string(QV_BENCH_REFERENCE_DIR) + "/" + name + ".png"; }

// The window's pixels after the timed loop against the benchmark's reference picture: the
// target's own (name-native, name-win32, name-win64) where the targets differ, else the shared
// one. Under QV_UPDATE_REFERENCES the picture is written as the target's own instead.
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
    if (getenv("QV_UPDATE_REFERENCES") != nullptr) {
        if (!WritePicturePng(ReferencePath(std::string(pszName) + "-" + kTargets[0]), actual))
            state.SkipWithError("the reference picture cannot be written");
        return;
    }
    Picture expected;
    bool bFound = false;
    for (const char *pszTarget : kTargets)
        bFound = bFound || ReadPicturePng(ReferencePath(std::string(pszName) + "-" + pszTarget), expected);
    if (!bFound && !ReadPicturePng(ReferencePath(pszName), expected)) {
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
    int dx = cx / 24 > 3 ? cx / 24 : 3, dy = cy / 34 > 3 ? cy / 34 : 3;  // a few hundred samples
    for (int y = 0; y < cy; y += dy)
        for (int x = 0; x < cx; x += dx)
            nChanged += GetPixel(hdc, x, y) != kMarker;
    ReleaseDC(h, hdc);
    return nChanged > 0;
}

// Whether the whole client area is on the screen: Wine's headless screen is 1024 x 768, and a
// paint clipped to it would be timed for a part of its pixels.
bool WhollyOnScreen(benchmark::State &state, HWND h)
{
    RECT rc, rcClip;
    GetClientRect(h, &rc);
    HDC hdc = GetDC(h);
    int n = GetClipBox(hdc, &rcClip);
    ReleaseDC(h, hdc);
    if (n == ERROR || !EqualRect(&rc, &rcClip)) {
        state.SkipWithError("the window is larger than the screen");
        return false;
    }
    return true;
}

void TimeFullPaint(benchmark::State &state, HWND h, int cx, int cy, const char *pszName)
{
    if (h != NULL && !WhollyOnScreen(state, h))
        return;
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

void MeterPaint(benchmark::State &state, int code, int cx, int cy, const char *pszName)
{
    Host &host = TheHost();
    if (code == kSlotLow || code == kTankOverlay) {
        if (host.hOverlay == NULL) {
            state.SkipWithError("qvoverlay.dll not found");
            return;
        }
    }
    Control c(QV_INKMETER_CLASS, host.hLib, cx, cy);
    SetUpMeter(c.hwnd, code);
    TimeFullPaint(state, c.hwnd, cx, cy, pszName);
}

// A benchmark NAME for one size or case of FN: FN(state, ARGS...).
#define BENCHMARK_CASE(name, fn, ...) \
    void name(benchmark::State &state) { fn(state, __VA_ARGS__); } \
    BENCHMARK(name);

// The column at each size, so that the growth with the picture shows.
BENCHMARK_CASE(ColumnPaint70x100, MeterPaint, kSlotLevel, 70, 100, "column")
BENCHMARK_CASE(ColumnPaint140x200, MeterPaint, kSlotLevel, 140, 200, "column-140x200")
BENCHMARK_CASE(ColumnPaint280x400, MeterPaint, kSlotLevel, 280, 400, "column-280x400")
BENCHMARK_CASE(ColumnPaint700x1000, MeterPaint, kSlotLevel, 700, 1000, "column-700x1000")

BENCHMARK_CASE(InkMeterPaint6MultiBar, MeterPaint, kColorLevels, kMeterCx, kMeterCy, "multibar")
BENCHMARK_CASE(InkMeterPaint29Tank, MeterPaint, kTankLevel, kMeterCx, kMeterCy, "tank")
BENCHMARK_CASE(InkMeterPaint15OverlayLabel, MeterPaint, kSlotLow, kMeterCx, kMeterCy, "overlay-label")
BENCHMARK_CASE(InkMeterPaint32FlaggedOverlay, MeterPaint, kTankOverlay, kMeterCx, kMeterCy, "flagged-overlay")

HWND SetUpTrackBar(HWND h)
{
    SendMessageA(h, WM_USER, kTbSetTicks, 1);
    SendMessageA(h, WM_USER, kTbSetRange, MAKELPARAM(0, 10));
    SendMessageA(h, WM_USER, kTbSetPos, 5);
    UpdateWindow(TheHost().hwnd);
    return h;
}

void TrackBarPaint(benchmark::State &state, int cx, const char *pszName)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, cx, kTrackCy);
    SetUpTrackBar(c.hwnd);
    TimeFullPaint(state, c.hwnd, cx, kTrackCy, pszName);
}

BENCHMARK_CASE(TrackBarPaint129, TrackBarPaint, 129, "trackbar")
BENCHMARK_CASE(TrackBarPaint516, TrackBarPaint, 516, "trackbar-516")
BENCHMARK_CASE(TrackBarPaint2000, TrackBarPaint, 2000, "trackbar-2000")

// Short ticks on every value of a span near 2^31 (0..2^31 - 2 on the 105 columns of the
// track): the tick loop steps from one column to the first value of the next, so the paint
// costs a tick per column (drawn together as rows), against the 11 ticks of TrackBarPaint129.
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

// One mouse move of a drag with the button down, and the window brought up to date: the
// cursor is where the message says, as a real move leaves it.
void MoveCursor(HWND h, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(h, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    UpdateWindow(h);
}

// A drag: the thumb pressed at (xPress, y), then moves between xa and xb, each moving the
// thumb by one value (the track bar repaints and sends WM_HSCROLL); the picture is checked
// with the thumb at xb, still pressed. xPress is not xb.
void TimeDrag(benchmark::State &state, HWND h, int xPress, int xa, int xb, int y, const char *pszName)
{
    POINT pt = {xPress, y};
    ClientToScreen(h, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xPress, y));
    UpdateWindow(h);
    g_nHScroll = 0;
    MoveCursor(h, xb, y);
    MoveCursor(h, xa, y);
    if (g_nHScroll < 2) {
        state.SkipWithError("the drag did not move the thumb");
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(xb, y));
        return;
    }
    g_nHScroll = 0;
    int k = 0;
    for (auto _ : state)
        MoveCursor(h, (k++ & 1) ? xa : xb, y);
    if (g_nHScroll < k)
        state.SkipWithError("a move of the drag sent no WM_HSCROLL");
    MoveCursor(h, xa, y);
    MoveCursor(h, xb, y);
    CheckPicture(state, h, pszName);
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(xb, y));
    UpdateWindow(h);
}

// The cursor moves one value (11 or 12 columns) and back on the next iteration; each move
// repaints the band the thumb crossed, in the pressed look.
void TrackBarDragMove(benchmark::State &state)
{
    Control c(QV_TRACKBAR_CLASS, TheHost().hLib, kTrackCx, kTrackCy);
    SetUpTrackBar(c.hwnd);
    SendMessageA(c.hwnd, WM_USER, kTbSetPos, 0);
    UpdateWindow(TheHost().hwnd);
    TimeDrag(state, c.hwnd, 12, 60, 72, 10, "drag");
}
BENCHMARK(TrackBarDragMove);

// What any paint costs before it draws: a child window whose WM_PAINT only begins and ends
// it, repainted as the controls are. Under Wine, the server requests of the paint cycle.
void EmptyPaint(benchmark::State &state)
{
    Control c("QvBenchHost", GetModuleHandleA(NULL), kMeterCx, kMeterCy);
    for (auto _ : state)
        FullPaint(c.hwnd);
}
BENCHMARK(EmptyPaint);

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

// ---- A dialog of 16 meters ----

const int kDialogCount = 16, kDialogColumns = 8;
const int kDialogCx = 4 + kDialogColumns * (kMeterCx + 4);
const int kDialogCy = 4 + (kDialogCount / kDialogColumns) * (kMeterCy + 4);

// A host panel (no WS_CLIPCHILDREN, as a dialog: a transparent meter shows what the panel
// painted under it) with 16 controls in two rows, made by pfnSetUp.
struct Dialog {
    HWND hwnd;
    HWND ahChild[kDialogCount];
    Dialog(const char *pszClass, HINSTANCE hInst, DWORD dwStyle, void (*pfnSetUp)(HWND))
    {
        Host &host = TheHost();
        hwnd = CreateWindowExA(0, "QvBenchHost", "", WS_CHILD | WS_VISIBLE, 10, 10, kDialogCx, kDialogCy,
                               host.hwnd, NULL, GetModuleHandleA(NULL), NULL);
        for (int i = 0; i < kDialogCount; i++) {
            int x = 4 + (i % kDialogColumns) * (kMeterCx + 4), y = 4 + (i / kDialogColumns) * (kMeterCy + 4);
            ahChild[i] = CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE | dwStyle, x, y, kMeterCx, kMeterCy,
                                         hwnd, NULL, hInst, NULL);
            if (ahChild[i] != NULL)
                pfnSetUp(ahChild[i]);
        }
        UpdateWindow(host.hwnd);
    }
    ~Dialog()
    {
        DestroyWindow(hwnd);
        UpdateWindow(TheHost().hwnd);
    }
};

// The whole dialog repainted: the panel's background, then every control.
void TimeDialog(benchmark::State &state, Dialog &d, const char *pszName)
{
    for (HWND h : d.ahChild) {
        if (h == NULL) {
            state.SkipWithError("a control of the dialog was not made");
            return;
        }
    }
    const UINT kFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
    for (auto _ : state)
        RedrawWindow(d.hwnd, NULL, NULL, kFlags);
    CheckPicture(state, d.hwnd, pszName);
}

void SetUpDialogMeter(HWND h) { SetUpMeter(h, kSlotLevel); }

void DialogPaint16Meters(benchmark::State &state)
{
    Dialog d(QV_INKMETER_CLASS, TheHost().hLib, 0, SetUpDialogMeter);
    TimeDialog(state, d, "dialog-16-meters");
}
BENCHMARK(DialogPaint16Meters);

// ---- Floors: what a paint cannot avoid, done the fastest way ----
// The pixels written once with memset (every paint sets each of its pixels at least once), and
// where a copy to the screen is the work, copied once with memcpy; for the ink meter's
// transparent copy also the picture filled and merged into the screen in one keyed pass (four
// pixels per SSE2 step, on buffers aligned to 16 bytes).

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
    size_t bytes() const { return n * sizeof(__m128i); }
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

// Every byte of the picture written, a different value on each iteration.
void FloorMemset(benchmark::State &state, int cx, int cy)
{
    Pixels picture(cx, cy);
    int b = 0;
    for (auto _ : state) {
        memset(picture.data(), b, picture.bytes());
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
        b ^= 1;
    }
}

void FloorMemcpy(benchmark::State &state, int cx, int cy)
{
    Pixels picture(cx, cy), screen(cx, cy);
    FillPixels(picture, 0x008080);
    for (auto _ : state) {
        memcpy(screen.data(), picture.data(), picture.bytes());
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

// The picture filled once, then one copy to the screen keyed on the transparency colour. The
// picture alternates between the key and another colour, so that the copy keeps the screen on
// one iteration and replaces it on the next.
void FloorKeyed(benchmark::State &state, int cx, int cy)
{
    const uint32_t kKey = 0x008080;  // 0x808000 as a COLORREF, in the 0x00RRGGBB of a DIB
    Pixels picture(cx, cy), screen(cx, cy);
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

#define FLOOR(kind, cx, cy) BENCHMARK_CASE(Floor##kind##cx##x##cy, Floor##kind, cx, cy)
#define METER_FLOORS(cx, cy) FLOOR(Memset, cx, cy) FLOOR(Memcpy, cx, cy) FLOOR(Keyed, cx, cy)
#define TRACKBAR_FLOORS(cx) FLOOR(Memset, cx, 30) FLOOR(Memcpy, cx, 30)
METER_FLOORS(70, 100)
METER_FLOORS(140, 200)
METER_FLOORS(280, 400)
METER_FLOORS(700, 1000)
TRACKBAR_FLOORS(129)
TRACKBAR_FLOORS(516)
TRACKBAR_FLOORS(2000)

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

void SetUpProgress(HWND h)
{
    SendMessageA(h, PBM_SETRANGE32, 0, 100);
    SendMessageA(h, PBM_SETPOS, 50, 0);
}

void ProgressPaint(benchmark::State &state, int cx, int cy, const char *pszName)
{
    if (!ClassicLook(state))
        return;
    Control c(PROGRESS_CLASSA, NULL, cx, cy, PBS_VERTICAL);
    SetUpProgress(c.hwnd);
    UpdateWindow(TheHost().hwnd);
    TimeFullPaint(state, c.hwnd, cx, cy, pszName);
}

BENCHMARK_CASE(ProgressPaint70x100, ProgressPaint, 70, 100, "msctls_progress32")
BENCHMARK_CASE(ProgressPaint140x200, ProgressPaint, 140, 200, "msctls_progress32-140x200")
BENCHMARK_CASE(ProgressPaint280x400, ProgressPaint, 280, 400, "msctls_progress32-280x400")
BENCHMARK_CASE(ProgressPaint700x1000, ProgressPaint, 700, 1000, "msctls_progress32-700x1000")

// The common track bar set up as SetUpTrackBar sets up ours: ticks on every value of 0..10.
HWND MakeCommonTrackBar(Control &c, int nPos)
{
    SendMessageA(c.hwnd, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(c.hwnd, TBM_SETTICFREQ, 1, 0);
    SendMessageA(c.hwnd, TBM_SETPOS, TRUE, nPos);
    UpdateWindow(TheHost().hwnd);
    return c.hwnd;
}

void CommonTrackBarPaint(benchmark::State &state, int cx, const char *pszName)
{
    if (!ClassicLook(state))
        return;
    Control c(TRACKBAR_CLASSA, NULL, cx, kTrackCy, TBS_HORZ | TBS_AUTOTICKS);
    MakeCommonTrackBar(c, 5);
    TimeFullPaint(state, c.hwnd, cx, kTrackCy, pszName);
}

BENCHMARK_CASE(CommonTrackBarPaint129, CommonTrackBarPaint, 129, "msctls_trackbar32")
BENCHMARK_CASE(CommonTrackBarPaint516, CommonTrackBarPaint, 516, "msctls_trackbar32-516")
BENCHMARK_CASE(CommonTrackBarPaint2000, CommonTrackBarPaint, 2000, "msctls_trackbar32-2000")

// The thumb's centre column with the thumb at nPos.
int CommonThumbCentre(HWND h, int nPos, int *py)
{
    SendMessageA(h, TBM_SETPOS, TRUE, nPos);
    RECT rc;
    SendMessageA(h, TBM_GETTHUMBRECT, 0, (LPARAM)&rc);
    *py = (rc.top + rc.bottom) / 2;
    return (rc.left + rc.right) / 2;
}

// The common track bar's drag between the same two values as TrackBarDragMove's, pressed on
// its thumb at the first.
void CommonTrackBarDragMove(benchmark::State &state)
{
    if (!ClassicLook(state))
        return;
    Control c(TRACKBAR_CLASSA, NULL, kTrackCx, kTrackCy, TBS_HORZ | TBS_AUTOTICKS);
    MakeCommonTrackBar(c, 5);
    int y;
    int xb = CommonThumbCentre(c.hwnd, 5, &y);
    int xa = CommonThumbCentre(c.hwnd, 4, &y);
    UpdateWindow(TheHost().hwnd);
    TimeDrag(state, c.hwnd, xa, xa, xb, y, "msctls_trackbar32-drag");
}
BENCHMARK(CommonTrackBarDragMove);

void DialogPaint16Progress(benchmark::State &state)
{
    if (!ClassicLook(state))
        return;
    Dialog d(PROGRESS_CLASSA, NULL, PBS_VERTICAL, SetUpProgress);
    TimeDialog(state, d, "dialog-16-progress");
}
BENCHMARK(DialogPaint16Progress);
#endif

}  // namespace

BENCHMARK_MAIN();
