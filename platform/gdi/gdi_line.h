// The pixels of a line as Windows draws them: Bresenham steps with the end point left out and
// the ties between two pixels broken by octant. Used by LineTo and by the formats' line writers.
#ifndef QV_GDI_LINE_H
#define QV_GDI_LINE_H

#include <windows.h>

#include <cstdlib>

namespace gdi {

// Octants, numbered from +x toward +y (downward on the screen). Where a line passes exactly
// half-way between two pixels, Windows takes the pixel farther from the start in octants 3,
// 5, 6 and 8 and the nearer one in octants 1, 2, 4 and 7.
inline int Octant(int dx, int dy)
{
    if (dy > 0) {
        if (dx > 0) return dx > dy ? 1 : 2;
        return -dx > dy ? 4 : 3;
    }
    if (dx < 0) return -dx > -dy ? 5 : 6;
    return dx > -dy ? 8 : 7;
}

// The pixels of the line from a to b (surface coordinates), b itself excluded: plot(x, y).
template <class Plot>
void LinePixels(POINT a, POINT b, Plot plot)
{
    int dx = b.x - a.x, dy = b.y - a.y;
    int adx = std::abs(dx), ady = std::abs(dy);
    int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    int oct = Octant(dx, dy);
    bool bias = oct == 3 || oct == 5 || oct == 6 || oct == 8;
    bool xMajor = adx > ady;
    int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    // Minor offset of step k: k·minor/major rounded to the nearest integer, ties by octant.
    // q and r are the quotient and remainder of (2·k·minor + major) / (2·major).
    int q = 0, r = major, twoMajor = 2 * major, twoMinor = 2 * minor;
    for (int k = 0; k < major; k++) {
        int off = q - ((!bias && r == 0) ? 1 : 0);
        if (xMajor) plot(a.x + sx * k, a.y + sy * off);
        else plot(a.x + sx * off, a.y + sy * k);
        r += twoMinor;  // minor <= major: at most one carry per step
        if (r >= twoMajor) {
            r -= twoMajor;
            q++;
        }
    }
}

}  // namespace gdi

#endif
