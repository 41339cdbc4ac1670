// Kernel services the controls rely on: MulDiv's rounding, 8-bit string helpers, the
// percent label's format, and the global heap that holds every window's record.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "testlib.h"

namespace {

struct MulDivCase {
    int a, b, c, result;
};

TEST(Kernel, MulDivRoundsHalfAwayFromZeroWithAWideIntermediate)
{
    const MulDivCase cases[] = {
        {1, 255, 64, 4},      // 3.98: to nearest
        {63, 255, 64, 251},   // 251.02
        {22, 63, 44, 32},     // 31.5: half away from zero
        {-22, 63, 44, -32},   // -31.5
        {22, -63, 44, -32},
        {22, 63, -44, -32},
        {-22, -63, 44, 32},
        {-22, 63, -44, 32},
        {1, 1, 3, 0},         // 0.33
        {2, 1, 3, 1},         // 0.67
        {-2, 1, 3, -1},
        {0, 5, 7, 0},
        {100, 100, 100, 100},
        {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},  // product needs 62 bits
        {0x40000000, 6, 4, 0x60000000},
        {5, 3, 0, -1},        // zero divisor
        {0, 0, 0, -1},
        {0x7FFFFFFF, 2, 1, -1},    // result does not fit
        {0x40000000, 4, 2, -1},    // 2^31 does not fit either
        {-0x7FFFFFFF, 2, 1, -1},
        {-0x7FFFFFFF, 1, 1, -0x7FFFFFFF},
    };
    for (const MulDivCase &t : cases)
        EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.result) << t.a << " * " << t.b << " / " << t.c;
}

TEST(Kernel, StringHelpersAndPercentFormat)
{
    EXPECT_EQ(lstrlenA("QVTrackBarLIB"), 13);
    EXPECT_EQ(lstrlenA(""), 0);
    EXPECT_EQ(lstrcmpA("QVTrackBarLIB", "QVTrackBarLIB"), 0);
    EXPECT_NE(lstrcmpA("QVTrackBarLIB", "qvtrackbarlib"), 0) << "case-sensitive";
    EXPECT_NE(lstrcmpA("QVTrackBarLIB", "QVTrackBarLI"), 0);
    EXPECT_NE(lstrcmpA("QVTrackBarLIB", "QVInkMeterLIB"), 0);
    EXPECT_LT(lstrcmpA("abc", "abd"), 0);
    EXPECT_GT(lstrcmpA("abd", "abc"), 0);

    char sz[16];
    std::memset(sz, 'x', sizeof sz);
    EXPECT_EQ(lstrcpyA(sz, "100%"), sz);
    EXPECT_STREQ(sz, "100%");

    struct {
        int n;
        const char *psz;
    } const formats[] = {{0, "0%"}, {7, "7%"}, {57, "57%"}, {100, "100%"}, {-5, "-5%"}};
    for (const auto &f : formats) {
        std::memset(sz, 'x', sizeof sz);
        EXPECT_EQ(wsprintfA(sz, "%d%%", f.n), (int)std::strlen(f.psz));
        EXPECT_STREQ(sz, f.psz);
    }
}

TEST(Kernel, GlobalHeapGivesZeroFilledMovableBlocksFoundFromTheirAddress)
{
    // Leave a dirty block behind first, so that reused memory would show.
    HGLOBAL hDirty = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 300);
    ASSERT_NE(hDirty, nullptr);
    std::memset(GlobalLock(hDirty), 0xAA, 300);
    GlobalUnlock(hDirty);
    EXPECT_EQ(GlobalFree(hDirty), nullptr);

    HGLOBAL h1 = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 300);
    HGLOBAL h2 = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40);
    ASSERT_NE(h1, nullptr);
    ASSERT_NE(h2, nullptr);
    EXPECT_NE(h1, h2);
    unsigned char *p1 = (unsigned char *)GlobalLock(h1);
    unsigned char *p2 = (unsigned char *)GlobalLock(h2);
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_TRUE(p1 + 300 <= p2 || p2 + 40 <= p1) << "blocks overlap";
    int nNonZero = 0;
    for (int i = 0; i < 300; i++)
        nNonZero += p1[i] != 0;
    EXPECT_EQ(nNonZero, 0);

    // The record's handle is found again from its locked address, as WM_DESTROY does.
    EXPECT_EQ(GlobalHandle(p1), h1);
    EXPECT_EQ(GlobalHandle(p2), h2);
    std::memset(p1, 0x5C, 300);
    std::memset(p2, 0x11, 40);
    EXPECT_EQ(p1[299], 0x5C) << "writing the second block must not touch the first";

    GlobalUnlock(GlobalHandle(p1));
    EXPECT_EQ(GlobalFree(h1), nullptr);
    GlobalUnlock(h2);
    unsigned char *p2Again = (unsigned char *)GlobalLock(h2);
    ASSERT_NE(p2Again, nullptr);
    EXPECT_EQ(p2Again[0], 0x11);
    EXPECT_EQ(p2Again[39], 0x11);
    GlobalUnlock(h2);
    EXPECT_EQ(GlobalFree(h2), nullptr);
}

}  // namespace
