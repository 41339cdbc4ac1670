/* 16-bit (UTF-16) characters as Windows has them, and the conversions between them and the
   8-bit "ANSI" strings of the rest of the layer. Our ANSI code page is Windows-1252. */
#ifndef QV_WINNLS_H
#define QV_WINNLS_H

#include "windef.h"

/* WCHAR is 16 bits wide as on Windows (Linux's wchar_t is 32 bits, so it is not used). */
typedef unsigned short WCHAR;
typedef WCHAR *PWSTR, *LPWSTR;
typedef const WCHAR *PCWSTR, *LPCWSTR;

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_UTF8 65001

#ifdef __cplusplus
extern "C" {
#endif

/* Code pages CP_ACP (Windows-1252), 1252 and CP_UTF8. A length of -1 includes the terminating
   null. With a zero output size the result is the size needed, in characters or bytes. There
   is no best-fit mapping: a character Windows-1252 lacks becomes the default character even
   where Windows would write a look-alike (as with WC_NO_BEST_FIT_CHARS). */
int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar);
int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar);
int WINAPI lstrlenW(LPCWSTR s);

#ifdef __cplusplus
}
#endif

#endif
