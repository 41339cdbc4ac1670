/* Automation types of the accessibility subset: BSTR, VARIANT and IDispatch (IAccessible's
   base). Layouts follow Windows's: a VARIANT is 16 bytes with 32-bit pointers and 24 with
   64-bit ones. */
#ifndef QV_OAIDL_H
#define QV_OAIDL_H

#include "objbase.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares the C form of Automation's values and of two interfaces. A VARIANT carries one value,
   and its vt, a VARENUM code, tells which union member may be read. A call on an interface goes
   through the table at lpVtbl with the object itself as first argument, written out or by the
   COBJMACROS macros. Invoke receives its arguments as VARIANTs in a DISPPARAMS and can answer
   through a result VARIANT, an EXCEPINFO and the index of a bad argument. The order of members and
   table entries is the binary contract between caller and object. */
typedef WCHAR OLECHAR;
/* The same C type as BSTR, so the compiler accepts a plain string where a BSTR is due, although no
   length precedes it. */
typedef OLECHAR *LPOLESTR;
typedef const OLECHAR *LPCOLESTR;
/* A string of OLECHARs preceded by its length in bytes (a 32-bit count) and followed by a null. */
typedef OLECHAR *BSTR;
typedef BSTR *LPBSTR;

typedef unsigned short VARTYPE;
typedef short VARIANT_BOOL;
/* True is -1, all 16 bits set, not 1: comparing a VARIANT_BOOL with TRUE fails, so test against
   VARIANT_FALSE. */
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)
typedef DWORD LCID;
typedef LONG DISPID;
/* Days since 30 December 1899, the fraction being the time of day: 1.5 is noon on 31 December
   1899. */
typedef double DATE;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef double DOUBLE;

enum VARENUM {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    /* A flag added to a base type, as VT_ARRAY is: VT_BYREF | VT_I4 is 0x4003, and the value is
       then reached through plVal. A switch on vt alone does not match such combinations with their
       base type. */
    VT_BYREF = 0x4000
};

/* Declared ahead of its struct because VARIANT holds a pointer to it and the function table takes
   one. */
typedef struct IDispatch IDispatch;
typedef IDispatch *LPDISPATCH;
typedef struct ITypeInfo ITypeInfo;  /* not provided: type information is not supported */
struct IRecordInfo;

/* The four 16-bit members fill 8 bytes, which puts the union at offset 8 with 32-bit and 64-bit
   pointers alike. */
typedef struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    /* Unnamed, so members are reached directly, as the V_ macros of oleauto.h do with (X)->lVal. */
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        DATE date;
        BSTR bstrVal;
        IUnknown *punkVal;
        IDispatch *pdispVal;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        LONG *plVal;
        BSTR *pbstrVal;
        struct tagVARIANT *pvarVal;
        void *byref;
        /* The largest member where pointers have 64 bits: its two pointers make the union 16 bytes
           and the VARIANT 24. Without it the size would drop to 16 and arrays of VARIANTs would no
           longer match. */
        struct {
            void *pvRecord;
            struct IRecordInfo *pRecInfo;
        } brecVal;
    };
} VARIANT;
typedef VARIANT VARIANTARG;
typedef VARIANT *LPVARIANT;
typedef VARIANT *LPVARIANTARG;

typedef struct tagDISPPARAMS {
    /* Arguments are stored last first: for f(a, b, c), rgvarg[0] is c and rgvarg[2] is a. Named
       arguments come before the positional ones, rgdispidNamedArgs[i] naming rgvarg[i]. */
    VARIANTARG *rgvarg;
    DISPID *rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
} DISPPARAMS;

typedef struct tagEXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void *pvReserved;
    /* If set, the receiver of the structure calls it to have the strings filled in before reading
       them. */
    HRESULT(STDMETHODCALLTYPE *pfnDeferredFillIn)(struct tagEXCEPINFO *);
    SCODE scode;
} EXCEPINFO;

extern const IID IID_IDispatch;

/* The first three entries match IUnknownVtbl in order and form, which lets an IDispatch pointer
   serve as an IUnknown pointer. New entries can't be put before or between them. */
typedef struct IDispatchVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(IDispatch *This, REFIID riid, void **ppvObject);
    ULONG(STDMETHODCALLTYPE *AddRef)(IDispatch *This);
    ULONG(STDMETHODCALLTYPE *Release)(IDispatch *This);
    HRESULT(STDMETHODCALLTYPE *GetTypeInfoCount)(IDispatch *This, UINT *pctinfo);
    HRESULT(STDMETHODCALLTYPE *GetTypeInfo)(IDispatch *This, UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo);
    HRESULT(STDMETHODCALLTYPE *GetIDsOfNames)(IDispatch *This, REFIID riid, LPOLESTR *rgszNames,
                                              UINT cNames, LCID lcid, DISPID *rgDispId);
    HRESULT(STDMETHODCALLTYPE *Invoke)(IDispatch *This, DISPID dispIdMember, REFIID riid, LCID lcid,
                                       WORD wFlags, DISPPARAMS *pDispParams, VARIANT *pVarResult,
                                       EXCEPINFO *pExcepInfo, UINT *puArgErr);
} IDispatchVtbl;

struct IDispatch {
    CONST_VTBL IDispatchVtbl *lpVtbl;
};

#ifdef COBJMACROS
/* These macros evaluate This twice, so the argument must have no side effects such as p++. */
#define IDispatch_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IDispatch_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IDispatch_Release(This) ((This)->lpVtbl->Release(This))
#define IDispatch_GetTypeInfoCount(This, pctinfo) ((This)->lpVtbl->GetTypeInfoCount(This, pctinfo))
#define IDispatch_GetTypeInfo(This, iTInfo, lcid, ppTInfo) ((This)->lpVtbl->GetTypeInfo(This, iTInfo, lcid, ppTInfo))
#define IDispatch_GetIDsOfNames(This, riid, rgszNames, cNames, lcid, rgDispId) \
    ((This)->lpVtbl->GetIDsOfNames(This, riid, rgszNames, cNames, lcid, rgDispId))
#define IDispatch_Invoke(This, dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr) \
    ((This)->lpVtbl->Invoke(This, dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr))
#endif

/* A collection's enumerator: Next gives up to celt VARIANTs (S_FALSE when fewer came), Skip
   moves on (S_FALSE past the end), Reset starts again, Clone copies the position. */
typedef struct IEnumVARIANT IEnumVARIANT;
extern const IID IID_IEnumVARIANT;

/* Extends IUnknown directly, not IDispatch: the fourth entry is already Next. */
typedef struct IEnumVARIANTVtbl {
    HRESULT(STDMETHODCALLTYPE *QueryInterface)(IEnumVARIANT *This, REFIID riid, void **ppvObject);
    ULONG(STDMETHODCALLTYPE *AddRef)(IEnumVARIANT *This);
    ULONG(STDMETHODCALLTYPE *Release)(IEnumVARIANT *This);
    /* The VARIANTs delivered belong to the caller, who clears each with VariantClear. After
       S_FALSE only the first *pCeltFetched of them are filled. */
    HRESULT(STDMETHODCALLTYPE *Next)(IEnumVARIANT *This, ULONG celt, VARIANT *rgVar, ULONG *pCeltFetched);
    HRESULT(STDMETHODCALLTYPE *Skip)(IEnumVARIANT *This, ULONG celt);
    HRESULT(STDMETHODCALLTYPE *Reset)(IEnumVARIANT *This);
    HRESULT(STDMETHODCALLTYPE *Clone)(IEnumVARIANT *This, IEnumVARIANT **ppEnum);
} IEnumVARIANTVtbl;

struct IEnumVARIANT {
    CONST_VTBL IEnumVARIANTVtbl *lpVtbl;
};

#ifdef COBJMACROS
#define IEnumVARIANT_QueryInterface(This, riid, ppvObject) ((This)->lpVtbl->QueryInterface(This, riid, ppvObject))
#define IEnumVARIANT_AddRef(This) ((This)->lpVtbl->AddRef(This))
#define IEnumVARIANT_Release(This) ((This)->lpVtbl->Release(This))
#define IEnumVARIANT_Next(This, celt, rgVar, pCeltFetched) ((This)->lpVtbl->Next(This, celt, rgVar, pCeltFetched))
#define IEnumVARIANT_Skip(This, celt) ((This)->lpVtbl->Skip(This, celt))
#define IEnumVARIANT_Reset(This) ((This)->lpVtbl->Reset(This))
#define IEnumVARIANT_Clone(This, ppEnum) ((This)->lpVtbl->Clone(This, ppEnum))
#endif

#ifdef __cplusplus
}
#endif

#endif
