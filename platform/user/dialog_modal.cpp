// Modal dialogs and the helpers for dialog items (check boxes, radio buttons, texts, numbers),
// and MessageBoxA (no screen: the text goes to stderr).
#include "user_internal.h"

#include <cstdio>
#include <cstdlib>

namespace qvuser {
bool DialogEnded(HWND hDlg, INT_PTR *result);
}

using namespace qvuser;

extern "C" {

// Runs the dialog's own message loop until EndDialog; the owner is disabled meanwhile, as on
// Windows. -1 when the dialog cannot be created.
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    HWND owner = hWndParent ? GetAncestor(hWndParent, GA_ROOT) : nullptr;
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    HWND hDlg = CreateDialogIndirectParamA(hInstance, lpTemplate, hWndParent, lpDialogFunc, dwInitParam);
    if (!hDlg)
        return -1;
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    INT_PTR result = 0;
    MSG msg;
    while (IsWindow(hDlg) && !DialogEnded(hDlg, &result)) {
        if (!(GetWindowLongA(hDlg, GWL_STYLE) & WS_VISIBLE) && !DialogEnded(hDlg, &result))
            ShowWindow(hDlg, SW_SHOWNORMAL);
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessageA(hDlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (ownerWasEnabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (IsWindow(hDlg))
        DestroyWindow(hDlg);
    return result;
}

BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    HWND h = GetDlgItem(hDlg, nIDButton);
    if (!h)
        return FALSE;
    SendMessageA(h, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    HWND h = GetDlgItem(hDlg, nIDButton);
    return h ? static_cast<UINT>(SendMessageA(h, BM_GETCHECK, 0, 0)) : 0;
}

// Checks the one button and unchecks the others of the range.
BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    if (!IsWindow(hDlg))
        return FALSE;
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (HWND h = GetDlgItem(hDlg, id))
            SendMessageA(h, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString)
{
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    return h ? SetWindowTextA(h, lpString) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax)
{
    if (lpString && cchMax > 0)
        lpString[0] = 0;
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    return h ? static_cast<UINT>(GetWindowTextA(h, lpString, cchMax)) : 0;
}

BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    char buf[16];
    if (bSigned)
        wsprintfA(buf, "%d", static_cast<int>(uValue));
    else
        wsprintfA(buf, "%u", uValue);
    return SetDlgItemTextA(hDlg, nIDDlgItem, buf);
}

UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL *lpTranslated, BOOL bSigned)
{
    char buf[64];
    if (lpTranslated)
        *lpTranslated = FALSE;
    if (!GetDlgItemTextA(hDlg, nIDDlgItem, buf, sizeof buf))
        return 0;
    char *end = nullptr;
    long long v = bSigned ? strtoll(buf, &end, 10) : static_cast<long long>(strtoull(buf, &end, 10));
    if (end == buf || *end)
        return 0;
    if (lpTranslated)
        *lpTranslated = TRUE;
    return static_cast<UINT>(v);
}

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    fprintf(stderr, "%s: %s\n", lpCaption ? lpCaption : "Error", lpText ? lpText : "");
    return IDOK;
}

}  // extern "C"
