// A control's name and access key as the system's own proxies find them for controls without
// a caption: the name is the window text if the host set one, otherwise the text of the
// static control (the label) before it in the z-order, the reverse tab order of a dialog,
// shown without its mnemonic ampersand; the access key is "Alt+" and the label's mnemonic.
// Both are read in Unicode: a label set with SetWindowTextW in any script is read as written.
#include "accessible.h"

// Names longer than this are cut.
#define ACC_MAX_NAME 256

static HRESULT ReturnWide(const WCHAR *psz, int cch, BSTR *pbstr)
{
    if (cch <= 0)
        return S_FALSE;
    *pbstr = AccAllocString(psz, (UINT)cch);
    return *pbstr ? S_OK : E_OUTOFMEMORY;
}

static int WideLength(const WCHAR *psz)
{
    int n = 0;
    while (psz[n] != 0)
        n++;
    return n;
}

HRESULT AccReturnString(LPCSTR psz, BSTR *pbstr)
{
    WCHAR sz[ACC_MAX_NAME];
    int n = 0;
    for (; psz != NULL && psz[n] != 0 && n < ACC_MAX_NAME - 1; n++)
        sz[n] = (WCHAR)(BYTE)psz[n];  // the library's own texts are ASCII
    sz[n] = 0;
    return ReturnWide(sz, n, pbstr);
}

// The static control that labels a control: the first one before it in the z-order; the
// search ends at a control with both WS_GROUP and WS_TABSTOP. NULL when there is none.
static HWND FindLabel(HWND hwnd)
{
    for (HWND h = GetWindow(hwnd, GW_HWNDPREV); h != NULL; h = GetWindow(h, GW_HWNDPREV)) {
        char szClass[8];
        if (GetClassNameA(h, szClass, sizeof szClass) && lstrcmpiA(szClass, "Static") == 0)
            return h;
        DWORD dwStyle = (DWORD)GetWindowLongA(h, GWL_STYLE);
        if ((dwStyle & (WS_GROUP | WS_TABSTOP)) == (WS_GROUP | WS_TABSTOP))
            break;
    }
    return NULL;
}

static BOOL HasPrefixes(HWND hwndLabel)
{
    return !(GetWindowLongA(hwndLabel, GWL_STYLE) & SS_NOPREFIX);
}

// The label's text as it shows: "&&" is an ampersand, a single "&" marks the mnemonic and is
// dropped, unless the static has SS_NOPREFIX. The mnemonic, one character (two UTF-16 units
// outside the BMP), goes to pszKey when asked for; it is empty when there is none.
static int ShownText(HWND hwndLabel, WCHAR *psz, WCHAR *pszKey)
{
    GetWindowTextW(hwndLabel, psz, ACC_MAX_NAME);
    if (pszKey != NULL)
        pszKey[0] = 0;
    if (!HasPrefixes(hwndLabel))
        return WideLength(psz);
    int j = 0;
    for (int i = 0; psz[i] != 0; i++) {
        if (psz[i] == '&') {
            if (psz[i + 1] == 0)
                break;
            i++;
            if (psz[i] != '&' && pszKey != NULL && pszKey[0] == 0) {
                BOOL bPair = psz[i] >= 0xD800 && psz[i] < 0xDC00 && psz[i + 1] >= 0xDC00 && psz[i + 1] < 0xE000;
                pszKey[0] = psz[i];
                pszKey[1] = bPair ? psz[i + 1] : 0;
                pszKey[2] = 0;
            }
        }
        psz[j++] = psz[i];
    }
    psz[j] = 0;
    return j;
}

HRESULT AccGetName(HWND hwnd, BSTR *pbstr)
{
    WCHAR sz[ACC_MAX_NAME];
    // The window's own text as the default procedure keeps it, in Unicode when it was given
    // in Unicode, and without a message to the control's subclasses.
    int cch = (int)DefWindowProcW(hwnd, WM_GETTEXT, ACC_MAX_NAME, (LPARAM)sz);
    if (cch > 0)
        return ReturnWide(sz, cch, pbstr);
    HWND hwndLabel = FindLabel(hwnd);
    if (hwndLabel == NULL)
        return S_FALSE;
    return ReturnWide(sz, ShownText(hwndLabel, sz, NULL), pbstr);
}

HRESULT AccGetShortcut(HWND hwnd, BSTR *pbstr)
{
    WCHAR sz[ACC_MAX_NAME];
    WCHAR szKey[3];
    HWND hwndLabel = FindLabel(hwnd);
    if (hwndLabel == NULL)
        return S_FALSE;
    ShownText(hwndLabel, sz, szKey);
    if (szKey[0] == 0)
        return S_FALSE;
    static const WCHAR szAlt[] = {'A', 'l', 't', '+', 0};
    WCHAR szShortcut[8];
    int n = 0;
    for (int i = 0; szAlt[i] != 0; i++)
        szShortcut[n++] = szAlt[i];
    for (int i = 0; szKey[i] != 0; i++)
        szShortcut[n++] = szKey[i];
    szShortcut[n] = 0;
    return ReturnWide(szShortcut, n, pbstr);
}
