// The process as Win32 code sees it: the command line, and the entry point of a program that
// defines WinMain instead of main. The C runtime of Windows provides main and calls WinMain
// with the command line after the program's name; the platform layer does the same.
#include <windows.h>

#include <cstdio>
#include <string>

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

// WinMain's lpCmdLine: what follows the program's name and the blanks after it.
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

}  // namespace

extern "C" {

LPSTR WINAPI GetCommandLineA(void)
{
    static std::string *line = new std::string(BuildCommandLine());  // never destroyed
    return &(*line)[0];
}

// Defined by a Win32 program that has no main; weak, so that programs with a main of their own
// (whose main the loader calls instead of this one) link without it.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
    __attribute__((weak));

__attribute__((visibility("default"))) int main(int, char **)
{
    if (!WinMain) {
        fputs("qvplatform: the program defines neither main nor WinMain\n", stderr);
        return 1;
    }
    return WinMain(GetModuleHandleA(NULL), NULL, SkipProgramName(GetCommandLineA()), SW_SHOWDEFAULT);
}

}  // extern "C"
