// What the library's parts share: control kinds, the paint entry and the class registration.
#ifndef QV_MODULE_QVLIB_H
#define QV_MODULE_QVLIB_H

#include "qvcontrols.h"

#define KIND_INKMETER 10
#define KIND_TRACKBAR 11

// WPARAM is as wide as a pointer. Where it is wider than 32 bits, a value is compared whole:
// cut to its low 32 bits it would become another code, or a nonzero flag would become 0.
static inline BOOL IsWiderThan32Bits(WPARAM w) { return (UINT)w != w; }
// WM_ENABLE's flag as the controls store it: the value itself, or TRUE for a nonzero value
// whose low 32 bits are 0.
static inline BOOL EnableFlag(WPARAM w) { return IsWiderThan32Bits(w) && (BOOL)w == 0 ? TRUE : (BOOL)w; }

BOOL RegisterControlClasses(HINSTANCE hInst);
void UnregisterControlClasses(HINSTANCE hInst);
// TRUE when the window's class has this name (case-sensitive, read into 20 characters).
BOOL HasClassName(HWND hwnd, LPCSTR pszClass);
int GetControlKind(HWND hwnd);
void PaintControl(HWND hwnd, HDC hdc);
// Invalidates, with erasing, the control's rectangle in its parent, so that the parent paints
// its background under the control before the control paints over it.
void InvalidateInParent(HWND hwnd);

// The records of both classes (module/record.cpp): a zero-filled moveable block of the global
// heap, locked for the window's whole life, its address in window extra slot 0.
void *CreateRecord(HWND hwnd, SIZE_T cb);  // NULL when the record cannot be had
void *GetRecord(HWND hwnd);                // NULL before WM_CREATE and after FreeRecord
void FreeRecord(HWND hwnd, void *pRecord);

// Every message of both classes (module/message.cpp): the default procedure while the window
// has no record, the class's handler otherwise, with the WinEvents for what it changed.
LRESULT ControlMessage(HWND hwnd, int nKind, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK InkMeterWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT InkMeterHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TrackBarHandle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void InkMeterPaint(HWND hwnd, HDC hdc);
void TrackBarPaint(HWND hwnd, HDC hdc);

#endif
