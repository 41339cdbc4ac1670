// qvsoak [COMMANDS] [SEED]: a long run of random host commands over eight controls of both
// kinds (every WM_USER code with random parameter blocks and arguments, WM_ENABLE, clicks,
// drags, keys with and without the repeat bit, timer ticks, focus changes, resizes, paints,
// destruction and re-creation). Every 100,000 commands, and at the end, the controls are
// rebuilt in one fixed state and painted: the picture must equal the first one, and
// natively the GDI object count must be where it started. Under Wine, where no count of
// GDI objects is available, the number of pens that can still be created is measured at the
// start and at the end: controls that leaked would have used up part of the handle table.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "qvcontrols.h"
#include "picture.h"
#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

const int NCTL = 8;
HMODULE g_hLib;
HWND g_hwndHost;
HWND g_ahwnd[NCTL];
InkMeterParams g_block;
uint64_t g_rng = 88172645463325252ull;

uint32_t Rand()
{
    g_rng ^= g_rng << 13;
    g_rng ^= g_rng >> 7;
    g_rng ^= g_rng << 17;
    return (uint32_t)(g_rng >> 16);
}

// Mostly small numbers, sometimes anything.
uint32_t Value()
{
    switch (Rand() % 4) {
    case 0: return Rand();
    case 1: return Rand() % 200 - 50;
    default: return Rand() % 101;
    }
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_ERASEBKGND) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        HBRUSH hbr = CreateSolidBrush(RGB(0, 128, 0));
        FillRect((HDC)wParam, &rc, hbr);
        DeleteObject(hbr);
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool IsTrack(int i) { return i % 2 == 1; }

void CreateControl(int i, int cx, int cy)
{
    if (g_ahwnd[i])
        DestroyWindow(g_ahwnd[i]);
    g_ahwnd[i] = CreateWindowExA(0, IsTrack(i) ? QV_TRACKBAR_CLASS : QV_INKMETER_CLASS, "",
                                 WS_CHILD | WS_VISIBLE, 10 + (i % 4) * 100, 10 + (i / 4) * 110,
                                 cx, cy, g_hwndHost, (HMENU)(INT_PTR)(100 + i), g_hLib, NULL);
}

void Pump()
{
    MSG msg;
    for (int n = 0; n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); n++) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void RandomCommand()
{
    int i = Rand() % NCTL;
    HWND hwnd = g_ahwnd[i];
    if (!hwnd || !IsWindow(hwnd)) {
        CreateControl(i, Rand() % 200, Rand() % 120);
        return;
    }
    switch (Rand() % 16) {
    case 0: case 1: case 2: {
        for (int n = Rand() % 4; n >= 0; n--)
            g_block.anInk[Rand() % IM_SLOTS] = (INT)Value();
        if (Rand() % 4 == 0) {
            g_block.nSlot = (INT)(Rand() % (IM_SLOTS + 6)) - 3;
            g_block.nHeightPct = (INT)Value();
            g_block.nOption1 = (INT)(Rand() % 3);
            g_block.nOption2 = (INT)(Rand() % 3) - 1;
        }
        UINT code = Rand() % 8 == 0 ? Rand() : Rand() % (IMC_LAST + 3);
        if (IsTrack(i))
            SendMessageA(hwnd, WM_USER, Rand() % (TBC_SETNOTIFYSTYLE + 2), (LPARAM)(DWORD)Value());
        else
            SendMessageA(hwnd, WM_USER, code, Rand() % 16 == 0 ? 0 : (LPARAM)&g_block);
        break;
    }
    case 3:
        SendMessageA(hwnd, WM_ENABLE, Rand() % 3, 0);
        break;
    case 4: case 5: {
        int x = Rand() % 220 - 10, y = Rand() % 40 - 5;
        POINT pt = {x, y};
        ClientToScreen(hwnd, &pt);
        SetCursorPos(pt.x, pt.y);
        UINT msgs[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP};
        SendMessageA(hwnd, msgs[Rand() % 3], MK_LBUTTON, MAKELPARAM(x, y));
        break;
    }
    case 6: case 7: {
        static const UINT vks[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, 'A'};
        UINT vk = vks[Rand() % 9];
        if (Rand() % 3 == 0)
            SendMessageA(hwnd, WM_KEYUP, vk, 0xC0000001);
        else
            SendMessageA(hwnd, WM_KEYDOWN, vk, Rand() % 2 ? 0x40000001 : 1);
        break;
    }
    case 8:
        SendMessageA(hwnd, WM_TIMER, 99, 0);
        break;
    case 9:
        SetFocus(Rand() % 3 == 0 ? g_hwndHost : hwnd);
        break;
    case 10:
        if (Rand() % 8 == 0)
            SetWindowPos(hwnd, NULL, 0, 0, Rand() % 200, Rand() % 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case 11:
        if (Rand() % 64 == 0)
            DestroyWindow(hwnd);
        break;
    case 12:
        if (Rand() % 16 == 0)
            Pump();  // the repaints the commands asked for
        break;
    default:
        // A track bar reads its position; an ink meter gets a code beyond the last (background only).
        SendMessageA(hwnd, WM_USER, IsTrack(i) ? TBC_GETPOS : IMC_LAST + 7, IsTrack(i) ? 0 : (LPARAM)&g_block);
        break;
    }
}

// The controls rebuilt in one fixed state, everything painted, the host's picture read back.
uint64_t FixedPicture()
{
    for (int i = 0; i < NCTL; i++)
        CreateControl(i, 90, IsTrack(i) ? 30 : 100);
    InkMeterParams b;
    QvInkParamsInit(&b);
    QvInkSetupSlot(&b, INK_MAGENTA, NULL, 3, 80, FALSE, IM_NO_CTRLID);
    QvInkSetLevel(&b, 3, 40);
    for (int i = 0; i < NCTL; i += 2) {
        SendMessageA(g_ahwnd[i], WM_USER, i < 4 ? IMC_SLOT_SETUP : IMC_TANK_SETUP, (LPARAM)&b);
        SendMessageA(g_ahwnd[i], WM_USER, i < 4 ? IMC_SLOT_LEVEL : IMC_TANK_LEVEL, (LPARAM)&b);
    }
    for (int i = 1; i < NCTL; i += 2) {
        QvTrackBarSetRange(g_ahwnd[i], 0, 10);
        SendMessageA(g_ahwnd[i], WM_USER, TBC_SETTICKS, 1);
        QvTrackBarSetPos(g_ahwnd[i], 3 + i);
    }
    SetFocus(g_hwndHost);
    RedrawWindow(g_hwndHost, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    HDC hdc = GetDC(g_hwndHost);
    Picture pic;
    CapturePicture(hdc, 0, 0, 420, 240, pic);
    ReleaseDC(g_hwndHost, hdc);
    return HashPicture(pic);
}

// How many pens can still be created (at most nMax): a leak of GDI objects makes it smaller.
int PenCapacity(int nMax)
{
    std::vector<HPEN> pens;
    while ((int)pens.size() < nMax) {
        HPEN h = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        if (!h)
            break;
        pens.push_back(h);
    }
    for (HPEN h : pens)
        DeleteObject(h);
    return (int)pens.size();
}

}  // namespace

int main(int argc, char **argv)
{
    long nCommands = argc > 1 ? atol(argv[1]) : 1000000;
    if (argc > 2)
        g_rng ^= (uint64_t)atoll(argv[2]) * 0x9E3779B97F4A7C15ull;
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
    if (!g_hLib) {
        fprintf(stderr, "qvsoak: the library did not load\n");
        return 2;
    }
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvSoakHost";
    RegisterClassA(&wc);
    g_hwndHost = CreateWindowExA(0, "QvSoakHost", "soak", WS_POPUP | WS_VISIBLE, 24, 24, 420, 240,
                                 NULL, NULL, GetModuleHandleA(NULL), NULL);
    uint64_t hFirst = FixedPicture();
    int nCapacity = PenCapacity(200000);
#ifndef _WIN32
    UINT nObjects = QvGdiObjectCount();
#endif
    clock_t t0 = clock();
    int nBad = 0;
    for (long n = 1; n <= nCommands; n++) {
        RandomCommand();
        if (n % 100000 == 0 || n == nCommands) {
            uint64_t h = FixedPicture();
#ifndef _WIN32
            UINT nNow = QvGdiObjectCount();
#else
            UINT nNow = 0, nObjects = 0;
#endif
            bool bOk = h == hFirst && nNow == nObjects;
            nBad += !bOk;
#ifndef _WIN32
            printf("qvsoak: %ld commands: picture %s, GDI objects %u (start %u)\n", n,
                   h == hFirst ? "unchanged" : "CHANGED", nNow, nObjects);
#else
            printf("qvsoak: %ld commands: picture %s\n", n, h == hFirst ? "unchanged" : "CHANGED");
#endif
            fflush(stdout);
        }
    }
    clock_t t1 = clock();
    int nCapacityEnd = PenCapacity(200000);
    printf("qvsoak: %ld commands in %lu ms; pens that can be created: %d at the start, %d at the end\n",
           nCommands, (unsigned long)((t1 - t0) * 1000 / CLOCKS_PER_SEC), nCapacity, nCapacityEnd);
    if (nCapacityEnd < nCapacity)
        nBad++;
    DestroyWindow(g_hwndHost);
    Pump();
    printf("qvsoak: %s\n", nBad ? "FAILED" : "passed");
    return nBad ? 1 : 0;
}
