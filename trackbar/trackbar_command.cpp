// The host's commands, the moves of the thumb and the notification to the parent.
#include "trackbar.h"

// A position inside the range becomes the new position; anything else puts the thumb on the
// minimum. No notification: the host knows what it set.
static void SetPosition(HWND hwnd, TrackBarData *ptb, int nValue)
{
    int nLow = WrapAdd(ptb->nOrigin, ptb->nMin);
    int nHigh = WrapAdd(ptb->nOrigin, ptb->nMax);
    if (nLow <= nValue && nValue <= nHigh)
        ptb->nPos = WrapSub(nValue, ptb->nOrigin);
    else
        ptb->nPos = ptb->nMin;
    ptb->xThumb = ValueToPixel(ptb, ptb->nPos, 0);
    InvalidateInParent(hwnd);
}

static LRESULT SetMark(TrackBarData *ptb, int nValue)
{
    ptb->nMark = WrapSub(nValue, ptb->nOrigin);
    if (!IsNegativeSpan(ptb) && ptb->nMin <= ptb->nMark && ptb->nMark <= ptb->nMax)
        return 1;
    ptb->nMark = -1;
    return 0;
}

LRESULT TrackBarCommand(HWND hwnd, UINT uCode, LPARAM lParam)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    int nArg = (int)(DWORD)lParam;  // the host passes 32-bit words
    switch (uCode) {
    case TBC_SETRANGE:
    case TBC_SETRANGEMAX:
        // The position and the picture stay: the host sets the position after the range.
        TrackBarSetRange(ptb, (int)uCode, (UINT)nArg);
        TrackBarRescale(hwnd, ptb);
        return 0;
    case TBC_SETPAGESIZE:
        ptb->nPageSize = nArg;
        return 0;
    case TBC_SETPOS:
        SetPosition(hwnd, ptb, nArg);
        return 0;
    case TBC_GETPOS:
        return WrapAdd(ptb->nOrigin, ptb->nPos);
    case TBC_SETTICKS:
        ptb->bTicks = nArg;
        return 0;
    case TBC_SETMARK:
        return SetMark(ptb, nArg);
    case TBC_SETTICKFREQ:
        ptb->nTickFreq = nArg;
        return 0;
    case TBC_STEP:
        if (nArg == TBSTEP_TOWARD_MIN)
            MoveAndNotify(hwnd, ptb, MOVE_LINE, 1);
        else if (nArg == TBSTEP_TOWARD_MAX)
            MoveAndNotify(hwnd, ptb, MOVE_LINE, -1);
        return 0;
    case TBC_GETRANGEMAX:
        return WrapAdd(ptb->nOrigin, ptb->nMax);
    case TBC_SETNOTIFYSTYLE:
        ptb->bAltNotify = TRUE;  // for the rest of the window's life
        return 0;
    default:  // 10, and 12 upward: no command
        return 0;
    }
}

// A negative direction moves toward the maximum, zero or a positive one toward the minimum.
// While the thumb is dragged, -nDirection is the pointer's distance from the thumb and every
// kind of move goes to the value nearest to the pointer.
static BOOL MoveThumb(TrackBarData *ptb, int nDirection, int nKind)
{
    int nSign;
    if (IsNegativeSpan(ptb))
        return FALSE;  // a negative span holds no position to move to
    if (nDirection < 0) {
        if (ptb->nPos == ptb->nMax)
            return FALSE;
        nSign = 1;
    } else {
        if (ptb->nPos == ptb->nMin)
            return FALSE;
        nSign = -1;
    }
    ptb->nPrevPos = ptb->nPos;
    if (ptb->bDragging == 1) {
        int v = NearestValue(ptb, (int)(0u - (UINT)nDirection));
        if (v == ptb->nPos)
            return FALSE;
        ptb->nPos = v;
    } else {
        switch (nKind) {
        case MOVE_PAGE: {
            // The page size is the host's unchecked word: the step is summed in 64 bits, so a
            // sum beyond the int range still lands on the end it passed.
            long long llPos = (long long)ptb->nPos + (long long)nSign * ptb->nPageSize;
            if (llPos > ptb->nMax)
                llPos = ptb->nMax;
            else if (llPos < ptb->nMin)
                llPos = ptb->nMin;
            ptb->nPos = (int)llPos;
            break;
        }
        case MOVE_LINE:
            ptb->nPos = WrapAdd(ptb->nPos, nSign);
            break;
        case MOVE_END:
            ptb->nPos = nDirection == 1 ? ptb->nMin : ptb->nMax;
            break;
        default:
            return FALSE;
        }
    }
    ptb->xThumb = ValueToPixel(ptb, ptb->nPos, 0);
    return TRUE;
}

// The common track bar's WM_HSCROLL code of a move (QVTBS_STDNOTIFY): negative directions go
// toward the maximum, "down" in the common control's terms.
static WORD ScrollCode(const TrackBarData *ptb, int nKind, int nDirection)
{
    if (ptb->bDragging == 1)
        return TB_THUMBTRACK;
    switch (nKind) {
    case MOVE_PAGE:
        return nDirection < 0 ? TB_PAGEDOWN : TB_PAGEUP;
    case MOVE_END:
        return nDirection == 1 ? TB_TOP : TB_BOTTOM;
    default:
        return nDirection < 0 ? TB_LINEDOWN : TB_LINEUP;
    }
}

static BOOL HasStandardNotify(HWND hwnd)
{
    return ((DWORD)GetWindowLongA(hwnd, GWL_STYLE) & QVTBS_STDNOTIFY) != 0;
}

// WM_HSCROLL in the common track bar's layout: the code in the low word, the position's low
// 16 bits in the high word for the thumb's codes (0 for the others), the full handle.
static void SendScrollCode(HWND hwnd, const TrackBarData *ptb, WORD wCode)
{
    WORD wPos = 0;
    if (wCode == TB_THUMBTRACK || wCode == TB_THUMBPOSITION)
        wPos = LOWORD((UINT)WrapAdd(ptb->nOrigin, ptb->nPos));
    SendMessageA(GetParent(hwnd), WM_HSCROLL, MAKEWPARAM(wCode, wPos), (LPARAM)hwnd);
}

// Repaints the band the thumb crossed at once, then tells the parent: its WM_HSCROLL handler
// sees the new position and the new picture.
static void NotifyParent(HWND hwnd, TrackBarData *ptb, WORD wCode)
{
    RECT rc;
    if (ptb->nPos == ptb->nPrevPos)
        return;
    GetMoveBand(ptb, ptb->nPrevPos, ptb->nPos, &rc);
    RedrawWindow(hwnd, &rc, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    // The paint went through the window's procedure, which a host's subclass may answer by
    // destroying the control; the callers see the record gone, as after the notification.
    if (GetTrackBarData(hwnd) != ptb)
        return;
    if (HasStandardNotify(hwnd)) {
        SendScrollCode(hwnd, ptb, wCode);
        return;
    }
    WORD wPos = LOWORD((UINT)WrapAdd(ptb->nOrigin, ptb->nPos));
    HWND hParent = GetParent(hwnd);
    if (ptb->bAltNotify)
        SendMessageA(hParent, WM_HSCROLL, MAKEWPARAM(wPos, TBN_ALTLAYOUT), (LPARAM)hwnd);
    else
        SendMessageA(hParent, WM_HSCROLL, 0, MAKELPARAM(wPos, (WORD)(UINT_PTR)hwnd));
}

void MoveAndNotify(HWND hwnd, TrackBarData *ptb, int nKind, int nDirection)
{
    if (MoveThumb(ptb, nDirection, nKind))
        NotifyParent(hwnd, ptb, ScrollCode(ptb, nKind, nDirection));
}

// A press (mouse or key) that ends with a release sending TB_ENDTRACK.
void BeginTracking(HWND hwnd, TrackBarData *ptb)
{
    if (HasStandardNotify(hwnd))
        ptb->bEndPending = TRUE;
}

// The release: TB_THUMBPOSITION after a drag, then TB_ENDTRACK, so that a host commits the
// value once. Nothing without a pending press, nor in the other layouts.
void EndTracking(HWND hwnd, TrackBarData *ptb, BOOL bDragged)
{
    if (!ptb->bEndPending)
        return;
    ptb->bEndPending = FALSE;
    if (!HasStandardNotify(hwnd))
        return;
    if (bDragged) {
        SendScrollCode(hwnd, ptb, TB_THUMBPOSITION);
        if (GetTrackBarData(hwnd) != ptb)
            return;  // the parent destroyed the control in its WM_HSCROLL
    }
    SendScrollCode(hwnd, ptb, TB_ENDTRACK);
}

// A value set by a client (a screen reader's "set value"): clamped to the range, then moved
// to and told to the parent as a keyboard move is. A negative span holds no position to move
// to; a value equal to the position sends nothing, as a key at the end of the range does.
void MoveToValue(HWND hwnd, TrackBarData *ptb, int nValue)
{
    if (IsNegativeSpan(ptb))
        return;
    int nLow = WrapAdd(ptb->nOrigin, ptb->nMin);
    int nHigh = WrapAdd(ptb->nOrigin, ptb->nMax);
    int nTarget = nValue < nLow ? nLow : nValue > nHigh ? nHigh : nValue;
    ptb->nPrevPos = ptb->nPos;
    ptb->nPos = WrapSub(nTarget, ptb->nOrigin);
    ptb->xThumb = ValueToPixel(ptb, ptb->nPos, 0);
    // In the common layout, the code of a key's step in the move's direction.
    NotifyParent(hwnd, ptb, ScrollCode(ptb, MOVE_LINE, WrapSub(ptb->nPos, ptb->nPrevPos) > 0 ? -1 : 1));
}
