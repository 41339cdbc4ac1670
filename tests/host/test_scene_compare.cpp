// The rule by which the two targets' pictures of a scene must agree: every pixel outside the
// text areas; inside them the text's bounding box, not its pixels.
#include <gtest/gtest.h>

#include "scene_compare.h"

namespace {

const uint32_t kGrey = 0xC0C0C0, kWhite = 0xFFFFFF, kBlack = 0, kDark = 0x404040;

CompareImage Flat(int cx, int cy, uint32_t c)
{
    CompareImage img;
    img.cx = cx;
    img.cy = cy;
    img.px.assign((size_t)cx * cy, c);
    return img;
}

void Fill(CompareImage &img, CompareBox b, uint32_t c)
{
    for (int y = b.top; y < b.bottom; y++)
        for (int x = b.left; x < b.right; x++) img.px[(size_t)y * img.cx + x] = c;
}

// A 30 x 20 picture with a white label strip (2, 4)-(28, 19) holding "text" at (10, 6)-(20, 16).
CompareImage Labelled()
{
    CompareImage img = Flat(30, 20, kGrey);
    Fill(img, {2, 4, 28, 19}, kWhite);
    Fill(img, {10, 6, 20, 16}, kBlack);
    return img;
}

const std::vector<CompareBox> kStrip = {{2, 4, 28, 19}};

TEST(SceneCompare, IdenticalPicturesAgree)
{
    CompareResult r = ComparePictures(Labelled(), Labelled(), kStrip);
    EXPECT_TRUE(r.Same());
    EXPECT_EQ(r.nTextPixels, 0);
}

TEST(SceneCompare, OnePixelOutsideTheTextAreasFails)
{
    CompareImage b = Labelled();
    b.px[1 * 30 + 29] = 0xC0C0C1;
    CompareResult r = ComparePictures(Labelled(), b, kStrip);
    EXPECT_FALSE(r.Same());
    EXPECT_EQ(r.nBad, 1);
    EXPECT_EQ(r.xFirst, 29);
    EXPECT_EQ(r.yFirst, 1);
    EXPECT_EQ(r.bad[1 * 30 + 29], 1);
    // Without text areas the same difference inside the strip fails too.
    b = Labelled();
    b.px[8 * 30 + 12] = kDark;
    EXPECT_EQ(ComparePictures(Labelled(), b, {}).nBad, 1);
}

TEST(SceneCompare, TextPixelsMayDifferWhileTheBoxAgrees)
{
    CompareImage b = Labelled();
    Fill(b, {12, 8, 18, 14}, kWhite);  // other glyph shapes, other shades, same extent
    b.px[6 * 30 + 10] = kDark;
    b.px[15 * 30 + 19] = kDark;
    CompareResult r = ComparePictures(Labelled(), b, kStrip);
    EXPECT_TRUE(r.Same()) << (r.textErrors.empty() ? "" : r.textErrors[0]);
    EXPECT_GT(r.nTextPixels, 0);
}

TEST(SceneCompare, TextThatMovesOrGrowsFails)
{
    struct Case {
        CompareBox text;
        const char *what;
    } cases[] = {
        {{11, 6, 21, 16}, "one pixel to the right"},
        {{10, 6, 21, 16}, "one pixel wider"},
        {{10, 7, 20, 17}, "one pixel lower"},
        {{10, 6, 20, 6}, "no text at all"},
    };
    for (const Case &c : cases) {
        CompareImage b = Flat(30, 20, kGrey);
        Fill(b, {2, 4, 28, 19}, kWhite);
        Fill(b, c.text, kBlack);
        CompareResult r = ComparePictures(Labelled(), b, kStrip);
        EXPECT_FALSE(r.Same()) << c.what;
        ASSERT_EQ(r.textErrors.size(), 1u) << c.what;
        EXPECT_NE(r.textErrors[0].find("(10,6)-(20,16) 10x10"), std::string::npos) << r.textErrors[0];
        EXPECT_EQ(r.nBad, 0) << c.what;  // the difference lies inside the area only
    }
}

TEST(SceneCompare, SizesMustAgreeAndAreasAreClippedToThePicture)
{
    EXPECT_TRUE(ComparePictures(Flat(4, 4, kGrey), Flat(4, 5, kGrey), {}).bSizeDiffers);
    CompareImage b = Flat(4, 4, kGrey);
    b.px[15] = kBlack;
    CompareResult r = ComparePictures(Flat(4, 4, kGrey), b, {{2, 2, 400, 400}});
    EXPECT_FALSE(r.Same());  // a dot appeared: the text box went from none to (3,3)-(4,4)
    EXPECT_EQ(r.nBad, 0);
}

TEST(SceneCompare, TextAreasComeFromTheLog)
{
    std::vector<CompareBox> areas =
        LogTextAreas({"scene x", "3: textarea 1 2 30 15", "4: ink m 11 = 0", "9: textarea 0 50 70 15"});
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_TRUE(areas[0] == (CompareBox{1, 2, 31, 17}));
    EXPECT_TRUE(areas[1] == (CompareBox{0, 50, 70, 65}));
}

}  // namespace
