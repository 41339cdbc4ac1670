// Region arithmetic: intersection pairs the rectangles, difference cuts each rectangle into
// at most four pieces (above, below, left, right of the part taken away), union adds what the
// second list has beyond the first.
#include "gdi_regionops.h"

#include <algorithm>

namespace gdi {

bool RectEmpty(const RECT &r) { return r.left >= r.right || r.top >= r.bottom; }

RECT RectAnd(const RECT &a, const RECT &b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectEmpty(r)) r = RECT{0, 0, 0, 0};
    return r;
}

RectList RegionAnd(const RectList &a, const RectList &b)
{
    RectList out;
    for (const RECT &ra : a)
        for (const RECT &rb : b) {
            RECT r = RectAnd(ra, rb);
            if (!RectEmpty(r)) out.push_back(r);
        }
    return out;
}

// a minus one rectangle: up to four pieces per rectangle of a.
static void SubtractRect(const RectList &a, const RECT &s, RectList &out)
{
    for (const RECT &r : a) {
        if (RectEmpty(r)) continue;
        RECT i = RectAnd(r, s);
        if (RectEmpty(i)) {
            out.push_back(r);
            continue;
        }
        if (r.top < i.top) out.push_back(RECT{r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom) out.push_back(RECT{r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.push_back(RECT{r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.push_back(RECT{i.right, i.top, r.right, i.bottom});
    }
}

void RegionAddRect(RectList &a, const RECT &r)
{
    if (RectEmpty(r)) return;
    RectList pieces{r};
    for (const RECT &have : a) {
        RectList next;
        SubtractRect(pieces, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    a.insert(a.end(), pieces.begin(), pieces.end());
}

void RegionSubtractRect(RectList &a, const RECT &r)
{
    if (RectEmpty(r)) return;
    RectList out;
    SubtractRect(a, r, out);
    a.swap(out);
}

void RegionIntersectRect(RectList &a, const RECT &r)
{
    size_t k = 0;
    for (const RECT &have : a) {
        RECT i = RectAnd(have, r);
        if (!RectEmpty(i)) a[k++] = i;
    }
    a.resize(k);
}

RectList RegionDiff(const RectList &a, const RectList &b)
{
    RectList cur = a;
    for (const RECT &s : b) {
        if (cur.empty()) break;
        RegionSubtractRect(cur, s);
    }
    return cur;
}

RectList RegionOr(const RectList &a, const RectList &b)
{
    RectList out = a;
    RectList extra = RegionDiff(b, a);
    for (const RECT &r : extra)
        if (!RectEmpty(r)) out.push_back(r);
    return out;
}

RECT RegionBox(const RectList &a)
{
    RECT box{0, 0, 0, 0};
    bool any = false;
    for (const RECT &r : a) {
        if (RectEmpty(r)) continue;
        if (!any) {
            box = r;
            any = true;
            continue;
        }
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

void OffsetRegion(RectList &a, int dx, int dy)
{
    for (RECT &r : a) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

}  // namespace gdi
