/* trackpage: a dialog page with a track bar, from a dialog template in the program's
   resources. The track bar sets the level below which the driver warns of low ink; a text
   and an ink meter show the value as it moves, by mouse or keyboard.

   The template names the library's classes, which belong to the library's module: the page
   is created with the library's module handle (DialogBoxIndirectParamA), the template itself
   found in the program's own resources.

     trackpage            shows the page until OK or Cancel
     trackpage --check    presses keys on the page by itself and exits 0 when the track bar
                          moved and its notifications reached the page (what CI runs) */
#include <windows.h>
#include <qvcontrols.h>

#include <stdio.h>
#include <string.h>

#include "trackpage.h"

#define WM_APP_CHECK (WM_APP + 1)

static HMODULE g_hLib;
static BOOL g_bCheck;
static int g_nWarnLevel = 20;
static int g_nNotifications;

static void ShowWarnLevel(HWND hDlg)
{
    InkMeterParams block;
    char szText[32];
    wsprintfA(szText, "%d%%", g_nWarnLevel);
    SetDlgItemTextA(hDlg, IDC_WARNTEXT, szText);
    /* The black column at the warning level. */
    QvInkParamsInit(&block);
    QvInkSetLevel(&block, IMW_BLACK, g_nWarnLevel);
    QvInkMeterCommand(GetDlgItem(hDlg, IDC_PREVIEW), IMC_BLACK_LEVEL, &block);
}

static void InitPage(HWND hDlg)
{
    HWND hwndTrack = GetDlgItem(hDlg, IDC_WARNTRACK);
    QvTrackBarSetRange(hwndTrack, 0, 50);
    QvTrackBarSetPageSize(hwndTrack, 5);
    QvTrackBarSetTicks(hwndTrack, TRUE, 5);
    QvTrackBarSetPos(hwndTrack, g_nWarnLevel);  /* after the range */
    ShowWarnLevel(hDlg);
}

/* ---- --check: keys pressed on the page, through the dialog's own message loop ---- */

static void PressKey(HWND hwnd, UINT vk)
{
    PostMessageA(hwnd, WM_KEYDOWN, vk, 1);
    PostMessageA(hwnd, WM_KEYUP, vk, 0xC0000001);
}

static void StartCheck(HWND hDlg)
{
    HWND hwndTrack = GetDlgItem(hDlg, IDC_WARNTRACK);
    SetFocus(hwndTrack);
    PressKey(hwndTrack, VK_RIGHT);  /* one value up: 21 */
    PressKey(hwndTrack, VK_NEXT);   /* one page up: 26 */
    PostMessageA(hDlg, WM_APP_CHECK, 0, 0);
}

static void FinishCheck(HWND hDlg)
{
    char szText[32];
    int bOk;
    GetDlgItemTextA(hDlg, IDC_WARNTEXT, szText, sizeof szText);
    bOk = g_nNotifications == 2 && g_nWarnLevel == 26 && strcmp(szText, "26%") == 0 &&
          QvTrackBarGetPos(GetDlgItem(hDlg, IDC_WARNTRACK)) == 26;
    printf("trackpage: %d notifications, level %d, text %s: %s\n", g_nNotifications, g_nWarnLevel,
           szText, bOk ? "ok" : "FAILED");
    EndDialog(hDlg, bOk ? IDOK : IDABORT);
}

static INT_PTR CALLBACK PageProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        InitPage(hDlg);
        if (g_bCheck)
            StartCheck(hDlg);
        return TRUE;
    case WM_HSCROLL:
        if (QvTrackBarIsSender(GetDlgItem(hDlg, IDC_WARNTRACK), wParam, lParam)) {
            /* Sent at every move; the position in full comes from the track bar itself. */
            g_nWarnLevel = (int)QvTrackBarGetPos(GetDlgItem(hDlg, IDC_WARNTRACK));
            g_nNotifications++;
            ShowWarnLevel(hDlg);
        }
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
    if (!g_hLib) {
        printf("trackpage: %s could not be loaded (error %lu)\n", QV_LIBRARY_FILE, (unsigned long)GetLastError());
        return 2;
    }
    /* The template from this program's resources, the classes from the library's module. */
    hRes = FindResourceA(hInstance, MAKEINTRESOURCEA(IDD_TRACKPAGE), (LPCSTR)RT_DIALOG);
    hTemplate = hRes ? LoadResource(hInstance, hRes) : NULL;
    nResult = hTemplate ? DialogBoxIndirectParamA(g_hLib, (LPCDLGTEMPLATEA)LockResource(hTemplate),
                                                  NULL, PageProc, 0)
                        : -1;
    FreeLibrary(g_hLib);
    if (nResult == -1) {
        printf("trackpage: the page could not be created (error %lu)\n", (unsigned long)GetLastError());
        return 2;
    }
    if (g_bCheck)
        return nResult == IDOK ? 0 : 1;
    printf("trackpage: %s, warning level %d%%\n", nResult == IDOK ? "OK" : "cancelled", g_nWarnLevel);
    return 0;
}
