// The IAccessible object of both controls, with the IEnumVARIANT of its children. It holds the
// control's window handle and, for what the control does not decide (parent, location,
// navigation, hit test, focus, the rest of the window's own properties), the system's standard
// object of the client area. Every call first checks that the window is still a live control
// of its kind: the object may outlive the control, and then fails with RPC_E_DISCONNECTED.
#include "access_object.h"

#include <stddef.h>


static HRESULT AccCreate(HWND hwnd, const ControlClass *pClass, ULONG nEnum, AccObject **pp);

HRESULT AccLookup(AccObject *p, AccState *pState)
{
    const void *pRecord = IsWindow(p->hwnd) ? GetControlRecord(p->hwnd, p->pClass->nKind) : NULL;
    if (pRecord == NULL)
        return RPC_E_DISCONNECTED;
    AccDescribe(p->pClass, pRecord, IsWindowEnabled(p->hwnd), pState);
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

void AccFormatValue(int nValue, BOOL bPercent, LPSTR psz)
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

HRESULT STDMETHODCALLTYPE Acc_QueryInterface(IAccessible *This, REFIID riid, void **ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
        *ppv = This;
        IAccessible_AddRef(This);
        return S_OK;
    }
    if (IsEqualIID(riid, IID_IEnumVARIANT)) {
        *ppv = &AccFromIface(This)->enumIface;
        IAccessible_AddRef(This);
        return S_OK;
    }
    *ppv = AccUiaInterface(AccFromIface(This), riid);
    if (*ppv != NULL) {
        IAccessible_AddRef(This);
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE Acc_AddRef(IAccessible *This)
{
    return (ULONG)++AccFromIface(This)->cRef;  // one thread: the control's
}

ULONG STDMETHODCALLTYPE Acc_Release(IAccessible *This)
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
    HRESULT hr = AccBeginString(This, varChild, pszName, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        return AccReturnString(st.apszChildName[idChild - 1], pszName);
    return AccGetName(AccFromIface(This)->hwnd, pszName);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accValue(IAccessible *This, VARIANT varChild, BSTR *pszValue)
{
    AccState st;
    LONG idChild;
    char szValue[16];
    HRESULT hr = AccBeginString(This, varChild, pszValue, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF && st.bChildValues)
        AccFormatValue(st.anChildLevel[idChild - 1], TRUE, szValue);
    else if (idChild != CHILDID_SELF)
        szValue[0] = 0;
    else if (st.bHasValue)
        AccFormatValue(st.nValue, st.bPercent, szValue);
    else
        szValue[0] = 0;
    return AccReturnString(szValue, pszValue);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accDescription(IAccessible *This, VARIANT varChild, BSTR *pszDescription)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginString(This, varChild, pszDescription, &st, &idChild);
    if (hr != S_OK)
        return hr;
    return AccReturnString(idChild == CHILDID_SELF ? DescriptionText(st.nDescription) : NULL, pszDescription);
}

static HRESULT STDMETHODCALLTYPE Acc_get_accRole(IAccessible *This, VARIANT varChild, VARIANT *pvarRole)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginVariant(This, varChild, pvarRole, &st, &idChild);
    if (hr != S_OK)
        return hr;
    V_VT(pvarRole) = VT_I4;
    V_I4(pvarRole) = idChild == CHILDID_SELF ? st.nRole : st.anChildRole[idChild - 1];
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

// A string property that only the control itself has: S_OK to go on for CHILDID_SELF, S_FALSE
// (no string) for a child.
static HRESULT AccBeginOwnString(IAccessible *This, VARIANT varChild, BSTR *pbstr)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginString(This, varChild, pbstr, &st, &idChild);
    if (hr == S_OK && idChild != CHILDID_SELF)
        return S_FALSE;
    return hr;
}

// Help is the standard object's; a child has none.
static HRESULT STDMETHODCALLTYPE Acc_get_accHelp(IAccessible *This, VARIANT varChild, BSTR *pszHelp)
{
    HRESULT hr = AccBeginOwnString(This, varChild, pszHelp);
    if (hr != S_OK)
        return hr;
    return IAccessible_get_accHelp(AccFromIface(This)->pStd, varChild, pszHelp);
}

// The access key of the control's label ("Alt+q"); none for a child.
static HRESULT STDMETHODCALLTYPE Acc_get_accKeyboardShortcut(IAccessible *This, VARIANT varChild,
                                                             BSTR *pszKeyboardShortcut)
{
    HRESULT hr = AccBeginOwnString(This, varChild, pszKeyboardShortcut);
    if (hr != S_OK)
        return hr;
    return AccGetShortcut(AccFromIface(This)->hwnd, pszKeyboardShortcut);
}

// The standard object's for the control itself; a child has one only if it is a page part
// ("Press", as for a push button).
static HRESULT STDMETHODCALLTYPE Acc_get_accDefaultAction(IAccessible *This, VARIANT varChild,
                                                          BSTR *pszDefaultAction)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBeginString(This, varChild, pszDefaultAction, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF)
        return AccReturnString(st.anChildAction[idChild - 1] != ACC_DO_NONE ? "Press" : NULL, pszDefaultAction);
    return IAccessible_get_accDefaultAction(AccFromIface(This)->pStd, varChild, pszDefaultAction);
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
        return DISP_E_MEMBERNOTFOUND;  // the children can be neither focused nor selected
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
        return S_FALSE;  // nothing in that direction: the children stand side by side
    V_VT(pvarEndUpAt) = VT_I4;
    V_I4(pvarEndUpAt) = idEnd;
    return S_OK;
}

// A point outside the control hits nothing (so documented; Wine's standard object answers
// CHILDID_SELF there too, measured); inside, the standard object decides, and where it finds
// the control itself, a child under the point is the answer (the first, on a shared boundary).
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

// A client's action, with the WinEvents for what it changed, as a message's are raised. A
// disabled control takes none, as it takes no input.
HRESULT AccPerform(AccObject *p, const AccState *pState, int nAction, int nValue)
{
    AccChange change;
    if (pState->dwState & STATE_SYSTEM_UNAVAILABLE)
        return E_ACCESSDENIED;
    AccChangeBegin(p->pClass, GetControlRecord(p->hwnd, p->pClass->nKind), IsWindowEnabled(p->hwnd), &change);
    p->pClass->pfnAct(p->hwnd, nAction, nValue);
    AccChangeEnd(p->hwnd, p->pClass, &change);
    return S_OK;
}

// A page part pages the bar; nothing else has an action.
static HRESULT STDMETHODCALLTYPE Acc_accDoDefaultAction(IAccessible *This, VARIANT varChild)
{
    AccState st;
    LONG idChild;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild == CHILDID_SELF || st.anChildAction[idChild - 1] == ACC_DO_NONE)
        return DISP_E_MEMBERNOTFOUND;
    return AccPerform(AccFromIface(This), &st, st.anChildAction[idChild - 1], 0);
}

static HRESULT STDMETHODCALLTYPE Acc_put_accName(IAccessible *This, VARIANT varChild, BSTR szName)
{
    return E_NOTIMPL;
}

// A decimal number, with an optional sign, and nothing else; one beyond the 32-bit range
// stands at its end of it (the range of the control is within it).
BOOL AccParseDecimal(const OLECHAR *psz, int *pnValue)
{
    long long llValue = 0;
    BOOL bNegative = FALSE;
    if (psz == NULL)
        return FALSE;
    if (*psz == '-' || *psz == '+')
        bNegative = *psz++ == '-';
    if (*psz == 0)
        return FALSE;
    for (; *psz != 0; psz++) {
        if (*psz < '0' || *psz > '9')
            return FALSE;
        if (llValue <= 0x80000000LL)
            llValue = llValue * 10 + (*psz - '0');
    }
    if (bNegative)
        llValue = -llValue;
    *pnValue = llValue > 0x7FFFFFFFLL ? 0x7FFFFFFF : llValue < -0x7FFFFFFFLL - 1 ? (int)0x80000000u : (int)llValue;
    return TRUE;
}

// The track bar's value: a position in decimal, clamped to the range; E_INVALIDARG for text
// that is no number. The ink meter's level and the children have no value to set.
static HRESULT STDMETHODCALLTYPE Acc_put_accValue(IAccessible *This, VARIANT varChild, BSTR szValue)
{
    AccState st;
    LONG idChild;
    int nValue;
    HRESULT hr = AccBegin(This, varChild, &st, &idChild);
    if (hr != S_OK)
        return hr;
    if (idChild != CHILDID_SELF || !st.bSettable)
        return DISP_E_MEMBERNOTFOUND;
    if (!AccParseDecimal(szValue, &nValue))
        return E_INVALIDARG;
    return AccPerform(AccFromIface(This), &st, ACC_DO_SETVALUE, nValue);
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

// ---- IEnumVARIANT: the child ids, in order; one object with the IAccessible ----

ACC_DELEGATE_IUNKNOWN(Enum, IEnumVARIANT, enumIface)

// The children after the position, as VT_I4 child ids; S_FALSE when fewer than asked remain.
static HRESULT STDMETHODCALLTYPE Enum_Next(IEnumVARIANT *This, ULONG celt, VARIANT *rgVar, ULONG *pCeltFetched)
{
    AccState st;
    AccObject *p = AccFromEnum(This);
    ULONG n = 0;
    if (pCeltFetched != NULL)
        *pCeltFetched = 0;
    if (rgVar == NULL || (pCeltFetched == NULL && celt > 1))
        return E_INVALIDARG;
    HRESULT hr = AccLookup(p, &st);
    if (hr != S_OK)
        return hr;
    for (; n < celt && p->nEnum < (ULONG)st.nChildren; n++) {
        V_VT(&rgVar[n]) = VT_I4;
        V_I4(&rgVar[n]) = (LONG)++p->nEnum;
    }
    if (pCeltFetched != NULL)
        *pCeltFetched = n;
    return n == celt ? S_OK : S_FALSE;
}

static HRESULT STDMETHODCALLTYPE Enum_Skip(IEnumVARIANT *This, ULONG celt)
{
    AccState st;
    AccObject *p = AccFromEnum(This);
    HRESULT hr = AccLookup(p, &st);
    if (hr != S_OK)
        return hr;
    ULONG nLeft = p->nEnum < (ULONG)st.nChildren ? (ULONG)st.nChildren - p->nEnum : 0;
    p->nEnum += celt < nLeft ? celt : nLeft;
    return celt <= nLeft ? S_OK : S_FALSE;
}

static HRESULT STDMETHODCALLTYPE Enum_Reset(IEnumVARIANT *This)
{
    AccState st;
    AccObject *p = AccFromEnum(This);
    HRESULT hr = AccLookup(p, &st);
    if (hr == S_OK)
        p->nEnum = 0;
    return hr;
}

// A new object of the same control, at the same position.
static HRESULT STDMETHODCALLTYPE Enum_Clone(IEnumVARIANT *This, IEnumVARIANT **ppEnum)
{
    AccState st;
    AccObject *pClone;
    AccObject *p = AccFromEnum(This);
    if (ppEnum == NULL)
        return E_POINTER;
    *ppEnum = NULL;
    HRESULT hr = AccLookup(p, &st);
    if (hr != S_OK)
        return hr;
    hr = AccCreate(p->hwnd, p->pClass, p->nEnum, &pClone);
    if (hr == S_OK)
        *ppEnum = &pClone->enumIface;
    return hr;
}

static const IEnumVARIANTVtbl s_enumVtbl = {
    Enum_QueryInterface,
    Enum_AddRef,
    Enum_Release,
    Enum_Next,
    Enum_Skip,
    Enum_Reset,
    Enum_Clone,
};

// ---- The window's side ----

// A new object with one reference, the caller's.
static HRESULT AccCreate(HWND hwnd, const ControlClass *pClass, ULONG nEnum, AccObject **pp)
{
    IAccessible *pStd = NULL;
    *pp = NULL;
    HRESULT hr = AccCreateStdObject(hwnd, IID_IAccessible, (void **)&pStd);
    if (FAILED(hr))
        return hr;
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(AccObject));
    AccObject *p = hMem ? (AccObject *)GlobalLock(hMem) : NULL;
    if (p == NULL) {
        if (hMem)
            GlobalFree(hMem);
        IAccessible_Release(pStd);
        return E_OUTOFMEMORY;
    }
    p->iface.lpVtbl = &s_accVtbl;
    p->enumIface.lpVtbl = &s_enumVtbl;
    AccUiaInit(p);
    p->cRef = 1;
    p->hwnd = hwnd;
    p->pClass = pClass;
    p->pStd = pStd;
    p->nEnum = nEnum;
    *pp = p;
    return S_OK;
}

// OBJID_CLIENT gets the object as an IAccessible, UiaRootObjectId as the UI Automation
// provider; each loads what it needs at the first request.
LRESULT AccGetObject(HWND hwnd, const ControlClass *pClass, WPARAM wParam, LPARAM lParam)
{
    AccObject *p;
    // The object id is a DWORD: on 64-bit Windows lParam carries it zero-extended.
    LONG idObject = (LONG)(DWORD)lParam;
    BOOL bUia = idObject == UiaRootObjectId;
    if ((idObject != OBJID_CLIENT && !bUia) || !AccLoadLibraries() || (bUia && !AccLoadUiaLibrary()))
        return DefWindowProcA(hwnd, WM_GETOBJECT, wParam, lParam);
    HRESULT hr = AccCreate(hwnd, pClass, 0, &p);
    if (hr == E_OUTOFMEMORY)
        return E_OUTOFMEMORY;
    if (FAILED(hr))
        return DefWindowProcA(hwnd, WM_GETOBJECT, wParam, lParam);
    // The client's reference comes from the system; ours goes. UiaReturnRawElementProvider
    // compares the id as a signed LPARAM (Wine64's refuses it zero-extended, measured).
    LRESULT lResult = bUia ? AccReturnUiaProvider(hwnd, wParam, (LPARAM)UiaRootObjectId, &p->uiaIface)
                           : AccLresultFromObject(IID_IAccessible, wParam, (IUnknown *)&p->iface);
    IAccessible_Release(&p->iface);
    return lResult;
}
