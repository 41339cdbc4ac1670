// What the library's parts share: control kinds, the class descriptors, the paint entry and the
// class registration.
#ifndef QV_MODULE_QVLIB_H
#define QV_MODULE_QVLIB_H

#include "qvcontrols.h"

#define KIND_INKMETER 10
#define KIND_TRACKBAR 11

// Window extra bytes: slot 0 keeps the record's address; the slot after it the kind of the
// window procedure that created the record. A host that copies a class (superclassing) or puts
// its own procedure in front (subclassing) changes neither the name-independent kind nor its
// place, so the shared code never takes one control's record for the other's.
#define SLOT_RECORD 0
#define SLOT_KIND ((int)sizeof(LONG_PTR))
#define CONTROL_WND_EXTRA 40  // what the classes reserve; the slots above fit in it

// What a class's window procedure hands to the shared code: its kind and its own functions.
struct tagAccState;
typedef struct tagControlClass {
    int nKind;  // KIND_...
    LPCSTR pszClassName;
    WNDPROC pfnWndProc;
    LRESULT (*pfnHandle)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void (*pfnDescribe)(const void *pRecord, struct tagAccState *pState);
    // A screen reader's action on the control (ACC_DO_...); NULL for a class with none.
    void (*pfnAct)(HWND hwnd, int nAction, int nValue);
} ControlClass;
extern const ControlClass g_inkMeterClass;   // inkmeter_wndproc.cpp
extern const ControlClass g_trackBarClass;   // trackbar_wndproc.cpp

// WPARAM is as wide as a pointer. Where it is wider than 32 bits, a value is compared whole:
// cut to its low 32 bits it would become another code, or a nonzero flag would become 0.
static inline BOOL IsWiderThan32Bits(WPARAM w) { return (UINT)w != w; }
// WM_ENABLE's flag as the controls store it: the value itself, or TRUE for a nonzero value
// whose low 32 bits are 0.
static inline BOOL EnableFlag(WPARAM w) { return IsWiderThan32Bits(w) && (BOOL)w == 0 ? TRUE : (BOOL)w; }

BOOL RegisterControlClasses(HINSTANCE hInst);
void UnregisterControlClasses(HINSTANCE hInst);
// WM_PAINT of either class: BeginPaint, the class's painter on the paint DC, EndPaint.
LRESULT PaintWindow(HWND hwnd, void (*pfnPaint)(HWND hwnd, HDC hdc));
// Invalidates, with erasing, the control's rectangle in its parent, so that the parent paints
// its background under the control before the control paints over it.
void InvalidateInParent(HWND hwnd);

// The records of both classes (module/control.cpp): a zero-filled moveable block of the global
// heap, locked for the window's whole life, its address in window extra slot 0.
void *CreateRecord(HWND hwnd, SIZE_T cb);  // NULL when the record cannot be had
void *GetRecord(HWND hwnd);                // NULL before WM_CREATE and after FreeRecord
void FreeRecord(HWND hwnd, void *pRecord);
// Marks the window as one of nKind, in SLOT_KIND; FALSE when its class has too few extra bytes
// for both slots (a host's copy of the class with fewer), which fails the creation.
BOOL MarkControlKind(HWND hwnd, int nKind);
// The record of a live control of nKind; NULL for any other window, before WM_CREATE and after
// FreeRecord.
void *GetControlRecord(HWND hwnd, int nKind);

// Every message of both classes (module/control.cpp): the default procedure while the window
// has no record, the class's handler otherwise, with the WinEvents for what it changed.
LRESULT ControlMessage(HWND hwnd, const ControlClass *pClass, UINT msg, WPARAM wParam, LPARAM lParam);

#endif
