// The non-client area: the frame, border and caption that Windows keeps around a window's
// client area by its styles. DefWindowProcA's WM_NCCALCSIZE takes them off the window
// rectangle, AdjustWindowRectEx adds them to a client rectangle, and CreateWindowExA completes
// a new window's styles first, as Windows does. The metrics are Wine's classic ones (measured
// under Wine 8: border 1, edge 2, dialog frame 3, sizing frame 4, caption 19, tool window
// caption 16, menu bar 19), so that a layout comes out alike on both targets.
#include "user_internal.h"

#include <algorithm>

namespace qvuser {

namespace {

constexpr int kBorder = 1;      // SM_CXBORDER: the thin line
constexpr int kEdge = 2;        // SM_CXEDGE: a 3-D edge
constexpr int kDlgFrame = 3;    // SM_CXDLGFRAME: a dialog frame, edge and line
constexpr int kFrame = 4;       // SM_CXFRAME: a sizing frame, one pixel more
constexpr int kCaption = 19;    // SM_CYCAPTION
constexpr int kSmCaption = 16;  // SM_CYSMCAPTION: the caption of a tool window
constexpr int kMenu = 19;       // SM_CYMENU
constexpr int kMinTrackCx = 112, kMinTrackCy = 27;  // SM_CXMINTRACK, SM_CYMINTRACK
constexpr int kMaxTrackExtra = 12;                 // SM_CXMAXTRACK less the screen's width

// The frame's width on every side: an outer edge (raised for dialog and sizing frames, thin for
// the static edge), the sizing border, and the line inside it.
int FrameWidth(DWORD style, DWORD exStyle)
{
    bool bModal = (exStyle & WS_EX_DLGMODALFRAME) != 0;
    int n = 0;
    if ((exStyle & WS_EX_STATICEDGE) && !bModal)
        n = kBorder;
    else if (bModal || (style & (WS_THICKFRAME | WS_DLGFRAME)))
        n = kEdge;
    if (style & WS_THICKFRAME)
        n += kFrame - kDlgFrame;
    if (bModal || (style & (WS_BORDER | WS_DLGFRAME)))
        n += kBorder;
    return n;
}

// The client area's distance from each edge of the window.
RECT Insets(DWORD style, DWORD exStyle, bool bMenu)
{
    int n = FrameWidth(style, exStyle) + ((exStyle & WS_EX_CLIENTEDGE) ? kEdge : 0);
    int top = n + (bMenu ? kMenu : 0);
    if ((style & WS_CAPTION) == WS_CAPTION)
        top += (exStyle & WS_EX_TOOLWINDOW) ? kSmCaption : kCaption;
    return {n, top, n, n};
}

// A window rectangle less the insets; a window smaller than its frame has an empty client area
// at the frame's inner top-left corner.
void ShrinkToClient(const Window *w, RECT *rc)
{
    RECT in = Insets(w->style, w->exStyle, false);
    rc->left += in.left;
    rc->top += in.top;
    rc->right -= in.right;
    rc->bottom -= in.bottom;
    if (rc->right < rc->left)
        rc->right = rc->left;
    if (rc->bottom < rc->top)
        rc->bottom = rc->top;
}

}  // namespace

// Every overlapped window has a caption, and top-level windows clip their siblings; the
// window edge goes with a dialog or sizing frame and with nothing else.
void FixNewWindowStyles(DWORD *style, DWORD *exStyle, bool child)
{
    if (!child) {
        *style |= WS_CLIPSIBLINGS;
        if (!(*style & WS_POPUP))
            *style |= WS_CAPTION;
    }
    if ((*style & (WS_DLGFRAME | WS_THICKFRAME)) || (*exStyle & WS_EX_DLGMODALFRAME))
        *exStyle |= WS_EX_WINDOWEDGE;
    else
        *exStyle &= ~static_cast<DWORD>(WS_EX_WINDOWEDGE);
}

void SetClientFromCalc(Window *w, const RECT &rcCalc)
{
    // Taken as the window procedure answered; an inverted one is empty at its top-left corner.
    // A window smaller than its frame has its empty client area beyond its own edges, as under
    // Wine (a 5 x 5 captioned window has its client origin at (3, 22)).
    RECT &c = w->client;
    c = rcCalc;
    OffsetRect(&c, -w->rc.left, -w->rc.top);
    c.right = std::max(c.right, c.left);
    c.bottom = std::max(c.bottom, c.top);
}

LRESULT DefNcCalcSize(Window *w, WPARAM wParam, LPARAM lParam)
{
    if (!lParam)
        return 0;
    if (wParam)
        ShrinkToClient(w, &reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0]);
    else
        ShrinkToClient(w, reinterpret_cast<RECT *>(lParam));
    return 0;
}

// The client area, the caption, or the frame (the sizing edges are not told apart).
LRESULT DefNcHitTest(Window *w, LPARAM lParam)
{
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    POINT o = WindowOrigin(w);
    pt.x -= o.x;
    pt.y -= o.y;
    RECT whole = {0, 0, w->rc.right - w->rc.left, w->rc.bottom - w->rc.top};
    if (!PtInRect(&whole, pt))
        return HTNOWHERE;
    if (PtInRect(&w->client, pt))
        return HTCLIENT;
    int frame = FrameWidth(w->style, w->exStyle);
    if ((w->style & WS_CAPTION) == WS_CAPTION && pt.y >= frame && pt.y < w->client.top &&
        pt.x >= frame && pt.x < whole.right - frame)
        return HTCAPTION;
    return HTBORDER;
}

// What WM_GETMINMAXINFO proposes: a captioned window no smaller than SM_CXMINTRACK x
// SM_CYMINTRACK, another one no smaller than its frames; maximized, the frame lies just beyond
// the screen (measured under Wine: 112 x 27 and 1032 x 776 for WS_OVERLAPPEDWINDOW, 6 x 6 and
// 1030 x 774 for WS_POPUP | WS_THICKFRAME, a maximum tracking size of 1036 x 780).
MINMAXINFO DefaultMinMaxInfo(const Window *w, int cxScreen, int cyScreen)
{
    int frame = FrameWidth(w->style, w->exStyle);
    MINMAXINFO mmi = {};
    mmi.ptMaxSize = {cxScreen + 2 * frame, cyScreen + 2 * frame};
    mmi.ptMaxPosition = {-frame, -frame};
    if ((w->style & WS_CAPTION) == WS_CAPTION)
        mmi.ptMinTrackSize = {kMinTrackCx, kMinTrackCy};
    else
        mmi.ptMinTrackSize = {2 * frame, 2 * frame};
    mmi.ptMaxTrackSize = {cxScreen + kMaxTrackExtra, cyScreen + kMaxTrackExtra};
    return mmi;
}

int NcSystemMetric(int nIndex)
{
    switch (nIndex) {
    case SM_CXBORDER: case SM_CYBORDER: return kBorder;
    case SM_CXEDGE: case SM_CYEDGE: return kEdge;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return kDlgFrame;
    case SM_CXFRAME: case SM_CYFRAME: return kFrame;
    case SM_CYCAPTION: return kCaption;
    case SM_CYSMCAPTION: return kSmCaption;
    case SM_CYMENU: return kMenu;
    case SM_CXMIN: case SM_CXMINTRACK: return kMinTrackCx;
    case SM_CYMIN: case SM_CYMINTRACK: return kMinTrackCy;
    case SM_CXPADDEDBORDER: return 0;
    default: return -1;
    }
}

}  // namespace qvuser

using namespace qvuser;

extern "C" {

BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle)
{
    if (!lpRect)
        return FALSE;
    RECT in = Insets(dwStyle, dwExStyle, bMenu != FALSE);
    lpRect->left -= in.left;
    lpRect->top -= in.top;
    lpRect->right += in.right;
    lpRect->bottom += in.bottom;
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu)
{
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

}  // extern "C"
