// The classification of a display code into its display family (the public code table's
// gauge and role), and the one level a gauge shows.
#include "inkmeter.h"

DisplayFamily GetDisplayFamily(const InkMeterData &data)
{
    // A stored code is the host's wParam as 32 bits; the table answers for every value.
    DisplayFamily family = (DisplayFamily)QvInkCodeInfo((UINT)data.nDispCode).bGauge;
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
    return (CodeRole)QvInkCodeInfo((UINT)data.nDispCode).bRole;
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
