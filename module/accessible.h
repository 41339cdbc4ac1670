// Accessibility of both controls (Active Accessibility): each control describes what a screen
// reader may read of it in an AccState; one IAccessible object (accessible.cpp) answers a
// client from that description, and the window procedures compare the description before
// and after every message to tell WinEvent hooks what changed.
#ifndef QV_MODULE_ACCESSIBLE_H
#define QV_MODULE_ACCESSIBLE_H

// The interfaces in their C form: a struct with lpVtbl and a static const table of functions.
#ifndef CINTERFACE
#define CINTERFACE
#endif
#ifndef COBJMACROS
#define COBJMACROS
#endif
#ifndef CONST_VTABLE
#define CONST_VTABLE
#endif
#include <windows.h>
#include <oleacc.h>

// Ink sets have up to six bars.
#define ACC_MAX_CHILDREN 6

// What the ink meter's overlay says, as its description.
#define ACC_DESC_NONE 0
#define ACC_DESC_LOW 1   // "low"
#define ACC_DESC_EMPTY 2 // "empty"

// What a control exposes, in its own terms. Children are simple elements with child ids 1 to
// nChildren. The control's own state bits exclude what the window decides (focus, visibility),
// which the object adds when asked.
typedef struct tagAccState {
    LONG nRole;                 // ROLE_SYSTEM_...
    DWORD dwState;              // STATE_SYSTEM_...
    BOOL bHasValue;
    int nValue;                 // an absolute position, or a level in percent (bPercent)
    BOOL bPercent;
    int nDescription;           // ACC_DESC_...
    int nChildren;
    LONG nChildRole;
    DWORD dwChildState;
    LPCSTR apszChildName[ACC_MAX_CHILDREN];
    int anChildLevel[ACC_MAX_CHILDREN];  // in percent
    RECT arcChild[ACC_MAX_CHILDREN];     // where each child is drawn, in client coordinates
} AccState;

// WM_GETOBJECT of a control of the given class: OBJID_CLIENT gets a new object of ours (through
// LresultFromObject), every other object id the default procedure's answer. The object reads
// the control through the class's description of its record.
LRESULT AccGetObject(HWND hwnd, const struct tagControlClass *pClass, WPARAM wParam, LPARAM lParam);
// WM_SETTEXT through the default procedure, then EVENT_OBJECT_NAMECHANGE if the text changed.
LRESULT AccSetText(HWND hwnd, WPARAM wParam, LPARAM lParam);
// The WinEvents for what differs between two descriptions of the control: state, description,
// value, and the children's values (or EVENT_OBJECT_REORDER when the children differ).
void AccNotifyChanges(HWND hwnd, const AccState *pBefore, const AccState *pAfter);

#endif
