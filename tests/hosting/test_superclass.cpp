// What hosts ordinarily do to a window class they did not write: superclassing (the class
// copied with GetClassInfoA under a new name, the same window procedure) and subclassing (a
// procedure of theirs put in front with SetWindowLongPtrA(GWLP_WNDPROC)). A control reached
// that way behaves and paints as the original does; a window that the other class's procedure
// reaches, or whose extra bytes are too few, is no control and reads no record.
#include <gtest/gtest.h>

#include <string>

#include "gdiobjects.h"
#include "qvcontrols.h"
#include "picture.h"
#include "testlib.h"

namespace {

const int CX_METER = 70, CY_METER = 100, CX_TRACK = 129, CY_TRACK = 30;

struct ControlCase {
    const char *pszClass;
    const char *pszSuper;  // the host's copy
    int cx, cy;
};
const ControlCase kControls[] = {
    {QV_INKMETER_CLASS, "HostInkMeter", CX_METER, CY_METER},
    {QV_TRACKBAR_CLASS, "HostTrackBar", CX_TRACK, CY_TRACK},
};

// The procedure of the library's class, as a host reads it.
WNDPROC LibraryProc(HMODULE hLib, const char *pszClass)
{
    WNDCLASSA wc;
    return GetClassInfoA(hLib, pszClass, &wc) ? wc.lpfnWndProc : nullptr;
}

// A superclass of the program's module: the library's class record with another name and
// another number of extra bytes (-1: as copied), optionally another procedure.
bool RegisterSuperclass(HMODULE hLib, const char *pszClass, const char *pszSuper, int cbExtra,
                        WNDPROC pfnProc = nullptr)
{
    WNDCLASSA wc;
    if (!GetClassInfoA(hLib, pszClass, &wc))
        return false;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = pszSuper;
    if (cbExtra >= 0)
        wc.cbWndExtra = cbExtra;
    if (pfnProc != nullptr)
        wc.lpfnWndProc = pfnProc;
    return RegisterClassA(&wc) != 0;
}

// The same commands for an original and its copy: a level with its label, or a range, ticks, a
// mark and a position.
void Configure(HWND hwnd, const char *pszClass)
{
    if (lstrcmpA(pszClass, QV_INKMETER_CLASS) == 0) {
        InkMeterParams block = {};
        block.anInk[IMW_SELECTOR] = INK_MAGENTA;
        block.nSlot = 3;
        block.nHeightPct = 90;
        SendMessageA(hwnd, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);
        block.anInk[3] = 40;
        block.nOption1 = TRUE;
        SendMessageA(hwnd, WM_USER, IMC_SLOT_LOW, (LPARAM)&block);
    } else {
        SendMessageA(hwnd, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 20));
        SendMessageA(hwnd, WM_USER, TBC_SETTICKS, 1);
        SendMessageA(hwnd, WM_USER, TBC_SETMARK, 15);
        SendMessageA(hwnd, WM_USER, TBC_SETPOS, 7);
    }
}

// What the screen shows of the window's client area after a full repaint.
Picture Shown(HWND hwnd, int cx, int cy)
{
    UINT uFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;
    RedrawWindow(GetParent(hwnd), NULL, NULL, uFlags);
    Picture pic;
    HDC hdc = GetDC(hwnd);
    CapturePicture(hdc, 0, 0, cx, cy, pic);
    ReleaseDC(hwnd, hdc);
    return pic;
}

class Superclass : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        HostOptions opt;
        opt.cx = 2 * CX_TRACK + 10;
        RecreateHost(opt);
    }
    void TearDown() override
    {
        HostTest::TearDown();
        for (const std::string &name : m_registered)
            UnregisterClassA(name.c_str(), GetModuleHandleA(NULL));
    }
    bool Register(const char *pszClass, const char *pszSuper, int cbExtra, WNDPROC pfnProc = nullptr)
    {
        if (!RegisterSuperclass(m_hLib, pszClass, pszSuper, cbExtra, pfnProc))
            return false;
        m_registered.push_back(pszSuper);
        return true;
    }
    HWND CreateOwn(const char *pszClass, int x, int y, int cx, int cy)
    {
        return CreateChild(pszClass, GetModuleHandleA(NULL), m_hwndHost, x, y, cx, cy);
    }
    std::vector<std::string> m_registered;
};

// The copy paints the original's picture and answers its commands, with the extra bytes as
// copied or more of them.
TEST_F(Superclass, CopyPaintsAndAnswersAsTheOriginal)
{
    for (const ControlCase &c : kControls) {
        for (int cbExtra : {-1, 64}) {
            std::string name = std::string(c.pszSuper) + std::to_string(cbExtra + 1);
            SCOPED_TRACE(name);
            ASSERT_TRUE(Register(c.pszClass, name.c_str(), cbExtra));
            HWND hwndOrig = CreateControl(c.pszClass, 0, 0, c.cx, c.cy);
            HWND hwndCopy = CreateOwn(name.c_str(), c.cx + 10, 0, c.cx, c.cy);
            ASSERT_TRUE(hwndOrig && hwndCopy);
            Configure(hwndOrig, c.pszClass);
            Configure(hwndCopy, c.pszClass);
            Picture orig = Shown(hwndOrig, c.cx, c.cy), copy = Shown(hwndCopy, c.cx, c.cy);
            EXPECT_EQ(HashPicture(copy), HashPicture(orig))
                << DumpPictures("superclass-" + name, copy, &orig);
            EXPECT_EQ(SendMessageA(hwndCopy, WM_USER, TBC_GETPOS, 0),
                      SendMessageA(hwndOrig, WM_USER, TBC_GETPOS, 0));
            DestroyWindow(hwndOrig);
            DestroyWindow(hwndCopy);
        }
    }
}

// Extra bytes too few for the record and the kind: the window is not created, and nothing of it
// is left (no record, no palette, no hook).
TEST_F(Superclass, CopyWithTooFewExtraBytesIsNotCreated)
{
    GdiObjectCounter gdi;
    for (const ControlCase &c : kControls) {
        for (int cbExtra : {0, 4, (int)sizeof(LONG_PTR) + 3}) {
            std::string name = std::string(c.pszSuper) + "Small" + std::to_string(cbExtra);
            SCOPED_TRACE(name);
            ASSERT_TRUE(Register(c.pszClass, name.c_str(), cbExtra));
            EXPECT_EQ(CreateOwn(name.c_str(), 0, 0, c.cx, c.cy), nullptr);
        }
    }
    EXPECT_EQ(gdi.Leaked(), 0);
}

// A host procedure in front of the control's, which fails WM_CREATE after the control's own
// WM_CREATE has made its record: the window goes, and its WM_DESTROY frees what was made.
WNDPROC g_pfnFailedBase;
LRESULT CALLBACK FailingCreateProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = CallWindowProcA(g_pfnFailedBase, hwnd, msg, wParam, lParam);
    return msg == WM_CREATE ? -1 : lResult;
}

TEST_F(Superclass, CopyWhoseCreationFailsLeavesNothing)
{
    GdiObjectCounter gdi;
    for (const ControlCase &c : kControls) {
        SCOPED_TRACE(c.pszClass);
        std::string name = std::string(c.pszSuper) + "Fails";
        g_pfnFailedBase = LibraryProc(m_hLib, c.pszClass);
        ASSERT_TRUE(Register(c.pszClass, name.c_str(), -1, FailingCreateProc));
        EXPECT_EQ(CreateOwn(name.c_str(), 0, 0, c.cx, c.cy), nullptr);
    }
    // A right arrow for a track bar is forwarded by every track bar hook of the thread: by the
    // one of the bar alive, and by none left behind by the failed ones.
    HWND hwndTrack = CreateControl(QV_TRACKBAR_CLASS, 0, 0, CX_TRACK, CY_TRACK);
    MsgRecorder rec;
    rec.Watch(hwndTrack);
    rec.KeepOnly({WM_KEYDOWN});
    MSG msg = {};
    msg.hwnd = hwndTrack;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RIGHT;
    msg.lParam = 1;
    CallMsgFilterA(&msg, MSGF_DIALOGBOX);
    EXPECT_EQ(rec.Count(WM_KEYDOWN), 1);
    rec.Unwatch(hwndTrack);
    DestroyWindow(hwndTrack);
    EXPECT_EQ(gdi.Leaked(), 0);
}

// Subclassing: the host's procedure sees every message first and hands it on to the one it
// replaced, kept in the window's user data.
int g_nSubclassPaints;
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT)
        g_nSubclassPaints++;
    WNDPROC pfn = (WNDPROC)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    return CallWindowProcA(pfn, hwnd, msg, wParam, lParam);
}

TEST_F(Superclass, SubclassedControlPaintsAndAnswersAsTheOriginal)
{
    for (const ControlCase &c : kControls) {
        SCOPED_TRACE(c.pszClass);
        HWND hwndOrig = CreateControl(c.pszClass, 0, 0, c.cx, c.cy);
        HWND hwndSub = CreateControl(c.pszClass, c.cx + 10, 0, c.cx, c.cy);
        ASSERT_TRUE(hwndOrig && hwndSub);
        LONG_PTR lOrig = SetWindowLongPtrA(hwndSub, GWLP_WNDPROC, (LONG_PTR)SubclassProc);
        SetWindowLongPtrA(hwndSub, GWLP_USERDATA, lOrig);
        g_nSubclassPaints = 0;
        Configure(hwndOrig, c.pszClass);
        Configure(hwndSub, c.pszClass);
        Picture orig = Shown(hwndOrig, c.cx, c.cy), sub = Shown(hwndSub, c.cx, c.cy);
        EXPECT_GT(g_nSubclassPaints, 0);
        EXPECT_EQ(HashPicture(sub), HashPicture(orig))
            << DumpPictures(std::string("subclass-") + c.pszSuper, sub, &orig);
        EXPECT_EQ(SendMessageA(hwndSub, WM_USER, TBC_GETPOS, 0),
                  SendMessageA(hwndOrig, WM_USER, TBC_GETPOS, 0));
        SetWindowLongPtrA(hwndSub, GWLP_WNDPROC, (LONG_PTR)LibraryProc(m_hLib, c.pszClass));
        DestroyWindow(hwndOrig);
        DestroyWindow(hwndSub);
    }
}

// A host that puts the other class's procedure on a control (or on its own window with enough
// extra bytes): that procedure finds no record of its kind, so every message, painting and
// commands among them, takes the default path; the control's own record is untouched and
// serves again once its procedure is back.
TEST_F(Superclass, OtherClassProcedureReadsNoRecord)
{
    for (int i = 0; i < 2; i++) {
        const ControlCase &c = kControls[i], &other = kControls[1 - i];
        SCOPED_TRACE(c.pszClass);
        HWND hwnd = CreateControl(c.pszClass, 0, 0, c.cx, c.cy);
        ASSERT_NE(hwnd, nullptr);
        Configure(hwnd, c.pszClass);
        Picture before = Shown(hwnd, c.cx, c.cy);
        WNDPROC pfnOther = LibraryProc(m_hLib, other.pszClass);
        WNDPROC pfnOwn = (WNDPROC)SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)pfnOther);
        Configure(hwnd, other.pszClass);
        EXPECT_EQ(SendMessageA(hwnd, WM_USER, TBC_GETPOS, 0), 0);  // the default procedure's 0
        Shown(hwnd, c.cx, c.cy);
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)pfnOwn);
        Picture after = Shown(hwnd, c.cx, c.cy);
        EXPECT_EQ(HashPicture(after), HashPicture(before))
            << DumpPictures(std::string("swapped-") + c.pszSuper, after, &before);
        DestroyWindow(hwnd);
    }
    // A window of the host's own with 40 extra bytes of its own data, given a control's
    // procedure after its creation.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.cbWndExtra = 40;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "HostDataWindow";
    ASSERT_TRUE(RegisterClassA(&wc));
    m_registered.push_back(wc.lpszClassName);
    for (const ControlCase &c : kControls) {
        HWND hwnd = CreateOwn(wc.lpszClassName, 0, 0, c.cx, c.cy);
        ASSERT_NE(hwnd, nullptr);
        for (int off = 0; off + 4 <= 40; off += 4)
            SetWindowLongA(hwnd, off, 0x10 + off);
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)LibraryProc(m_hLib, c.pszClass));
        SendMessageA(hwnd, WM_USER, TBC_SETPOS, 3);
        Shown(hwnd, c.cx, c.cy);
        for (int off = 0; off + 4 <= 40; off += 4)
            EXPECT_EQ(GetWindowLongA(hwnd, off), 0x10 + off) << c.pszClass << " offset " << off;
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)DefWindowProcA);
        DestroyWindow(hwnd);
    }
}

}  // namespace
