// Conversions between 8-bit strings and UTF-16: Windows-1252 (our ANSI code page) and UTF-8.
#include <windows.h>

#include <vector>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined map to the C1 controls
// of the same value, as Windows converts them.
const WCHAR kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsAnsi(UINT cp)
{
    return cp == CP_ACP || cp == 1252;
}

WCHAR AnsiToWide(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : static_cast<WCHAR>(c);
}

// The byte for a character, or -1 when Windows-1252 has none.
int WideToAnsi(WCHAR w)
{
    if (w < 0x80 || (w >= 0xA0 && w < 0x100))
        return w;
    for (int i = 0; i < 32; i++)
        if (kCp1252High[i] == w)
            return 0x80 + i;
    return -1;
}

// Decodes UTF-8 into code points; a malformed sequence gives U+FFFD for its first byte.
void DecodeUtf8(const unsigned char *s, int n, std::vector<unsigned> &out)
{
    for (int i = 0; i < n;) {
        unsigned c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; k++) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static const unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)))
            ok = false;
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? len : 1;
    }
}

void AppendUtf8(unsigned cp, std::vector<char> &out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Copies the converted characters out, or gives the size needed when the buffer size is 0.
template <typename T>
int Deliver(const std::vector<T> &v, T *out, int cchOut)
{
    int n = static_cast<int>(v.size());
    if (cchOut == 0)
        return n;
    if (n > cchOut) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (int i = 0; i < n; i++)
        out[i] = v[i];
    return n;
}

}  // namespace

extern "C" {

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar)
{
    if (!lpMultiByteStr || cbMultiByte == 0 || cchWideChar < 0 || (cchWideChar > 0 && !lpWideCharStr) ||
        (!IsAnsi(CodePage) && CodePage != CP_UTF8)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int n = cbMultiByte < 0 ? lstrlenA(lpMultiByteStr) + 1 : cbMultiByte;
    const unsigned char *s = reinterpret_cast<const unsigned char *>(lpMultiByteStr);
    std::vector<WCHAR> v;
    if (IsAnsi(CodePage)) {
        for (int i = 0; i < n; i++)
            v.push_back(AnsiToWide(s[i]));
    } else {
        std::vector<unsigned> cps;
        DecodeUtf8(s, n, cps);
        for (unsigned cp : cps) {
            if (cp >= 0x10000) {
                v.push_back(static_cast<WCHAR>(0xD800 + ((cp - 0x10000) >> 10)));
                v.push_back(static_cast<WCHAR>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                v.push_back(static_cast<WCHAR>(cp));
            }
        }
    }
    return Deliver(v, lpWideCharStr, cchWideChar);
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                               LPBOOL lpUsedDefaultChar)
{
    if (!lpWideCharStr || cchWideChar == 0 || cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr) ||
        (!IsAnsi(CodePage) && CodePage != CP_UTF8) ||
        (CodePage == CP_UTF8 && (lpDefaultChar || lpUsedDefaultChar))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int n = cchWideChar < 0 ? lstrlenW(lpWideCharStr) + 1 : cchWideChar;
    std::vector<char> v;
    if (lpUsedDefaultChar)
        *lpUsedDefaultChar = FALSE;
    for (int i = 0; i < n; i++) {
        unsigned cp = lpWideCharStr[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < n && lpWideCharStr[i + 1] >= 0xDC00 &&
            lpWideCharStr[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lpWideCharStr[i + 1] - 0xDC00);
            i++;
        }
        if (CodePage == CP_UTF8) {
            AppendUtf8(cp >= 0xD800 && cp < 0xE000 ? 0xFFFD : cp, v);
            continue;
        }
        int b = cp < 0x10000 ? WideToAnsi(static_cast<WCHAR>(cp)) : -1;
        if (b < 0) {
            b = lpDefaultChar ? static_cast<unsigned char>(*lpDefaultChar) : '?';
            if (lpUsedDefaultChar)
                *lpUsedDefaultChar = TRUE;
        }
        v.push_back(static_cast<char>(b));
    }
    return Deliver(v, lpMultiByteStr, cbMultiByte);
}

int WINAPI lstrlenW(LPCWSTR s)
{
    if (!s)
        return 0;
    int n = 0;
    while (s[n])
        n++;
    return n;
}

}  // extern "C"
