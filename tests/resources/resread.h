// Reading a module's resources through the Win32 resource functions, and the parts of the
// raw resource formats the tests look into.
#ifndef QV_TESTS_RESOURCES_RESREAD_H
#define QV_TESTS_RESOURCES_RESREAD_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qvtest {

struct ResourceBytes {
    const uint8_t *data = nullptr;
    size_t size = 0;
};

// FindResourceA, LoadResource, LockResource and SizeofResource; data NULL when not found.
ResourceBytes GetResource(HMODULE h, LPCSTR name, LPCSTR type);

struct ResourceEntry {
    int type, name, language;  // -1 for a string type or name
};
// Every type, name and language, through EnumResourceTypesA / NamesA / LanguagesA.
std::vector<ResourceEntry> EnumerateResources(HMODULE h);

// The resource directory of a PE image file (our own reader of the .rsrc section): type,
// name and language of every leaf. false when the file is not a PE image with resources.
bool ReadPeResources(const std::vector<uint8_t> &file, std::vector<ResourceEntry> *out);

struct VersionInfo {
    uint32_t fileVersionMS, fileVersionLS, productVersionMS, productVersionLS;
    uint32_t flagsMask, flags, os, type, subtype;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> tables;  // StringFileInfo
    std::vector<uint32_t> translations;                                            // VarFileInfo
};
// Parses a VS_VERSIONINFO block (the RT_VERSION resource); false when malformed.
bool ParseVersion(const uint8_t *data, size_t size, VersionInfo *v);

// A bitmap's pixels as 0xRRGGBB, top-down, through GetDIBits at 32 bits per pixel.
std::vector<uint32_t> ReadBitmap(HBITMAP hbm, int width, int height);

}  // namespace qvtest

#endif
