// Fonts from a table, for builds without FreeType (the web build): faces, metrics and glyph
// bitmaps that FreeType rendered at build time (platform/tools/qvglyphs), so that the text has
// the native build's pixels. A logical font that the table does not hold has no face, as if
// no font file rendered it; a character outside the table has an empty glyph.
#include "gdi_font.h"

#include <cstring>
#include <map>

namespace gdi {
namespace {

struct TableFace {
    const char *family;
    bool bold, italic;
    int lfHeight;
    Realized metrics;
    size_t firstGlyph, nGlyphs;
};

struct TableGlyph {
    unsigned cp;
    int advance, left, top, cx, cy;
    size_t firstByte;
};

#include "glyph_table.inc"

struct TableRealized : Realized {
    std::map<unsigned, Glyph> glyphs;
};

TableRealized *Load(const TableFace &face)
{
    TableRealized *r = new TableRealized;
    static_cast<Realized &>(*r) = face.metrics;
    for (size_t i = face.firstGlyph; i < face.firstGlyph + face.nGlyphs; i++) {
        const TableGlyph &t = kTableGlyphs[i];
        Glyph g;
        g.advance = t.advance;
        g.left = t.left;
        g.top = t.top;
        g.cx = t.cx;
        g.cy = t.cy;
        g.bits.resize((size_t)t.cx * t.cy);
        for (size_t k = 0; k < g.bits.size(); k++) g.bits[k] = kTableBits[t.firstByte + k / 8] >> (7 - k % 8) & 1;
        r->glyphs.emplace(t.cp, std::move(g));
    }
    return r;
}

}  // namespace

Realized *RealizeFont(const LOGFONTA &lf)
{
    // Never destroyed, like the faces of the FreeType source.
    static std::map<const TableFace *, TableRealized *> &cache = *new std::map<const TableFace *, TableRealized *>;
    bool bold = lf.lfWeight >= 600, italic = lf.lfItalic != 0;
    const char *family = FontFamily(lf.lfFaceName);
    for (const TableFace &face : kTableFaces) {
        if (strcmp(face.family, family) != 0 || face.bold != bold || face.italic != italic || face.lfHeight != lf.lfHeight)
            continue;
        TableRealized *&r = cache[&face];
        if (!r) r = Load(face);
        return r;
    }
    return nullptr;
}

const Glyph &RealizedGlyph(Realized *realized, unsigned cp)
{
    static const Glyph kNone;
    TableRealized *r = static_cast<TableRealized *>(realized);
    auto it = r->glyphs.find(cp);
    return it != r->glyphs.end() ? it->second : kNone;
}

}  // namespace gdi
