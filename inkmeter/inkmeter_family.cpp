// The classification of a display code into its display family, and the one level a gauge
// shows.
#include "inkmeter.h"

// Every display code by its gauge and its part in that gauge's row; the colour codes' gauge
// is refined by the ink set (GetDisplayFamily).
struct CodeClass {
    DisplayFamily family;
    CodeRole role;
};

static CodeClass ClassifyCode(int nCode)
{
    switch (nCode) {
    case IMC_BLACK_SETUP: return {FAMILY_BLACK_COLUMN, CODE_SETUP};
    case IMC_BLACK_LEVEL: return {FAMILY_BLACK_COLUMN, CODE_LEVEL};
    case IMC_BLACK_LOW: return {FAMILY_BLACK_COLUMN, CODE_LOW};
    case IMC_BLACK_EMPTY: return {FAMILY_BLACK_COLUMN, CODE_EMPTY};
    case IMC_BLACK_OVERLAY: return {FAMILY_BLACK_COLUMN, CODE_OVERLAY};
    case IMC_COLOR_SETUP: return {FAMILY_MULTI_BAR, CODE_SETUP};
    case IMC_COLOR_LEVELS: return {FAMILY_MULTI_BAR, CODE_LEVEL};
    case IMC_COLOR_LOW: return {FAMILY_MULTI_BAR, CODE_LOW};
    case IMC_COLOR_EMPTY: return {FAMILY_MULTI_BAR, CODE_EMPTY};
    case IMC_COLOR_OVERLAY: return {FAMILY_MULTI_BAR, CODE_OVERLAY};
    case IMC_INK_SETUP: return {FAMILY_SLOT_COLUMN, CODE_SETUP};
    case IMC_INK_LEVEL: return {FAMILY_SLOT_COLUMN, CODE_LEVEL};
    case IMC_INK_LOW: return {FAMILY_SLOT_COLUMN, CODE_LOW};
    case IMC_INK_EMPTY: return {FAMILY_SLOT_COLUMN, CODE_EMPTY};
    case IMC_SLOT_SETUP: return {FAMILY_SCALED_COLUMN, CODE_SETUP};
    case IMC_SLOT_LEVEL: return {FAMILY_SCALED_COLUMN, CODE_LEVEL};
    case IMC_SLOT_LOW: return {FAMILY_SCALED_COLUMN, CODE_LOW};
    case IMC_SLOT_EMPTY: return {FAMILY_SCALED_COLUMN, CODE_EMPTY};
    case IMC_SLOT_OVERLAY: return {FAMILY_SCALED_COLUMN, CODE_OVERLAY};
    case IMC_TANK_SETUP: return {FAMILY_TANK, CODE_SETUP};
    case IMC_TANK_LEVEL: return {FAMILY_TANK, CODE_LEVEL};
    case IMC_TANK_LOW: return {FAMILY_TANK, CODE_LOW};
    case IMC_TANK_EMPTY: return {FAMILY_TANK, CODE_EMPTY};
    case IMC_TANK_OVERLAY: return {FAMILY_TANK, CODE_OVERLAY};
    case IMC_TANK_FLAT: return {FAMILY_TANK, CODE_FLAT};
    default:  // IMC_BLANK4, IMC_HIDE_LABEL, IMC_BLANK21 to IMC_GREY_BLACK, every code outside
              // 0..IMC_LAST
        return {FAMILY_NONE, CODE_NONE};
    }
}

DisplayFamily GetDisplayFamily(const InkMeterData &data)
{
    DisplayFamily family = ClassifyCode(data.nDispCode).family;
    if (family != FAMILY_MULTI_BAR)
        return family;
    switch (data.anInk[0]) {
    case INKSET_CYAN_PAIR: case INKSET_MAGENTA_PAIR: return FAMILY_PAIR_BAR;
    case INKSET_CYKM: case INKSET_KMCY: return FAMILY_QUAD_BAR;
    default: return FAMILY_MULTI_BAR;
    }
}

CodeRole GetCodeRole(const InkMeterData &data)
{
    return ClassifyCode(data.nDispCode).role;
}

BOOL IsCheckeredStyle(const InkMeterData &data)
{
    return GetCodeRole(data) == CODE_OVERLAY;
}

// The level of slot nIndex; an index that names no level (outside 1..14) reads as level 0.
static int GetLevelAt(const InkMeterData &data, int nIndex)
{
    if (nIndex < IM_FIRST_LEVEL || nIndex > IM_LAST_LEVEL)
        return 0;
    return data.anInk[nIndex];
}

static int MinLevel(const InkMeterData &data, int nFirst, int nLast)
{
    int v = GetLevelAt(data, nFirst);
    // Indexes past the last level all read 0: one of them decides as well as all.
    if (nLast > IM_LAST_LEVEL + 1)
        nLast = IM_LAST_LEVEL + 1;
    for (int i = nFirst + 1; i <= nLast; i++) {
        int w = GetLevelAt(data, i);
        if (w < v)
            v = w;
    }
    return v;
}

int GetShownLevel(const InkMeterData &data)
{
    int n = data.anInk[0];
    switch (GetDisplayFamily(data)) {
    case FAMILY_BLACK_COLUMN:
        return data.anInk[1];
    case FAMILY_MULTI_BAR:
        return MinLevel(data, IMW_FIRST_COLOR, n);  // n <= 2 gives the first colour's level
    case FAMILY_PAIR_BAR: {
        int a = GetLevelAt(data, INKSET_BAR_WORD(n, 0));
        int b = GetLevelAt(data, INKSET_BAR_WORD(n, 1));
        return a < b ? a : b;
    }
    case FAMILY_SLOT_COLUMN:
        return GetLevelAt(data, n);
    case FAMILY_SCALED_COLUMN:
    case FAMILY_TANK:
        return GetLevelAt(data, data.nSlot);
    case FAMILY_QUAD_BAR:
        return MinLevel(data, IMW_FIRST_COLOR, IMW_FIRST_COLOR + 3);
    default:
        return 0;
    }
}

// The level of bar i of an ink set: the levels that GetShownLevel compares, left to right.
int GetBarLevel(const InkMeterData &data, int i)
{
    return GetLevelAt(data, INKSET_BAR_WORD(data.anInk[0], i));
}
