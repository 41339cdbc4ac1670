// A host taking a picture of its page: WM_PRINTCLIENT and WM_PRINT to each control, and
// PrintWindow or WM_PRINT with PRF_CHILDREN to the page itself. A control paints into the given
// DC the picture that its paint shows on the screen; a transparent ink meter shows what was
// printed under it.
#include <gtest/gtest.h>

#include <string>

#include "picture.h"
#include "qvcontrols.h"
#include "testlib.h"

namespace {

const int CX_PAGE = 300, CY_PAGE = 120;

// The page's controls: a transparent and an opaque ink meter, a track bar, and a disabled
// track bar with the focus rectangle's owner elsewhere.
class Print : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        HostOptions opt;
        opt.cx = CX_PAGE;
        opt.cy = CY_PAGE;
        opt.crBack = RGB(0, 96, 160);
        RecreateHost(opt);
        InkMeterParams block = {};
        block.anInk[IMW_SELECTOR] = INK_CYAN;
        block.nSlot = 2;
        block.nHeightPct = 100;
        HWND hwndClear = CreateControl(QV_INKMETER_CLASS, 5, 5, 60, 100);
        HWND hwndOpaque = CreateControl(QV_INKMETER_CLASS, 70, 5, 60, 100);
        SendMessageA(hwndClear, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);
        SendMessageA(hwndOpaque, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);
        block.anInk[2] = 65;
        SendMessageA(hwndClear, WM_USER, IMC_SLOT_LEVEL, (LPARAM)&block);
        SendMessageA(hwndOpaque, WM_USER, IMC_SLOT_LEVEL, (LPARAM)&block);
        block.anInk[IMW_BACKCOLOR] = RGB(250, 240, 200);
        SendMessageA(hwndOpaque, WM_USER, IMC_SET_BACKCOLOR, (LPARAM)&block);
        HWND hwndTrack = CreateControl(QV_TRACKBAR_CLASS, 140, 10, 150, 30);
        SendMessageA(hwndTrack, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 30));
        SendMessageA(hwndTrack, WM_USER, TBC_SETTICKS, 1);
        SendMessageA(hwndTrack, WM_USER, TBC_SETPOS, 11);
        HWND hwndOff = CreateControl(QV_TRACKBAR_CLASS, 140, 60, 150, 20);
        SendMessageA(hwndOff, WM_USER, TBC_SETPOS, 4);
        EnableWindow(hwndOff, FALSE);
        m_controls = {hwndClear, hwndOpaque, hwndTrack, hwndOff};
    }

    // What the screen shows of the page after a full repaint.
    Picture Screen()
    {
        UINT uFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
        RedrawWindow(m_hwndHost, NULL, NULL, uFlags);
        Picture pic;
        HDC hdc = GetDC(m_hwndHost);
        CapturePicture(hdc, 0, 0, CX_PAGE, CY_PAGE, pic);
        ReleaseDC(m_hwndHost, hdc);
        return pic;
    }

    // A memory DC of the page's size, filled with a colour that no part of the page has, and
    // the picture that pfnPrint leaves in it.
    template <typename F> Picture Printed(F pfnPrint)
    {
        HDC hdcScreen = GetDC(m_hwndHost);
        HDC hdc = CreateCompatibleDC(hdcScreen);
        HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, CX_PAGE, CY_PAGE);
        ReleaseDC(m_hwndHost, hdcScreen);
        HGDIOBJ hOld = SelectObject(hdc, hbm);
        RECT rc = {0, 0, CX_PAGE, CY_PAGE};
        HBRUSH hbr = CreateSolidBrush(RGB(255, 0, 255));
        FillRect(hdc, &rc, hbr);
        DeleteObject(hbr);
        pfnPrint(hdc);
        Picture pic;
        CapturePicture(hdc, 0, 0, CX_PAGE, CY_PAGE, pic);
        SelectObject(hdc, hOld);
        DeleteObject(hbm);
        DeleteDC(hdc);
        return pic;
    }

    // The page's own background, then each control at its place, as a host does it.
    void PrintControlByControl(HDC hdc, UINT msg, LPARAM lFlags)
    {
        SendMessageA(m_hwndHost, WM_PRINT, (WPARAM)hdc, PRF_CLIENT | PRF_ERASEBKGND);
        for (HWND hwnd : m_controls) {
            RECT rc;
            GetWindowRect(hwnd, &rc);
            MapWindowPoints(HWND_DESKTOP, m_hwndHost, (LPPOINT)&rc, 2);
            POINT ptOld;
            SetViewportOrgEx(hdc, rc.left, rc.top, &ptOld);
            SendMessageA(hwnd, msg, (WPARAM)hdc, lFlags);
            SetViewportOrgEx(hdc, ptOld.x, ptOld.y, NULL);
        }
    }

    std::vector<HWND> m_controls;
};

TEST_F(Print, EachControlPrintsWhatTheScreenShows)
{
    Picture screen = Screen();
    struct {
        const char *pszWhat;
        UINT msg;
        LPARAM lFlags;
    } const cases[] = {
        {"WM_PRINTCLIENT", WM_PRINTCLIENT, PRF_CLIENT},
        {"WM_PRINT", WM_PRINT, PRF_CLIENT | PRF_ERASEBKGND | PRF_CHECKVISIBLE},
    };
    for (const auto &c : cases) {
        Picture printed = Printed([&](HDC hdc) { PrintControlByControl(hdc, c.msg, c.lFlags); });
        EXPECT_EQ(HashPicture(printed), HashPicture(screen))
            << c.pszWhat << ": " << DumpPictures(std::string("print-") + c.pszWhat, printed, &screen);
    }
    // Printing draws nothing on the screen and leaves nothing to repaint.
    for (HWND hwnd : m_controls)
        EXPECT_FALSE(GetUpdateRect(hwnd, NULL, FALSE));
}

// A window that counts the WM_PRINT it gets: whether the system prints a page's children.
int g_nProbePrints;
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PRINT)
        g_nProbePrints++;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The page printed whole. Windows documents that DefWindowProc's WM_PRINT sends WM_PRINT to each
// visible child under PRF_CHILDREN, and PrintWindow asks for the children; our layer does so.
// Wine 8 prints no children (measured: the children get no message at all); there the
// controls' places keep what the page printed under them, and the rest of the page is checked.
TEST_F(Print, PageWithItsChildren)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "QvPrintProbe";
    RegisterClassA(&wc);
    HWND hwndProbe = CreateChild(wc.lpszClassName, wc.hInstance, m_hwndHost, 0, 110, 4, 4);
    ASSERT_NE(hwndProbe, nullptr);
    Picture screen = Screen();
    struct {
        const char *pszWhat;
        bool bWindow;  // PrintWindow, or WM_PRINT
    } const cases[] = {{"PrintWindow", true}, {"WM_PRINT-children", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_nProbePrints = 0;
        Picture printed = Printed([&](HDC hdc) {
            if (c.bWindow)
                EXPECT_TRUE(PrintWindow(m_hwndHost, hdc, PW_CLIENTONLY));
            else
                SendMessageA(m_hwndHost, WM_PRINT, (WPARAM)hdc,
                             PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        });
        if (g_nProbePrints > 0) {
            EXPECT_EQ(HashPicture(printed), HashPicture(screen))
                << DumpPictures(std::string("page-") + c.pszWhat, printed, &screen);
            continue;
        }
        std::vector<RECT> children;
        for (HWND hwnd : m_controls) {
            RECT rc;
            GetWindowRect(hwnd, &rc);
            MapWindowPoints(HWND_DESKTOP, m_hwndHost, (LPPOINT)&rc, 2);
            children.push_back(rc);
        }
        int nDiffer = 0;
        for (int y = 0; y < CY_PAGE; y++)
            for (int x = 0; x < CX_PAGE; x++) {
                POINT pt = {x, y};
                bool bInChild = false;
                for (const RECT &rc : children)
                    bInChild = bInChild || PtInRect(&rc, pt);
                if (!bInChild && printed.At(x, y) != screen.At(x, y))
                    nDiffer++;
            }
        EXPECT_EQ(nDiffer, 0) << DumpPictures(std::string("page-") + c.pszWhat, printed, &screen);
    }
    DestroyWindow(hwndProbe);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

}  // namespace
