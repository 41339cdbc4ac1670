#include "gdiobjects.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "qvplat.h"
#endif

#ifdef _WIN32
static const int kLeakMargin = 300;

GdiObjectCounter::GdiObjectCounter()
{
    Fill();
    EXPECT_GT(held_.size(), 1000u) << "the handle table has no end";
    for (int i = 0; i < kLeakMargin && !held_.empty(); i++) {
        DeleteObject(held_.back());
        held_.pop_back();
    }
}

int GdiObjectCounter::Leaked()
{
    size_t n = held_.size();
    Fill();
    int nLeft = (int)(held_.size() - n);
    Release();
    return kLeakMargin - nLeft;
}

void GdiObjectCounter::Fill()
{
    for (int i = 0; i < 100000; i++) {
        HBRUSH h = CreateSolidBrush(RGB(1, 2, 3));
        if (!h)
            break;
        held_.push_back(h);
    }
}
#else
GdiObjectCounter::GdiObjectCounter() : nBefore_(QvGdiObjectCount()) {}

int GdiObjectCounter::Leaked()
{
    return (int)QvGdiObjectCount() - (int)nBefore_;
}

void GdiObjectCounter::Fill() {}
#endif

GdiObjectCounter::~GdiObjectCounter()
{
    Release();
}

void GdiObjectCounter::Release()
{
    for (HGDIOBJ h : held_)
        DeleteObject(h);
    held_.clear();
}
