// The classification of a display code into its display family, and the one level a gauge
// shows.
#include "inkmeter.h"

DisplayFamily GetDisplayFamily(const InkMeterData &data)
{
    switch (data.nDispCode) {
    case 0: case 1: case 2: case 3: case 19:
        return FAMILY_BLACK_COLUMN;
    case 5: case 6: case 7: case 8: case 20:
        switch (data.anInk[0]) {
        case 2: case 3: return FAMILY_PAIR_BAR;
        case 5: case 8: return FAMILY_QUAD_BAR;
        default: return FAMILY_MULTI_BAR;
        }
    case 9: case 10: case 11: case 12:
        return FAMILY_SLOT_COLUMN;
    case 13: case 14: case 15: case 16: case 18:
        return FAMILY_SCALED_COLUMN;
    case 28: case 29: case 30: case 31: case 32: case 33:
        return FAMILY_TANK;
    default:  // 4, 17, 21 to 27 and every code outside 0..33
        return FAMILY_NONE;
    }
}

// The level of slot nIndex; an index that names no level (outside 1..14) reads as level 0.
int GetLevelAt(const InkMeterData &data, int nIndex)
{
    if (nIndex < INK_FIRST_LEVEL || nIndex > INK_LAST_LEVEL)
        return 0;
    return data.anInk[nIndex];
}

static int MinLevel(const InkMeterData &data, int nFirst, int nLast)
{
    int v = GetLevelAt(data, nFirst);
    // Indexes past the last level all read 0: one of them decides as well as all.
    if (nLast > INK_LAST_LEVEL + 1)
        nLast = INK_LAST_LEVEL + 1;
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
