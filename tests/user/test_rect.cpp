// Rectangle helpers: half-open rectangles, empty results, SubtractRect's whole-side rule.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

struct R {
    int l, t, r, b;
};

RECT Make(R x)
{
    RECT rc;
    SetRect(&rc, x.l, x.t, x.r, x.b);
    return rc;
}

bool Same(const RECT &a, R b)
{
    return a.left == b.l && a.top == b.t && a.right == b.r && a.bottom == b.b;
}

TEST(UserRect, IntersectUnionAndSubtract)
{
    struct {
        R a, b;
        BOOL bInter;
        R inter;
        BOOL bUnion;
        R uni;
        BOOL bSub;
        R sub;
    } cases[] = {
        // overlapping corner: the difference is not a rectangle, so a stays
        {{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}, TRUE, {0, 0, 10, 10}},
        // touching edges do not intersect (half-open)
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, TRUE, {0, 0, 20, 10}, TRUE, {0, 0, 10, 10}},
        // b covers the right side of a
        {{0, 0, 10, 10}, {6, -1, 12, 11}, TRUE, {6, 0, 10, 10}, TRUE, {0, -1, 12, 11}, TRUE, {0, 0, 6, 10}},
        // b covers the top of a
        {{0, 0, 10, 10}, {-5, -5, 15, 3}, TRUE, {0, 0, 10, 3}, TRUE, {-5, -5, 15, 10}, TRUE, {0, 3, 10, 10}},
        // b covers a
        {{2, 2, 4, 4}, {0, 0, 10, 10}, TRUE, {2, 2, 4, 4}, TRUE, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
        // an empty rectangle does not count in a union
        {{0, 0, 0, 5}, {1, 1, 3, 3}, FALSE, {0, 0, 0, 0}, TRUE, {1, 1, 3, 3}, FALSE, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        RECT a = Make(c.a), b = Make(c.b), out;
        SetRect(&out, 99, 99, 99, 99);
        EXPECT_EQ(IntersectRect(&out, &a, &b), c.bInter);
        EXPECT_TRUE(Same(out, c.inter)) << "intersect " << out.left << "," << out.top << "," << out.right << "," << out.bottom;
        EXPECT_EQ(UnionRect(&out, &a, &b), c.bUnion);
        EXPECT_TRUE(Same(out, c.uni)) << "union " << out.left << "," << out.top << "," << out.right << "," << out.bottom;
        EXPECT_EQ(SubtractRect(&out, &a, &b), c.bSub);
        EXPECT_TRUE(Same(out, c.sub)) << "subtract " << out.left << "," << out.top << "," << out.right << "," << out.bottom;
    }
}

TEST(UserRect, PointsEmptinessOffsetsAndInflation)
{
    RECT rc = Make({10, 20, 30, 40});
    POINT in = {10, 20}, right = {30, 20}, bottom = {10, 40}, last = {29, 39};
    EXPECT_TRUE(PtInRect(&rc, in));
    EXPECT_FALSE(PtInRect(&rc, right));
    EXPECT_FALSE(PtInRect(&rc, bottom));
    EXPECT_TRUE(PtInRect(&rc, last));
    RECT flat = Make({5, 5, 5, 9}), inverted = Make({5, 5, 4, 9});
    EXPECT_TRUE(IsRectEmpty(&flat));
    EXPECT_TRUE(IsRectEmpty(&inverted));
    EXPECT_FALSE(IsRectEmpty(&rc));
    OffsetRect(&rc, -10, 5);
    EXPECT_TRUE(Same(rc, {0, 25, 20, 45}));
    InflateRect(&rc, 2, -3);
    EXPECT_TRUE(Same(rc, {-2, 28, 22, 42}));
    RECT copy;
    CopyRect(&copy, &rc);
    EXPECT_TRUE(EqualRect(&copy, &rc));
    SetRectEmpty(&copy);
    EXPECT_TRUE(Same(copy, {0, 0, 0, 0}));
    EXPECT_FALSE(EqualRect(&copy, &rc));
}

}  // namespace
