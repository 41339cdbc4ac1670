// Queries of the window tree: validity, state, parents and ancestors, siblings and children,
// control identifiers.
#include "user_internal.h"

#include <algorithm>

using namespace qvuser;

extern "C" {

BOOL WINAPI IsWindow(HWND hWnd)
{
    return GetWnd(hWnd) != nullptr;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI IsWindowVisible(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    return w && ReallyVisible(w);
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd)
{
    if (!GetWnd(hWndParent))
        return FALSE;
    Window *w = GetWnd(hWnd);
    while (w && (w->style & WS_CHILD) && w->parent) {
        if (w->parent == hWndParent)
            return TRUE;
        w = GetWnd(w->parent);
    }
    return FALSE;
}

// The parent of a child window; the owner of a pop-up window; otherwise NULL.
HWND WINAPI GetParent(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (w->style & WS_CHILD)
        return w->parent;
    if (w->style & WS_POPUP)
        return w->owner;
    return nullptr;
}

HWND WINAPI GetDesktopWindow(void)
{
    return DesktopHwnd();
}

HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags)
{
    Window *w = GetWnd(hwnd);
    if (!w || w == Desktop())
        return nullptr;
    switch (gaFlags) {
    case GA_PARENT:
        return w->parent ? w->parent : DesktopHwnd();
    case GA_ROOT:
        return RootOf(hwnd);
    case GA_ROOTOWNER: {
        HWND h = RootOf(hwnd);
        for (Window *r = GetWnd(h); r && r->owner; r = GetWnd(h))
            h = r->owner;
        return h;
    }
    default:
        return nullptr;
    }
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd)
{
    Window *w = GetWnd(hWnd);
    if (!w)
        return nullptr;
    if (uCmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    if (uCmd == GW_OWNER)
        return w->owner;
    if (w == Desktop())
        return nullptr;
    Window *p = w->parent ? GetWnd(w->parent) : Desktop();
    auto &v = p->children;
    auto it = std::find(v.begin(), v.end(), hWnd);
    if (it == v.end())
        return nullptr;
    switch (uCmd) {
    case GW_HWNDFIRST:
        return v.front();
    case GW_HWNDLAST:
        return v.back();
    case GW_HWNDNEXT:
        return it + 1 == v.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == v.begin() ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

HWND WINAPI GetTopWindow(HWND hWnd)
{
    return GetWindow(hWnd ? hWnd : DesktopHwnd(), GW_CHILD);
}

// Depth first, parents before their children, as Windows enumerates.
BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    Window *w = GetWnd(hWndParent ? hWndParent : DesktopHwnd());
    if (!w || !lpEnumFunc)
        return FALSE;
    std::vector<HWND> list = w->children;
    for (HWND c : list) {
        if (!GetWnd(c))
            continue;
        if (!lpEnumFunc(c, lParam))
            return FALSE;
        if (GetWnd(c) && !GetWnd(c)->children.empty() && !EnumChildWindows(c, lpEnumFunc, lParam))
            return FALSE;
    }
    return TRUE;
}

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    if (!lpEnumFunc)
        return FALSE;
    for (HWND top : std::vector<HWND>(TopLevels()))
        if (GetWnd(top) && !lpEnumFunc(top, lParam))
            return FALSE;
    return TRUE;
}

// Windows are never minimized or maximized here.
BOOL WINAPI IsIconic(HWND hWnd)
{
    return FALSE;
}

BOOL WINAPI IsZoomed(HWND hWnd)
{
    return FALSE;
}

BOOL WINAPI BringWindowToTop(HWND hWnd)
{
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId)
{
    Window *w = GetWnd(hWnd);
    if (!w)
        return 0;
    if (lpdwProcessId)
        *lpdwProcessId = 1;
    return w->thread ? w->thread : GetCurrentThreadId();
}

int WINAPI GetDlgCtrlID(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    if (!w || !(w->style & WS_CHILD))
        return 0;
    return static_cast<int>(w->id);
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    Window *w = GetWnd(hDlg);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    for (HWND c : w->children) {
        Window *cw = GetWnd(c);
        if (cw && static_cast<int>(cw->id) == nIDDlgItem)
            return c;
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName)
{
    for (HWND top : TopLevels()) {
        Window *w = GetWnd(top);
        if (!w)
            continue;
        if (lpClassName && (IS_INTRESOURCE(lpClassName)
                                ? w->cls->atom != static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(lpClassName))
                                : lstrcmpiA(w->cls->name.c_str(), lpClassName) != 0))
            continue;
        if (lpWindowName && w->text != WideFromAnsi(lpWindowName))
            continue;
        return top;
    }
    return nullptr;
}

}  // extern "C"
