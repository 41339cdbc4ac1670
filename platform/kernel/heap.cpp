// The global heap: blocks addressed by small-integer handles. A locked block's address stays
// valid until the block is freed (our blocks never move, which Windows also allows).
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

struct Block {
    void *p = nullptr;
    SIZE_T size = 0;
    int locks = 0;
    bool used = false;
};

std::vector<Block> &Blocks()
{
    static std::vector<Block> blocks(1);  // index 0 is never a handle
    return blocks;
}

std::unordered_map<const void *, size_t> &ByAddress()
{
    static std::unordered_map<const void *, size_t> map;
    return map;
}

Block *Find(HGLOBAL h)
{
    auto &blocks = Blocks();
    uintptr_t i = reinterpret_cast<uintptr_t>(h);
    if (i == 0 || i >= blocks.size() || !blocks[i].used)
        return nullptr;
    return &blocks[i];
}

}  // namespace

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes)
{
    void *p = (uFlags & GMEM_ZEROINIT) ? calloc(1, dwBytes ? dwBytes : 1) : malloc(dwBytes ? dwBytes : 1);
    if (!p)
        return nullptr;
    auto &blocks = Blocks();
    size_t i = 1;
    while (i < blocks.size() && blocks[i].used)
        ++i;
    if (i == blocks.size())
        blocks.emplace_back();
    blocks[i] = Block{p, dwBytes, 0, true};
    ByAddress()[p] = i;
    return reinterpret_cast<HGLOBAL>(static_cast<uintptr_t>(i));
}

LPVOID WINAPI GlobalLock(HGLOBAL hMem)
{
    Block *b = Find(hMem);
    if (!b)
        return nullptr;
    ++b->locks;
    return b->p;
}

BOOL WINAPI GlobalUnlock(HGLOBAL hMem)
{
    Block *b = Find(hMem);
    if (!b || b->locks == 0)
        return FALSE;
    return --b->locks > 0;
}

HGLOBAL WINAPI GlobalHandle(LPCVOID pMem)
{
    auto it = ByAddress().find(pMem);
    if (it == ByAddress().end())
        return nullptr;
    return reinterpret_cast<HGLOBAL>(static_cast<uintptr_t>(it->second));
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hMem)
{
    Block *b = Find(hMem);
    if (!b)
        return hMem;  // failure returns the handle
    ByAddress().erase(b->p);
    free(b->p);
    *b = Block{};
    return nullptr;
}

SIZE_T WINAPI GlobalSize(HGLOBAL hMem)
{
    Block *b = Find(hMem);
    return b ? b->size : 0;
}

}  // extern "C"
