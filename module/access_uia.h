// UI Automation's interfaces of the controls' provider: IRawElementProviderSimple from the
// system's header, the two control patterns (uia_patterns.h) and their identifiers, and the
// system library that hands the provider to a client.
#ifndef QV_MODULE_ACCESS_UIA_H
#define QV_MODULE_ACCESS_UIA_H

#include "accessible.h"

#include "uia_patterns.h"

#ifdef __cplusplus
extern "C" {
#endif

// Their identifiers (access_uia.cpp), under names of the library's own.
extern const IID QV_IID_IRangeValueProvider;
extern const IID QV_IID_IValueProvider;

// uiautomationcore.dll, loaded at the first request for a provider from the system directory
// only (access_libs.cpp); AccLoadUiaLibrary is TRUE once AccReturnUiaProvider can be called.
BOOL AccLoadUiaLibrary(void);
LRESULT AccReturnUiaProvider(HWND hwnd, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *pProvider);
// The window's own provider from UIAutomationCore (UiaHostProviderFromHwnd), through which UI
// Automation adds what the window decides (its rectangle, its process); E_NOTIMPL where the
// system has none.
HRESULT AccHostProvider(HWND hwnd, IRawElementProviderSimple **ppProvider);

#ifdef __cplusplus
}
#endif

#endif
