// The track bar: its per-window record, constants and the functions its files share.
#ifndef QV_TRACKBAR_TRACKBAR_H
#define QV_TRACKBAR_TRACKBAR_H

#include <stddef.h>

#include "drawing.h"
#include "qvlib.h"

// Kinds of move for MoveThumb.
#define MOVE_PAGE 0
#define MOVE_LINE 1
#define MOVE_END 2

// States of the arrow-key repeat.
#define RS_IDLE 0
#define RS_PRESSED 1
#define RS_REPEAT 2
#define RS_SECONDKEY 3

#define IDT_REPEAT TBR_TIMER_ID  // the key repeat's timer, every TBR_INTERVAL_MS

// Relative values are absolute values minus nOrigin; columns are client x coordinates.
// The order of the fields is part of the record's definition.
typedef struct tagTrackBarData {
    int xThumb;          // column of the thumb's centre line
    int yChannel;        // row of the channel's centre line
    int nMax;            // range maximum, relative: the span
    int nMin;            // range minimum, relative: 0 after every range change
    int nPageSize;
    int bTicks;          // short ticks only when exactly 1
    BOOL bFocus;
    BOOL bDragging;
    int nMark;           // marked value, relative; -1 none
    int nTickFreq;
    int nOrigin;         // absolute value of the range minimum
    BOOL bKeyGuard;      // an arrow key is being handled: take a lost focus back
    HHOOK hHook;
    RECT rcClient;       // client rectangle at creation
    int cxTrack;
    int nScale;          // pixels per value, or values per pixel when bCompressed
    int cxThumbInset;
    int cyThumbTop;
    int cyThumbBottom;
    int cxThumbZone;
    int cxTrackPad;
    int cxTrackLeft;
    int nPos;            // position, relative
    int nPrevPos;        // position before the last move
    int nExtraStep1;     // intervals of the three spare-pixel passes; 0 places nothing
    BOOL bEnabled;
    int nRepeatState;
    UINT vkRepeat;
    UINT vkFirst;        // nothing reads it; kept so that the fields after it keep their places
    BOOL bCompressed;
    BOOL bSparePixel;    // one spare pixel left over: the channel ends a pixel short
    int nExtraStep2;
    int nExtraStep3;
    BOOL bAltNotify;
    // Beyond the commands' record: the extensions' settings.
    BOOL bOwnBack;       // QVTBM_SETBKCOLOR gave crOwnBack
    COLORREF crOwnBack;
    BOOL bEndPending;    // a press or key whose release sends TB_ENDTRACK (QVTBS_STDNOTIFY)
} TrackBarData;

// The record's layout: 32-bit fields, and the hook handle, which is 8 bytes wide and aligned
// where handles are 64 bits wide, shifting what follows it by 4.
static_assert(offsetof(TrackBarData, hHook) == 48, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(TrackBarData, rcClient) == 52, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(TrackBarData, bAltNotify) == 144, "record layout");
static_assert(sizeof(HANDLE) != 8 || offsetof(TrackBarData, rcClient) == 56, "record layout");
static_assert(sizeof(HANDLE) != 8 || offsetof(TrackBarData, bAltNotify) == 148, "record layout");

// The track bar's picture, and the pressed thumb's two checker brushes (one per parity, made
// at the first paint that needs each; their colours are the DC's at each use), kept from paint
// to paint in the record's allocation after the record (whose layout stays as it is); freed
// when the control is destroyed (FreeTrackBarKept).
struct TrackBarAllocation {
    TrackBarData data;
    KeptPicture picture;
    HBRUSH ahbrDither[2];
};
static inline KeptPicture &GetTrackBarPicture(TrackBarData *ptb)
{
    return ((TrackBarAllocation *)ptb)->picture;
}
static inline HBRUSH &GetTrackBarDither(TrackBarData *ptb, BOOL bOnOdd)
{
    return ((TrackBarAllocation *)ptb)->ahbrDither[bOnOdd ? 1 : 0];
}

// 32-bit two's-complement sums and differences: absolute values, spans and positions wrap
// like the 32-bit words the host passes, with no signed overflow.
static inline int WrapAdd(int a, int b) { return (int)((UINT)a + (UINT)b); }
static inline int WrapSub(int a, int b) { return (int)((UINT)a - (UINT)b); }

// The host's maximum lies below its minimum: a negative span, which holds only its minimum.
// Compared as the absolute values the host gave, since the relative maximum (the span) wraps
// to a positive value when the maximum lies more than 2^31 below the minimum.
static inline BOOL IsNegativeSpan(const TrackBarData *ptb)
{
    return WrapAdd(ptb->nOrigin, ptb->nMax) < WrapAdd(ptb->nOrigin, ptb->nMin);
}

// Record (trackbar_record.cpp).
TrackBarData *GetTrackBarData(HWND hwnd);
LRESULT TrackBarCreate(HWND hwnd, const CREATESTRUCTA *pcs);
void TrackBarDestroy(HWND hwnd);
void TrackBarEnable(HWND hwnd, WPARAM wParam);

// Geometry (trackbar_geometry.cpp).
void TrackBarInitData(HWND hwnd, TrackBarData *ptb);
void TrackBarSetRange(TrackBarData *ptb, int nKind, UINT uValue);  // kind TBC_SETRANGE or TBC_SETRANGEMAX
void TrackBarRescale(HWND hwnd, TrackBarData *ptb);
int ValueToPixel(const TrackBarData *ptb, int nValue, int nOffset);
long long NextColumnValue(const TrackBarData *ptb, int nValue);
int NearestValue(const TrackBarData *ptb, int nOffset);
// The thumb's pentagon around its centre line: a flat top, two upright sides down to the
// shoulders, and two diagonals meeting in the point. Columns xLeft to xRight and rows yTop to
// yPoint hold its pixels; the size set's insets (cxThumbInset, cyThumbTop, cyThumbBottom)
// make the small thumb narrower and shorter than the large one.
struct ThumbShape {
    int x;          // the centre line, xThumb
    int xLeft, xRight;
    int yTop, yShoulder, yPoint;
};
ThumbShape GetThumbShape(const TrackBarData *ptb);
void GetThumbRect(const TrackBarData *ptb, RECT *prc);
void GetMoveBand(const TrackBarData *ptb, int nFrom, int nTo, RECT *prc);

// Commands, moves and the notification (trackbar_command.cpp).
LRESULT TrackBarCommand(HWND hwnd, UINT uCode, LPARAM lParam);
void MoveAndNotify(HWND hwnd, TrackBarData *ptb, int nKind, int nDirection);
// The standard layout's end of a press (QVTBS_STDNOTIFY): BeginTracking at the press,
// EndTracking at its release, which sends TB_THUMBPOSITION after a drag and TB_ENDTRACK.
void BeginTracking(HWND hwnd, TrackBarData *ptb);
void EndTracking(HWND hwnd, TrackBarData *ptb, BOOL bDragged);
void MoveToValue(HWND hwnd, TrackBarData *ptb, int nValue);  // absolute, clamped to the range

// Input: mouse, keyboard, timer and focus (trackbar_input.cpp).
void TrackBarLButtonDown(HWND hwnd, LPARAM lParam);
void TrackBarMouseMove(HWND hwnd, WPARAM wParam);
void TrackBarLButtonUp(HWND hwnd);
void TrackBarCaptureChanged(HWND hwnd);
void TrackBarKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
void TrackBarKeyUp(HWND hwnd, WPARAM wParam);
void TrackBarTimer(HWND hwnd);
void TrackBarFocus(HWND hwnd, UINT msg);
void TrackBarCancel(HWND hwnd, TrackBarData *ptb);

// The background (trackbar_background.cpp): FALSE when the control went while it asked its
// parent for the brush.
BOOL PaintTrackBackground(HWND hwnd, const TrackBarData *ptb, HDC hdcMem, const RECT &rc);
LRESULT SetTrackBackColor(HWND hwnd, TrackBarData *ptb, COLORREF cr);

// The extension messages, and the default procedure for every other one (trackbar_ext.cpp).
LRESULT TrackBarExtension(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Painting (trackbar_paint.cpp).
void TrackBarPaint(HWND hwnd, HDC hdc);

// What a screen reader reads of the control (trackbar_access.cpp).
void TrackBarAccState(const void *pRecord, struct tagAccState *pState);  // the record's
// A client's action (ACC_DO_PAGE_LEFT, ACC_DO_PAGE_RIGHT, ACC_DO_SETVALUE with an absolute
// value): the move and the notification that the user's move would make.
void TrackBarAccAction(HWND hwnd, int nAction, int nValue);

// The message-filter hook (trackbar_hook.cpp).
void InstallKeyHook(HWND hwnd, HINSTANCE hInst);

#endif
