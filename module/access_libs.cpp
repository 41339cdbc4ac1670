// OLEACC and OLEAUT32, which only a screen reader's client needs, and UIAutomationCore, which
// only a UI Automation client needs: the library imports none of them, so that loading it loads
// none; the first WM_GETOBJECT loads what it asks for, and only from the system directory, never through the search path, where a DLL of the same name in the host's
// directory or the current one would be found first. They stay loaded for the process's life
// (a library must not free others while it is being unloaded).
#include "access_uia.h"

typedef LRESULT(WINAPI *LresultFromObjectProc)(REFIID, WPARAM, LPUNKNOWN);
typedef HRESULT(WINAPI *CreateStdAccessibleObjectProc)(HWND, LONG, REFIID, void **);
typedef BSTR(WINAPI *SysAllocStringLenProc)(const OLECHAR *, UINT);

static LresultFromObjectProc s_pfnLresultFromObject;
static CreateStdAccessibleObjectProc s_pfnCreateStdAccessibleObject;
static SysAllocStringLenProc s_pfnSysAllocStringLen;
typedef LRESULT(WINAPI *UiaReturnRawElementProviderProc)(HWND, WPARAM, LPARAM, IRawElementProviderSimple *);
static UiaReturnRawElementProviderProc s_pfnUiaReturnRawElementProvider;
typedef HRESULT(WINAPI *UiaHostProviderFromHwndProc)(HWND, IRawElementProviderSimple **);
static UiaHostProviderFromHwndProc s_pfnUiaHostProviderFromHwnd;  // optional

static HMODULE LoadSystemLibrary(LPCSTR pszName)
{
    HMODULE hModule = LoadLibraryExA(pszName, NULL, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (hModule != NULL || GetLastError() != ERROR_INVALID_PARAMETER)
        return hModule;
    // A system without the flag (Windows 7 before its update refuses it): the full path.
    char szPath[MAX_PATH + 16];
    UINT cch = GetSystemDirectoryA(szPath, MAX_PATH);
    if (cch == 0 || cch >= MAX_PATH)
        return NULL;
    wsprintfA(szPath + cch, "\\%s", pszName);
    return LoadLibraryA(szPath);
}

// A function of a module as the type it has; through a plain function pointer, so that the
// compiler sees no cast between unrelated function types.
static void (*Lookup(HMODULE hModule, LPCSTR pszName))(void)
{
    return hModule ? (void (*)(void))GetProcAddress(hModule, pszName) : NULL;
}

BOOL AccLoadLibraries(void)
{
    if (s_pfnLresultFromObject && s_pfnCreateStdAccessibleObject && s_pfnSysAllocStringLen)
        return TRUE;
    HMODULE hOleacc = LoadSystemLibrary("oleacc.dll");
    HMODULE hOleaut = LoadSystemLibrary("oleaut32.dll");
    s_pfnLresultFromObject = (LresultFromObjectProc)Lookup(hOleacc, "LresultFromObject");
    s_pfnCreateStdAccessibleObject = (CreateStdAccessibleObjectProc)Lookup(hOleacc, "CreateStdAccessibleObject");
    s_pfnSysAllocStringLen = (SysAllocStringLenProc)Lookup(hOleaut, "SysAllocStringLen");
    return s_pfnLresultFromObject && s_pfnCreateStdAccessibleObject && s_pfnSysAllocStringLen;
}

LRESULT AccLresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk)
{
    return s_pfnLresultFromObject(riid, wParam, punk);
}

HRESULT AccCreateStdObject(HWND hwnd, REFIID riid, void **ppv)
{
    return s_pfnCreateStdAccessibleObject(hwnd, OBJID_CLIENT, riid, ppv);
}

BSTR AccAllocString(const OLECHAR *psz, UINT cch)
{
    return s_pfnSysAllocStringLen(psz, cch);
}

BOOL AccLoadUiaLibrary(void)
{
    if (s_pfnUiaReturnRawElementProvider != NULL)
        return TRUE;
    HMODULE hUia = LoadSystemLibrary("uiautomationcore.dll");
    s_pfnUiaReturnRawElementProvider = (UiaReturnRawElementProviderProc)Lookup(hUia, "UiaReturnRawElementProvider");
    s_pfnUiaHostProviderFromHwnd = (UiaHostProviderFromHwndProc)Lookup(hUia, "UiaHostProviderFromHwnd");
    return s_pfnUiaReturnRawElementProvider != NULL;
}

HRESULT AccHostProvider(HWND hwnd, IRawElementProviderSimple **ppProvider)
{
    *ppProvider = NULL;
    if (!AccLoadUiaLibrary() || s_pfnUiaHostProviderFromHwnd == NULL)
        return E_NOTIMPL;
    return s_pfnUiaHostProviderFromHwnd(hwnd, ppProvider);
}

LRESULT AccReturnUiaProvider(HWND hwnd, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *pProvider)
{
    return s_pfnUiaReturnRawElementProvider(hwnd, wParam, lParam, pProvider);
}
