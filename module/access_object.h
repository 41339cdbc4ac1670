// The accessible object of both controls, shared by its interfaces: Active Accessibility's
// IAccessible and IEnumVARIANT (accessible.cpp) and UI Automation's provider and patterns
// (access_uia.cpp). One object, one reference count: every interface answers QueryInterface
// for all of them.
#ifndef QV_MODULE_ACCESS_OBJECT_H
#define QV_MODULE_ACCESS_OBJECT_H

#include "accessible.h"
#include "access_uia.h"
#include "qvlib.h"

#include <stddef.h>

// The object: the interface first, so that an IAccessible pointer is the object.
typedef struct tagAccObject {
    IAccessible iface;
    IEnumVARIANT enumIface;  // the children, as the standard proxies offer them
    IRawElementProviderSimple uiaIface;  // UI Automation's provider
    IRangeValueProvider rangeIface;
    IValueProvider valueIface;
    LONG cRef;
    HWND hwnd;
    const ControlClass *pClass;  // the control's class: its kind, description and actions
    IAccessible *pStd;  // the standard client object of the same window
    ULONG nEnum;        // the enumerator's position: the children given so far
} AccObject;

static inline AccObject *AccFromIface(IAccessible *This)
{
    return (AccObject *)This;
}

// The object of one of its interfaces.
#define ACC_FROM(pIface, member) ((AccObject *)((char *)(pIface) - offsetof(AccObject, member)))

static inline AccObject *AccFromEnum(IEnumVARIANT *This)
{
    return ACC_FROM(This, enumIface);
}

// IUnknown's three methods of one of the object's interfaces, the object's own.
#define ACC_DELEGATE_IUNKNOWN(Prefix, Iface, member)                                        \
    static HRESULT STDMETHODCALLTYPE Prefix##_QueryInterface(Iface *This, REFIID riid, void **ppv) \
    {                                                                                      \
        return Acc_QueryInterface(&ACC_FROM(This, member)->iface, riid, ppv);             \
    }                                                                                      \
    static ULONG STDMETHODCALLTYPE Prefix##_AddRef(Iface *This)                            \
    {                                                                                      \
        return Acc_AddRef(&ACC_FROM(This, member)->iface);                                 \
    }                                                                                      \
    static ULONG STDMETHODCALLTYPE Prefix##_Release(Iface *This)                           \
    {                                                                                      \
        return Acc_Release(&ACC_FROM(This, member)->iface);                                \
    }

// The control's description now; RPC_E_DISCONNECTED once the control is gone: the window
// destroyed, its record freed, or the handle now used by a window that is no control of this
// kind.
HRESULT AccLookup(AccObject *p, AccState *pState);
// A client's action (ACC_DO_...), with the WinEvents for what it changed; E_ACCESSDENIED while
// the control is unavailable.
HRESULT AccPerform(AccObject *p, const AccState *pState, int nAction, int nValue);
// The value as the object reads it: "15", or "55%".
void AccFormatValue(int nValue, BOOL bPercent, LPSTR psz);
// A decimal number with an optional sign and nothing else, saturated to 32 bits.
BOOL AccParseDecimal(const OLECHAR *psz, int *pnValue);
HRESULT STDMETHODCALLTYPE Acc_QueryInterface(IAccessible *This, REFIID riid, void **ppv);
ULONG STDMETHODCALLTYPE Acc_AddRef(IAccessible *This);
ULONG STDMETHODCALLTYPE Acc_Release(IAccessible *This);

// UI Automation's side (access_uia.cpp): its tables set in a new object, and the interface
// for an IID of its own (NULL for any other).
void AccUiaInit(AccObject *p);
void *AccUiaInterface(AccObject *p, REFIID riid);

#endif
