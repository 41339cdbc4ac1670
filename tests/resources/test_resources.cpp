// The library's resources as a host sees them through the resource functions: every bitmap
// with its header, nothing else in the module, the version resource and the cursor; and the
// bitmaps as LoadBitmapA makes them, pixel for pixel what the DIB holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "dibcodec.h"
#include "expected.h"
#include "resread.h"
#include "testlib.h"

#include <qvcontrols.h>

namespace {

using qvtest::ExpectedBitmaps;

bool IsWine()
{
#ifdef _WIN32
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

class LibraryResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { hLib = LoadLibraryA(QV_LIBRARY_FILE); }
    static void TearDownTestSuite() { FreeLibrary(hLib); }
    void SetUp() override { ASSERT_NE(hLib, nullptr); }
    static HMODULE hLib;
};
HMODULE LibraryResources::hLib = nullptr;

TEST_F(LibraryResources, EveryBitmapHasItsListedHeader)
{
    for (const auto &e : ExpectedBitmaps()) {
        SCOPED_TRACE(e.id);
        qvtest::ResourceBytes r = qvtest::GetResource(hLib, MAKEINTRESOURCEA(e.id), (LPCSTR)RT_BITMAP);
        ASSERT_NE(r.data, nullptr);
        qvdib::DibHeader h;
        ASSERT_TRUE(qvdib::ReadDibHeader(r.data, r.size, &h));
        EXPECT_EQ(h.headerSize, 40u);
        EXPECT_EQ(h.width, e.width);
        EXPECT_EQ(h.height, e.height);  // positive: bottom-up
        EXPECT_EQ(h.planes, 1);
        EXPECT_EQ(h.bitCount, e.bitCount);
        EXPECT_EQ(h.compression, e.compression);
        EXPECT_EQ(h.paletteEntries, e.bitCount <= 8 ? 1u << e.bitCount : 0u);
        size_t stride = ((size_t)e.width * e.bitCount + 31) / 32 * 4;
        if (e.compression == 0)
            EXPECT_EQ(r.size, h.bitsOffset + stride * e.height);
        else
            EXPECT_EQ(r.size, h.bitsOffset + h.sizeImage);
    }
}

TEST_F(LibraryResources, ModuleHoldsExactlyTheListedResourcesInJapanese)
{
    auto all = qvtest::EnumerateResources(hLib);
    std::set<int> bitmaps, expected;
    for (const auto &e : ExpectedBitmaps())
        expected.insert(e.id);
    ASSERT_EQ(expected.size(), 136u);
    std::vector<std::pair<int, int>> others;
    for (const auto &r : all) {
        EXPECT_EQ(r.language, 1041) << r.type << "/" << r.name;
        if (r.type == 2)
            bitmaps.insert(r.name);
        else
            others.push_back({r.type, r.name});
    }
    EXPECT_EQ(bitmaps, expected);
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::pair<int, int>>{{1, 1}, {12, 5296}, {16, 1}}));
    EXPECT_EQ(all.size(), 139u);  // one language each
}

// Our own reading of the PE file's resource directory agrees with the resource functions.
TEST_F(LibraryResources, PeResourceDirectoryMatchesTheEnumeration)
{
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(hLib, path, sizeof path), 0u);
    std::vector<uint8_t> file;
    if (FILE *f = fopen(path, "rb")) {
        uint8_t buf[65536];
        for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
            file.insert(file.end(), buf, buf + n);
        fclose(f);
    }
    ASSERT_FALSE(file.empty()) << path;
    if (file[0] != 'M')
        GTEST_SKIP() << "the library is not a PE image on this target";
    std::vector<qvtest::ResourceEntry> pe;
    ASSERT_TRUE(qvtest::ReadPeResources(file, &pe));
    auto api = qvtest::EnumerateResources(hLib);
    auto key = [](const qvtest::ResourceEntry &e) { return std::make_tuple(e.type, e.name, e.language); };
    std::vector<std::tuple<int, int, int>> a, b;
    for (auto &e : pe)
        a.push_back(key(e));
    for (auto &e : api)
        b.push_back(key(e));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a.size(), 139u);
    EXPECT_EQ(a, b);
}

TEST_F(LibraryResources, VersionResourceFields)
{
    qvtest::ResourceBytes r = qvtest::GetResource(hLib, MAKEINTRESOURCEA(1), (LPCSTR)RT_VERSION);
    ASSERT_NE(r.data, nullptr);
    qvtest::VersionInfo v;
    ASSERT_TRUE(qvtest::ParseVersion(r.data, r.size, &v));
    EXPECT_EQ(v.fileVersionMS, 0x00000005u);  // 0.5
    EXPECT_EQ(v.fileVersionLS, 0x00000039u);  // 0.57
    EXPECT_EQ(v.productVersionMS, 0x00000005u);
    EXPECT_EQ(v.productVersionLS, 0x00000039u);
    EXPECT_EQ(v.flagsMask, 0x3Fu);
    EXPECT_EQ(v.flags, 0xAu);  // VS_FF_PRERELEASE | VS_FF_PRIVATEBUILD
    EXPECT_EQ(v.os, 0x4u);     // VOS__WINDOWS32
    EXPECT_EQ(v.type, 0x2u);   // VFT_DLL
    EXPECT_EQ(v.subtype, 0u);
    ASSERT_EQ(v.tables.size(), 1u);
    EXPECT_EQ(v.tables[0].first, "040904E4");
    const auto &s = v.tables[0].second;
    for (const char *key : {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                            "OriginalFilename", "ProductName", "ProductVersion", "PrivateBuild"})
        EXPECT_TRUE(s.count(key)) << key;
    EXPECT_EQ(s.at("FileVersion"), "0.5.0.57");
    EXPECT_EQ(s.at("ProductVersion"), "0.5.0.57");
    EXPECT_EQ(v.translations, (std::vector<uint32_t>{0x04E40409u}));  // 0x0409, 0x04E4
}

// The header's version is the resource's: the same numbers at build time (QV_VERSION) and from
// the loaded library (QVM_GETVERSION of either control).
TEST_F(LibraryResources, HeaderVersionIsTheResourceVersion)
{
    qvtest::ResourceBytes r = qvtest::GetResource(hLib, MAKEINTRESOURCEA(1), (LPCSTR)RT_VERSION);
    ASSERT_NE(r.data, nullptr);
    qvtest::VersionInfo v;
    ASSERT_TRUE(qvtest::ParseVersion(r.data, r.size, &v));
    EXPECT_EQ(v.fileVersionMS, (uint32_t)(QV_VERSION_MAJOR << 16 | QV_VERSION_MINOR));
    EXPECT_EQ(v.fileVersionLS, (uint32_t)(QV_VERSION_PATCH << 16 | QV_VERSION_BUILD));
    ASSERT_EQ(v.tables.size(), 1u);
    EXPECT_EQ(v.tables[0].second.at("FileVersion"), QV_VERSION_STRING);
    EXPECT_EQ(QV_VERSION, 0x00050039);  // 0.5.0.57, a byte each
    for (const char *pszClass : {QV_INKMETER_CLASS, QV_TRACKBAR_CLASS}) {
        HWND hwnd = CreateWindowExA(0, pszClass, "", WS_POPUP, 0, 0, 40, 40, NULL, NULL, hLib, NULL);
        ASSERT_NE(hwnd, (HWND)NULL) << pszClass;
        EXPECT_EQ(QvGetVersion(hwnd), QV_VERSION) << pszClass;
        DestroyWindow(hwnd);
    }
}

#ifdef _WIN32
// Windows itself reads the version resource and makes a cursor of the group cursor.
TEST_F(LibraryResources, WindowsReadsTheVersionAndTheCursor)
{
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(hLib, path, sizeof path), 0u);
    DWORD handle = 0, size = GetFileVersionInfoSizeA(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &len));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00000005u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000039u);
    EXPECT_EQ(fixed->dwFileType, (DWORD)VFT_DLL);
    char *text = nullptr;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\StringFileInfo\\040904E4\\ProductVersion", reinterpret_cast<void **>(&text), &len));
    EXPECT_STREQ(text, "0.5.0.57");
    HCURSOR hc = LoadCursorA(hLib, MAKEINTRESOURCEA(5296));
    ASSERT_NE(hc, nullptr);
    ICONINFO ii;
    ASSERT_TRUE(GetIconInfo(hc, &ii));
    EXPECT_FALSE(ii.fIcon);
    EXPECT_EQ(ii.xHotspot, 16u);
    EXPECT_EQ(ii.yHotspot, 15u);
    DeleteObject(ii.hbmMask);
    if (ii.hbmColor)
        DeleteObject(ii.hbmColor);
}
#endif

TEST_F(LibraryResources, CursorIsAThinCrossWithItsHotspot)
{
    qvtest::ResourceBytes g = qvtest::GetResource(hLib, MAKEINTRESOURCEA(5296), (LPCSTR)RT_GROUP_CURSOR);
    ASSERT_NE(g.data, nullptr);
    ASSERT_EQ(g.size, 6u + 14u);  // header and one entry
    auto w16 = [](const uint8_t *p) { return p[0] | p[1] << 8; };
    EXPECT_EQ(w16(g.data + 2), 2);    // cursors
    EXPECT_EQ(w16(g.data + 4), 1);    // one image
    EXPECT_EQ(w16(g.data + 6), 32);   // width
    EXPECT_EQ(w16(g.data + 8), 64);   // height of both masks
    EXPECT_EQ(w16(g.data + 12), 1);   // bits per pixel
    EXPECT_EQ(w16(g.data + 18), 1);   // the image is cursor 1
    qvtest::ResourceBytes c = qvtest::GetResource(hLib, MAKEINTRESOURCEA(1), (LPCSTR)RT_CURSOR);
    ASSERT_NE(c.data, nullptr);
    EXPECT_EQ(w16(c.data), 16);  // hotspot
    EXPECT_EQ(w16(c.data + 2), 15);
    qvdib::DibHeader h;
    ASSERT_TRUE(qvdib::ReadDibHeader(c.data + 4, c.size - 4, &h));
    EXPECT_EQ(h.width, 32);
    EXPECT_EQ(h.height, 64);
    EXPECT_EQ(h.bitCount, 1);
    const uint8_t *table = c.data + 4 + 40;
    EXPECT_EQ(memcmp(table, "\0\0\0\0\xFF\xFF\xFF\0", 8), 0);  // black, white
    const uint8_t *xorBits = c.data + 4 + h.bitsOffset, *andBits = xorBits + 128;
    ASSERT_GE(c.size, 4 + h.bitsOffset + 256);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int row = 31 - y;  // bottom-up
            bool a = andBits[row * 4 + x / 8] >> (7 - x % 8) & 1, o = xorBits[row * 4 + x / 8] >> (7 - x % 8) & 1;
            bool cross = (y == 14 && x >= 10 && x <= 20) || (x == 15 && y >= 9 && y <= 19);
            EXPECT_EQ(a, !cross) << x << "," << y;  // black (AND 0) on the cross, else transparent
            EXPECT_FALSE(o) << x << "," << y;
        }
}

// What LoadBitmapA makes of each bitmap, read back with GetDIBits, equals what the DIB holds
// (decoded by our codec); under Wine this is the real GDI decoding our RLE streams.
TEST_F(LibraryResources, LoadBitmapGivesTheDibsPixels)
{
    for (const auto &e : ExpectedBitmaps()) {
        SCOPED_TRACE(e.id);
        qvtest::ResourceBytes r = qvtest::GetResource(hLib, MAKEINTRESOURCEA(e.id), (LPCSTR)RT_BITMAP);
        ASSERT_NE(r.data, nullptr);
        qvdib::DecodedDib d;
        ASSERT_TRUE(qvdib::DecodeDib(r.data, r.size, &d));
        HBITMAP hbm = LoadBitmapA(hLib, MAKEINTRESOURCEA(e.id));
        ASSERT_NE(hbm, nullptr);
        BITMAP bm;
        ASSERT_EQ(GetObjectA(hbm, sizeof bm, &bm), (int)sizeof bm);
        EXPECT_EQ(bm.bmWidth, e.width);
        EXPECT_EQ(bm.bmHeight, e.height);
        std::vector<uint32_t> px = qvtest::ReadBitmap(hbm, e.width, e.height);
        DeleteObject(hbm);
        ASSERT_EQ(px.size(), d.pixels.size());
        int diff = 0;
        for (size_t i = 0; i < px.size(); ++i)
            diff += px[i] != d.pixels[i];
        EXPECT_EQ(diff, 0);
    }
}

TEST_F(LibraryResources, BackgroundsAreTheListedColours)
{
    for (const auto &e : ExpectedBitmaps()) {
        if (e.background == qvtest::BG_NONE)
            continue;
        SCOPED_TRACE(e.id);
        qvtest::ResourceBytes r = qvtest::GetResource(hLib, MAKEINTRESOURCEA(e.id), (LPCSTR)RT_BITMAP);
        qvdib::DecodedDib d;
        ASSERT_TRUE(r.data && qvdib::DecodeDib(r.data, r.size, &d));
        uint32_t bg = qvtest::BackgroundRgb(e.background);
        auto at = [&](int x, int y) { return d.pixels[(size_t)y * d.width + x]; };
        int w = d.width, h = d.height;
        if (e.background == qvtest::BG_TEAL_CORNER_TR || e.background == qvtest::BG_TEAL_CORNER_TR_OR_BL) {
            // The turned corner shows the teal; the sheet covers the other three corners.
            bool tr = at(w - 1, 0) == bg, bl = at(0, h - 1) == bg;
            EXPECT_TRUE(e.background == qvtest::BG_TEAL_CORNER_TR ? tr && !bl : tr != bl);
            EXPECT_NE(at(0, 0), bg);
            EXPECT_NE(at(w - 1, h - 1), bg);
            continue;
        }
        for (auto c : {at(0, 0), at(w - 1, 0), at(0, h - 1), at(w - 1, h - 1)})
            EXPECT_EQ(c, bg);
        int border = 0, same = 0;
        for (int x = 0; x < w; ++x)
            for (int y : {0, h - 1})
                ++border, same += at(x, y) == bg;
        for (int y = 1; y < h - 1; ++y)
            for (int x : {0, w - 1})
                ++border, same += at(x, y) == bg;
        EXPECT_GE(same * 4, border * 3) << same << " of " << border;
    }
}

// The lettered sheets come in pairs (2630 and 2631, 2632 and 2633, ...): the two of a pair
// turn their corners at opposite corners, top right in one and bottom left in the other.
TEST_F(LibraryResources, PairedSheetsTurnOppositeCorners)
{
    auto TurnedTopRight = [&](int id) {
        qvtest::ResourceBytes r = qvtest::GetResource(hLib, MAKEINTRESOURCEA(id), (LPCSTR)RT_BITMAP);
        qvdib::DecodedDib d;
        EXPECT_TRUE(r.data && qvdib::DecodeDib(r.data, r.size, &d)) << id;
        if (d.pixels.empty())
            return false;
        uint32_t teal = qvtest::BackgroundRgb(qvtest::BG_TEAL);
        bool tr = d.pixels[d.width - 1] == teal;
        bool bl = d.pixels[(size_t)(d.height - 1) * d.width] == teal;
        EXPECT_NE(tr, bl) << id << ": exactly one of the two corners is turned";
        return tr;
    };
    for (int id = 2630; id <= 2645; id += 2) {
        SCOPED_TRACE(id);
        EXPECT_NE(TurnedTopRight(id), TurnedTopRight(id + 1));
    }
}

TEST_F(LibraryResources, MissingIdentifiersAndTypesAreNotFound)
{
    EXPECT_EQ(FindResourceA(hLib, MAKEINTRESOURCEA(7), (LPCSTR)RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceA(hLib, MAKEINTRESOURCEA(2), (LPCSTR)RT_CURSOR), nullptr);
    EXPECT_EQ(LoadBitmapA(hLib, MAKEINTRESOURCEA(15000)), nullptr);  // the overlay module's
    EXPECT_EQ(LoadBitmapA(hLib, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(LoadBitmapA(hLib, "NOSUCHBITMAP"), nullptr);
    EXPECT_NE(FindResourceExA(hLib, (LPCSTR)RT_BITMAP, MAKEINTRESOURCEA(2), 1041), nullptr);
    EXPECT_EQ(FindResourceExA(hLib, (LPCSTR)RT_BITMAP, MAKEINTRESOURCEA(2), 1033), nullptr);  // Japanese only
}

TEST_F(LibraryResources, LoadImageGivesColourOrMonochromeBitmaps)
{
    struct {
        int id;
        UINT flags;
        int bitsPixel;  // 0: the screen's colour depth
    } cases[] = {{2, LR_DEFAULTCOLOR, 0}, {2630, LR_DEFAULTCOLOR, 0}, {2630, LR_MONOCHROME, 1}, {5283, LR_MONOCHROME, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        HBITMAP hbm = (HBITMAP)LoadImageA(hLib, MAKEINTRESOURCEA(c.id), IMAGE_BITMAP, 0, 0, c.flags);
        ASSERT_NE(hbm, nullptr);
        BITMAP bm;
        ASSERT_EQ(GetObjectA(hbm, sizeof bm, &bm), (int)sizeof bm);
        // LR_MONOCHROME "loads the image in black and white" (Win32 documentation), as our layer
        // does; Wine 8 ignores it for bitmaps and gives a colour bitmap (measured), so under
        // Wine only the colour rows are checked for depth.
        bool wineIgnores = c.bitsPixel == 1 && IsWine();
        if (c.bitsPixel && !wineIgnores) {
            EXPECT_EQ(bm.bmBitsPixel, c.bitsPixel);
        } else if (!c.bitsPixel) {
            EXPECT_GT(bm.bmBitsPixel, 8);
        }
        DeleteObject(hbm);
    }
    EXPECT_EQ(LoadImageA(hLib, MAKEINTRESOURCEA(7), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR), nullptr);
}

// The executable's own resources: NULL and GetModuleHandleA(NULL) both name its module.
TEST(ExecutableResources, FoundThroughNullAndTheModuleHandle)
{
    HMODULE exe = GetModuleHandleA(NULL);
    HRSRC r = FindResourceA(NULL, MAKEINTRESOURCEA(15000), (LPCSTR)RT_BITMAP);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(LoadResource(exe, r), nullptr);
    EXPECT_GT(SizeofResource(NULL, r), 40u);
    EXPECT_NE(FindResourceExA(exe, (LPCSTR)RT_BITMAP, MAKEINTRESOURCEA(15000), 1033), nullptr);
    EXPECT_EQ(FindResourceA(exe, MAKEINTRESOURCEA(15001), (LPCSTR)RT_BITMAP), nullptr);
    HBITMAP hbm = LoadBitmapA(exe, MAKEINTRESOURCEA(15000));
    ASSERT_NE(hbm, nullptr);
    BITMAP bm;
    ASSERT_EQ(GetObjectA(hbm, sizeof bm, &bm), (int)sizeof bm);
    EXPECT_EQ(bm.bmWidth, 32);
    DeleteObject(hbm);
}

// The overlay module: pictures 15000 to 15015 in four sizes, masks monochrome.
TEST(OverlayModule, PicturesAndMasksInFourSizes)
{
    HMODULE h = LoadLibraryA(QV_OVERLAY_FILE);
    ASSERT_NE(h, nullptr);
    const int sides[4] = {32, 24, 16, 12};
    for (int id = 15000; id <= 15015; ++id) {
        SCOPED_TRACE(id);
        HBITMAP hbm = LoadBitmapA(h, MAKEINTRESOURCEA(id));
        ASSERT_NE(hbm, nullptr);
        BITMAP bm;
        ASSERT_EQ(GetObjectA(hbm, sizeof bm, &bm), (int)sizeof bm);
        int side = sides[(id - 15000) / 4];
        EXPECT_EQ(bm.bmWidth, side);
        EXPECT_EQ(bm.bmHeight, side);
        bool mask = (id - 15000) % 4 >= 2;
        if (mask)
            EXPECT_EQ(bm.bmBitsPixel, 1);  // a 1-bit DIB becomes a monochrome bitmap
        else
            EXPECT_GT(bm.bmBitsPixel, 1);
        DeleteObject(hbm);
    }
    EXPECT_EQ(LoadBitmapA(h, MAKEINTRESOURCEA(15016)), nullptr);
    EXPECT_EQ(LoadBitmapA(h, MAKEINTRESOURCEA(2)), nullptr);
    FreeLibrary(h);
}

// Picture and mask agree: the mask is black exactly where the picture is not white.
TEST(OverlayModule, MaskIsBlackWhereThePictureIsOpaque)
{
    HMODULE h = LoadLibraryA(QV_OVERLAY_FILE);
    ASSERT_NE(h, nullptr);
    for (int id = 15000; id <= 15013; id += (id % 2 ? 3 : 1)) {
        SCOPED_TRACE(id);
        qvtest::ResourceBytes p = qvtest::GetResource(h, MAKEINTRESOURCEA(id), (LPCSTR)RT_BITMAP);
        qvtest::ResourceBytes m = qvtest::GetResource(h, MAKEINTRESOURCEA(id + 2), (LPCSTR)RT_BITMAP);
        qvdib::DecodedDib dp, dm;
        ASSERT_TRUE(p.data && m.data && qvdib::DecodeDib(p.data, p.size, &dp) && qvdib::DecodeDib(m.data, m.size, &dm));
        ASSERT_EQ(dp.pixels.size(), dm.pixels.size());
        int opaque = 0;
        for (size_t i = 0; i < dp.pixels.size(); ++i) {
            bool black = dm.pixels[i] == 0;
            EXPECT_TRUE(dm.pixels[i] == 0 || dm.pixels[i] == 0xFFFFFF);
            opaque += black;
            if (!black) {
                EXPECT_EQ(dp.pixels[i], 0xFFFFFFu) << i;
            }
        }
        EXPECT_GT(opaque * 3, (int)dp.pixels.size());  // a real picture, not an empty one
    }
    FreeLibrary(h);
}

}  // namespace
