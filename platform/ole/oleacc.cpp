// Handing accessible objects from a window to a client: LresultFromObject keeps a reference
// under a positive number that WM_GETOBJECT returns; ObjectFromLresult gives it back once.
// Everything runs in one process, so no marshalling is needed.
#define COBJMACROS
#include <windows.h>
#include <oleacc.h>
#include <uiautomation.h>

#include <vector>

namespace {

struct Handed {
    LRESULT lResult;
    IUnknown *punk;
};

std::vector<Handed> &HandedObjects()
{
    static auto *v = new std::vector<Handed>;  // never destroyed
    return *v;
}

LRESULT g_lNext = 0;

// Sent as WM_GETOBJECT's wParam, as Windows's oleacc does (a value only the system reads).
const WPARAM kGetObjectFlags = 0xFFFFFFFF;

}  // namespace

extern "C" {

LRESULT WINAPI LresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk)
{
    if (!punk)
        return E_INVALIDARG;
    void *pv = nullptr;
    HRESULT hr = IUnknown_QueryInterface(punk, riid, &pv);
    if (FAILED(hr))
        return hr;
    if (++g_lNext > 0x7FFFFFFF)
        g_lNext = 1;
    HandedObjects().push_back(Handed{g_lNext, static_cast<IUnknown *>(pv)});
    return g_lNext;
}

// A value is good for one call: the reference it held passes to the caller (E_FAIL after).
HRESULT WINAPI ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM wParam, void **ppvObject)
{
    if (!ppvObject)
        return E_INVALIDARG;
    *ppvObject = nullptr;
    if (lResult <= 0)
        return E_INVALIDARG;
    auto &v = HandedObjects();
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i].lResult != lResult)
            continue;
        IUnknown *punk = v[i].punk;
        v.erase(v.begin() + static_cast<long>(i));
        HRESULT hr = IUnknown_QueryInterface(punk, riid, ppvObject);
        IUnknown_Release(punk);
        return hr;
    }
    return E_FAIL;
}

HRESULT WINAPI AccessibleObjectFromWindow(HWND hwnd, DWORD dwObjectID, REFIID riid, void **ppvObject)
{
    if (!ppvObject)
        return E_INVALIDARG;
    *ppvObject = nullptr;
    if (!IsWindow(hwnd))
        return E_FAIL;
    // The object id travels zero-extended, as a DWORD (servers compare it as one).
    LRESULT lResult = SendMessageA(hwnd, WM_GETOBJECT, kGetObjectFlags, static_cast<LPARAM>(dwObjectID));
    if (lResult > 0)
        return ObjectFromLresult(lResult, riid, kGetObjectFlags, ppvObject);
    if (lResult < 0 && FAILED(static_cast<HRESULT>(lResult)))
        return static_cast<HRESULT>(lResult);
    return CreateStdAccessibleObject(hwnd, static_cast<LONG>(dwObjectID), riid, ppvObject);
}

// A UI Automation provider goes to a client of the same process as an accessible object does.
LRESULT WINAPI UiaReturnRawElementProvider(HWND hwnd, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *el)
{
    if (!IsWindow(hwnd) || (LONG)(DWORD)lParam != UiaRootObjectId || !el)
        return 0;
    return LresultFromObject(IID_IRawElementProviderSimple, wParam, reinterpret_cast<IUnknown *>(el));
}

}  // extern "C"
