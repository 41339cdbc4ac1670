/* Active Accessibility: IAccessible, its roles, states and navigation codes, and the oleacc
   functions that hand objects between a window and a client in the same process. Values and
   the order of IAccessible's methods are Windows's. */
#ifndef QV_OLEACC_H
#define QV_OLEACC_H

#include "ole2.h"
#include "winable.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Roles (get_accRole). */
#define ROLE_SYSTEM_TITLEBAR 0x1
/* Roles are plain numbers, not bits, and must be compared for equality: TITLEBAR | MENUBAR would
   give 0x3, which is SCROLLBAR. */
#define ROLE_SYSTEM_MENUBAR 0x2
#define ROLE_SYSTEM_SCROLLBAR 0x3
#define ROLE_SYSTEM_GRIP 0x4
#define ROLE_SYSTEM_SOUND 0x5
#define ROLE_SYSTEM_CURSOR 0x6
#define ROLE_SYSTEM_CARET 0x7
#define ROLE_SYSTEM_ALERT 0x8
#define ROLE_SYSTEM_WINDOW 0x9
#define ROLE_SYSTEM_CLIENT 0xA
#define ROLE_SYSTEM_MENUPOPUP 0xB
#define ROLE_SYSTEM_MENUITEM 0xC
#define ROLE_SYSTEM_TOOLTIP 0xD
#define ROLE_SYSTEM_APPLICATION 0xE
#define ROLE_SYSTEM_DOCUMENT 0xF
#define ROLE_SYSTEM_PANE 0x10
#define ROLE_SYSTEM_CHART 0x11
#define ROLE_SYSTEM_DIALOG 0x12
#define ROLE_SYSTEM_BORDER 0x13
#define ROLE_SYSTEM_GROUPING 0x14
#define ROLE_SYSTEM_SEPARATOR 0x15
#define ROLE_SYSTEM_TOOLBAR 0x16
#define ROLE_SYSTEM_STATUSBAR 0x17
#define ROLE_SYSTEM_TABLE 0x18
#define ROLE_SYSTEM_COLUMNHEADER 0x19
#define ROLE_SYSTEM_ROWHEADER 0x1A
#define ROLE_SYSTEM_COLUMN 0x1B
#define ROLE_SYSTEM_ROW 0x1C
#define ROLE_SYSTEM_CELL 0x1D
#define ROLE_SYSTEM_LINK 0x1E
#define ROLE_SYSTEM_HELPBALLOON 0x1F
#define ROLE_SYSTEM_CHARACTER 0x20
#define ROLE_SYSTEM_LIST 0x21
#define ROLE_SYSTEM_LISTITEM 0x22
#define ROLE_SYSTEM_OUTLINE 0x23
#define ROLE_SYSTEM_OUTLINEITEM 0x24
/* One tab; the strip that holds the tabs is ROLE_SYSTEM_PAGETABLIST, far down the list at 0x3C,
   whereas lists and outlines have their item role right after the container's. */
#define ROLE_SYSTEM_PAGETAB 0x25
#define ROLE_SYSTEM_PROPERTYPAGE 0x26
#define ROLE_SYSTEM_INDICATOR 0x27
#define ROLE_SYSTEM_GRAPHIC 0x28
#define ROLE_SYSTEM_STATICTEXT 0x29
#define ROLE_SYSTEM_TEXT 0x2A
#define ROLE_SYSTEM_PUSHBUTTON 0x2B
#define ROLE_SYSTEM_CHECKBUTTON 0x2C
#define ROLE_SYSTEM_RADIOBUTTON 0x2D
#define ROLE_SYSTEM_COMBOBOX 0x2E
#define ROLE_SYSTEM_DROPLIST 0x2F
#define ROLE_SYSTEM_PROGRESSBAR 0x30
#define ROLE_SYSTEM_DIAL 0x31
#define ROLE_SYSTEM_HOTKEYFIELD 0x32
#define ROLE_SYSTEM_SLIDER 0x33
#define ROLE_SYSTEM_SPINBUTTON 0x34
#define ROLE_SYSTEM_DIAGRAM 0x35
#define ROLE_SYSTEM_ANIMATION 0x36
#define ROLE_SYSTEM_EQUATION 0x37
#define ROLE_SYSTEM_BUTTONDROPDOWN 0x38
#define ROLE_SYSTEM_BUTTONMENU 0x39
#define ROLE_SYSTEM_BUTTONDROPDOWNGRID 0x3A
#define ROLE_SYSTEM_WHITESPACE 0x3B
#define ROLE_SYSTEM_PAGETABLIST 0x3C
#define ROLE_SYSTEM_CLOCK 0x3D

/* States (get_accState), a combination of bits. */
#define STATE_SYSTEM_NORMAL 0x00000000
/* Each state from here to PROTECTED has a bit of its own, so they combine: a selected, focused
   item that can take both is 0x2 | 0x4 | 0x100000 | 0x200000 = 0x300006. NORMAL is 0 and can't be
   tested with &; compare the whole value with it. */
#define STATE_SYSTEM_UNAVAILABLE 0x00000001
#define STATE_SYSTEM_SELECTED 0x00000002
#define STATE_SYSTEM_FOCUSED 0x00000004
#define STATE_SYSTEM_PRESSED 0x00000008
#define STATE_SYSTEM_CHECKED 0x00000010
#define STATE_SYSTEM_MIXED 0x00000020
/* The same bit as MIXED, so a client can't tell the two apart. */
#define STATE_SYSTEM_INDETERMINATE STATE_SYSTEM_MIXED
#define STATE_SYSTEM_READONLY 0x00000040
#define STATE_SYSTEM_HOTTRACKED 0x00000080
#define STATE_SYSTEM_DEFAULT 0x00000100
/* EXPANDED and COLLAPSED are separate bits, not opposites of one bit: an item that has nothing to
   open carries neither. */
#define STATE_SYSTEM_EXPANDED 0x00000200
#define STATE_SYSTEM_COLLAPSED 0x00000400
#define STATE_SYSTEM_BUSY 0x00000800
#define STATE_SYSTEM_FLOATING 0x00001000
#define STATE_SYSTEM_MARQUEED 0x00002000
#define STATE_SYSTEM_ANIMATED 0x00004000
#define STATE_SYSTEM_INVISIBLE 0x00008000
#define STATE_SYSTEM_OFFSCREEN 0x00010000
#define STATE_SYSTEM_SIZEABLE 0x00020000
#define STATE_SYSTEM_MOVEABLE 0x00040000
#define STATE_SYSTEM_SELFVOICING 0x00080000
/* Says that the object can take the focus, not that it has it; FOCUSED is the separate bit for
   that. SELECTABLE and SELECTED are paired in the same way. */
#define STATE_SYSTEM_FOCUSABLE 0x00100000
#define STATE_SYSTEM_SELECTABLE 0x00200000
#define STATE_SYSTEM_LINKED 0x00400000
#define STATE_SYSTEM_TRAVERSED 0x00800000
#define STATE_SYSTEM_MULTISELECTABLE 0x01000000
#define STATE_SYSTEM_EXTSELECTABLE 0x02000000
#define STATE_SYSTEM_ALERT_LOW 0x04000000
#define STATE_SYSTEM_ALERT_MEDIUM 0x08000000
#define STATE_SYSTEM_ALERT_HIGH 0x10000000
#define STATE_SYSTEM_PROTECTED 0x20000000
/* A mask, not a state: the 30 bits from UNAVAILABLE (bit 0) to PROTECTED (bit 29) together. A
   state added above bit 29 would be lost by code that masks with it unless this value grows too. */
#define STATE_SYSTEM_VALID 0x3FFFFFFF

/* accNavigate directions. */
#define NAVDIR_MIN 0x0
#define NAVDIR_UP 0x1
#define NAVDIR_DOWN 0x2
#define NAVDIR_LEFT 0x3
#define NAVDIR_RIGHT 0x4
/* NEXT and PREVIOUS follow the order of siblings, where the four directions above follow the
   position on the screen. */
#define NAVDIR_NEXT 0x5
#define NAVDIR_PREVIOUS 0x6
/* FIRSTCHILD and LASTCHILD go down a level, from the starting object to its children, where the
   other directions look among its siblings. */
#define NAVDIR_FIRSTCHILD 0x7
#define NAVDIR_LASTCHILD 0x8
/* MIN and MAX are exclusive bounds: a valid direction is greater than 0 and less than 9. */
#define NAVDIR_MAX 0x9

/* accSelect flags. */
#define SELFLAG_NONE 0x0
/* These are bits and may be combined: TAKEFOCUS | TAKESELECTION (0x3) focuses an item and makes it
   the only selected one, as a plain click does. ADDSELECTION and REMOVESELECTION contradict each
   other and can't go together. */
#define SELFLAG_TAKEFOCUS 0x1
#define SELFLAG_TAKESELECTION 0x2
#define SELFLAG_EXTENDSELECTION 0x4
#define SELFLAG_ADDSELECTION 0x8
#define SELFLAG_REMOVESELECTION 0x10

/* Dispatch identifiers of IAccessible's properties, for callers that go through IDispatch's Invoke
   rather than the method table. The parentheses keep the minus sign with the number wherever the
   macro is expanded. */
#define DISPID_ACC_PARENT (-5000)
#define DISPID_ACC_CHILDCOUNT (-5001)
#define DISPID_ACC_CHILD (-5002)
#define DISPID_ACC_NAME (-5003)
#define DISPID_ACC_VALUE (-5004)
#define DISPID_ACC_DESCRIPTION (-5005)
#define DISPID_ACC_ROLE (-5006)
#define DISPID_ACC_STATE (-5007)

typedef struct IAccessible IAccessible;
typedef IAccessible *LPACCESSIBLE;

extern const IID IID_IAccessible;

/* The first seven slots repeat IDispatchVtbl in the same order, so an IAccessible pointer can be
   used as an IDispatch or IUnknown pointer; IAccessible's own methods start at slot 7, counted
   from 0. A server that fills a table by position must follow this order, and a method it doesn't
   support still needs a function that returns a failure, since callers don't check for a null
   slot. */
typedef struct IAccessibleVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(IAccessible *This, REFIID riid, void **ppvObject);
    ULONG(STDMETHODCALLTYPE *AddRef)(IAccessible *This);
    ULONG(STDMETHODCALLTYPE *Release)(IAccessible *This);
    HRESULT(STDMETHODCALLTYPE *GetTypeInfoCount)(IAccessible *This, UINT *pctinfo);
    HRESULT(STDMETHODCALLTYPE *GetTypeInfo)(IAccessible *This, UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo);
    HRESULT(STDMETHODCALLTYPE *GetIDsOfNames)(IAccessible *This, REFIID riid, LPOLESTR *rgszNames,
                                              UINT cNames, LCID lcid, DISPID *rgDispId);
    HRESULT(STDMETHODCALLTYPE *Invoke)(IAccessible *This, DISPID dispIdMember, REFIID riid, LCID lcid,
                                       WORD wFlags, DISPPARAMS *pDispParams, VARIANT *pVarResult,
                                       EXCEPINFO *pExcepInfo, UINT *puArgErr);
    /* The parent comes back as an IDispatch with a reference the caller must release;
       QueryInterface with IID_IAccessible gives the accessible interface. */
    HRESULT(STDMETHODCALLTYPE *get_accParent)(IAccessible *This, IDispatch **ppdispParent);
    HRESULT(STDMETHODCALLTYPE *get_accChildCount)(IAccessible *This, LONG *pcountChildren);
    /* varChild is a VT_I4 child number counted from 1. S_FALSE with a null pointer is not an
       error: the child is a simple element with no object of its own, and the client goes on
       asking this object, passing the child's number. */
    HRESULT(STDMETHODCALLTYPE *get_accChild)(IAccessible *This, VARIANT varChild, IDispatch **ppdispChild);
    /* In the methods that take varChild, VT_I4 with CHILDID_SELF (0) means the object itself and
       another number means one of its simple elements. The string returned belongs to the caller,
       who frees it with SysFreeString; an object without a name gives S_FALSE and a null string. */
    HRESULT(STDMETHODCALLTYPE *get_accName)(IAccessible *This, VARIANT varChild, BSTR *pszName);
    HRESULT(STDMETHODCALLTYPE *get_accValue)(IAccessible *This, VARIANT varChild, BSTR *pszValue);
    HRESULT(STDMETHODCALLTYPE *get_accDescription)(IAccessible *This, VARIANT varChild, BSTR *pszDescription);
    /* The role normally comes as VT_I4 in lVal, but a server may return a VT_BSTR for a role of
       its own, so check vt before reading and release the result with VariantClear. */
    HRESULT(STDMETHODCALLTYPE *get_accRole)(IAccessible *This, VARIANT varChild, VARIANT *pvarRole);
    HRESULT(STDMETHODCALLTYPE *get_accState)(IAccessible *This, VARIANT varChild, VARIANT *pvarState);
    HRESULT(STDMETHODCALLTYPE *get_accHelp)(IAccessible *This, VARIANT varChild, BSTR *pszHelp);
    /* The argument order differs from the other getters: the help file's string comes before
       varChild. */
    HRESULT(STDMETHODCALLTYPE *get_accHelpTopic)(IAccessible *This, BSTR *pszHelpFile, VARIANT varChild,
                                                 LONG *pidTopic);
    HRESULT(STDMETHODCALLTYPE *get_accKeyboardShortcut)(IAccessible *This, VARIANT varChild,
                                                        BSTR *pszKeyboardShortcut);
    /* The type of the result carries the answer: VT_EMPTY when nothing here has the focus, VT_I4
       for the object itself (0) or a simple element, VT_DISPATCH for a child with its own object,
       whose reference the caller must release. */
    HRESULT(STDMETHODCALLTYPE *get_accFocus)(IAccessible *This, VARIANT *pvarChild);
    /* Takes the same forms as get_accFocus, plus VT_UNKNOWN when several children are selected: an
       object that enumerates them. */
    HRESULT(STDMETHODCALLTYPE *get_accSelection)(IAccessible *This, VARIANT *pvarChildren);
    HRESULT(STDMETHODCALLTYPE *get_accDefaultAction)(IAccessible *This, VARIANT varChild,
                                                     BSTR *pszDefaultAction);
    HRESULT(STDMETHODCALLTYPE *accSelect)(IAccessible *This, LONG flagsSelect, VARIANT varChild);
    /* The rectangle is in screen coordinates and given as a corner with a width and a height, so a
       RECT needs right = left + width: 10 and 30 give 40. Here varChild comes last, after the
       results. */
    HRESULT(STDMETHODCALLTYPE *accLocation)(IAccessible *This, LONG *pxLeft, LONG *pyTop, LONG *pcxWidth,
                                            LONG *pcyHeight, VARIANT varChild);
    /* When nothing lies in that direction the result is VT_EMPTY with S_FALSE, which SUCCEEDED
       accepts, so a loop over siblings must test vt to know when to stop. */
    HRESULT(STDMETHODCALLTYPE *accNavigate)(IAccessible *This, LONG navDir, VARIANT varStart,
                                            VARIANT *pvarEndUpAt);
    /* Takes screen coordinates. VT_EMPTY means the point is outside the object; a VT_DISPATCH
       result is a child that contains the point and may have to be asked in turn to reach the
       innermost one. */
    HRESULT(STDMETHODCALLTYPE *accHitTest)(IAccessible *This, LONG xLeft, LONG yTop, VARIANT *pvarChild);
    HRESULT(STDMETHODCALLTYPE *accDoDefaultAction)(IAccessible *This, VARIANT varChild);
    /* The string is an input and stays the caller's to free, unlike the strings the getters
       return. */
    HRESULT(STDMETHODCALLTYPE *put_accName)(IAccessible *This, VARIANT varChild, BSTR szName);
    HRESULT(STDMETHODCALLTYPE *put_accValue)(IAccessible *This, VARIANT varChild, BSTR szValue);
} IAccessibleVtbl;

/* A server puts this table pointer first in its own structure, so that the interface pointer it
   hands out can be cast back to that structure inside each method. */
struct IAccessible {
    CONST_VTBL IAccessibleVtbl *lpVtbl;
};

#ifdef COBJMACROS
/* This is evaluated twice, so it must have no side effects. Pass a VARIANT as a named variable:
   the commas of a braced literal would be taken as separating macro arguments. GetTypeInfo,
   GetIDsOfNames and Invoke have no macro here and are called through lpVtbl. */
#define IAccessible_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IAccessible_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IAccessible_Release(This) ((This)->lpVtbl->Release(This))
#define IAccessible_GetTypeInfoCount(This, pctinfo) ((This)->lpVtbl->GetTypeInfoCount(This, pctinfo))
#define IAccessible_get_accParent(This, ppdispParent) ((This)->lpVtbl->get_accParent(This, ppdispParent))
#define IAccessible_get_accChildCount(This, pcountChildren) ((This)->lpVtbl->get_accChildCount(This, pcountChildren))
#define IAccessible_get_accChild(This, varChild, ppdispChild) ((This)->lpVtbl->get_accChild(This, varChild, ppdispChild))
#define IAccessible_get_accName(This, varChild, pszName) ((This)->lpVtbl->get_accName(This, varChild, pszName))
#define IAccessible_get_accValue(This, varChild, pszValue) ((This)->lpVtbl->get_accValue(This, varChild, pszValue))
#define IAccessible_get_accDescription(This, varChild, pszDescription) \
    ((This)->lpVtbl->get_accDescription(This, varChild, pszDescription))
#define IAccessible_get_accRole(This, varChild, pvarRole) ((This)->lpVtbl->get_accRole(This, varChild, pvarRole))
#define IAccessible_get_accState(This, varChild, pvarState) ((This)->lpVtbl->get_accState(This, varChild, pvarState))
#define IAccessible_get_accHelp(This, varChild, pszHelp) ((This)->lpVtbl->get_accHelp(This, varChild, pszHelp))
#define IAccessible_get_accHelpTopic(This, pszHelpFile, varChild, pidTopic) \
    ((This)->lpVtbl->get_accHelpTopic(This, pszHelpFile, varChild, pidTopic))
#define IAccessible_get_accKeyboardShortcut(This, varChild, pszKeyboardShortcut) \
    ((This)->lpVtbl->get_accKeyboardShortcut(This, varChild, pszKeyboardShortcut))
#define IAccessible_get_accFocus(This, pvarChild) ((This)->lpVtbl->get_accFocus(This, pvarChild))
#define IAccessible_get_accSelection(This, pvarChildren) ((This)->lpVtbl->get_accSelection(This, pvarChildren))
#define IAccessible_get_accDefaultAction(This, varChild, pszDefaultAction) \
    ((This)->lpVtbl->get_accDefaultAction(This, varChild, pszDefaultAction))
#define IAccessible_accSelect(This, flagsSelect, varChild) ((This)->lpVtbl->accSelect(This, flagsSelect, varChild))
#define IAccessible_accLocation(This, pxLeft, pyTop, pcxWidth, pcyHeight, varChild) \
    ((This)->lpVtbl->accLocation(This, pxLeft, pyTop, pcxWidth, pcyHeight, varChild))
#define IAccessible_accNavigate(This, navDir, varStart, pvarEndUpAt) \
    ((This)->lpVtbl->accNavigate(This, navDir, varStart, pvarEndUpAt))
#define IAccessible_accHitTest(This, xLeft, yTop, pvarChild) ((This)->lpVtbl->accHitTest(This, xLeft, yTop, pvarChild))
#define IAccessible_accDoDefaultAction(This, varChild) ((This)->lpVtbl->accDoDefaultAction(This, varChild))
#define IAccessible_put_accName(This, varChild, szName) ((This)->lpVtbl->put_accName(This, varChild, szName))
#define IAccessible_put_accValue(This, varChild, szValue) ((This)->lpVtbl->put_accValue(This, varChild, szValue))
#endif

/* A server answers WM_GETOBJECT with LresultFromObject (a positive value naming the object,
   or a failure HRESULT); the client turns that value back into an interface, once, with
   ObjectFromLresult. AccessibleObjectFromWindow does both: it sends WM_GETOBJECT and, when the
   window answers 0, makes the standard object of CreateStdAccessibleObject. The standard
   objects exist for OBJID_CLIENT (role client: the window's client area) and OBJID_WINDOW
   (role window), with parent, location, navigation, hit test and focus. */
LRESULT WINAPI LresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk);
/* wParam is the one that came with WM_GETOBJECT, the same that the server gave LresultFromObject.
   On success the caller owns the reference in ppvObject and must release it. */
HRESULT WINAPI ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM wParam, void **ppvObject);
/* The identifier is a DWORD here and a LONG in CreateStdAccessibleObject: OBJID_CLIENT is -4 as a
   LONG and 0xFFFFFFFC as a DWORD, the same 32 bits. Cast both sides to DWORD before comparing,
   since in a wider signed type the two are different numbers. */
HRESULT WINAPI AccessibleObjectFromWindow(HWND hwnd, DWORD dwObjectID, REFIID riid, void **ppvObject);
HRESULT WINAPI CreateStdAccessibleObject(HWND hwnd, LONG idObject, REFIID riid, void **ppvObject);

#ifdef __cplusplus
}
#endif

#endif
