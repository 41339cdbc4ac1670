// Where the overlay picture and the label strip go: the placement strategies on records, in a
// window of 70 x 100 (A = 0, 0, 70, 98) unless a case says otherwise, with the host's module.
#include <cstring>

#include "overlay_fixture.h"

namespace overlay_test {
namespace {

// One placement: the record's state before PlaceOverlay, and what it must leave.
struct Place {
    const char *name;
    int code;
    RECT rcPlace = {5, 16, 68, 97};  // the column body of a 70 x 100 control
    int u = 11;
    int yLevel = 89;
    int cx = 70, cy = 100;
    HMODULE (*module)() = OverlayModule;
    int alignBottom = 0, showLabel = 1, overlayOn = 0, overlayEmpty = 0, cyFree = 0;
    int cxBefore = 0;
    // expected
    int result = PLACE_DONE, placement = 0, id = IDB_OVERLAY_LOW, side = 32;
    int yOverlay = 0, yLabel = 0;

    Place(const char *n, int c) : name(n), code(c) {}
    Place &P(int l, int t, int r, int b) { SetRect(&rcPlace, l, t, r, b); return *this; }
    Place &U(int v) { u = v; return *this; }
    Place &Level(int y) { yLevel = y; return *this; }
    Place &Window(int w, int h) { cx = w; cy = h; return *this; }
    Place &Module(HMODULE (*m)()) { module = m; return *this; }
    Place &Align(int v) { alignBottom = v; return *this; }
    Place &Label(int v) { showLabel = v; return *this; }
    Place &Overlay(int on, int empty) { overlayOn = on; overlayEmpty = empty; return *this; }
    Place &Free(int v) { cyFree = v; return *this; }
    Place &SideBefore(int v) { cxBefore = v; return *this; }
    Place &Gives(int r, int c, int i, int s, int yo, int yl)
    {
        result = r; placement = c; id = i; side = s; yOverlay = yo; yLabel = yl;
        return *this;
    }
};

InkMeterData RecordFor(const Place &c)
{
    InkMeterData d = NewRecord(c.code, c.module(), c.cx, c.cy);
    d.yLevel = c.yLevel;
    d.bAlignBottom = c.alignBottom;
    d.bShowLabel = c.showLabel;
    d.bOverlayOn = c.overlayOn;
    d.bOverlayEmpty = c.overlayEmpty;
    d.cyFree = c.cyFree;
    d.cxOverlay = c.cxBefore;
    d.nPlacement = d.yOverlay = d.yLabel = -7;  // shows whether anything wrote them
    return d;
}

const int E = IDB_OVERLAY_EMPTY;
const int L = IDB_OVERLAY_LOW;

const Place kPlaces[] = {
    // The reference layouts of a 70 x 100 control (u = 11, 32 x 32 first candidates).
    Place("low ink, level line low", IMC_INK_LOW).Level(89).Gives(PLACE_DONE, 0, L, 32, 33, 18),
    Place("low ink, full gauge", IMC_INK_LOW).Level(16).Gives(PLACE_FALLBACK, 33, L, 32, 33, 0),
    Place("low slot, short gauge", IMC_SLOT_LOW).P(5, 16, 68, 56).Level(16).Free(41)
        .Gives(PLACE_DONE, 16, L, 32, 33, 65),
    Place("empty slot, short gauge", IMC_SLOT_EMPTY).P(5, 16, 68, 56).Level(16).Free(41)
        .Gives(PLACE_DONE, 13, E, 32, 18, 59),
    Place("low slot at the bottom", IMC_SLOT_LOW).P(5, 57, 68, 97).Level(57).Free(41).Align(1)
        .Gives(PLACE_DONE, 23, L, 32, 66, 18),
    // A level line less than 15 rows below P.top + 2 leaves no room for case 0.
    Place("nearly full by one row", IMC_INK_LOW).Level(32).Gives(PLACE_FALLBACK, 33, L, 32, 33, 0),
    Place("room for case 0", IMC_INK_LOW).Level(33).Gives(PLACE_DONE, 0, L, 32, 33, 18),
    Place("empty ink above the level", IMC_INK_EMPTY).Level(89).Gives(PLACE_DONE, 0, E, 32, 18, 18),
    // Code 33: bOverlayOn 1 makes it low or empty, any other nonzero value only flagged, and
    // the flagged picture is never moved down for a label.
    Place("flat tank, overlay on 1", IMC_TANK_FLAT).P(0, 0, 70, 100).U(0).Level(50).Overlay(1, 0)
        .Gives(PLACE_DONE, 0, L, 32, 17, 2),
    Place("flat tank, overlay on 2", IMC_TANK_FLAT).P(0, 0, 70, 100).U(0).Level(50).Overlay(2, 0)
        .Gives(PLACE_DONE, 0, L, 32, 2, 2),
    Place("flat tank, overlay on 2, empty", IMC_TANK_FLAT).P(0, 0, 70, 100).U(0).Level(50)
        .Overlay(2, 1).Gives(PLACE_DONE, 0, E, 32, 2, 2),
    Place("flagged slot in the fallback", IMC_SLOT_OVERLAY).Level(16).Overlay(3, 0)
        .Gives(PLACE_FALLBACK, 33, L, 32, 18, 0),
    // Without the label the fallback comes first and succeeds with result 0.
    Place("no label: fallback first", IMC_INK_LOW).Level(89).Label(0)
        .Gives(PLACE_DONE, 33, L, 32, 18, 0),
    // bAlignBottom 1 moves cases 0 and 31..34 to A.bottom - S and rules out case 11..16;
    // 2 rules out neither strategy and moves nothing.
    Place("case 0 aligned", IMC_INK_LOW).Level(89).Align(1).Gives(PLACE_DONE, 0, L, 32, 66, 18),
    Place("case 0, align 2", IMC_INK_LOW).Level(89).Align(2).Gives(PLACE_DONE, 0, L, 32, 33, 18),
    Place("below the gauge, align 2", IMC_SLOT_LOW).P(5, 16, 68, 56).Level(16).Free(41).Align(2)
        .Gives(PLACE_DONE, 16, L, 32, 33, 65),
    Place("below the gauge, align 1", IMC_SLOT_LOW).P(5, 16, 68, 56).Level(16).Free(41).Align(1)
        .Gives(PLACE_DONE, 23, L, 32, 66, 18),
    Place("above the gauge, align 2", IMC_SLOT_LOW).P(5, 57, 68, 97).Level(57).Free(41).Align(2)
        .Gives(PLACE_DONE, 23, L, 32, 66, 18),
    Place("fallback, align 1", IMC_INK_LOW).Level(16).Align(1).Gives(PLACE_FALLBACK, 34, L, 32, 66, 0),
    Place("fallback, align 2", IMC_INK_LOW).Level(16).Align(2).Gives(PLACE_FALLBACK, 34, L, 32, 31, 0),
    // The label over the picture when the free height is too short for D + 17 (case 24), or
    // when the picture reaches up to the cap (case 25).
    Place("label above the gauge top", IMC_SLOT_LOW).P(5, 57, 68, 97).Level(57).Free(33).Align(1)
        .Gives(PLACE_DONE, 24, L, 32, 66, 26),
    Place("label over the picture", IMC_SLOT_LOW).P(5, 85, 68, 97).Level(85).Free(33).Align(1)
        .Gives(PLACE_DONE, 25, L, 32, 66, 51),
    Place("no free height", IMC_SLOT_LOW).P(5, 57, 68, 97).Level(57).Free(14).Align(1)
        .Gives(PLACE_FALLBACK, 34, L, 32, 66, 0),
    // A short window: picture and label at its bottom (case 11), and the gauge ends in time.
    Place("both at the bottom", IMC_SLOT_LOW).P(5, 60, 68, 81).Level(60)
        .Gives(PLACE_DONE, 11, L, 32, 51, 83),
    // Case 11 with the gauge reaching too low fails, leaving its values; the width-and-height
    // selection then takes the 16-pixel picture, which fits under P's top (case 13).
    Place("case 11 fails, smaller fits", IMC_SLOT_LOW).P(5, 60, 68, 82).Level(60)
        .Gives(PLACE_DONE, 13, L + 8, 16, 62, 85),
    // Wider than P.right: the last candidate with the side of an earlier selection.
    Place("all candidates too wide", IMC_INK_LOW).P(5, 16, 10, 97).Level(89).SideBefore(20)
        .Gives(PLACE_DONE, 0, L + 12, 20, 33, 18),
    Place("too wide, new control", IMC_INK_LOW).P(5, 16, 10, 97).Level(89)
        .Gives(PLACE_DONE, 0, L + 12, 0, 33, 18),
    // Under the gauge (a full one, so case 0 fails), E = Y0 + S = 50: a gauge ending above E
    // puts the label under the picture (12), for the low picture both 15 lower when the window
    // reaches E + 30 (14); a gauge ending at or below E puts the label under the gauge, the low
    // picture 15 lower (15), the label under the picture when that lies lower (16).
    Place("short empty slot: label under the picture", IMC_SLOT_EMPTY).P(5, 16, 68, 40).Level(16)
        .Gives(PLACE_DONE, 12, E, 32, 18, 50),
    Place("short low slot: both 15 lower", IMC_SLOT_LOW).P(5, 16, 68, 40).Level(16)
        .Gives(PLACE_DONE, 14, L, 32, 33, 65),
    Place("low slot, label under the gauge", IMC_SLOT_LOW).P(5, 16, 68, 70).Level(16)
        .Gives(PLACE_DONE, 15, L, 32, 33, 73),
    Place("low slot, label under the gauge at E + 15", IMC_SLOT_LOW).P(5, 16, 68, 62).Level(16)
        .Gives(PLACE_DONE, 15, L, 32, 33, 65),
    Place("low slot, one row shorter: under the picture", IMC_SLOT_LOW).P(5, 16, 68, 61).Level(16)
        .Gives(PLACE_DONE, 16, L, 32, 33, 65),
    // Above a gauge at the bottom: only when A.bottom > D + S + 17 (16 + 32 + 17 = 65) does the
    // label get a place of its own; at 65 it stays at 0 (case 21).
    Place("bottom slot, A.bottom 65", IMC_SLOT_LOW).P(5, 40, 68, 64).Level(40).Free(20).Align(1).Window(70, 67)
        .Gives(PLACE_DONE, 21, L, 32, 33, 0),
    Place("bottom slot, A.bottom 66", IMC_SLOT_LOW).P(5, 40, 68, 64).Level(40).Free(20).Align(1).Window(70, 68)
        .Gives(PLACE_DONE, 24, L, 32, 34, 9),
    // The fallback alone (no label): at the top when the picture does not fit below Y0 (31),
    // at Y0 (32), and at D + A.top + 15 (34) only when A.bottom - u - 15 > S: u, not D, decides.
    Place("fallback at the top", IMC_INK_LOW).P(5, 70, 68, 97).Level(89).Label(0)
        .Gives(PLACE_DONE, 31, L, 32, 0, 0),
    Place("fallback at the top, aligned", IMC_INK_LOW).P(5, 70, 68, 97).Level(89).Label(0).Align(1)
        .Gives(PLACE_DONE, 31, L, 32, 66, 0),
    Place("fallback at Y0: 98 - 51 - 15 is not above 32", IMC_INK_LOW).P(5, 60, 68, 97).U(51).Level(89).Label(0)
        .Gives(PLACE_DONE, 32, L, 32, 62, 0),
    Place("fallback at D + 15: 98 - 50 - 15 is", IMC_INK_LOW).P(5, 60, 68, 97).U(50).Level(89).Label(0)
        .Gives(PLACE_DONE, 34, L, 32, 90, 0),
    // The limits themselves: a low picture that exactly fits between Y0 + 15 and A.bottom
    // (98 - 66 = 32) stays in case 0; a gauge ending 15 rows above A.bottom leaves room for
    // the label under it.
    Place("case 0, the picture exactly fits", IMC_INK_LOW).P(5, 49, 68, 97).Level(89)
        .Gives(PLACE_DONE, 0, L, 32, 66, 51),
    Place("label exactly fits under the gauge", IMC_SLOT_LOW).P(5, 16, 68, 83).Level(16)
        .Gives(PLACE_DONE, 15, L, 32, 33, 86),
    Place("room for picture and label under Y0: not case 11", IMC_SLOT_LOW).P(5, 49, 68, 70).Level(49)
        .Gives(PLACE_DONE, 12, L, 32, 51, 83),
    Place("case 11: the picture exactly fits above the label", IMC_SLOT_LOW).P(5, 10, 68, 30).Level(10).Window(70, 49)
        .Gives(PLACE_DONE, 11, L, 32, 0, 32),
    Place("the window exactly reaches E + 30", IMC_SLOT_LOW).P(5, 34, 68, 50).Level(34)
        .Gives(PLACE_DONE, 14, L, 32, 51, 83),
    Place("the gauge ends on E", IMC_SLOT_LOW).P(5, 16, 68, 50).Level(16).Gives(PLACE_DONE, 16, L, 32, 33, 65),
    Place("free height exactly 15", IMC_SLOT_LOW).P(5, 57, 68, 97).Level(57).Free(15).Align(1)
        .Gives(PLACE_DONE, 24, L, 32, 66, 26),
    Place("above the gauge: the picture exactly fits", IMC_SLOT_LOW).P(5, 20, 68, 46).Level(20).Free(20).Align(1)
        .Window(70, 49).Gives(PLACE_DONE, 21, L, 32, 15, 0),
    Place("free height D + 18", IMC_SLOT_LOW).P(5, 57, 68, 97).Level(57).Free(34).Align(1)
        .Gives(PLACE_DONE, 23, L, 32, 66, 18),
    Place("the picture's top on the gauge's top less D", IMC_SLOT_LOW).P(5, 82, 68, 97).Level(82).Free(33).Align(1)
        .Gives(PLACE_DONE, 25, L, 32, 66, 51),
    Place("fallback: the window exactly the picture's height", IMC_INK_LOW).P(5, 2, 68, 30).Level(2).Window(70, 34)
        .Label(0).Gives(PLACE_DONE, 31, L, 32, 0, 0),
    Place("fallback at the top after case 11 failed twice", IMC_SLOT_LOW).P(5, 70, 68, 82).Level(70)
        .Gives(PLACE_FALLBACK, 31, L, 32, 0, 83),
    Place("fallback: the picture exactly fits below Y0", IMC_INK_LOW).P(5, 64, 68, 97).Level(89).Label(0)
        .Gives(PLACE_DONE, 34, L, 32, 31, 0),
    Place("fallback: exactly room for the label's strip too", IMC_INK_LOW).P(5, 49, 68, 97).Level(89).Label(0)
        .Gives(PLACE_DONE, 33, L, 32, 51, 0),
    // The module lacks the pictures: nothing is placed and nPlacement is not written.
    Place("no pictures", IMC_INK_LOW).Level(89).Module(NoPicturesModule)
        .Gives(PLACE_NONE, -7, L + 12, 0, 0, 0),
    // The tank passes its client rectangle and u = 0: case 34 at A.top + 15.
    Place("tank, room only at the top", IMC_TANK_LOW).P(0, 0, 70, 50).U(0).Level(0).Window(70, 50)
        .Gives(PLACE_FALLBACK, 34, L, 32, 15, 0),
    Place("tank, align 2", IMC_TANK_LOW).P(0, 0, 70, 100).U(0).Level(0).Align(2)
        .Gives(PLACE_FALLBACK, 34, L, 32, 15, 0),
    // No room for the picture anywhere: the last selection (width only) stays.
    Place("window too low", IMC_INK_LOW).P(5, 2, 68, 8).Level(2).Window(70, 12)
        .Gives(PLACE_NONE, -7, L, 32, 0, 0),
};

TEST(OverlayPlacement, Cases)
{
    for (const Place &c : kPlaces) {
        SCOPED_TRACE(c.name);
        PlainWindow w(c.cx, c.cy);
        InkMeterData d = RecordFor(c);
        int result = PlaceOverlay(w.hwnd(), d, c.rcPlace, c.u);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(d.nPlacement, c.placement);
        EXPECT_EQ(d.nOverlayId, c.id);
        EXPECT_EQ(d.cxOverlay, c.side);
        EXPECT_EQ(d.yOverlay, c.yOverlay);
        EXPECT_EQ(d.yLabel, c.yLabel);
    }
}

// The predicates and the base picture of every display code.
TEST(OverlayPlacement, WhichOverlay)
{
    struct {
        int code, on, empty;
        bool low, isEmpty, flagged;
        int base;
    } cases[] = {
        {2, 0, 0, true, false, false, L},    {7, 0, 0, true, false, false, L},
        {11, 0, 0, true, false, false, L},   {15, 0, 0, true, false, false, L},
        {30, 0, 0, true, false, false, L},   {3, 0, 0, false, true, false, E},
        {8, 0, 0, false, true, false, E},    {12, 0, 0, false, true, false, E},
        {16, 0, 0, false, true, false, E},   {31, 0, 0, false, true, false, E},
        {33, 1, 0, true, false, true, L},    {33, 1, 5, false, true, true, E},
        {33, 2, 0, false, false, true, L},   {33, 2, 1, false, false, true, E},
        {33, 0, 1, false, false, false, E},  {18, 1, 0, false, false, true, L},
        {19, -1, 1, false, false, true, E},  {20, 2, 0, false, false, true, L},
        {32, 1, 1, false, false, true, E},   {18, 0, 0, false, false, false, L},
        {0, 1, 1, false, false, false, E},   {13, 1, 0, false, false, false, L},
        {28, 1, 0, false, false, false, L},  {14, 0, 0, false, false, false, L},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " on " << c.on << " empty " << c.empty);
        InkMeterData d = NewRecord(c.code, OverlayModule());
        d.bOverlayOn = c.on;
        d.bOverlayEmpty = c.empty;
        EXPECT_EQ(IsLowOverlayCode(d) != 0, c.low);
        EXPECT_EQ(IsEmptyOverlayCode(d) != 0, c.isEmpty);
        EXPECT_EQ(IsFlaggedOverlayCode(d) != 0, c.flagged);
        EXPECT_EQ(OverlayWanted(d) != 0, c.low || c.isEmpty || c.flagged);
        EXPECT_EQ(GetOverlayBase(d), c.base);
        d.bEnabled = 0;
        EXPECT_FALSE(OverlayWanted(d));
    }
}

// The label follows a placement of result 0 for the low single ink, the low slot, the low
// tank and the low pair of bars, while enabled and with bShowLabel set; no other code or set.
TEST(OverlayPlacement, LabelWanted)
{
    struct {
        int code, selector, enabled, showLabel, result;
        bool wanted;
    } cases[] = {
        {IMC_INK_LOW, 2, 1, 1, PLACE_DONE, true},       {IMC_SLOT_LOW, 2, 1, 1, PLACE_DONE, true},
        {IMC_TANK_LOW, 2, 1, 1, PLACE_DONE, true},      {IMC_COLOR_LOW, 2, 1, 1, PLACE_DONE, true},
        {IMC_COLOR_LOW, 3, 1, 1, PLACE_DONE, true},     {IMC_COLOR_LOW, 4, 1, 1, PLACE_DONE, false},
        {IMC_COLOR_LOW, 5, 1, 1, PLACE_DONE, false},    {IMC_COLOR_LOW, 7, 1, 1, PLACE_DONE, false},
        {IMC_TANK_LOW, 2, 2, 2, PLACE_DONE, true},      {IMC_TANK_LOW, 2, 0, 1, PLACE_DONE, false},
        {IMC_TANK_LOW, 2, 1, 0, PLACE_DONE, false},     {IMC_TANK_LOW, 2, 1, 1, PLACE_FALLBACK, false},
        {IMC_INK_LOW, 2, 1, 1, PLACE_NONE, false},      {IMC_BLACK_LOW, 1, 1, 1, PLACE_DONE, false},
        {IMC_INK_EMPTY, 2, 1, 1, PLACE_DONE, false},    {IMC_SLOT_EMPTY, 2, 1, 1, PLACE_DONE, false},
        {IMC_TANK_EMPTY, 2, 1, 1, PLACE_DONE, false},   {IMC_COLOR_EMPTY, 2, 1, 1, PLACE_DONE, false},
        {IMC_SLOT_OVERLAY, 2, 1, 1, PLACE_DONE, false}, {IMC_TANK_FLAT, 2, 1, 1, PLACE_DONE, false},
        {IMC_INK_LEVEL, 2, 1, 1, PLACE_DONE, false},    {IMC_TANK_LEVEL, 2, 1, 1, PLACE_DONE, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " set " << c.selector << " enabled " << c.enabled
                                        << " label " << c.showLabel << " result " << c.result);
        InkMeterData d = NewRecord(c.code, OverlayModule());
        d.anInk[0] = c.selector;
        d.bEnabled = c.enabled;
        d.bShowLabel = c.showLabel;
        EXPECT_EQ(LabelWanted(d, c.result) != 0, c.wanted);
    }
}

// Candidates that are missing or not square: a missing one is skipped, the width-only mode
// takes the width as the side and the other mode the height.
TEST(OverlayPlacement, SelectionMeasuresEachCandidate)
{
    struct {
        int mode, right, top;
        int id, side;
    } cases[] = {
        {SEL_WIDTH, 68, 16, L + 4, 34},         // 15000 is missing
        {SEL_WIDTH_HEIGHT, 68, 16, L + 4, 42},  // 98 - 16 - 17 = 65 >= 42
        {SEL_WIDTH_HEIGHT, 68, 51, L + 8, 20},  // room 30: 42 too high, 24 x 20 fits
        {SEL_WIDTH_HEIGHT, 68, 39, L + 4, 42},  // room 42: a height equal to it passes
        {SEL_WIDTH_HEIGHT, 68, 40, L + 8, 20},
        {SEL_WIDTH, 33, 16, L + 8, 24},         // 34 wider than P.right
        {SEL_WIDTH, 34, 16, L + 4, 34},         // P.right equal to the width passes
        {SEL_WIDTH, 11, 16, L + 12, 77},        // none: the last, the side kept
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " right " << c.right << " top " << c.top);
        InkMeterData d = NewRecord(IMC_INK_LOW, OddPicturesModule());
        d.cxOverlay = 77;
        RECT rcPlace = {5, c.top, c.right, 97}, rcAvail = {0, 0, 70, 98};
        SelectOverlayImage(d, rcPlace, rcAvail, c.mode);
        EXPECT_EQ(d.nOverlayId, c.id);
        EXPECT_EQ(d.cxOverlay, c.side);
    }
}

// What each strategy leaves in the record when it fails part way.
TEST(OverlayPlacement, FailingStrategiesLeaveTheirValues)
{
    RECT rcAvail = {0, 0, 70, 98};
    {
        SCOPED_TRACE("below the gauge, case 11, gauge too low");
        InkMeterData d = NewRecord(IMC_SLOT_LOW, OverlayModule());
        d.cxOverlay = 32;
        RECT rcPlace = {5, 60, 68, 82};
        EXPECT_FALSE(PlaceBelowGauge(d, rcPlace, rcAvail));
        EXPECT_EQ(d.yLabel, 83);
        EXPECT_EQ(d.yOverlay, 51);
        EXPECT_EQ(d.nPlacement, 11);
    }
    {
        SCOPED_TRACE("above the level, no room under the label");
        InkMeterData d = NewRecord(IMC_INK_LOW, OverlayModule());
        d.cxOverlay = 70;
        d.yLevel = 89;
        d.yOverlay = d.nPlacement = -7;
        RECT rcPlace = {5, 16, 68, 97};
        EXPECT_FALSE(PlaceAboveLevel(d, rcPlace, rcAvail));
        EXPECT_EQ(d.yLabel, 18);
        EXPECT_EQ(d.yOverlay, -7);
        EXPECT_EQ(d.nPlacement, -7);
    }
    {
        SCOPED_TRACE("above the gauge, picture higher than the window");
        InkMeterData d = NewRecord(IMC_SLOT_LOW, OverlayModule());
        d.cxOverlay = 84;
        d.bAlignBottom = 1;
        d.cyFree = 41;
        d.yLabel = d.nPlacement = -7;
        RECT rcPlace = {5, 57, 68, 97};
        EXPECT_FALSE(PlaceAboveGauge(d, rcPlace, rcAvail, 11));
        EXPECT_EQ(d.yLabel, 0);
        EXPECT_EQ(d.nPlacement, -7);
    }
}

// Drawing through DrawOverlay: the mask and picture land where the family puts them, on a
// sentinel surface; nothing is drawn when no overlay is wanted or none fits.
struct Drawn {
    const char *name;
    int code;
    int selector;  // anInk[0]
    int showLabel;
    int yLevel;
    RECT rcPlace;
    int u;
    int id, x, y;  // expected picture, -1: nothing drawn
};

TEST(OverlayDrawing, PictureWhereTheFamilyPutsIt)
{
    const RECT kBody = {5, 16, 68, 97};
    const Drawn cases[] = {
        // Column and bars: under the cap (D + 2), one strip lower for the label codes.
        {"low ink", IMC_INK_LOW, 2, 0, 89, kBody, 11, L, 36, 18},
        {"empty ink", IMC_INK_EMPTY, 2, 1, 89, kBody, 11, E, 36, 18},
        {"low black", IMC_BLACK_LOW, 1, 1, 89, kBody, 11, L, 36, 18},
        {"low pair of bars", IMC_COLOR_LOW, 3, 1, 89, kBody, 11, L, 36, 33},
        {"low bars, not a pair", IMC_COLOR_LOW, 4, 1, 89, kBody, 11, L, 36, 18},
        // The shortened column and the tank use yOverlay.
        {"empty slot", IMC_SLOT_EMPTY, 2, 1, 89, kBody, 11, E, 36, 18},
        {"empty slot, full", IMC_SLOT_EMPTY, 2, 1, 16, kBody, 11, E, 36, 33},
        {"empty tank", IMC_TANK_EMPTY, 2, 1, 80, {0, 0, 70, 100}, 0, E, 38, 2},
        // Nothing wanted or nothing fits.
        {"black level", IMC_BLACK_LEVEL, 1, 1, 89, kBody, 11, -1, 0, 0},
        {"slot setup", IMC_SLOT_SETUP, 2, 1, 89, kBody, 11, -1, 0, 0},
        {"tank setup", IMC_TANK_SETUP, 2, 1, 89, {0, 0, 70, 100}, 0, -1, 0, 0},
        {"black setup", IMC_BLACK_SETUP, 1, 1, 89, kBody, 11, -1, 0, 0},
    };
    const Pixels before = Uniform(70, 100, kSentinel);
    PlainWindow w(70, 100);
    for (const Drawn &c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(70, 100);
        InkMeterData d = NewRecord(c.code, OverlayModule());
        d.anInk[0] = c.selector;
        d.bShowLabel = c.showLabel;
        d.yLevel = c.yLevel;
        d.anInk[2] = d.anInk[3] = d.anInk[6] = 10;
        d.nOverlayId = d.cxOverlay = d.yOverlay = d.yLabel = d.nPlacement = -7;
        if (c.id >= 0)
            d.cxOverlay = 0;
        DrawOverlay(w.hwnd(), s.dc(), c.rcPlace, c.u, d);
        Pixels expected = before;
        if (c.id < 0) {
            for (int v : {d.nOverlayId, d.cxOverlay, d.yOverlay, d.yLabel, d.nPlacement})
                EXPECT_EQ(v, -7) << "a placement field was written";
        } else {
            Compose(expected, LoadPicture(OverlayModule(), c.id),
                    LoadPicture(OverlayModule(), c.id + IDB_OVERLAY_MASK), c.x, c.y, 32);
            EXPECT_EQ(d.nOverlayId, c.id);
        }
        Pixels actual = s.Read();
        if (c.id >= 0 && LabelWanted(d, PLACE_DONE)) {
            // The label strip is checked elsewhere; here only the picture counts.
            Pixels strip = Uniform(d.nPlacement <= 0 ? c.rcPlace.right - c.u - 6 : 70, LABEL_CY, 0);
            Paste(expected, strip, d.nPlacement <= 0 ? 7 : 0, d.yLabel);
            Paste(actual, strip, d.nPlacement <= 0 ? 7 : 0, d.yLabel);
        }
        EXPECT_TRUE(SamePixels(expected, actual));
    }
}

// A disabled control draws nothing and places nothing, and neither does a module without
// the pictures, whatever the code.
TEST(OverlayDrawing, DisabledOrNoPicturesDrawNothing)
{
    PlainWindow w(70, 100);
    const RECT kBody = {5, 16, 68, 97};
    for (int code : {IMC_INK_LOW, IMC_INK_EMPTY, IMC_SLOT_LOW, IMC_COLOR_LOW, IMC_TANK_LOW}) {
        for (bool disabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << "code " << code << (disabled ? " disabled" : " no pictures"));
            Surface s(70, 100);
            InkMeterData d = NewRecord(code, disabled ? OverlayModule() : NoPicturesModule());
            d.anInk[0] = 3;
            d.yLevel = 89;
            d.bEnabled = disabled ? 0 : 1;
            DrawOverlay(w.hwnd(), s.dc(), kBody, 11, d);
            EXPECT_TRUE(SamePixels(Uniform(70, 100, kSentinel), s.Read()));
            if (disabled) {
                EXPECT_EQ(d.nOverlayId, 0);
            }
        }
    }
}

}  // namespace
}  // namespace overlay_test
