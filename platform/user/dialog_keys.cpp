// Keyboard navigation in dialogs: the group and tab orders and IsDialogMessageA.
#include "user_internal.h"

using namespace qvuser;

namespace {

bool Usable(HWND hwnd)
{
    Window *w = GetWnd(hwnd);
    return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

}  // namespace

extern "C" {

// The next (or previous) visible, enabled control of hCtl's group, wrapping around inside the
// group: a group runs from a control with WS_GROUP up to the next one. hCtl itself when the
// group has no other; NULL when hCtl is not a control of the dialog.
HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    Window *d = GetWnd(hDlg);
    if (!d || d->children.empty())
        return nullptr;
    const std::vector<HWND> &v = d->children;
    if (!hCtl) {
        if (Usable(v.front()))
            return v.front();
        hCtl = v.front();
    }
    size_t n = v.size(), idx = 0;
    while (idx < n && v[idx] != hCtl)
        ++idx;
    if (idx == n)
        return nullptr;
    auto grouped = [&](size_t i) { Window *w = GetWnd(v[i]); return w && (w->style & WS_GROUP); };
    size_t start = idx;
    while (start > 0 && !grouped(start))
        --start;
    size_t end = idx + 1;
    while (end < n && !grouped(end))
        ++end;
    size_t size = end - start;
    for (size_t k = 1; k < size; ++k) {
        size_t off = idx - start;
        size_t j = start + (bPrevious ? (off + size - k) % size : (off + k) % size);
        if (Usable(v[j]))
            return v[j];
    }
    return hCtl;
}

// The next (or previous) visible, enabled control with WS_TABSTOP, wrapping around; with
// hCtl NULL the first (or last) one.
HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    Window *d = GetWnd(hDlg);
    if (!d || d->children.empty())
        return nullptr;
    const std::vector<HWND> &v = d->children;
    size_t n = v.size();
    auto stop = [&](size_t i) { Window *w = GetWnd(v[i]); return Usable(v[i]) && (w->style & WS_TABSTOP); };
    size_t idx = n;
    for (size_t i = 0; hCtl && i < n; ++i)
        if (v[i] == hCtl)
            idx = i;
    if (idx == n) {
        for (size_t k = 0; k < n; ++k) {
            size_t j = bPrevious ? n - 1 - k : k;
            if (stop(j))
                return v[j];
        }
        return nullptr;
    }
    for (size_t k = 1; k <= n; ++k) {
        size_t j = bPrevious ? (idx + n - k) % n : (idx + k) % n;
        if (stop(j))
            return v[j];
    }
    return nullptr;
}

// The thread's message filters see the message first (code MSGF_DIALOGBOX); a nonzero answer
// means it has been processed. Otherwise keys move the focus as in Windows dialogs: Tab to the
// next or previous tab stop, arrows inside the group, Escape and Return become commands;
// everything else is translated and dispatched.
BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg)
{
    if (!lpMsg)
        return FALSE;
    if (CallMsgFilterA(lpMsg, MSGF_DIALOGBOX))
        return TRUE;
    if (!GetWnd(hDlg) || (hDlg != lpMsg->hwnd && !IsChild(hDlg, lpMsg->hwnd)))
        return FALSE;
    if (lpMsg->message == WM_KEYDOWN) {
        LRESULT code = SendMessageA(lpMsg->hwnd, WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg));
        if (!(code & DLGC_WANTMESSAGE)) {
            switch (lpMsg->wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB)
                    break;
                SendMessageA(hDlg, WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) != 0, 0);
                return TRUE;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN:
                if (code & DLGC_WANTARROWS)
                    break;
                {
                    // A radio button reached with an arrow is checked too, as in Windows.
                    bool prev = lpMsg->wParam == VK_LEFT || lpMsg->wParam == VK_UP;
                    HWND next = GetNextDlgGroupItem(hDlg, lpMsg->hwnd, prev);
                    if (next && SendMessageA(next, WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg)) ==
                                    (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
                        SetFocus(next);
                        if ((GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                            SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
                            SendMessageA(next, BM_CLICK, 1, 0);
                    } else {
                        SendMessageA(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), 1);
                    }
                }
                return TRUE;
            case VK_ESCAPE:
            case VK_CANCEL:
                SendMessageA(hDlg, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
                return TRUE;
            case VK_RETURN: {
                LRESULT def = SendMessageA(hDlg, DM_GETDEFID, 0, 0);
                WORD id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
                SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
                return TRUE;
            }
            default:
                break;
            }
        }
    }
    TranslateMessage(lpMsg);
    DispatchMessageA(lpMsg);
    return TRUE;
}

}  // extern "C"
