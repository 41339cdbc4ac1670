// The compiled resources of a module in the standard .res format, as the Linux build
// embeds them (QvModuleResources of the module's shared object): a sequence of entries,
// each a header (data size, header size, type, name, data version, memory flags, language,
// version, characteristics; type and name either 0xFFFF and a 16-bit identifier or a
// zero-terminated UTF-16 string) and its data, both aligned to 32 bits. Every offset and
// length is checked against the block: the data is input.
#ifndef QV_PLATFORM_RESOURCE_RES_H
#define QV_PLATFORM_RESOURCE_RES_H

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qvres {

// A type or name: an identifier, or an upper-case string (ASCII letters folded).
struct ResKey {
    int id = -1;  // -1 for a string
    std::string str;
    bool operator==(const ResKey &o) const { return id == o.id && (id >= 0 || str == o.str); }
};

struct ResEntry {
    ResKey type, name;
    WORD language;
    size_t dataOffset, dataSize;  // inside the block
};

// Calls visit(entry) for the entries of a block, in order, until it returns false; stops at the
// first entry that does not fit. One entry is reused for all, so nothing is allocated per
// entry (the lookups behind every LoadBitmap and FindResource walk the block this way).
template <typename Visit>
void ForEachRes(const uint8_t *data, size_t size, Visit visit);

// The entries of a block, in order, for the enumerations.
std::vector<ResEntry> ParseRes(const uint8_t *data, size_t size);

// A module's block through its shared object's QvModuleResources; NULL if it has none.
// hModule NULL is the executable.
const uint8_t *ModuleResources(HMODULE hModule, size_t *size);

// MAKEINTRESOURCE identifiers, "#123" and names (case-insensitive); false for NULL.
bool KeyFromArg(LPCSTR arg, ResKey *key);

// The entry's header at offset p: false if it does not fit; *next is where the next begins.
bool ReadEntry(const uint8_t *data, size_t size, size_t p, ResEntry *e, size_t *next);

template <typename Visit>
void ForEachRes(const uint8_t *data, size_t size, Visit visit)
{
    if (!data)
        return;
    ResEntry e;
    for (size_t p = 0, next; ReadEntry(data, size, p, &e, &next); p = next) {
        // The empty entry that opens every .res file (type and name 0, no data) is no resource.
        if (e.type.id == 0 && e.name.id == 0 && e.dataSize == 0)
            continue;
        if (!visit(e))
            return;
    }
}

}  // namespace qvres

#endif
