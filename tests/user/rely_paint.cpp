// Painting as the controls rely on it: a parent without WS_CLIPCHILDREN repaints the children
// in an area invalidated in it after painting itself, so a child's paint DC reads what the
// parent painted (the ink meter's transparent copy depends on this); RedrawWindow with
// RDW_INVALIDATE | RDW_UPDATENOW paints a band before it returns (the track bar's moving
// thumb); and what was painted can be read back with GetDC + GetPixel. (Update regions,
// which children an invalidation reaches, paint order and DC clipping are checked in
// test_paint.cpp.)
#include <gtest/gtest.h>

#include <vector>

#include "testlib.h"
#include "user_sequences.h"

namespace {

const char *const PAINT_CLASS = "QvTestPaint";
const COLORREF NO_FILL = CLR_INVALID;

struct PaintEvent {
    HWND hwnd;
    RECT rcPaint;
    COLORREF crSeen;  // pixel (1, 1) of the paint DC before the window painted
};
std::vector<PaintEvent> g_paints;

// Window extra slot 0: the colour the window fills its client area with on WM_PAINT.
LRESULT CALLBACK PaintWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        g_paints.push_back(PaintEvent{hwnd, ps.rcPaint, GetPixel(hdc, 1, 1)});
        COLORREF cr = (COLORREF)GetWindowLongPtrA(hwnd, 0);
        if (cr != NO_FILL) {
            RECT rc;
            GetClientRect(hwnd, &rc);
            HBRUSH hbr = CreateSolidBrush(cr);
            FillRect(hdc, &rc, hbr);  // clipped to the update area
            DeleteObject(hbr);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class Paint : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc;
        HINSTANCE hExe = GetModuleHandleA(NULL);
        if (!GetClassInfoA(hExe, PAINT_CLASS, &wc)) {
            ZeroMemory(&wc, sizeof wc);
            wc.lpfnWndProc = PaintWndProc;
            wc.cbWndExtra = sizeof(LONG_PTR);
            wc.hInstance = hExe;
            wc.lpszClassName = PAINT_CLASS;
            ASSERT_NE(RegisterClassA(&wc), 0);
        }
        g_paints.clear();
    }
    void TearDown() override
    {
        if (m_hwndHost)
            DestroyWindow(m_hwndHost);
        PumpMessages();
    }
    // Host (green unless told) with two painting children side by side.
    void Build(bool bClipChildren, COLORREF crFill1 = RGB(255, 0, 0), COLORREF crFill2 = RGB(0, 0, 255))
    {
        HostOptions opt;
        opt.bClipChildren = bClipChildren;
        opt.crBack = m_crHost;
        m_hwndHost = CreateHostWindow(opt);
        ASSERT_NE(m_hwndHost, nullptr);
        HINSTANCE hExe = GetModuleHandleA(NULL);
        m_hwnd1 = CreateChild(PAINT_CLASS, hExe, m_hwndHost, 20, 10, 60, 40);
        m_hwnd2 = CreateChild(PAINT_CLASS, hExe, m_hwndHost, 120, 10, 60, 40);
        ASSERT_NE(m_hwnd1, nullptr);
        ASSERT_NE(m_hwnd2, nullptr);
        SetWindowLongPtrA(m_hwnd1, 0, (LONG_PTR)crFill1);
        SetWindowLongPtrA(m_hwnd2, 0, (LONG_PTR)crFill2);
        PumpMessages();
        g_paints.clear();
    }
    int PaintsOf(HWND hwnd) const
    {
        int n = 0;
        for (const PaintEvent &e : g_paints)
            n += e.hwnd == hwnd;
        return n;
    }
    COLORREF m_crHost = RGB(0, 128, 0);
    HWND m_hwndHost = nullptr, m_hwnd1 = nullptr, m_hwnd2 = nullptr;
};

TEST_F(Paint, FillRectPaintReadsBackThroughWindowDCs)
{
    Build(false);
    // Child 1 covers host columns 20..79 and rows 10..49 (right and bottom exclusive).
    struct {
        HWND hwnd;
        int x, y;
        COLORREF cr;
    } const pixels[] = {
        {m_hwnd1, 0, 0, RGB(255, 0, 0)},     {m_hwnd1, 59, 39, RGB(255, 0, 0)},
        {m_hwnd2, 30, 20, RGB(0, 0, 255)},   {m_hwndHost, 20, 10, RGB(255, 0, 0)},
        {m_hwndHost, 79, 49, RGB(255, 0, 0)}, {m_hwndHost, 80, 49, m_crHost},
        {m_hwndHost, 79, 50, m_crHost},      {m_hwndHost, 19, 10, m_crHost},
        {m_hwndHost, 0, 0, m_crHost},        {m_hwndHost, 239, 119, m_crHost},
    };
    for (const auto &p : pixels)
        EXPECT_EQ(WindowPixel(p.hwnd, p.x, p.y), p.cr) << p.x << "," << p.y;
}

TEST_F(Paint, ChildPaintDCReadsWhatTheParentPainted)
{
    m_crHost = RGB(0, 128, 128);
    Build(false, NO_FILL);
    InvalidateRect(m_hwndHost, NULL, TRUE);
    PumpMessages();
    ASSERT_EQ(PaintsOf(m_hwnd1), 1);
    const PaintEvent &e = g_paints[0].hwnd == m_hwnd1 ? g_paints[0] : g_paints[1];
    EXPECT_EQ(e.crSeen, m_crHost);
}

TEST_F(Paint, RedrawWindowUpdateNowPaintsBeforeItReturns)
{
    Build(false);
    SetWindowLongPtrA(m_hwnd1, 0, (LONG_PTR)RGB(255, 255, 0));
    MsgRecorder rec;
    rec.KeepOnly({WM_PAINT});
    rec.Watch(m_hwnd1);
    RECT rc = {5, 5, 25, 15};
    RedrawWindow(m_hwnd1, &rc, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_SEQ(rec, "painted inside RedrawWindow", SeqOf(kPaintNow));
    EXPECT_EQ(WindowPixel(m_hwnd1, 10, 10), RGB(255, 255, 0));
    EXPECT_EQ(WindowPixel(m_hwnd1, 30, 10), RGB(255, 0, 0)) << "outside the redrawn band";
    PumpMessages();
    EXPECT_SEQ(rec, "nothing left to paint");
}

}  // namespace
