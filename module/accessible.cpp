// The IAccessible object of both controls. It holds the control's window handle and, for what
// the control does not decide (parent, location, navigation, hit test, focus, the rest of the
// window's own properties), the system's standard object of the client area. Every call first
// checks that the window is still a live control of its kind: the object may outlive the
// control, and then fails with RPC_E_DISCONNECTED.
#include "accessible.h"
#include "qvlib.h"

#include <stddef.h>

// The object: the interface first, so that an IAccessible pointer is the object.
typedef struct tagAccObject {
    IAccessible iface;
    LONG cRef;
    HWND hwnd;
    const ControlClass *pClass;  // the control's class: its kind and its description
    IAccessible *pStd;  // the standard client object of the same window
} AccObject;

static AccObject *AccFromIface(IAccessible *This)
{
    return (AccObject *)This;
}

// The control's description now; RPC_E_DISCONNECTED once the control is gone: the window
// destroyed, its record freed, or the handle now used by a window that is no control of this
// kind.
static HRESULT AccLookup(AccObject *p, AccState *pState)
{
    const void *pRecord = IsWindow(p->hwnd) ? GetControlRecord(p->hwnd, p->pClass->nKind) : NULL;
    if (pRecord == NULL)
        return RPC_E_DISCONNECTED;
    p->pClass->pfnDescribe(pRecord, pState);
    return S_OK;
}

// CHILDID_SELF or one of the children.
static HRESULT AccChildId(const AccState *pState, VARIANT varChild, LONG *pidChild)
{
    if (V_VT(&varChild) != VT_I4 || V_I4(&varChild) < 0 || V_I4(&varChild) > pState->nChildren)
        return E_INVALIDARG;
    *pidChild = V_I4(&varChild);
    return S_OK;
}

// Looks the control up and checks the child id in one step.
static HRESULT AccBegin(IAccessible *This, VARIANT varChild, AccState *pState, LONG *pidChild)
{
    HRESULT hr = AccLookup(AccFromIface(This), pState);
    if (hr != S_OK)
        return hr;
    return AccChildId(pState, varChild, pidChild);
}

// The same for a property given back in a string or in a VARIANT, which is cleared first so
// that a failing call leaves nothing for the client to free.
static HRESULT AccBeginString(IAccessible *This, VARIANT varChild, BSTR *pbstr, AccState *pState, LONG *pidChild)
{
    if (pbstr == NULL)
        return E_POINTER;
    *pbstr = NULL;
    return AccBegin(This, varChild, pState, pidChild);
}

static HRESULT AccBeginVariant(IAccessible *This, VARIANT varChild, VARIANT *pvar, AccState *pState,
                               LONG *pidChild)
{
    if (pvar == NULL)
        return E_POINTER;
    V_VT(pvar) = VT_EMPTY;
    return AccBegin(This, varChild, pState, pidChild);
}

// For the properties without a child id, given back in a VARIANT.
static HRESULT AccLookupVariant(IAccessible *This, VARIANT *pvar)
{
    AccState st;
    if (pvar == NULL)
        return E_POINTER;
    V_VT(pvar) = VT_EMPTY;
    return AccLookup(AccFromIface(This), &st);
}

static BSTR BstrFromAnsi(LPCSTR psz)
{
    int cch = MultiByteToWideChar(CP_ACP, 0, psz, -1, NULL, 0);
    if (cch <= 0)
        return NULL;
    BSTR bstr = SysAllocStringLen(NULL, (UINT)(cch - 1));
    if (bstr != NULL)
        MultiByteToWideChar(CP_ACP, 0, psz, -1, bstr, cch);
    return bstr;
}

// A string property: S_OK with the text, or S_FALSE and NULL when there is none.
static HRESULT ReturnString(LPCSTR psz, BSTR *pbstr)
{
    if (psz == NULL || psz[0] == 0)
        return S_FALSE;
    *pbstr = BstrFromAnsi(psz);
    return *pbstr ? S_OK : E_OUTOFMEMORY;
}

// A window's text; FALSE when it has none. Long texts are cut to the buffer.
static BOOL GetText(HWND hwnd, LPSTR psz, int cch)
{
    psz[0] = 0;
    GetWindowTextA(hwnd, psz, cch);
    return psz[0] != 0;
}

// The label's text as it shows: "&&" is an ampersand, a single "&" marks the mnemonic and is
// dropped, unless the static has SS_NOPREFIX.
static void StripMnemonic(HWND hwndLabel, LPSTR psz)
{
    if (GetWindowLongA(hwndLabel, GWL_STYLE) & SS_NOPREFIX)
        return;
    int j = 0;
    for (int i = 0; psz[i] != 0; i++) {
        if (psz[i] == '&') {
            if (psz[i + 1] == 0)
                break;
            i++;
        }
        psz[j++] = psz[i];
    }
    psz[j] = 0;
}

// The name as the system's own proxies find it: the window text if the host set one,
// otherwise the text of the static control before it in the z-order (the reverse tab order
// of a dialog); the search ends at a control with both WS_GROUP and WS_TABSTOP.
static BOOL GetControlName(HWND hwnd, LPSTR psz, int cch)
{
    if (GetText(hwnd, psz, cch))
        return TRUE;
    for (HWND h = GetWindow(hwnd, GW_HWNDPREV); h != NULL; h = GetWindow(h, GW_HWNDPREV)) {
        char szClass[8];
        if (GetClassNameA(h, szClass, sizeof szClass) && lstrcmpiA(szClass, "Static") == 0) {
            if (!GetText(h, psz, cch))
                return FALSE;
            StripMnemonic(h, psz);
            return psz[0] != 0;
        }
        DWORD dwStyle = (DWORD)GetWindowLongA(h, GWL_STYLE);
        if ((dwStyle & (WS_GROUP | WS_TABSTOP)) == (WS_GROUP | WS_TABSTOP))
            break;
    }
    psz[0] = 0;
    return FALSE;
}

static void FormatValue(int nValue, BOOL bPercent, LPSTR psz)
{
    wsprintfA(psz, bPercent ? "%d%%" : "%d", nValue);
}

static LPCSTR DescriptionText(int nDescription)
{
    switch (nDescription) {
    case ACC_DESC_LOW:
        return "low";
    case ACC_DESC_EMPTY:
        return "empty";
    default:
        return NULL;
    }
}

// ---- IUnknown and IDispatch ----

static HRESULT STDMETHODCALLTYPE Acc_QueryInterface(IAccessible *This, REFIID riid, void **ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
        *ppv = This;
        IAccessible_AddRef(This);
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

static ULONG STDMETHODCALLTYPE Acc_AddRef(IAccessible *This)
{
    return (ULONG)++AccFromIface(This)->cRef;  // one thread: the control's
}

static ULONG STDMETHODCALLTYPE Acc_Release(IAccessible *This)
{
    AccObject *p = AccFromIface(This);
    LONG cRef = --p->cRef;
    if (cRef == 0) {
        IAccessible_Release(p->pStd);
        HGLOBAL hMem = GlobalHandle(p);
        GlobalUnlock(hMem);
        GlobalFree(hMem);
    }
    return (ULONG)cRef;
}

static HRESULT STDMETHODCALLTYPE Acc_GetTypeInfoCount(IAccessible *This, UINT *pctinfo)
{
    if (pctinfo == NULL)
        return E_POINTER;
    *pctinfo = 0;  // no type information: clients call the methods through the table
    return S_OK;
}

static HRESULT STDMETHODCALLTYPE Acc_GetTypeInfo(IAccessible *This, UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo)
{
    if (ppTInfo != NULL)
        *ppTInfo = NULL;
    return E_NOTIMPL;
}

static HRESULT STDMETHODCALLTYPE Acc_GetIDsOfNames(IAccessible *This, REFIID riid, LPOLESTR *rgszNames,
                                                   UINT cNames, LCID lcid, DISPID *rgDispId)
{
    return E_NOTIMPL;
}

static HRESULT STDMETHODCALLTYPE Acc_Invoke(IAccessible *This, DISPID dispIdMember, REFIID riid, LCID lcid,
                                            WORD wFlags, DISPPARAMS *pDispParams, VARIANT *pVarResult,
                                            EXCEPINFO *pExcepInfo, UINT *puArgErr)
{
    return E_NOTIMPL;
}

// ---- What the control decides ----

static HRESULT STDMETHODCALLTYPE Acc_get_accChildCount(IAccessible *This, LONG *pcountChildren)
{
    AccState st;
    if (pcountChildren == NULL)
        return E_POINTER;
    *pcountChildren = 0;
    HRESULT hr = AccLookup(AccFromIface(This), &st);
    if (hr == S_OK)
        *pcountChildren = st.nChildren;
    return hr;
}

// The children are simple elements, not objects of their own.
static HRESULT STDMETHODCALLTYPE Acc_get_accChild(IAccessible *This, VARIANT varChild, IDispatch **ppdispChild)
{
    AccState st;
    LONG idChild;
    if (ppdispChild == NULL)
        return E_POINTER;
    *ppdispChild = NULL;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    return idChild == CHILDID_SELF ? E_INVALIDARG : S_FALSE;
}

static HRESULT STDMETHODCALLTYPE Acc_get_accName(IAccessible *This, VARIANT varChild, BSTR *pszName)
{
    AccState st;
    LONG idChild;
    char szName[256];
    HRESULT hr = AccBeginString(This, varChild, pszName, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        return ReturnString(st.apszChildName[idChild - 1], pszName);
    GetControlName(AccFromIface(This)->hwnd, szName, sizeof szName);
    return ReturnString(szName, pszName);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accValue(IAccessible *This, VARIANT varChild, BSTR *pszValue)
{
    AccState st;
    LONG idChild;
    char szValue[16];
    HRESULT hr = AccBeginString(This, varChild, pszValue, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        FormatValue(st.anChildLevel[idChild - 1], TRUE, szValue);
    else if (st.bHasValue)
        FormatValue(st.nValue, st.bPercent, szValue);
    else
        szValue[0] = 0;
    return ReturnString(szValue, pszValue);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accDescription(IAccessible *This, VARIANT varChild, BSTR *pszDescription)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginString(This, varChild, pszDescription, &st, &idChild);
    if (hr != S_OK)
        return hr;
    return ReturnString(idChild == CHILDID_SELF ? DescriptionText(st.nDescription) : NULL, pszDescription);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accRole(IAccessible *This, VARIANT varChild, VARIANT *pvarRole)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginVariant(This, varChild, pvarRole, &st, &idChild);
    if (hr != S_OK)
        return hr;
    V_VT(pvarRole) = VT_I4;
    V_I4(pvarRole) = idChild == CHILDID_SELF ? st.nRole : st.nChildRole;
    return S_OK;
}

// The control's own states, with what the window decides: hidden, focused.
static HRESULT STDMETHODCALLTYPE Acc_get_accState(IAccessible *This, VARIANT varChild, VARIANT *pvarState)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginVariant(This, varChild, pvarState, &st, &idChild);
    if (hr != S_OK)
        return hr;
    HWND hwnd = AccFromIface(This)->hwnd;
    DWORD dwState = idChild == CHILDID_SELF ? st.dwState : st.dwChildState;
    if (!IsWindowVisible(hwnd))
        dwState |= STATE_SYSTEM_INVISIBLE;
    if (idChild == CHILDID_SELF && GetFocus() == hwnd)
        dwState |= STATE_SYSTEM_FOCUSED;
    V_VT(pvarState) = VT_I4;
    V_I4(pvarState) = (LONG)dwState;
    return S_OK;
}

// ---- What the standard object decides for the control; the children have none of it ----

static HRESULT STDMETHODCALLTYPE Acc_get_accParent(IAccessible *This, IDispatch **ppdispParent)
{
    AccState st;
    if (ppdispParent == NULL)
        return E_POINTER;
    *ppdispParent = NULL;
    HRESULT hr = AccLookup(AccFromIface(This), &st);
    if (hr != S_OK)
        return hr;
    return IAccessible_get_accParent(AccFromIface(This)->pStd, ppdispParent);
}

// The string properties the controls leave to the standard object (help, keyboard shortcut,
// default action): the control's own, or nothing for a child.
static HRESULT DelegateString(IAccessible *This, VARIANT varChild, BSTR *pbstr, int nWhich)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginString(This, varChild, pbstr, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        return S_FALSE;
    IAccessible *pStd = AccFromIface(This)->pStd;
    switch (nWhich) {
    case 0:
        return IAccessible_get_accHelp(pStd, varChild, pbstr);
    case 1:
        return IAccessible_get_accKeyboardShortcut(pStd, varChild, pbstr);
    default:
        return IAccessible_get_accDefaultAction(pStd, varChild, pbstr);
    }
}

static HRESULT STDMETHODCALLTYPE Acc_get_accHelp(IAccessible *This, VARIANT varChild, BSTR *pszHelp)
{
    return DelegateString(This, varChild, pszHelp, 0);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accKeyboardShortcut(IAccessible *This, VARIANT varChild,
                                                             BSTR *pszKeyboardShortcut)
{
    return DelegateString(This, varChild, pszKeyboardShortcut, 1);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accDefaultAction(IAccessible *This, VARIANT varChild,
                                                          BSTR *pszDefaultAction)
{
    return DelegateString(This, varChild, pszDefaultAction, 2);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accHelpTopic(IAccessible *This, BSTR *pszHelpFile, VARIANT varChild,
                                                      LONG *pidTopic)
{
    AccState st;
    LONG idChild;
    if (pszHelpFile == NULL || pidTopic == NULL)
        return E_POINTER;
    *pszHelpFile = NULL;
    *pidTopic = 0;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        return S_FALSE;
    return IAccessible_get_accHelpTopic(AccFromIface(This)->pStd, pszHelpFile, varChild, pidTopic);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accFocus(IAccessible *This, VARIANT *pvarChild)
{
    HRESULT hr = AccLookupVariant(This, pvarChild);
    if (hr != S_OK)
        return hr;
    return IAccessible_get_accFocus(AccFromIface(This)->pStd, pvarChild);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accSelection(IAccessible *This, VARIANT *pvarChildren)
{
    HRESULT hr = AccLookupVariant(This, pvarChildren);
    if (hr != S_OK)
        return hr;
    return IAccessible_get_accSelection(AccFromIface(This)->pStd, pvarChildren);
}

static HRESULT STDMETHODCALLTYPE Acc_accSelect(IAccessible *This, LONG flagsSelect, VARIANT varChild)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        return DISP_E_MEMBERNOTFOUND;  // the bars can be neither focused nor selected
    return IAccessible_accSelect(AccFromIface(This)->pStd, flagsSelect, varChild);
}

static HRESULT STDMETHODCALLTYPE Acc_accLocation(IAccessible *This, LONG *pxLeft, LONG *pyTop, LONG *pcxWidth,
                                                 LONG *pcyHeight, VARIANT varChild)
{
    AccState st;
    LONG idChild;
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild == CHILDID_SELF)
        return IAccessible_accLocation(AccFromIface(This)->pStd, pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
    RECT rc = st.arcChild[idChild - 1];
    MapWindowPoints(AccFromIface(This)->hwnd, HWND_DESKTOP, (LPPOINT)&rc, 2);
    *pxLeft = rc.left;
    *pyTop = rc.top;
    *pcxWidth = rc.right - rc.left;
    *pcyHeight = rc.bottom - rc.top;
    return S_OK;
}

// The object's own neighbours come from the standard object; its first and last child and
// the order of the children are the control's.
static HRESULT STDMETHODCALLTYPE Acc_accNavigate(IAccessible *This, LONG navDir, VARIANT varStart,
                                                 VARIANT *pvarEndUpAt)
{
    AccState st;
    LONG idStart;
    LONG idEnd = 0;
    HRESULT hr = AccBeginVariant(This, varStart, pvarEndUpAt, &st, &idStart);
    if (hr != S_OK)
        return hr;
    if (navDir <= NAVDIR_MIN || navDir >= NAVDIR_MAX)
        return E_INVALIDARG;
    if (idStart == CHILDID_SELF) {
        if ((navDir != NAVDIR_FIRSTCHILD && navDir != NAVDIR_LASTCHILD) || st.nChildren == 0)
            return IAccessible_accNavigate(AccFromIface(This)->pStd, navDir, varStart, pvarEndUpAt);
        idEnd = navDir == NAVDIR_FIRSTCHILD ? 1 : st.nChildren;
    } else if (navDir == NAVDIR_NEXT || navDir == NAVDIR_RIGHT) {
        idEnd = idStart < st.nChildren ? idStart + 1 : 0;
    } else if (navDir == NAVDIR_PREVIOUS || navDir == NAVDIR_LEFT) {
        idEnd = idStart - 1;
    }
    if (idEnd == 0)
        return S_FALSE;  // nothing in that direction: the bars stand side by side
    V_VT(pvarEndUpAt) = VT_I4;
    V_I4(pvarEndUpAt) = idEnd;
    return S_OK;
}

// A point outside the control hits nothing (so documented; Wine's standard object answers
// CHILDID_SELF there too, measured); inside, the standard object decides, and where it finds
// the control itself, a bar under the point is the answer (the first, on a shared boundary).
static HRESULT STDMETHODCALLTYPE Acc_accHitTest(IAccessible *This, LONG xLeft, LONG yTop, VARIANT *pvarChild)
{
    AccState st;
    RECT rc;
    POINT pt;
    if (pvarChild == NULL)
        return E_POINTER;
    V_VT(pvarChild) = VT_EMPTY;
    AccObject *p = AccFromIface(This);
    HRESULT hr = AccLookup(p, &st);
    if (hr != S_OK)
        return hr;
    GetClientRect(p->hwnd, &rc);
    MapWindowPoints(p->hwnd, HWND_DESKTOP, (LPPOINT)&rc, 2);
    pt.x = xLeft;
    pt.y = yTop;
    if (!PtInRect(&rc, pt))
        return S_FALSE;
    hr = IAccessible_accHitTest(p->pStd, xLeft, yTop, pvarChild);
    if (hr != S_OK || V_VT(pvarChild) != VT_I4 || V_I4(pvarChild) != CHILDID_SELF)
        return hr;
    ScreenToClient(p->hwnd, &pt);
    for (int i = 0; i < st.nChildren; i++) {
        if (PtInRect(&st.arcChild[i], pt)) {
            V_I4(pvarChild) = i + 1;
            break;
        }
    }
    return S_OK;
}

static HRESULT STDMETHODCALLTYPE Acc_accDoDefaultAction(IAccessible *This, VARIANT varChild)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    return DISP_E_MEMBERNOTFOUND;  // neither control has an action
}

static HRESULT STDMETHODCALLTYPE Acc_put_accName(IAccessible *This, VARIANT varChild, BSTR szName)
{
    return E_NOTIMPL;
}

static HRESULT STDMETHODCALLTYPE Acc_put_accValue(IAccessible *This, VARIANT varChild, BSTR szValue)
{
    return E_NOTIMPL;
}

static const IAccessibleVtbl s_accVtbl = {
    Acc_QueryInterface,
    Acc_AddRef,
    Acc_Release,
    Acc_GetTypeInfoCount,
    Acc_GetTypeInfo,
    Acc_GetIDsOfNames,
    Acc_Invoke,
    Acc_get_accParent,
    Acc_get_accChildCount,
    Acc_get_accChild,
    Acc_get_accName,
    Acc_get_accValue,
    Acc_get_accDescription,
    Acc_get_accRole,
    Acc_get_accState,
    Acc_get_accHelp,
    Acc_get_accHelpTopic,
    Acc_get_accKeyboardShortcut,
    Acc_get_accFocus,
    Acc_get_accSelection,
    Acc_get_accDefaultAction,
    Acc_accSelect,
    Acc_accLocation,
    Acc_accNavigate,
    Acc_accHitTest,
    Acc_accDoDefaultAction,
    Acc_put_accName,
    Acc_put_accValue,
};

// ---- The window's side ----

LRESULT AccGetObject(HWND hwnd, const ControlClass *pClass, WPARAM wParam, LPARAM lParam)
{
    // The object id is a DWORD: on 64-bit Windows lParam carries it zero-extended.
    if ((LONG)(DWORD)lParam != OBJID_CLIENT)
        return DefWindowProcA(hwnd, WM_GETOBJECT, wParam, lParam);
    IAccessible *pStd = NULL;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible, (void **)&pStd)))
        return DefWindowProcA(hwnd, WM_GETOBJECT, wParam, lParam);
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(AccObject));
    AccObject *p = hMem ? (AccObject *)GlobalLock(hMem) : NULL;
    if (p == NULL) {
        if (hMem)
            GlobalFree(hMem);
        IAccessible_Release(pStd);
        return E_OUTOFMEMORY;
    }
    p->iface.lpVtbl = &s_accVtbl;
    p->cRef = 1;
    p->hwnd = hwnd;
    p->pClass = pClass;
    p->pStd = pStd;
    // The client's reference comes from LresultFromObject; ours goes.
    LRESULT lResult = LresultFromObject(IID_IAccessible, wParam, (IUnknown *)&p->iface);
    IAccessible_Release(&p->iface);
    return lResult;
}

// Compares the text before and after the default procedure stores it. The comparison reads the
// text through the default procedure itself, so no message reaches the control's subclasses.
LRESULT AccSetText(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    LPCSTR pszNew = (LPCSTR)lParam;
    int cchOld = (int)DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0);
    BOOL bChanged = TRUE;
    if (pszNew != NULL && cchOld == lstrlenA(pszNew)) {
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)cchOld + 1);
        LPSTR pszOld = hMem ? (LPSTR)GlobalLock(hMem) : NULL;
        if (pszOld != NULL) {
            DefWindowProcA(hwnd, WM_GETTEXT, (WPARAM)cchOld + 1, (LPARAM)pszOld);
            bChanged = lstrcmpA(pszOld, pszNew) != 0;
            GlobalUnlock(hMem);
        }
        if (hMem)
            GlobalFree(hMem);
    } else if (pszNew == NULL) {
        bChanged = cchOld != 0;
    }
    LRESULT lResult = DefWindowProcA(hwnd, WM_SETTEXT, wParam, lParam);
    if (lResult && bChanged)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    return lResult;
}

static BOOL SameChildren(const AccState *a, const AccState *b)
{
    if (a->nChildren != b->nChildren)
        return FALSE;
    for (int i = 0; i < a->nChildren; i++)
        if (lstrcmpA(a->apszChildName[i], b->apszChildName[i]) != 0)
            return FALSE;
    return TRUE;
}

void AccNotifyChanges(HWND hwnd, const AccState *pBefore, const AccState *pAfter)
{
    if (pBefore->dwState != pAfter->dwState)
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (pBefore->nDescription != pAfter->nDescription)
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (pBefore->bHasValue != pAfter->bHasValue ||
        (pAfter->bHasValue && (pBefore->nValue != pAfter->nValue || pBefore->bPercent != pAfter->bPercent)))
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (!SameChildren(pBefore, pAfter)) {
        NotifyWinEvent(EVENT_OBJECT_REORDER, hwnd, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    for (int i = 0; i < pAfter->nChildren; i++)
        if (pBefore->anChildLevel[i] != pAfter->anChildLevel[i])
            NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT, i + 1);
}
