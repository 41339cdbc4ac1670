// The record's defaults, the two size sets, range normalisation and the value-to-column scale.
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "tbfixture.h"

namespace {

struct SizeSetCase {
    int cy;
    int cxThumbInset, cyThumbTop, cyThumbBottom, cxThumbZone, cxTrackPad, cxTrackLeft, yChannel;
    RECT rcThumb;  // at xThumb = cxTrackLeft
    RECT rcBand;   // the band of a move from value 0 to value 1 (client 129 wide, range 0..1)
};

// 129 wide: px = 105 (large) or 115 (small), so value 1 sits at 117 or 122.
const SizeSetCase kSizeSets[] = {
    {20, 2, 3, 4, 8, 6, 7, 7, {4, 2, 10, 15}, {2, 1, 127, 16}},
    {22, 2, 3, 4, 8, 6, 7, 7, {4, 2, 10, 15}, {2, 1, 127, 16}},
    {23, 0, 0, 0, 14, 10, 12, 10, {7, 2, 17, 22}, {4, 1, 125, 23}},
    {30, 0, 0, 0, 14, 10, 12, 10, {7, 2, 17, 22}, {4, 1, 125, 23}},
};

void ExpectRect(const RECT &got, const RECT &want, const char *what)
{
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

TEST_F(TrackBarTest, SizeSetFollowsClientHeightAtCreation)
{
    for (const SizeSetCase &c : kSizeSets) {
        SCOPED_TRACE(c.cy);
        HWND hwnd = Create(129, c.cy);
        const TrackBarData *p = Rec(hwnd);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->cxThumbInset, c.cxThumbInset);
        EXPECT_EQ(p->cyThumbTop, c.cyThumbTop);
        EXPECT_EQ(p->cyThumbBottom, c.cyThumbBottom);
        EXPECT_EQ(p->cxThumbZone, c.cxThumbZone);
        EXPECT_EQ(p->cxTrackPad, c.cxTrackPad);
        EXPECT_EQ(p->cxTrackLeft, c.cxTrackLeft);
        EXPECT_EQ(p->yChannel, c.yChannel);
        EXPECT_EQ(p->xThumb, c.cxTrackLeft);
        RECT rc;
        GetThumbRect(p, &rc);
        ExpectRect(rc, c.rcThumb, "thumb");
        GetMoveBand(p, 1, 0, &rc);
        ExpectRect(rc, c.rcBand, "band");
        // Resizing later keeps the set and the client rectangle of the creation.
        SetWindowPos(hwnd, NULL, 0, 0, 129, 40 - c.cy, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(Rec(hwnd)->cxThumbZone, c.cxThumbZone);
        EXPECT_EQ(Rec(hwnd)->rcClient.bottom, c.cy);
        DestroyWindow(hwnd);
    }
}

TEST_F(TrackBarTest, NewControlDefaults)
{
    // The disabled style does not reach the record: only WM_ENABLE sets the look.
    HWND hwnd = Create(129, 30, WS_DISABLED);
    const TrackBarData *p = Rec(hwnd);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nMin, 0);
    EXPECT_EQ(p->nMax, 1);
    EXPECT_EQ(p->nOrigin, 0);
    EXPECT_EQ(p->nPos, 0);
    EXPECT_EQ(p->nPageSize, 1);
    EXPECT_EQ(p->nTickFreq, 1);
    EXPECT_EQ(p->bTicks, 0);
    EXPECT_EQ(p->nMark, 0);
    EXPECT_EQ(p->bEnabled, 1);
    EXPECT_EQ(p->bFocus, 0);
    EXPECT_EQ(p->bDragging, 0);
    EXPECT_EQ(p->nRepeatState, RS_IDLE);
    EXPECT_EQ(p->bAltNotify, 0);
    EXPECT_NE(p->hHook, nullptr);
    EXPECT_EQ(p->rcClient.left, 0);
    EXPECT_EQ(p->rcClient.top, 0);
    EXPECT_EQ(p->rcClient.right, 129);
    EXPECT_EQ(p->rcClient.bottom, 30);
    EXPECT_EQ(p->cxTrack, 105);
    EXPECT_EQ(p->nScale, 105);
    EXPECT_EQ(p->bCompressed, 0);
    EXPECT_EQ(p->nExtraStep1 | p->nExtraStep2 | p->nExtraStep3 | p->bSparePixel, 0);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 0);
    EXPECT_EQ(Cmd(hwnd, TBC_GETRANGEMAX, 0), 1);
    SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
    EXPECT_EQ(Rec(hwnd)->bEnabled, 0);
    SendMessageA(hwnd, WM_ENABLE, TRUE, 0);
    EXPECT_EQ(Rec(hwnd)->bEnabled, 1);
}

// The scale for each client width and span, and the column of each listed value (reached
// through TBC_SETPOS, read back from xThumb).
struct ScaleCase {
    int cx, nSpan, px;
    BOOL bCompressed;
    int nScale, nStep1, nStep2, nStep3;
    BOOL bSparePixel;
    std::vector<std::pair<int, int>> valueColumns;
};

const ScaleCase kScales[] = {
    {129, 10, 105, 0, 10, 2, 0, 0, 0,
     {{0, 12}, {1, 22}, {2, 33}, {3, 43}, {4, 54}, {5, 64}, {6, 75}, {7, 85}, {8, 96}, {9, 106}, {10, 117}}},
    {124, 3, 100, 0, 33, 0, 0, 0, 1, {{0, 12}, {1, 45}, {2, 78}, {3, 111}}},
    {100, 7, 76, 0, 10, 2, 2, 0, 0, {{0, 12}, {1, 22}, {2, 34}, {3, 44}, {4, 56}, {5, 66}, {6, 78}, {7, 88}}},
    {200, 100, 176, 0, 1, 2, 4, 0, 1, {{0, 12}, {1, 13}, {2, 15}, {3, 16}, {4, 19}, {100, 187}}},
    {324, 1000, 300, 1, 4, 20, 0, 0, 0,
     {{0, 12}, {3, 12}, {4, 13}, {7, 13}, {8, 14}, {11, 14}, {999, 310}, {1000, 312}}},
    // Three passes: 28 spare pixels over 30 values place 15, 10 and 3.
    {82, 30, 58, 0, 1, 2, 3, 10, 0,
     {{0, 12}, {1, 13}, {2, 15}, {3, 17}, {6, 23}, {10, 31}, {29, 66}, {30, 70}}},
    // 89 spare pixels over 90 values place 45, 30 and 12; the last 2 stay unplaced.
    {203, 90, 179, 0, 1, 2, 3, 7, 0, {{0, 12}, {1, 13}, {7, 25}, {14, 39}, {89, 186}, {90, 189}}},
};

TEST_F(TrackBarTest, ScaleAndColumnsOfWorkedExamples)
{
    for (const ScaleCase &c : kScales) {
        SCOPED_TRACE(testing::Message() << "width " << c.cx << " span " << c.nSpan);
        HWND hwnd = Create(c.cx, 30, 0, 0, 0);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, c.nSpan));
        const TrackBarData *p = Rec(hwnd);
        EXPECT_EQ(p->cxTrack, c.px);
        EXPECT_EQ(p->bCompressed, c.bCompressed);
        EXPECT_EQ(p->nScale, c.nScale);
        EXPECT_EQ(p->nExtraStep1, c.nStep1);
        EXPECT_EQ(p->nExtraStep2, c.nStep2);
        EXPECT_EQ(p->nExtraStep3, c.nStep3);
        EXPECT_EQ(p->bSparePixel, c.bSparePixel);
        for (auto [value, column] : c.valueColumns) {
            Cmd(hwnd, TBC_SETPOS, value);
            EXPECT_EQ(p->nPos, value);
            EXPECT_EQ(p->xThumb, column) << "value " << value;
        }
        DestroyWindow(hwnd);
    }
}

// The value nearest to a target column, with the thumb on a given value (the target is
// reached as an offset from the thumb's column).
TEST_F(TrackBarTest, NearestValueOfTargetColumns)
{
    struct Case { int cx, nSpan, nPos, xTarget, nExpected; };
    const Case cases[] = {
        {129, 10, 0, 16, 0},     {129, 10, 5, 16, 0},   {129, 10, 0, 17, 1},  // tie goes up
        {129, 10, 3, 112, 10},   {129, 10, 0, 118, 10}, {129, 10, 7, 5000, 10},
        {129, 10, 4, 11, 0},     {129, 10, 4, -5000, 0}, {129, 10, 2, 54, 4},
        {324, 1000, 0, 13, 4},   {324, 1000, 500, 311, 1000}, {324, 1000, 1000, 310, 996},
        {324, 1000, 0, 312, 1000}, {324, 1000, 0, 400, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "span " << c.nSpan << " pos " << c.nPos << " target " << c.xTarget);
        HWND hwnd = Create(c.cx, 30, 0, 0, 0);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, c.nSpan));
        Cmd(hwnd, TBC_SETPOS, c.nPos);
        const TrackBarData *p = Rec(hwnd);
        EXPECT_EQ(NearestValue(p, c.xTarget - p->xThumb), c.nExpected);
        DestroyWindow(hwnd);
    }
}

TEST_F(TrackBarTest, RangeNormalisation)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    // An empty range becomes 0..1 in absolute terms, not 5..6.
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(5, 5));
    EXPECT_EQ(p->nOrigin, 0);
    EXPECT_EQ(p->nMin, 0);
    EXPECT_EQ(p->nMax, 1);
    EXPECT_EQ(Cmd(hwnd, TBC_GETRANGEMAX, 0), 1);

    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 20));
    EXPECT_EQ(p->nOrigin, 10);
    EXPECT_EQ(p->nMin, 0);
    EXPECT_EQ(p->nMax, 10);
    Cmd(hwnd, TBC_SETRANGEMAX, 30);  // keeps the minimum
    EXPECT_EQ(p->nOrigin, 10);
    EXPECT_EQ(p->nMin, 0);
    EXPECT_EQ(p->nMax, 20);
    EXPECT_EQ(Cmd(hwnd, TBC_GETRANGEMAX, 0), 30);
    // A new maximum equal to the minimum: the empty range again.
    Cmd(hwnd, TBC_SETRANGEMAX, 10);
    EXPECT_EQ(p->nOrigin, 0);
    EXPECT_EQ(p->nMax, 1);
    // Both words are taken unsigned.
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0x8000, 0xFFFF));
    EXPECT_EQ(p->nOrigin, 0x8000);
    EXPECT_EQ(p->nMax, 0x7FFF);
    EXPECT_EQ(Cmd(hwnd, TBC_GETRANGEMAX, 0), 0xFFFF);
}

TEST_F(TrackBarTest, RangeChangeLeavesPositionAndThumb)
{
    HWND hwnd = Create(129, 30);
    const TrackBarData *p = Rec(hwnd);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    Cmd(hwnd, TBC_SETPOS, 7);
    ASSERT_EQ(p->xThumb, 85);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(100, 103));
    EXPECT_EQ(p->nPos, 7);
    EXPECT_EQ(p->xThumb, 85);
    // Until the host sets the position, it reads as the new minimum plus the old relative
    // position, outside the new range.
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 107);
    Cmd(hwnd, TBC_SETRANGEMAX, 1000);
    EXPECT_EQ(p->nPos, 7);
    EXPECT_EQ(p->xThumb, 85);
}

// The scale follows the current client width at a range change; the track keeps its left end.
TEST_F(TrackBarTest, RescaleUsesCurrentWidth)
{
    HWND hwnd = Create(129, 30);
    SetWindowPos(hwnd, NULL, 0, 0, 224, 30, SWP_NOMOVE | SWP_NOZORDER);
    Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
    const TrackBarData *p = Rec(hwnd);
    EXPECT_EQ(p->cxTrack, 200);
    EXPECT_EQ(p->nScale, 20);
    Cmd(hwnd, TBC_SETPOS, 10);
    EXPECT_EQ(p->xThumb, 212);
}

// The far end of the track stays reachable with more steps than pixels, and with a single
// spare pixel the maximum sits one pixel short of the track's end.
TEST_F(TrackBarTest, MaximumColumnAtTrackEnd)
{
    struct Case { int cx; LPARAM range; int xMax; };
    const Case cases[] = {
        {129, MAKELPARAM(0, 1000), 117},   // compressed: 1000 / 10 = 100, 5 spare placed
        {129, MAKELPARAM(0, 65535), 117},
        {124, MAKELPARAM(0, 3), 111},      // one spare pixel left unplaced
        {129, MAKELPARAM(0, 104), 116},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cx);
        HWND hwnd = Create(c.cx, 30, 0, 0, 0);
        Cmd(hwnd, TBC_SETRANGE, c.range);
        Cmd(hwnd, TBC_SETPOS, HIWORD(c.range));
        EXPECT_EQ(Rec(hwnd)->xThumb, c.xMax);
        DestroyWindow(hwnd);
    }
}

// A client narrower than its two margins has no track: every value sits on the minimum's
// column, and a range change still ends.
TEST_F(TrackBarTest, NarrowClientPutsEveryValueOnMinimumColumn)
{
    for (int cx : {0, 10, 23}) {
        SCOPED_TRACE(cx);
        HWND hwnd = Create(cx, 30, 0, 0, 0);
        const TrackBarData *p = Rec(hwnd);
        EXPECT_EQ(p->nScale, 0);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 50));
        EXPECT_EQ(p->cxTrack, cx - 24);
        EXPECT_EQ(p->nScale, 0);
        EXPECT_EQ(p->bCompressed, 0);
        Cmd(hwnd, TBC_SETRANGEMAX, INT_MAX);
        for (int v : {0, 1, 50, INT_MAX}) {
            Cmd(hwnd, TBC_SETPOS, v);
            EXPECT_EQ(p->nPos, v);
            EXPECT_EQ(p->xThumb, 12);
        }
        EXPECT_EQ(NearestValue(p, 0), 0);  // a column shared by all values gives the smallest
        DestroyWindow(hwnd);
    }
}

// A track of exactly zero pixels (the client as wide as its two margins) has more steps than
// pixels: the compressed scale with n = span + 1, every value on the minimum's column. The
// span 2^31 - 1 would need n = 2^31, which no int holds: that range keeps the flat scale.
TEST_F(TrackBarTest, ZeroPixelTrackCompressesTheRangeOntoOneColumn)
{
    struct Case { int cx, cy, xMin; };
    for (const Case &c : {Case{24, 30, 12}, Case{14, 20, 7}}) {
        SCOPED_TRACE(c.cx);
        HWND hwnd = Create(c.cx, c.cy, 0, 0, 0);
        const TrackBarData *p = Rec(hwnd);
        // At creation the scale is the track's length, as for any width.
        EXPECT_EQ(p->cxTrack, 0);
        EXPECT_EQ(p->nScale, 0);
        EXPECT_EQ(p->bCompressed, 0);
        for (int nSpan : {1, 50, 65535, INT_MAX - 1, INT_MAX}) {
            SCOPED_TRACE(nSpan);
            Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 1));
            Cmd(hwnd, TBC_SETRANGEMAX, nSpan);
            EXPECT_EQ(p->cxTrack, 0);
            EXPECT_EQ(p->bCompressed, nSpan == INT_MAX ? 0 : 1);
            EXPECT_EQ(p->nScale, nSpan == INT_MAX ? 0 : nSpan + 1);
            EXPECT_EQ(p->nExtraStep1 | p->nExtraStep2 | p->nExtraStep3 | p->bSparePixel, 0);
            for (int v : {0, 1, nSpan / 2, nSpan}) {
                Cmd(hwnd, TBC_SETPOS, v);
                EXPECT_EQ(p->nPos, v);
                EXPECT_EQ(p->xThumb, c.xMin) << v;
            }
            EXPECT_EQ(NearestValue(p, 0), 0);
        }
        DestroyWindow(hwnd);
    }
}

}  // namespace
