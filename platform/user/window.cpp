// The window table, creation and destruction, and moving a child to another parent.
//
// A window handle is a small integer: the table index in the low 16 bits and a generation
// count in the high 16 bits, so a handle of a destroyed window stays invalid after its slot
// is reused. The desktop window is the parent of all top-level windows.
#include "user_internal.h"

#include <gdi/gdi_window.h>

#include <algorithm>
#include <memory>

namespace qvuser {

namespace {

using Slot = WindowSlot;

std::vector<Slot> &Slots()
{
    // Never destroyed, like every table of the window manager: windows still alive when the
    // process ends stay valid for whatever runs during its exit.
    static auto *slots = g_windowSlots = new std::vector<Slot>(1);  // index 0 is never a handle
    return *slots;
}

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

HWND Allocate(std::unique_ptr<Window> w)
{
    auto &slots = Slots();
    size_t i = 1;
    while (i < slots.size() && slots[i].w)
        ++i;
    if (i == slots.size()) {
        if (i > 0xFFFF)
            return nullptr;
        slots.emplace_back();
    }
    Slot &s = slots[i];
    s.gen = static_cast<WORD>(s.gen % 0x7FFF + 1);
    HWND h = reinterpret_cast<HWND>(static_cast<uintptr_t>((static_cast<DWORD>(s.gen) << 16) | i));
    w->hwnd = h;
    s.w = std::move(w);
    return h;
}

void Free(HWND hwnd)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(hwnd);
    Slots()[v & 0xFFFF].w.reset();
}

// WM_PARENTNOTIFY climbs the chain of child windows that do not refuse it.
void SendParentNotify(HWND hwnd, UINT msg)
{
    for (;;) {
        Window *w = GetWnd(hwnd);
        if (!w || !(w->style & WS_CHILD) || (w->exStyle & WS_EX_NOPARENTNOTIFY) || !w->parent)
            return;
        HWND parent = w->parent;
        WPARAM wp = MAKEWPARAM(msg, static_cast<WORD>(w->id));
        SendMessageA(parent, WM_PARENTNOTIFY, wp, reinterpret_cast<LPARAM>(hwnd));
        hwnd = parent;
    }
}

void SendDestroyMessages(HWND hwnd)
{
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    Window *w = GetWnd(hwnd);
    if (!w)
        return;
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        if (GetWnd(c))
            SendDestroyMessages(c);
}

void Unlink(Window *w)
{
    Window *p = w->parent ? GetWnd(w->parent) : Desktop();
    if (!p)
        return;
    auto &v = p->children;
    v.erase(std::remove(v.begin(), v.end(), w->hwnd), v.end());
}

// Children first, then the window: WM_NCDESTROY and the release of everything it holds.
void FinalDestroy(HWND hwnd)
{
    Window *w = GetWnd(hwnd);
    if (!w)
        return;
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        FinalDestroy(c);
    w = GetWnd(hwnd);
    if (!w)
        return;
    if (GetCapture() == hwnd)
        ReleaseCapture();
    FocusOnDestroy(hwnd);
    KillWindowTimers(hwnd);
    ReleaseWindowDCs(hwnd);
    w = GetWnd(hwnd);
    if (!w)
        return;
    Unlink(w);
    CallProc(hwnd, WM_NCDESTROY, 0, 0);
    w = GetWnd(hwnd);
    if (!w)
        return;
    for (HWND c : std::vector<HWND>(w->children))  // created during WM_NCDESTROY
        FinalDestroy(c);
    w = GetWnd(hwnd);
    if (!w)
        return;
    if (w->surface)
        DeleteObject(w->surface);
    w->cls->windows--;
    PurgeWindowMessages(hwnd);
    Free(hwnd);
}

}  // namespace

std::vector<WindowSlot> *g_windowSlots = nullptr;

Window *Desktop()
{
    // Made once and never destroyed: later calls take the pointer without the static's guard.
    static Window *s_desktop = nullptr;
    if (s_desktop)
        return s_desktop;
    static HWND desktop = [] {
        auto w = std::make_unique<Window>();
        static WndClass desktopClass;
        desktopClass.name = "#32769";
        desktopClass.atom = 0x8001;
        desktopClass.proc = DefWindowProcA;
        desktopClass.system = true;
        desktopClass.global = true;
        w->cls = &desktopClass;
        w->proc = DefWindowProcA;
        w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        w->rc = {0, 0, kScreenWidth, kScreenHeight};
        w->created = true;
        return Allocate(std::move(w));
    }();
    s_desktop = GetWnd(desktop);
    return s_desktop;
}

HWND DesktopHwnd()
{
    return Desktop()->hwnd;
}

std::vector<HWND> &TopLevels()
{
    return Desktop()->children;
}

bool IsDescendant(HWND ancestor, HWND hwnd)
{
    Window *w = GetWnd(hwnd);
    while (w && w->parent) {
        if (w->parent == ancestor)
            return true;
        w = GetWnd(w->parent);
    }
    return false;
}

void ForEachWindow(void (*fn)(Window *, void *), void *ctx)
{
    auto &slots = Slots();
    for (size_t i = 1; i < slots.size(); ++i)
        if (slots[i].w && slots[i].w.get() != Desktop())
            fn(slots[i].w.get(), ctx);
}

HWND RootOf(HWND hwnd)
{
    Window *w = GetWnd(hwnd);
    while (w && w->parent) {
        hwnd = w->parent;
        w = GetWnd(hwnd);
    }
    return hwnd;
}

bool ReallyVisible(const Window *w)
{
    while (w) {
        if (!(w->style & WS_VISIBLE))
            return false;
        if (!w->parent)
            return true;
        w = GetWnd(w->parent);
    }
    return false;
}

POINT ClientOffset(const Window *w)
{
    return {w->rc.left + w->client.left, w->rc.top + w->client.top};
}

POINT ClientOrigin(const Window *w)
{
    POINT pt = {0, 0};
    const Window *desktop = Desktop();
    while (w && w != desktop) {
        POINT o = ClientOffset(w);
        pt.x += o.x;
        pt.y += o.y;
        w = w->parent ? GetWnd(w->parent) : nullptr;
    }
    return pt;
}

POINT WindowOrigin(const Window *w)
{
    POINT pt = ClientOrigin(w);
    return {pt.x - w->client.left, pt.y - w->client.top};
}

RECT ClientRect(const Window *w)
{
    return {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

namespace {

// The parent a new window names: none for the desktop or a message-only parent; false, with
// the error set, for a parent that is not a window or a child without one.
bool CheckParent(DWORD dwStyle, HWND *parent)
{
    if (*parent == HWND_MESSAGE || *parent == DesktopHwnd())
        *parent = nullptr;
    if (*parent && !GetWnd(*parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if ((dwStyle & WS_CHILD) && !*parent) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return false;
    }
    return true;
}

// CW_USEDEFAULT's place and size: a top-level window at the origin, 640 by 480; a child at
// its parent's origin, empty. Negative sizes are empty.
void DefaultPlacement(bool child, int *x, int *y, int *cx, int *cy)
{
    if (!child) {
        if (*x == CW_USEDEFAULT) {
            *x = 0;
            *y = 0;
        }
        if (*cx == CW_USEDEFAULT) {
            *cx = 640;
            *cy = 480;
        }
    } else {
        if (*x == CW_USEDEFAULT)
            *x = *y = 0;
        if (*cx == CW_USEDEFAULT)
            *cx = *cy = 0;
    }
    *cx = std::max(*cx, 0);
    *cy = std::max(*cy, 0);
}

// The record of a new window, linked into the tree (a top-level window first in the z order,
// with a surface of its own); not yet sent anything.
HWND NewWindow(WndClass *cls, DWORD dwStyle, DWORD dwExStyle, HWND parent, HMENU hMenu, HINSTANCE hInstance,
               RECT rc)
{
    bool child = (dwStyle & WS_CHILD) != 0;
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    auto owned = std::make_unique<Window>();
    Window *w = owned.get();
    w->cls = cls;
    w->proc = cls->proc;
    w->style = dwStyle & ~WS_VISIBLE;  // shown after creation, as Windows does
    w->exStyle = dwExStyle;
    w->parent = child ? parent : nullptr;
    w->owner = child ? nullptr : (parent ? RootOf(parent) : nullptr);
    w->rc = rc;
    w->client = {0, 0, cx, cy};  // until WM_NCCALCSIZE
    w->hInstance = hInstance;
    w->id = child ? reinterpret_cast<LONG_PTR>(hMenu) : 0;
    w->extra.assign(static_cast<size_t>(cls->cbWndExtra), 0);
    w->thread = GetCurrentThreadId();
    HWND hwnd = Allocate(std::move(owned));
    if (!hwnd)
        return nullptr;
    cls->windows++;
    if (child)
        GetWnd(parent)->children.push_back(hwnd);
    else {
        TopLevels().insert(TopLevels().begin(), hwnd);
        w->surface = QvGdiCreateSurface(std::max(cx, 1), std::max(cy, 1));
    }
    return hwnd;
}

// WM_GETMINMAXINFO to a new top-level window: it is no smaller than its minimum tracking
// size, nor larger than its maximum (cs's size follows). False when the window went away.
bool FitTrackSize(HWND hwnd, CREATESTRUCTA *cs)
{
    Window *w = GetWnd(hwnd);
    MINMAXINFO mmi = DefaultMinMaxInfo(w, kScreenWidth, kScreenHeight);
    SendMessageA(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (!(w = GetWnd(hwnd)))
        return false;
    int cx = cs->cx, cy = cs->cy;
    cs->cx = std::min(std::max<int>(cx, mmi.ptMinTrackSize.x), mmi.ptMaxTrackSize.x);
    cs->cy = std::min(std::max<int>(cy, mmi.ptMinTrackSize.y), mmi.ptMaxTrackSize.y);
    if (cs->cx != cx || cs->cy != cy) {
        w->rc.right = w->rc.left + cs->cx;
        w->rc.bottom = w->rc.top + cs->cy;
        w->client = {0, 0, cs->cx, cs->cy};
        SurfaceForResize(w);
    }
    return true;
}

// The creation messages in Windows's order: WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE,
// WM_MOVE, then WM_PARENTNOTIFY to the parents. False when the creation failed or the window
// went away on the way.
bool SendCreation(HWND hwnd, CREATESTRUCTA *cs)
{
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs))) {
        FinalDestroy(hwnd);
        return false;
    }
    Window *w = GetWnd(hwnd);
    if (!w)
        return false;
    w->created = true;
    RECT rcCalc = w->rc;
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcCalc));
    if (!(w = GetWnd(hwnd)))
        return false;
    SetClientFromCalc(w, rcCalc);
    // -1 from WM_CREATE fails the creation; the window gets WM_NCDESTROY only (measured under
    // Wine, which does not send WM_DESTROY here).
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) == -1) {
        FinalDestroy(hwnd);
        return false;
    }
    if (!(w = GetWnd(hwnd)))
        return false;
    RECT rcClient = ClientRect(w);
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcClient.right, rcClient.bottom));
    if (!(w = GetWnd(hwnd)))
        return false;
    POINT o = ClientOffset(w);
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    if (!GetWnd(hwnd))
        return false;
    SendParentNotify(hwnd, WM_CREATE);
    return GetWnd(hwnd) != nullptr;
}

}  // namespace

}  // namespace qvuser

using namespace qvuser;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x,
                            int y, int cx, int cy, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam)
{
    Desktop();
    WndClass *cls = FindClass(lpClassName, hInstance);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if (!CheckParent(dwStyle, &hWndParent))
        return nullptr;
    bool child = (dwStyle & WS_CHILD) != 0;
    DefaultPlacement(child, &x, &y, &cx, &cy);
    FixNewWindowStyles(&dwStyle, &dwExStyle, child);
    HWND hwnd = NewWindow(cls, dwStyle, dwExStyle, hWndParent, hMenu, hInstance, RECT{x, y, x + cx, y + cy});
    if (!hwnd)
        return nullptr;
    CREATESTRUCTA cs = {lpParam, hInstance, hMenu, hWndParent, cy, cx, y, x, static_cast<LONG>(dwStyle),
                        lpWindowName, lpClassName, dwExStyle};
    if (!child && ((dwStyle & WS_THICKFRAME) || !(dwStyle & WS_POPUP)) && !FitTrackSize(hwnd, &cs))
        return nullptr;
    if (!GetWnd(hwnd) || !SendCreation(hwnd, &cs))
        return nullptr;
    if (dwStyle & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    return GetWnd(hwnd) ? hwnd : nullptr;
}

// Order of Windows: WM_PARENTNOTIFY, hide, owned windows, WM_DESTROY to the window and then
// its descendants (parents first), WM_NCDESTROY to the descendants and then the window.
BOOL WINAPI DestroyWindow(HWND hWnd)
{
    Window *w = GetWnd(hWnd);
    if (!w || w == Desktop()) {
        SetLastError(w ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (w->destroying)
        return TRUE;
    w->destroying = true;
    bool child = (w->style & WS_CHILD) != 0;
    if (child)
        SendParentNotify(hWnd, WM_DESTROY);
    if (!(w = GetWnd(hWnd)))
        return TRUE;
    if (w->style & WS_VISIBLE) {
        if (child)
            ShowWindow(hWnd, SW_HIDE);
        else
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
    if (!GetWnd(hWnd))
        return TRUE;
    for (HWND top : std::vector<HWND>(TopLevels())) {
        Window *o = GetWnd(top);
        if (o && o->owner == hWnd)
            DestroyWindow(top);
    }
    if (!GetWnd(hWnd))
        return TRUE;
    if (GetActiveWindow() == hWnd)
        ActivateOther(hWnd);
    if (!GetWnd(hWnd))
        return TRUE;
    SendDestroyMessages(hWnd);
    FinalDestroy(hWnd);
    return TRUE;
}

HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent)
{
    Window *w = GetWnd(hWndChild);
    if (!w || w == Desktop())
        return nullptr;
    if (hWndNewParent == DesktopHwnd())
        hWndNewParent = nullptr;
    if (hWndNewParent && (!GetWnd(hWndNewParent) || hWndNewParent == hWndChild ||
                          IsDescendant(hWndChild, hWndNewParent)))
        return nullptr;
    if (!w->parent || !hWndNewParent)  // moving between top level and child needs a surface swap
        return nullptr;
    HWND old = w->parent;
    Unlink(w);
    w->parent = hWndNewParent;
    GetWnd(hWndNewParent)->children.insert(GetWnd(hWndNewParent)->children.begin(), hWndChild);
    InvalidateRect(old, nullptr, TRUE);
    InvalidateRect(hWndChild, nullptr, TRUE);
    return old;
}

}  // extern "C"
