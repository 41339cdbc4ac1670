// The pixel primitives of each surface format, one table per format (32-bit, 1-bit, and the
// DIB sections of 24, 8 and 4 bits), and the raster operation bytes they are asked for.
// RasterRect (gdi_raster.cpp) clips, picks the destination's table and runs its entries; an
// entry's fast paths live inside it, and a copy entry that has no path for a source gives the
// work back to the general row path.
#ifndef QV_GDI_PRIMITIVES_H
#define QV_GDI_PRIMITIVES_H

#include "gdi_internal.h"

#include <algorithm>

namespace gdi {

// Ternary raster operations by their truth-table byte (bit 4·P + 2·S + D is the result for
// pattern P, source S, destination D): the third byte of the Win32 ROP3 codes.
namespace rop {
constexpr uint8_t Of(DWORD rop3) { return (uint8_t)(rop3 >> 16); }
constexpr uint8_t Blackness = Of(BLACKNESS);  // 0x00
constexpr uint8_t NotSrcCopy = Of(NOTSRCCOPY);  // 0x33
constexpr uint8_t DstInvert = Of(DSTINVERT);    // 0x55
constexpr uint8_t PatInvert = Of(PATINVERT);    // 0x5A
constexpr uint8_t SrcInvert = Of(SRCINVERT);    // 0x66
constexpr uint8_t SrcAnd = Of(SRCAND);          // 0x88
constexpr uint8_t Dst = 0xAA;                   // leaves the destination (D)
constexpr uint8_t SPDSxax = 0xAC;               // 0xAC0744: the destination where the pattern is set
constexpr uint8_t MergePaint = Of(MERGEPAINT);  // 0xBB
constexpr uint8_t SrcCopy = Of(SRCCOPY);        // 0xCC
constexpr uint8_t DSPDxax = 0xE2;               // 0xE20746: the pattern where the source is set
constexpr uint8_t SrcPaint = Of(SRCPAINT);      // 0xEE
constexpr uint8_t PatCopy = Of(PATCOPY);        // 0xF0
constexpr uint8_t Whiteness = Of(WHITENESS);    // 0xFF
inline bool UsesP(uint8_t r) { return ((r >> 4) & 0x0F) != (r & 0x0F); }
inline bool UsesS(uint8_t r) { return ((r >> 2) & 0x33) != (r & 0x33); }
inline bool UsesD(uint8_t r) { return ((r >> 1) & 0x55) != (r & 0x55); }
// The masked transfers' operations, for pixel words and for vector lanes alike (both take the
// same bit operators): SPDSxax keeps D where P is set and takes S elsewhere, DSPDxax takes P
// where S is set and keeps D elsewhere.
struct SPDSxaxOp {
    template <class V> V operator()(V D, V P, V S) const { return ((D ^ S) & P) ^ S; }
};
struct DSPDxaxOp {
    template <class V> V operator()(V D, V P, V S) const { return ((D ^ P) & S) ^ D; }
};
}  // namespace rop

// Combines n pixels of pattern p, source s and destination d into d (rows in the
// destination's domain; p or s may be null when rop does not use them).
void Combine(uint8_t rop, const uint32_t *p, const uint32_t *s, uint32_t *d, int n);

// How a source's pixels become the destination's: the colours a monochrome source expands
// to, or the colour that becomes 1 in a monochrome destination. Made once per transfer by
// MakeConv (the one place that chooses the source colours).
struct SourceConv {
    enum { Same, MonoToColor, ColorToMono } mode = Same;
    uint32_t c0 = 0, c1 = 0;  // MonoToColor: colours of 0 and 1 bits
    uint32_t key = 0;         // ColorToMono: the source's background colour
    void Apply(uint32_t *v, int n) const;
};
SourceConv MakeConv(Dc *dc, const Bitmap *dst, const Source &s);

// v mod m in [0, m), m > 0: pattern rows and columns are mostly 2 or 8, where a mask does
// it (a division per row was most of the cost of a focus rectangle's sides).
inline int WrapIndex(int v, int m)
{
    if ((m & (m - 1)) == 0) return v & (m - 1);
    int k = v % m;
    return k < 0 ? k + m : k;
}

// The rows of a pattern across one rectangle: a solid brush gives one row, a colour pattern
// one row per pattern row (or per row of a rectangle lower than the pattern) made at once,
// or, where the rectangle lies within one period of it across, the realized pattern's own
// rows; a monochrome pattern's row is expanded when it is first asked for, unless a row made
// already has the same bits (a checker's rows two apart), and kept for the rows a period below
// it (paths that read the pattern's bits themselves never ask), or, for a pattern higher than
// kMonoKept rows, into one row that the next call reuses (every caller combines a row before
// it asks for the next). Rows are asked for only inside the rectangle.
struct PatternRows {
    static constexpr int kMonoKept = 64;  // the bits of monoMade
    const Pattern *pat = nullptr;
    int n = 0, first = 0, count = 1;  // rows made for y = first .. first + count - 1
    int left = 0;
    std::vector<uint32_t> *rows = nullptr;
    const uint32_t *direct = nullptr;  // else the pattern's pixel at the rectangle's left, row 0
    mutable uint64_t monoMade = 0;     // the monochrome rows made so far, by index
    mutable uint8_t monoAlias[kMonoKept];  // of each made row, the index of the row holding it
    void Make(const Pattern &p, const RECT &r);
    const uint32_t *MonoRow(int y) const;
    const uint32_t *Row(int y) const
    {
        if (pat->mono) return MonoRow(y);
        if (direct) return direct + (size_t)WrapIndex(y - pat->org.y, pat->cy) * pat->cx;
        if (count == 1) return rows->data();
        return rows->data() + (size_t)WrapIndex(y - first, count) * n;
    }
};

struct Primitives {
    // Pixels n from (x, y) in the destination's domain.
    void (*readRow)(const Bitmap *b, int x, int y, int n, uint32_t *out);
    void (*writeRow)(Bitmap *b, int x, int y, int n, const uint32_t *in);
    // A sourceless operation over r (inside the bitmap) with one colour or with a pattern;
    // fillRow is the solid PATCOPY of one row from x0 to x1 (the spans of shapes and text).
    void (*solidRect)(Bitmap *b, const RECT &r, uint8_t rop, uint32_t color);
    void (*fillRow)(Bitmap *b, int y, int x0, int x1, uint32_t color);
    void (*patternRect)(Bitmap *b, const RECT &r, uint8_t rop, const PatternRows &pat);
    // A transfer over r from a source that covers all of it (never the destination itself);
    // pat is null when rop does not use a pattern. False: no path here for this source and
    // operation, nothing written.
    bool (*copyRect)(Bitmap *b, const RECT &r, const Source &src, uint8_t rop, const SourceConv &conv,
                     const PatternRows *pat);
    // Pixels of a solid pen line from a to b (b excluded) inside clip, with PATCOPY; null when
    // the format has no line writer of its own.
    void (*solidLine)(Bitmap *b, const RECT &clip, POINT a, POINT c, uint32_t color);
    // The pixels of a cx by cy mask (a byte per pixel, nonzero where it is set) whose top-left
    // pixel is at (x, y), painted with color (PATCOPY) inside clip: a glyph of text.
    void (*solidMask)(Bitmap *b, const RectList &clip, int x, int y, const uint8_t *mask, int cx, int cy,
                      uint32_t color);
    // Pixels are 32-bit words of the destination's domain: the general path combines rows in
    // place instead of reading and writing them.
    bool wordPixels;
};

extern const Primitives kPrimitives32, kPrimitives1, kPrimitivesDib;
inline const Primitives &PrimitivesOf(const Bitmap *b)
{
    return b->bpp == 32 ? kPrimitives32 : b->bpp == 1 ? kPrimitives1 : kPrimitivesDib;
}

// The general row path of the formats: pattern, source and destination rows combined one row
// at a time through the format's row read and write. src null when rop has no source.
void CombineRows(Bitmap *b, const RECT &r, uint8_t rop, const PatternRows *pat, const Source *src,
                 const SourceConv &conv);

// The general path's sourceless rectangles and masks, for formats without fast paths of their
// own; a mask's runs of set pixels are filled through the format's solid rectangles.
void SolidRectRows(Bitmap *b, const RECT &r, uint8_t rop, uint32_t color);
void FillRowRows(Bitmap *b, int y, int x0, int x1, uint32_t color);
void PatternRectRows(Bitmap *b, const RECT &r, uint8_t rop, const PatternRows &pat);
void SolidMaskRuns(Bitmap *b, const RectList &clip, int x, int y, const uint8_t *mask, int cx, int cy,
                   uint32_t color);

// The runs of set pixels of a mask at (x, y), cut by each clip rectangle: fill(y, x0, x1).
template <class Fill>
void MaskRuns(const RectList &clip, int x, int y, const uint8_t *mask, int cx, int cy, Fill fill)
{
    for (const RECT &c : clip) {
        int y0 = std::max<int>(y, c.top), y1 = std::min<int>(y + cy, c.bottom);
        int x0 = std::max<int>(x, c.left), x1 = std::min<int>(x + cx, c.right);
        for (int py = y0; py < y1; py++) {
            const uint8_t *row = mask + (size_t)(py - y) * cx;
            for (int px = x0; px < x1;) {
                if (!row[px - x]) {
                    px++;
                    continue;
                }
                int end = px;
                while (end < x1 && row[end - x]) end++;
                fill(py, px, end);
                px = end;
            }
        }
    }
}

// Scratch rows of the raster core (one set per thread).
struct Scratch {
    std::vector<uint32_t> s, d, snap, pc;  // source and destination rows, self-copy, pattern rows
};
Scratch &ScratchRows();

}  // namespace gdi

#endif
