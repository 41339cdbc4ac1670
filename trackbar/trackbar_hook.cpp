// The message-filter hook: inside a dialog box the dialog manager would take the arrow keys
// to move the focus, so every track bar's hook hands arrow-key presses to the track bar
// they are meant for before the dialog manager sees them.
#include "trackbar.h"

// The window the key is meant for is told by its class name, compared as text (case-sensitive,
// read into 20 characters): any window of a class named like the track bar's gets the keys,
// whatever its procedure.
static BOOL HasTrackBarClassName(HWND hwnd)
{
    char szClass[20];
    szClass[0] = 0;
    GetClassNameA(hwnd, szClass, sizeof szClass);
    return lstrcmpA(szClass, QV_TRACKBAR_CLASS) == 0;
}

// The right and down arrows are forwarded by every hook in the chain; the repeat machine's
// state makes the repeated key-downs harmless. Any track bar of the thread is served, not only
// the hook's own.
static BOOL ForwardArrowKey(const MSG *pmsg)
{
    if (!HasTrackBarClassName(pmsg->hwnd) || pmsg->message != WM_KEYDOWN)
        return FALSE;
    switch (pmsg->wParam) {
    case VK_LEFT:
    case VK_UP:
        SendMessageA(pmsg->hwnd, WM_KEYDOWN, pmsg->wParam, pmsg->lParam);
        return TRUE;
    case VK_RIGHT:
    case VK_DOWN:
        SendMessageA(pmsg->hwnd, WM_KEYDOWN, pmsg->wParam, pmsg->lParam);
        return FALSE;
    default:
        return FALSE;
    }
}

// The message always goes on to the dialog manager. Once a left or up arrow has been
// forwarded, the code becomes -1, so the later track bar hooks in the chain pass it on
// without forwarding it again.
static LRESULT CALLBACK TrackBarMsgFilterProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0 && ForwardArrowKey((const MSG *)lParam))
        nCode = -1;
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

// One hook per track bar window, for the creating thread only.
void InstallKeyHook(HWND hwnd, HINSTANCE hInst)
{
    GetTrackBarData(hwnd)->hHook =
        SetWindowsHookExA(WH_MSGFILTER, TrackBarMsgFilterProc, hInst, GetCurrentThreadId());
}
