// The host's commands: results and effects on the record, out-of-range input, and the
// choices for ranges whose maximum lies below the minimum or near the 32-bit limits.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tbfixture.h"

namespace {

TEST_F(TrackBarTest, CommandsStoreTheirArguments)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    EXPECT_EQ(Cmd(hwnd, TBC_SETPAGESIZE, -3), 0);
    EXPECT_EQ(p->nPageSize, -3);
    EXPECT_EQ(Cmd(hwnd, TBC_SETTICKS, 2), 0);
    EXPECT_EQ(p->bTicks, 2);
    EXPECT_EQ(Cmd(hwnd, TBC_SETTICKFREQ, 0), 0);
    EXPECT_EQ(p->nTickFreq, 0);
    EXPECT_EQ(Cmd(hwnd, TBC_SETNOTIFYSTYLE, 0), 0);
    EXPECT_EQ(p->bAltNotify, 1);
    Cmd(hwnd, TBC_SETNOTIFYSTYLE, 0);
    EXPECT_EQ(p->bAltNotify, 1);
    EXPECT_EQ(Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 30)), 0);
    EXPECT_EQ(Cmd(hwnd, TBC_SETRANGEMAX, 40), 0);
    EXPECT_EQ(Cmd(hwnd, TBC_SETPOS, 25), 0);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 25);
    EXPECT_EQ(p->nPos, 15);
    EXPECT_EQ(Cmd(hwnd, TBC_GETRANGEMAX, 0), 40);
}

// The configuring commands request no repaint: their effect shows at the next paint, which
// TBC_SETPOS asks for. Until then neither the control nor its parent has an update region,
// no WM_PAINT comes and the screen keeps the old picture.
TEST_F(TrackBarTest, ConfiguringCommandsDoNotRepaint)
{
    HWND hwnd = Create(129, 30);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 5);
    PumpMessages();
    const std::vector<std::string> before = ScreenArt(hwnd, 0, 0, 129, 30);
    MsgRecorder rec;
    rec.Watch(hwnd);
    rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
    rec.KeepOnly({WM_PAINT, WM_ERASEBKGND});
    struct Case { UINT code; LPARAM arg; };
    const Case cases[] = {
        {TBC_SETRANGE, MAKELPARAM(0, 20)}, {TBC_SETRANGEMAX, 30}, {TBC_SETPAGESIZE, 3},
        {TBC_SETTICKS, 1}, {TBC_SETMARK, 25}, {TBC_SETTICKFREQ, 2},
    };
    RECT rc;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Cmd(hwnd, c.code, c.arg);
        EXPECT_FALSE(GetUpdateRect(hwnd, &rc, FALSE));
        EXPECT_FALSE(GetUpdateRect(m_hwndHost, &rc, FALSE));
        PumpMessages();
        EXPECT_SEQ(rec, "no paint");
    }
    EXPECT_EQ(ScreenArt(hwnd, 0, 0, 129, 30), before);
    Cmd(hwnd, TBC_SETPOS, 5);
    EXPECT_TRUE(GetUpdateRect(m_hwndHost, &rc, FALSE));
    PumpMessages();
    EXPECT_NE(ScreenArt(hwnd, 0, 0, 129, 30), before);  // ticks and the mark now show
}

TEST_F(TrackBarTest, SetPosOutsideRangeGoesToMinimum)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 20));
    struct Case { LPARAM pos; int nRel; };
    const Case cases[] = {{10, 0}, {20, 10}, {15, 5}, {21, 0}, {9, 0}, {-1, 0}, {0x7FFFFFFF, 0}};
    for (const Case &c : cases) {
        Cmd(hwnd, TBC_SETPOS, 17);
        int nPrev = p->nPrevPos;
        Cmd(hwnd, TBC_SETPOS, c.pos);
        EXPECT_EQ(p->nPos, c.nRel) << c.pos;
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 10 + c.nRel) << c.pos;
        EXPECT_EQ(p->xThumb, 12 + c.nRel * 10 + c.nRel / 2) << c.pos;
        EXPECT_EQ(p->nPrevPos, nPrev);
    }
}

TEST_F(TrackBarTest, SetMarkInsideRangeOnly)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 20));
    struct Case { LPARAM value; LRESULT result; int nMark; };
    const Case cases[] = {{15, 1, 5}, {10, 1, 0}, {20, 1, 10}, {21, 0, -1}, {9, 0, -1}, {INT_MIN, 0, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, c.value), c.result) << c.value;
        EXPECT_EQ(p->nMark, c.nMark) << c.value;
    }
}

// Codes without a command, and TBC_STEP with an argument other than 0 or 1, change nothing.
TEST_F(TrackBarTest, UnknownCodesDoNothing)
{
    HWND hwnd = Create(129, 30);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 5);
    TrackBarData before = *Rec(hwnd);
    struct Case { UINT code; LPARAM arg; };
    const Case cases[] = {{10, 3}, {12, 3}, {13, 0}, {0xFFFF, 1}, {0xFFFFFFFFu, 1}, {TBC_STEP, 2}, {TBC_STEP, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(SendMessageA(hwnd, WM_USER, c.code, c.arg), 0) << c.code;
        EXPECT_EQ(std::memcmp(&before, Rec(hwnd), sizeof before), 0) << c.code;
    }
}

// Where WPARAM is 64 bits wide, the whole value counts: a code above 32 bits is no command
// (cut to its low word, 0x100000001 would set the page size), and a nonzero WM_ENABLE flag
// with a low word of 0 enables.
TEST_F(TrackBarTest, WideWParamIsComparedWhole)
{
    if (sizeof(WPARAM) < 8)
        GTEST_SKIP() << "WPARAM is 32 bits wide here";
    const WPARAM kHigh = (WPARAM)1 << (4 * sizeof(WPARAM));  // 2^32
    HWND hwnd = Create(129, 30);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 5);
    TrackBarData before = *Rec(hwnd);
    for (WPARAM code : {kHigh | TBC_SETPAGESIZE, kHigh | TBC_SETPOS, kHigh | TBC_STEP, kHigh | TBC_SETNOTIFYSTYLE}) {
        EXPECT_EQ(SendMessageA(hwnd, WM_USER, code, 1), 0) << std::hex << code;
        EXPECT_EQ(std::memcmp(&before, Rec(hwnd), sizeof before), 0) << std::hex << code;
    }
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, kHigh | TBC_GETPOS, 0), 0);
    SendMessageA(hwnd, WM_ENABLE, kHigh, 0);
    EXPECT_NE(Rec(hwnd)->bEnabled, 0);
    SendMessageA(hwnd, WM_ENABLE, kHigh | 2, 0);
    EXPECT_EQ(Rec(hwnd)->bEnabled, 2);
    SendMessageA(hwnd, WM_ENABLE, 0, 0);
    EXPECT_EQ(Rec(hwnd)->bEnabled, 0);
}

// Where LPARAM is 64 bits wide, a command's value is its low 32 bits, whatever the high half
// holds: a negative int passed as (LPARAM)n arrives sign-extended, another host may
// zero-extend the 32-bit pattern or leave other bits above it, and all three leave the control
// as the 32-bit value does (values with bit 31 set, where sign and zero extension differ).
// Results are 32-bit values sign-extended: a host reading the whole LRESULT gets -20, not
// 0xFFFFFFEC.
TEST_F(TrackBarTest, WideLParamCarriesA32BitValue)
{
    if (sizeof(LPARAM) < 8)
        GTEST_SKIP() << "LPARAM is 32 bits wide here";
    struct Step { UINT code; LONG value; };
    const Step steps[] = {
        {TBC_SETRANGE, (LONG)MAKELONG(100, 0x9000)},  // 100..36864
        {TBC_SETPAGESIZE, -7},
        {TBC_SETTICKFREQ, -2},
        {TBC_SETTICKS, 1},
        {TBC_SETMARK, 0x8100},
        {TBC_SETPOS, 0x8000},
        {TBC_STEP, TBSTEP_TOWARD_MAX},
        {TBC_GETPOS, 0},
        {TBC_SETRANGEMAX, -20},
        {TBC_GETRANGEMAX, 0},
    };
    const unsigned long long kHigh = 0x5A5A5A5A00000000ull;
    enum { ZERO_EXTENDED, SIGN_EXTENDED, OTHER_HIGH_BITS };
    const char *kNames[] = {"zero-extended", "sign-extended", "other high bits"};
    std::vector<LRESULT> results[3];
    std::vector<LONG> state[3];
    for (int v = ZERO_EXTENDED; v <= OTHER_HIGH_BITS; v++) {
        SCOPED_TRACE(kNames[v]);
        HWND hwnd = Create(129, 30);
        for (const Step &s : steps) {
            LPARAM arg = (LPARAM)(DWORD)s.value;
            if (v == SIGN_EXTENDED)
                arg = (LPARAM)s.value;
            if (v == OTHER_HIGH_BITS)
                arg = (LPARAM)(kHigh | (DWORD)s.value);
            results[v].push_back(Cmd(hwnd, s.code, arg));
        }
        LONG nMark = 0;
        state[v] = {QvTrackBarGetRangeMin(hwnd), QvTrackBarGetRangeMax(hwnd), QvTrackBarGetPos(hwnd),
                    QvTrackBarGetPageSize(hwnd), QvTrackBarGetTickFreq(hwnd), QvTrackBarGetTicks(hwnd),
                    QvTrackBarGetMark(hwnd, &nMark), nMark, Rec(hwnd)->xThumb};
        EXPECT_EQ(results[v][4], 1) << "the mark lies inside the range";
        EXPECT_EQ(results[v][7], 0x8001) << "the position after the step";
        EXPECT_EQ(results[v][9], (LRESULT)-20) << "the maximum, sign-extended";
        EXPECT_EQ(state[v][3], -7) << "the page size";
        DestroyWindow(hwnd);
    }
    EXPECT_EQ(results[SIGN_EXTENDED], results[ZERO_EXTENDED]);
    EXPECT_EQ(results[OTHER_HIGH_BITS], results[ZERO_EXTENDED]);
    EXPECT_EQ(state[SIGN_EXTENDED], state[ZERO_EXTENDED]);
    EXPECT_EQ(state[OTHER_HIGH_BITS], state[ZERO_EXTENDED]);
}

TEST_F(TrackBarTest, StepMovesOneValueWithinRange)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 9);
    Cmd(hwnd, TBC_STEP, 1);
    EXPECT_EQ(p->nPos, 10);
    EXPECT_EQ(p->nPrevPos, 9);
    EXPECT_EQ(p->xThumb, 117);
    Cmd(hwnd, TBC_STEP, 1);  // at the maximum
    EXPECT_EQ(p->nPos, 10);
    EXPECT_EQ(p->nPrevPos, 9);
    Cmd(hwnd, TBC_SETPOS, 1);
    Cmd(hwnd, TBC_STEP, 0);
    EXPECT_EQ(p->nPos, 0);
    EXPECT_EQ(p->xThumb, 12);
    Cmd(hwnd, TBC_STEP, 0);  // at the minimum
    EXPECT_EQ(p->nPos, 0);
    EXPECT_EQ(p->nPrevPos, 1);
}

// A maximum below the minimum is stored as given (TBC_GETRANGEMAX returns it) but the range
// holds only its minimum: positions go there, steps, keys and page steps do nothing, every
// value maps to the minimum's column and no mark can be set. A maximum more than 2^31 below
// the minimum is no exception, although its span wraps to a positive relative maximum.
TEST_F(TrackBarTest, NegativeSpanHoldsOnlyTheMinimum)
{
    struct Case { LPARAM range; UINT max8; int nOrigin, nMax; LRESULT rangeMax; };
    const Case cases[] = {
        {MAKELPARAM(20, 10), 0, 20, -10, 10},
        {MAKELPARAM(30, 40), 5, 30, -25, 5},
        {MAKELPARAM(0, 10), 0xFFFFFFFFu, 0, -1, -1},
        {MAKELPARAM(0, 10), 0x80000000u, 0, INT_MIN, INT_MIN},
        {MAKELPARAM(65535, 0), 0, 65535, -65535, 0},
        // Wrapped: INT_MIN - 10 and INT_MIN + 5 - 65535.
        {MAKELPARAM(10, 20), 0x80000000u, 10, 0x7FFFFFF6, INT_MIN},
        {MAKELPARAM(65535, 0), 0x80000005u, 65535, 0x7FFF0006, INT_MIN + 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.range << " " << c.max8);
        HWND hwnd = Create(129, 30);
        const TrackBarData *p = Rec(hwnd);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(hwnd, TBC_SETPOS, 6);
        Cmd(hwnd, TBC_SETRANGE, c.range);
        if (c.max8)
            Cmd(hwnd, TBC_SETRANGEMAX, (LPARAM)(int)c.max8);
        EXPECT_EQ(p->nOrigin, c.nOrigin);
        EXPECT_EQ(p->nMax, c.nMax);
        EXPECT_EQ(p->nMin, 0);
        EXPECT_EQ(Cmd(hwnd, TBC_GETRANGEMAX, 0), c.rangeMax);
        EXPECT_EQ(p->nScale, 0);
        EXPECT_EQ(p->nExtraStep1, 0);
        EXPECT_EQ(p->nPos, 6);  // a range change leaves the position
        // Steps from a position left over by the earlier range move nothing.
        Cmd(hwnd, TBC_STEP, 1);
        Cmd(hwnd, TBC_STEP, 0);
        EXPECT_EQ(p->nPos, 6);
        for (LPARAM v : {(LPARAM)c.nOrigin, (LPARAM)c.rangeMax, (LPARAM)(c.nOrigin + 1), (LPARAM)-1}) {
            Cmd(hwnd, TBC_SETPOS, v);
            EXPECT_EQ(p->nPos, 0) << v;
            EXPECT_EQ(p->xThumb, 12) << v;
            EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), c.nOrigin) << v;
        }
        Cmd(hwnd, TBC_STEP, 1);
        Cmd(hwnd, TBC_STEP, 0);
        EXPECT_EQ(p->nPos, 0);
        Cmd(hwnd, TBC_SETPAGESIZE, 5);
        for (UINT vk : {VK_END, VK_NEXT, VK_RIGHT, VK_HOME}) {
            SendMessageA(hwnd, WM_KEYDOWN, vk, 1);
            SendMessageA(hwnd, WM_KEYUP, vk, (LPARAM)0xC0000001u);
            EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), c.nOrigin) << "key " << vk;
        }
        EXPECT_EQ(NearestValue(p, 1000), 0);
        EXPECT_EQ(NearestValue(p, -1000), 0);
        EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, c.nOrigin), 0);
        EXPECT_EQ(p->nMark, -1);
        DestroyWindow(hwnd);
    }
}

// Spans and absolute values near the 32-bit limits wrap as 32-bit arithmetic.
TEST_F(TrackBarTest, WideRangesWrapAt32Bits)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 20));
    // A position left far outside by a range change maps with wrapping columns.
    Cmd(hwnd, TBC_SETRANGEMAX, (LPARAM)INT_MAX);
    Cmd(hwnd, TBC_SETPOS, INT_MAX);
    EXPECT_EQ(p->nPos, INT_MAX - 10);
    EXPECT_EQ(p->xThumb, 117);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 2));
    Cmd(hwnd, TBC_STEP, 1);  // one past the old position: far beyond the new range
    EXPECT_EQ(p->nPos, INT_MAX - 9);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), INT_MAX - 9);
    Cmd(hwnd, TBC_SETRANGEMAX, (LPARAM)INT_MAX);
    Cmd(hwnd, TBC_SETPOS, INT_MAX);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(5, 7));
    Cmd(hwnd, TBC_STEP, 1);
    EXPECT_EQ(p->nPos, INT_MIN);  // INT_MAX + 1
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), INT_MIN + 5);
}

}  // namespace
