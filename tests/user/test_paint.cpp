// Update regions, the children an invalidation reaches, paint order, and what window DCs clip.

#include "msgseq.h"
#include "pump.h"
#include "user_fixture.h"
#include "user_sequences.h"

namespace {

const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF RED = RGB(255, 0, 0);
const COLORREF BLUE = RGB(0, 0, 255);

class UserPaint : public UserTest {
protected:
    // A 100 x 80 white top-level window with a 30 x 20 child at (20, 20), all painted.
    void Make(DWORD dwTopStyle = 0, const char *pszChildClass = nullptr)
    {
        m_hwndTop = Top(10, 10, 100, 80, WS_VISIBLE | dwTopStyle);
        if (pszChildClass)
            m_hwndChild = CreateWindowExA(0, pszChildClass, "", WS_CHILD | WS_VISIBLE, 20, 20, 30, 20, m_hwndTop,
                                          NULL, GetModuleHandleA(NULL), NULL);
        else
            m_hwndChild = CreatePlain(m_hwndTop, 20, 20, 30, 20, WS_VISIBLE);
        ASSERT_NE(m_hwndChild, nullptr);
        PumpMessages();
        RECT rc;
        ASSERT_FALSE(GetUpdateRect(m_hwndTop, &rc, FALSE));
        ASSERT_FALSE(GetUpdateRect(m_hwndChild, &rc, FALSE));
    }
    void Fill(HWND hwnd, COLORREF cr, const RECT *prc = nullptr)
    {
        HDC hdc = GetDC(hwnd);
        RECT rc;
        GetClientRect(hwnd, &rc);
        HBRUSH hbr = CreateSolidBrush(cr);
        FillRect(hdc, prc ? prc : &rc, hbr);
        DeleteObject(hbr);
        ReleaseDC(hwnd, hdc);
    }
    COLORREF Pixel(HWND hwnd, int x, int y)
    {
        HDC hdc = GetDC(hwnd);
        COLORREF cr = GetPixel(hdc, x, y);
        ReleaseDC(hwnd, hdc);
        return cr;
    }
    HWND m_hwndTop = nullptr;
    HWND m_hwndChild = nullptr;
};

void ExpectRect(const RECT &rc, int l, int t, int r, int b, const char *what)
{
    EXPECT_EQ(rc.left, l) << what;
    EXPECT_EQ(rc.top, t) << what;
    EXPECT_EQ(rc.right, r) << what;
    EXPECT_EQ(rc.bottom, b) << what;
}

TEST_F(UserPaint, InvalidatingAParentReachesTheChildrenItDoesNotClip)
{
    struct Case {
        const char *what;
        bool bClip;
        UINT flags;
        RECT rc;
        bool bChild;
    } cases[] = {
        {"InvalidateRect, no WS_CLIPCHILDREN", false, RDW_INVALIDATE | RDW_ERASE, {0, 0, 30, 30}, true},
        {"InvalidateRect, WS_CLIPCHILDREN", true, RDW_INVALIDATE | RDW_ERASE, {0, 0, 30, 30}, false},
        {"RDW_ALLCHILDREN, WS_CLIPCHILDREN", true, RDW_INVALIDATE | RDW_ALLCHILDREN, {0, 0, 30, 30}, true},
        {"RDW_NOCHILDREN, no WS_CLIPCHILDREN", false, RDW_INVALIDATE | RDW_NOCHILDREN, {0, 0, 30, 30}, false},
        {"area beside the child", false, RDW_INVALIDATE | RDW_ERASE, {60, 0, 90, 80}, false},
    };
    for (const Case &c : cases) {
        Make(c.bClip ? WS_CLIPCHILDREN : 0);
        RedrawWindow(m_hwndTop, &c.rc, NULL, c.flags);
        RECT rc;
        EXPECT_EQ(GetUpdateRect(m_hwndChild, &rc, FALSE) != 0, c.bChild) << c.what;
        if (c.bChild)
            ExpectRect(rc, 0, 0, 10, 10, c.what);  // the overlap, in the child's coordinates
        EXPECT_TRUE(GetUpdateRect(m_hwndTop, &rc, FALSE)) << c.what;
        DestroyWindow(m_hwndTop);
    }
}

TEST_F(UserPaint, ValidatingAParentValidatesTheChildrenItDoesNotClip)
{
    Make();
    InvalidateRect(m_hwndTop, NULL, TRUE);
    ValidateRect(m_hwndTop, NULL);
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(m_hwndTop, &rc, FALSE));
    EXPECT_FALSE(GetUpdateRect(m_hwndChild, &rc, FALSE));
}

TEST_F(UserPaint, UpdateRegionIsTheUnionAndBeginPaintTakesIt)
{
    Make();
    RECT a = {10, 10, 20, 20}, b = {60, 5, 70, 15};
    InvalidateRect(m_hwndTop, &a, TRUE);
    InvalidateRect(m_hwndTop, &b, FALSE);
    RECT rc;
    ASSERT_TRUE(GetUpdateRect(m_hwndTop, &rc, FALSE));
    ExpectRect(rc, 10, 5, 70, 20, "bounding box");
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwndTop, &ps);
    ASSERT_NE(hdc, nullptr);
    ExpectRect(ps.rcPaint, 10, 5, 70, 20, "rcPaint");
    EXPECT_FALSE(ps.fErase) << "the class brush erased it";
    EXPECT_FALSE(GetUpdateRect(m_hwndTop, &rc, FALSE)) << "BeginPaint validates";
    EndPaint(m_hwndTop, &ps);

    RECT all = {0, 0, 100, 80}, top = {0, 0, 100, 30};
    InvalidateRect(m_hwndTop, &all, FALSE);
    ValidateRect(m_hwndTop, &top);
    ASSERT_TRUE(GetUpdateRect(m_hwndTop, &rc, FALSE));
    ExpectRect(rc, 0, 30, 100, 80, "after ValidateRect");
}

TEST_F(UserPaint, PaintDcDrawsOnlyInTheUpdateArea)
{
    Make();
    RECT area = {60, 10, 70, 20};
    InvalidateRect(m_hwndTop, &area, FALSE);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwndTop, &ps);
    RECT all = {0, 0, 100, 80};
    HBRUSH hbr = CreateSolidBrush(RED);
    FillRect(hdc, &all, hbr);
    DeleteObject(hbr);
    EndPaint(m_hwndTop, &ps);
    struct {
        int x, y;
        COLORREF cr;
    } pixels[] = {{60, 10, RED}, {69, 19, RED}, {70, 19, WHITE}, {69, 20, WHITE}, {59, 10, WHITE}, {5, 5, WHITE}};
    for (const auto &p : pixels)
        EXPECT_EQ(Pixel(m_hwndTop, p.x, p.y), p.cr) << p.x << "," << p.y;
}

TEST_F(UserPaint, ClipChildrenKeepsTheParentsDrawingOffItsChildren)
{
    for (bool bClip : {false, true}) {
        Make(bClip ? WS_CLIPCHILDREN : 0);
        Fill(m_hwndChild, BLUE);
        Fill(m_hwndTop, RED);
        EXPECT_EQ(Pixel(m_hwndChild, 5, 5), bClip ? BLUE : RED) << "clip " << bClip;
        EXPECT_EQ(Pixel(m_hwndTop, 5, 5), RED);
        // A child's DC covers the child only, even asked to fill far beyond it.
        RECT huge = {-50, -50, 500, 500};
        Fill(m_hwndChild, BLUE, &huge);
        // (Pixels under the child are read through the child's DC: GetPixel outside a DC's
        // clip region gives CLR_INVALID, as documented.)
        EXPECT_EQ(Pixel(m_hwndTop, 19, 19), RED);
        EXPECT_EQ(Pixel(m_hwndTop, 50, 25), RED);
        EXPECT_EQ(Pixel(m_hwndChild, 29, 19), BLUE);
        DestroyWindow(m_hwndTop);
    }
}

TEST_F(UserPaint, ParentsPaintBeforeChildrenAndOnlyWhenNothingIsPosted)
{
    Make();
    g_seenFilter = {WM_PAINT, WM_ERASEBKGND};
    InvalidateRect(m_hwndTop, NULL, TRUE);
    PostMessageA(m_hwndTop, WM_USER + 1, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, (UINT)(WM_USER + 1)) << "posted messages come before WM_PAINT";
    PumpMessages();
    std::vector<std::pair<HWND, UINT>> want = {
        {m_hwndTop, WM_PAINT}, {m_hwndTop, WM_ERASEBKGND}, {m_hwndChild, WM_PAINT}, {m_hwndChild, WM_ERASEBKGND}};
    ASSERT_EQ(g_seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(g_seen[i].hwnd, want[i].first) << i;
        EXPECT_EQ(g_seen[i].message, want[i].second) << i;
    }

    g_seen.clear();
    RedrawWindow(m_hwndTop, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_EQ(g_seen.size(), want.size()) << "RDW_UPDATENOW paints before returning";
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(g_seen[i].hwnd, want[i].first) << i;
}

LRESULT CALLBACK NoRedrawProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(UserPaint, ResizingRepaintsAllWithHRedrawAndOnlyTheNewPartWithout)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = NoRedrawProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "QvUserNoRedraw";
    RegisterClassA(&wc);
    for (bool bRedrawClass : {true, false}) {
        Make(0, bRedrawClass ? nullptr : "QvUserNoRedraw");
        SetWindowPos(m_hwndChild, NULL, 0, 0, 40, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT rc;
        ASSERT_TRUE(GetUpdateRect(m_hwndChild, &rc, FALSE)) << bRedrawClass;
        if (bRedrawClass)
            ExpectRect(rc, 0, 0, 40, 20, "CS_HREDRAW");
        else
            ExpectRect(rc, 30, 0, 40, 20, "no CS_HREDRAW");
        DestroyWindow(m_hwndTop);
    }
    UnregisterClassA("QvUserNoRedraw", GetModuleHandleA(NULL));
}

TEST_F(UserPaint, ResizingOrHidingAChildErasesTheParentAtOnce)
{
    Make();
    g_seenFilter = {WM_ERASEBKGND, WM_PAINT};
    MoveWindow(m_hwndChild, 25, 20, 30, 20, TRUE);
    EXPECT_TRUE(g_seen.empty()) << "a plain move leaves the erase to WM_PAINT (measured under Wine)";
    PumpMessages();
    g_seen.clear();
    MoveWindow(m_hwndChild, 25, 20, 25, 20, TRUE);
    ASSERT_EQ(g_seen.size(), 1u) << "resized: erased before any message is pumped";
    EXPECT_EQ(g_seen[0].hwnd, m_hwndTop);
    EXPECT_EQ(g_seen[0].message, (UINT)WM_ERASEBKGND);
    PumpMessages();
    g_seen.clear();
    ShowWindow(m_hwndChild, SW_HIDE);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].hwnd, m_hwndTop);
    EXPECT_EQ(g_seen[0].message, (UINT)WM_ERASEBKGND);
}

TEST_F(UserPaint, HidingAChildInvalidatesTheParentUnderIt)
{
    Make(WS_CLIPCHILDREN);
    ShowWindow(m_hwndChild, SW_HIDE);
    RECT rc;
    ASSERT_TRUE(GetUpdateRect(m_hwndTop, &rc, FALSE));
    ExpectRect(rc, 20, 20, 50, 40, "where the child was");
    PumpMessages();
    InvalidateRect(m_hwndChild, NULL, TRUE);
    EXPECT_FALSE(GetUpdateRect(m_hwndChild, &rc, FALSE)) << "a hidden window collects no update region";
}

// A child class that paints its update area blue.
LRESULT CALLBACK BlueProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH hbr = CreateSolidBrush(BLUE);
        FillRect(hdc, &ps.rcPaint, hbr);
        DeleteObject(hbr);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

const char *const BLUE_CLASS = "QvUserBlue";

void RegisterBlueClass()
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = BlueProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = BLUE_CLASS;
    RegisterClassA(&wc);
}

// A parent without WS_CLIPCHILDREN has an erase pending over its child; the child repaints a
// band of itself at once (RDW_UPDATENOW, as a track bar does for its thumb). Measured under
// Wine: only the child paints inside RedrawWindow (the parent is neither erased nor painted
// first), and the area the child painted leaves the parent's update region, so the parent's
// later erase covers the rest but not what the child drew, and the child is not painted
// again. RedrawWindow's documentation names only the window and its children as affected
// and says nothing of the parent's update region; Wine decides.
TEST_F(UserPaint, ChildPaintedAtOnceLeavesItsAreaOutOfTheParentsPendingErase)
{
    RegisterBlueClass();
    struct Case {
        const char *what;
        RECT rcParent;        // invalidated with erase, parent coordinates
        UINT extra;           // further RedrawWindow flags of that invalidation
        bool bChildErased;    // the child received WM_ERASEBKGND inside RedrawWindow
        bool bParentPaints;   // the parent still has an update region afterwards
        COLORREF crOutside;   // the child outside the band after the pump
    } cases[] = {
        {"exactly under the child", {20, 20, 50, 40}, 0, true, false, BLUE},
        {"around the child", {10, 10, 60, 50}, 0, true, true, BLUE},
        {"parent only (RDW_NOCHILDREN)", {10, 10, 60, 50}, RDW_NOCHILDREN, false, true, WHITE},
    };
    const RECT rcBand = {5, 0, 15, 20};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Make(0, BLUE_CLASS);
        Fill(m_hwndTop, RED);  // covers the child too: no WS_CLIPCHILDREN
        MsgRecorder rec;
        rec.Watch(m_hwndChild);
        rec.Watch(m_hwndTop, SEQ_ROLE_PARENT);
        rec.KeepOnly({WM_ERASEBKGND, WM_PAINT});
        RedrawWindow(m_hwndTop, &c.rcParent, NULL, RDW_INVALIDATE | RDW_ERASE | c.extra);
        RedrawWindow(m_hwndChild, &rcBand, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        if (c.bChildErased)
            EXPECT_SEQ(rec, "inside RedrawWindow", SeqOf(kPaintNowErasing));
        else
            EXPECT_SEQ(rec, "inside RedrawWindow", SeqOf(kPaintNow));
        RECT rc;
        EXPECT_EQ(GetUpdateRect(m_hwndTop, &rc, FALSE) != 0, c.bParentPaints);
        EXPECT_EQ(Pixel(m_hwndChild, 10, 10), BLUE);
        PumpMessages();
        if (c.bParentPaints)
            EXPECT_SEQ(rec, "pumped", {WM_PAINT, SEQ_PARENT | SEQ_POSTED},
                       {WM_ERASEBKGND, SEQ_PARENT | SEQ_SENT | SEQ_NESTED});
        else
            EXPECT_SEQ(rec, "pumped");
        EXPECT_EQ(Pixel(m_hwndChild, 10, 10), BLUE) << "the band";
        EXPECT_EQ(Pixel(m_hwndChild, 2, 2), c.crOutside);
        EXPECT_EQ(Pixel(m_hwndChild, 29, 19), c.crOutside);
        EXPECT_EQ(Pixel(m_hwndTop, 12, 12), c.bParentPaints ? WHITE : RED) << "the parent's own area";
        EXPECT_EQ(Pixel(m_hwndTop, 19, 19), c.bParentPaints ? WHITE : RED);
        DestroyWindow(m_hwndTop);
    }
    UnregisterClassA(BLUE_CLASS, GetModuleHandleA(NULL));
}

// The same one level further down: the top-level window's pending erase spares a grandchild
// that painted at once, also through a middle window with WS_CLIPCHILDREN (measured under
// Wine), since the top-level window's own drawing would cover the grandchild either way.
TEST_F(UserPaint, GrandchildPaintedAtOnceLeavesItsAreaOutOfTheTopLevelsPendingErase)
{
    RegisterBlueClass();
    for (DWORD dwMidStyle : {(DWORD)0, (DWORD)WS_CLIPCHILDREN}) {
        SCOPED_TRACE(dwMidStyle ? "middle window with WS_CLIPCHILDREN" : "middle window without");
        HWND hwndTop = Top(10, 10, 100, 80, WS_VISIBLE);
        HWND hwndMid = CreatePlain(hwndTop, 10, 10, 60, 50, WS_VISIBLE | dwMidStyle);
        HWND hwndLeaf = CreateWindowExA(0, BLUE_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 20, hwndMid, NULL,
                                        GetModuleHandleA(NULL), NULL);
        ASSERT_NE(hwndLeaf, nullptr);
        PumpMessages();
        Fill(hwndTop, RED);
        RedrawWindow(hwndTop, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
        RedrawWindow(hwndLeaf, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT rc;
        EXPECT_TRUE(GetUpdateRect(hwndTop, &rc, FALSE)) << "the rest of the top-level window still to paint";
        PumpMessages();
        EXPECT_EQ(Pixel(hwndLeaf, 5, 5), BLUE);
        EXPECT_EQ(Pixel(hwndLeaf, 29, 19), BLUE);
        EXPECT_EQ(Pixel(hwndTop, 5, 5), WHITE) << "erased";
        EXPECT_EQ(Pixel(hwndMid, 50, 40), WHITE) << "erased by the top-level window";
        DestroyWindow(hwndTop);
    }
    UnregisterClassA(BLUE_CLASS, GetModuleHandleA(NULL));
}

}  // namespace
