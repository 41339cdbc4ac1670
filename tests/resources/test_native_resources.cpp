// Linux build: the modules carry exactly the DIBs the generator draws, and the platform
// layer's resource loader reads the .res format and survives damaged blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dibcodec.h"
#include "pictures.h"
#include "resread.h"
#include "testlib.h"

#include <qvcontrols.h>

namespace {

TEST(GeneratedPictures, ModulesHoldExactlyWhatTheGeneratorDraws)
{
    struct {
        const char *module;
        const std::vector<qvres::Picture> &pictures;
    } modules[] = {{QV_LIBRARY_FILE, qvres::LibraryPictures()}, {QV_OVERLAY_FILE, qvres::OverlayPictures()}};
    for (auto &m : modules) {
        HMODULE h = LoadLibraryA(m.module);
        ASSERT_NE(h, nullptr) << m.module;
        for (const qvres::Picture &p : m.pictures) {
            SCOPED_TRACE(p.id);
            qvres::Rendered r = qvres::Render(p);
            qvtest::ResourceBytes res = qvtest::GetResource(h, MAKEINTRESOURCEA(p.id), (LPCSTR)RT_BITMAP);
            ASSERT_NE(res.data, nullptr);
            ASSERT_EQ(std::vector<uint8_t>(res.data, res.data + res.size), r.dib);
            qvdib::DecodedDib d;
            ASSERT_TRUE(qvdib::DecodeDib(res.data, res.size, &d));
            EXPECT_TRUE(d.pixels == r.canvas.pixels());
        }
        FreeLibrary(h);
    }
}

// Builds .res blocks: the empty opening entry, then entries of identifiers or names.
class ResWriter {
public:
    ResWriter() { Entry(0, "", 0, "", 0, {}); }
    void Entry(int typeId, const char *typeName, int nameId, const char *name, WORD lang, const std::vector<uint8_t> &data)
    {
        std::vector<uint8_t> h;
        auto key = [&](int id, const char *s) {
            if (!*s) {
                Put16(h, 0xFFFF);
                Put16(h, (uint16_t)id);
            } else {
                for (; *s; ++s)
                    Put16(h, (uint8_t)*s);
                Put16(h, 0);
            }
        };
        key(typeId, typeName);
        key(nameId, name);
        while ((h.size() + 8) % 4)
            h.push_back(0);
        Put32(h, 0);          // data version
        Put16(h, 0x1030);     // memory flags
        Put16(h, lang);
        Put32(h, 0);          // version
        Put32(h, 0);          // characteristics
        Put32(out, (uint32_t)data.size());
        Put32(out, (uint32_t)(h.size() + 8));
        out.insert(out.end(), h.begin(), h.end());
        out.insert(out.end(), data.begin(), data.end());
        while (out.size() % 4)
            out.push_back(0);
    }
    std::vector<uint8_t> out;

private:
    static void Put16(std::vector<uint8_t> &v, uint16_t x) { v.push_back((uint8_t)x), v.push_back((uint8_t)(x >> 8)); }
    static void Put32(std::vector<uint8_t> &v, uint32_t x) { Put16(v, (uint16_t)x), Put16(v, (uint16_t)(x >> 16)); }
};

std::vector<uint8_t> SmallDib()
{
    const uint32_t px[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
    return qvdib::EncodeRgb24(3, 2, px);
}

class DamagedResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = LoadLibraryA("qvbadres.dll");
        ASSERT_NE(h, nullptr);
        set = reinterpret_cast<void (*)(const void *, size_t)>(
            reinterpret_cast<void *>(GetProcAddress(h, "QvSetModuleResources")));
        ASSERT_NE(set, nullptr);
        ResWriter w;
        w.Entry(2, "", 2, "", 1041, SmallDib());
        w.Entry(2, "", 0, "Logo", 1033, SmallDib());
        w.Entry(0, "CUSTOM", 7, "", 0, {1, 2, 3});
        good = w.out;
    }
    void TearDown() override
    {
        if (set)
            set(nullptr, 0);
        FreeLibrary(h);
    }
    // Every call on the block: no crash, and whatever is found lies inside the block.
    void Exercise(const std::vector<uint8_t> &block)
    {
        set(block.data(), block.size());
        const uint8_t *lo = block.data(), *hi = block.data() + block.size();
        const LPCSTR names[] = {MAKEINTRESOURCEA(2), "LOGO", MAKEINTRESOURCEA(7), "#2"};
        const LPCSTR types[] = {RT_BITMAP, "custom"};
        for (LPCSTR name : names)
            for (LPCSTR type : types) {
                HRSRC r = FindResourceA(h, name, type);
                if (!r)
                    continue;
                const uint8_t *p = static_cast<const uint8_t *>(LockResource(LoadResource(h, r)));
                DWORD n = SizeofResource(h, r);
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(p >= lo && p + n <= hi);
            }
        for (LPCSTR name : {names[0], names[1]})
            if (HBITMAP hbm = LoadBitmapA(h, name))
                DeleteObject(hbm);
        int count = 0;
        EnumResourceTypesA(
            h, [](HMODULE m, LPSTR type, LONG_PTR p) -> BOOL {
                EnumResourceNamesA(
                    m, type, [](HMODULE, LPCSTR, LPSTR, LONG_PTR q) -> BOOL { return ++*(int *)q, TRUE; }, p);
                return TRUE;
            },
            (LONG_PTR)&count);
        EXPECT_LE((size_t)count, block.size() / 32);  // an entry takes at least 32 bytes
    }
    HMODULE h = nullptr;
    void (*set)(const void *, size_t) = nullptr;
    std::vector<uint8_t> good;
};

TEST_F(DamagedResources, AWellFormedBlockIsReadByIdentifierNameAndLanguage)
{
    set(good.data(), good.size());
    EXPECT_NE(FindResourceA(h, MAKEINTRESOURCEA(2), RT_BITMAP), nullptr);
    EXPECT_NE(FindResourceA(h, "#2", RT_BITMAP), nullptr);
    EXPECT_NE(FindResourceA(h, "logo", RT_BITMAP), nullptr);  // names compare without case
    EXPECT_NE(FindResourceA(h, MAKEINTRESOURCEA(7), "Custom"), nullptr);
    EXPECT_NE(FindResourceExA(h, RT_BITMAP, MAKEINTRESOURCEA(2), 1041), nullptr);
    EXPECT_EQ(FindResourceExA(h, RT_BITMAP, MAKEINTRESOURCEA(2), 1033), nullptr);
    EXPECT_EQ(FindResourceA(h, MAKEINTRESOURCEA(3), RT_BITMAP), nullptr);
    HRSRC r = FindResourceA(h, MAKEINTRESOURCEA(7), "CUSTOM");
    EXPECT_EQ(SizeofResource(h, r), 3u);
    EXPECT_EQ(memcmp(LockResource(LoadResource(h, r)), "\1\2\3", 3), 0);
    HBITMAP hbm = LoadBitmapA(h, "Logo");
    ASSERT_NE(hbm, nullptr);
    std::vector<uint32_t> px = qvtest::ReadBitmap(hbm, 3, 2);
    EXPECT_EQ(px, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}));
    DeleteObject(hbm);
    // A handle is good only with its own module and block.
    EXPECT_EQ(LoadResource(GetModuleHandleA(NULL), r), nullptr);
    EXPECT_EQ(LoadResource(h, (HRSRC)(UINT_PTR)0x7777), nullptr);
    std::vector<uint8_t> copy = good;
    set(copy.data(), copy.size());
    EXPECT_EQ(LoadResource(h, r), nullptr);
    EXPECT_EQ(SizeofResource(h, r), 0u);
}

TEST_F(DamagedResources, EveryTruncationIsSafe)
{
    for (size_t n = 0; n <= good.size(); ++n) {
        std::vector<uint8_t> block(good.begin(), good.begin() + n);
        Exercise(block);
    }
}

TEST_F(DamagedResources, CorruptedFieldsAreSafe)
{
    // Offsets of the second entry (the bitmap 2): its sizes, type and name fields.
    const size_t e = 32;
    struct Case {
        const char *name;
        size_t at;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"data size huge", e, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"data size past the end", e, {0x00, 0x10, 0x00, 0x00}},
        {"header size huge", e + 4, {0xF0, 0xFF, 0xFF, 0xFF}},
        {"header size too small", e + 4, {8, 0, 0, 0}},
        {"header size odd", e + 4, {33, 0, 0, 0}},
        {"string type without its end", e + 8, {'A', 0, 'B', 0, 'C', 0, 'D', 0, 'E', 0, 'F', 0, 'G', 0, 'H', 0,
                                                'I', 0, 'J', 0, 'K', 0, 'L', 0, 'M', 0, 'N', 0, 'O', 0, 'P', 0}},
        {"DIB header size huge", e + 32, {0xFF, 0xFF, 0, 0}},
        {"DIB of 30000 x 30000", e + 36, {0x30, 0x75, 0, 0, 0x30, 0x75, 0, 0}},
        {"DIB claiming RLE8", e + 32 + 14, {8, 0, 1, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> block = good;
        ASSERT_LE(c.at + c.bytes.size(), block.size());
        std::copy(c.bytes.begin(), c.bytes.end(), block.begin() + c.at);
        Exercise(block);
    }
    // Bytes changed at random (a fixed sequence), a few at a time.
    uint32_t seed = 12345;
    for (int round = 0; round < 1000; ++round) {
        std::vector<uint8_t> block = good;
        for (int k = 0; k < 1 + round % 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            block[(seed >> 8) % block.size()] = (uint8_t)(seed >> 20);
        }
        Exercise(block);
    }
}

}  // namespace

// Loading a bitmap again makes a new bitmap of the same pixels; when the block's bytes change
// in place (a module unloaded and another one mapped at the same address), the next load
// gives the new picture, never the one decoded before.
TEST_F(DamagedResources, ReloadedBitmapsFollowTheResourceBytes)
{
    std::vector<uint8_t> block = good;
    set(block.data(), block.size());
    const std::vector<uint32_t> first = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
    HBITMAP a = LoadBitmapA(h, "Logo"), b = LoadBitmapA(h, "Logo");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    DeleteObject(a);
    EXPECT_EQ(qvtest::ReadBitmap(b, 3, 2), first);
    DeleteObject(b);

    // Both entries hold the same DIB: each copy gets every pixel changed, the header kept.
    const std::vector<uint8_t> old = SmallDib();
    std::vector<uint8_t> dib = old;
    for (size_t i = 40; i < dib.size(); i++)  // past the 40-byte header: the pixel rows
        dib[i] = (uint8_t)(dib[i] ^ 0x5A);
    int copies = 0;
    for (auto at = block.begin(); (at = std::search(at, block.end(), old.begin(), old.end())) != block.end(); copies++)
        at = std::copy(dib.begin(), dib.end(), at);
    ASSERT_EQ(copies, 2);
    qvdib::DecodedDib d;
    ASSERT_TRUE(qvdib::DecodeDib(dib.data(), dib.size(), &d));
    ASSERT_NE(d.pixels, first);
    HBITMAP c = LoadBitmapA(h, "Logo");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(qvtest::ReadBitmap(c, 3, 2), d.pixels);
    DeleteObject(c);
}
