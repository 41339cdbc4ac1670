// The accessible objects from the client's side (access.h).
#define CINTERFACE
#define COBJMACROS
#include "access.h"

#include <ole2.h>
#include <oleacc.h>
#include <oleauto.h>

#ifndef DISPATCH_PROPERTYGET
#define DISPATCH_PROPERTYGET 2
#endif

namespace {

// The handle is the interface pointer itself, so the cast takes no reference and the caller's
// reference must outlive the use.
IAccessible *Iface(FuzzAcc acc)
{
    return (IAccessible *)acc;
}

// What a client passes as the child: mostly an id, now and then no VT_I4 at all.
VARIANT ChildArgument(unsigned nKind, LONG idChild)
{
    VARIANT v;
    VariantInit(&v);
    // Kinds 0 and 1 both give the regular VT_I4, so half of the kinds are well formed. The callers
    // that need a valid child pass kind 0.
    switch (nKind % 4) {
    case 3:
        break;  // VT_EMPTY
    case 2:
        V_VT(&v) = VT_I2;
        // Only the low 16 bits survive: an id of 65537 arrives as 1.
        V_I2(&v) = (SHORT)idChild;
        break;
    default:
        V_VT(&v) = VT_I4;
        V_I4(&v) = idChild;
        break;
    }
    return v;
}

void FreeString(BSTR bstr)
{
    if (bstr)
        SysFreeString(bstr);
}

// What the objects hand out are accessible objects, released through their own table.
void ReleaseDispatch(IDispatch *p)
{
    if (p)
        IAccessible_Release((IAccessible *)p);
}

}  // namespace

// COM is initialised per thread, so this must run before the other calls, on the thread that makes
// them.
void FuzzAccStartUp()
{
    CoInitialize(NULL);
}

// The caller owns the reference returned and gives it back through FuzzAccRelease. NULL means that
// no object was obtained; apart from FuzzAccRelease, the functions here need a non-null handle.
FuzzAcc FuzzAccOpen(HWND hwnd)
{
    IAccessible *p = NULL;
    if (FAILED(AccessibleObjectFromWindow(hwnd, (DWORD)OBJID_CLIENT, IID_IAccessible, (void **)&p)))
        return NULL;
    return p;
}

void FuzzAccRelease(FuzzAcc acc)
{
    if (acc)
        IAccessible_Release(Iface(acc));
}

// True only for S_OK with a string, which may still be empty. The text is cleared first, so no
// earlier value stays in it, and each UTF-16 unit is cut to its low byte, which keeps digits
// intact.
bool FuzzAccValue(FuzzAcc acc, std::string &text)
{
    VARIANT self = ChildArgument(0, CHILDID_SELF);
    BSTR bstr = NULL;
    HRESULT hr = IAccessible_get_accValue(Iface(acc), self, &bstr);
    text.clear();
    for (UINT i = 0; bstr && i < SysStringLen(bstr); i++)
        text += (char)bstr[i];
    bool bHas = hr == S_OK && bstr != NULL;
    FreeString(bstr);
    return bHas;
}

// Gives -1 unless the call returned S_OK with a VT_I4. The variant is cleared on every path, since
// another type could own memory or a reference.
LONG FuzzAccState(FuzzAcc acc)
{
    VARIANT self = ChildArgument(0, CHILDID_SELF), state;
    VariantInit(&state);
    HRESULT hr = IAccessible_get_accState(Iface(acc), self, &state);
    LONG n = hr == S_OK && V_VT(&state) == VT_I4 ? V_I4(&state) : -1;
    VariantClear(&state);
    return n;
}

// One number picks two things: the remainder by FUZZ_ACC_METHODS is the method, the quotient the
// kind of child. So 2 * FUZZ_ACC_METHODS + 9 asks for accName with a VT_I2 child. Results are
// mostly dropped; the outputs start empty so that the common release at the end works whichever
// case ran.
void FuzzAccCall(FuzzAcc acc, unsigned nMethod, LONG idChild, LONG x, LONG y)
{
    IAccessible *p = Iface(acc);
    VARIANT child = ChildArgument(nMethod / FUZZ_ACC_METHODS, idChild), out;
    VariantInit(&out);
    BSTR bstr = NULL;
    IDispatch *pDisp = NULL;
    LONG n = 0, l = 0, t = 0, w = 0, h = 0;
    UINT u = 0;
    static const OLECHAR kText[] = {'5', 0};
    switch (nMethod % FUZZ_ACC_METHODS) {
    case 0: {
        static const IID *const kIids[] = {&IID_IAccessible, &IID_IDispatch, &IID_IUnknown, &IID_NULL,
                                           &IID_IEnumVARIANT};
        // Unsigned before the remainder, so that a negative x still gives an index from 0 to 4.
        const IID &iid = *kIids[(unsigned)x % 5];
        void *pv = NULL;
        if (FAILED(IAccessible_QueryInterface(p, iid, &pv)) || !pv)
            break;
        if (IsEqualIID(iid, IID_IEnumVARIANT)) {
            // The children as a client walks them: from the start, a few, a skip, a copy.
            IEnumVARIANT *pEnum = (IEnumVARIANT *)pv, *pClone = NULL;
            VARIANT av[3];
            ULONG nGot = 0;
            pEnum->lpVtbl->Reset(pEnum);
            // At most three are asked for, the size of av; y = -1 gives 3. Only the elements
            // reported as fetched are cleared, as the array is not initialised.
            if (SUCCEEDED(pEnum->lpVtbl->Next(pEnum, (ULONG)((unsigned)y % 4), av, &nGot)))
                for (ULONG k = 0; k < nGot && k < 3; k++)
                    VariantClear(&av[k]);
            pEnum->lpVtbl->Skip(pEnum, (ULONG)((unsigned)idChild % 3));
            // The clone carries its own reference, released apart from the original's.
            if (SUCCEEDED(pEnum->lpVtbl->Clone(pEnum, &pClone)) && pClone)
                pClone->lpVtbl->Release(pClone);
            pEnum->lpVtbl->Release(pEnum);
        } else {
            IAccessible_Release((IAccessible *)pv);  // the same object, whichever interface
        }
        break;
    }
    case 1:
        // A balanced pair, which leaves the caller's reference as it was.
        IAccessible_AddRef(p);
        IAccessible_Release(p);
        break;
    case 2: IAccessible_GetTypeInfoCount(p, &u); break;
    case 3: {
        ITypeInfo *pInfo = NULL;
        if (SUCCEEDED(p->lpVtbl->GetTypeInfo(p, 0, 0, &pInfo)) && pInfo)
            ((IUnknown *)pInfo)->lpVtbl->Release((IUnknown *)pInfo);
        break;
    }
    case 4: {
        // Not const, because GetIDsOfNames takes pointers to writable strings.
        static OLECHAR kName[] = {'a', 'c', 'c', 'N', 'a', 'm', 'e', 0};
        LPOLESTR apsz[] = {kName};
        DISPID id = 0;
        p->lpVtbl->GetIDsOfNames(p, IID_NULL, apsz, 1, 0, &id);
        break;
    }
    case 5: {
        DISPPARAMS params = {NULL, NULL, 0, 0};
        p->lpVtbl->Invoke(p, (DISPID)x, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &out, NULL, NULL);
        break;
    }
    case 6: IAccessible_get_accParent(p, &pDisp); break;
    case 7: IAccessible_get_accChildCount(p, &n); break;
    case 8: IAccessible_get_accChild(p, child, &pDisp); break;
    case 9: IAccessible_get_accName(p, child, &bstr); break;
    case 10: IAccessible_get_accValue(p, child, &bstr); break;
    case 11: IAccessible_get_accDescription(p, child, &bstr); break;
    case 12: IAccessible_get_accRole(p, child, &out); break;
    case 13: IAccessible_get_accState(p, child, &out); break;
    case 14: IAccessible_get_accHelp(p, child, &bstr); break;
    case 15: IAccessible_get_accHelpTopic(p, &bstr, child, &n); break;
    case 16: IAccessible_get_accKeyboardShortcut(p, child, &bstr); break;
    case 17: IAccessible_get_accFocus(p, &out); break;
    case 18: IAccessible_get_accSelection(p, &out); break;
    case 19: IAccessible_get_accDefaultAction(p, child, &bstr); break;
    // The mask keeps the five SELFLAG bits, in any combination from 0 to 31.
    case 20: IAccessible_accSelect(p, x & 0x1F, child); break;
    case 21: IAccessible_accLocation(p, &l, &t, &w, &h, child); break;
    // The range runs from 0 to NAVDIR_MAX inclusive, so 0, which is no direction, is tried too.
    case 22: IAccessible_accNavigate(p, (LONG)((unsigned)x % (NAVDIR_MAX + 1)), child, &out); break;
    case 23: IAccessible_accHitTest(p, x, y, &out); break;
    case 24: IAccessible_accDoDefaultAction(p, child); break;
    case 25: {
        // An input string stays the caller's, so it is freed here after the call.
        BSTR bstrIn = SysAllocString(kText);
        IAccessible_put_accName(p, child, bstrIn);
        FreeString(bstrIn);
        break;
    }
    default: {
        BSTR bstrIn = SysAllocString(kText);
        IAccessible_put_accValue(p, child, bstrIn);
        FreeString(bstrIn);
        break;
    }
    }
    // Whatever the chosen method handed out is given back here; out may hold a string or an
    // object, which VariantClear releases by its type.
    FreeString(bstr);
    ReleaseDispatch(pDisp);
    VariantClear(&out);
}
