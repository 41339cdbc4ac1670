/* UI Automation's functions and codes for providers: WM_GETOBJECT's UiaRootObjectId, the
   errors a provider returns, and UiaReturnRawElementProvider, which hands a window's provider
   to a client in the same process. */
#ifndef QV_UIAUTOMATIONCOREAPI_H
#define QV_UIAUTOMATIONCOREAPI_H

#include "uiautomationcore.h"

#ifdef __cplusplus
extern "C" {
#endif

/* WM_GETOBJECT's object id for a window's UI Automation provider. */
#define UiaRootObjectId -25

/* Errors a provider returns. */
#define UIA_E_ELEMENTNOTENABLED 0x80040200
#define UIA_E_ELEMENTNOTAVAILABLE 0x80040201
#define UIA_E_INVALIDOPERATION 0x80131509

/* In uiautomationcore.dll. In one process a provider is handed like an accessible object: the
   result is good for one ObjectFromLresult with IID_IRawElementProviderSimple. */
LRESULT WINAPI UiaReturnRawElementProvider(HWND hwnd, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *el);

#ifdef __cplusplus
}
#endif

#endif
