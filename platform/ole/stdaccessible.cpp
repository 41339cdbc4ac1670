// The standard accessible objects of a window, which CreateStdAccessibleObject makes and
// servers delegate to: the client object (role client, the client area) and the window object
// (role window, the whole window, whose one child is the client object). They answer from the
// window itself: its text, styles, rectangles, focus and child windows. Properties that a bare
// window does not have (value, description, help, shortcut, default action) are empty
// (S_FALSE with a NULL string), as Windows's and Wine's standard objects give them.
#define COBJMACROS
#define CONST_VTABLE
#include <windows.h>
#include <oleacc.h>

#include <vector>

namespace {

struct StdObject {
    IAccessible iface;  // first: the interface pointer is the object
    LONG cRef;
    HWND hwnd;
    LONG idObject;  // OBJID_CLIENT or OBJID_WINDOW
};

StdObject *From(IAccessible *This)
{
    return reinterpret_cast<StdObject *>(This);
}

bool IsClient(const StdObject *p)
{
    return p->idObject == OBJID_CLIENT;
}

// Only the object itself (CHILDID_SELF) has properties here; child windows have objects of
// their own.
HRESULT CheckSelf(const StdObject *p, const VARIANT &varChild)
{
    if (V_VT(&varChild) != VT_I4 || V_I4(&varChild) != CHILDID_SELF)
        return E_INVALIDARG;
    return IsWindow(p->hwnd) ? S_OK : E_FAIL;
}

// The start of a property given back in a VARIANT: cleared first, then CheckSelf.
HRESULT BeginVariant(const StdObject *p, const VARIANT &varChild, VARIANT *pvar)
{
    if (!pvar)
        return E_POINTER;
    V_VT(pvar) = VT_EMPTY;
    return CheckSelf(p, varChild);
}

// For the properties without a child id, given back in a VARIANT.
HRESULT BeginWindowVariant(const StdObject *p, VARIANT *pvar)
{
    if (!pvar)
        return E_POINTER;
    V_VT(pvar) = VT_EMPTY;
    return IsWindow(p->hwnd) ? S_OK : E_FAIL;
}

HRESULT EmptyString(BSTR *pbstr)
{
    if (!pbstr)
        return E_POINTER;
    *pbstr = nullptr;
    return S_FALSE;
}

BSTR BstrFromAnsi(const char *psz)
{
    int cch = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    if (cch <= 0)
        return nullptr;
    BSTR bstr = SysAllocStringLen(nullptr, static_cast<UINT>(cch - 1));
    if (bstr)
        MultiByteToWideChar(CP_ACP, 0, psz, -1, bstr, cch);
    return bstr;
}

// The object's rectangle on the screen: the client area, or the whole window.
RECT ScreenRect(const StdObject *p)
{
    RECT rc;
    if (IsClient(p)) {
        GetClientRect(p->hwnd, &rc);
        MapWindowPoints(p->hwnd, HWND_DESKTOP, reinterpret_cast<POINT *>(&rc), 2);
    } else {
        GetWindowRect(p->hwnd, &rc);
    }
    return rc;
}

std::vector<HWND> ChildWindows(HWND hwnd)
{
    std::vector<HWND> v;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        v.push_back(c);
    return v;
}

// The object of another window (or of this window's other part) into a VARIANT.
HRESULT DispatchOf(HWND hwnd, LONG idObject, VARIANT *pvar)
{
    IDispatch *pdisp = nullptr;
    HRESULT hr = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(idObject), IID_IDispatch,
                                            reinterpret_cast<void **>(&pdisp));
    if (FAILED(hr))
        return hr;
    V_VT(pvar) = VT_DISPATCH;
    V_DISPATCH(pvar) = pdisp;
    return S_OK;
}

HRESULT Nothing(VARIANT *pvar)
{
    V_VT(pvar) = VT_EMPTY;
    return S_FALSE;
}

HRESULT Self(VARIANT *pvar)
{
    V_VT(pvar) = VT_I4;
    V_I4(pvar) = CHILDID_SELF;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE QueryInterface(IAccessible *This, REFIID riid, void **ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
        *ppv = This;
        IAccessible_AddRef(This);
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE AddRef(IAccessible *This)
{
    return static_cast<ULONG>(++From(This)->cRef);
}

ULONG STDMETHODCALLTYPE Release(IAccessible *This)
{
    StdObject *p = From(This);
    LONG cRef = --p->cRef;
    if (cRef == 0)
        delete p;
    return static_cast<ULONG>(cRef);
}

HRESULT STDMETHODCALLTYPE GetTypeInfoCount(IAccessible *This, UINT *pctinfo)
{
    if (!pctinfo)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE GetTypeInfo(IAccessible *This, UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo)
{
    if (ppTInfo)
        *ppTInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE GetIDsOfNames(IAccessible *This, REFIID riid, LPOLESTR *rgszNames, UINT cNames,
                                        LCID lcid, DISPID *rgDispId)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE Invoke(IAccessible *This, DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                 DISPPARAMS *pDispParams, VARIANT *pVarResult, EXCEPINFO *pExcepInfo,
                                 UINT *puArgErr)
{
    return E_NOTIMPL;
}

// The client's parent is its window object; a window object's parent is the client object of
// the parent window (the desktop for a top-level window).
HRESULT STDMETHODCALLTYPE get_accParent(IAccessible *This, IDispatch **ppdispParent)
{
    StdObject *p = From(This);
    if (!ppdispParent)
        return E_POINTER;
    *ppdispParent = nullptr;
    if (!IsWindow(p->hwnd))
        return E_FAIL;
    HWND hwnd = p->hwnd;
    LONG idObject = OBJID_WINDOW;
    if (!IsClient(p)) {
        hwnd = GetAncestor(p->hwnd, GA_PARENT);
        idObject = OBJID_CLIENT;
        if (!hwnd)
            return S_FALSE;  // the desktop's window object
    }
    return AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(idObject), IID_IDispatch,
                                      reinterpret_cast<void **>(ppdispParent));
}

HRESULT STDMETHODCALLTYPE get_accChildCount(IAccessible *This, LONG *pcountChildren)
{
    StdObject *p = From(This);
    if (!pcountChildren)
        return E_POINTER;
    *pcountChildren = 0;
    if (!IsWindow(p->hwnd))
        return E_FAIL;
    *pcountChildren = IsClient(p) ? static_cast<LONG>(ChildWindows(p->hwnd).size()) : 1;
    return S_OK;
}

// Child i of a client object is the window object of its i-th child window; the one child of
// a window object is its client object.
HRESULT STDMETHODCALLTYPE get_accChild(IAccessible *This, VARIANT varChild, IDispatch **ppdispChild)
{
    StdObject *p = From(This);
    if (!ppdispChild)
        return E_POINTER;
    *ppdispChild = nullptr;
    if (V_VT(&varChild) != VT_I4 || V_I4(&varChild) <= 0)
        return E_INVALIDARG;
    if (!IsWindow(p->hwnd))
        return E_FAIL;
    HWND hwnd = p->hwnd;
    LONG idObject = OBJID_CLIENT;
    if (IsClient(p)) {
        std::vector<HWND> children = ChildWindows(p->hwnd);
        if (static_cast<size_t>(V_I4(&varChild)) > children.size())
            return E_INVALIDARG;
        hwnd = children[static_cast<size_t>(V_I4(&varChild)) - 1];
        idObject = OBJID_WINDOW;
    } else if (V_I4(&varChild) != 1) {
        return E_INVALIDARG;
    }
    return AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(idObject), IID_IDispatch,
                                      reinterpret_cast<void **>(ppdispChild));
}

HRESULT STDMETHODCALLTYPE get_accName(IAccessible *This, VARIANT varChild, BSTR *pszName)
{
    StdObject *p = From(This);
    if (!pszName)
        return E_POINTER;
    *pszName = nullptr;
    HRESULT hr = CheckSelf(p, varChild);
    if (hr != S_OK)
        return hr;
    int cch = GetWindowTextLengthA(p->hwnd);
    if (cch <= 0)
        return S_FALSE;
    std::vector<char> text(static_cast<size_t>(cch) + 1);
    GetWindowTextA(p->hwnd, text.data(), cch + 1);
    if (!text[0])
        return S_FALSE;
    *pszName = BstrFromAnsi(text.data());
    return *pszName ? S_OK : E_OUTOFMEMORY;
}

HRESULT STDMETHODCALLTYPE get_accValue(IAccessible *This, VARIANT varChild, BSTR *pszValue)
{
    HRESULT hr = CheckSelf(From(This), varChild);
    if (pszValue)
        *pszValue = nullptr;
    return hr == S_OK ? EmptyString(pszValue) : hr;
}

HRESULT STDMETHODCALLTYPE get_accDescription(IAccessible *This, VARIANT varChild, BSTR *pszDescription)
{
    return get_accValue(This, varChild, pszDescription);
}

HRESULT STDMETHODCALLTYPE get_accRole(IAccessible *This, VARIANT varChild, VARIANT *pvarRole)
{
    StdObject *p = From(This);
    if (!pvarRole)
        return E_POINTER;
    V_VT(pvarRole) = VT_EMPTY;
    if (V_VT(&varChild) != VT_I4 || V_I4(&varChild) != CHILDID_SELF)
        return E_INVALIDARG;
    V_VT(pvarRole) = VT_I4;
    V_I4(pvarRole) = IsClient(p) ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_WINDOW;
    return S_OK;
}

// Invisible when hidden; unavailable when disabled, focusable otherwise; focused when it has
// the keyboard focus (measured so under Wine).
HRESULT STDMETHODCALLTYPE get_accState(IAccessible *This, VARIANT varChild, VARIANT *pvarState)
{
    StdObject *p = From(This);
    HRESULT hr = BeginVariant(p, varChild, pvarState);
    if (hr != S_OK)
        return hr;
    LONG state = 0;
    if (!IsWindowVisible(p->hwnd))
        state |= STATE_SYSTEM_INVISIBLE;
    state |= IsWindowEnabled(p->hwnd) ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_UNAVAILABLE;
    if (GetFocus() == p->hwnd)
        state |= STATE_SYSTEM_FOCUSED;
    V_VT(pvarState) = VT_I4;
    V_I4(pvarState) = state;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE get_accHelp(IAccessible *This, VARIANT varChild, BSTR *pszHelp)
{
    return get_accValue(This, varChild, pszHelp);
}

HRESULT STDMETHODCALLTYPE get_accHelpTopic(IAccessible *This, BSTR *pszHelpFile, VARIANT varChild, LONG *pidTopic)
{
    if (pidTopic)
        *pidTopic = 0;
    return get_accValue(This, varChild, pszHelpFile);
}

HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(IAccessible *This, VARIANT varChild, BSTR *pszKeyboardShortcut)
{
    return get_accValue(This, varChild, pszKeyboardShortcut);
}

// Focus on the window itself is CHILDID_SELF (the client object) or the client object (the
// window object); focus inside a child window names that child's window object.
HRESULT STDMETHODCALLTYPE get_accFocus(IAccessible *This, VARIANT *pvarChild)
{
    StdObject *p = From(This);
    HRESULT hr = BeginWindowVariant(p, pvarChild);
    if (hr != S_OK)
        return hr;
    HWND hwndFocus = GetFocus();
    if (!hwndFocus || (hwndFocus != p->hwnd && !IsChild(p->hwnd, hwndFocus)))
        return Nothing(pvarChild);
    if (!IsClient(p))
        return DispatchOf(p->hwnd, OBJID_CLIENT, pvarChild);
    if (hwndFocus == p->hwnd)
        return Self(pvarChild);
    while (GetParent(hwndFocus) != p->hwnd)
        hwndFocus = GetParent(hwndFocus);
    return DispatchOf(hwndFocus, OBJID_WINDOW, pvarChild);
}

HRESULT STDMETHODCALLTYPE get_accSelection(IAccessible *This, VARIANT *pvarChildren)
{
    if (!pvarChildren)
        return E_POINTER;
    return Nothing(pvarChildren);
}

HRESULT STDMETHODCALLTYPE get_accDefaultAction(IAccessible *This, VARIANT varChild, BSTR *pszDefaultAction)
{
    return get_accValue(This, varChild, pszDefaultAction);
}

HRESULT STDMETHODCALLTYPE accSelect(IAccessible *This, LONG flagsSelect, VARIANT varChild)
{
    StdObject *p = From(This);
    HRESULT hr = CheckSelf(p, varChild);
    if (hr != S_OK)
        return hr;
    if (flagsSelect != SELFLAG_TAKEFOCUS)
        return DISP_E_MEMBERNOTFOUND;
    SetFocus(p->hwnd);
    return GetFocus() == p->hwnd ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE accLocation(IAccessible *This, LONG *pxLeft, LONG *pyTop, LONG *pcxWidth,
                                      LONG *pcyHeight, VARIANT varChild)
{
    StdObject *p = From(This);
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight)
        return E_POINTER;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    HRESULT hr = CheckSelf(p, varChild);
    if (hr != S_OK)
        return hr;
    RECT rc = ScreenRect(p);
    *pxLeft = rc.left;
    *pyTop = rc.top;
    *pcxWidth = rc.right - rc.left;
    *pcyHeight = rc.bottom - rc.top;
    return S_OK;
}

// From a client object: its first and last child windows. From a window object: its sibling
// windows, and its client object as first and last child. No object lies in a spatial
// direction of these (S_FALSE, VT_EMPTY).
HRESULT STDMETHODCALLTYPE accNavigate(IAccessible *This, LONG navDir, VARIANT varStart, VARIANT *pvarEndUpAt)
{
    StdObject *p = From(This);
    HRESULT hr = BeginVariant(p, varStart, pvarEndUpAt);
    if (hr != S_OK)
        return hr;
    if (navDir <= NAVDIR_MIN || navDir >= NAVDIR_MAX)
        return E_INVALIDARG;
    HWND hwnd = nullptr;
    if (IsClient(p)) {
        if (navDir == NAVDIR_FIRSTCHILD)
            hwnd = GetWindow(p->hwnd, GW_CHILD);
        else if (navDir == NAVDIR_LASTCHILD && GetWindow(p->hwnd, GW_CHILD))
            hwnd = GetWindow(GetWindow(p->hwnd, GW_CHILD), GW_HWNDLAST);
        return hwnd ? DispatchOf(hwnd, OBJID_WINDOW, pvarEndUpAt) : Nothing(pvarEndUpAt);
    }
    if (navDir == NAVDIR_FIRSTCHILD || navDir == NAVDIR_LASTCHILD)
        return DispatchOf(p->hwnd, OBJID_CLIENT, pvarEndUpAt);
    if (navDir == NAVDIR_NEXT)
        hwnd = GetWindow(p->hwnd, GW_HWNDNEXT);
    else if (navDir == NAVDIR_PREVIOUS)
        hwnd = GetWindow(p->hwnd, GW_HWNDPREV);
    return hwnd ? DispatchOf(hwnd, OBJID_WINDOW, pvarEndUpAt) : Nothing(pvarEndUpAt);
}

// A point outside the object: nothing. Inside a client area: the child window there, else the
// object itself. Inside a window: its client object over the client area, else itself.
HRESULT STDMETHODCALLTYPE accHitTest(IAccessible *This, LONG xLeft, LONG yTop, VARIANT *pvarChild)
{
    StdObject *p = From(This);
    HRESULT hr = BeginWindowVariant(p, pvarChild);
    if (hr != S_OK)
        return hr;
    POINT pt = {xLeft, yTop};
    RECT rc = ScreenRect(p);
    if (!PtInRect(&rc, pt))
        return Nothing(pvarChild);
    if (!IsClient(p)) {
        StdObject client = {{nullptr}, 0, p->hwnd, OBJID_CLIENT};
        rc = ScreenRect(&client);
        return PtInRect(&rc, pt) ? DispatchOf(p->hwnd, OBJID_CLIENT, pvarChild) : Self(pvarChild);
    }
    ScreenToClient(p->hwnd, &pt);
    HWND hwndChild = ChildWindowFromPoint(p->hwnd, pt);
    if (hwndChild && hwndChild != p->hwnd && IsWindowVisible(hwndChild))
        return DispatchOf(hwndChild, OBJID_WINDOW, pvarChild);
    return Self(pvarChild);
}

HRESULT STDMETHODCALLTYPE accDoDefaultAction(IAccessible *This, VARIANT varChild)
{
    HRESULT hr = CheckSelf(From(This), varChild);
    return hr == S_OK ? DISP_E_MEMBERNOTFOUND : hr;
}

HRESULT STDMETHODCALLTYPE put_accName(IAccessible *This, VARIANT varChild, BSTR szName)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE put_accValue(IAccessible *This, VARIANT varChild, BSTR szValue)
{
    return E_NOTIMPL;
}

const IAccessibleVtbl kStdVtbl = {
    QueryInterface,  AddRef,           Release,        GetTypeInfoCount,   GetTypeInfo,
    GetIDsOfNames,   Invoke,           get_accParent,  get_accChildCount,  get_accChild,
    get_accName,     get_accValue,     get_accDescription, get_accRole,    get_accState,
    get_accHelp,     get_accHelpTopic, get_accKeyboardShortcut, get_accFocus, get_accSelection,
    get_accDefaultAction, accSelect,   accLocation,    accNavigate,        accHitTest,
    accDoDefaultAction, put_accName,   put_accValue,
};

}  // namespace

extern "C" {

HRESULT WINAPI CreateStdAccessibleObject(HWND hwnd, LONG idObject, REFIID riid, void **ppvObject)
{
    if (!ppvObject)
        return E_INVALIDARG;
    *ppvObject = nullptr;
    if (!IsWindow(hwnd))
        return E_FAIL;
    if (idObject != OBJID_CLIENT && idObject != OBJID_WINDOW)
        return E_INVALIDARG;
    StdObject *p = new StdObject{{&kStdVtbl}, 1, hwnd, idObject};
    HRESULT hr = IAccessible_QueryInterface(&p->iface, riid, ppvObject);
    IAccessible_Release(&p->iface);
    return hr;
}

}  // extern "C"
