// The picture: opaque background, channel, ticks, plain and dithered thumbs, focus rectangle,
// in both size sets, read back from the screen. Rows of characters are explicit pixel lists
// (see PixelChar: '.' background, 'S' shadow, 'H' highlight, 'T' window text, 'F' face).
#include <climits>
#include <utility>
#include <vector>

#include "tbfixture.h"

namespace {

class TrackBarPaintTest : public TrackBarTest {
protected:
    // A 129-wide track bar at (10, 10) of the host on 0..nSpan at nPos, painted.
    HWND Painted(int cy, int nSpan, int nPos, int cx = 129)
    {
        HWND hwnd = Create(cx, cy);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, nSpan));
        Cmd(hwnd, TBC_SETPOS, nPos);
        PumpMessages();
        return hwnd;
    }
};

// The thumb at column 64 (value 5 of 0..10), columns 57 to 71, rows 1 to 27.
const std::vector<std::string> kLargePlain = {
    "...............", "..HHHHHHHHHHT..", "..HFFFFFFFFST..", "..HF.......ST..", "..HF.......ST..",
    "..HF.......ST..", "..HF.......ST..", "..HF.......ST..", "SSHFFFFFFFFSTSS", "TTHFFFFFFFFSTTT",
    "..HFFFFFFFFST..", "HHHFFFFFFFFSTHH", "..HF.......ST..", "..HF.......ST..", "..HF.......ST..",
    "..HF.......ST..", "..HF.......ST..", "...HF.....ST...", "....HF...ST....", ".....HF.ST.....",
    "......HST......", ".......T.......", "...............", "...............", "...............",
    "...............", "...............",
};
const std::vector<std::string> kLargePressed = {
    "...............", "..HHHHHHHHHHT..", "..HFFFFFFFFST..", "..HFFHFHFHFST..", "..HFHFHFHFHST..",
    "..HFFHFHFHFST..", "..HFHFHFHFHST..", "..HFFHFHFHFST..", "SSHFHFHFHFHSTSS", "TTHFFHFHFHFSTTT",
    "..HFHFHFHFHST..", "HHHFFHFHFHFSTHH", "..HFHFHFHFHST..", "..HFFHFHFHFST..", "..HFHFHFHFHST..",
    "..HFFHFHFHFST..", "..HFHFHFHFHST..", "...HFH.H.HST...", "....HFH.HST....", ".....HFHST.....",
    "......HST......", ".......T.......", "...............", "...............", "...............",
    "...............", "...............",
};
// Small set: columns 59 to 69, rows 1 to 18.
const std::vector<std::string> kSmallPlain = {
    "...........", "..HHHHHHT..", "..HFFFFST..", "..HF...ST..", "..HF...ST..", "SSHFFFFSTSS",
    "TTHFFFFSTTT", "..HFFFFST..", "HHHFFFFSTHH", "..HF...ST..", "..HF...ST..", "..HF...ST..",
    "...HF.ST...", "....HST....", ".....T.....", "...........", "...........", "...........",
};
const std::vector<std::string> kSmallPressed = {
    "...........", "..HHHHHHT..", "..HFFFFST..", "..HFHFHST..", "..HFFHFST..", "SSHFHFHSTSS",
    "TTHFFHFSTTT", "..HFHFHST..", "HHHFFHFSTHH", "..HFHFHST..", "..HFFHFST..", "..HFHFHST..",
    "...HFHST...", "....HST....", ".....T.....", "...........", "...........", "...........",
};

struct ThumbCase {
    int cy;
    int x0;
    const std::vector<std::string> *plain;
    const std::vector<std::string> *pressed;
};
const ThumbCase kThumbs[] = {
    {30, 57, &kLargePlain, &kLargePressed},
    {20, 59, &kSmallPlain, &kSmallPressed},
};

TEST_F(TrackBarPaintTest, PlainThumb)
{
    for (const ThumbCase &c : kThumbs) {
        SCOPED_TRACE(c.cy);
        HWND hwnd = Painted(c.cy, 10, 5);
        ASSERT_EQ(Rec(hwnd)->xThumb, 64);
        ExpectArt(hwnd, c.x0, 1, *c.plain, "plain thumb");
        DestroyWindow(hwnd);
    }
}

// Pressed (shown at once by the button-down, before any queued paint) and disabled thumbs
// draw the same dithered body; enabling again brings the plain one back.
TEST_F(TrackBarPaintTest, PressedAndDisabledThumbsAreDithered)
{
    for (const ThumbCase &c : kThumbs) {
        SCOPED_TRACE(c.cy);
        HWND hwnd = Painted(c.cy, 10, 5);
        SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64, 10));
        ExpectArt(hwnd, c.x0, 1, *c.pressed, "pressed thumb");
        SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(64, 10));
        PumpMessages();
        ExpectArt(hwnd, c.x0, 1, *c.plain, "released thumb");
        EnableWindow(hwnd, FALSE);
        PumpMessages();
        ExpectArt(hwnd, c.x0, 1, *c.pressed, "disabled thumb");
        EnableWindow(hwnd, TRUE);
        PumpMessages();
        ExpectArt(hwnd, c.x0, 1, *c.plain, "enabled again");
        DestroyWindow(hwnd);
    }
}

// The channel's ends; with one spare pixel left over it ends a pixel further left.
TEST_F(TrackBarPaintTest, ChannelEnds)
{
    struct Case {
        int cx, cy, nSpan, nPos, y0;
        std::vector<std::string> left, right;  // columns 3..9 and cx-10..cx-1
    };
    const Case cases[] = {
        {129, 30, 10, 5, 8,
         {".......", "....SSS", "....STT", "....S..", "....HHH", "......."},
         {"..........", "SSSH......", "TT.H......", "...H......", "HHHH......", ".........."}},
        {124, 30, 4, 2, 8,
         {".......", "....SSS", "....STT", "....S..", "....HHH", "......."},
         {"..........", "SSSH......", "TT.H......", "...H......", "HHHH......", ".........."}},
        {124, 30, 3, 1, 8,  // bSparePixel
         {".......", "....SSS", "....STT", "....S..", "....HHH", "......."},
         {"..........", "SSH.......", "T.H.......", "..H.......", "HHH.......", ".........."}},
        {129, 20, 10, 5, 5,
         {".......", ".SSSSSS", ".STTTTT", ".S.....", ".HHHHHH", "......."},
         {"..........", "SSSSSSH...", "TTTTT.H...", "......H...", "HHHHHHH...", ".........."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy << " span " << c.nSpan);
        HWND hwnd = Painted(c.cy, c.nSpan, c.nPos, c.cx);
        EXPECT_EQ(Rec(hwnd)->bSparePixel, c.nSpan == 3);
        ExpectArt(hwnd, 3, c.y0, c.left, "left end");
        ExpectArt(hwnd, c.cx - 10, c.y0, c.right, "right end");
        DestroyWindow(hwnd);
    }
}

// The ticks found on the screen: the column and length of every run of window-text pixels
// starting on the tick row, which must be the only marks between the thumb's rows and the
// bottom.
std::vector<std::pair<int, int>> TicksOnScreen(HWND hwnd, int cx, int yt, int cy)
{
    std::vector<std::pair<int, int>> ticks;
    std::vector<std::string> art = ScreenArt(hwnd, 0, yt - 1, cx, cy - yt + 1);
    for (int x = 0; x < cx; x++) {
        EXPECT_EQ(art[0][x], '.') << "above the ticks, column " << x;
        int n = 0;
        while (1 + n < (int)art.size() && art[1 + n][x] == 'T')
            n++;
        for (size_t r = 1 + n; r < art.size(); r++)
            EXPECT_EQ(art[r][x], '.') << "column " << x << " row " << yt - 1 + (int)r;
        if (n)
            ticks.push_back({x, n});
    }
    return ticks;
}

TEST_F(TrackBarPaintTest, TicksAndMark)
{
    typedef std::vector<std::pair<int, int>> Ticks;
    struct Case {
        const char *what;
        int cx, cy;
        LPARAM range;
        int bTicks, nFreq;
        LPARAM mark;  // 0: none set
        Ticks ticks;  // (column, length)
    };
    const Case cases[] = {
        // Relative 0..20: short ticks at 0 and 10 (absolute 5 and 15), long at both ends.
        {"5..25 every 10", 129, 30, MAKELPARAM(5, 25), 1, 10, 0, {{12, 4}, {64, 3}, {117, 4}}},
        {"bTicks 2 draws no short ticks", 129, 30, MAKELPARAM(5, 25), 2, 10, 0, {{12, 4}, {117, 4}}},
        {"a mark on the minimum adds nothing", 129, 30, MAKELPARAM(5, 25), 1, 10, 5, {{12, 4}, {64, 3}, {117, 4}}},
        {"a mark at 15 is a long tick", 129, 30, MAKELPARAM(5, 25), 1, 10, 15, {{12, 4}, {64, 4}, {117, 4}}},
        {"a mark without short ticks", 129, 30, MAKELPARAM(5, 25), 0, 10, 20, {{12, 4}, {90, 4}, {117, 4}}},
        {"interval 0: long ticks only", 129, 30, MAKELPARAM(5, 25), 1, 0, 0, {{12, 4}, {117, 4}}},
        {"interval -10 as 10", 129, 30, MAKELPARAM(5, 25), 1, -10, 0, {{12, 4}, {64, 3}, {117, 4}}},
        {"small set (22 high: the long ticks reach row 20)", 129, 22, MAKELPARAM(5, 25), 1, 10, 0, {{7, 4}, {64, 3}, {122, 4}}},
        // 0..40 on 10 pixels: four values per column, two short ticks on each.
        {"compressed", 34, 30, MAKELPARAM(0, 40), 1, 2, 0,
         {{12, 4}, {13, 3}, {14, 3}, {15, 3}, {16, 3}, {17, 3}, {18, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 4}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HWND hwnd = Create(c.cx, c.cy);
        Cmd(hwnd, TBC_SETRANGE, c.range);
        Cmd(hwnd, TBC_SETTICKS, c.bTicks);
        Cmd(hwnd, TBC_SETTICKFREQ, c.nFreq);
        if (c.mark) {
            EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, c.mark), 1);
        }
        Cmd(hwnd, TBC_SETPOS, LOWORD(c.range));
        PumpMessages();
        int yt = c.cy >= 23 ? 24 : 17;
        EXPECT_EQ(TicksOnScreen(hwnd, c.cx, yt, c.cy), c.ticks);
        DestroyWindow(hwnd);
    }
}

// Ticks over a span near 2^31 on the compressed scale: 2^31 - 2 values on 105 pixels are
// n = 20259280 values per column, so every column holds a multiple of a small interval; a
// paint draws one tick per column (and costs one step per column, not one per value).
TEST_F(TrackBarPaintTest, TicksOfASpanNear2To31)
{
    typedef std::vector<std::pair<int, int>> Ticks;
    Ticks everyColumn = {{12, 4}};
    for (int x = 13; x < 117; x++)
        everyColumn.push_back({x, 3});
    everyColumn.push_back({117, 4});
    struct Case {
        const char *what;
        int nFreq;
        Ticks ticks;
    };
    const Case cases[] = {
        {"interval 1: a tick on every column", 1, everyColumn},
        {"interval 3", 3, everyColumn},
        {"interval -1", -1, everyColumn},
        // Multiples 7e8, 14e8 and 21e8 at 12 + 34, 12 + 69, 12 + 103.
        {"interval 700000000", 700000000, {{12, 4}, {46, 3}, {81, 3}, {115, 3}, {117, 4}}},
        {"interval 2^30", 1 << 30, {{12, 4}, {64, 3}, {117, 4}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HWND hwnd = Create(129, 30);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 1));
        Cmd(hwnd, TBC_SETRANGEMAX, INT_MAX - 1);
        ASSERT_EQ(Rec(hwnd)->nScale, 20259280);
        Cmd(hwnd, TBC_SETTICKS, 1);
        Cmd(hwnd, TBC_SETTICKFREQ, c.nFreq);
        Cmd(hwnd, TBC_SETPOS, 0);
        PumpMessages();
        EXPECT_EQ(TicksOnScreen(hwnd, 129, 24, 30), c.ticks);
        DestroyWindow(hwnd);
    }
}

// The whole client is opaque, the host around it untouched.
TEST_F(TrackBarPaintTest, PaintsAllOfItsClientAndNothingElse)
{
    HWND hwnd = Painted(30, 10, 5);
    std::vector<std::string> art = ScreenArt(m_hwndHost, 9, 9, 131, 32);
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 131; x++) {
            bool bInside = x >= 1 && x <= 129 && y >= 1 && y <= 30;
            if (bInside)
                EXPECT_NE(art[y][x], 'x') << x << ", " << y;
            else
                EXPECT_EQ(art[y][x], 'x') << x << ", " << y;
        }
    }
    EXPECT_EQ(art[1].substr(1, 129), std::string(129, '.'));
    DestroyWindow(hwnd);
}

// The dotted focus rectangle inverts every other pixel of the creation-time client's edge,
// starting at its top-left corner; losing the focus takes it away. The width is odd: Windows
// frames the rectangle with a checker brush aligned to the DC's origin, Wine with an
// alternate pen whose dots start at the right end of the top edge; they agree for odd widths. Widened after creation,
// the control keeps the rectangle, the channel and the track of its first size.
TEST_F(TrackBarPaintTest, FocusRectangleAlongCreationClient)
{
    HWND hwnd = Painted(30, 10, 5);
    SetWindowPos(hwnd, NULL, 0, 0, 160, 30, SWP_NOMOVE | SWP_NOZORDER);
    HWND hwndOther = CreateControl(QV_TRACKBAR_CLASS, 10, 50, 129, 30);
    SetFocus(hwnd);
    PumpMessages();
    EXPECT_EQ(Rec(hwnd)->bFocus, 1);
    auto Dotted = [](int n, int nPhase) {
        std::string s;
        for (int i = 0; i < n; i++)
            s += (i + nPhase) % 2 ? '.' : '*';
        return s;
    };
    std::vector<std::string> art = ScreenArt(hwnd, 0, 0, 160, 30);
    EXPECT_EQ(art[0], Dotted(129, 0) + std::string(31, '.'));
    EXPECT_EQ(art[29], Dotted(129, 1) + std::string(31, '.'));
    std::string left, right, beyond;
    for (int y = 0; y < 30; y++) {
        left += art[y][0];
        right += art[y][128];
        beyond += art[y][159];
    }
    EXPECT_EQ(left, Dotted(30, 0));
    EXPECT_EQ(right.substr(0, 9), Dotted(9, 0));  // above the channel's right end
    EXPECT_EQ(beyond, std::string(30, '.'));
    EXPECT_EQ(art[10].substr(118, 42), "TTT.H.....*" + std::string(31, '.'));  // channel end, focus dot

    SetFocus(hwndOther);
    PumpMessages();
    EXPECT_EQ(Rec(hwnd)->bFocus, 0);
    art = ScreenArt(hwnd, 0, 0, 160, 30);
    EXPECT_EQ(art[0], std::string(160, '.'));
    EXPECT_EQ(art[29], std::string(160, '.'));
    EXPECT_EQ(art[2][0], '.');
}

}  // namespace
