// LoadLibraryA as a host meets it: the last error of each failure, a library named with its
// directory, and SetDllDirectoryA's directory searched after the program's own. The test
// modules (qvtestok in hosting-sub/, qvtestfail whose DllMain refuses the attach, and
// qvtestbad, a file that is no library) sit beside the test program. Expected errors measured
// under Wine 8.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The program's directory with a trailing backslash (natively a path with '/', to which the
// loader adds '\\' parts as a Windows host writes them).
std::string ProgramDir()
{
    char buf[MAX_PATH];
    GetModuleFileNameA(NULL, buf, sizeof buf);
    std::string s(buf);
    size_t slash = s.find_last_of("/\\");
    return s.substr(0, slash + 1);
}

// NULL names the program's own module (which natively once gave an empty name).
TEST(LoadLibraryTest, ProgramsOwnFileName)
{
    char a[MAX_PATH], b[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, a, sizeof a);
    EXPECT_GT(n, 0u);
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(NULL), b, sizeof b), n);
    EXPECT_STREQ(a, b);
    EXPECT_NE(std::string(a).find("test_hosting"), std::string::npos) << a;
}

struct Failure {
    const char *name;
    LPCSTR file;
    DWORD error;
};

TEST(LoadLibraryTest, FailuresSetTheLastError)
{
    const Failure cases[] = {
        {"a missing library", "qvnosuch.dll", ERROR_MOD_NOT_FOUND},
        {"without extension", "qvnosuch", ERROR_MOD_NOT_FOUND},
        {"an empty name", "", ERROR_MOD_NOT_FOUND},
        {"no name", NULL, ERROR_MOD_NOT_FOUND},
        {"a missing directory", "qvnosuchdir\\qvtestok.dll", ERROR_MOD_NOT_FOUND},
        {"a file that is no library", "qvtestbad.dll", ERROR_BAD_EXE_FORMAT},
        {"DllMain refuses", "qvtestfail.dll", ERROR_DLL_INIT_FAILED},
    };
    for (const Failure &c : cases) {
        SCOPED_TRACE(c.name);
        SetLastError(0xdead);
        EXPECT_EQ(LoadLibraryA(c.file), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    SetLastError(0xdead);
    EXPECT_EQ(GetModuleHandleA("qvnosuch.dll"), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_MOD_NOT_FOUND);
}

TEST(LoadLibraryTest, NamedWithItsDirectory)
{
    // Not found by name alone: the program's directory does not hold it.
    EXPECT_EQ(LoadLibraryA("qvtestok.dll"), nullptr);
    std::string path = ProgramDir() + "hosting-sub\\qvtestok.dll";
    HMODULE h = LoadLibraryA(path.c_str());
    ASSERT_NE(h, nullptr);
    // Once loaded, its name alone finds it, in any case.
    EXPECT_EQ(GetModuleHandleA("QVTESTOK.DLL"), h);
    EXPECT_EQ(LoadLibraryA("qvtestok"), h);
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_EQ(GetModuleHandleA("qvtestok.dll"), nullptr);
}

TEST(LoadLibraryTest, DllDirectoryIsSearchedAfterTheProgramsDirectory)
{
    std::string sub = ProgramDir() + "hosting-sub";
    ASSERT_TRUE(SetDllDirectoryA(sub.c_str()));
    HMODULE h = LoadLibraryA("qvtestok.dll");
    EXPECT_NE(h, nullptr);
    // The control library still comes from the program's directory.
    HMODULE hLib = LoadLibraryA("qvlib.dll");
    EXPECT_NE(hLib, nullptr);
    char file[MAX_PATH];
    GetModuleFileNameA(hLib, file, sizeof file);
    EXPECT_EQ(std::string(file).find("hosting-sub"), std::string::npos) << file;
    SetDllDirectoryA(NULL);
    if (h)
        FreeLibrary(h);
    if (hLib)
        FreeLibrary(hLib);
    EXPECT_EQ(LoadLibraryA("qvtestok.dll"), nullptr);
}

}  // namespace
