// The window manager's internal state, shared by the files of platform/user. Everything runs
// on the thread that owns the windows; nothing here is locked.
#ifndef QV_USER_INTERNAL_H
#define QV_USER_INTERNAL_H

#include <windows.h>

#include <gdi/gdi_regionops.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvuser {

// A window's text, in UTF-16.
using WideText = std::basic_string<WCHAR>;
// The conversions of a window's text with the ANSI code page, which loses what the page lacks.
WideText WideFromAnsi(LPCSTR psz);
std::string AnsiFromWide(const WideText &text);

struct WndClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    std::string menuName;
    bool menuIsId = false;
    bool global = false;
    bool system = false;  // registered by the window manager itself
    int windows = 0;      // live windows of the class
};

struct Window {
    HWND hwnd = nullptr;
    WndClass *cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // nullptr for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children;  // z-order, top first (creation order)
    RECT rc = {0, 0, 0, 0};      // in the parent's client coordinates (screen for top-level)
    RECT client = {0, 0, 0, 0};  // the client area in window coordinates (WM_NCCALCSIZE's answer)
    WideText text;  // kept in UTF-16, as Windows keeps it; the A calls convert
    HINSTANCE hInstance = nullptr;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::vector<BYTE> extra;
    DWORD thread = 0;

    // painting
    gdi::RectList update;  // client coordinates
    bool erase = false;
    bool internalPaint = false;
    HBITMAP surface = nullptr;  // top-level windows only

    bool destroying = false;  // DestroyWindow has started
    bool created = false;     // WM_NCCREATE has been answered
};

// Window handles: index in the low 16 bits, a generation in the high 16 bits.
// The window table, slot i holding the window whose handle has i in its low word and the
// slot's generation above; null until the first window is made. GetWnd is inline because
// every call of the window manager looks up several windows.
struct WindowSlot {
    std::unique_ptr<Window> w;
    WORD gen = 0;
};
extern std::vector<WindowSlot> *g_windowSlots;
inline Window *GetWnd(HWND hwnd)
{
    uintptr_t v = reinterpret_cast<uintptr_t>(hwnd);
    const std::vector<WindowSlot> *slots = g_windowSlots;
    if (v == 0 || v > 0xFFFFFFFFu || !slots)
        return nullptr;
    size_t i = v & 0xFFFF;
    if (i == 0 || i >= slots->size() || !(*slots)[i].w || (*slots)[i].gen != (v >> 16))
        return nullptr;
    return (*slots)[i].w.get();
}
HWND DesktopHwnd();
Window *Desktop();
std::vector<HWND> &TopLevels();  // children of the desktop
bool IsDescendant(HWND ancestor, HWND hwnd);
void ForEachWindow(void (*fn)(Window *, void *), void *ctx);

// Geometry.
POINT ClientOrigin(const Window *w);  // client (0,0) in screen coordinates
POINT WindowOrigin(const Window *w);  // the window's top-left corner in screen coordinates
RECT ClientRect(const Window *w);     // (0, 0, client width, client height)
POINT ClientOffset(const Window *w);  // client (0,0) in the parent's client coordinates
HWND RootOf(HWND hwnd);               // the top-level ancestor (or the window itself)
bool ReallyVisible(const Window *w);  // the window and all its ancestors are visible

// Classes.
WndClass *FindClass(LPCSTR name, HINSTANCE hInstance);
HINSTANCE UserModule();
void RegisterSystemClasses();
ATOM AddSystemClass(LPCSTR name, ATOM atom, WNDPROC proc, int cbWndExtra, UINT style);
void RegisterStandardControls();  // USER's Button and Static (controls.cpp)

// Messages.
LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PurgeWindowMessages(HWND hwnd);  // posted messages of a destroyed window
DWORD Clock();
void SetClock(DWORD t);

// Painting.
void InvalidateWindowRect(HWND hwnd, const RECT *rc, UINT flags);
void ReleaseWindowDCs(HWND hwnd);  // on destroy
void EraseWindowNow(HWND hwnd);     // WM_ERASEBKGND now if an erase is pending (not children)
HWND NextWindowToPaint(HWND filter);
void SurfaceForResize(Window *w);

// Timers, focus, capture on destroy.
void KillWindowTimers(HWND hwnd);
bool TimerMessage(MSG *msg, HWND filter, bool remove);
bool NextTimerDue(DWORD *due);
bool IsTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc);
void FocusOnDestroy(HWND hwnd);
void FocusOnHide(HWND hwnd);
void ActivateOther(HWND hwnd);  // the active window goes away: activate another or none

// Dialogs.
bool IsDialog(const Window *w);

// The non-client area (nonclient.cpp).
void FixNewWindowStyles(DWORD *style, DWORD *exStyle, bool child);
void SetClientFromCalc(Window *w, const RECT &rcCalc);  // rcCalc in the parent's coordinates
LRESULT DefNcCalcSize(Window *w, WPARAM wParam, LPARAM lParam);
LRESULT DefNcHitTest(Window *w, LPARAM lParam);
int NcSystemMetric(int nIndex);  // the frame metrics of GetSystemMetrics, -1 for the others
MINMAXINFO DefaultMinMaxInfo(const Window *w, int cxScreen, int cyScreen);

// WinEvents: calls the out-of-context hooks of this thread for the events queued for them.
void DeliverWinEvents();

}  // namespace qvuser

#endif
