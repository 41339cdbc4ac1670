// A small dialog manager: dialogs from in-memory templates (DLGTEMPLATE and DLGTEMPLATEEX)
// and the default dialog procedure (keyboard navigation is in dialog_keys.cpp).
//
// Dialog units become pixels with the base units that Wine measures for its fonts (Windows
// derives them from the dialog font's average character width and height): 7 x 16 for the
// system font of a template without DS_SETFONT; for DS_SETFONT, by point size, 6 x 12 at 8,
// 7 x 14 at 9, 8 x 15 at 10 points, which (3p + 2) / 4 by (3p + 1) / 2 gives. Both targets
// so place and size a template's controls alike. MapDialogRect gives the conversion of a
// dialog. The template's font is not created, so no WM_SETFONT is sent.
#include "user_internal.h"

#include <map>
#include <string>

namespace qvuser {

namespace {

struct DialogInfo {
    HWND hwndFocus = nullptr;  // saved while the dialog is inactive
    WORD defId = IDOK;
    bool ended = false;
    INT_PTR result = 0;
    int xBase = 7;
    int yBase = 16;
};

std::map<HWND, DialogInfo> &Dialogs()
{
    static auto *dialogs = new std::map<HWND, DialogInfo>;  // never destroyed
    return *dialogs;
}

DialogInfo *InfoOf(HWND hwnd)
{
    auto it = Dialogs().find(hwnd);
    return it == Dialogs().end() ? nullptr : &it->second;
}

// Reads the template's words: ordinals (0xFFFF, n), UTF-16 strings, alignment.
struct Reader {
    const BYTE *base;
    const BYTE *p;

    WORD Word()
    {
        WORD w = static_cast<WORD>(p[0] | (p[1] << 8));
        p += 2;
        return w;
    }
    DWORD Dword()
    {
        DWORD lo = Word();
        return lo | (static_cast<DWORD>(Word()) << 16);
    }
    short Short()
    {
        return static_cast<short>(Word());
    }
    std::string String()
    {
        std::string s;
        for (WORD c = Word(); c; c = Word())
            s += c < 256 ? static_cast<char>(c) : '?';
        return s;
    }
    // A name or an ordinal; an ordinal comes back as "#n" with *ordinal set.
    std::string NameOrOrdinal(WORD *ordinal)
    {
        *ordinal = 0;
        if (p[0] == 0xFF && p[1] == 0xFF) {
            Word();
            *ordinal = Word();
            return std::string();
        }
        return String();
    }
    void AlignDword()
    {
        size_t off = static_cast<size_t>(p - base);
        p += (4 - off % 4) % 4;
    }
};

struct ItemTemplate {
    DWORD style, exStyle;
    short x, y, cx, cy;
    DWORD id;
    std::string cls;
    WORD clsOrdinal;
    std::string title;
    const void *data;
};

std::string PredefinedClass(WORD ordinal)
{
    switch (ordinal) {
    case 0x80:
        return "Button";
    case 0x81:
        return "Edit";
    case 0x82:
        return "Static";
    case 0x83:
        return "ListBox";
    case 0x84:
        return "ScrollBar";
    case 0x85:
        return "ComboBox";
    default:
        return "#" + std::to_string(ordinal);
    }
}

int ToPixelsX(int v, const DialogInfo &d)
{
    return MulDiv(v, d.xBase, 4);
}

int ToPixelsY(int v, const DialogInfo &d)
{
    return MulDiv(v, d.yBase, 8);
}

void SetDialogFocus(HWND hwnd)
{
    SetFocus(hwnd);
}

void SaveFocus(HWND hDlg, DialogInfo *info)
{
    HWND f = GetFocus();
    if (f && IsChild(hDlg, f))
        info->hwndFocus = f;
}

// Back to the control that had the focus; on first activation (no control saved) the dialog
// leaves the choice to WM_SETFOCUS, which takes the first tab stop.
void RestoreFocus(HWND hDlg, DialogInfo *info, bool justActivated)
{
    if (info->ended)
        return;
    if (!GetWnd(info->hwndFocus) || info->hwndFocus == hDlg) {
        if (justActivated)
            return;
        info->hwndFocus = GetNextDlgTabItem(hDlg, nullptr, FALSE);
        if (!GetWnd(info->hwndFocus))
            info->hwndFocus = hDlg;
    }
    HWND target = info->hwndFocus;
    info->hwndFocus = nullptr;
    SetDialogFocus(target);
}

LRESULT DefaultDialogHandling(HWND hDlg, DialogInfo *info, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        HBRUSH hbr = reinterpret_cast<HBRUSH>(
            SendMessageA(hDlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hDlg)));
        if (!hbr)
            hbr = GetSysColorBrush(COLOR_BTNFACE);
        RECT rc;
        GetClientRect(hDlg, &rc);
        FillRect(hdc, &rc, hbr);
        return 1;
    }
    case WM_NCDESTROY:
        Dialogs().erase(hDlg);
        return DefWindowProcA(hDlg, msg, wParam, lParam);
    case WM_SHOWWINDOW:
        if (!wParam)
            SaveFocus(hDlg, info);
        return DefWindowProcA(hDlg, msg, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam))
            RestoreFocus(hDlg, info, true);
        else
            SaveFocus(hDlg, info);
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(hDlg, info, false);
        return 0;
    case DM_SETDEFID:
        if (!info->ended)
            info->defId = static_cast<WORD>(wParam);
        return TRUE;
    case DM_GETDEFID:
        if (info->ended)
            return 0;
        return MAKELONG(info->defId, DC_HASDEFID);
    case WM_NEXTDLGCTL: {
        HWND dest = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hDlg, GetFocus(), wParam != 0);
        if (dest)
            SetDialogFocus(dest);
        return 0;
    }
    case WM_CLOSE:
        PostMessageA(hDlg, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
        return 0;
    case WM_GETFONT:
        return 0;
    default:
        return DefWindowProcA(hDlg, msg, wParam, lParam);
    }
}

// Messages whose result a dialog procedure returns directly (not through DWLP_MSGRESULT).
bool ReturnsDirectly(UINT msg)
{
    switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

bool CreateControls(HWND hDlg, Reader &r, int count, bool ex, DWORD dlgStyle, HINSTANCE hInst)
{
    for (int i = 0; i < count; ++i) {
        r.AlignDword();
        ItemTemplate it{};
        if (ex) {
            r.Dword();  // help id
            it.exStyle = r.Dword();
            it.style = r.Dword();
        } else {
            it.style = r.Dword();
            it.exStyle = r.Dword();
        }
        it.x = r.Short();
        it.y = r.Short();
        it.cx = r.Short();
        it.cy = r.Short();
        it.id = ex ? r.Dword() : r.Word();
        WORD ord;
        it.cls = r.NameOrOrdinal(&it.clsOrdinal);
        if (it.clsOrdinal)
            it.cls = PredefinedClass(it.clsOrdinal);
        it.title = r.NameOrOrdinal(&ord);
        WORD extra = r.Word();
        it.data = extra ? r.p - 2 : nullptr;
        r.p += extra;

        DialogInfo *pd = InfoOf(hDlg);
        if (!pd || !GetWnd(hDlg))  // destroyed by a control's message
            return false;
        DialogInfo &d = *pd;
        HWND hCtl = CreateWindowExA(it.exStyle | WS_EX_NOPARENTNOTIFY, it.cls.c_str(), it.title.c_str(),
                                    it.style | WS_CHILD, ToPixelsX(it.x, d), ToPixelsY(it.y, d),
                                    ToPixelsX(it.cx, d), ToPixelsY(it.cy, d), hDlg,
                                    reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(it.id)), hInst,
                                    const_cast<void *>(it.data));
        if (!GetWnd(hDlg))
            return false;
        if (!hCtl) {
            if (dlgStyle & DS_NOFAILCREATE)
                continue;
            return false;
        }
        if ((SendMessageA(hCtl, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) && InfoOf(hDlg))
            InfoOf(hDlg)->defId = static_cast<WORD>(it.id);
    }
    return true;
}

// The dialog's own part of a template, before its items.
struct DialogHeader {
    bool ex = false;  // DLGTEMPLATEEX
    DWORD style = 0, exStyle = 0;
    int count = 0, x = 0, y = 0, cx = 0, cy = 0;
    std::string cls, title;
    DialogInfo info;  // the base units of its font
};

DialogHeader ReadHeader(Reader &r)
{
    DialogHeader h;
    h.ex = r.p[0] == 1 && r.p[1] == 0 && r.p[2] == 0xFF && r.p[3] == 0xFF;
    if (h.ex) {
        r.Dword();  // version and signature
        r.Dword();  // help id
        h.exStyle = r.Dword();
        h.style = r.Dword();
    } else {
        h.style = r.Dword();
        h.exStyle = r.Dword();
    }
    h.count = r.Word();
    h.x = r.Short();
    h.y = r.Short();
    h.cx = r.Short();
    h.cy = r.Short();
    WORD ord;
    r.NameOrOrdinal(&ord);  // menu: not supported
    h.cls = r.NameOrOrdinal(&ord);
    h.title = r.String();
    if (h.style & DS_SETFONT) {
        int points = r.Word();
        if (h.ex) {
            r.Word();  // weight
            r.Word();  // italic, charset
        }
        r.String();  // face
        if (points <= 0)
            points = 8;
        h.info.xBase = (3 * points + 2) / 4;
        h.info.yBase = (3 * points + 1) / 2;
    }
    if (h.cls.empty() || ord)
        h.cls = "#32770";
    if (h.style & DS_CONTROL)
        h.exStyle |= WS_EX_CONTROLPARENT;
    if (h.style & DS_MODALFRAME)
        h.exStyle |= WS_EX_DLGMODALFRAME;
    return h;
}

// The template gives the client area; the window takes its frame around it, so that the
// client's top-left corner lands on the template's point (DS_CENTER: the window is centred
// on the screen).
RECT DialogWindowRect(const DialogHeader &h, HWND parent)
{
    RECT rc = {0, 0, ToPixelsX(h.cx, h.info), ToPixelsY(h.cy, h.info)};
    AdjustWindowRectEx(&rc, h.style, FALSE, h.exStyle);
    POINT pos = {rc.left, rc.top};
    if (h.style & DS_CENTER) {
        pos.x = (GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left)) / 2;
        pos.y = (GetSystemMetrics(SM_CYSCREEN) - (rc.bottom - rc.top)) / 2;
    } else {
        pos.x += ToPixelsX(h.x, h.info);
        pos.y += ToPixelsY(h.y, h.info);
        if (!(h.style & (WS_CHILD | DS_ABSALIGN)) && parent)
            ClientToScreen(parent, &pos);
    }
    return RECT{pos.x, pos.y, pos.x + (rc.right - rc.left), pos.y + (rc.bottom - rc.top)};
}

HWND FirstDialogItem(HWND hDlg)
{
    HWND focus = GetNextDlgTabItem(hDlg, nullptr, FALSE);
    return focus ? focus : GetNextDlgGroupItem(hDlg, nullptr, FALSE);
}

// WM_INITDIALOG with the control that would take the focus; TRUE asks for the default focus.
void InitDialog(HWND hDlg, DWORD style, LPARAM dwInitParam)
{
    HWND focus = FirstDialogItem(hDlg);
    if (SendMessageA(hDlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), dwInitParam) && GetWnd(hDlg) &&
        (!(style & DS_CONTROL) || (style & WS_VISIBLE))) {
        // The first tab stop, looked up again: WM_INITDIALOG may have changed the controls.
        focus = FirstDialogItem(hDlg);
        if (focus) {
            if (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageA(focus, EM_SETSEL, 0, -1);  // an edit control gets all selected
            SetDialogFocus(focus);
        }
        else if (!(style & WS_CHILD))
            SetFocus(hDlg);
    }
}

}  // namespace

bool IsDialog(const Window *w)
{
    return w && InfoOf(w->hwnd) != nullptr;
}

bool DialogEnded(HWND hDlg, INT_PTR *result)
{
    DialogInfo *info = InfoOf(hDlg);
    if (!info || !info->ended)
        return false;
    *result = info->result;
    return true;
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    if (!lpTemplate)
        return nullptr;
    if (hWndParent && !GetWnd(hWndParent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    Reader r{reinterpret_cast<const BYTE *>(lpTemplate), reinterpret_cast<const BYTE *>(lpTemplate)};
    DialogHeader h = ReadHeader(r);
    RECT rc = DialogWindowRect(h, hWndParent);
    // The dialog's procedure is attached right after creation, so it sees neither
    // WM_NCCREATE nor WM_CREATE (as on Windows).
    HWND hDlg = CreateWindowExA(h.exStyle, h.cls.c_str(), h.title.c_str(), h.style & ~WS_VISIBLE, rc.left, rc.top,
                                rc.right - rc.left, rc.bottom - rc.top, hWndParent, nullptr, hInstance, nullptr);
    if (!hDlg)
        return nullptr;
    Dialogs()[hDlg] = h.info;
    if (GetWnd(hDlg)->extra.size() >= static_cast<size_t>(DLGWINDOWEXTRA))
        SetWindowLongPtrA(hDlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(lpDialogFunc));
    if (!CreateControls(hDlg, r, h.count, h.ex, h.style, hInstance)) {
        if (GetWnd(hDlg))
            DestroyWindow(hDlg);
        return nullptr;
    }
    if (lpDialogFunc)
        InitDialog(hDlg, h.style, dwInitParam);
    if (!GetWnd(hDlg))
        return nullptr;
    if ((h.style & WS_VISIBLE) && !(GetWnd(hDlg)->style & WS_VISIBLE))
        ShowWindow(hDlg, SW_SHOWNORMAL);
    return GetWnd(hDlg) ? hDlg : nullptr;
}

LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hDlg);
    if (!w)
        return 0;
    DLGPROC proc = nullptr;
    if (w->extra.size() >= static_cast<size_t>(DLGWINDOWEXTRA)) {
        SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, 0);
        proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hDlg, DWLP_DLGPROC));
    }
    INT_PTR result = proc ? proc(hDlg, Msg, wParam, lParam) : 0;
    if (!GetWnd(hDlg))
        return ReturnsDirectly(Msg) ? result : 0;
    DialogInfo *info = InfoOf(hDlg);
    if (!result && info)
        return DefaultDialogHandling(hDlg, info, Msg, wParam, lParam);
    if (!result)
        return DefWindowProcA(hDlg, Msg, wParam, lParam);
    if (ReturnsDirectly(Msg))
        return result;
    return GetWindowLongPtrA(hDlg, DWLP_MSGRESULT);
}

// A dialog made by CreateDialogIndirectParamA is modeless: ending it hides it and keeps the
// result; the host destroys it.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult)
{
    DialogInfo *info = InfoOf(hDlg);
    if (!info)
        return FALSE;
    info->ended = true;
    info->result = nResult;
    HWND f = GetFocus();
    if (f && IsChild(hDlg, f))
        SetFocus(hDlg);
    SetWindowPos(hDlg, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    return TRUE;
}

BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    DialogInfo *info = InfoOf(hDlg);
    if (!info || !lpRect)
        return FALSE;
    lpRect->left = ToPixelsX(lpRect->left, *info);
    lpRect->right = ToPixelsX(lpRect->right, *info);
    lpRect->top = ToPixelsY(lpRect->top, *info);
    lpRect->bottom = ToPixelsY(lpRect->bottom, *info);
    return TRUE;
}

LONG WINAPI GetDialogBaseUnits(void)
{
    return MAKELONG(7, 16);  // the system font's, as measured under Wine
}

LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    return h ? SendMessageA(h, Msg, wParam, lParam) : 0;
}

}  // extern "C"
