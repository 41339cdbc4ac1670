/* inkstatus: a printer driver's ink status window, four ink meters side by side.

   The host's whole work: load the library, create the meters by class name with the
   library's module handle, set each one up once (ink number, overlay pictures, slot, height,
   control ID) and hand it a level whenever the level changes. A click on a meter arrives as
   WM_COMMAND with the ID given at the setup; the window names the ink that was clicked.

     inkstatus            shows the window until it is closed
     inkstatus --check    runs by itself and exits 0 when a level change repainted a meter
                          and a click on a meter reached the window (what CI runs) */
#include <windows.h>
#include <qvcontrols.h>

#include <stdio.h>
#include <string.h>

#define INKS 4
#define METER_CX 60                /* a meter of 60 x 100 pixels, 12 apart */
#define METER_CY 100
#define GAP 12
#define TEXT_CY 20
#define IDC_METER 100              /* meter i has the control ID IDC_METER + i */
#define LOW_LEVEL 15               /* below it the meter shows the low-ink picture */

static const int g_anInk[INKS] = {INK_BLACK, INK_CYAN, INK_MAGENTA, INK_YELLOW};
static const char *const g_apszName[INKS] = {"Black", "Cyan", "Magenta", "Yellow"};
static int g_anLevel[INKS] = {80, 45, 10, 65};

static HMODULE g_hLib;      /* qvlib.dll: the classes are found with its handle */
static HMODULE g_hOverlay;  /* the low and empty pictures; NULL shows none */
static HWND g_ahwndMeter[INKS];
static HWND g_hwndText;
static int g_nClicked = -1;

/* The level of ink i: the slot command, or the low command (picture and percent label) for a
   low level. The block word of a level is its slot; here the slot is the ink number. */
static void ShowLevel(int i)
{
    InkMeterParams block;
    QvInkParamsInit(&block);
    QvInkSetLevel(&block, g_anInk[i], g_anLevel[i]);
    QvInkSetShowLabel(&block, TRUE);
    QvInkMeterCommand(g_ahwndMeter[i], g_anLevel[i] < LOW_LEVEL ? IMC_SLOT_LOW : IMC_SLOT_LEVEL, &block);
}

static void CreateMeters(HWND hwnd)
{
    int i;
    for (i = 0; i < INKS; i++) {
        InkMeterParams block;
        g_ahwndMeter[i] = CreateWindowExA(0, QV_INKMETER_CLASS, "", WS_CHILD | WS_VISIBLE,
                                          GAP + i * (METER_CX + GAP), GAP, METER_CX, METER_CY, hwnd,
                                          (HMENU)(UINT_PTR)(IDC_METER + i), g_hLib, NULL);
        /* The overlay module in full: a 64-bit handle does not fit in the block's word. */
        QvInkMeterSetModule(g_ahwndMeter[i], g_hOverlay);
        /* Once: ink number, overlay module, slot, full height, top-aligned, the click's ID. */
        QvInkParamsInit(&block);
        QvInkSetupSlot(&block, g_anInk[i], g_hOverlay, g_anInk[i], 100, FALSE, IDC_METER + i);
        QvInkMeterCommand(g_ahwndMeter[i], IMC_SLOT_SETUP, &block);
        ShowLevel(i);
    }
    g_hwndText = CreateWindowExA(0, "STATIC", "Click an ink.", WS_CHILD | WS_VISIBLE, GAP,
                                 2 * GAP + METER_CY, INKS * (METER_CX + GAP) - GAP, TEXT_CY, hwnd,
                                 NULL, GetModuleHandleA(NULL), NULL);
}

static void OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    int i = LOWORD(wParam) - IDC_METER;
    char szText[64];
    (void)hwnd;
    if (i < 0 || i >= INKS || !QvInkMeterIsClick(g_ahwndMeter[i], wParam, lParam))
        return;
    g_nClicked = i;
    wsprintfA(szText, "%s: %d%% left", g_apszName[i], g_anLevel[i]);
    SetWindowTextA(g_hwndText, szText);
}

static LRESULT CALLBACK StatusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        CreateMeters(hwnd);
        return 0;
    case WM_COMMAND:
        OnCommand(hwnd, wParam, lParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

/* ---- --check: the window drives itself, as a user and the driver would ---- */

static void Pump(void)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

/* What the screen shows in the middle of meter i's gauge. */
static COLORREF GaugeCentre(int i)
{
    HDC hdc = GetDC(g_ahwndMeter[i]);
    COLORREF cr = GetPixel(hdc, METER_CX / 3, METER_CY / 2);
    ReleaseDC(g_ahwndMeter[i], hdc);
    return cr;
}

static int Check(void)
{
    COLORREF crBefore, crAfter;
    int nFailed = 0;
    Pump();
    /* Cyan at 45 percent: the middle of its gauge is empty. The driver reports 95 percent. */
    crBefore = GaugeCentre(1);
    g_anLevel[1] = 95;
    ShowLevel(1);
    Pump();
    crAfter = GaugeCentre(1);
    if (crAfter == crBefore) {
        printf("inkstatus: the cyan gauge did not change (0x%06lx)\n", (unsigned long)crAfter);
        nFailed++;
    }
    /* A click on the magenta meter. */
    SendMessageA(g_ahwndMeter[2], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(g_ahwndMeter[2], WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    if (g_nClicked != 2) {
        printf("inkstatus: the click on magenta did not arrive (%d)\n", g_nClicked);
        nFailed++;
    }
    printf("inkstatus: gauge 0x%06lx -> 0x%06lx, clicked %d: %s\n", (unsigned long)crBefore,
           (unsigned long)crAfter, g_nClicked, nFailed ? "FAILED" : "ok");
    return nFailed ? 1 : 0;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
{
    WNDCLASSA wc;
    RECT rc;
    HWND hwnd;
    MSG msg;
    int nResult;
    (void)hPrevInstance;
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
    if (!g_hLib) {
        printf("inkstatus: %s could not be loaded (error %lu)\n", QV_LIBRARY_FILE, (unsigned long)GetLastError());
        return 2;
    }
    g_hOverlay = LoadLibraryA(QV_OVERLAY_FILE);

    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = StatusWndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);  /* what the meters show through */
    wc.lpszClassName = "InkStatusExample";
    RegisterClassA(&wc);
    /* The window is sized for its client area; it must not clip its children, since a
       transparent meter is repainted through its parent. */
    SetRect(&rc, 0, 0, INKS * (METER_CX + GAP) + GAP, METER_CY + TEXT_CY + 3 * GAP);
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    hwnd = CreateWindowExA(0, wc.lpszClassName, "Ink status", WS_OVERLAPPEDWINDOW, 40, 40,
                           rc.right - rc.left, rc.bottom - rc.top, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nShowCmd);
    UpdateWindow(hwnd);

    if (strstr(lpCmdLine, "--check")) {
        nResult = Check();
        DestroyWindow(hwnd);
    } else {
        while (GetMessageA(&msg, NULL, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        nResult = 0;
    }
    if (g_hOverlay)
        FreeLibrary(g_hOverlay);
    FreeLibrary(g_hLib);
    return nResult;
}
