// The extension messages from QVM_FIRST on: the getters give back what the commands set, in
// the host's absolute values, and answer nothing a command did not set; a message of the
// range that is no extension still goes to the default procedure.
#include <cstring>

#include "tbfixture.h"

namespace {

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

}  // namespace
