// Comparison of two pictures of a scene; see scene_compare.h.
#include "scene_compare.h"

#include <algorithm>
#include <cstdio>
#include <map>

CompareBox TextBox(const CompareImage &img, const CompareBox &area)
{
    std::map<uint32_t, int> count;
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++) count[img.At(x, y)]++;
    uint32_t back = 0;
    int best = -1;
    for (auto &c : count)
        if (c.second > best) {
            best = c.second;
            back = c.first;
        }
    CompareBox b = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++)
            if (img.At(x, y) != back) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b;
}

std::string BoxText(const CompareBox &b)
{
    if (b.Empty()) return "(no text)";
    char buf[80];
    snprintf(buf, sizeof buf, "(%d,%d)-(%d,%d) %dx%d", b.left, b.top, b.right, b.bottom, b.right - b.left,
             b.bottom - b.top);
    return buf;
}

CompareResult ComparePictures(const CompareImage &a, const CompareImage &b, const std::vector<CompareBox> &areas)
{
    CompareResult r;
    if (a.cx != b.cx || a.cy != b.cy) {
        r.bSizeDiffers = true;
        return r;
    }
    // Areas are clipped to the picture, so that a log from elsewhere cannot read outside it.
    std::vector<CompareBox> clipped;
    for (CompareBox t : areas) {
        t.left = std::max(t.left, 0);
        t.top = std::max(t.top, 0);
        t.right = std::min(t.right, a.cx);
        t.bottom = std::min(t.bottom, a.cy);
        if (!t.Empty()) clipped.push_back(t);
    }
    r.bad.assign(a.px.size(), 0);
    for (int y = 0; y < a.cy; y++) {
        for (int x = 0; x < a.cx; x++) {
            if (a.At(x, y) == b.At(x, y)) continue;
            bool inText = false;
            for (const CompareBox &t : clipped)
                if (x >= t.left && x < t.right && y >= t.top && y < t.bottom) inText = true;
            if (inText) {
                r.nTextPixels++;
                continue;
            }
            if (r.nBad++ == 0) {
                r.xFirst = x;
                r.yFirst = y;
            }
            r.bad[(size_t)y * a.cx + x] = 1;
        }
    }
    for (const CompareBox &t : clipped) {
        CompareBox ta = TextBox(a, t), tb = TextBox(b, t);
        if (ta == tb) continue;
        r.textErrors.push_back("the text in area " + BoxText(t) + " is at " + BoxText(ta) + " and at " +
                               BoxText(tb));
        for (int y = t.top; y < t.bottom; y++)
            for (int x = t.left; x < t.right; x++)
                if (a.At(x, y) != b.At(x, y)) r.bad[(size_t)y * a.cx + x] = 1;
    }
    return r;
}

std::vector<CompareBox> LogTextAreas(const std::vector<std::string> &log)
{
    std::vector<CompareBox> areas;
    for (const std::string &l : log) {
        size_t at = l.find(": textarea ");
        if (at == std::string::npos) continue;
        int x, y, cx, cy;
        if (sscanf(l.c_str() + at + 11, "%d %d %d %d", &x, &y, &cx, &cy) == 4)
            areas.push_back(CompareBox{x, y, x + cx, y + cy});
    }
    return areas;
}
