// Pictures of DCs: capture through BitBlt, the hash, and the PNG writer and reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gdi_fixture.h"

TEST(Picture, PngRoundTripKeepsEveryPixel)
{
    Canvas cv(300, 230);  // more than 64 KB of pixel rows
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

namespace {

long FileSize(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (!f) return -1;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fclose(f);
    return n;
}

std::string DataFile(const char *name) { return std::string(QV_GDI_DATA_DIR) + "/" + name; }

}  // namespace

// The writer compresses: a 200 x 200 picture of two colours (120,000 bytes of RGB rows) takes
// a small part of that.
TEST(Picture, WrittenPngIsCompressed)
{
    Canvas cv(200, 200);
    RECT half = {0, 0, 100, 200};
    HBRUSH br = CreateSolidBrush(RGB(0, 128, 128));
    FillRect(cv.dc(), &half, br);
    DeleteObject(br);
    ASSERT_TRUE(WritePicturePng("picture-compressed.png", cv.Pic()));
    long size = FileSize("picture-compressed.png");
    EXPECT_GT(size, 0);
    EXPECT_LT(size, 12000) << "at most a tenth of the raw rows";
    Picture back;
    ASSERT_TRUE(ReadPicturePng("picture-compressed.png", back));
    EXPECT_EQ(cv.Pic().px, back.px);
    remove("picture-compressed.png");
}

// A reference picture (data/trackbar-stored.png: a track bar reference in stored deflate
// blocks, as our first encoder wrote them) re-saved by other encoders still loads, with the
// same pixels: Python's zlib with every PNG filter and an alpha channel (data/resave.py), and
// ImageMagick, which made it a palette picture.
TEST(Picture, PngFromOtherEncodersReadsTheSamePixels)
{
    Picture stored;
    ASSERT_TRUE(ReadPicturePng(DataFile("trackbar-stored.png"), stored));
    ASSERT_EQ(129, stored.cx);
    ASSERT_EQ(30, stored.cy);
    for (const char *name : {"trackbar-zlib.png", "trackbar-imagemagick.png"}) {
        SCOPED_TRACE(name);
        Picture other;
        ASSERT_TRUE(ReadPicturePng(DataFile(name), other));
        EXPECT_LT(FileSize(DataFile(name).c_str()), FileSize(DataFile("trackbar-stored.png").c_str()) / 10);
        EXPECT_EQ(stored.cx, other.cx);
        EXPECT_EQ(stored.cy, other.cy);
        EXPECT_EQ(stored.px, other.px);
    }
    Picture none;
    EXPECT_FALSE(ReadPicturePng(DataFile("resave.py"), none)) << "not a PNG";
    EXPECT_EQ(0, none.cx);
}
