// The classification of a display code into its display family, and the one level a gauge
// shows.
#include "inkmeter.h"

DisplayFamily GetDisplayFamily(const InkMeterData &data)
{
    switch (data.nDispCode) {
    case IMC_BLACK_SETUP: case IMC_BLACK_LEVEL: case IMC_BLACK_LOW: case IMC_BLACK_EMPTY:
    case IMC_BLACK_OVERLAY:
        return FAMILY_BLACK_COLUMN;
    case IMC_COLOR_SETUP: case IMC_COLOR_LEVELS: case IMC_COLOR_LOW: case IMC_COLOR_EMPTY:
    case IMC_COLOR_OVERLAY:
        switch (data.anInk[0]) {
        case INKSET_CYAN_PAIR: case INKSET_MAGENTA_PAIR: return FAMILY_PAIR_BAR;
        case INKSET_CYKM: case INKSET_KMCY: return FAMILY_QUAD_BAR;
        default: return FAMILY_MULTI_BAR;
        }
    case IMC_INK_SETUP: case IMC_INK_LEVEL: case IMC_INK_LOW: case IMC_INK_EMPTY:
        return FAMILY_SLOT_COLUMN;
    case IMC_SLOT_SETUP: case IMC_SLOT_LEVEL: case IMC_SLOT_LOW: case IMC_SLOT_EMPTY:
    case IMC_SLOT_OVERLAY:
        return FAMILY_SCALED_COLUMN;
    case IMC_TANK_SETUP: case IMC_TANK_LEVEL: case IMC_TANK_LOW: case IMC_TANK_EMPTY:
    case IMC_TANK_OVERLAY: case IMC_TANK_FLAT:
        return FAMILY_TANK;
    default:  // 4, 17, 21 to 27 and every code outside 0..33
        return FAMILY_NONE;
    }
}

// The level of slot nIndex; an index that names no level (outside 1..14) reads as level 0.
int GetLevelAt(const InkMeterData &data, int nIndex)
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
        return MinLevel(data, 2, n);  // n <= 2 gives anInk[2]
    case FAMILY_PAIR_BAR: {
        int a = GetLevelAt(data, n), b = GetLevelAt(data, n + 3);
        return a < b ? a : b;
    }
    case FAMILY_SLOT_COLUMN:
        return GetLevelAt(data, n);
    case FAMILY_SCALED_COLUMN:
    case FAMILY_TANK:
        return GetLevelAt(data, data.nSlot);
    case FAMILY_QUAD_BAR:
        return MinLevel(data, 2, 5);
    default:
        return 0;
    }
}

// The level of bar i of an ink set: the levels that GetShownLevel compares, left to right.
int GetBarLevel(const InkMeterData &data, int i)
{
    int n = data.anInk[0];
    if (GetDisplayFamily(data) == FAMILY_PAIR_BAR)
        return GetLevelAt(data, i == 0 ? n : n + 3);
    return GetLevelAt(data, 2 + i);
}
