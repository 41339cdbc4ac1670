// Where bitmaps keep their pixels. Normally the ordinary heap. In the fuzz build
// (QV_PIXEL_POOL) large pixel stores go back into a pool when their bitmap is deleted and the
// next bitmap of about their size takes one from there: a control that paints makes and
// deletes several bitmaps of its size every time, and fresh pages from the system cost a
// page fault each, more than the painting. The pool holds at most POOL_BYTES; its blocks are
// cleared like new ones.
#ifndef QV_GDI_PIXELS_H
#define QV_GDI_PIXELS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace gdi {

#ifdef QV_PIXEL_POOL
class PixelPool {
public:
    static constexpr size_t MIN_POOLED = 64 * 1024;     // smaller stores come from the heap
    static constexpr size_t POOL_BYTES = 256u << 20;
    static constexpr int BUCKETS = 40;                  // sizes by power of two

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
    static int Bucket(size_t n)
    {
        if (n < MIN_POOLED)
            return -1;
        int b = 0;
        while (BucketSize(b) < n)
            b++;
        return b < BUCKETS ? b : -1;
    }
    static size_t BucketSize(int b) { return MIN_POOLED << b; }
    std::vector<void *> m_free[BUCKETS];
    size_t m_nPooled = 0;
};

inline PixelPool &ThePixelPool()
{
    static PixelPool *s_pPool = new PixelPool;  // never destroyed: bitmaps may outlive statics
    return *s_pPool;
}

// The two uses of a bitmap's store: assign(n, v) makes it n bytes of v, data() is where.
class PixelStore {
public:
    PixelStore() = default;
    PixelStore(const PixelStore &) = delete;
    PixelStore &operator=(const PixelStore &) = delete;
    PixelStore(PixelStore &&o) noexcept : m_p(o.m_p), m_n(o.m_n) { o.m_p = nullptr; }
    ~PixelStore() { Release(); }
    void assign(size_t n, uint8_t v)
    {
        Release();
        m_p = static_cast<uint8_t *>(ThePixelPool().Take(n));
        m_n = n;
        memset(m_p, v, n);
    }
    uint8_t *data() const { return m_p; }

private:
    void Release()
    {
        if (m_p)
            ThePixelPool().Give(m_p, m_n);
        m_p = nullptr;
    }
    uint8_t *m_p = nullptr;
    size_t m_n = 0;
};
#else
using PixelStore = std::vector<uint8_t>;
#endif

}  // namespace gdi

#endif
