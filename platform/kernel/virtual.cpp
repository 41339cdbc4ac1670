// Virtual memory: pages reserved and committed at once, with the access rights that Windows
// names (no access, read-only, read-write). Hosts use them to hand a control a block that
// ends at a page it cannot read, or one that it cannot write.
#include <windows.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <map>

namespace {

struct Region {
    size_t size;
    std::map<uintptr_t, DWORD> protection;  // by page
};

std::map<uintptr_t, Region> &Regions()
{
    static std::map<uintptr_t, Region> regions;
    return regions;
}

uintptr_t PageSize()
{
    static uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    return page;
}

int ProtectionBits(DWORD flProtect)
{
    switch (flProtect) {
    case PAGE_NOACCESS: return PROT_NONE;
    case PAGE_READONLY: return PROT_READ;
    case PAGE_READWRITE: return PROT_READ | PROT_WRITE;
    default: return -1;
    }
}

// The region that holds [start, end), or NULL.
Region *FindRegion(uintptr_t start, uintptr_t end)
{
    auto &regions = Regions();
    auto it = regions.upper_bound(start);
    if (it == regions.begin())
        return nullptr;
    --it;
    return end <= it->first + it->second.size ? &it->second : nullptr;
}

}  // namespace

extern "C" {

// Reserving and committing go together: MEM_RESERVE alone, or an address asked for, fails.
LPVOID WINAPI VirtualAlloc(LPVOID lpAddress, SIZE_T dwSize, DWORD flAllocationType, DWORD flProtect)
{
    int bits = ProtectionBits(flProtect);
    if (lpAddress || dwSize == 0 || !(flAllocationType & MEM_COMMIT) || bits < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t size = (dwSize + PageSize() - 1) & ~(PageSize() - 1);
    void *p = mmap(nullptr, size, bits, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Region &r = Regions()[(uintptr_t)p];
    r.size = size;
    for (uintptr_t a = (uintptr_t)p; a < (uintptr_t)p + size; a += PageSize())
        r.protection[a] = flProtect;
    return p;
}

// Every page touched by the range, which must lie inside one allocation; the old protection
// is that of its first page.
BOOL WINAPI VirtualProtect(LPVOID lpAddress, SIZE_T dwSize, DWORD flNewProtect, PDWORD lpflOldProtect)
{
    int bits = ProtectionBits(flNewProtect);
    uintptr_t start = (uintptr_t)lpAddress & ~(PageSize() - 1);
    uintptr_t end = ((uintptr_t)lpAddress + dwSize + PageSize() - 1) & ~(PageSize() - 1);
    Region *r = FindRegion(start, end);
    if (!lpflOldProtect || bits < 0 || dwSize == 0 || !r || mprotect((void *)start, end - start, bits) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpflOldProtect = r->protection[start];
    for (uintptr_t a = start; a < end; a += PageSize())
        r->protection[a] = flNewProtect;
    return TRUE;
}

// Only the release of a whole allocation (size 0, its base address).
BOOL WINAPI VirtualFree(LPVOID lpAddress, SIZE_T dwSize, DWORD dwFreeType)
{
    auto &regions = Regions();
    auto it = regions.find((uintptr_t)lpAddress);
    if (it == regions.end() || dwFreeType != MEM_RELEASE || dwSize != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    munmap(lpAddress, it->second.size);
    regions.erase(it);
    return TRUE;
}

}  // extern "C"
