// Parents that change how their children are laid out and painted: a right-to-left (mirrored)
// page, dialog fonts whose base units are not those of the system font, and a composited
// parent. The controls' pictures follow the rules docs/hosting.md states.
#include <gtest/gtest.h>

#include <string>

#include "picture.h"
#include "qvcontrols.h"
#include "testlib.h"

namespace {

const int CX_PAGE = 200, CY_PAGE = 120;
const char PAGE_CLASS[] = "QvLayoutPage";
const COLORREF CR_PAGE = RGB(0, 128, 0);

LRESULT CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_ERASEBKGND) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        HBRUSH hbr = CreateSolidBrush(CR_PAGE);
        FillRect((HDC)wParam, &rc, hbr);
        DeleteObject(hbr);
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class Layout : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        HostOptions opt;
        opt.cx = 2 * CX_PAGE;
        opt.cy = CY_PAGE;
        RecreateHost(opt);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = PageProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = PAGE_CLASS;
        RegisterClassA(&wc);
    }
    void TearDown() override
    {
        HostTest::TearDown();
        UnregisterClassA(PAGE_CLASS, GetModuleHandleA(NULL));
    }

    // A page at the host's column x with an ink meter showing a low level with its label and
    // picture, an ink set and a track bar.
    HWND CreatePage(int x, DWORD dwExStyle)
    {
        HWND hwndPage = CreateWindowExA(dwExStyle, PAGE_CLASS, "", WS_CHILD | WS_VISIBLE, x, 0,
                                        CX_PAGE, CY_PAGE, m_hwndHost, NULL, GetModuleHandleA(NULL),
                                        NULL);
        HWND hwndMeter = CreateChild(QV_INKMETER_CLASS, m_hLib, hwndPage, 5, 5, 70, 100);
        HWND hwndSet = CreateChild(QV_INKMETER_CLASS, m_hLib, hwndPage, 100, 50, 40, 60);
        HWND hwndTrack = CreateChild(QV_TRACKBAR_CLASS, m_hLib, hwndPage, 80, 10, 110, 30);
        InkMeterParams block = {};
        block.anInk[IMW_SELECTOR] = INK_MAGENTA;
        block.anInk[IMW_SETUP_MODULE] = (INT)(INT_PTR)LoadLibraryA(QV_OVERLAY_FILE);
        SendMessageA(hwndMeter, WM_USER, IMC_INK_SETUP, (LPARAM)&block);
        block.anInk[INK_MAGENTA] = 4;
        SendMessageA(hwndMeter, WM_USER, IMC_INK_LOW, (LPARAM)&block);
        InkMeterParams set = {};
        set.anInk[IMW_SELECTOR] = INKSET_CMY;
        set.anInk[IMW_FIRST_COLOR] = 20;
        set.anInk[IMW_FIRST_COLOR + 1] = 70;
        set.anInk[IMW_FIRST_COLOR + 2] = 50;
        SendMessageA(hwndSet, WM_USER, IMC_COLOR_SETUP, (LPARAM)&set);
        SendMessageA(hwndSet, WM_USER, IMC_COLOR_LEVELS, (LPARAM)&set);
        SendMessageA(hwndTrack, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 10));
        SendMessageA(hwndTrack, WM_USER, TBC_SETTICKS, 1);
        SendMessageA(hwndTrack, WM_USER, TBC_SETPOS, 2);
        return hwndPage;
    }

    // The host's client area as the screen shows it after a full repaint.
    Picture Screen(int x, int cx, int cy)
    {
        UINT uFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
        RedrawWindow(m_hwndHost, NULL, NULL, uFlags);
        Picture pic;
        HDC hdc = GetDC(m_hwndHost);
        CapturePicture(hdc, x, 0, cx, cy, pic);
        ReleaseDC(m_hwndHost, hdc);
        return pic;
    }
};

// Windows mirrors a page with WS_EX_LAYOUTRTL: its children inherit the style, their places
// are measured from the page's right edge, and their DCs are mirrored, so that a bitmap copied
// to them shows mirrored. The track bar's picture shows mirrored pixel for pixel, as its mouse
// coordinates are (its minimum lies at the right). A mirrored transparent copy would misplace
// the ink meter's mask against its picture (measured under Wine: the key colour showed along
// one side, part of the gauge was lost), and its percent label would read mirrored: the meter
// keeps its left-to-right picture, at its mirrored place. Our layer mirrors no window: there
// the page's children do not inherit the style, and there is nothing to compare.
TEST_F(Layout, MirroredPage)
{
    HWND hwndLtr = CreatePage(0, 0);
    HWND hwndRtl = CreatePage(CX_PAGE, WS_EX_LAYOUTRTL);
    ASSERT_TRUE(hwndLtr && hwndRtl);
    if (!(GetWindowLongA(GetWindow(hwndRtl, GW_CHILD), GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
        GTEST_SKIP() << "this layer mirrors no window";
    Picture ltr = Screen(0, CX_PAGE, CY_PAGE), rtl = Screen(CX_PAGE, CX_PAGE, CY_PAGE);
    HWND hwndTrack = nullptr;
    for (HWND hl = GetWindow(hwndLtr, GW_CHILD), hr = GetWindow(hwndRtl, GW_CHILD); hl && hr;
         hl = GetWindow(hl, GW_HWNDNEXT), hr = GetWindow(hr, GW_HWNDNEXT)) {
        char szClass[32] = "";
        GetClassNameA(hr, szClass, sizeof szClass);
        bool bTrack = lstrcmpA(szClass, QV_TRACKBAR_CLASS) == 0;
        if (bTrack)
            hwndTrack = hr;
        RECT rcL, rcR;
        GetWindowRect(hl, &rcL);
        GetWindowRect(hr, &rcR);
        MapWindowPoints(HWND_DESKTOP, m_hwndHost, (LPPOINT)&rcL, 2);
        MapWindowPoints(HWND_DESKTOP, m_hwndHost, (LPPOINT)&rcR, 2);
        OffsetRect(&rcR, -CX_PAGE, 0);
        ASSERT_EQ(rcR.left, CX_PAGE - rcL.right) << szClass;
        int cx = rcL.right - rcL.left, nDiffer = 0;
        for (int y = rcL.top; y < rcL.bottom; y++)
            for (int x = 0; x < cx; x++)
                nDiffer += ltr.At(rcL.left + (bTrack ? cx - 1 - x : x), y) != rtl.At(rcR.left + x, y);
        EXPECT_EQ(nDiffer, 0) << szClass << " "
                              << DumpPictures(std::string("mirrored-") + szClass, rtl, &ltr);
    }

    // A click left of the thumb on the screen lies right of it in the mirrored client area.
    ASSERT_NE(hwndTrack, nullptr);
    RECT rc;
    GetWindowRect(hwndTrack, &rc);
    POINT pt = {rc.left + 2, rc.top + 12};  // the screen's left end of the control
    ScreenToClient(hwndTrack, &pt);
    SendMessageA(hwndTrack, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    SendMessageA(hwndTrack, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_GT(SendMessageA(hwndTrack, WM_USER, TBC_GETPOS, 0), 2);
}

// A dialog's controls get the pixels that its font's base units make of their dialog units
// (MapDialogRect): a track bar takes the size set of the height it is given, and paints as one
// created at that size in code. Fonts of 8, 12 and 16 points stand for the dialog font at 96,
// 144 and 192 dpi.
TEST_F(Layout, DialogFontsScaleTheControlsTheirSizeSetFollows)
{
    for (int nPoints : {0, 8, 12, 16}) {
        SCOPED_TRACE(nPoints);
        DialogTemplate tpl(WS_POPUP | WS_VISIBLE, 0, 0, 200, 60);
        if (nPoints)
            tpl.SetFont(nPoints, "MS Shell Dlg");
        tpl.AddItem(QV_TRACKBAR_CLASS, 101, WS_CHILD | WS_VISIBLE, 4, 4, 100, 14);
        tpl.AddItem(QV_TRACKBAR_CLASS, 102, WS_CHILD | WS_VISIBLE, 4, 24, 100, 10);
        HWND hDlg = tpl.Create(m_hLib, m_hwndHost);
        ASSERT_NE(hDlg, nullptr);
        SetFocus(m_hwndHost);  // no focus rectangle on the dialog's first control
        for (int nId : {101, 102}) {
            HWND hwnd = GetDlgItem(hDlg, nId);
            ASSERT_NE(hwnd, nullptr);
            // The dialog manager converts the item's size itself, not its two corners.
            RECT rcWant = {0, 0, 100, nId == 101 ? 14 : 10};
            MapDialogRect(hDlg, &rcWant);
            RECT rc;
            GetClientRect(hwnd, &rc);
            EXPECT_EQ(rc.right, rcWant.right) << nId;
            EXPECT_EQ(rc.bottom, rcWant.bottom) << nId;
            HWND hwndCode = CreateControl(QV_TRACKBAR_CLASS, 0, 0, rc.right, rc.bottom);
            for (HWND h : {hwnd, hwndCode}) {
                SendMessageA(h, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 12));
                SendMessageA(h, WM_USER, TBC_SETTICKS, 1);
                SendMessageA(h, WM_USER, TBC_SETPOS, 5);
            }
            auto shown = [&](HWND h) {
                RedrawWindow(h, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                Picture pic;
                HDC hdc = GetDC(h);
                CapturePicture(hdc, 0, 0, rc.right, rc.bottom, pic);
                ReleaseDC(h, hdc);
                return pic;
            };
            Picture fromDialog = shown(hwnd), fromCode = shown(hwndCode);
            EXPECT_EQ(HashPicture(fromDialog), HashPicture(fromCode))
                << DumpPictures("dialog-font-" + std::to_string(nPoints), fromDialog, &fromCode);
            DestroyWindow(hwndCode);
        }
        DestroyWindow(hDlg);
    }
}

// WS_EX_COMPOSITED on the parent: Windows paints the parent and then its children, bottom to
// top, into one buffer, and a child's DC reads the buffer; Wine and our layer paint as for any
// parent. Either way the transparent ink meter shows the page under it, and both controls show
// the pictures of an ordinary parent.
TEST_F(Layout, CompositedParentShowsTheSamePictures)
{
    HWND hwndPlain = CreatePage(0, 0);
    HWND hwndComposited = CreatePage(CX_PAGE, WS_EX_COMPOSITED);
    ASSERT_TRUE(hwndPlain && hwndComposited);
    Picture plain = Screen(0, CX_PAGE, CY_PAGE), composited = Screen(CX_PAGE, CX_PAGE, CY_PAGE);
    EXPECT_EQ(HashPicture(composited), HashPicture(plain))
        << DumpPictures("composited", composited, &plain);
}

}  // namespace
