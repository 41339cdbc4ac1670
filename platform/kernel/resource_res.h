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

// The entries of a block, in order; stops at the first entry that does not fit.
std::vector<ResEntry> ParseRes(const uint8_t *data, size_t size);

// A module's block through its shared object's QvModuleResources; NULL if it has none.
// hModule NULL is the executable.
const uint8_t *ModuleResources(HMODULE hModule, size_t *size);

// MAKEINTRESOURCE identifiers, "#123" and names (case-insensitive); false for NULL.
bool KeyFromArg(LPCSTR arg, ResKey *key);

}  // namespace qvres

#endif
