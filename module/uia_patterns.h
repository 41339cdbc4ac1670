// UI Automation's interfaces and codes of the controls' provider: IRawElementProviderSimple and
// the identifiers from the system's headers, and what those may lack: the two control
// patterns, RangeValue and Value, in their C form with Windows's layout, and the codes of the
// provider API (uiautomationcoreapi.h, which mingw-w64 writes in a form C++ cannot read).
#ifndef QV_MODULE_UIA_PATTERNS_H
#define QV_MODULE_UIA_PATTERNS_H

#include <uiautomationcore.h>
#include <uiautomationclient.h>

#ifndef UiaRootObjectId
#define UiaRootObjectId -25
#endif
#ifndef UIA_E_ELEMENTNOTENABLED
#define UIA_E_ELEMENTNOTENABLED 0x80040200
#endif
#ifndef UIA_E_ELEMENTNOTAVAILABLE
#define UIA_E_ELEMENTNOTAVAILABLE 0x80040201
#endif
#ifndef UIA_E_INVALIDOPERATION
#define UIA_E_INVALIDOPERATION 0x80131509
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifndef __IRangeValueProvider_INTERFACE_DEFINED__
#define __IRangeValueProvider_INTERFACE_DEFINED__
typedef struct IRangeValueProvider IRangeValueProvider;
typedef struct IRangeValueProviderVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(IRangeValueProvider *This, REFIID riid, void **ppvObject);
    ULONG(STDMETHODCALLTYPE *AddRef)(IRangeValueProvider *This);
    ULONG(STDMETHODCALLTYPE *Release)(IRangeValueProvider *This);
    HRESULT(STDMETHODCALLTYPE *SetValue)(IRangeValueProvider *This, double val);
    HRESULT(STDMETHODCALLTYPE *get_Value)(IRangeValueProvider *This, double *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_IsReadOnly)(IRangeValueProvider *This, BOOL *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_Maximum)(IRangeValueProvider *This, double *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_Minimum)(IRangeValueProvider *This, double *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_LargeChange)(IRangeValueProvider *This, double *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_SmallChange)(IRangeValueProvider *This, double *pRetVal);
} IRangeValueProviderVtbl;
struct IRangeValueProvider {
    const IRangeValueProviderVtbl *lpVtbl;
};
#endif

#ifndef __IValueProvider_INTERFACE_DEFINED__
#define __IValueProvider_INTERFACE_DEFINED__
typedef struct IValueProvider IValueProvider;
typedef struct IValueProviderVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(IValueProvider *This, REFIID riid, void **ppvObject);
    ULONG(STDMETHODCALLTYPE *AddRef)(IValueProvider *This);
    ULONG(STDMETHODCALLTYPE *Release)(IValueProvider *This);
    HRESULT(STDMETHODCALLTYPE *SetValue)(IValueProvider *This, LPCWSTR val);
    HRESULT(STDMETHODCALLTYPE *get_Value)(IValueProvider *This, BSTR *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_IsReadOnly)(IValueProvider *This, BOOL *pRetVal);
} IValueProviderVtbl;
struct IValueProvider {
    const IValueProviderVtbl *lpVtbl;
};
#endif

#ifdef __cplusplus
}
#endif

#endif
