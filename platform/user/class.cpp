// The class registry. A class belongs to the module that registered it; an application-local
// class (no CS_GLOBALCLASS) is found only with its own module handle, or with NULL where
// Windows accepts NULL (CreateWindowExA); global classes are found with any handle. Names
// compare case-insensitively, as Windows does.
#include "user_internal.h"

#include <strings.h>

#include <cstdlib>

#include <memory>

namespace qvuser {

namespace {

constexpr ATOM kFirstAtom = 0xC000;
constexpr ATOM kDialogAtom = 0x8002;

std::vector<std::unique_ptr<WndClass>> &Classes()
{
    static auto *classes = new std::vector<std::unique_ptr<WndClass>>;  // never destroyed
    return *classes;
}

bool NameMatches(const WndClass &c, LPCSTR name)
{
    if (IS_INTRESOURCE(name))
        return c.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
    return strcasecmp(c.name.c_str(), name) == 0;
}

bool Valid(LPCSTR name)
{
    return name != nullptr;
}

// Local classes are searched before global ones, as Windows does.
WndClass *Lookup(LPCSTR name, HINSTANCE hInstance, bool nullMatchesAll)
{
    if (!Valid(name))
        return nullptr;
    for (auto &c : Classes())
        if (!c->global && NameMatches(*c, name) &&
            (c->hInstance == hInstance || (nullMatchesAll && !hInstance)))
            return c.get();
    for (auto &c : Classes())
        if (c->global && NameMatches(*c, name))
            return c.get();
    return nullptr;
}

ATOM NextAtom()
{
    ATOM a = kFirstAtom;
    for (;;) {
        bool used = false;
        for (auto &c : Classes())
            used = used || c->atom == a;
        if (!used)
            return a;
        ++a;
    }
}

void FillInfo(const WndClass &c, LPWNDCLASSA wc)
{
    wc->style = c.style;
    wc->lpfnWndProc = c.proc;
    wc->cbClsExtra = c.cbClsExtra;
    wc->cbWndExtra = c.cbWndExtra;
    wc->hInstance = c.system ? nullptr : c.hInstance;
    wc->hIcon = c.hIcon;
    wc->hCursor = c.hCursor;
    wc->hbrBackground = c.hbrBackground;
    wc->lpszMenuName = c.menuIsId ? MAKEINTRESOURCEA(atoi(c.menuName.c_str()))
                                  : (c.menuName.empty() ? nullptr : c.menuName.c_str());
    wc->lpszClassName = c.name.c_str();
}

}  // namespace

// The window manager's own module handle: system classes belong to it.
HINSTANCE UserModule()
{
    return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x7E000000));
}

WndClass *FindClass(LPCSTR name, HINSTANCE hInstance)
{
    RegisterSystemClasses();
    return Lookup(name, hInstance, true);
}

ATOM AddSystemClass(LPCSTR name, ATOM atom, WNDPROC proc, int cbWndExtra, UINT style)
{
    auto c = std::make_unique<WndClass>();
    c->name = name;
    c->atom = atom;
    c->proc = proc;
    c->cbWndExtra = cbWndExtra;
    c->style = style;
    c->hInstance = UserModule();
    c->hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c->global = true;
    c->system = true;
    Classes().push_back(std::move(c));
    return atom;
}

void RegisterSystemClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    AddSystemClass("#32770", kDialogAtom, DefDlgProcA, DLGWINDOWEXTRA, CS_DBLCLKS | CS_SAVEBITS);
    RegisterStandardControls();
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA *wc)
{
    RegisterSystemClasses();
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName ||
        wc->cbClsExtra < 0 || wc->cbWndExtra < 0 || wc->cbClsExtra > 40000 || wc->cbWndExtra > 40000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    bool global = (wc->style & CS_GLOBALCLASS) != 0;
    // A class without a module belongs to the executable (measured under Wine).
    HINSTANCE hInstance = wc->hInstance ? wc->hInstance : GetModuleHandleA(nullptr);
    for (auto &c : Classes()) {
        if (!NameMatches(*c, wc->lpszClassName))
            continue;
        if (global ? c->global : (!c->global && c->hInstance == hInstance)) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    }
    auto c = std::make_unique<WndClass>();
    c->name = wc->lpszClassName;
    c->atom = NextAtom();
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->cbClsExtra = wc->cbClsExtra;
    c->cbWndExtra = wc->cbWndExtra;
    c->hInstance = hInstance;
    c->hIcon = wc->hIcon;
    c->hCursor = wc->hCursor;
    c->hbrBackground = wc->hbrBackground;
    if (wc->lpszMenuName) {
        c->menuIsId = IS_INTRESOURCE(wc->lpszMenuName);
        c->menuName = c->menuIsId ? std::to_string(reinterpret_cast<ULONG_PTR>(wc->lpszMenuName))
                                  : std::string(wc->lpszMenuName);
    }
    c->global = global;
    ATOM atom = c->atom;
    Classes().push_back(std::move(c));
    return atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE hInstance)
{
    auto &classes = Classes();
    for (size_t i = 0; i < classes.size(); ++i) {
        WndClass &c = *classes[i];
        if (c.system || !Valid(name) || !NameMatches(c, name) || c.hInstance != hInstance)
            continue;
        if (c.windows > 0) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
        classes.erase(classes.begin() + static_cast<long>(i));
        return TRUE;
    }
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

// A NULL instance asks for the system's classes (and global ones), as Windows documents.
BOOL WINAPI GetClassInfoA(HINSTANCE hInstance, LPCSTR name, LPWNDCLASSA wc)
{
    RegisterSystemClasses();
    WndClass *c = Lookup(name, hInstance ? hInstance : UserModule(), false);
    if (!c || !wc) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    FillInfo(*c, wc);
    wc->lpszClassName = name;  // the caller's name, as Windows gives it back
    if (!c->system)
        wc->hInstance = hInstance;
    return TRUE;
}

// The small icon is not kept (no icons are drawn).
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA *wcx)
{
    if (!wcx || wcx->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSA wc = {wcx->style,  wcx->lpfnWndProc, wcx->cbClsExtra,    wcx->cbWndExtra,   wcx->hInstance,
                    wcx->hIcon,  wcx->hCursor,     wcx->hbrBackground, wcx->lpszMenuName, wcx->lpszClassName};
    return RegisterClassA(&wc);
}

BOOL WINAPI GetClassInfoExA(HINSTANCE hInstance, LPCSTR name, LPWNDCLASSEXA wcx)
{
    WNDCLASSA wc;
    if (!wcx || !GetClassInfoA(hInstance, name, &wc))
        return FALSE;
    wcx->style = wc.style;
    wcx->lpfnWndProc = wc.lpfnWndProc;
    wcx->cbClsExtra = wc.cbClsExtra;
    wcx->cbWndExtra = wc.cbWndExtra;
    wcx->hInstance = wc.hInstance;
    wcx->hIcon = wc.hIcon;
    wcx->hCursor = wc.hCursor;
    wcx->hbrBackground = wc.hbrBackground;
    wcx->lpszMenuName = wc.lpszMenuName;
    wcx->lpszClassName = wc.lpszClassName;
    wcx->hIconSm = nullptr;
    WndClass *c = Lookup(name, hInstance ? hInstance : UserModule(), false);
    return c ? c->atom : TRUE;
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR buf, int nMaxCount)
{
    Window *w = GetWnd(hWnd);
    if (!w || !buf || nMaxCount <= 0)
        return 0;
    lstrcpynA(buf, w->cls->name.c_str(), nMaxCount);
    return lstrlenA(buf);
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hWnd, int nIndex)
{
    Window *w = GetWnd(hWnd);
    if (!w)
        return 0;
    const WndClass &c = *w->cls;
    switch (nIndex) {
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(c.hbrBackground);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(c.hCursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(c.hIcon);
    case GCLP_HMODULE:
        return reinterpret_cast<ULONG_PTR>(c.hInstance);
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(c.cbWndExtra);
    case GCL_CBCLSEXTRA:
        return static_cast<ULONG_PTR>(c.cbClsExtra);
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE:
        return c.style;
    case GCW_ATOM:
        return c.atom;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

// Changes the class of the window (all its windows see it): brush, cursor, icon, style,
// procedure. Returns the previous value.
ULONG_PTR WINAPI SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    Window *w = GetWnd(hWnd);
    if (!w || w->cls->system) {
        SetLastError(w ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    WndClass &c = *w->cls;
    ULONG_PTR old = GetClassLongPtrA(hWnd, nIndex);
    switch (nIndex) {
    case GCLP_HBRBACKGROUND:
        c.hbrBackground = reinterpret_cast<HBRUSH>(dwNewLong);
        break;
    case GCLP_HCURSOR:
        c.hCursor = reinterpret_cast<HCURSOR>(dwNewLong);
        break;
    case GCLP_HICON:
        c.hIcon = reinterpret_cast<HICON>(dwNewLong);
        break;
    case GCL_STYLE:
        c.style = static_cast<UINT>(dwNewLong);
        break;
    case GCLP_WNDPROC:
        if (!dwNewLong)
            return 0;
        c.proc = reinterpret_cast<WNDPROC>(dwNewLong);
        break;
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return old;
}

DWORD WINAPI SetClassLongA(HWND hWnd, int nIndex, LONG dwNewLong)
{
    if (nIndex == GCLP_WNDPROC && sizeof(LONG_PTR) > sizeof(LONG)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return static_cast<DWORD>(SetClassLongPtrA(hWnd, nIndex, dwNewLong));
}

DWORD WINAPI GetClassLongA(HWND hWnd, int nIndex)
{
    return static_cast<DWORD>(GetClassLongPtrA(hWnd, nIndex));
}

}  // extern "C"
