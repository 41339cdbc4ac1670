// The COM and Automation basics: interface identifiers, apartment initialisation, BSTRs and
// VARIANTs.
#define COBJMACROS
#include <windows.h>
#include <oleacc.h>
#include <uiautomation.h>

#include <cstdlib>
#include <cstring>

extern "C" {

// Interface identifiers, as Windows defines them.
const IID IID_NULL = {0x00000000, 0x0000, 0x0000, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IEnumVARIANT = {0x00020404, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IRawElementProviderSimple = {0xD6DD68D1, 0x86FD, 0x4332, {0x86, 0x66, 0x9A, 0xBE, 0xDE, 0xA2, 0xD2, 0x4C}};
const IID IID_IAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

}  // extern "C"

namespace {

thread_local int t_coInits = 0;

// A BSTR's block: the byte count sits right before the characters, which stay 8-aligned.
struct BstrHeader {
    DWORD dwPad;
    DWORD cbString;
};

BstrHeader *HeaderOf(BSTR bstr)
{
    return reinterpret_cast<BstrHeader *>(reinterpret_cast<char *>(bstr) - sizeof(BstrHeader));
}

}  // namespace

extern "C" {

// Every object of the layer lives on the thread that made it, so apartments reduce to a count
// per thread: the first call gives S_OK, later ones S_FALSE, as on Windows.
HRESULT WINAPI CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit)
{
    return t_coInits++ == 0 ? S_OK : S_FALSE;
}

HRESULT WINAPI CoInitialize(LPVOID pvReserved)
{
    return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
}

void WINAPI CoUninitialize(void)
{
    if (t_coInits > 0)
        t_coInits--;
}

BSTR WINAPI SysAllocStringLen(const OLECHAR *strIn, UINT ui)
{
    if (ui > 0x7FFFFFF0u / sizeof(OLECHAR))
        return nullptr;
    size_t cb = ui * sizeof(OLECHAR);
    auto *h = static_cast<BstrHeader *>(malloc(sizeof(BstrHeader) + cb + sizeof(OLECHAR)));
    if (!h)
        return nullptr;
    h->dwPad = 0;
    h->cbString = static_cast<DWORD>(cb);
    BSTR bstr = reinterpret_cast<BSTR>(h + 1);
    if (strIn)
        memcpy(bstr, strIn, cb);
    bstr[ui] = 0;
    return bstr;
}

BSTR WINAPI SysAllocString(const OLECHAR *psz)
{
    if (!psz)
        return nullptr;
    return SysAllocStringLen(psz, static_cast<UINT>(lstrlenW(psz)));
}

void WINAPI SysFreeString(BSTR bstrString)
{
    if (bstrString)
        free(HeaderOf(bstrString));
}

UINT WINAPI SysStringByteLen(BSTR bstr)
{
    return bstr ? HeaderOf(bstr)->cbString : 0;
}

UINT WINAPI SysStringLen(BSTR pbstr)
{
    return SysStringByteLen(pbstr) / sizeof(OLECHAR);
}

void WINAPI VariantInit(VARIANTARG *pvarg)
{
    if (pvarg)
        V_VT(pvarg) = VT_EMPTY;
}

HRESULT WINAPI VariantClear(VARIANTARG *pvarg)
{
    if (!pvarg)
        return E_INVALIDARG;
    if (!(V_VT(pvarg) & VT_BYREF)) {
        switch (V_VT(pvarg)) {
        case VT_BSTR:
            SysFreeString(V_BSTR(pvarg));
            break;
        case VT_DISPATCH:
            if (V_DISPATCH(pvarg))
                IDispatch_Release(V_DISPATCH(pvarg));
            break;
        case VT_UNKNOWN:
            if (V_UNKNOWN(pvarg))
                IUnknown_Release(V_UNKNOWN(pvarg));
            break;
        default:
            break;
        }
    }
    V_VT(pvarg) = VT_EMPTY;
    return S_OK;
}

HRESULT WINAPI VariantCopy(VARIANTARG *pvargDest, const VARIANTARG *pvargSrc)
{
    if (!pvargDest || !pvargSrc)
        return E_INVALIDARG;
    if (pvargDest == pvargSrc)
        return S_OK;
    VariantClear(pvargDest);
    *pvargDest = *pvargSrc;
    if (V_VT(pvargSrc) & VT_BYREF)
        return S_OK;
    switch (V_VT(pvargSrc)) {
    case VT_BSTR:
        if (V_BSTR(pvargSrc)) {
            V_BSTR(pvargDest) = SysAllocStringLen(V_BSTR(pvargSrc), SysStringLen(V_BSTR(pvargSrc)));
            if (!V_BSTR(pvargDest)) {
                V_VT(pvargDest) = VT_EMPTY;
                return E_OUTOFMEMORY;
            }
        }
        break;
    case VT_DISPATCH:
        if (V_DISPATCH(pvargDest))
            IDispatch_AddRef(V_DISPATCH(pvargDest));
        break;
    case VT_UNKNOWN:
        if (V_UNKNOWN(pvargDest))
            IUnknown_AddRef(V_UNKNOWN(pvargDest));
        break;
    default:
        break;
    }
    return S_OK;
}

}  // extern "C"
