// Parsing the .res block of a module.
#include "resource_res.h"

#include <qvplat.h>

#include <dlfcn.h>

namespace qvres {

namespace {

uint32_t Get32(const uint8_t *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

uint16_t Get16(const uint8_t *p)
{
    return (uint16_t)(p[0] | p[1] << 8);
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

// A type or name field at p inside [p, end): returns the offset past it, 0 if it overruns.
size_t ReadKey(const uint8_t *base, size_t p, size_t end, ResKey *key)
{
    if (p + 2 > end)
        return 0;
    if (Get16(base + p) == 0xFFFF) {
        if (p + 4 > end)
            return 0;
        key->id = Get16(base + p + 2);
        return p + 4;
    }
    key->id = -1;
    key->str.clear();
    for (; p + 2 <= end; p += 2) {
        uint16_t ch = Get16(base + p);
        if (ch == 0)
            return p + 2;
        key->str += ch < 128 ? Upper((char)ch) : '?';
    }
    return 0;  // no terminator inside the header
}

size_t Align4(size_t v)
{
    return (v + 3) & ~(size_t)3;
}

}  // namespace

bool ReadEntry(const uint8_t *data, size_t size, size_t p, ResEntry *e, size_t *next)
{
    if (p > size || size - p < 8)
        return false;
    uint64_t dataSize = Get32(data + p), headerSize = Get32(data + p + 4);
    // The fixed fields after type and name take 16 bytes; type and name at least 4 each.
    if (headerSize < 8 + 4 + 4 + 16 || headerSize > size - p || dataSize > size - p - headerSize)
        return false;
    size_t hdrEnd = p + (size_t)headerSize;
    size_t q = ReadKey(data, p + 8, hdrEnd, &e->type);
    q = q ? ReadKey(data, q, hdrEnd, &e->name) : 0;
    if (!q)
        return false;
    q = Align4(q);
    if (q + 16 > hdrEnd)
        return false;
    e->language = Get16(data + q + 6);
    e->dataOffset = hdrEnd;
    e->dataSize = (size_t)dataSize;
    *next = Align4(hdrEnd + (size_t)dataSize);
    return true;
}

std::vector<ResEntry> ParseRes(const uint8_t *data, size_t size)
{
    std::vector<ResEntry> out;
    ForEachRes(data, size, [&](const ResEntry &e) {
        out.push_back(e);
        return true;
    });
    return out;
}

const uint8_t *ModuleResources(HMODULE hModule, size_t *size)
{
    *size = 0;
    void *dl = QvModuleDlHandle(hModule ? hModule : GetModuleHandleA(NULL));
    if (!dl)
        return nullptr;
    typedef const void *(*ResFn)(size_t *);
    auto fn = reinterpret_cast<ResFn>(dlsym(dl, "QvModuleResources"));
    if (!fn)
        return nullptr;
    size_t n = 0;
    const void *p = fn(&n);
    if (!p)
        return nullptr;
    *size = n;
    return static_cast<const uint8_t *>(p);
}

bool KeyFromArg(LPCSTR arg, ResKey *key)
{
    if (!arg)
        return false;
    if (IS_INTRESOURCE(arg)) {
        key->id = (int)(UINT_PTR)arg;
        return true;
    }
    if (arg[0] == '#') {
        int v = 0;
        const char *s = arg + 1;
        if (!*s)
            return false;
        for (; *s; ++s) {
            if (*s < '0' || *s > '9' || v > 6553)
                return false;
            v = v * 10 + (*s - '0');
        }
        if (v > 0xFFFF)
            return false;
        key->id = v;
        return true;
    }
    key->id = -1;
    key->str.clear();
    for (const char *s = arg; *s; ++s)
        key->str += Upper(*s);
    return true;
}

}  // namespace qvres
