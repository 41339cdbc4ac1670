// The ink meter's record and its WM_USER commands: defaults, every code's row, clamping,
// WM_ENABLE, bad input, repaint requests and the click notification.
#include <climits>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "inkmeter_fixture.h"

namespace inkmeter_test {
namespace {

// Every field that a command may write, printed where two records differ.
std::string Diff(const InkMeterData &e, const InkMeterData &a)
{
    std::ostringstream s;
    for (int i = 0; i < IM_SLOTS; i++)
        if (e.anInk[i] != a.anInk[i])
            s << " anInk[" << i << "] " << e.anInk[i] << "/" << a.anInk[i];
#define FIELD(f) \
    if (e.f != a.f) \
        s << " " #f " " << (long long)(intptr_t)e.f << "/" << (long long)(intptr_t)a.f;
    FIELD(nDispCode) FIELD(bEnabled) FIELD(hInstRes) FIELD(nSlot) FIELD(nHeightPct)
    FIELD(bShowLabel) FIELD(nCtrlId) FIELD(bAlignBottom) FIELD(bOverlayEmpty) FIELD(bOverlayOn)
    FIELD(hPalette) FIELD(crBack) FIELD(bOpaque) FIELD(bGreyBlack) FIELD(rcClient.left)
    FIELD(rcClient.top) FIELD(rcClient.right) FIELD(rcClient.bottom)
#undef FIELD
    return s.str();
}

// The block every row is sent with: distinct words, two levels out of range.
InkMeterParams TestBlock()
{
    InkMeterParams b;
    for (int i = 0; i < IM_SLOTS; i++)
        b.anInk[i] = 20 + i;
    b.anInk[0] = 4;
    b.anInk[2] = 130;
    b.anInk[3] = -5;
    b.hInstRes = 0x5678;
    b.nSlot = 6;
    b.nHeightPct = 80;
    b.nOption1 = 2;
    b.nOption2 = 42;
    return b;
}

HINSTANCE Module(DWORD w)
{
    return (HINSTANCE)(UINT_PTR)w;
}

// Levels 1 to 14 limited to 0..100; the selector and slots 15 on stay as they are.
void Clamp(InkMeterData &e)
{
    for (int i = 1; i <= 14; i++)
        e.anInk[i] = e.anInk[i] < 0 ? 0 : e.anInk[i] > 100 ? 100 : e.anInk[i];
}

using Change = std::function<void(InkMeterData &)>;

struct Row {
    int code;
    int selector;  // anInk[0] before the command
    DisplayFamily family;
    Change change;  // what the row writes, before clamping
    bool clamps;
};

void Colors(InkMeterData &e, int n, std::function<int(int)> value)
{
    for (int i = 2; i <= 1 + n; i++)
        e.anInk[i] = value(i);
}

const InkMeterParams B = TestBlock();
int FromBlock(int i) { return B.anInk[i]; }

void AsSetupSlot(InkMeterData &e)
{
    e.anInk[0] = 4;
    e.anInk[6] = 0;
    e.hInstRes = Module(0x5678);
    e.nSlot = 6;
    e.nHeightPct = 80;
    e.bAlignBottom = 2;
    e.nCtrlId = 42;
}

void AsColorSetup(InkMeterData &e)
{
    e.anInk[0] = 4;
    e.hInstRes = Module(21);
    Colors(e, 6, [](int) { return 0; });
}

const Row kRows[] = {
    {IMC_BLACK_SETUP, 1, FAMILY_BLACK_COLUMN, [](InkMeterData &e) { e.anInk[1] = 0; e.anInk[0] = 4; e.hInstRes = Module(21); }, true},
    {IMC_BLACK_LEVEL, 1, FAMILY_BLACK_COLUMN, [](InkMeterData &e) { e.anInk[1] = 21; }, true},
    {IMC_BLACK_LOW, 1, FAMILY_BLACK_COLUMN, [](InkMeterData &e) { e.anInk[1] = 5; }, false},
    {IMC_BLACK_EMPTY, 1, FAMILY_BLACK_COLUMN, [](InkMeterData &e) { e.anInk[1] = 0; }, false},
    {IMC_BLANK4, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    // Code 5 clears six levels whatever the selector before it.
    {IMC_COLOR_SETUP, 7, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 1, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 2, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 3, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 4, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 5, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 6, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_SETUP, 8, FAMILY_MULTI_BAR, AsColorSetup, true},
    {IMC_COLOR_LEVELS, 4, FAMILY_MULTI_BAR, [](InkMeterData &e) { Colors(e, 5, FromBlock); }, true},
    {IMC_COLOR_LEVELS, 7, FAMILY_MULTI_BAR, [](InkMeterData &e) { Colors(e, 6, FromBlock); }, true},
    {IMC_COLOR_LOW, 3, FAMILY_PAIR_BAR, [](InkMeterData &e) { Colors(e, 5, FromBlock); }, true},
    {IMC_COLOR_LOW, 6, FAMILY_MULTI_BAR, [](InkMeterData &e) { Colors(e, 5, [](int) { return 5; }); }, true},
    {IMC_COLOR_LOW, 7, FAMILY_MULTI_BAR, [](InkMeterData &e) { Colors(e, 6, [](int) { return 5; }); }, true},
    {IMC_COLOR_EMPTY, 5, FAMILY_QUAD_BAR, [](InkMeterData &e) { Colors(e, 5, [](int) { return 0; }); }, false},
    {IMC_COLOR_EMPTY, 2, FAMILY_PAIR_BAR, [](InkMeterData &e) { Colors(e, 5, [](int) { return 0; }); }, false},
    {IMC_INK_SETUP, 1, FAMILY_SLOT_COLUMN, [](InkMeterData &e) { e.anInk[0] = 4; e.hInstRes = Module(21); e.anInk[4] = 0; }, true},
    {IMC_INK_LEVEL, 3, FAMILY_SLOT_COLUMN, [](InkMeterData &e) { e.anInk[3] = -5; }, true},
    {IMC_INK_LOW, 4, FAMILY_SLOT_COLUMN, [](InkMeterData &e) { e.anInk[4] = 24; }, true},
    {IMC_INK_EMPTY, 4, FAMILY_SLOT_COLUMN, [](InkMeterData &e) { e.anInk[4] = 0; }, false},
    {IMC_SLOT_SETUP, 1, FAMILY_SCALED_COLUMN, AsSetupSlot, true},
    {IMC_SLOT_LEVEL, 1, FAMILY_SCALED_COLUMN, [](InkMeterData &e) { e.anInk[3] = -5; }, true},
    {IMC_SLOT_LOW, 1, FAMILY_SCALED_COLUMN, [](InkMeterData &e) { e.anInk[3] = -5; e.bShowLabel = 2; }, true},
    {IMC_SLOT_EMPTY, 1, FAMILY_SCALED_COLUMN, [](InkMeterData &e) { e.anInk[3] = 0; }, false},
    {IMC_HIDE_LABEL, 1, FAMILY_NONE, [](InkMeterData &e) { e.bShowLabel = 0; }, false},
    {IMC_SLOT_OVERLAY, 1, FAMILY_SCALED_COLUMN, [](InkMeterData &e) { e.anInk[3] = -5; e.bOverlayOn = 2; e.bOverlayEmpty = 42; }, true},
    {IMC_BLACK_OVERLAY, 1, FAMILY_BLACK_COLUMN, [](InkMeterData &e) { e.anInk[1] = 21; e.bOverlayOn = 2; e.bOverlayEmpty = 42; }, true},
    {IMC_COLOR_OVERLAY, 8, FAMILY_QUAD_BAR, [](InkMeterData &e) { Colors(e, 5, FromBlock); e.bOverlayOn = 2; e.bOverlayEmpty = 42; }, true},
    {IMC_BLANK21, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    {IMC_BLANK22, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    {IMC_BLANK23, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    {IMC_BLANK24, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    {IMC_BLANK25, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    {IMC_SET_BACKCOLOR, 1, FAMILY_NONE, [](InkMeterData &e) { e.bOpaque = 1; e.crBack = 4; }, false},
    {IMC_GREY_BLACK, 1, FAMILY_NONE, [](InkMeterData &e) { e.bGreyBlack = 1; }, false},
    {IMC_TANK_SETUP, 1, FAMILY_TANK, AsSetupSlot, true},
    {IMC_TANK_LEVEL, 1, FAMILY_TANK, [](InkMeterData &e) { e.anInk[3] = -5; }, true},
    {IMC_TANK_LOW, 1, FAMILY_TANK, [](InkMeterData &e) { e.anInk[3] = -5; e.bShowLabel = 2; }, true},
    {IMC_TANK_EMPTY, 1, FAMILY_TANK, [](InkMeterData &e) { e.anInk[3] = 0; }, false},
    {IMC_TANK_OVERLAY, 1, FAMILY_TANK, [](InkMeterData &e) { e.anInk[3] = -5; e.bOverlayOn = 2; e.bOverlayEmpty = 42; }, true},
    {IMC_TANK_FLAT, 1, FAMILY_TANK, [](InkMeterData &e) { e.anInk[3] = -5; e.anInk[1] = 21; e.bOverlayOn = 2; e.bOverlayEmpty = 42; e.bShowLabel = 0; }, true},
    {40, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
    {-1, 1, FAMILY_NONE, [](InkMeterData &) {}, false},
};

class InkMeterCommands : public InkMeterTest {
protected:
    void SetUp() override { Create(70, 100); }

    // A known record state: every level 50 but level 9 at 120, which only a clamp repairs;
    // disabled, so that the command's enabling shows; every option a command may write at a
    // value that no row writes, so that a row's write shows even after another row wrote it.
    void Baseline(int selector)
    {
        InkMeterData &d = Record();
        for (int i = 1; i <= IM_LAST_LEVEL; i++)
            d.anInk[i] = 50;
        d.anInk[9] = 120;
        d.anInk[0] = selector;
        d.anInk[20] = 77;
        d.nSlot = 3;
        d.bEnabled = 0;
        d.hInstRes = Module(0x9999);
        d.nHeightPct = 91;
        d.bAlignBottom = 92;
        d.nCtrlId = 93;
        d.bShowLabel = 94;
        d.bOverlayOn = 95;
        d.bOverlayEmpty = 96;
        d.crBack = RGB(9, 7, 5);
        d.bOpaque = 0;
        d.bGreyBlack = 0;
    }
};

TEST_F(InkMeterCommands, CreationDefaults)
{
    const InkMeterData &d = Record();
    for (int i = 0; i < IM_SLOTS; i++)
        EXPECT_EQ(d.anInk[i], 0) << i;
    EXPECT_EQ(d.nDispCode, 0);
    EXPECT_EQ(d.bEnabled, 1);
    EXPECT_EQ(d.rcClient.left, 0);
    EXPECT_EQ(d.rcClient.top, 0);
    EXPECT_EQ(d.rcClient.right, 70);
    EXPECT_EQ(d.rcClient.bottom, 100);
    EXPECT_EQ(d.hInstRes, nullptr);
    EXPECT_EQ(d.nCtrlId, -1);
    EXPECT_EQ(d.bShowLabel, 1);
    EXPECT_EQ(d.crBack, (COLORREF)0x808000);
    EXPECT_EQ(d.bOpaque, 0);
    EXPECT_EQ(d.bGreyBlack, 0);
    EXPECT_EQ(d.bAlignBottom, 0);
    EXPECT_EQ(d.bOverlayOn, 0);
    EXPECT_EQ(d.bOverlayEmpty, 0);
    EXPECT_NE(d.hPalette, nullptr);
    EXPECT_EQ(d.nSlot, 0);
    EXPECT_EQ(d.nHeightPct, 0);
}

// Each row with the block where a host keeps it, and with a copy at the top of the address
// space, where a 64-bit host's block may lie above 4 GB: the whole pointer is read.
TEST_F(InkMeterCommands, EveryCodeWritesItsRow)
{
    InkMeterParams *pHigh = (InkMeterParams *)VirtualAlloc(NULL, sizeof(InkMeterParams),
                                                           MEM_COMMIT | MEM_RESERVE | MEM_TOP_DOWN, PAGE_READWRITE);
    ASSERT_NE(pHigh, nullptr);
    if (sizeof(void *) == 8) {
        EXPECT_GE((unsigned long long)(UINT_PTR)pHigh, 0x100000000ull);
    }
    *pHigh = B;
    for (const InkMeterParams *pBlock : {&B, (const InkMeterParams *)pHigh}) {
        for (const Row &row : kRows) {
            SCOPED_TRACE(testing::Message() << "code " << row.code << " selector " << row.selector
                                            << ", block at " << (const void *)pBlock);
            Baseline(row.selector);
            InkMeterData expected = Record();
            expected.nDispCode = row.code;
            expected.bEnabled = 1;
            row.change(expected);
            if (row.clamps)
                Clamp(expected);

            EXPECT_EQ(Send((WPARAM)(INT_PTR)row.code, pBlock), 0);
            EXPECT_EQ(Diff(expected, Record()), "");
            EXPECT_EQ(GetDisplayFamily(Record()), row.family);
        }
    }
    VirtualFree(pHigh, 0, MEM_RELEASE);
}

// The one level each family shows, on records whose levels differ so that an index one off
// at either end of a set gives another result: every level 80 but those a case sets.
TEST(InkMeterLevels, ShownLevelOfEveryFamily)
{
    struct {
        const char *what;
        int code, selector, slot;
        std::vector<std::pair<int, int>> levels;  // (index, level) over the 80s
        int shown;
    } cases[] = {
        {"black column", IMC_BLACK_OVERLAY, 3, 0, {{1, 33}, {3, 2}}, 33},
        {"set 7: the last of six levels", IMC_COLOR_LEVELS, 7, 0, {{7, 12}, {8, 3}, {1, 4}}, 12},
        {"set 7, checkered", IMC_COLOR_OVERLAY, 7, 0, {{2, 14}, {8, 3}}, 14},
        {"set 4: three levels", IMC_COLOR_LEVELS, 4, 0, {{4, 20}, {5, 3}}, 20},
        {"set 6: five levels", IMC_COLOR_SETUP, 6, 0, {{6, 30}, {7, 3}}, 30},
        {"set 9: anInk[2] .. anInk[9]", IMC_COLOR_EMPTY, 9, 0, {{9, 7}, {10, 3}}, 7},
        {"set 1: n <= 2 shows anInk[2]", IMC_COLOR_LEVELS, 1, 0, {{2, 44}, {1, 3}, {3, 2}}, 44},
        {"set 0", IMC_COLOR_LOW, 0, 0, {{2, 45}, {3, 2}}, 45},
        {"set -5", IMC_COLOR_OVERLAY, -5, 0, {{2, 46}, {3, 2}}, 46},
        {"pair 2: the lower of anInk[2] and anInk[5]", IMC_COLOR_LEVELS, 2, 0,
         {{5, 15}, {2, 60}, {3, 1}, {4, 1}, {6, 1}}, 15},
        {"pair 2, the other one lower", IMC_COLOR_LOW, 2, 0, {{2, 10}, {5, 60}, {3, 1}}, 10},
        {"pair 3: anInk[3] and anInk[6]", IMC_COLOR_OVERLAY, 3, 0, {{6, 25}, {2, 1}, {4, 1}, {5, 1}, {7, 1}}, 25},
        {"quad 5: anInk[2] .. anInk[5]", IMC_COLOR_LEVELS, 5, 0, {{5, 22}, {6, 1}, {1, 1}}, 22},
        {"quad 8", IMC_COLOR_EMPTY, 8, 0, {{2, 18}, {6, 1}}, 18},
        {"slot column: anInk[selector]", IMC_INK_LEVEL, 3, 5, {{3, 37}, {5, 2}}, 37},
        {"scaled column: anInk[nSlot]", IMC_SLOT_LEVEL, 3, 9, {{9, 41}, {3, 2}}, 41},
        {"tank: anInk[nSlot]", IMC_TANK_LEVEL, 3, 9, {{9, 42}, {3, 2}}, 42},
        // The first and the last level are levels; set 20 reaches past them, where no level
        // is (read as 0).
        {"slot column: ink 1", IMC_INK_LEVEL, 1, 5, {{1, 36}, {5, 2}}, 36},
        {"slot column: ink 14", IMC_INK_LEVEL, 14, 5, {{14, 35}, {5, 2}}, 35},
        {"scaled column: slot 1", IMC_SLOT_LEVEL, 3, 1, {{1, 34}, {3, 2}}, 34},
        {"tank: slot 14", IMC_TANK_LEVEL, 3, 14, {{14, 43}, {3, 2}}, 43},
        {"pair 3 does not reach 14", IMC_COLOR_LEVELS, 3, 0, {{3, 61}, {6, 62}, {14, 1}}, 61},
        {"set 14: anInk[2] .. anInk[14]", IMC_COLOR_LEVELS, 14, 0, {{14, 9}}, 9},
        {"set 20: past the last level", IMC_COLOR_LEVELS, 20, 0, {{14, 9}}, 0},
        {"no gauge", IMC_BLANK4, 3, 9, {{9, 42}, {3, 2}}, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        InkMeterData d = {};
        d.nDispCode = c.code;
        d.anInk[0] = c.selector;
        d.nSlot = c.slot;
        for (int i = 1; i <= 14; i++)
            d.anInk[i] = 80;
        for (auto [i, v] : c.levels)
            d.anInk[i] = v;
        EXPECT_EQ(GetShownLevel(d), c.shown);
    }
}

// The ink colour table: the colour of ink number anInk[0] for the slot, scaled and tank
// families; black for any other number and for the other families; light grey for ink 1
// only under IMC_SLOT_OVERLAY with bGreyBlack exactly 1; the button face when disabled.
TEST(InkMeterLevels, InkColours)
{
    const COLORREF kTable[15] = {
        kBlack, kBlack, RGB(0, 255, 255), RGB(255, 0, 255), RGB(255, 255, 0), RGB(128, 255, 255),
        RGB(255, 128, 255), RGB(128, 128, 0), RGB(128, 128, 128), RGB(255, 0, 80), RGB(80, 0, 255),
        RGB(192, 192, 192), RGB(196, 196, 196), RGB(255, 150, 0), RGB(60, 255, 0),
    };
    InkMeterData d = {};
    d.bEnabled = 1;
    for (int code : {IMC_INK_SETUP, IMC_INK_LEVEL, IMC_INK_LOW, IMC_INK_EMPTY, IMC_SLOT_SETUP, IMC_SLOT_LEVEL,
                     IMC_SLOT_LOW, IMC_SLOT_EMPTY, IMC_SLOT_OVERLAY, IMC_TANK_SETUP, IMC_TANK_LEVEL,
                     IMC_TANK_LOW, IMC_TANK_EMPTY, IMC_TANK_OVERLAY, IMC_TANK_FLAT}) {
        d.nDispCode = code;
        for (int n = 0; n <= 14; n++) {
            d.anInk[0] = n;
            EXPECT_EQ(GetInkColor(d), kTable[n]) << "code " << code << " ink " << n;
        }
        for (int n : {15, 16, 63, 64, -1, INT_MIN, INT_MAX}) {
            d.anInk[0] = n;
            EXPECT_EQ(GetInkColor(d), kBlack) << "code " << code << " ink " << n;
        }
    }
    for (int code : {IMC_BLACK_SETUP, IMC_BLACK_LEVEL, IMC_BLACK_LOW, IMC_BLACK_EMPTY, IMC_BLACK_OVERLAY,
                     IMC_COLOR_SETUP, IMC_COLOR_LEVELS, IMC_COLOR_LOW, IMC_COLOR_EMPTY, IMC_COLOR_OVERLAY,
                     IMC_BLANK4, IMC_HIDE_LABEL, IMC_SET_BACKCOLOR, 40, -1}) {
        d.nDispCode = code;
        d.anInk[0] = 3;
        EXPECT_EQ(GetInkColor(d), kBlack) << "code " << code;
    }
    struct {
        int code, ink, greyBlack;
        COLORREF cr;
    } grey[] = {
        {IMC_SLOT_OVERLAY, 1, 1, RGB(192, 192, 192)}, {IMC_SLOT_OVERLAY, 1, 0, kBlack},
        {IMC_SLOT_OVERLAY, 1, 2, kBlack},             {IMC_SLOT_LEVEL, 1, 1, kBlack},
        {IMC_TANK_LEVEL, 1, 1, kBlack},               {IMC_INK_LEVEL, 1, 1, kBlack},
        {IMC_SLOT_OVERLAY, 2, 1, RGB(0, 255, 255)},
    };
    for (auto c : grey) {
        d.nDispCode = c.code;
        d.anInk[0] = c.ink;
        d.bGreyBlack = c.greyBlack;
        EXPECT_EQ(GetInkColor(d), c.cr) << "code " << c.code << " ink " << c.ink << " grey " << c.greyBlack;
    }
    d.bGreyBlack = 0;
    d.bEnabled = 0;
    for (int code : {IMC_INK_LEVEL, IMC_SLOT_OVERLAY, IMC_TANK_LEVEL, IMC_BLACK_SETUP}) {
        d.nDispCode = code;
        d.anInk[0] = 2;
        EXPECT_EQ(GetInkColor(d), GetSysColor(COLOR_BTNFACE)) << "disabled, code " << code;
    }
}

// The bar colours of each ink set, left to right; white for every bar past a set's last, for
// a negative index and for a set outside the table.
TEST(InkMeterLevels, BarColours)
{
    const COLORREF C = RGB(0, 255, 255), LC = RGB(128, 255, 255), M = RGB(255, 0, 255);
    const COLORREF LM = RGB(255, 128, 255), Y = RGB(255, 255, 0), DY = RGB(128, 128, 0), K = kBlack;
    struct {
        int set;
        std::vector<COLORREF> bars;
    } cases[] = {
        {2, {C, LC}}, {3, {M, LM}}, {4, {C, M, Y}}, {5, {C, Y, K, M}},
        {6, {C, LC, M, LM, Y}}, {7, {C, LC, M, LM, DY, Y}}, {8, {K, M, C, Y}},
        {1, {}}, {9, {}}, {0, {}}, {-1, {}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.set);
        InkMeterData d = {};
        d.nDispCode = IMC_COLOR_LEVELS;
        d.anInk[0] = c.set;
        for (size_t i = 0; i < c.bars.size(); i++)
            EXPECT_EQ(GetBarColor(d, (int)i), c.bars[i]) << i;
        EXPECT_EQ(GetBarColor(d, (int)c.bars.size()), kWhite);
        EXPECT_EQ(GetBarColor(d, 6), kWhite);
        EXPECT_EQ(GetBarColor(d, -1), kWhite);
    }
}

TEST_F(InkMeterCommands, NullBlockReadsNothing)
{
    // Every code that reads the block, with lParam NULL: only the display code and the
    // enabling change.
    for (int code : {IMC_BLACK_SETUP, IMC_BLACK_LEVEL, IMC_COLOR_SETUP, IMC_COLOR_LEVELS, IMC_INK_SETUP, IMC_INK_LEVEL, IMC_INK_LOW, IMC_SLOT_SETUP, IMC_SLOT_LEVEL, IMC_SLOT_LOW, IMC_SLOT_OVERLAY, IMC_BLACK_OVERLAY, IMC_COLOR_OVERLAY, IMC_SET_BACKCOLOR, IMC_TANK_SETUP, IMC_TANK_LEVEL, IMC_TANK_LOW, IMC_TANK_OVERLAY, IMC_TANK_FLAT}) {
        SCOPED_TRACE(code);
        Baseline(3);
        InkMeterData expected = Record();
        expected.nDispCode = code;
        expected.bEnabled = 1;
        Send(code, NULL);
        EXPECT_EQ(Diff(expected, Record()), "");
    }
    // Code 7 reads the block only for the pair sets; otherwise it writes 5 without it.
    Baseline(3);
    InkMeterData expected = Record();
    expected.nDispCode = IMC_COLOR_LOW;
    expected.bEnabled = 1;
    Send(IMC_COLOR_LOW, NULL);
    EXPECT_EQ(Diff(expected, Record()), "");
}

TEST_F(InkMeterCommands, CodesThatNeedNoBlock)
{
    Send(IMC_BLACK_SETUP, &B);
    Send(IMC_BLACK_LOW, NULL);
    EXPECT_EQ(Record().anInk[1], 5);
    EXPECT_EQ(GetDisplayFamily(Record()), FAMILY_BLACK_COLUMN);
    Record().anInk[0] = 4;
    Send(IMC_COLOR_LOW, NULL);
    for (int i = 2; i <= 6; i++)
        EXPECT_EQ(Record().anInk[i], 5) << i;
    for (int code : {IMC_BLACK_LOW, IMC_BLACK_EMPTY, IMC_BLANK4, IMC_COLOR_EMPTY, IMC_INK_EMPTY, IMC_SLOT_EMPTY, IMC_HIDE_LABEL, IMC_BLANK21, IMC_BLANK22, IMC_BLANK23, IMC_BLANK24, IMC_BLANK25, IMC_GREY_BLACK, 34, 1000}) {
        Send(code, NULL);
        EXPECT_EQ(Record().nDispCode, code);
    }
}

TEST_F(InkMeterCommands, LevelsAreClampedToPercent)
{
    struct {
        int in, out;
    } cases[] = {{130, 100}, {-5, 0}, {250, 100}, {-7, 0}, {0, 0}, {55, 55}, {100, 100}, {101, 100}, {-1, 0}};
    InkMeterParams b = {};
    for (auto c : cases) {
        b.anInk[1] = c.in;
        Send(IMC_BLACK_LEVEL, &b);
        EXPECT_EQ(Record().anInk[1], c.out) << c.in;
    }
    // The first colour level and the last level, stored through their slots.
    for (int slot : {2, 14})
        for (auto c : cases) {
            b.nSlot = slot;
            b.anInk[slot] = c.in;
            Send(IMC_SLOT_SETUP, &b);
            Send(IMC_SLOT_LEVEL, &b);
            EXPECT_EQ(Record().anInk[slot], c.out) << "slot " << slot << ": " << c.in;
        }
    // Selector and slots beyond the levels are stored as given.
    b.anInk[0] = 250;
    b.nSlot = 15;
    b.anInk[15] = -7;
    Send(IMC_SLOT_SETUP, &b);
    Send(IMC_SLOT_LEVEL, &b);
    EXPECT_EQ(Record().anInk[0], 250);
    EXPECT_EQ(Record().anInk[15], -7);
}

TEST_F(InkMeterCommands, SlotSetupWithSlotZeroClearsTheSelector)
{
    InkMeterParams b = {};
    b.anInk[0] = 3;
    b.nSlot = 0;
    Send(IMC_SLOT_SETUP, &b);
    EXPECT_EQ(Record().anInk[0], 0);
    EXPECT_EQ(Record().nSlot, 0);
}

TEST_F(InkMeterCommands, SlotIndexOutsideTheTableTouchesNothing)
{
    for (int slot : {64, 65, 70, -1, -1000, 1 << 30}) {
        SCOPED_TRACE(slot);
        InkMeterParams b = TestBlock();
        b.nSlot = slot;
        Baseline(1);
        InkMeterData expected = Record();
        AsSetupSlot(expected);
        expected.anInk[6] = 50;  // slot 6 is not the one named
        expected.nSlot = slot;
        expected.nDispCode = IMC_SLOT_SETUP;
        expected.bEnabled = 1;
        Clamp(expected);
        Send(IMC_SLOT_SETUP, &b);
        EXPECT_EQ(Diff(expected, Record()), "");

        for (int code : {IMC_SLOT_LEVEL, IMC_SLOT_LOW, IMC_SLOT_EMPTY, IMC_SLOT_OVERLAY, IMC_TANK_LEVEL, IMC_TANK_LOW, IMC_TANK_EMPTY, IMC_TANK_OVERLAY, IMC_TANK_FLAT}) {
            SCOPED_TRACE(code);
            InkMeterData before = Record();
            Send(code, &b);
            EXPECT_EQ(Record().nDispCode, code);
            for (int i = 2; i < IM_SLOTS; i++)
                EXPECT_EQ(Record().anInk[i], before.anInk[i]) << i;
            EXPECT_EQ(GetShownLevel(Record()), 0);
        }
        // The selector as slot (codes 9 to 12).
        b.anInk[0] = slot;
        Baseline(1);
        InkMeterData before = Record();
        for (int code : {IMC_INK_SETUP, IMC_INK_LEVEL, IMC_INK_LOW, IMC_INK_EMPTY}) {
            Send(code, &b);
            for (int i = 1; i < IM_SLOTS; i++)
                EXPECT_EQ(Record().anInk[i], i == 9 ? 100 : before.anInk[i]) << code << " " << i;
            EXPECT_EQ(Record().anInk[0], slot);
            EXPECT_EQ(GetShownLevel(Record()), 0);
        }
    }
}

TEST_F(InkMeterCommands, ColourLevelCountFollowsTheSet)
{
    InkMeterParams b = {};
    for (int i = 2; i <= 8; i++)
        b.anInk[i] = 10 * i;
    for (int set : {4, 7}) {
        Record().anInk[0] = set;
        for (int i = 2; i <= 8; i++)
            Record().anInk[i] = 1;
        Send(IMC_COLOR_LEVELS, &b);
        int n = set == 7 ? 6 : 5;
        for (int i = 2; i <= 8; i++)
            EXPECT_EQ(Record().anInk[i], i <= 1 + n ? 10 * i : 1) << set << " " << i;
    }
}

TEST_F(InkMeterCommands, EnableStoresWParamAndDisablingEmptiesTheLevels)
{
    InkMeterParams b = TestBlock();
    Send(IMC_SLOT_SETUP, &b);
    for (int i = 1; i <= IM_LAST_LEVEL; i++)
        Record().anInk[i] = 40 + i;
    Record().anInk[15] = 9;
    InkMeterData before = Record();

    EXPECT_EQ(SendMessageA(hwndMeter, WM_ENABLE, 0, 0), 0);
    EXPECT_EQ(Record().bEnabled, 0);
    for (int i = 1; i <= IM_LAST_LEVEL; i++)
        EXPECT_EQ(Record().anInk[i], 0) << i;
    EXPECT_EQ(Record().anInk[0], before.anInk[0]);
    EXPECT_EQ(Record().anInk[15], 9);
    EXPECT_EQ(Record().nCtrlId, before.nCtrlId);
    EXPECT_EQ(Record().nSlot, before.nSlot);
    EXPECT_EQ(Record().nDispCode, before.nDispCode);

    // Enabling again keeps the levels empty; any nonzero value is stored as it is.
    SendMessageA(hwndMeter, WM_ENABLE, 2, 0);
    EXPECT_EQ(Record().bEnabled, 2);
    EXPECT_EQ(Record().anInk[6], 0);

    SendMessageA(hwndMeter, WM_ENABLE, 0, 0);
    Send(IMC_BLANK4, NULL);
    EXPECT_EQ(Record().bEnabled, 1);
}

// Where WPARAM is 64 bits wide, the whole value counts: a code above 32 bits is a code above
// 33 (cut to its low word, 0x100000001 would set the black level), and a nonzero WM_ENABLE
// flag with a low word of 0 enables and keeps the levels.
TEST_F(InkMeterCommands, WideWParamIsComparedWhole)
{
    if (sizeof(WPARAM) < 8)
        GTEST_SKIP() << "WPARAM is 32 bits wide here";
    const WPARAM kHigh = (WPARAM)1 << (4 * sizeof(WPARAM));  // 2^32
    for (WPARAM code : {kHigh | IMC_BLACK_LEVEL, kHigh | IMC_SET_BACKCOLOR, kHigh | IMC_SLOT_SETUP, ~(WPARAM)0}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        Baseline(3);
        InkMeterData expected = Record();
        expected.bEnabled = 1;
        EXPECT_EQ(Send(code, &B), 0);
        EXPECT_GT((UINT)Record().nDispCode, (UINT)IMC_LAST);
        expected.nDispCode = Record().nDispCode;
        EXPECT_EQ(Diff(expected, Record()), "");
        EXPECT_EQ(GetDisplayFamily(Record()), FAMILY_NONE);
    }
    Baseline(3);
    Record().bEnabled = 1;
    SendMessageA(hwndMeter, WM_ENABLE, kHigh, 0);
    EXPECT_NE(Record().bEnabled, 0);
    EXPECT_EQ(Record().anInk[5], 50);
    SendMessageA(hwndMeter, WM_ENABLE, kHigh | 2, 0);
    EXPECT_EQ(Record().bEnabled, 2);
}

TEST_F(InkMeterCommands, DestroyFreesThePalette)
{
    HPALETTE hPal = Record().hPalette;
    ASSERT_NE(GetObjectType(hPal), 0u);
    DestroyWindow(hwndMeter);
    hwndMeter = NULL;
    EXPECT_EQ(GetObjectType(hPal), 0u);
}


TEST_F(InkMeterCommands, TransparentControlIsRepaintedThroughItsParent)
{
    UpdateWindow(hwndParent);
    Send(IMC_BLACK_LOW, NULL);
    RECT rc;
    ASSERT_TRUE(GetUpdateRect(hwndParent, &rc, FALSE));
    EXPECT_EQ(rc.left, rcMeter.left);
    EXPECT_EQ(rc.top, rcMeter.top);
    EXPECT_EQ(rc.right, rcMeter.right);
    EXPECT_EQ(rc.bottom, rcMeter.bottom);
    // The parent does not clip its children, so the control is part of the invalid area.
    EXPECT_TRUE(GetUpdateRect(hwndMeter, &rc, FALSE));
    // With the erase flag: the parent gets WM_ERASEBKGND, where a parent may paint the
    // background that shows through the control.
    {
        MsgRecorder rec;
        rec.Watch(hwndParent, SEQ_ROLE_PARENT);
        rec.KeepOnly({WM_ERASEBKGND});
        UpdateWindow(hwndParent);
        EXPECT_EQ(rec.Count(WM_ERASEBKGND, SEQ_ROLE_PARENT), 1);
    }
    // Disabling asks for the same repaint.
    UpdateWindow(hwndParent);
    SendMessageA(hwndMeter, WM_ENABLE, 0, 0);
    EXPECT_TRUE(GetUpdateRect(hwndParent, &rc, FALSE));
}

TEST_F(InkMeterCommands, OpaqueControlIsRepaintedByItself)
{
    InkMeterParams b = {};
    b.anInk[0] = RGB(1, 2, 3);
    Send(IMC_SET_BACKCOLOR, &b);
    UpdateWindow(hwndParent);
    Send(IMC_BLACK_LOW, NULL);
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(hwndParent, &rc, FALSE));
    ASSERT_TRUE(GetUpdateRect(hwndMeter, &rc, FALSE));
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 70);
    EXPECT_EQ(rc.bottom, 100);
    // With the erase flag: the control gets WM_ERASEBKGND (and leaves it to DefWindowProcA).
    {
        MsgRecorder rec;
        rec.Watch(hwndMeter);
        rec.KeepOnly({WM_ERASEBKGND});
        UpdateWindow(hwndParent);
        EXPECT_EQ(rec.Count(WM_ERASEBKGND), 1);
    }
    SendMessageA(hwndMeter, WM_ENABLE, 1, 0);
    EXPECT_FALSE(GetUpdateRect(hwndParent, &rc, FALSE));
    EXPECT_TRUE(GetUpdateRect(hwndMeter, &rc, FALSE));
}

TEST_F(InkMeterCommands, ControlWithoutParentInvalidatesItself)
{
    HWND hwnd = CreateWindowExA(0, QV_INKMETER_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 40, NULL, NULL, hLib, NULL);
    ASSERT_NE(hwnd, nullptr);
    UpdateWindow(hwnd);
    UpdateWindow(hwndParent);
    SendMessageA(hwnd, WM_USER, IMC_BLACK_LOW, 0);
    RECT rc;
    EXPECT_TRUE(GetUpdateRect(hwnd, &rc, FALSE));
    EXPECT_FALSE(GetUpdateRect(hwndParent, &rc, FALSE));
    DestroyWindow(hwnd);
}

TEST_F(InkMeterCommands, ClickNotifiesTheParentOnlyWithAControlId)
{
    MsgRecorder rec;
    rec.Watch(hwndMeter);
    rec.Watch(hwndParent, SEQ_ROLE_PARENT);
    rec.KeepOnly({WM_LBUTTONDOWN, WM_COMMAND});
    SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_SEQ(rec, "no control ID before codes 13 or 28", {WM_LBUTTONDOWN, SEQ_SENT});

    InkMeterParams b = {};
    b.anInk[0] = 3;
    b.nSlot = 3;
    b.nOption2 = 42;
    Send(IMC_SLOT_SETUP, &b);
    EXPECT_EQ(SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)), 0);
    EXPECT_SEQ(rec, "control ID 42",
               {WM_LBUTTONDOWN, SEQ_SENT},
               {WM_COMMAND, SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP | SEQ_LP, 42, (LPARAM)hwndMeter});

    // Only the low 16 bits of the ID travel, with a high word of 0.
    b.nOption2 = 0x12345;
    Send(IMC_TANK_SETUP, &b);
    SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_SEQ(rec, "control ID 0x12345",
               {WM_LBUTTONDOWN, SEQ_SENT},
               {WM_COMMAND, SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP | SEQ_LP, 0x2345, (LPARAM)hwndMeter});

    // Only -1 itself means none: IDs whose low word is 0xFFFF or 0 notify with that word.
    const struct { int nId; WPARAM wParam; } ids[] = {{65535, 0xFFFF}, {0x10000, 0}};
    for (const auto &c : ids) {
        b.nOption2 = c.nId;
        Send(IMC_SLOT_SETUP, &b);
        SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        std::string what = "control ID " + std::to_string(c.nId);
        EXPECT_SEQ(rec, what.c_str(),
                   {WM_LBUTTONDOWN, SEQ_SENT},
                   {WM_COMMAND, SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP | SEQ_LP, c.wParam,
                    (LPARAM)hwndMeter});
    }

    b.nOption2 = -1;
    Send(IMC_TANK_SETUP, &b);
    SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_SEQ(rec, "control ID -1 again", {WM_LBUTTONDOWN, SEQ_SENT});
    EXPECT_EQ(Sent().size(), 4u);
}

// The parent may answer the click with a command to the meter from inside its WM_COMMAND: the
// command takes effect, and the click's own handling leaves it as it is.
TEST_F(InkMeterCommands, LevelCommandFromInsideTheClickNotification)
{
    InkMeterParams b = {};
    b.anInk[0] = INK_CYAN;
    b.nSlot = 3;
    b.nOption2 = 7;
    Send(IMC_SLOT_SETUP, &b);
    MsgRecorder rec;
    rec.Watch(hwndParent, SEQ_ROLE_PARENT);
    int nCalls = 0;
    rec.On(SEQ_ROLE_PARENT, WM_COMMAND, [&](HWND, WPARAM, LPARAM) {
        InkMeterParams level = b;
        level.anInk[3] = 60;
        nCalls++;
        SendMessageA(hwndMeter, WM_USER, IMC_SLOT_LEVEL, (LPARAM)&level);
    });
    SendMessageA(hwndMeter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(nCalls, 1);
    EXPECT_EQ(Record().nDispCode, IMC_SLOT_LEVEL);
    EXPECT_EQ(Record().anInk[3], 60);
    EXPECT_EQ(Record().nCtrlId, 7);
}

}  // namespace
}  // namespace inkmeter_test
