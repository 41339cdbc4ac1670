// The non-client area by style: where the client area lies inside a window, the styles a new
// window gets, AdjustWindowRectEx, the frame metrics, and tiny windows. Every expected value
// was measured under Wine 8 (classic metrics), so that a host's layout is the same on both
// targets.
#include <gtest/gtest.h>

#include <windows.h>

#include "hosting_fixture.h"

namespace {

// The parent is a borderless popup at (0, 0), so a child's position in the parent's client area is
// also its screen position, and one set of expected coordinates serves children and top-level
// windows.
class NonClientTest : public HostingTest {
protected:
    NonClientTest() : HostingTest({0, 0, 400, 400}) {}
    // The log must be set before CreateWindowExA, because WM_SIZE and WM_MOVE arrive inside that
    // call. Recording is off again on return, so a test that wants later messages has to call
    // RecordSizeMove itself.
    HWND Create(DWORD dwStyle, DWORD dwExStyle, int cx, int cy, SizeMoveLog *pLog = nullptr)
    {
        RecordSizeMove(pLog);
        HWND hwnd = CreateWindowExA(dwExStyle, HOSTING_CLASS, "", dwStyle, 10, 20, cx, cy,
                                    (dwStyle & WS_CHILD) ? m_hwndParent : NULL, NULL,
                                    GetModuleHandleA(NULL), NULL);
        RecordSizeMove(nullptr);
        return hwnd;
    }
};

// The client area's offset from the window's top-left corner and its size.
struct ClientPlace {
    int dx, dy, cx, cy;
};

// ClientToScreen turns the client's (0, 0) into a screen point, and subtracting the window's
// corner leaves the frame's thickness. A captioned popup at (10, 20) has its client origin at (13,
// 42), so dx is 3 and dy is 22. GetClientRect starts at (0, 0), so right and bottom are the size
// itself.
ClientPlace PlaceOf(HWND hwnd)
{
    RECT rw, rc;
    POINT o = {0, 0};
    GetWindowRect(hwnd, &rw);
    GetClientRect(hwnd, &rc);
    ClientToScreen(hwnd, &o);
    return {o.x - rw.left, o.y - rw.top, rc.right, rc.bottom};
}

// Place and adjust usually mirror each other (dx 3 against left -3), but they are kept apart
// because creation may add styles, while AdjustWindowRectEx sees only those passed in.
struct StyleCase {
    const char *name;
    DWORD style, exStyle;
    ClientPlace place;    // of a 300 x 200 window
    // Top-level windows gain WS_CLIPSIBLINGS (0x04000000); children do not.
    DWORD styleAfter;     // GWL_STYLE after creation
    // WS_EX_WINDOWEDGE (0x100) appears with a caption, dialog frame or sizing frame, and is
    // removed from a plain popup that asked for it.
    DWORD exStyleAfter;   // GWL_EXSTYLE after creation
    RECT adjust;          // AdjustWindowRectEx of (0, 0, 100, 100) without a menu
};

// The client size is the window less its frame: for WS_OVERLAPPEDWINDOW a 4 pixel frame and a 19
// pixel caption put the client at (4, 23), leaving 300 - 8 = 292 by 200 - 23 - 4 = 173. Edges add
// up, so WS_BORDER with WS_EX_CLIENTEDGE takes 1 + 2 = 3 a side. A tool window has the small
// caption, 3 + 16 = 19 at the top. A sizing frame takes 3 alone, but 4 together with a border.
const StyleCase kStyles[] = {
    {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW, 0, {4, 23, 292, 173}, 0x04cf0000, 0x100, {-4, -23, 104, 104}},
    {"WS_OVERLAPPED (a caption is added)", WS_OVERLAPPED, 0, {3, 22, 294, 175}, 0x04c00000, 0x100, {0, 0, 100, 100}},
    {"WS_CAPTION | WS_SYSMENU", WS_CAPTION | WS_SYSMENU, 0, {3, 22, 294, 175}, 0x04c80000, 0x100, {-3, -22, 103, 103}},
    {"WS_THICKFRAME overlapped", WS_THICKFRAME, 0, {4, 23, 292, 173}, 0x04c40000, 0x100, {-3, -3, 103, 103}},
    {"WS_POPUP", WS_POPUP, 0, {0, 0, 300, 200}, 0x84000000, 0, {0, 0, 100, 100}},
    {"WS_POPUP | WS_BORDER", WS_POPUP | WS_BORDER, 0, {1, 1, 298, 198}, 0x84800000, 0, {-1, -1, 101, 101}},
    {"WS_POPUP | WS_CAPTION", WS_POPUP | WS_CAPTION, 0, {3, 22, 294, 175}, 0x84c00000, 0x100, {-3, -22, 103, 103}},
    {"WS_POPUP | WS_DLGFRAME", WS_POPUP | WS_DLGFRAME, 0, {3, 3, 294, 194}, 0x84400000, 0x100, {-3, -3, 103, 103}},
    {"WS_POPUP | WS_THICKFRAME", WS_POPUP | WS_THICKFRAME, 0, {3, 3, 294, 194}, 0x84040000, 0x100, {-3, -3, 103, 103}},
    {"WS_POPUPWINDOW", WS_POPUPWINDOW, 0, {1, 1, 298, 198}, 0x84880000, 0, {-1, -1, 101, 101}},
    {"WS_POPUP | WS_CAPTION | WS_THICKFRAME", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, {4, 23, 292, 173}, 0x84c40000, 0x100, {-4, -23, 104, 104}},
    {"WS_POPUP | WS_THICKFRAME | WS_BORDER", WS_POPUP | WS_THICKFRAME | WS_BORDER, 0, {4, 4, 292, 192}, 0x84840000, 0x100, {-4, -4, 104, 104}},
    {"dialog frame: caption, WS_EX_DLGMODALFRAME", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, {3, 22, 294, 175}, 0x84c80000, 0x101, {-3, -22, 103, 103}},
    {"WS_EX_CLIENTEDGE", WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, 296, 196}, 0x84000000, 0x200, {-2, -2, 102, 102}},
    {"WS_EX_WINDOWEDGE alone (removed)", WS_POPUP, WS_EX_WINDOWEDGE, {0, 0, 300, 200}, 0x84000000, 0, {0, 0, 100, 100}},
    {"WS_EX_STATICEDGE", WS_POPUP, WS_EX_STATICEDGE, {1, 1, 298, 198}, 0x84000000, 0x20000, {-1, -1, 101, 101}},
    {"WS_EX_TOOLWINDOW caption", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, {3, 19, 294, 178}, 0x84c00000, 0x180, {-3, -19, 103, 103}},
    {"WS_BORDER and WS_EX_CLIENTEDGE", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {3, 3, 294, 194}, 0x84800000, 0x200, {-3, -3, 103, 103}},
    {"child", WS_CHILD, 0, {0, 0, 300, 200}, 0x40000000, 0, {0, 0, 100, 100}},
    {"child WS_BORDER", WS_CHILD | WS_BORDER, 0, {1, 1, 298, 198}, 0x40800000, 0, {-1, -1, 101, 101}},
    {"child WS_DLGFRAME", WS_CHILD | WS_DLGFRAME, 0, {3, 3, 294, 194}, 0x40400000, 0x100, {-3, -3, 103, 103}},
    {"child WS_CAPTION", WS_CHILD | WS_CAPTION, 0, {3, 22, 294, 175}, 0x40c00000, 0x100, {-3, -22, 103, 103}},
    {"child WS_THICKFRAME", WS_CHILD | WS_THICKFRAME, 0, {3, 3, 294, 194}, 0x40040000, 0x100, {-3, -3, 103, 103}},
    {"child WS_EX_CLIENTEDGE", WS_CHILD, WS_EX_CLIENTEDGE, {2, 2, 296, 196}, 0x40000000, 0x200, {-2, -2, 102, 102}},
    {"child WS_EX_STATICEDGE", WS_CHILD, WS_EX_STATICEDGE, {1, 1, 298, 198}, 0x40000000, 0x20000, {-1, -1, 101, 101}},
    {"child WS_EX_DLGMODALFRAME", WS_CHILD, WS_EX_DLGMODALFRAME, {3, 3, 294, 194}, 0x40000000, 0x101, {-3, -3, 103, 103}},
};

TEST_F(NonClientTest, ClientAreaStylesAndAdjustByStyle)
{
    for (const StyleCase &c : kStyles) {
        SCOPED_TRACE(c.name);
        HWND hwnd = Create(c.style, c.exStyle, 300, 200);
        ASSERT_NE(hwnd, nullptr);
        ClientPlace p = PlaceOf(hwnd);
        EXPECT_EQ(p.dx, c.place.dx);
        EXPECT_EQ(p.dy, c.place.dy);
        EXPECT_EQ(p.cx, c.place.cx);
        EXPECT_EQ(p.cy, c.place.cy);
        RECT rw;
        GetWindowRect(hwnd, &rw);
        // The frame is cut out of the size asked for; it never enlarges these windows.
        EXPECT_EQ(rw.right - rw.left, 300);
        EXPECT_EQ(rw.bottom - rw.top, 200);
        EXPECT_EQ((DWORD)GetWindowLongA(hwnd, GWL_STYLE), c.styleAfter);
        EXPECT_EQ((DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE), c.exStyleAfter);
        DestroyWindow(hwnd);

        RECT rc = {0, 0, 100, 100};
        // The row's original styles go in, not the ones read back from the window. That is why
        // WS_OVERLAPPED leaves the rectangle unchanged although its window got a caption.
        EXPECT_TRUE(AdjustWindowRectEx(&rc, c.style, FALSE, c.exStyle));
        EXPECT_EQ(rc.left, c.adjust.left);
        EXPECT_EQ(rc.top, c.adjust.top);
        EXPECT_EQ(rc.right, c.adjust.right);
        EXPECT_EQ(rc.bottom, c.adjust.bottom);
        // A menu bar is one more menu height at the top.
        RECT rm = {0, 0, 100, 100};
        // The call grows its rectangle in place, so this needs a fresh one. With a caption of -22
        // the top becomes -41.
        AdjustWindowRectEx(&rm, c.style, TRUE, c.exStyle);
        EXPECT_EQ(rm.top, c.adjust.top - 19);
        EXPECT_EQ(rm.bottom, c.adjust.bottom);
    }
    RECT rc = {0, 0, 100, 100};
    EXPECT_TRUE(AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE));
    EXPECT_EQ(rc.left, -4);
    EXPECT_EQ(rc.top, -23);
}

// A host that sizes its window from the client area it wants gets exactly that area.
TEST_F(NonClientTest, AdjustedWindowHasTheClientAreaAsked)
{
    // These styles already name their whole frame. WS_OVERLAPPED alone would not do here, since
    // its caption is added only at creation and the rectangle would come out too small.
    for (DWORD dwStyle : {(DWORD)WS_OVERLAPPEDWINDOW, (DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU),
                          (DWORD)(WS_POPUP | WS_BORDER)}) {
        RECT rc = {0, 0, 292, 173};
        AdjustWindowRectEx(&rc, dwStyle, FALSE, 0);
        // Only the extents matter, as Create chooses the position. For WS_OVERLAPPEDWINDOW the
        // rectangle becomes (-4, -23, 296, 177), a window of 300 x 200.
        HWND hwnd = Create(dwStyle, 0, rc.right - rc.left, rc.bottom - rc.top);
        RECT rcClient;
        GetClientRect(hwnd, &rcClient);
        EXPECT_EQ(rcClient.right, 292) << std::hex << dwStyle;
        EXPECT_EQ(rcClient.bottom, 173) << std::hex << dwStyle;
        DestroyWindow(hwnd);
    }
}

// The numbers behind the other tables: a caption of 19 on a dialog frame of 3 gives the 22 seen
// there, on a sizing frame of 4 the 23. The minimum height of 27 is that 23 plus the bottom frame,
// which leaves no client height.
TEST_F(NonClientTest, FrameMetrics)
{
    const struct {
        int index, value;
    } metrics[] = {
        {SM_CXBORDER, 1}, {SM_CYBORDER, 1}, {SM_CXEDGE, 2}, {SM_CYEDGE, 2}, {SM_CXDLGFRAME, 3},
        {SM_CYDLGFRAME, 3}, {SM_CXFRAME, 4}, {SM_CYFRAME, 4}, {SM_CYCAPTION, 19}, {SM_CYSMCAPTION, 16},
        {SM_CYMENU, 19}, {SM_CXMINTRACK, 112}, {SM_CYMINTRACK, 27}, {SM_CXMIN, 112}, {SM_CYMIN, 27},
    };
    for (const auto &m : metrics)
        EXPECT_EQ(GetSystemMetrics(m.index), m.value) << m.index;
}

// WM_SIZE carries the client area's size and WM_MOVE its origin; a resize sends the new size.
TEST_F(NonClientTest, SizeAndMoveMessagesDescribeTheClientArea)
{
    SizeMoveLog log;
    HWND hwnd = Create(WS_CHILD | WS_BORDER, 0, 30, 20, &log);
    // An assertion that stops the test, because the entries are indexed below. WM_SIZE comes
    // before WM_MOVE.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].first, (UINT)WM_SIZE);
    EXPECT_EQ(log[0].second, MAKELPARAM(28, 18));
    EXPECT_EQ(log[1].first, (UINT)WM_MOVE);
    // A child's origin is in its parent's client coordinates: (10, 20) plus the 1 pixel border.
    EXPECT_EQ(log[1].second, MAKELPARAM(11, 21));
    log.clear();
    // Create switched recording off, so it is set again for the resize.
    RecordSizeMove(&log);
    // SWP_NOMOVE makes the two zeros ignored and keeps WM_MOVE away, hence a single entry.
    SetWindowPos(hwnd, NULL, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecordSizeMove(nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, MAKELPARAM(198, 98));
    DestroyWindow(hwnd);

    log.clear();
    hwnd = Create(WS_POPUP | WS_THICKFRAME, 0, 300, 200, &log);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].second, MAKELPARAM(294, 194));
    EXPECT_EQ(log[1].second, MAKELPARAM(13, 23));  // screen coordinates of the client
    // Nothing is recorded here; the new client size is read from the window: 200 - 6 and 100 - 6.
    SetWindowPos(hwnd, NULL, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(PlaceOf(hwnd).cx, 194);
    EXPECT_EQ(PlaceOf(hwnd).cy, 94);
    DestroyWindow(hwnd);
}

// Windows too small for their frame: a sizable or overlapped one grows to its minimum tracking
// size; another keeps its size and has an empty client area at the frame's inner corner, even
// beyond its own bottom edge.
TEST_F(NonClientTest, TinyWindows)
{
    // The overlapped window grows to 112 x 27, and its 23 + 4 of frame use up the height. The
    // sizable popup grows only to its two 3 pixel edges, 6 x 6. A captioned popup of 40 x 10 keeps
    // its size: its client is 40 - 6 = 34 wide, and its height stops at 0 instead of going
    // negative, with its top at 22, below the window's bottom at 10.
    const struct {
        const char *name;
        DWORD style;
        int cx, cy;
        int cxWindow, cyWindow;
        ClientPlace place;
    } cases[] = {
        {"overlapped 50 x 10", WS_OVERLAPPEDWINDOW, 50, 10, 112, 27, {4, 23, 104, 0}},
        {"sizable popup 5 x 5", WS_POPUP | WS_THICKFRAME, 5, 5, 6, 6, {3, 3, 0, 0}},
        {"captioned popup 5 x 5", WS_POPUP | WS_CAPTION, 5, 5, 5, 5, {3, 22, 0, 0}},
        {"captioned child 5 x 5", WS_CHILD | WS_CAPTION, 5, 5, 5, 5, {3, 22, 0, 0}},
        {"captioned popup 40 x 10", WS_POPUP | WS_CAPTION, 40, 10, 40, 10, {3, 22, 34, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = Create(c.style, 0, c.cx, c.cy);
        RECT rw;
        GetWindowRect(hwnd, &rw);
        EXPECT_EQ(rw.right - rw.left, c.cxWindow);
        EXPECT_EQ(rw.bottom - rw.top, c.cyWindow);
        ClientPlace p = PlaceOf(hwnd);
        EXPECT_EQ(p.dx, c.place.dx);
        EXPECT_EQ(p.dy, c.place.dy);
        EXPECT_EQ(p.cx, c.place.cx);
        EXPECT_EQ(p.cy, c.place.cy);
        DestroyWindow(hwnd);
    }
}

// The default procedure sorts points by the same frame: 3 pixels of edge, then the caption, then
// the client from (3, 22).
TEST_F(NonClientTest, HitTest)
{
    HWND hwnd = Create(WS_POPUP | WS_CAPTION, 0, 200, 100);
    RECT rw;
    GetWindowRect(hwnd, &rw);
    // WM_NCHITTEST takes screen coordinates, so the window's corner is added. Even (-3, -3) stays
    // positive, at (7, 17).
    auto hit = [&](int x, int y) { return SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(rw.left + x, rw.top + y)); };
    EXPECT_EQ(hit(5, 8), HTCAPTION);
    // Without WS_THICKFRAME the edge cannot size the window, so it reports HTBORDER and not
    // HTLEFT.
    EXPECT_EQ(hit(1, 50), HTBORDER);
    EXPECT_EQ(hit(3 + 3, 22 + 3), HTCLIENT);
    EXPECT_EQ(hit(-3, -3), HTNOWHERE);
    DestroyWindow(hwnd);
}

}  // namespace
