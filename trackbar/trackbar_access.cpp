// What a screen reader reads of a track bar: a slider whose value is the absolute position,
// focusable while enabled and unavailable while disabled (as WM_ENABLE last said, which is
// also what its thumb shows).
#include "accessible.h"
#include "trackbar.h"

void TrackBarAccState(const void *pRecord, AccState *pState)
{
    const TrackBarData *ptb = (const TrackBarData *)pRecord;
    pState->nRole = ROLE_SYSTEM_SLIDER;
    pState->dwState = ptb->bEnabled ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE;
    pState->bHasValue = TRUE;
    pState->nValue = WrapAdd(ptb->nOrigin, ptb->nPos);
    pState->bPercent = FALSE;
    pState->nDescription = ACC_DESC_NONE;
    pState->nChildren = 0;
    pState->nChildRole = 0;
    pState->dwChildState = 0;
}
