#include "gdi_fixture.h"

#include <cstdio>
#include <cstring>

Canvas::Canvas(int cx, int cy, COLORREF fill) : m_cx(cx), m_cy(cy)
{
    m_dc = CreateCompatibleDC(NULL);
    m_bmp = CreateDib32(m_dc, cx, cy, &m_bits);
    m_old = SelectObject(m_dc, m_bmp);
    Fill(fill);
}

Canvas::~Canvas()
{
    SelectObject(m_dc, m_old);
    DeleteObject(m_bmp);
    DeleteDC(m_dc);
}

void Canvas::Fill(COLORREF c)
{
    GdiFlush();
    uint32_t v = (uint32_t)GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
    for (int i = 0; i < m_cx * m_cy; i++) m_bits[i] = v;
}

COLORREF Canvas::Px(int x, int y) const
{
    GdiFlush();
    uint32_t v = m_bits[(size_t)y * m_cx + x];
    return RGB(v >> 16 & 255, v >> 8 & 255, v & 255);
}

std::string Canvas::Grid(std::initializer_list<std::pair<COLORREF, char>> legend) const
{
    std::string s;
    for (int y = 0; y < m_cy; y++) {
        for (int x = 0; x < m_cx; x++) {
            COLORREF c = Px(x, y);
            char ch = c == kSentinel ? '.' : '?';
            for (auto &l : legend)
                if (l.first == c) ch = l.second;
            s += ch;
        }
        s += '\n';
    }
    return s;
}

Picture Canvas::Pic() const
{
    Picture p;
    CapturePicture(m_dc, 0, 0, m_cx, m_cy, p);
    return p;
}

bool OnWine()
{
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool OnRealWindows() { return GetModuleHandleA("ntdll.dll") && !OnWine(); }

HBITMAP CreateMono8x8(const BYTE rows[8])
{
    BYTE bits[16] = {0};
    for (int i = 0; i < 8; i++) bits[i * 2] = rows[i];
    return CreateBitmap(8, 8, 1, 1, bits);
}

::testing::AssertionResult PictureHashIs(const Canvas &c, uint64_t expected, const char *name)
{
    Picture p = c.Pic();
    uint64_t h = HashPicture(p);
    if (h == expected) return ::testing::AssertionSuccess();
    char buf[64];
    snprintf(buf, sizeof buf, "0x%016llxull", (unsigned long long)h);
    return ::testing::AssertionFailure() << name << ": hash " << buf << ", picture in " << DumpPictures(name, p);
}

::testing::AssertionResult PicturesEqual(const Picture &actual, const Picture &expected, const char *name)
{
    if (actual.cx != expected.cx || actual.cy != expected.cy)
        return ::testing::AssertionFailure() << name << ": size " << actual.cx << "x" << actual.cy << ", expected "
                                             << expected.cx << "x" << expected.cy;
    for (int y = 0; y < actual.cy; y++)
        for (int x = 0; x < actual.cx; x++)
            if (actual.At(x, y) != expected.At(x, y)) {
                char buf[96];
                snprintf(buf, sizeof buf, "first difference at (%d, %d): 0x%06x, expected 0x%06x", x, y,
                         (unsigned)actual.At(x, y), (unsigned)expected.At(x, y));
                return ::testing::AssertionFailure() << name << ": " << buf << "; pictures in "
                                                     << DumpPictures(name, actual, &expected);
            }
    return ::testing::AssertionSuccess();
}

// Windows programs that draw always have USER loaded; Wine's GDI calls into it for palettes
// (SelectPalette, RealizePalette), so load it before any test runs. Natively this finds
// no library and changes nothing.
static const HMODULE g_user32 = LoadLibraryA("user32.dll");
