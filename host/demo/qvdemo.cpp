// qvdemo: a printer driver's ink status page as a real dialog. Four inks, each an ink meter
// with a track bar under it that sets its level (every WM_HSCROLL becomes the level command),
// an ink-set meter of all four, a choice of display family and overlay, and a line that names
// the ink whose gauge was clicked (the meter's WM_COMMAND).
//
//   qvdemo.exe [--report FILE]
//
// --report rewrites FILE after every change: the screen rectangles of the meters and track
// bars and the current levels, for a test that drives the dialog with real input. The new
// report is written beside FILE and then replaces it, so a reader never sees half of one.
#include <windows.h>
#include <qvcontrols.h>

#include <cstdio>
#include <cstring>

#include "qvdemo_ids.h"

namespace {

const int kInks = 4;
const int kInkNumber[kInks] = {INK_BLACK, INK_CYAN, INK_MAGENTA, INK_YELLOW};
const char *const kInkName[kInks] = {"Black", "Cyan", "Magenta", "Yellow"};
// The ink-set meter's bars are cyan, yellow, black, magenta: the bar of each of the four inks.
const int kSetCode = INKSET_CYKM;
const int kSetBar[kInks] = {2, 0, 3, 1};

HMODULE g_hLib;
HMODULE g_hOverlay;  // NULL when qvoverlay.dll is not there: no overlay pictures then
int g_level[kInks] = {70, 45, 20, 90};
int g_clicked = -1;  // the ink whose gauge was clicked last
const char *g_report;

int Family(HWND dlg)
{
    if (IsDlgButtonChecked(dlg, IDC_FAM_COLUMN) == BST_CHECKED) return IDC_FAM_COLUMN;
    if (IsDlgButtonChecked(dlg, IDC_FAM_TANK) == BST_CHECKED) return IDC_FAM_TANK;
    return IDC_FAM_SCALED;
}

// 0 none, 1 low, 2 empty.
int Overlay(HWND dlg)
{
    if (IsDlgButtonChecked(dlg, IDC_OVL_LOW) == BST_CHECKED) return 1;
    if (IsDlgButtonChecked(dlg, IDC_OVL_EMPTY) == BST_CHECKED) return 2;
    return 0;
}

void ShowInk(HWND dlg, int i)
{
    // The display code by family and overlay (none, low, empty).
    static const UINT kColumn[3] = {IMC_INK_LEVEL, IMC_INK_LOW, IMC_INK_EMPTY};
    static const UINT kScaled[3] = {IMC_SLOT_LEVEL, IMC_SLOT_LOW, IMC_SLOT_EMPTY};
    static const UINT kTank[3] = {IMC_TANK_LEVEL, IMC_TANK_LOW, IMC_TANK_EMPTY};
    HWND meter = GetDlgItem(dlg, IDC_METER1 + i);
    InkMeterParams block;
    QvInkParamsInit(&block);
    int ink = kInkNumber[i];
    int family = Family(dlg), ovl = Overlay(dlg);
    QvInkMeterSetModule(meter, g_hOverlay);  // in full: a 64-bit handle does not fit in a word
    if (family == IDC_FAM_COLUMN) {
        QvInkSetupInk(&block, ink, g_hOverlay);
        QvInkMeterCommand(meter, IMC_INK_SETUP, &block);
        QvInkSetLevel(&block, ink, g_level[i]);
        QvInkMeterCommand(meter, kColumn[ovl], &block);
    } else {
        // Slot and tank setups also set the control ID that a click reports.
        bool bTank = family == IDC_FAM_TANK;
        QvInkSetupSlot(&block, ink, g_hOverlay, ink, 90, FALSE, IDC_METER1 + i);
        QvInkMeterCommand(meter, bTank ? IMC_TANK_SETUP : IMC_SLOT_SETUP, &block);
        QvInkSetLevel(&block, ink, g_level[i]);
        QvInkSetShowLabel(&block, TRUE);  // the label with the low overlay
        QvInkMeterCommand(meter, (bTank ? kTank : kScaled)[ovl], &block);
    }
    char text[32];
    wsprintfA(text, "%d%%", g_level[i]);
    SetDlgItemTextA(dlg, IDC_PCT1 + i, text);
}

void ShowSet(HWND dlg)
{
    static const UINT kCode[3] = {IMC_COLOR_LEVELS, IMC_COLOR_LOW, IMC_COLOR_EMPTY};
    HWND meter = GetDlgItem(dlg, IDC_SETMETER);
    InkMeterParams block;
    QvInkParamsInit(&block);
    QvInkMeterSetModule(meter, g_hOverlay);
    QvInkSetupColor(&block, kSetCode, g_hOverlay);
    QvInkMeterCommand(meter, IMC_COLOR_SETUP, &block);
    for (int i = 0; i < kInks; i++) QvInkSetLevel(&block, INKSET_BAR_WORD(kSetCode, kSetBar[i]), g_level[i]);
    QvInkMeterCommand(meter, kCode[Overlay(dlg)], &block);
}

void WriteReport(HWND dlg)
{
    if (!g_report) return;
    char szTemp[MAX_PATH + 4];
    wsprintfA(szTemp, "%s.new", g_report);
    FILE *f = fopen(szTemp, "w");
    if (!f) return;
    for (int i = 0; i < kInks; i++) {
        RECT rm, rt;
        GetWindowRect(GetDlgItem(dlg, IDC_METER1 + i), &rm);
        GetWindowRect(GetDlgItem(dlg, IDC_TRACK1 + i), &rt);
        fprintf(f, "meter %d %ld %ld %ld %ld\n", i, (long)rm.left, (long)rm.top, (long)rm.right, (long)rm.bottom);
        fprintf(f, "track %d %ld %ld %ld %ld\n", i, (long)rt.left, (long)rt.top, (long)rt.right, (long)rt.bottom);
        fprintf(f, "level %d %d\n", i, g_level[i]);
    }
    RECT rc;
    GetWindowRect(GetDlgItem(dlg, IDC_FAM_TANK), &rc);
    fprintf(f, "tankbutton 0 %ld %ld %ld %ld\n", (long)rc.left, (long)rc.top, (long)rc.right, (long)rc.bottom);
    fprintf(f, "family %s\n", Family(dlg) == IDC_FAM_TANK ? "tank" : Family(dlg) == IDC_FAM_COLUMN ? "column" : "scaled");
    fprintf(f, "clicked %d\n", g_clicked);
    fclose(f);
    MoveFileExA(szTemp, g_report, MOVEFILE_REPLACE_EXISTING);
}

void ShowAll(HWND dlg)
{
    for (int i = 0; i < kInks; i++) ShowInk(dlg, i);
    ShowSet(dlg);
    WriteReport(dlg);
}

INT_PTR CALLBACK InkStatusProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        for (int i = 0; i < kInks; i++) {
            HWND tb = GetDlgItem(dlg, IDC_TRACK1 + i);
            QvTrackBarSetRange(tb, 0, 100);
            QvTrackBarSetPageSize(tb, 10);
            QvTrackBarSetTicks(tb, TRUE, 10);
            QvTrackBarSetNotifyStyle(tb);  // lParam carries the whole handle
            QvTrackBarSetPos(tb, g_level[i]);
        }
        CheckRadioButton(dlg, IDC_FAM_COLUMN, IDC_FAM_TANK, IDC_FAM_SCALED);
        CheckRadioButton(dlg, IDC_OVL_NONE, IDC_OVL_EMPTY, IDC_OVL_NONE);
        ShowAll(dlg);
        return TRUE;
    case WM_HSCROLL:
        for (int i = 0; i < kInks; i++) {
            HWND tb = GetDlgItem(dlg, IDC_TRACK1 + i);
            if (!QvTrackBarIsSender(tb, wParam, lParam)) continue;
            g_level[i] = (int)QvTrackBarGetPos(tb);
            ShowInk(dlg, i);
            ShowSet(dlg);
            WriteReport(dlg);
        }
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (id >= IDC_METER1 && id < IDC_METER1 + kInks) {
            char text[80];
            int i = id - IDC_METER1;
            wsprintfA(text, "You clicked %s (ink %d), %d%% left.", kInkName[i], kInkNumber[i], g_level[i]);
            SetDlgItemTextA(dlg, IDC_CLICKED, text);
            g_clicked = i;
            WriteReport(dlg);
        } else if ((id >= IDC_FAM_COLUMN && id <= IDC_FAM_TANK) || (id >= IDC_OVL_NONE && id <= IDC_OVL_EMPTY)) {
            if (HIWORD(wParam) == BN_CLICKED) ShowAll(dlg);
        } else if (id == IDCANCEL || id == IDOK) {
            EndDialog(dlg, id);
        }
        return TRUE;
    }
    case WM_CLOSE:
        EndDialog(dlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR cmdLine, int)
{
    static char report[MAX_PATH];
    const char *opt = strstr(cmdLine, "--report ");
    if (opt) {
        lstrcpynA(report, opt + 9, sizeof report);
        g_report = report;
    }
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
    if (!g_hLib) {
        MessageBoxA(NULL, "qvlib.dll could not be loaded.", "QV ink status", MB_ICONERROR);
        return 1;
    }
    g_hOverlay = LoadLibraryA(QV_OVERLAY_FILE);
    // The template names the library's classes, which are local to its module: the dialog is
    // created with the library's handle so that the class lookup finds them.
    HRSRC res = FindResourceA(hInst, MAKEINTRESOURCEA(IDD_INKSTATUS), (LPCSTR)RT_DIALOG);
    HGLOBAL h = res ? LoadResource(hInst, res) : NULL;
    LPCDLGTEMPLATEA tmpl = h ? (LPCDLGTEMPLATEA)LockResource(h) : NULL;
    INT_PTR r = tmpl ? DialogBoxIndirectParamA(g_hLib, tmpl, NULL, InkStatusProc, 0) : -1;
    if (g_hOverlay) FreeLibrary(g_hOverlay);
    FreeLibrary(g_hLib);
    return r == -1 ? 1 : 0;
}
