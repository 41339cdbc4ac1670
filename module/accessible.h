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

// What a child's default action does (the track bar's page parts).
#define ACC_DO_NONE 0
#define ACC_DO_PAGE_LEFT 1   // a page toward the minimum, as a click left of the thumb
#define ACC_DO_PAGE_RIGHT 2  // a page toward the maximum, as a click right of the thumb
#define ACC_DO_SETVALUE 3    // not a child's: the value a client sets

// What a control exposes, in its own terms. Children are simple elements with child ids 1 to
// nChildren. The control's own state bits exclude what the window decides (focus, visibility),
// which the object adds when asked; the window's enabled state is in them (AccDescribe).
typedef struct tagAccState {
    LONG nRole;                 // ROLE_SYSTEM_...
    DWORD dwState;              // STATE_SYSTEM_...
    BOOL bHasValue;
    int nValue;                 // an absolute position, or a level in percent (bPercent)
    BOOL bPercent;
    BOOL bSettable;             // a client may set the value (put_accValue)
    int nRangeMin, nRangeMax;   // the values it can take
    int nLargeChange, nSmallChange;  // a page and a line; 0 for a value no user changes
    int nDescription;           // ACC_DESC_...
    int nChildren;
    DWORD dwChildState;
    BOOL bChildValues;          // the children have values: anChildLevel, in percent
    LONG anChildRole[ACC_MAX_CHILDREN];
    LPCSTR apszChildName[ACC_MAX_CHILDREN];
    int anChildLevel[ACC_MAX_CHILDREN];
    int anChildAction[ACC_MAX_CHILDREN];  // ACC_DO_...
    RECT arcChild[ACC_MAX_CHILDREN];      // where each child is drawn, in client coordinates
} AccState;

struct tagControlClass;
// The description of a control of the given class from its record, for a window enabled or
// not: a disabled window is unavailable, and not focusable, whatever the control draws.
void AccDescribe(const struct tagControlClass *pClass, const void *pRecord, BOOL bWindowEnabled, AccState *pState);

// What a client reads before a change, to raise the WinEvents for what differs after it.
typedef struct tagAccChange {
    const void *pRecord;  // NULL: the window has no record, nothing to compare
    AccState before;
} AccChange;
void AccChangeBegin(const struct tagControlClass *pClass, const void *pRecord, BOOL bWindowEnabled,
                    AccChange *pChange);
// Nothing when the control lost its record meanwhile (it was destroyed).
void AccChangeEnd(HWND hwnd, const struct tagControlClass *pClass, const AccChange *pChange);

// WM_GETOBJECT of a control of the given class: OBJID_CLIENT gets a new object of ours (through
// LresultFromObject), every other object id the default procedure's answer. The object reads
// the control through the class's description of its record.
LRESULT AccGetObject(HWND hwnd, const struct tagControlClass *pClass, WPARAM wParam, LPARAM lParam);
// WM_SETTEXT through the default procedure, then EVENT_OBJECT_NAMECHANGE if the text changed.
LRESULT AccSetText(HWND hwnd, WPARAM wParam, LPARAM lParam);
// The WinEvents for what differs between two descriptions of the control: state, description,
// value, and the children's values (or EVENT_OBJECT_REORDER when the children differ).
void AccNotifyChanges(HWND hwnd, const AccState *pBefore, const AccState *pAfter);

// The control's name as the standard proxies find it, and its access key ("Alt+q") from its
// label's mnemonic (access_name.cpp); S_FALSE and NULL when there is none.
HRESULT AccGetName(HWND hwnd, BSTR *pbstr);
HRESULT AccGetShortcut(HWND hwnd, BSTR *pbstr);
// A string property from 8-bit text of the library's own (ASCII); S_FALSE and NULL for none.
HRESULT AccReturnString(LPCSTR psz, BSTR *pbstr);

// OLEACC and OLEAUT32, loaded at the first WM_GETOBJECT from the system directory only
// (access_libs.cpp). AccLoadLibraries is TRUE once every function below can be called.
BOOL AccLoadLibraries(void);
LRESULT AccLresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk);
HRESULT AccCreateStdObject(HWND hwnd, REFIID riid, void **ppv);
BSTR AccAllocString(const OLECHAR *psz, UINT cch);

#endif
