// The raster core: brushes realized for a destination, source pixels converted into the
// destination's format, and the ternary raster operations evaluated from their truth-table
// byte (bit 4·P + 2·S + D of the byte is the result for pattern P, source S, destination D).
#include "gdi_internal.h"

#include <algorithm>
#include <cstring>

namespace gdi {

Pattern SolidPattern(uint32_t deviceColor)
{
    Pattern p;
    p.none = false;
    p.solid = true;
    p.color = deviceColor;
    return p;
}

Pattern RealizeBrush(Dc *dc, HBRUSH hbr, const Bitmap *dst)
{
    Pattern p;
    Brush *b = Get<Brush>((HGDIOBJ)hbr, Kind::Brush);
    if (!b || b->style == BS_NULL) return p;
    p.none = false;
    if (b->style == BS_SOLID) {
        p.color = ColorToDevice(dst, ResolveColor(dc, b->color));
        return p;
    }
    p.solid = false;
    p.cx = b->pcx;
    p.cy = b->pcy;
    p.org = POINT{dc->origin.x + dc->st.ptBrushOrg.x, dc->origin.y + dc->st.ptBrushOrg.y};
    p.px.resize(b->pattern.size());
    if (b->mono) {
        // Monochrome patterns: 0 bits in the foreground (text colour, or the hatch colour),
        // 1 bits in the DC's background colour.
        COLORREF fg = b->style == BS_HATCHED ? b->color : dc->st.crText;
        uint32_t c0 = ColorToDevice(dst, ResolveColor(dc, fg));
        uint32_t c1 = ColorToDevice(dst, ResolveColor(dc, dc->st.crBk));
        for (size_t i = 0; i < p.px.size(); i++) p.px[i] = b->pattern[i] ? c1 : c0;
    } else {
        for (size_t i = 0; i < p.px.size(); i++) p.px[i] = ColorToDevice(dst, b->pattern[i]);
    }
    return p;
}

uint8_t Rop2ToRop3(int rop2)
{
    static const struct Table {
        uint8_t v[16];
        Table()
        {
            for (int t = 0; t < 16; t++) {  // t: bit 2·P + D of the binary operation
                v[t] = 0;
                for (int i = 0; i < 8; i++)
                    if (t >> (2 * (i >> 2 & 1) + (i & 1)) & 1) v[t] |= (uint8_t)(1 << i);
            }
        }
    } table;
    return table.v[(rop2 - 1) & 15];
}

static bool UsesP(uint8_t r) { return ((r >> 4) & 0x0F) != (r & 0x0F); }
static bool UsesS(uint8_t r) { return ((r >> 2) & 0x33) != (r & 0x33); }
static bool UsesD(uint8_t r) { return ((r >> 1) & 0x55) != (r & 0x55); }

static inline uint32_t Eval(uint8_t rop, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    for (int i = 0; i < 8; i++) {
        if (!(rop >> i & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r & 0xFFFFFF;
}

static void Combine(uint8_t rop, const uint32_t *p, const uint32_t *s, uint32_t *d, int n)
{
    switch (rop) {
    case 0x00: std::fill(d, d + n, 0u); return;
    case 0xFF: std::fill(d, d + n, 0xFFFFFFu); return;
    case 0xCC: std::copy(s, s + n, d); return;                                       // SRCCOPY
    case 0xF0: std::copy(p, p + n, d); return;                                       // PATCOPY
    case 0x88: for (int i = 0; i < n; i++) d[i] &= s[i]; return;                     // SRCAND
    case 0xEE: for (int i = 0; i < n; i++) d[i] |= s[i]; return;                     // SRCPAINT
    case 0x66: for (int i = 0; i < n; i++) d[i] ^= s[i]; return;                     // SRCINVERT
    case 0x33: for (int i = 0; i < n; i++) d[i] = ~s[i] & 0xFFFFFF; return;          // NOTSRCCOPY
    case 0xBB: for (int i = 0; i < n; i++) d[i] = (~s[i] | d[i]) & 0xFFFFFF; return; // MERGEPAINT
    case 0x5A: for (int i = 0; i < n; i++) d[i] ^= p[i]; return;                     // PATINVERT
    case 0x55: for (int i = 0; i < n; i++) d[i] = ~d[i] & 0xFFFFFF; return;          // DSTINVERT
    case 0xAA: return;
    case 0xE2: for (int i = 0; i < n; i++) d[i] = ((d[i] ^ p[i]) & s[i]) ^ d[i]; return;  // DSPDxax
    default:
        for (int i = 0; i < n; i++) d[i] = Eval(rop, p ? p[i] : 0, s ? s[i] : 0, d[i]);
    }
}

// Fills n 32-bit pixels, eight per step through 64-bit stores.
static void Fill32(uint32_t *p, int n, uint32_t v)
{
    uint64_t vv = (uint64_t)v << 32 | v;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        memcpy(p + i, &vv, 8);
        memcpy(p + i + 2, &vv, 8);
        memcpy(p + i + 4, &vv, 8);
        memcpy(p + i + 6, &vv, 8);
    }
    for (; i < n; i++) p[i] = v;
}

static void PatternRow(const Pattern &pat, int x, int y, int n, uint32_t *out)
{
    if (pat.solid) {
        std::fill(out, out + n, pat.color);
        return;
    }
    int py = (y - pat.org.y) % pat.cy;
    if (py < 0) py += pat.cy;
    const uint32_t *row = &pat.px[(size_t)py * pat.cx];
    int px = (x - pat.org.x) % pat.cx;
    if (px < 0) px += pat.cx;
    for (int i = 0; i < n;) {
        int k = std::min(n - i, pat.cx - px);
        std::copy(row + px, row + px + k, out + i);
        i += k;
        px = 0;
    }
}

// Source pixels in the destination's domain.
struct SourceConv {
    enum { Same, MonoToColor, ColorToMono, Table } mode = Same;
    uint32_t c0 = 0, c1 = 0;  // MonoToColor: colours of 0 and 1 bits
    uint32_t key = 0;         // ColorToMono: the source's background colour
    const Bitmap *src = nullptr;
    const Bitmap *dst = nullptr;
    void Apply(uint32_t *v, int n) const
    {
        switch (mode) {
        case Same: break;
        case MonoToColor: for (int i = 0; i < n; i++) v[i] = (v[i] & 1) ? c1 : c0; break;
        case ColorToMono: for (int i = 0; i < n; i++) v[i] = v[i] == key ? 0xFFFFFF : 0; break;
        case Table: for (int i = 0; i < n; i++) v[i] = ColorToDevice(dst, DeviceToRgb(src, v[i])); break;
        }
    }
};

static SourceConv MakeConv(Dc *dc, Bitmap *dst, const Source &s)
{
    SourceConv c;
    c.src = s.bmp;
    c.dst = dst;
    bool sm = IsMono(s.bmp), dm = IsMono(dst);
    if (sm && !dm) {
        c.mode = SourceConv::MonoToColor;
        if (s.bmp->dib) {
            // A DIB section's own colour table gives its two colours.
            c.c0 = DeviceToRgb(s.bmp, 0);
            c.c1 = DeviceToRgb(s.bmp, 1);
        } else {
            // 0 bits become the destination's text colour, 1 bits its background colour.
            c.c0 = ColorToDevice(dst, ResolveColor(dc, dc->st.crText));
            c.c1 = ColorToDevice(dst, ResolveColor(dc, dc->st.crBk));
        }
    } else if (!sm && dm) {
        c.mode = SourceConv::ColorToMono;
        c.key = ResolveColor(s.dc, s.dc->st.crBk);
    }
    return c;
}

namespace {
struct Scratch {
    std::vector<uint32_t> p, s, d, snap, pc;
};
Scratch &Buffers()
{
    static thread_local Scratch b;
    return b;
}
}  // namespace

void RasterRect(Dc *dc, Bitmap *dst, const RECT &r0, const RectList &clip, uint8_t rop,
                const Pattern &pat, const Source *src)
{
    bool useP = UsesP(rop), useS = UsesS(rop) && src && src->bmp, useD = UsesD(rop);
    if (UsesS(rop) && !useS) return;
    if (useP && pat.none) return;
    RECT r = RectAnd(r0, RECT{0, 0, dst->cx, dst->cy});
    if (RectEmpty(r)) return;
    Scratch &buf = Buffers();
    SourceConv conv;
    // A transfer within one bitmap reads the whole source before writing anything.
    bool snapshot = false;
    if (useS) {
        conv = MakeConv(dc, dst, *src);
        if (src->bmp == dst) {
            snapshot = true;
            int w = r.right - r.left;
            buf.snap.assign((size_t)w * (r.bottom - r.top), 0);
            for (int y = r.top; y < r.bottom; y++) {
                int sy = y + src->dy;
                uint32_t *row = &buf.snap[(size_t)(y - r.top) * w];
                if (sy < 0 || sy >= dst->cy) continue;
                int x0 = std::max<int>(r.left + src->dx, 0), x1 = std::min<int>(r.right + src->dx, dst->cx);
                if (x0 < x1) ReadRow(dst, x0, sy, x1 - x0, row + (x0 - src->dx - r.left));
            }
        }
    }
    for (const RECT &c : clip) {
        RECT i = RectAnd(r, c);
        if (RectEmpty(i)) continue;
        int n = i.right - i.left;
        if (buf.p.size() < (size_t)n) buf.p.resize(n), buf.s.resize(n), buf.d.resize(n);
        uint32_t *P = useP ? buf.p.data() : nullptr, *S = useS ? buf.s.data() : nullptr;
        uint32_t *D = buf.d.data();
        // The pattern's rows across this rectangle, made once: a solid brush gives one row,
        // a pattern brush one row per pattern row.
        int patRows = 0;
        if (useP) {
            patRows = pat.solid ? 1 : pat.cy;
            if (buf.pc.size() < (size_t)patRows * n) buf.pc.resize((size_t)patRows * n);
            for (int k = 0; k < patRows; k++) PatternRow(pat, i.left, pat.org.y + k, n, &buf.pc[(size_t)k * n]);
        }
        auto patRow = [&](int y) -> uint32_t * {
            if (pat.solid) return buf.pc.data();
            int py = (y - pat.org.y) % pat.cy;
            if (py < 0) py += pat.cy;
            return &buf.pc[(size_t)py * n];
        };
        bool direct32 = dst->bpp == 32;
        bool srcInside = useS && !snapshot && i.left + src->dx >= 0 && i.right + src->dx <= src->bmp->cx;
        bool srcRows32 = srcInside && conv.mode == SourceConv::Same && src->bmp->bpp == 32;
        // Masks: a colour picture compared with its background colour straight into the bits.
        bool maskFromColour = srcInside && rop == 0xCC && conv.mode == SourceConv::ColorToMono &&
                              src->bmp->bpp == 32 && dst->bpp == 1;
        // A monochrome source expanded straight into a 32-bit destination.
        bool monoIntoColour = srcInside && direct32 && conv.mode == SourceConv::MonoToColor && !useP;
        for (int y = i.top; y < i.bottom; y++) {
            int sy = useS ? y + src->dy : 0;
            if ((maskFromColour || monoIntoColour) && sy >= 0 && sy < src->bmp->cy) {
                if (maskFromColour) {
                    const uint32_t *srow = (const uint32_t *)src->bmp->Row(sy) + i.left + src->dx;
                    for (int k = 0; k < n; k++) D[k] = (srow[k] & 0xFFFFFF) == conv.key ? 0xFFFFFF : 0;
                    WriteRow(dst, i.left, y, n, D);
                } else {
                    ReadRow(src->bmp, i.left + src->dx, sy, n, S);
                    uint32_t *row = (uint32_t *)dst->Row(y) + i.left;
                    const uint32_t c0 = conv.c0, c1 = conv.c1;
                    for (int k = 0; k < n; k++) S[k] = (S[k] & 1) ? c1 : c0;
                    Combine(rop, nullptr, S, row, n);
                }
                continue;
            }
            if (direct32) {
                // 32-bit destinations are combined in place.
                uint32_t *row = (uint32_t *)dst->Row(y) + i.left;
                if (rop == 0xF0 && pat.solid) {
                    Fill32(row, n, pat.color);
                    continue;
                }
                if (rop == 0xF0) {
                    memcpy(row, patRow(y), (size_t)n * 4);
                    continue;
                }
                if (srcRows32 && sy >= 0 && sy < src->bmp->cy) {
                    const uint32_t *srow = (const uint32_t *)src->bmp->Row(sy) + i.left + src->dx;
                    if (rop == 0xCC) {
                        memcpy(row, srow, (size_t)n * 4);
                        continue;
                    }
                    Combine(rop, useP ? patRow(y) : nullptr, srow, row, n);
                    continue;
                }
            }
            if (useP) P = patRow(y);
            if (useS) {
                if (snapshot) {
                    const uint32_t *row = &buf.snap[(size_t)(y - r.top) * (r.right - r.left) + (i.left - r.left)];
                    std::copy(row, row + n, S);
                } else {
                    // Source pixels outside the source bitmap read as black (0).
                    std::fill(S, S + n, 0u);
                    int sy = y + src->dy;
                    if (sy >= 0 && sy < src->bmp->cy) {
                        int x0 = std::max<int>(i.left + src->dx, 0), x1 = std::min<int>(i.right + src->dx, src->bmp->cx);
                        if (x0 < x1) ReadRow(src->bmp, x0, sy, x1 - x0, S + (x0 - src->dx - i.left));
                    }
                }
                conv.Apply(S, n);
            }
            if (direct32) {
                Combine(rop, P, S, (uint32_t *)dst->Row(y) + i.left, n);
                continue;
            }
            if (useD) ReadRow(dst, i.left, y, n, D);
            Combine(rop, P, S, D, n);
            WriteRow(dst, i.left, y, n, D);
        }
    }
}

void SpanPainter::Span(int y, int x0, int x1)
{
    if (x0 >= x1) return;
    if (rop3 == 0xF0 && pat.solid && dst->bpp == 32) {
        // Solid copy onto a 32-bit bitmap: write the pixels directly.
        for (const RECT &c : *pclip) {
            if (y < c.top || y >= c.bottom) continue;
            int a = std::max<int>(x0, c.left), b = std::min<int>(x1, c.right);
            if (a >= b) continue;
            Fill32((uint32_t *)dst->Row(y) + a, b - a, pat.color);
        }
        return;
    }
    RasterRect(dc, dst, RECT{x0, y, x1, y + 1}, *pclip, rop3, pat, nullptr);
}

}  // namespace gdi
