// Arithmetic and 8-bit string services.
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <strings.h>

extern "C" {

// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 on a zero divisor
// or a result outside 32 bits.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    int64_t num = static_cast<int64_t>(nNumber) * nNumerator;
    int64_t den = nDenominator;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    int64_t q = (num >= 0 ? num + den / 2 : num - den / 2) / den;
    if (q > INT32_MAX || q < INT32_MIN)
        return -1;
    return static_cast<int>(q);
}

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    int r = strcmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    int r = strcasecmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

LPSTR WINAPI lstrcpyA(LPSTR dst, LPCSTR src)
{
    if (!dst || !src)
        return nullptr;
    return strcpy(dst, src);
}

LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int n)
{
    if (!dst || !src || n <= 0)
        return dst;
    int i = 0;
    for (; i < n - 1 && src[i]; ++i)
        dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

int WINAPI lstrlenA(LPCSTR s)
{
    return s ? static_cast<int>(strlen(s)) : 0;
}

LPSTR WINAPI lstrcatA(LPSTR dst, LPCSTR src)
{
    if (!dst || !src)
        return nullptr;
    return strcat(dst, src);
}

// wsprintfA: %d %i %u %x %X %c %s %% with flags '-' and '0', a width and the 'l' and 'h'
// size prefixes; the output is limited to 1024 characters like Windows.

int wvsprintfA(LPSTR out, LPCSTR fmt, va_list ap)
{
    const int limit = 1024;
    int n = 0;
    auto put = [&](char c) {
        if (n < limit - 1)
            out[n++] = c;
    };
    for (const char *p = fmt; *p; ++p) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        ++p;
        bool left = false, zero = false;
        for (;; ++p) {
            if (*p == '-')
                left = true;
            else if (*p == '0')
                zero = true;
            else
                break;
        }
        int width = 0;
        while (*p >= '0' && *p <= '9')
            width = width * 10 + (*p++ - '0');
        while (*p == 'l' || *p == 'h')
            ++p;
        char buf[40];
        const char *s = buf;
        int len = 0;
        switch (*p) {
        case 'd':
        case 'i':
            len = snprintf(buf, sizeof buf, "%d", va_arg(ap, int));
            break;
        case 'u':
            len = snprintf(buf, sizeof buf, "%u", va_arg(ap, unsigned));
            break;
        case 'x':
            len = snprintf(buf, sizeof buf, "%x", va_arg(ap, unsigned));
            break;
        case 'X':
            len = snprintf(buf, sizeof buf, "%X", va_arg(ap, unsigned));
            break;
        case 'c':
            buf[0] = static_cast<char>(va_arg(ap, int));
            len = 1;
            break;
        case 's':
            s = va_arg(ap, const char *);
            if (!s)
                s = "(null)";
            len = static_cast<int>(strlen(s));
            break;
        case '\0':
            --p;
            continue;
        default:
            buf[0] = *p;
            len = 1;
            break;
        }
        int pad = width > len ? width - len : 0;
        if (!left)
            for (int i = 0; i < pad; ++i)
                put(zero && *p != 's' ? '0' : ' ');
        for (int i = 0; i < len; ++i)
            put(s[i]);
        if (left)
            for (int i = 0; i < pad; ++i)
                put(' ');
    }
    out[n] = 0;
    return n;
}

int wsprintfA(LPSTR out, LPCSTR fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = wvsprintfA(out, fmt, ap);
    va_end(ap);
    return n;
}


}  // extern "C"
