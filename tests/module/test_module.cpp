// Loading the library registers both classes; freeing it unregisters them.
#include <gtest/gtest.h>

#include "qvlib.h"
#include "testlib.h"

namespace {

TEST(Module, LoadRegistersAndFreeUnregistersBothClasses)
{
    HMODULE hLib = LoadLibraryA("qvlib.dll");
    ASSERT_NE(hLib, nullptr);
    for (const char *name : {INKMETER_CLASS, TRACKBAR_CLASS}) {
        WNDCLASSA wc;
        ASSERT_TRUE(GetClassInfoA(hLib, name, &wc)) << name;
        EXPECT_EQ(wc.style, (UINT)(CS_HREDRAW | CS_VREDRAW)) << name;
        EXPECT_EQ(wc.cbWndExtra, 40) << name;
        EXPECT_EQ(wc.cbClsExtra, 0) << name;
        EXPECT_EQ(wc.hbrBackground, nullptr) << name;
        EXPECT_EQ(wc.hCursor, LoadCursorA(NULL, IDC_ARROW)) << name;
        EXPECT_EQ(wc.hInstance, hLib) << name;
        // Application-local: unknown with the executable's handle.
        EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(NULL), name, &wc)) << name;
    }
    ASSERT_TRUE(FreeLibrary(hLib));
    WNDCLASSA wc;
    EXPECT_FALSE(GetClassInfoA(hLib, INKMETER_CLASS, &wc));
    EXPECT_FALSE(GetClassInfoA(hLib, TRACKBAR_CLASS, &wc));
}

}  // namespace
