// What the host has set in each control, kept as the controls' reference pages describe the
// commands (docs/trackbar.md, docs/inkmeter.md), and what each command must answer from it.
// Written from those pages alone: where the user's input moves a track bar, the model takes
// the position the control reports (after the player has checked what input may do with it).
#ifndef QV_FUZZ_MODEL_H
#define QV_FUZZ_MODEL_H

#include <windows.h>

#include <cstdint>

// A track bar: absolute values, wrapping like 32-bit words as the control's sums do.
struct TrackModel {
    uint32_t nMin = 0;
    uint32_t nMax = 1;
    uint32_t nPos = 0;
    uint32_t nPage = 1, nTicks = 0, nTickFreq = 1;  // as set
    uint32_t nMark = 0;
    bool bMark = false;       // a mark above the minimum is drawn
    bool bMarkKnown = true;   // a range change leaves the mark where the reference does not say
    bool bEnabled = true;     // WM_ENABLE's state
    bool bPosKnown = true;  // false while input the model does not follow may have moved it
    bool bAlt = false;      // TBC_SETNOTIFYSTYLE: the alternative WM_HSCROLL layout
    // From a button-down to its button-up the thumb may be held: every move then goes to the
    // value under the pointer, TBC_STEP's too.
    bool bMayDrag = false;
};

// An ink meter: the control ID its click reports (IM_NO_CTRLID: no click notification).
struct MeterModel {
    INT nCtrlId = -1;
    INT nDispCode = 0;
    bool bDispKnown = true;  // a code wider than 32 bits is stored as the reference does not say
    bool bEnabled = true;  // greyed after WM_ENABLE FALSE until the next WM_USER
};

// What a command must give: its result and the WM_HSCROLLs it sends (NOTIFY_UNKNOWN where
// the model cannot tell, RESULT_UNKNOWN likewise).
#define MODEL_NOTIFY_UNKNOWN (-1)
struct Expected {
    bool bResultKnown = true;
    LRESULT lResult = 0;
    int nNotify = 0;
};

// TRUE when the absolute value lies in the track bar's range, min..max as signed values (none
// when max is below min).
bool TrackInRange(const TrackModel &m, uint32_t nValue);
// Applies a track bar command to the model and says what the control must answer.
Expected TrackCommand(TrackModel &m, WPARAM code, LPARAM lParam);
// The same for an ink meter; pBlock is the block the host hands over (NULL: none).
Expected MeterCommand(MeterModel &m, WPARAM code, const INT *pBlock);
// WM_ENABLE: any nonzero wParam enables.
void TrackEnable(TrackModel &m, WPARAM wParam);
void MeterEnable(MeterModel &m, WPARAM wParam);
// The WM_HSCROLL a track bar in this state must send at the position nPos.
void TrackNotification(const TrackModel &m, HWND hwnd, uint32_t nPos, WPARAM &wParam, LPARAM &lParam);
// The same under QVTBS_STDNOTIFY, for the code the control chose (TB_LINEUP to TB_ENDTRACK;
// any other code gets an expectation it cannot meet).
void TrackStdNotification(HWND hwnd, uint32_t nPos, WORD wCode, WPARAM &wParam, LPARAM &lParam);

#endif
