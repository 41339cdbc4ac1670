// How many GDI objects a stretch of painting leaves behind, on both targets.
#ifndef QV_TESTS_GDIOBJECTS_H
#define QV_TESTS_GDIOBJECTS_H

#include <windows.h>

#include <vector>

// Our layer counts its live objects (QvGdiObjectCount). Wine keeps no count per process
// (GetGuiResources gives 0), but its handle table is finite (16,384 entries): the table is
// filled with brushes but for a margin before the painting and filled again after it, so
// every object left behind is one brush fewer. With the margin small, a leak of one object
// per paint also runs out within the margin's number of paints, which then lose their
// pictures or labels.
class GdiObjectCounter {
public:
    GdiObjectCounter();
    ~GdiObjectCounter();
    // Objects alive now that were not when the counter was made. Under Wine, call it once.
    int Leaked();

private:
    void Fill();
    void Release();
    std::vector<HGDIOBJ> held_;
    UINT nBefore_ = 0;
};

#endif
