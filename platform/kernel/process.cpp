// The process as Win32 code sees it: its command line, and WinMain's part of it; its
// environment variables.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "process.h"

namespace {

// One argument as Windows' command-line parser reads it back: quoted when it is empty or holds
// a blank, a quote escaped by a backslash, and backslashes before a quote doubled.
void AppendArgument(std::string &line, const std::string &arg, bool bAlwaysQuote)
{
    bool bQuote = bAlwaysQuote || arg.empty() || arg.find_first_of(" \t") != std::string::npos;
    if (bQuote)
        line += '"';
    size_t nBackslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            nBackslashes++;
            continue;
        }
        if (c == '"')
            line.append(2 * nBackslashes + 1, '\\');
        else
            line.append(nBackslashes, '\\');
        nBackslashes = 0;
        line += c;
    }
    line.append(bQuote ? 2 * nBackslashes : nBackslashes, '\\');
    if (bQuote)
        line += '"';
}

// From the kernel's record of the process's arguments, so that it is there for programs with
// a main of their own too. The program's name is always quoted, as Wine writes it.
std::string BuildCommandLine()
{
    std::string line;
    FILE *f = fopen("/proc/self/cmdline", "rb");
    if (!f)
        return line;
    std::string arg;
    bool bFirst = true;
    int c;
    while ((c = fgetc(f)) != EOF) {
        if (c != 0) {
            arg += static_cast<char>(c);
            continue;
        }
        if (!bFirst)
            line += ' ';
        AppendArgument(line, arg, bFirst);
        bFirst = false;
        arg.clear();
    }
    fclose(f);
    return line;
}

}  // namespace

namespace qvkernel {

LPSTR SkipProgramName(LPSTR p)
{
    if (*p == '"') {
        for (p++; *p && *p != '"'; p++) {
        }
        if (*p == '"')
            p++;
    } else {
        while (*p && *p != ' ' && *p != '\t')
            p++;
    }
    while (*p == ' ' || *p == '\t')
        p++;
    return p;
}

}  // namespace qvkernel

extern "C" {

LPSTR WINAPI GetCommandLineA(void)
{
    static std::string *line = new std::string(BuildCommandLine());  // never destroyed
    return &(*line)[0];
}

}  // extern "C"

extern "C" {

BOOL WINAPI SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue)
{
    if (!lpName || !*lpName)
        return FALSE;
    return (lpValue ? setenv(lpName, lpValue, 1) : unsetenv(lpName)) == 0;
}

// The length copied, or the size needed (terminator included) when the buffer is too small;
// 0 with ERROR_ENVVAR_NOT_FOUND for a variable that is not set.
DWORD WINAPI GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize)
{
    const char *psz = lpName ? getenv(lpName) : nullptr;
    if (!psz) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    DWORD n = static_cast<DWORD>(lstrlenA(psz));
    if (!lpBuffer || nSize <= n)
        return n + 1;
    lstrcpynA(lpBuffer, psz, static_cast<int>(nSize));
    return n;
}

}  // extern "C"
