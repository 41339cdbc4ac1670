// UI Automation's view of both controls: a native provider (IRawElementProviderSimple) on the
// same object as the IAccessible, answering the names, control types and states, with the
// RangeValue and Value patterns: the track bar's position, settable, and the ink meter's level,
// read-only. A client reaches it through WM_GETOBJECT with UiaRootObjectId (the window answers
// through UiaReturnRawElementProvider), or from the IAccessible by QueryInterface.
#include "access_object.h"

// The control types of the system's own slider and progress bar.
#define UIA_CT_SLIDER 50015
#define UIA_CT_PROGRESSBAR 50012

const IID QV_IID_IRangeValueProvider = {0x36DC7AEF, 0x33E6, 0x4691, {0xAF, 0xE1, 0x2B, 0xE7, 0x27, 0x4B, 0x3D, 0x33}};
const IID QV_IID_IValueProvider = {0xC7935180, 0x6FB3, 0x4201, {0xB1, 0x74, 0x7D, 0xF7, 0x3A, 0xDB, 0xF6, 0x4A}};

// The description of a live control; UIA_E_ELEMENTNOTAVAILABLE once it is gone.
static HRESULT UiaLookup(AccObject *p, AccState *pState)
{
    return AccLookup(p, pState) == S_OK ? S_OK : (HRESULT)UIA_E_ELEMENTNOTAVAILABLE;
}

static void SetBool(VARIANT *pv, BOOL b)
{
    V_VT(pv) = VT_BOOL;
    V_BOOL(pv) = b ? VARIANT_TRUE : VARIANT_FALSE;
}

static void SetNumber(VARIANT *pv, int n)
{
    V_VT(pv) = VT_R8;
    V_R8(pv) = (double)n;
}

// A text the call made (hr S_OK) into the VARIANT, which then owns it; the call's result.
static HRESULT SetText(VARIANT *pv, HRESULT hr, BSTR bstr)
{
    if (hr == S_OK) {
        V_VT(pv) = VT_BSTR;
        V_BSTR(pv) = bstr;
    }
    return hr;
}

static HRESULT ValueText(const AccState *pState, BSTR *pbstr)
{
    char sz[16];
    AccFormatValue(pState->nValue, pState->bPercent, sz);
    HRESULT hr = AccReturnString(sz, pbstr);
    return hr == S_FALSE ? S_OK : hr;
}

// A client's value: refused for a control whose value no one sets, or that is unavailable.
static HRESULT UiaSet(AccObject *p, const AccState *pState, int nValue)
{
    if (!pState->bSettable)
        return (HRESULT)UIA_E_INVALIDOPERATION;
    if (pState->dwState & STATE_SYSTEM_UNAVAILABLE)
        return (HRESULT)UIA_E_ELEMENTNOTENABLED;
    return AccPerform(p, pState, ACC_DO_SETVALUE, nValue);
}

// ---- IRawElementProviderSimple ----

static AccObject *FromUia(IRawElementProviderSimple *This)
{
    return ACC_FROM(This, uiaIface);
}

ACC_DELEGATE_IUNKNOWN(Uia, IRawElementProviderSimple, uiaIface)

// A provider in the control's process, called on the control's thread.
static HRESULT STDMETHODCALLTYPE Uia_get_ProviderOptions(IRawElementProviderSimple *This, enum ProviderOptions *pRetVal)
{
    if (pRetVal == NULL)
        return E_POINTER;
    *pRetVal = ProviderOptions_ServerSideProvider;
    return S_OK;
}

// Both patterns while the control shows a value; none for an ink meter that shows no level.
static HRESULT STDMETHODCALLTYPE Uia_GetPatternProvider(IRawElementProviderSimple *This, PATTERNID patternId,
                                                         IUnknown **pRetVal)
{
    AccState st;
    if (pRetVal == NULL)
        return E_POINTER;
    *pRetVal = NULL;
    AccObject *p = FromUia(This);
    HRESULT hr = UiaLookup(p, &st);
    if (hr != S_OK || !st.bHasValue)
        return hr;
    if (patternId == UIA_RangeValuePatternId)
        *pRetVal = (IUnknown *)&p->rangeIface;
    else if (patternId == UIA_ValuePatternId)
        *pRetVal = (IUnknown *)&p->valueIface;
    if (*pRetVal != NULL)
        Acc_AddRef(&p->iface);
    return S_OK;
}

// The properties the control decides; VT_EMPTY for the rest, which UI Automation takes from
// the window.
static HRESULT STDMETHODCALLTYPE Uia_GetPropertyValue(IRawElementProviderSimple *This, PROPERTYID propertyId,
                                                       VARIANT *pRetVal)
{
    AccState st;
    if (pRetVal == NULL)
        return E_POINTER;
    V_VT(pRetVal) = VT_EMPTY;
    AccObject *p = FromUia(This);
    HRESULT hr = UiaLookup(p, &st);
    if (hr != S_OK)
        return hr;
    BSTR bstr = NULL;
    switch (propertyId) {
    case UIA_ControlTypePropertyId:
        V_VT(pRetVal) = VT_I4;
        V_I4(pRetVal) = st.nRole == ROLE_SYSTEM_SLIDER ? UIA_CT_SLIDER : UIA_CT_PROGRESSBAR;
        return S_OK;
    case UIA_NamePropertyId:
    case UIA_AccessKeyPropertyId:
        hr = propertyId == UIA_NamePropertyId ? AccGetName(p->hwnd, &bstr) : AccGetShortcut(p->hwnd, &bstr);
        hr = SetText(pRetVal, hr, bstr);
        return SUCCEEDED(hr) ? S_OK : hr;
    case UIA_IsEnabledPropertyId:
        SetBool(pRetVal, !(st.dwState & STATE_SYSTEM_UNAVAILABLE));
        return S_OK;
    case UIA_IsKeyboardFocusablePropertyId:
        SetBool(pRetVal, (st.dwState & STATE_SYSTEM_FOCUSABLE) != 0);
        return S_OK;
    case UIA_HasKeyboardFocusPropertyId:
        SetBool(pRetVal, GetFocus() == p->hwnd);
        return S_OK;
    case UIA_IsRangeValuePatternAvailablePropertyId:
    case UIA_IsValuePatternAvailablePropertyId:
        SetBool(pRetVal, st.bHasValue);
        return S_OK;
    }
    if (!st.bHasValue)
        return S_OK;
    switch (propertyId) {
    case UIA_ValueValuePropertyId:
        hr = ValueText(&st, &bstr);
        return SetText(pRetVal, hr, bstr);
    case UIA_ValueIsReadOnlyPropertyId:
    case UIA_RangeValueIsReadOnlyPropertyId:
        SetBool(pRetVal, !st.bSettable);
        return S_OK;
    case UIA_RangeValueValuePropertyId:
        SetNumber(pRetVal, st.nValue);
        return S_OK;
    case UIA_RangeValueMinimumPropertyId:
        SetNumber(pRetVal, st.nRangeMin);
        return S_OK;
    case UIA_RangeValueMaximumPropertyId:
        SetNumber(pRetVal, st.nRangeMax);
        return S_OK;
    case UIA_RangeValueLargeChangePropertyId:
        SetNumber(pRetVal, st.nLargeChange);
        return S_OK;
    case UIA_RangeValueSmallChangePropertyId:
        SetNumber(pRetVal, st.nSmallChange);
        return S_OK;
    default:
        return S_OK;
    }
}

// The window's provider, as a provider of a window's client area gives it, so that UI
// Automation adds the window's own properties; none where the system has no such provider.
static HRESULT STDMETHODCALLTYPE Uia_get_HostRawElementProvider(IRawElementProviderSimple *This,
                                                                 IRawElementProviderSimple **pRetVal)
{
    AccState st;
    if (pRetVal == NULL)
        return E_POINTER;
    *pRetVal = NULL;
    AccObject *p = FromUia(This);
    HRESULT hr = UiaLookup(p, &st);
    if (hr != S_OK)
        return hr;
    hr = AccHostProvider(p->hwnd, pRetVal);
    return hr == E_NOTIMPL ? S_OK : hr;
}

static const IRawElementProviderSimpleVtbl s_uiaVtbl = {
    Uia_QueryInterface,
    Uia_AddRef,
    Uia_Release,
    Uia_get_ProviderOptions,
    Uia_GetPatternProvider,
    Uia_GetPropertyValue,
    Uia_get_HostRawElementProvider,
};

// ---- IRangeValueProvider ----

static AccObject *FromRange(IRangeValueProvider *This)
{
    return ACC_FROM(This, rangeIface);
}

ACC_DELEGATE_IUNKNOWN(Range, IRangeValueProvider, rangeIface)

// A value within the range (E_INVALIDARG outside it, as documented for the pattern), to the
// nearest position: the track bar's values are whole numbers.
static HRESULT STDMETHODCALLTYPE Range_SetValue(IRangeValueProvider *This, double val)
{
    AccState st;
    AccObject *p = FromRange(This);
    HRESULT hr = UiaLookup(p, &st);
    if (hr != S_OK)
        return hr;
    if (!(val >= st.nRangeMin - 0.5 && val < st.nRangeMax + 0.5))  // NaN too
        return st.bSettable ? E_INVALIDARG : (HRESULT)UIA_E_INVALIDOPERATION;
    double r = val < 0 ? val - 0.5 : val + 0.5;
    int nValue = (int)r;
    if (nValue < st.nRangeMin)
        nValue = st.nRangeMin;
    if (nValue > st.nRangeMax)
        nValue = st.nRangeMax;
    return UiaSet(p, &st, nValue);
}

// The getters share one shape: the description, then one of its numbers.
static HRESULT RangeNumber(IRangeValueProvider *This, double *pRetVal, int nWhich)
{
    AccState st;
    if (pRetVal == NULL)
        return E_POINTER;
    *pRetVal = 0;
    HRESULT hr = UiaLookup(FromRange(This), &st);
    if (hr != S_OK)
        return hr;
    const int an[] = {st.nValue, st.nRangeMin, st.nRangeMax, st.nLargeChange, st.nSmallChange};
    *pRetVal = (double)an[nWhich];
    return S_OK;
}

static HRESULT STDMETHODCALLTYPE Range_get_Value(IRangeValueProvider *This, double *pRetVal)
{
    return RangeNumber(This, pRetVal, 0);
}

static HRESULT STDMETHODCALLTYPE Range_get_Minimum(IRangeValueProvider *This, double *pRetVal)
{
    return RangeNumber(This, pRetVal, 1);
}

static HRESULT STDMETHODCALLTYPE Range_get_Maximum(IRangeValueProvider *This, double *pRetVal)
{
    return RangeNumber(This, pRetVal, 2);
}

static HRESULT STDMETHODCALLTYPE Range_get_LargeChange(IRangeValueProvider *This, double *pRetVal)
{
    return RangeNumber(This, pRetVal, 3);
}

static HRESULT STDMETHODCALLTYPE Range_get_SmallChange(IRangeValueProvider *This, double *pRetVal)
{
    return RangeNumber(This, pRetVal, 4);
}

static HRESULT ReadOnly(AccObject *p, BOOL *pRetVal)
{
    AccState st;
    if (pRetVal == NULL)
        return E_POINTER;
    *pRetVal = TRUE;
    HRESULT hr = UiaLookup(p, &st);
    if (hr == S_OK)
        *pRetVal = !st.bSettable;
    return hr;
}

static HRESULT STDMETHODCALLTYPE Range_get_IsReadOnly(IRangeValueProvider *This, BOOL *pRetVal)
{
    return ReadOnly(FromRange(This), pRetVal);
}

static const IRangeValueProviderVtbl s_rangeVtbl = {
    Range_QueryInterface, Range_AddRef,      Range_Release,       Range_SetValue,       Range_get_Value,
    Range_get_IsReadOnly, Range_get_Maximum, Range_get_Minimum,   Range_get_LargeChange, Range_get_SmallChange,
};

// ---- IValueProvider ----

static AccObject *FromValue(IValueProvider *This)
{
    return ACC_FROM(This, valueIface);
}

ACC_DELEGATE_IUNKNOWN(Value, IValueProvider, valueIface)

// The text put_accValue takes: a decimal position, clamped to the range.
static HRESULT STDMETHODCALLTYPE Value_SetValue(IValueProvider *This, LPCWSTR val)
{
    AccState st;
    int nValue = 0;
    AccObject *p = FromValue(This);
    HRESULT hr = UiaLookup(p, &st);
    if (hr != S_OK)
        return hr;
    if (st.bSettable && !AccParseDecimal(val, &nValue))
        return E_INVALIDARG;
    return UiaSet(p, &st, nValue);
}

static HRESULT STDMETHODCALLTYPE Value_get_Value(IValueProvider *This, BSTR *pRetVal)
{
    AccState st;
    if (pRetVal == NULL)
        return E_POINTER;
    *pRetVal = NULL;
    HRESULT hr = UiaLookup(FromValue(This), &st);
    if (hr != S_OK)
        return hr;
    return ValueText(&st, pRetVal);
}

static HRESULT STDMETHODCALLTYPE Value_get_IsReadOnly(IValueProvider *This, BOOL *pRetVal)
{
    return ReadOnly(FromValue(This), pRetVal);
}

static const IValueProviderVtbl s_valueVtbl = {
    Value_QueryInterface, Value_AddRef, Value_Release, Value_SetValue, Value_get_Value, Value_get_IsReadOnly,
};

// ---- The object's side ----

void AccUiaInit(AccObject *p)
{
    p->uiaIface.lpVtbl = &s_uiaVtbl;
    p->rangeIface.lpVtbl = &s_rangeVtbl;
    p->valueIface.lpVtbl = &s_valueVtbl;
}

void *AccUiaInterface(AccObject *p, REFIID riid)
{
    if (IsEqualIID(riid, IID_IRawElementProviderSimple))
        return &p->uiaIface;
    if (IsEqualIID(riid, QV_IID_IRangeValueProvider))
        return &p->rangeIface;
    if (IsEqualIID(riid, QV_IID_IValueProvider))
        return &p->valueIface;
    return NULL;
}
