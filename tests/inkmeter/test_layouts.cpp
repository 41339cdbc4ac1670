// The multi-bar and single-tank layouts, checked on painted pixels of the control as it shows
// over its parent.
#include <climits>

#include "inkmeter_fixture.h"

namespace inkmeter_test {
namespace {

constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kLightCyan = RGB(128, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kLightMagenta = RGB(255, 128, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kDarkYellow = RGB(128, 128, 0);

class InkMeterLayouts : public InkMeterTest {
protected:
    // An ink set with every colour level at `level`, shown with `code` (6 or 20).
    void InkSet(int set, int level, int code = IMC_COLOR_LEVELS)
    {
        InkMeterParams b = {};
        b.anInk[0] = set;
        Send(IMC_COLOR_SETUP, &b);
        for (int i = 2; i <= 7; i++)
            b.anInk[i] = level;
        Send(code, &b);
    }
    // A tank of ink `ink` in slot 2 at `level`, shown with `code`.
    void Tank(int ink, int level, int code = IMC_TANK_LEVEL)
    {
        InkMeterParams b = {};
        b.anInk[0] = ink;
        b.nSlot = 2;
        b.nOption2 = -1;
        Send(IMC_TANK_SETUP, &b);
        b.anInk[2] = level;
        b.nOption1 = 0;
        b.nOption2 = 0;
        Send(code, &b);
    }
};

// 117 x 100: u = 11, body (5, 16, 115, 97), front face W = 100 columns from L = 5.
constexpr int L = 5, T = 16, B = 97, W = 100;
int LevelLine(int v) { return (100 - v) * 82 / 100 + T; }

struct SetCase {
    int set;
    std::vector<int> edges;  // bar edges, offsets from L
    std::vector<COLORREF> colours;
};

const SetCase kSets[] = {
    {2, {0, 50, 100}, {kCyan, kLightCyan}},
    {3, {0, 50, 100}, {kMagenta, kLightMagenta}},
    {4, {0, 34, 68, 100}, {kCyan, kMagenta, kYellow}},
    {5, {0, 25, 50, 75, 100}, {kCyan, kYellow, kBlack, kMagenta}},
    {6, {0, 20, 40, 60, 80, 100}, {kCyan, kLightCyan, kMagenta, kLightMagenta, kYellow}},
    {7, {0, 17, 34, 51, 68, 85, 100}, {kCyan, kLightCyan, kMagenta, kLightMagenta, kDarkYellow, kYellow}},
    {8, {0, 25, 50, 75, 100}, {kBlack, kMagenta, kCyan, kYellow}},
};

// Bars share their boundary column (outline), with a light inner edge left of it and a dark
// one right of it; the separators restore the boundaries on the bottom row.
TEST_F(InkMeterLayouts, BarEdgesColoursAndSeparators)
{
    for (const SetCase &c : kSets) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        Create(117, 100);
        InkSet(c.set, 50);
        Pixels p = Paint();
        int y = LevelLine(50);
        ASSERT_EQ(Record().yLevel, y);
        for (size_t i = 0; i + 1 < c.edges.size(); i++) {
            int x0 = L + c.edges[i], xr = L + c.edges[i + 1], mid = (x0 + xr) / 2;
            EXPECT_EQ(p.at(mid, 80), c.colours[i]) << "bar " << i;
            EXPECT_EQ(p.at(mid, 30), kWhite) << "bar " << i;
            EXPECT_EQ(p.at(mid, y), kFace) << "bar " << i << " level line";
            EXPECT_EQ(p.at(x0 + 1, 80), kShadow) << "bar " << i;
            EXPECT_EQ(p.at(xr - 1, 80), kHilight) << "bar " << i;
            EXPECT_EQ(p.at(x0 + 2, 80), c.colours[i]) << "bar " << i;
            EXPECT_EQ(p.at(xr - 2, 80), c.colours[i]) << "bar " << i;
            if (i > 0) {
                EXPECT_EQ(p.at(x0, 80), kBlack) << "boundary " << i;
                EXPECT_EQ(p.at(x0, 30), kBlack) << "boundary " << i;
                EXPECT_EQ(p.at(x0, B), kBlack) << "separator " << i;
                EXPECT_EQ(p.at(x0 + 1, B), kShadow) << "beside separator " << i;
            }
        }
        EXPECT_EQ(p.at(L + W - 1, 80), kHilight);  // the front face's right edge
        EXPECT_EQ(p.at(L + W + 2, 80), kShadow);   // side face
        // No separator beyond the set's own: on the bottom row right of the front face only
        // the drop shadow's diagonal (at L + W) and nothing at L + W + 2.
        EXPECT_EQ(p.at(L + W, B), kShadow);
        EXPECT_TRUE(p.ShowsParent(L + W + 2, B));
        if (HasFailure()) {
            ADD_FAILURE() << "\n" << Sketch(p, 0, 70, 117, 100);
            return;
        }
        TearDown();
    }
}

// All bars show the lowest level of the set; level 0 empties them, 100 fills them.
TEST_F(InkMeterLayouts, BarsShareTheLowestLevel)
{
    Create(117, 100);
    InkMeterParams b = {};
    b.anInk[0] = 4;
    Send(IMC_COLOR_SETUP, &b);
    b.anInk[2] = 90;
    b.anInk[3] = 30;
    b.anInk[4] = 60;
    Send(IMC_COLOR_LEVELS, &b);
    Pixels p = Paint();
    int y = LevelLine(30);
    for (int mid : {L + 17, L + 51, L + 84}) {
        EXPECT_EQ(p.at(mid, y), kFace) << mid;
        EXPECT_EQ(p.at(mid, y - 1), kWhite) << mid;
        EXPECT_NE(p.at(mid, y + 1), kWhite) << mid;
    }
    for (int level : {0, 100}) {
        SCOPED_TRACE(level);
        InkSet(4, level);
        p = Paint();
        for (int mid : {L + 17, L + 51, L + 84}) {
            EXPECT_EQ(p.at(mid, 96), level == 0 ? kWhite : p.at(mid, 60)) << mid;
            EXPECT_EQ(p.at(mid, 18), level == 0 ? kWhite : p.at(mid, 60)) << mid;
            EXPECT_NE(p.at(mid, 60), level == 0 ? kCyan : kWhite) << mid;
        }
        EXPECT_EQ(Record().yLevel, level == 0 ? B + 1 : T);
    }
}

TEST_F(InkMeterLayouts, DisabledBarsAreFaceColoured)
{
    Create(117, 100);
    InkSet(4, 50);
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    Pixels p = Paint();
    for (int mid : {L + 17, L + 51, L + 84}) {
        EXPECT_EQ(p.at(mid, 30), kFace) << mid;
        EXPECT_EQ(p.at(mid, 96), kFace) << mid;
    }
    EXPECT_EQ(p.at(L + 34, 60), kBlack);
    EXPECT_EQ(p.at(L + 35, 60), kShadow);
    EXPECT_EQ(p.at(L + 33, 60), kHilight);
    EXPECT_EQ(p.at(3, T + 1), kHilight);  // etched tick
}

// Code 20: black and dark yellow bars as light checkers (with white), the others dark (with
// black); the empty parts white where x + y is even, black where odd.
TEST_F(InkMeterLayouts, CheckeredBars)
{
    for (const SetCase &c : kSets) {
        if (c.set != 5 && c.set != 7 && c.set != 8)
            continue;
        SCOPED_TRACE("set " + std::to_string(c.set));
        Create(117, 100);
        InkSet(c.set, 50, IMC_COLOR_OVERLAY);
        Pixels p = Paint();
        for (size_t i = 0; i + 1 < c.edges.size(); i++) {
            COLORREF cr = c.colours[i];
            COLORREF odd = cr == kBlack || cr == kDarkYellow ? kWhite : kBlack;
            int x = L + c.edges[i] + 4;
            for (int y = 80; y < 82; y++)
                for (int dx = 0; dx < 2; dx++) {
                    EXPECT_EQ(p.at(x + dx, y), (x + dx + y) % 2 == 0 ? cr : odd) << "bar " << i;
                    EXPECT_EQ(p.at(x + dx, y - 50), (x + dx + y) % 2 == 0 ? kWhite : kBlack) << "bar " << i;
                }
        }
        EXPECT_EQ(p.at(2, T), kWhite);  // light outline
        TearDown();
    }
}

// The last bar of sets 4 and 7 ends at the front face's right edge, where three shares of 34
// and six of 17 would overshoot by 2 percent: in a window 1000 wide (u = 11, L = 5, R = 998,
// W = 983) by 20 columns, past the side face and the drop shadow's column R + 1, whose lower
// end (x = 999, rows 88 to 97) the gauge leaves to the parent.
TEST_F(InkMeterLayouts, LastBarEndsAtTheFrontFace)
{
    for (int set : {4, 7}) {
        SCOPED_TRACE(set);
        Create(1000, 100, 0, 0, 1010, 110);
        InkSet(set, 50);
        Pixels p = Paint();
        EXPECT_EQ(p.at(999, 50), kShadow);
        EXPECT_EQ(p.at(999, 87), kShadow);  // the drop shadow's second diagonal
        for (int y : {88, 90, 94, 97})
            EXPECT_TRUE(p.ShowsParent(999, y)) << y << "\n" << Sketch(p, 980, 80, 1000, 100);
        EXPECT_EQ(p.at(986, 80), kYellow);  // the last bar's ink, up to the face's right edge
        TearDown();
    }
}

// Ink-set codes outside 2..8: share 0, so any bars collapse onto the column L and the front
// face stays unfilled; 0 and 1 (and below) draw no bar at all.
TEST_F(InkMeterLayouts, InkSetOutsideTheTable)
{
    Create(117, 100);
    uint64_t hashCollapsed = 0, hashNone = 0;
    for (int set : {9, 1000, INT_MAX, 0, 1, -5, INT_MIN}) {
        SCOPED_TRACE(set);
        InkSet(set, 50);
        Pixels p = Paint();
        EXPECT_TRUE(p.ShowsParent(50, 30));
        EXPECT_TRUE(p.ShowsParent(50, 80));
        bool collapsed = set > 1;
        EXPECT_TRUE(p.ShowsParent(L, B));  // the rounded corner: no separator
        if (collapsed) {
            EXPECT_EQ(p.at(L, 50), kBlack);
            EXPECT_EQ(p.at(L - 1, 50), kHilight);
        } else {
            EXPECT_TRUE(p.ShowsParent(L, 50));
            EXPECT_TRUE(p.ShowsParent(L - 1, 50));
        }
        uint64_t &h = collapsed ? hashCollapsed : hashNone;
        if (h == 0)
            h = HashPixels(p);
        EXPECT_EQ(HashPixels(p), h) << "\n" << Sketch(p, 0, 0, 117, 100);
    }
}

// The tank rectangle K is narrowed by 3 and 4 only when the client is wider than 7; the shell
// starts 3 to the right of K.
TEST_F(InkMeterLayouts, TankRectangle)
{
    Create(7, 20);
    Tank(2, 50);
    Pixels p = Paint();
    EXPECT_TRUE(p.ShowsParent(2, 0));
    EXPECT_EQ(p.at(3, 0), kShadow);
    EXPECT_EQ(p.at(6, 0), kShadow);
    EXPECT_EQ(p.at(5, 14), kCyan);  // block x 4..6: inside at 5
    TearDown();

    Create(8, 20);  // K = (3, 0, 4, 20): no room for the shell
    Tank(2, 50);
    p = Paint();
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 8; x++)
            ASSERT_TRUE(p.ShowsParent(x, y)) << x << ", " << y << "\n" << Sketch(p, 0, 0, 8, 20);
    TearDown();

    Create(40, 60);  // K = (3, 0, 36, 60), shell from x = 6
    Tank(2, 50);
    p = Paint();
    EXPECT_TRUE(p.ShowsParent(5, 0));
    EXPECT_EQ(p.at(6, 0), kShadow);
    EXPECT_EQ(p.at(36, 0), kShadow);
    EXPECT_TRUE(p.ShowsParent(37, 0));
}

// Shell: the colour at depth j (distance from the left or top edge, whichever is smaller) is
// ramp entry 2 * (j * 31 / m); for shadow 128 and face 192 the ramp is 128 + k * 65 / 32.
TEST_F(InkMeterLayouts, ShellRamp)
{
    Create(40, 60);  // S = (6, 0, 36, 60): m = 30, n = 15
    Tank(2, 0, IMC_TANK_SETUP);
    Pixels p = Paint();
    const int m = 30, n = 15;
    auto ramp = [](int k) { int g = 128 + k * 65 / 32; return RGB(g, g, g); };
    for (int j = 0; j <= n + 2; j++) {
        int k = 2 * ((j < n ? j : n - 1) * 31 / m);
        EXPECT_EQ(p.at(6 + j, 58), ramp(k)) << "column depth " << j;  // left strips
        EXPECT_EQ(p.at(35, j), ramp(k)) << "row depth " << j;        // top strips
    }
    // The stated values: d = 65, so entries 0, 2 and 28 are 128, 132 and 184.
    EXPECT_EQ(p.at(6, 58), RGB(128, 128, 128));
    EXPECT_EQ(p.at(7, 58), RGB(132, 132, 132));
    EXPECT_EQ(p.at(20, 58), RGB(184, 184, 184));
    EXPECT_EQ(p.at(30, 40), RGB(184, 184, 184));  // the rest, in the last strip's colour
}

// Ink block shades of cyan and black: each step from the previous shade, clamped to 0..255.
struct Shades {
    COLORREF c, c1, c2, c3, c4, c5;
};
const Shades kCyanShades = {kCyan, RGB(0, 237, 237), RGB(84, 255, 255), RGB(0, 141, 141), RGB(123, 255, 255), RGB(0, 97, 97)};
const Shades kBlackShades = {kBlack, kBlack, RGB(84, 84, 84), kBlack, RGB(123, 123, 123), kBlack};

// 40 x 102: K = (3, 0, 36, 102), block columns X0 = 7 .. X1 = 35, bottom row Yb - 1 = 100 and
// Yb - T1 = 100, so a level of v percent gives a block of v rows.
TEST_F(InkMeterLayouts, BevelledInkBlock)
{
    for (auto c : {std::make_pair(2, kCyanShades), std::make_pair(1, kBlackShades)}) {
        SCOPED_TRACE(c.first);
        const Shades &s = c.second;
        Create(40, 102);
        Tank(c.first, 40);
        Pixels p = Paint();
        const int x0 = 7, x1 = 35, ty = 101 - 40, yl = 100;
        EXPECT_EQ(p.at(20, 80), s.c);
        EXPECT_EQ(p.at(x0 + 1, ty + 1), s.c);
        EXPECT_EQ(p.at(x1 - 1, yl - 1), s.c);
        EXPECT_EQ(p.at(x1, ty), s.c1);
        EXPECT_EQ(p.at(x0, yl), s.c1);
        EXPECT_EQ(p.at(x0, 80), s.c2);  // left rim
        EXPECT_EQ(p.at(20, ty), s.c2);  // top rim
        EXPECT_EQ(p.at(x1, 80), s.c3);  // right rim
        EXPECT_EQ(p.at(20, yl), s.c3);  // bottom rim
        EXPECT_EQ(p.at(x0, ty), s.c4);
        EXPECT_EQ(p.at(x1, yl), s.c5);
        EXPECT_NE(p.at(20, ty - 1), s.c2);  // the shell above the block
        EXPECT_EQ(Record().yLevel, 60 * 102 / 100);
        if (HasFailure()) {
            ADD_FAILURE() << "\n" << Sketch(p, 0, 55, 40, 102);
            return;
        }
        TearDown();
    }
}

// Blocks of 1 and 2 rows are flat with a c2 column on the left and a c3 column on the right;
// from 3 rows on the block is bevelled. Code 28 at level 0 shows no ink; 29 to 31 keep a
// one-row sliver.
TEST_F(InkMeterLayouts, FlatBlocksAndTheSliver)
{
    const Shades &s = kCyanShades;
    struct {
        int code, level, rows;
    } cases[] = {{29, 1, 1}, {29, 2, 2}, {29, 3, 3}, {28, 0, 0}, {29, 0, 1}, {30, 0, 1}, {31, 0, 1}};
    for (auto c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " level " + std::to_string(c.level));
        Create(40, 102);
        Tank(2, c.level, c.code);
        Pixels p = Paint();
        for (int y = 95; y <= 101; y++) {
            bool in = y > 100 - c.rows && y <= 100;
            if (!in) {
                EXPECT_NE(p.at(20, y), s.c) << y;
                EXPECT_NE(p.at(7, y), s.c2) << y;
                continue;
            }
            if (c.rows < 3) {
                EXPECT_EQ(p.at(20, y), s.c) << y;
                EXPECT_EQ(p.at(7, y), s.c2) << y;
                EXPECT_EQ(p.at(35, y), s.c3) << y;
            }
        }
        if (c.rows == 3) {
            EXPECT_EQ(p.at(20, 99), s.c);
            EXPECT_EQ(p.at(20, 98), s.c2);
            EXPECT_EQ(p.at(20, 100), s.c3);
            EXPECT_EQ(p.at(7, 98), s.c4);
        }
        if (HasFailure()) {
            ADD_FAILURE() << "\n" << Sketch(p, 0, 90, 40, 102);
            return;
        }
        TearDown();
    }
}

// Code 32: a checker veil over the inside of the shell, white where x + y is even.
TEST_F(InkMeterLayouts, CheckerVeil)
{
    Create(40, 60);
    Tank(2, 50, IMC_TANK_OVERLAY);
    Pixels p = Paint();
    // K = (3, 0, 36, 60): the veil covers x 8 .. 34, y 2 .. 57.
    for (int y : {2, 30, 57})
        for (int x : {8, 9, 20, 33, 34})
            EXPECT_EQ(p.at(x, y), (x + y) % 2 == 0 ? kWhite : kBlack) << x << ", " << y;
    EXPECT_EQ(p.at(7, 30), p.at(7, 31));  // shell, no veil
    EXPECT_NE(p.at(35, 30), (35 + 30) % 2 == 0 ? kWhite : kBlack);
    EXPECT_NE(p.at(20, 58), (20 + 58) % 2 == 0 ? kWhite : kBlack);
}

// Code 33: a grey box with a face-coloured fill from the bottom inner row up to the level.
TEST_F(InkMeterLayouts, PlainGreyBox)
{
    const COLORREF kGrey = RGB(165, 165, 165);
    struct {
        int level, firstFillRow;
    } cases[] = {{0, 98}, {100, 1}, {50, 50}};  // K = (3, 0, 36, 100): f = v * 98 / 100
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        Create(40, 100);
        Tank(2, c.level, IMC_TANK_FLAT);
        Pixels p = Paint();
        EXPECT_EQ(p.at(6, 0), kShadow);
        EXPECT_EQ(p.at(36, 50), kShadow);
        EXPECT_EQ(p.at(20, 99), kShadow);
        EXPECT_TRUE(p.ShowsParent(37, 50));
        EXPECT_TRUE(p.ShowsParent(5, 50));
        EXPECT_EQ(p.at(6, 50), kShadow);
        EXPECT_EQ(p.at(20, c.firstFillRow), kFace);
        EXPECT_EQ(p.at(35, c.firstFillRow), kFace);
        EXPECT_EQ(p.at(7, 98), kFace);
        if (c.firstFillRow > 1) {
            EXPECT_EQ(p.at(20, c.firstFillRow - 1), kGrey);
        }
        EXPECT_EQ(p.at(7, 1), c.level == 100 ? kFace : kGrey);
        EXPECT_EQ(Record().yLevel, c.level == 100 ? 0 : c.level == 0 ? 100 : 50);
        TearDown();
    }
}

// Disabled: the shell alone for codes 28 to 32, the grey box alone for 33.
TEST_F(InkMeterLayouts, DisabledTank)
{
    Create(40, 60);
    Tank(2, 0, IMC_TANK_SETUP);
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    uint64_t shell = HashPixels(Paint());
    for (int code : {IMC_TANK_SETUP, IMC_TANK_LEVEL, IMC_TANK_LOW, IMC_TANK_EMPTY, IMC_TANK_OVERLAY}) {
        SCOPED_TRACE(code);
        Tank(2, 70, code);
        SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
        Pixels p = Paint();
        EXPECT_EQ(HashPixels(p), shell) << "\n" << Sketch(p, 0, 0, 40, 60);
    }
    Tank(2, 70, IMC_TANK_FLAT);
    SendMessageA(hwndMeter, WM_ENABLE, FALSE, 0);
    Pixels p = Paint();
    for (int y = 1; y < 59; y++)
        ASSERT_EQ(p.at(20, y), RGB(165, 165, 165)) << y;
}

// Any client size and any ink-set code paint without a crash.
TEST_F(InkMeterLayouts, AnyClientSize)
{
    struct {
        int cx, cy;
    } sizes[] = {{0, 0}, {1, 1}, {3, 40}, {40, 3}, {8, 8}, {2500, 60}, {60, 2500}};
    for (auto s : sizes) {
        SCOPED_TRACE(std::to_string(s.cx) + " x " + std::to_string(s.cy));
        Create(s.cx, s.cy, 0, 0, s.cx + 1, s.cy + 1);
        for (int set : {2, 4, 7, 8, 0, -1, 99})
            for (int code : {IMC_COLOR_LEVELS, IMC_COLOR_OVERLAY}) {
                InkSet(set, 60, code);
                Paint();
            }
        for (int code : {IMC_TANK_SETUP, IMC_TANK_LEVEL, IMC_TANK_OVERLAY, IMC_TANK_FLAT}) {
            Tank(2, 60, code);
            Paint();
        }
        EXPECT_TRUE(IsWindow(hwndMeter));
        TearDown();
    }
}

// Every layout creates and deletes its pens, brushes, bitmaps and DCs within one paint (the
// tank alone makes 64 ramp objects per paint), and the pictures stay the same.
TEST_F(InkMeterLayouts, NoGdiObjectOutlivesAPaint)
{
    const COLORREF kTransparent = 0xFF000000;
    struct {
        int kind, arg, level, code;
        COLORREF crBack = 0xFF000000;  // a background set with IMC_SET_BACKCOLOR, or none
    } cases[] = {
        {0, 7, 40, IMC_COLOR_LEVELS}, {0, 5, 40, IMC_COLOR_OVERLAY}, {1, 2, 60, IMC_TANK_LEVEL},
        {1, 3, 60, IMC_TANK_OVERLAY}, {1, 4, 60, IMC_TANK_FLAT}, {2, 11, 50, IMC_INK_LEVEL},
        {2, 3, 50, IMC_SLOT_OVERLAY}, {2, 1, 50, IMC_BLACK_OVERLAY},
        {2, 3, 50, IMC_INK_LEVEL, kBlack},  // white ticks on black
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.code);
        Create(60, 90);
        if (c.crBack != kTransparent) {
            InkMeterParams b = {};
            b.anInk[0] = (INT)c.crBack;
            Send(IMC_SET_BACKCOLOR, &b);
        }
        if (c.kind == 0) {
            InkSet(c.arg, c.level, c.code);
        } else if (c.kind == 1) {
            Tank(c.arg, c.level, c.code);
        } else {
            InkMeterParams b = {};
            b.anInk[0] = c.arg;
            b.nSlot = c.arg;
            b.nHeightPct = 100;
            b.nOption2 = -1;
            Send(IMC_SLOT_SETUP, &b);
            b.anInk[1] = c.level;
            b.anInk[c.arg] = c.level;
            b.nOption2 = 0;
            Send(c.code, &b);
        }
        Pixels first = Paint();
        {
            GdiObjectCounter objects;
            for (int i = 0; i < 100; i++) {
                InvalidateRect(hwndMeter, NULL, FALSE);
                UpdateWindow(hwndMeter);
            }
            EXPECT_EQ(objects.Leaked(), 0);
        }
        EXPECT_EQ(HashPixels(Paint()), HashPixels(first));
        TearDown();
    }
}

// Whole pictures of typical multi-bar and tank gauges: the same hash on both targets.
TEST_F(InkMeterLayouts, ReferencePictures)
{
    struct {
        const char *name;
        int cx, cy, kind, arg, level, code;
        uint64_t hash;
    } cases[] = {
        {"set 7 levels 90x110", 90, 110, 0, 7, 45, IMC_COLOR_LEVELS, 0xf1bd5424e24ae00},
        {"set 2 pair 60x90", 60, 90, 0, 2, 70, IMC_COLOR_LEVELS, 0x4f8897933ed7d424},
        {"set 5 checkered 80x100", 80, 100, 0, 5, 35, IMC_COLOR_OVERLAY, 0x253026d9a31f3178},
        {"tank magenta 50x80", 50, 80, 1, 3, 65, IMC_TANK_LEVEL, 0x2b7c62e89318b22a},
        {"tank veil 44x70", 44, 70, 1, 4, 20, IMC_TANK_OVERLAY, 0x763c588816ae2faa},
        {"tank flat 36x64", 36, 64, 1, 5, 40, IMC_TANK_FLAT, 0x95aadf29c9a8e4c9},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        Create(c.cx, c.cy);
        if (c.kind == 0)
            InkSet(c.arg, c.level, c.code);
        else
            Tank(c.arg, c.level, c.code);
        ExpectPicture(Paint(), c.hash, c.name);
        TearDown();
    }
}

}  // namespace
}  // namespace inkmeter_test
