// What a screen reader reads of a track bar: a slider whose value is the absolute position,
// focusable while enabled and unavailable while disabled (as WM_ENABLE last said, which is
// also what its thumb shows). Its three parts, left to right, are those of the system's
// track bar: the "Page left" push button (the client area left of the thumb, in the thumb's
// rows), the "Position" indicator (the thumb) and the "Page right" push button; pressing a
// page part pages the bar as a click there does.
#include "accessible.h"
#include "trackbar.h"

#define TB_PART_PAGE_LEFT 0
#define TB_PART_POSITION 1
#define TB_PART_PAGE_RIGHT 2
#define TB_PARTS 3

static void SetPart(AccState *pState, int i, LONG nRole, LPCSTR pszName, int nAction, int xLeft, int xRight,
                    const RECT *prcThumb)
{
    pState->anChildRole[i] = nRole;
    pState->apszChildName[i] = pszName;
    pState->anChildLevel[i] = 0;
    pState->anChildAction[i] = nAction;
    SetRect(&pState->arcChild[i], xLeft, prcThumb->top, xRight < xLeft ? xLeft : xRight, prcThumb->bottom);
}

void TrackBarAccState(const void *pRecord, AccState *pState)
{
    const TrackBarData *ptb = (const TrackBarData *)pRecord;
    // The part is the thumb as drawn, its right column and its point included (a press takes
    // the thumb without them).
    ThumbShape shape = GetThumbShape(ptb);
    RECT rcThumb;
    SetRect(&rcThumb, shape.xLeft, shape.yTop, shape.xRight + 1, shape.yPoint + 1);
    pState->nRole = ROLE_SYSTEM_SLIDER;
    pState->dwState = ptb->bEnabled ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE;
    pState->bHasValue = TRUE;
    pState->nValue = WrapAdd(ptb->nOrigin, ptb->nPos);
    pState->bPercent = FALSE;
    pState->bSettable = TRUE;
    pState->nRangeMin = WrapAdd(ptb->nOrigin, ptb->nMin);
    // A negative span holds only its minimum.
    pState->nRangeMax = IsNegativeSpan(ptb) ? pState->nRangeMin : WrapAdd(ptb->nOrigin, ptb->nMax);
    pState->nLargeChange = ptb->nPageSize;
    pState->nSmallChange = 1;
    pState->nDescription = ACC_DESC_NONE;
    pState->nChildren = TB_PARTS;
    pState->dwChildState = ptb->bEnabled ? 0 : STATE_SYSTEM_UNAVAILABLE;
    pState->bChildValues = FALSE;
    SetPart(pState, TB_PART_PAGE_LEFT, ROLE_SYSTEM_PUSHBUTTON, "Page left", ACC_DO_PAGE_LEFT, ptb->rcClient.left,
            rcThumb.left, &rcThumb);
    SetPart(pState, TB_PART_POSITION, ROLE_SYSTEM_INDICATOR, "Position", ACC_DO_NONE, rcThumb.left, rcThumb.right,
            &rcThumb);
    SetPart(pState, TB_PART_PAGE_RIGHT, ROLE_SYSTEM_PUSHBUTTON, "Page right", ACC_DO_PAGE_RIGHT, rcThumb.right,
            ptb->rcClient.right, &rcThumb);
}

// Each action is a press and its release, as a click or a key is: in the common layout
// (QVTBS_STDNOTIFY) the move's code, then TB_ENDTRACK. A press of the user's that is still
// held keeps its own release.
void TrackBarAccAction(HWND hwnd, int nAction, int nValue)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    BOOL bPress = !ptb->bEndPending;
    if (bPress)
        BeginTracking(hwnd, ptb);
    if (nAction == ACC_DO_SETVALUE)
        MoveToValue(hwnd, ptb, nValue);
    else if (nAction == ACC_DO_PAGE_LEFT || nAction == ACC_DO_PAGE_RIGHT)
        MoveAndNotify(hwnd, ptb, MOVE_PAGE, nAction == ACC_DO_PAGE_LEFT ? 1 : -1);
    if (bPress && GetTrackBarData(hwnd) == ptb)
        EndTracking(hwnd, ptb, FALSE);
}
