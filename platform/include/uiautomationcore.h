/* UI Automation, the provider's interfaces: IRawElementProviderSimple and its options. Values
   and the order of the methods are Windows's. */
#ifndef QV_UIAUTOMATIONCORE_H
#define QV_UIAUTOMATIONCORE_H

#include "oleacc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares in C form the interface by which a user interface element answers UI Automation. A
   client's question arrives as a pattern or property identifier, and the provider replies through
   pRetVal with an interface pointer or a VARIANT, its HRESULT telling only success or failure.
   Calls go through lpVtbl, directly or by the COBJMACROS macros. */
typedef int PROPERTYID;
typedef int PATTERNID;
typedef int CONTROLTYPEID;

/* Single bits to be combined: a server-side provider using COM threading returns 0x2 | 0x20 =
   0x22. In C++ the combination is an int and needs a cast back to the enum. */
enum ProviderOptions {
    ProviderOptions_ClientSideProvider = 0x1,
    ProviderOptions_ServerSideProvider = 0x2,
    ProviderOptions_NonClientAreaProvider = 0x4,
    ProviderOptions_OverrideProvider = 0x8,
    ProviderOptions_ProviderOwnsSetFocus = 0x10,
    ProviderOptions_UseComThreading = 0x20,
    ProviderOptions_RefuseNonClientSupport = 0x40,
    ProviderOptions_HasNativeIAccessible = 0x80,
    ProviderOptions_UseClientCoordinates = 0x100
};

typedef struct IRawElementProviderSimple IRawElementProviderSimple;
extern const IID IID_IRawElementProviderSimple;

/* Starts with IUnknown's three entries, so a provider can be passed as an IUnknown. The order is
   fixed, since callers find a function by its position. */
typedef struct IRawElementProviderSimpleVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(IRawElementProviderSimple *This, REFIID riid, void **ppvObject);
    ULONG(STDMETHODCALLTYPE *AddRef)(IRawElementProviderSimple *This);
    ULONG(STDMETHODCALLTYPE *Release)(IRawElementProviderSimple *This);
    HRESULT(STDMETHODCALLTYPE *get_ProviderOptions)(IRawElementProviderSimple *This, enum ProviderOptions *pRetVal);
    /* An unsupported pattern is no error: the provider stores NULL and returns S_OK. A pointer it
       does return carries a reference that the caller releases. */
    HRESULT(STDMETHODCALLTYPE *GetPatternProvider)(IRawElementProviderSimple *This, PATTERNID patternId,
                                                   IUnknown **pRetVal);
    /* For a property it does not supply, the provider leaves the VARIANT VT_EMPTY and returns
       S_OK. */
    HRESULT(STDMETHODCALLTYPE *GetPropertyValue)(IRawElementProviderSimple *This, PROPERTYID propertyId,
                                                 VARIANT *pRetVal);
    HRESULT(STDMETHODCALLTYPE *get_HostRawElementProvider)(IRawElementProviderSimple *This,
                                                           IRawElementProviderSimple **pRetVal);
} IRawElementProviderSimpleVtbl;

struct IRawElementProviderSimple {
    CONST_VTBL IRawElementProviderSimpleVtbl *lpVtbl;
};

#ifdef COBJMACROS
/* This is evaluated twice here and in the macros below, so pass a plain pointer. */
#define IRawElementProviderSimple_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IRawElementProviderSimple_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IRawElementProviderSimple_Release(This) ((This)->lpVtbl->Release(This))
#define IRawElementProviderSimple_get_ProviderOptions(This, pRetVal) ((This)->lpVtbl->get_ProviderOptions(This, pRetVal))
#define IRawElementProviderSimple_GetPatternProvider(This, patternId, pRetVal) \
    ((This)->lpVtbl->GetPatternProvider(This, patternId, pRetVal))
#define IRawElementProviderSimple_GetPropertyValue(This, propertyId, pRetVal) \
    ((This)->lpVtbl->GetPropertyValue(This, propertyId, pRetVal))
#define IRawElementProviderSimple_get_HostRawElementProvider(This, pRetVal) \
    ((This)->lpVtbl->get_HostRawElementProvider(This, pRetVal))
#endif

#ifdef __cplusplus
}
#endif

#endif
