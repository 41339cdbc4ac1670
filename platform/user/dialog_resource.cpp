// Dialog boxes from DIALOG resources: the template is found in the module and handed to the
// functions that take a template in memory.
#include <windows.h>

namespace {

LPCDLGTEMPLATEA FindTemplate(HINSTANCE hInstance, LPCSTR lpTemplateName)
{
    HRSRC res = FindResourceA(hInstance, lpTemplateName, reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL data = res ? LoadResource(hInstance, res) : nullptr;
    return data ? static_cast<LPCDLGTEMPLATEA>(LockResource(data)) : nullptr;
}

}  // namespace

extern "C" {

HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    LPCDLGTEMPLATEA tmpl = FindTemplate(hInstance, lpTemplateName);
    return tmpl ? CreateDialogIndirectParamA(hInstance, tmpl, hWndParent, lpDialogFunc, dwInitParam) : nullptr;
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam)
{
    LPCDLGTEMPLATEA tmpl = FindTemplate(hInstance, lpTemplateName);
    return tmpl ? DialogBoxIndirectParamA(hInstance, tmpl, hWndParent, lpDialogFunc, dwInitParam) : -1;
}

}  // extern "C"
