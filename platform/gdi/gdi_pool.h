// The platform layer's own heap in the fuzz build (QV_POOLED_HEAP): blocks of pixel stores,
// GDI objects and rectangle lists go back into a pool when they are freed, and the next of
// about their size takes one from there. A control that paints makes and deletes several
// bitmaps of its size, DCs, pens, brushes and clip lists every time; fresh pages from the
// system cost a page fault each, more than the painting, and every block that goes back to
// ASan's heap passes through its quarantine (where a fuzzing job would spend much of its
// time). Nothing the controls themselves read or write comes from the pool: their
// records (GlobalAlloc) and every other block stay in ASan's heap, with its checks. The pool
// holds at most POOL_BYTES of free blocks; the rest go back to the heap.
#ifndef QV_GDI_POOL_H
#define QV_GDI_POOL_H

#include <cstddef>
#include <new>
#include <vector>

namespace gdi {

#ifdef QV_POOLED_HEAP
class Pool {
public:
    static constexpr size_t SMALL = 512;                // below: classes of 16 bytes
    static constexpr size_t POOL_BYTES = 256u << 20;
    static constexpr int SMALL_CLASSES = SMALL / 16;
    static constexpr int BUCKETS = SMALL_CLASSES + 40;  // then sizes by power of two

    void *Take(size_t n)
    {
        int b = Bucket(n);
        if (b < 0)
            return ::operator new(n);
        std::vector<void *> &free = m_free[b];
        if (free.empty())
            return ::operator new(BucketSize(b));
        void *p = free.back();
        free.pop_back();
        m_nPooled -= BucketSize(b);
        return p;
    }
    void Give(void *p, size_t n)
    {
        int b = Bucket(n);
        if (b < 0 || m_nPooled + BucketSize(b) > POOL_BYTES) {
            ::operator delete(p);
            return;
        }
        m_free[b].push_back(p);
        m_nPooled += BucketSize(b);
    }

private:
    // Classes 1 .. SMALL_CLASSES hold up to 16·b bytes (the last one also 497 .. 512), the
    // ones above SMALL << (b - SMALL_CLASSES).
    static int Bucket(size_t n)
    {
        if (n <= SMALL)
            return (int)((n + 15) / 16);
        int b = SMALL_CLASSES;
        while (BucketSize(b) < n)
            b++;
        return b < BUCKETS ? b : -1;
    }
    static size_t BucketSize(int b) { return b <= SMALL_CLASSES ? (size_t)b * 16 : SMALL << (b - SMALL_CLASSES); }
    std::vector<void *> m_free[BUCKETS];
    size_t m_nPooled = 0;
};

inline Pool &ThePool()
{
    static Pool *s_pPool = new Pool;  // never destroyed: objects may outlive statics
    return *s_pPool;
}

// For the containers of the layer that come and go with every drawing call.
template <class T> struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U> &) {}
    T *allocate(size_t n) { return static_cast<T *>(ThePool().Take(n * sizeof(T))); }
    void deallocate(T *p, size_t n) { ThePool().Give(p, n * sizeof(T)); }
    template <class U> bool operator==(const PoolAllocator<U> &) const { return true; }
    template <class U> bool operator!=(const PoolAllocator<U> &) const { return false; }
};
template <class T> using PoolVector = std::vector<T, PoolAllocator<T>>;
#else
template <class T> using PoolVector = std::vector<T>;
#endif

}  // namespace gdi

#endif
