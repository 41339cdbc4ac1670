/* Automation helpers of the accessibility subset: BSTR allocation and VARIANT clean-up. */
#ifndef QV_OLEAUTO_H
#define QV_OLEAUTO_H

#include "oaidl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* NULL for a NULL string; SysAllocStringLen with a NULL string leaves the characters unset. */
BSTR WINAPI SysAllocString(const OLECHAR *psz);
BSTR WINAPI SysAllocStringLen(const OLECHAR *strIn, UINT ui);
void WINAPI SysFreeString(BSTR bstrString);
UINT WINAPI SysStringLen(BSTR pbstr);
UINT WINAPI SysStringByteLen(BSTR bstr);

/* VariantClear frees what the VARIANT owns (a BSTR, a reference to an interface) and leaves
   it VT_EMPTY. */
void WINAPI VariantInit(VARIANTARG *pvarg);
HRESULT WINAPI VariantClear(VARIANTARG *pvarg);
HRESULT WINAPI VariantCopy(VARIANTARG *pvargDest, const VARIANTARG *pvargSrc);

#define V_VT(X) ((X)->vt)
#define V_ISBYREF(X) (V_VT(X) & VT_BYREF)
#define V_I4(X) ((X)->lVal)
#define V_I2(X) ((X)->iVal)
#define V_UI4(X) ((X)->ulVal)
#define V_INT(X) ((X)->intVal)
#define V_BOOL(X) ((X)->boolVal)
#define V_R8(X) ((X)->dblVal)
#define V_BSTR(X) ((X)->bstrVal)
#define V_UNKNOWN(X) ((X)->punkVal)
#define V_DISPATCH(X) ((X)->pdispVal)
#define V_ERROR(X) ((X)->scode)
#define V_BYREF(X) ((X)->byref)

#ifdef __cplusplus
}
#endif

#endif
