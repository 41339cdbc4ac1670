// Region arithmetic on lists of disjoint half-open rectangles. The GDI's region objects and
// clip areas and the window manager's update regions and visible areas are all made with these
// few operations; a list never holds an empty rectangle.
#ifndef QV_GDI_REGIONOPS_H
#define QV_GDI_REGIONOPS_H

#include <windows.h>

#include "gdi_pool.h"

namespace gdi {

using RectList = PoolVector<RECT>;

bool RectEmpty(const RECT &r);
RECT RectAnd(const RECT &a, const RECT &b);  // {0, 0, 0, 0} when they do not meet
RectList RegionAnd(const RectList &a, const RectList &b);
RectList RegionDiff(const RectList &a, const RectList &b);
RectList RegionOr(const RectList &a, const RectList &b);  // a's pieces first, then b's new ones
RECT RegionBox(const RectList &a);                      // {0, 0, 0, 0} for an empty list
// The same operations with one rectangle, in place (the window manager's update regions).
void RegionAddRect(RectList &a, const RECT &r);
void RegionSubtractRect(RectList &a, const RECT &r);
void RegionIntersectRect(RectList &a, const RECT &r);
void OffsetRegion(RectList &a, int dx, int dy);

}  // namespace gdi

#endif
