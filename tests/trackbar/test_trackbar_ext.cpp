// The extension messages from QVM_FIRST on: the getters give back what the commands set, in
// the host's absolute values, and answer nothing a command did not set; a message of the
// range that is no extension still goes to the default procedure.
#include <cstring>
#include <vector>

#include "tbfixture.h"

namespace {

// What the screen shows of a 129 x 30 track bar at (10, 10) of the host, pixel by pixel.
std::vector<COLORREF> Screen(HWND hwnd)
{
    PumpMessages();
    std::vector<COLORREF> v;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 129; x++)
            v.push_back(WindowPixel(hwnd, x, y));
    return v;
}

// The picture is the default one with its background (RGB(0, 128, 128)) in crBack and every
// other pixel as it was.
void ExpectBackground(const std::vector<COLORREF> &base, const std::vector<COLORREF> &got,
                      COLORREF crBack, const char *what)
{
    ASSERT_EQ(base.size(), got.size());
    int nBack = 0, nWrong = 0;
    for (size_t i = 0; i < base.size(); i++) {
        bool bBack = base[i] == RGB(0, 128, 128);
        nBack += bBack;
        if (got[i] != (bBack ? crBack : base[i]) && nWrong++ < 5)
            ADD_FAILURE() << what << ": pixel (" << i % 129 << ", " << i / 129 << ") " << std::hex
                          << got[i] << " for " << base[i];
    }
    EXPECT_GT(nBack, 129 * 30 / 2) << "most of the picture is background";
    EXPECT_EQ(nWrong, 0) << what;
}

// The host's answer to WM_CTLCOLORSTATIC, in a procedure put in front of the host's own.
struct ParentBrush {
    static HBRUSH hbr;
    static WNDPROC pfnOld;
    static int nAsked;
    static DWORD dwDcType;  // of wParam, while the message is handled
    static LPARAM lParam;
    static bool bDestroy;
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_CTLCOLORSTATIC) {
            nAsked++;
            dwDcType = GetObjectType((HGDIOBJ)wp);
            lParam = lp;
            if (bDestroy)
                DestroyWindow((HWND)lp);
            if (hbr != NULL)
                return (LRESULT)hbr;
        }
        return CallWindowProcA(pfnOld, hwnd, msg, wp, lp);
    }
};
HBRUSH ParentBrush::hbr;
WNDPROC ParentBrush::pfnOld;
int ParentBrush::nAsked;
DWORD ParentBrush::dwDcType;
LPARAM ParentBrush::lParam;
bool ParentBrush::bDestroy;

TEST_F(TrackBarTest, GettersAfterCreation)
{
    HWND hwnd = Create(129, 30);
    EXPECT_EQ(QvGetVersion(hwnd), QV_MAKEVERSION(0, 5, 0, 57));
    EXPECT_EQ(QvTrackBarGetRangeMin(hwnd), 0);
    EXPECT_EQ(QvTrackBarGetRangeMax(hwnd), 1);  // range 0..1
    EXPECT_EQ(QvTrackBarGetPageSize(hwnd), 1);
    EXPECT_EQ(QvTrackBarGetTicks(hwnd), 0);
    EXPECT_EQ(QvTrackBarGetTickFreq(hwnd), 1);
    EXPECT_FALSE(QvTrackBarGetNotifyStyle(hwnd));
    LONG nMark = 1234;
    EXPECT_FALSE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(nMark, 1234) << "nothing written without a mark";
}

// Each setting read back as the host gave it, unchecked values included.
TEST_F(TrackBarTest, GettersGiveBackWhatCommandsSet)
{
    HWND hwnd = Create(129, 30);
    struct Case { UINT code; LPARAM arg; UINT get; LRESULT want; };
    const Case cases[] = {
        {TBC_SETPAGESIZE, 4, QVTBM_GETPAGESIZE, 4},
        {TBC_SETPAGESIZE, -3, QVTBM_GETPAGESIZE, -3},
        {TBC_SETPAGESIZE, 0, QVTBM_GETPAGESIZE, 0},
        {TBC_SETTICKS, 1, QVTBM_GETTICKS, 1},
        {TBC_SETTICKS, 2, QVTBM_GETTICKS, 2},  // hides the ticks, as any value but 1
        {TBC_SETTICKFREQ, 5, QVTBM_GETTICKFREQ, 5},
        {TBC_SETTICKFREQ, 0, QVTBM_GETTICKFREQ, 0},
        {TBC_SETNOTIFYSTYLE, 0, QVTBM_GETNOTIFYSTYLE, TRUE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.arg);
        Cmd(hwnd, c.code, c.arg);
        EXPECT_EQ(SendMessageA(hwnd, c.get, 0, 0), c.want);
    }
}

// The minimum and the mark in the host's absolute values, also where the range lies beyond
// 16 bits (TBC_SETRANGEMAX) and after the range moved under a mark.
TEST_F(TrackBarTest, MinimumAndMarkAreAbsolute)
{
    HWND hwnd = Create(129, 30);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 30));
    EXPECT_EQ(QvTrackBarGetRangeMin(hwnd), 10);
    LONG nMark = 0;
    EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, 25), 1);
    EXPECT_TRUE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(nMark, 25);
    EXPECT_TRUE(QvTrackBarGetMark(hwnd, NULL)) << "NULL: the result alone";
    EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, 31), 0) << "outside: no mark";
    EXPECT_FALSE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, 10), 1) << "on the minimum, which has its own long tick";
    EXPECT_FALSE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, 30), 1);
    EXPECT_TRUE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(nMark, 30);

    Cmd(hwnd, TBC_SETRANGEMAX, 70000);
    EXPECT_EQ(QvTrackBarGetRangeMin(hwnd), 10) << "the minimum stays";
    EXPECT_EQ(QvTrackBarGetRangeMax(hwnd), 70000);
    EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, 69999), 1);
    EXPECT_TRUE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(nMark, 69999);
    // A new range keeps the relative mark: it now stands 69989 above the new minimum.
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(100, 200));
    EXPECT_EQ(QvTrackBarGetRangeMin(hwnd), 100);
    EXPECT_TRUE(QvTrackBarGetMark(hwnd, &nMark));
    EXPECT_EQ(nMark, 100 + 69989);
}

// The getters change nothing: the record and the screen stay as they were, nothing is
// invalidated, the parent hears nothing.
TEST_F(TrackBarTest, GettersChangeNothing)
{
    HWND hwnd = Create(129, 30);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETMARK, 6);
    Cmd(hwnd, TBC_SETPOS, 5);
    PumpMessages();
    const TrackBarData before = *Rec(hwnd);
    MsgRecorder rec;
    rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
    rec.KeepOnly({WM_HSCROLL, WM_PAINT});
    LONG nMark;
    for (UINT msg = QVTBM_GETRANGEMIN; msg <= QVTBM_GETNOTIFYSTYLE; msg++)
        SendMessageA(hwnd, msg, 0, (LPARAM)&nMark);
    SendMessageA(hwnd, QVM_GETVERSION, 0, 0);
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(hwnd, &rc, FALSE));
    EXPECT_FALSE(GetUpdateRect(m_hwndHost, &rc, FALSE));
    EXPECT_EQ(memcmp(&before, Rec(hwnd), sizeof before), 0);
    PumpMessages();
    EXPECT_SEQ(rec, "nothing to the parent");
}

// Messages of the extension range that are no extension, and the ink meter's extensions sent
// to a track bar, are the default procedure's (0).
TEST_F(TrackBarTest, OtherMessagesOfTheRangeAreDefault)
{
    HWND hwnd = Create(129, 30);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(3, 9));
    for (UINT msg : {(UINT)QVM_FIRST + 1, (UINT)QVTBM_FIRST + 0x2F, (UINT)QVIMM_GETLEVEL, (UINT)QVIMM_GETSTATE})
        EXPECT_EQ(SendMessageA(hwnd, msg, 1, 0), 0) << msg;
}

// The background the host chooses: its own colour, the button face of QVTBS_FACEBACK, or the
// parent's WM_CTLCOLORSTATIC brush of QVTBS_PARENTBACK (with the default procedure's answer,
// the face colour). Everything but the background stays pixel for pixel.
TEST_F(TrackBarTest, BackgroundTheHostChooses)
{
    auto Make = [&](DWORD dwStyle) {
        HWND hwnd = Create(129, 30, dwStyle);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(hwnd, TBC_SETTICKS, 1);
        Cmd(hwnd, TBC_SETMARK, 7);
        Cmd(hwnd, TBC_SETPOS, 3);
        return hwnd;
    };
    HWND hwnd = Make(0);
    const std::vector<COLORREF> base = Screen(hwnd);
    DestroyWindow(hwnd);
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);

    hwnd = Make(QVTBS_FACEBACK);
    ExpectBackground(base, Screen(hwnd), crFace, "face");
    EXPECT_EQ(QvTrackBarGetBkColor(hwnd), QV_CLR_DEFAULT);
    EXPECT_EQ(QvTrackBarSetBkColor(hwnd, RGB(10, 200, 30)), QV_CLR_DEFAULT);
    RECT rc;
    EXPECT_TRUE(GetUpdateRect(m_hwndHost, &rc, FALSE)) << "repaints";
    ExpectBackground(base, Screen(hwnd), RGB(10, 200, 30), "own colour over the style");
    EXPECT_EQ(QvTrackBarGetBkColor(hwnd), RGB(10, 200, 30));
    EXPECT_EQ(QvTrackBarSetBkColor(hwnd, RGB(0, 0, 0)), RGB(10, 200, 30));
    EXPECT_EQ(QvTrackBarSetBkColor(hwnd, QV_CLR_DEFAULT), RGB(0, 0, 0));
    ExpectBackground(base, Screen(hwnd), crFace, "the style's again");
    DestroyWindow(hwnd);

    hwnd = Make(QVTBS_PARENTBACK);
    ExpectBackground(base, Screen(hwnd), crFace, "the default procedure's brush");
    ParentBrush::pfnOld = (WNDPROC)SetWindowLongPtrA(m_hwndHost, GWLP_WNDPROC, (LONG_PTR)ParentBrush::Proc);
    ParentBrush::hbr = CreateSolidBrush(RGB(200, 100, 50));
    ParentBrush::nAsked = 0;
    InvalidateRect(hwnd, NULL, FALSE);
    ExpectBackground(base, Screen(hwnd), RGB(200, 100, 50), "the parent's brush");
    EXPECT_GE(ParentBrush::nAsked, 1);
    EXPECT_EQ((HWND)ParentBrush::lParam, hwnd);
    EXPECT_EQ(ParentBrush::dwDcType, (DWORD)OBJ_MEMDC) << "the picture's DC";
    // The host's own colour wins, and the parent is not asked then.
    QvTrackBarSetBkColor(hwnd, RGB(1, 2, 3));
    ParentBrush::nAsked = 0;
    ExpectBackground(base, Screen(hwnd), RGB(1, 2, 3), "own colour over the parent's");
    EXPECT_EQ(ParentBrush::nAsked, 0);
    QvTrackBarSetBkColor(hwnd, QV_CLR_DEFAULT);
    // A parent that destroys the control when asked: the paint stops there.
    ParentBrush::bDestroy = true;
    InvalidateRect(hwnd, NULL, FALSE);
    PumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
    ParentBrush::bDestroy = false;
    SetWindowLongPtrA(m_hwndHost, GWLP_WNDPROC, (LONG_PTR)ParentBrush::pfnOld);
    DeleteObject(ParentBrush::hbr);
    ParentBrush::hbr = NULL;
}

// A pattern brush of the parent lines up with the parent's own painting: the brush origin is
// the parent's client origin (Windows aligns a pattern to the DC's brush origin), so a control
// at an odd offset shows the pattern's pixel of the parent's coordinates.
TEST_F(TrackBarTest, ParentPatternBrushLinesUpWithTheParent)
{
    // An 8 x 8 pattern whose every pixel tells its position: column x in red, row y in green.
    HDC hdcScreen = GetDC(NULL);
    HDC hdcPat = CreateCompatibleDC(hdcScreen);
    HBITMAP hbmPat = CreateCompatibleBitmap(hdcScreen, 8, 8);
    ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = SelectObject(hdcPat, hbmPat);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            SetPixel(hdcPat, x, y, RGB(32 * x, 32 * y, 200));
    SelectObject(hdcPat, hOld);
    DeleteDC(hdcPat);
    ParentBrush::hbr = CreatePatternBrush(hbmPat);
    ParentBrush::pfnOld = (WNDPROC)SetWindowLongPtrA(m_hwndHost, GWLP_WNDPROC, (LONG_PTR)ParentBrush::Proc);
    const int x0 = 13, y0 = 7;
    HWND hwnd = Create(129, 30, QVTBS_PARENTBACK, x0, y0);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 10);
    PumpMessages();
    // Left of the channel's start and above the thumb's rows: background only.
    int nWrong = 0;
    for (int y = 0; y < 2; y++)
        for (int x = 1; x < 6; x++) {
            COLORREF want = RGB(32 * ((x + x0) % 8), 32 * ((y + y0) % 8), 200);
            COLORREF got = WindowPixel(hwnd, x, y);
            if (got != want && nWrong++ < 3)
                ADD_FAILURE() << "(" << x << ", " << y << ") " << std::hex << got << " for " << want;
        }
    EXPECT_EQ(nWrong, 0);
    DestroyWindow(hwnd);
    SetWindowLongPtrA(m_hwndHost, GWLP_WNDPROC, (LONG_PTR)ParentBrush::pfnOld);
    DeleteObject(ParentBrush::hbr);
    ParentBrush::hbr = NULL;
    DeleteObject(hbmPat);
}

}  // namespace
