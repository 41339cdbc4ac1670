// Mouse, keyboard, the arrow keys' own repeat, and focus of the track bar.
#include "trackbar.h"

// Bit 30 of the key data: the key was already down (the keyboard's own repeat).
#define KEY_WAS_DOWN 0x40000000u

static void TrackBarArrowKey(HWND hwnd, TrackBarData *ptb, UINT vk, LPARAM lParam);
static void StopRepeat(HWND hwnd, TrackBarData *ptb);

// A press on the thumb starts a drag; anywhere else it makes one page step toward the click.
void TrackBarLButtonDown(HWND hwnd, LPARAM lParam)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    POINT pt;
    RECT rc;
    pt.x = LOWORD(lParam);
    pt.y = HIWORD(lParam);
    GetThumbRect(ptb, &rc);
    BeginTracking(hwnd, ptb);
    if (PtInRect(&rc, pt)) {
        SetCapture(hwnd);
        // SetCapture sends WM_CAPTURECHANGED to the window that held the mouse, whose answer
        // may have been to destroy this control.
        if (GetTrackBarData(hwnd) != ptb)
            return;
        ptb->bDragging = TRUE;
        RedrawWindow(hwnd, &rc, NULL, RDW_INVALIDATE | RDW_UPDATENOW);  // the pressed look
    } else {
        // Right of the thumb's centre column toward the maximum, on it or left of it toward
        // the minimum.
        MoveAndNotify(hwnd, ptb, MOVE_PAGE, WrapSub(ptb->xThumb, pt.x));
        if (GetTrackBarData(hwnd) != ptb)
            return;  // the parent destroyed the control in its WM_HSCROLL
    }
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
}

// Ends a drag whose capture the host took away (SetCapture of another window,
// ReleaseCapture): the thumb goes back to its normal look, and the button-up that may follow
// must not release a capture held by someone else. TRUE when the drag goes on.
static BOOL KeepDragging(HWND hwnd, TrackBarData *ptb)
{
    if (ptb->bDragging != 1)
        return FALSE;
    if (GetCapture() == hwnd)
        return TRUE;
    ptb->bDragging = FALSE;
    InvalidateInParent(hwnd);
    return FALSE;
}

// While dragging, the thumb follows the pointer's column wherever the pointer is on the
// screen (the mouse is captured), measured from the window's outer left edge.
void TrackBarMouseMove(HWND hwnd, WPARAM wParam)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    POINT pt;
    RECT rcWindow;
    if (!(wParam & MK_LBUTTON) || !KeepDragging(hwnd, ptb))
        return;
    GetCursorPos(&pt);
    GetWindowRect(hwnd, &rcWindow);
    int x = WrapSub(pt.x, rcWindow.left);
    MoveAndNotify(hwnd, ptb, MOVE_PAGE, WrapSub(ptb->xThumb, x));
}

// The drag ends before the capture goes, so the WM_CAPTURECHANGED of this release finds no
// drag to end.
void TrackBarLButtonUp(HWND hwnd)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    if (!KeepDragging(hwnd, ptb)) {
        EndTracking(hwnd, ptb, FALSE);
        return;
    }
    ptb->bDragging = FALSE;
    ReleaseCapture();
    if (GetTrackBarData(hwnd) != ptb)
        return;
    InvalidateInParent(hwnd);  // the thumb in its normal look again
    EndTracking(hwnd, ptb, TRUE);
}

// Windows sends WM_CAPTURECHANGED to the window losing the capture once it has moved; one
// sent while the control still holds it (its own second SetCapture, or a host's) is no loss.
void TrackBarCaptureChanged(HWND hwnd)
{
    KeepDragging(hwnd, GetTrackBarData(hwnd));
}

// The keys that move the thumb.
static BOOL IsTrackKey(WPARAM vk)
{
    switch (vk) {
    case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

// Page keys, Home and End act on every key-down, the keyboard's repeats included; the arrow
// keys go through the control's own repeat.
void TrackBarKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    if (IsTrackKey(wParam))
        BeginTracking(hwnd, ptb);
    switch (wParam) {
    case VK_PRIOR:
        MoveAndNotify(hwnd, ptb, MOVE_PAGE, 1);
        break;
    case VK_NEXT:
        MoveAndNotify(hwnd, ptb, MOVE_PAGE, -1);
        break;
    case VK_HOME:
        MoveAndNotify(hwnd, ptb, MOVE_END, 1);
        break;
    case VK_END:
        MoveAndNotify(hwnd, ptb, MOVE_END, -1);
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        ptb->bKeyGuard = TRUE;
        TrackBarArrowKey(hwnd, ptb, (UINT)wParam, lParam);
        break;
    default:
        break;
    }
}

// Left and up step toward the minimum, right and down toward the maximum; 0 for other keys.
static int ArrowDirection(UINT vk)
{
    if (vk == VK_LEFT || vk == VK_UP)
        return 1;
    if (vk == VK_RIGHT || vk == VK_DOWN)
        return -1;
    return 0;
}

// The repeat machine: the first step comes with the key-down; the keyboard's first repeat
// starts the 100 ms timer, which makes every later step whatever the keyboard's repeat rate.
// The three tests run in order, each on the state the previous one left.
static void TrackBarArrowKey(HWND hwnd, TrackBarData *ptb, UINT vk, LPARAM lParam)
{
    BOOL bWasDown = ((DWORD)lParam & KEY_WAS_DOWN) != 0;
    if (ptb->nRepeatState == RS_IDLE) {
        if (bWasDown)
            return;  // a key held before the control saw it go down
        ptb->nRepeatState = RS_PRESSED;
        ptb->vkRepeat = vk;
        MoveAndNotify(hwnd, ptb, MOVE_LINE, ArrowDirection(vk));
        if (GetTrackBarData(hwnd) != ptb)
            return;  // the parent destroyed the control in its WM_HSCROLL
    }
    if (ptb->nRepeatState == RS_PRESSED && bWasDown && vk == ptb->vkRepeat) {
        ptb->nRepeatState = RS_REPEAT;
        SetTimer(hwnd, IDT_REPEAT, TBR_INTERVAL_MS, NULL);
    }
    if (ptb->nRepeatState == RS_REPEAT && vk != ptb->vkRepeat) {
        // A second arrow key while repeating: the timer steps in its direction from now on.
        ptb->nRepeatState = RS_SECONDKEY;
        ptb->vkRepeat = vk;
    }
}

void TrackBarKeyUp(HWND hwnd, WPARAM wParam)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    UINT vk = (UINT)wParam;
    switch (ptb->nRepeatState) {
    case RS_IDLE:
        // No key is being handled: a guard left by an ignored repeat-flagged key-down must
        // not take the focus back at the next focus change.
        ptb->bKeyGuard = FALSE;
        break;
    case RS_PRESSED:
        ptb->nRepeatState = RS_IDLE;
        ptb->vkRepeat = 0;
        ptb->bKeyGuard = FALSE;
        break;
    case RS_REPEAT:
        if (vk == ptb->vkRepeat) {
            StopRepeat(hwnd, ptb);
            ptb->bKeyGuard = FALSE;
        }
        break;
    case RS_SECONDKEY:
        if (vk == ptb->vkRepeat) {
            StopRepeat(hwnd, ptb);
            ptb->bKeyGuard = FALSE;
        } else {
            ptb->nRepeatState = RS_REPEAT;  // the first key went up: the second one repeats on
        }
        break;
    default:
        break;
    }
    if (IsTrackKey(wParam))
        EndTracking(hwnd, ptb, FALSE);
}

// Every WM_TIMER is the repeat's; at an end of the range a tick changes nothing and the
// timer runs on until the key goes up.
void TrackBarTimer(HWND hwnd)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    int nDirection = ArrowDirection(ptb->vkRepeat);
    if (nDirection != 0)
        MoveAndNotify(hwnd, ptb, MOVE_LINE, nDirection);
}

static void StopRepeat(HWND hwnd, TrackBarData *ptb)
{
    ptb->nRepeatState = RS_IDLE;
    ptb->vkRepeat = 0;
    KillTimer(hwnd, IDT_REPEAT);
}

// While an arrow key is being handled (bKeyGuard), a focus loss is the dialog manager
// reacting to the same key: the control takes the focus straight back, and the WM_SETFOCUS
// of that bounce clears the guard.
// Set while a track bar takes the focus back. Another guarded track bar that loses the focus
// in that moment lets it go (two of them would otherwise hand it back and forth without end)
// and drops its guard, which would otherwise swallow its next WM_SETFOCUS and leave it holding
// the focus without its focus rectangle. One flag per thread: the focus, the hooks and the
// track bars' messages all belong to the thread that owns the windows.
static thread_local BOOL t_bTakingFocusBack = FALSE;

void TrackBarFocus(HWND hwnd, UINT msg)
{
    TrackBarData *ptb = GetTrackBarData(hwnd);
    if (msg == WM_SETFOCUS) {
        if (ptb->bKeyGuard == 1) {
            ptb->bKeyGuard = FALSE;
            return;
        }
        ptb->bFocus = TRUE;
        InvalidateInParent(hwnd);
    } else {
        if (ptb->bKeyGuard == 1 && !t_bTakingFocusBack) {
            t_bTakingFocusBack = TRUE;
            SetFocus(hwnd);
            t_bTakingFocusBack = FALSE;
            // The window losing the focus again may have destroyed the control meanwhile.
            if (GetTrackBarData(hwnd) == ptb)
                ptb->bFocus = TRUE;
            return;
        }
        ptb->bKeyGuard = FALSE;  // a guard that gave the focus up has nothing left to guard
        TrackBarCancel(hwnd, ptb);
        if (GetTrackBarData(hwnd) != ptb)
            return;  // the release of the mouse let the host destroy the control
        ptb->bFocus = FALSE;
        InvalidateInParent(hwnd);
    }
}

// Ends a running repeat and a drag. A drag ends completely: with the capture gone the
// button-up may never reach the control, so bDragging is cleared here too and the caller's
// repaint shows the thumb in its normal look.
void TrackBarCancel(HWND hwnd, TrackBarData *ptb)
{
    if (ptb->nRepeatState == RS_REPEAT || ptb->nRepeatState == RS_SECONDKEY)
        StopRepeat(hwnd, ptb);
    if (KeepDragging(hwnd, ptb)) {
        ptb->bDragging = FALSE;
        ReleaseCapture();
    }
}
