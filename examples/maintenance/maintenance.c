/* maintenance: a printer's maintenance page from a dialog template, with the controls'
   extensions: the six inks of the printer, each bar at its own level and the low one flagged;
   a density preview column with its percent label but no warning picture; a "Print density"
   track bar on the dialog's own background that sends the common track bar's WM_HSCROLL
   codes, so the page commits the density once, at TB_ENDTRACK; and the library's version,
   checked at build time (QV_VERSION) and at run time (QVM_GETVERSION).

     maintenance            shows the page until OK or Cancel
     maintenance --check    presses keys on the page by itself and exits 0 when every part
                            of the page did what the reference pages say (what CI runs) */
#include <windows.h>
#include <qvcontrols.h>

#include <stdio.h>
#include <string.h>

#include "maintenance.h"

#if QV_VERSION < QV_MAKEVERSION(0, 5, 0, 57)
#error "the extensions need qvcontrols.h 0.5.0.57 or later"
#endif

#define WM_APP_CHECK (WM_APP + 1)
#define DENSITY_DEFAULT 50
#define LOW_LEVEL 15          /* a level below which an ink is shown low */

static HMODULE g_hLib, g_hOverlay;
static BOOL g_bCheck;
static int g_nDensity = DENSITY_DEFAULT;  /* as the page shows it, live */
static int g_nCommitted = -1;             /* as committed at the end of a move */
static int g_nCommits, g_nLineDown, g_nPageDown, g_nOthers;

/* The six inks of INKSET_SIX, left to right, as the printer reports them. */
static const int g_anInkLevel[INKSET_MAX_COLORS] = {70, 55, 12, 80, 40, 90};

static void ShowInks(HWND hDlg)
{
    HWND hwndInks = GetDlgItem(hDlg, IDC_INKSET);
    InkMeterParams block;
    int bar;
    QvInkMeterSetModule(hwndInks, g_hOverlay);  /* in full, for a 64-bit host */
    QvInkParamsInit(&block);
    QvInkSetupColor(&block, INKSET_SIX, g_hOverlay);
    QvInkMeterCommand(hwndInks, IMC_COLOR_SETUP, &block);
    for (bar = 0; bar < INKSET_MAX_COLORS; bar++) {
        QvInkSetLevel(&block, INKSET_BAR_WORD(INKSET_SIX, bar), g_anInkLevel[bar]);
        QvInkMeterSetBarFlag(hwndInks, bar, g_anInkLevel[bar] < LOW_LEVEL ? QVIM_BAR_LOW : QVIM_BAR_NORMAL);
    }
    QvInkMeterCommand(hwndInks, IMC_COLOR_LEVELS, &block);
}

/* The preview: a cyan column at the density, with its percent label (a low code, whose
   picture QVIMS_NOPICTURE leaves out; the label's place comes from the overlay module). */
static void ShowDensity(HWND hDlg)
{
    HWND hwndPreview = GetDlgItem(hDlg, IDC_DENSITY);
    InkMeterParams block;
    char szText[32];
    wsprintfA(szText, "%d%%", g_nDensity);
    SetDlgItemTextA(hDlg, IDC_DENSITYTEXT, szText);
    QvInkParamsInit(&block);
    QvInkSetLevel(&block, 3, g_nDensity);
    QvInkSetShowLabel(&block, TRUE);
    QvInkMeterCommand(hwndPreview, IMC_SLOT_LOW, &block);
}

static void InitPage(HWND hDlg)
{
    HWND hwndTrack = GetDlgItem(hDlg, IDC_DENSITYTRACK);
    HWND hwndPreview = GetDlgItem(hDlg, IDC_DENSITY);
    InkMeterParams block;
    char szText[64];
    LONG nVersion = QvGetVersion(hwndTrack);
    wsprintfA(szText, "Controls %d.%d.%d.%d", (int)(nVersion >> 24 & 0xFF), (int)(nVersion >> 16 & 0xFF),
              (int)(nVersion >> 8 & 0xFF), (int)(nVersion & 0xFF));
    SetDlgItemTextA(hDlg, IDC_VERSION, nVersion ? szText : "Controls without extensions");

    QvTrackBarSetRange(hwndTrack, 0, 100);
    QvTrackBarSetPageSize(hwndTrack, 10);
    QvTrackBarSetTicks(hwndTrack, TRUE, 10);
    QvTrackBarSetMark(hwndTrack, DENSITY_DEFAULT);
    QvTrackBarSetPos(hwndTrack, g_nDensity);

    QvInkMeterSetModule(hwndPreview, g_hOverlay);
    QvInkParamsInit(&block);
    QvInkSetupSlot(&block, INK_CYAN, g_hOverlay, 3, 100, FALSE, IM_NO_CTRLID);
    QvInkMeterCommand(hwndPreview, IMC_SLOT_SETUP, &block);
    ShowInks(hDlg);
    ShowDensity(hDlg);
}

/* The common track bar's WM_HSCROLL: the code in the low word, the whole handle in lParam. */
static void OnScroll(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    HWND hwndTrack = GetDlgItem(hDlg, IDC_DENSITYTRACK);
    if ((HWND)lParam != hwndTrack)
        return;
    switch (LOWORD(wParam)) {
    case TB_ENDTRACK:  /* the key or the button went up: commit once */
        g_nCommitted = (int)QvTrackBarGetPos(hwndTrack);
        g_nCommits++;
        return;
    case TB_LINEDOWN:
        g_nLineDown++;
        break;
    case TB_PAGEDOWN:
        g_nPageDown++;
        break;
    default:
        g_nOthers++;
        break;
    }
    g_nDensity = (int)QvTrackBarGetPos(hwndTrack);
    ShowDensity(hDlg);
}

/* ---- --check: keys pressed on the page, through the dialog's own message loop ---- */

static void PressKey(HWND hwnd, UINT vk)
{
    PostMessageA(hwnd, WM_KEYDOWN, vk, 1);
    PostMessageA(hwnd, WM_KEYUP, vk, 0xC0000001);
}

static void StartCheck(HWND hDlg)
{
    HWND hwndTrack = GetDlgItem(hDlg, IDC_DENSITYTRACK);
    SetFocus(hwndTrack);
    PressKey(hwndTrack, VK_RIGHT);  /* one value up: 51 */
    PressKey(hwndTrack, VK_NEXT);   /* one page up: 61 */
    PostMessageA(hDlg, WM_APP_CHECK, 0, 0);
}

static int Check(const char *pszWhat, int bOk)
{
    printf("maintenance: %s: %s\n", pszWhat, bOk ? "ok" : "FAILED");
    return bOk;
}

static void FinishCheck(HWND hDlg)
{
    HWND hwndTrack = GetDlgItem(hDlg, IDC_DENSITYTRACK);
    HWND hwndInks = GetDlgItem(hDlg, IDC_INKSET);
    char szText[32];
    QvInkMeterState state;
    LONG nMark = 0;
    HDC hdc;
    COLORREF crCorner;
    int bOk = 1, bar, nFlagged = 0;
    /* The page itself, visible and painted, so its pixels can be read: a modal dialog is
       shown when its loop first finds the queue empty, which under Wine comes after this. */
    printf("maintenance: the page was %s when the check began\n", IsWindowVisible(hDlg) ? "visible" : "not visible yet");
    ShowWindow(hDlg, SW_SHOW);
    UpdateWindow(hDlg);
    hdc = GetDC(hwndTrack);
    crCorner = GetPixel(hdc, 2, 2);  /* left of the channel's start: background */
    ReleaseDC(hwndTrack, hdc);

    bOk &= Check("version", QvGetVersion(hwndTrack) == QV_VERSION && QvGetVersion(hwndInks) == QV_VERSION);
    bOk &= Check("codes", g_nLineDown == 1 && g_nPageDown == 1 && g_nOthers == 0);
    bOk &= Check("committed once per key", g_nCommits == 2 && g_nCommitted == 61);
    GetDlgItemTextA(hDlg, IDC_DENSITYTEXT, szText, sizeof szText);
    bOk &= Check("live text", g_nDensity == 61 && strcmp(szText, "61%") == 0);
    bOk &= Check("track bar settings", QvTrackBarGetRangeMin(hwndTrack) == 0 &&
                                           QvTrackBarGetRangeMax(hwndTrack) == 100 &&
                                           QvTrackBarGetPageSize(hwndTrack) == 10 &&
                                           QvTrackBarGetMark(hwndTrack, &nMark) && nMark == DENSITY_DEFAULT);
    bOk &= Check("dialog background", crCorner == GetSysColor(COLOR_BTNFACE));
    for (bar = 0; bar < INKSET_MAX_COLORS; bar++)
        nFlagged += QvInkMeterGetBarFlag(hwndInks, bar) == QVIM_BAR_LOW;
    bOk &= Check("one ink flagged low", nFlagged == 1 && QvInkMeterGetBarFlag(hwndInks, 2) == QVIM_BAR_LOW);
    bOk &= Check("ink levels", QvInkMeterGetState(hwndInks, &state) && state.nDispCode == IMC_COLOR_LEVELS &&
                                   state.anInk[INKSET_BAR_WORD(INKSET_SIX, 3)] == 80);
    bOk &= Check("preview level", QvInkMeterGetLevel(GetDlgItem(hDlg, IDC_DENSITY), 3) == 61);
    EndDialog(hDlg, bOk ? IDOK : IDABORT);
}

static INT_PTR CALLBACK PageProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        InitPage(hDlg);
        if (g_bCheck)
            StartCheck(hDlg);
        return g_bCheck ? FALSE : TRUE;  /* the check has put the focus on the track bar */
    case WM_HSCROLL:
        OnScroll(hDlg, wParam, lParam);
        return TRUE;
    case WM_APP_CHECK:
        FinishCheck(hDlg);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(hDlg, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
{
    HRSRC hRes;
    HGLOBAL hTemplate;
    INT_PTR nResult;
    (void)hPrevInstance;
    (void)nShowCmd;
    g_bCheck = strstr(lpCmdLine, "--check") != NULL;
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
    g_hOverlay = LoadLibraryA(QV_OVERLAY_FILE);  /* the label's place comes from its pictures */
    if (!g_hLib || !g_hOverlay) {
        printf("maintenance: the libraries could not be loaded (error %lu)\n", (unsigned long)GetLastError());
        return 2;
    }
    hRes = FindResourceA(hInstance, MAKEINTRESOURCEA(IDD_MAINTENANCE), (LPCSTR)RT_DIALOG);
    hTemplate = hRes ? LoadResource(hInstance, hRes) : NULL;
    nResult = hTemplate ? DialogBoxIndirectParamA(g_hLib, (LPCDLGTEMPLATEA)LockResource(hTemplate),
                                                  NULL, PageProc, 0)
                        : -1;
    FreeLibrary(g_hOverlay);
    FreeLibrary(g_hLib);
    if (nResult == -1) {
        printf("maintenance: the page could not be created (error %lu)\n", (unsigned long)GetLastError());
        return 2;
    }
    if (g_bCheck)
        return nResult == IDOK ? 0 : 1;
    printf("maintenance: %s, print density %d%%\n", nResult == IDOK ? "OK" : "cancelled", g_nCommitted);
    return 0;
}
