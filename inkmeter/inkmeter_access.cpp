// What a screen reader reads of an ink meter: a progress bar whose value is the level the
// gauge shows ("55%"); for an ink set, one progress bar per bar, named by its ink's colour,
// with that ink's own level; the description "low" or "empty" of the overlay the display code
// asks for; read-only, and unavailable while the control draws itself disabled.
#include "accessible.h"
#include "inkmeter.h"
#include "inkmeter_overlay.h"

static int OverlayDescription(const InkMeterData &data)
{
    if (!OverlayWanted(data))
        return ACC_DESC_NONE;
    return GetOverlayBase(data) == IDB_OVERLAY_LOW ? ACC_DESC_LOW : ACC_DESC_EMPTY;
}

void InkMeterAccState(const void *pRecord, AccState *pState)
{
    const InkMeterData &data = *(const InkMeterData *)pRecord;
    DisplayFamily family = GetDisplayFamily(data);
    DWORD dwState = STATE_SYSTEM_READONLY | (data.bEnabled ? 0 : STATE_SYSTEM_UNAVAILABLE);
    pState->nRole = ROLE_SYSTEM_PROGRESSBAR;
    pState->dwState = dwState;
    pState->bHasValue = family != FAMILY_NONE;  // the background-only codes show no level
    pState->nValue = GetShownLevel(data);
    pState->bPercent = TRUE;
    pState->nDescription = OverlayDescription(data);
    pState->bSettable = FALSE;
    pState->nRangeMin = 0;
    pState->nRangeMax = 100;
    pState->nLargeChange = 0;
    pState->nSmallChange = 0;
    pState->dwChildState = dwState;
    pState->bChildValues = TRUE;
    pState->nChildren = 0;
    if (IsInkSetFamily(family))
        pState->nChildren = GetInkSetBars(data);
    if (pState->nChildren > ACC_MAX_CHILDREN)
        pState->nChildren = ACC_MAX_CHILDREN;
    for (int i = 0; i < pState->nChildren; i++) {
        pState->anChildRole[i] = ROLE_SYSTEM_PROGRESSBAR;
        pState->apszChildName[i] = GetBarInkName(data, i);
        pState->anChildAction[i] = ACC_DO_NONE;
        pState->anChildLevel[i] = GetBarLevel(data, i);
        pState->arcChild[i] = GetBarRect(data, i);
    }
}
