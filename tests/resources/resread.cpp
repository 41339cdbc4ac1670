#include "resread.h"

#include <algorithm>
#include <cstring>

namespace qvtest {

namespace {

int IdOf(LPCSTR s)
{
    return IS_INTRESOURCE(s) ? (int)(UINT_PTR)s : -1;
}

struct EnumState {
    std::vector<ResourceEntry> *out;
    int type, name;
};

BOOL CALLBACK OnLanguage(HMODULE, LPCSTR, LPCSTR, WORD lang, LONG_PTR p)
{
    auto *st = reinterpret_cast<EnumState *>(p);
    st->out->push_back({st->type, st->name, lang});
    return TRUE;
}

BOOL CALLBACK OnName(HMODULE h, LPCSTR type, LPSTR name, LONG_PTR p)
{
    auto *st = reinterpret_cast<EnumState *>(p);
    st->name = IdOf(name);
    EnumResourceLanguagesA(h, type, name, OnLanguage, p);
    return TRUE;
}

BOOL CALLBACK OnType(HMODULE h, LPSTR type, LONG_PTR p)
{
    auto *st = reinterpret_cast<EnumState *>(p);
    st->type = IdOf(type);
    EnumResourceNamesA(h, type, OnName, p);
    return TRUE;
}

// A version block node: length, value length, type, key (UTF-16), value, children; each
// part aligned to 32 bits from the start of the resource.
struct Node {
    const uint8_t *base;
    size_t start, end;  // offsets of the node in the resource
    size_t valueStart, valueBytes, childStart;
    std::string key;
};

bool ReadNode(const uint8_t *base, size_t limit, size_t at, Node *n)
{
    if (at + 6 > limit)
        return false;
    uint16_t len = (uint16_t)(base[at] | base[at + 1] << 8);
    uint16_t vlen = (uint16_t)(base[at + 2] | base[at + 3] << 8);
    uint16_t type = (uint16_t)(base[at + 4] | base[at + 5] << 8);
    if (len < 6 || at + len > limit)
        return false;
    n->base = base;
    n->start = at;
    n->end = at + len;
    n->key.clear();
    size_t p = at + 6;
    for (;; p += 2) {
        if (p + 2 > n->end)
            return false;
        uint16_t ch = (uint16_t)(base[p] | base[p + 1] << 8);
        if (ch == 0)
            break;
        n->key += (char)ch;
    }
    p = (p + 2 + 3) & ~(size_t)3;
    n->valueStart = p;
    n->valueBytes = type == 1 ? vlen * 2u : vlen;  // text values count characters
    n->childStart = (p + n->valueBytes + 3) & ~(size_t)3;
    return n->valueStart + n->valueBytes <= n->end || n->valueBytes == 0;
}

std::vector<Node> Children(const Node &n)
{
    std::vector<Node> out;
    for (size_t at = n.childStart; at + 6 <= n.end;) {
        Node c;
        if (!ReadNode(n.base, n.end, at, &c))
            break;
        out.push_back(c);
        at = (c.end + 3) & ~(size_t)3;
    }
    return out;
}

std::string TextValue(const Node &n)
{
    std::string s;
    for (size_t p = n.valueStart; p + 2 <= n.valueStart + n.valueBytes && p + 2 <= n.end; p += 2) {
        uint16_t ch = (uint16_t)(n.base[p] | n.base[p + 1] << 8);
        if (ch == 0)
            break;
        s += (char)ch;
    }
    return s;
}

uint32_t Dword(const uint8_t *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

struct PeImage {
    const std::vector<uint8_t> &f;
    std::vector<uint32_t> va, vsize, raw, rawSize;
    bool Read32(size_t at, uint32_t *v) const
    {
        if (at + 4 > f.size())
            return false;
        *v = Dword(&f[at]);
        return true;
    }
    bool Read16(size_t at, uint32_t *v) const
    {
        if (at + 2 > f.size())
            return false;
        *v = (uint32_t)(f[at] | f[at + 1] << 8);
        return true;
    }
    bool FileOffset(uint32_t rva, size_t *off) const
    {
        for (size_t i = 0; i < va.size(); ++i)
            if (rva >= va[i] && rva - va[i] < std::max(vsize[i], rawSize[i])) {
                *off = raw[i] + (rva - va[i]);
                return true;
            }
        return false;
    }
};

// One level of the resource tree at offset dir inside the section starting at base.
bool WalkDirectory(const PeImage &pe, size_t base, size_t dir, int level, int ids[3], std::vector<ResourceEntry> *out)
{
    uint32_t named, numbered;
    if (level > 2 || !pe.Read16(dir + 12, &named) || !pe.Read16(dir + 14, &numbered))
        return false;
    for (uint32_t i = 0; i < named + numbered; ++i) {
        uint32_t name, target;
        if (!pe.Read32(dir + 16 + 8 * i, &name) || !pe.Read32(dir + 20 + 8 * i, &target))
            return false;
        ids[level] = name & 0x80000000u ? -1 : (int)name;
        if (target & 0x80000000u) {
            if (!WalkDirectory(pe, base, base + (target & 0x7FFFFFFFu), level + 1, ids, out))
                return false;
        } else if (level == 2) {
            out->push_back({ids[0], ids[1], ids[2]});
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadPeResources(const std::vector<uint8_t> &file, std::vector<ResourceEntry> *out)
{
    PeImage pe{file, {}, {}, {}, {}};
    uint32_t lfanew, sig, sections, optSize, magic, rsrcRva;
    if (file.size() < 64 || file[0] != 'M' || file[1] != 'Z' || !pe.Read32(0x3C, &lfanew) ||
        !pe.Read32(lfanew, &sig) || sig != 0x4550 || !pe.Read16(lfanew + 6, &sections) ||
        !pe.Read16(lfanew + 20, &optSize) || !pe.Read16(lfanew + 24, &magic))
        return false;
    // The data directory follows the optional header's fixed fields: 96 bytes in PE32 (0x10B),
    // 112 in PE32+ (0x20B), whose image base and stack and heap sizes are 64-bit.
    uint32_t directory;
    if (magic == 0x10B)
        directory = lfanew + 24 + 96;
    else if (magic == 0x20B)
        directory = lfanew + 24 + 112;
    else
        return false;
    if (!pe.Read32(directory + 2 * 8, &rsrcRva))
        return false;
    size_t table = lfanew + 24 + optSize;
    for (uint32_t i = 0; i < sections; ++i) {
        uint32_t vs, va, rs, rp;
        if (!pe.Read32(table + 40 * i + 8, &vs) || !pe.Read32(table + 40 * i + 12, &va) ||
            !pe.Read32(table + 40 * i + 16, &rs) || !pe.Read32(table + 40 * i + 20, &rp))
            return false;
        pe.vsize.push_back(vs), pe.va.push_back(va), pe.rawSize.push_back(rs), pe.raw.push_back(rp);
    }
    size_t base;
    if (!rsrcRva || !pe.FileOffset(rsrcRva, &base))
        return false;
    int ids[3] = {0, 0, 0};
    return WalkDirectory(pe, base, base, 0, ids, out);
}

ResourceBytes GetResource(HMODULE h, LPCSTR name, LPCSTR type)
{
    ResourceBytes r;
    HRSRC hr = FindResourceA(h, name, type);
    if (!hr)
        return r;
    HGLOBAL hg = LoadResource(h, hr);
    r.data = hg ? static_cast<const uint8_t *>(LockResource(hg)) : nullptr;
    r.size = r.data ? SizeofResource(h, hr) : 0;
    return r;
}

std::vector<ResourceEntry> EnumerateResources(HMODULE h)
{
    std::vector<ResourceEntry> out;
    EnumState st{&out, 0, 0};
    EnumResourceTypesA(h, OnType, reinterpret_cast<LONG_PTR>(&st));
    return out;
}

bool ParseVersion(const uint8_t *data, size_t size, VersionInfo *v)
{
    Node root;
    if (!ReadNode(data, size, 0, &root) || root.key != "VS_VERSION_INFO" || root.valueBytes != 52)
        return false;
    const uint8_t *f = data + root.valueStart;
    if (Dword(f) != 0xFEEF04BDu)
        return false;
    v->fileVersionMS = Dword(f + 8);
    v->fileVersionLS = Dword(f + 12);
    v->productVersionMS = Dword(f + 16);
    v->productVersionLS = Dword(f + 20);
    v->flagsMask = Dword(f + 24);
    v->flags = Dword(f + 28);
    v->os = Dword(f + 32);
    v->type = Dword(f + 36);
    v->subtype = Dword(f + 40);
    for (const Node &c : Children(root)) {
        if (c.key == "StringFileInfo") {
            for (const Node &t : Children(c)) {
                std::map<std::string, std::string> strings;
                for (const Node &s : Children(t))
                    strings[s.key] = TextValue(s);
                v->tables.push_back({t.key, strings});
            }
        } else if (c.key == "VarFileInfo") {
            for (const Node &var : Children(c))
                if (var.key == "Translation")
                    for (size_t p = var.valueStart; p + 4 <= var.valueStart + var.valueBytes; p += 4)
                        v->translations.push_back(Dword(data + p));
        }
    }
    return true;
}

std::vector<uint32_t> ReadBitmap(HBITMAP hbm, int width, int height)
{
    BITMAPINFO bi;
    memset(&bi, 0, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> px((size_t)width * height);
    HDC hdc = GetDC(NULL);
    int rows = GetDIBits(hdc, hbm, 0, (UINT)height, px.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(NULL, hdc);
    if (rows != height)
        return {};
    for (auto &p : px)
        p &= 0xFFFFFF;
    return px;
}

}  // namespace qvtest
