// Pictures of DCs: capture through BitBlt, the hash, and the PNG writer and reader.
#include <gtest/gtest.h>

#include <cstdio>

#include "gdi_fixture.h"

TEST(Picture, PngRoundTripKeepsEveryPixel)
{
    Canvas cv(300, 230);  // more than one stored deflate block
    for (int y = 0; y < cv.cy(); y += 7)
        for (int x = 0; x < cv.cx(); x += 3) SetPixel(cv.dc(), x, y, RGB(x & 255, y & 255, (x * y) & 255));
    Picture pic = cv.Pic();
    ASSERT_EQ(300, pic.cx);
    EXPECT_EQ(cv.Px(3, 7), pic.ColorAt(3, 7));
    ASSERT_TRUE(WritePicturePng("picture-roundtrip.png", pic));
    Picture back;
    ASSERT_TRUE(ReadPicturePng("picture-roundtrip.png", back));
    EXPECT_EQ(HashPicture(pic), HashPicture(back));
    EXPECT_EQ(pic.px, back.px);
    remove("picture-roundtrip.png");
    EXPECT_FALSE(ReadPicturePng("no-such-picture.png", back));
}

TEST(Picture, HashSeesSizeAndPixels)
{
    Canvas a(4, 2), b(2, 4), c(4, 2);
    EXPECT_NE(HashPicture(a.Pic()), HashPicture(b.Pic()));
    EXPECT_EQ(HashPicture(a.Pic()), HashPicture(c.Pic()));
    SetPixel(c.dc(), 3, 1, RGB(1, 2, 3));
    EXPECT_NE(HashPicture(a.Pic()), HashPicture(c.Pic()));
}

// A monochrome bitmap reads back as black and white whatever colours the bitmap's DC has.
TEST(Picture, CaptureOfMonochromeBitmap)
{
    const BYTE rows[8] = {0x80, 0, 0, 0, 0, 0, 0, 0x01};
    HBITMAP bm = CreateMono8x8(rows);
    Picture p;
    ASSERT_TRUE(CaptureBitmap(bm, p));
    EXPECT_EQ(0xFFFFFFu, p.At(0, 0));
    EXPECT_EQ(0u, p.At(1, 0));
    EXPECT_EQ(0xFFFFFFu, p.At(7, 7));
    DeleteObject(bm);
}
