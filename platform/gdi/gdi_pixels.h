// Where bitmaps keep their pixels: the ordinary heap, or in the fuzz build the layer's pool
// (gdi_pool.h), whose blocks are cleared like new ones.
#ifndef QV_GDI_PIXELS_H
#define QV_GDI_PIXELS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gdi_pool.h"

namespace gdi {

#ifdef QV_POOLED_HEAP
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
        m_p = static_cast<uint8_t *>(ThePool().Take(n));
        m_n = n;
        memset(m_p, v, n);
    }
    uint8_t *data() const { return m_p; }

private:
    void Release()
    {
        if (m_p)
            ThePool().Give(m_p, m_n);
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
