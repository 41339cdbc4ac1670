// Where the GDI's text gets its fonts: a face realized at one size, with the metrics that
// GetTextMetricsA reports and one monochrome bitmap per glyph. Two sources give the same
// answers: FreeType over the installed Liberation fonts (gdi_font_freetype.cpp), and, in
// builds without FreeType, a table that FreeType rendered at build time (gdi_font_table.cpp).
#ifndef QV_GDI_FONT_H
#define QV_GDI_FONT_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

struct Glyph {
    int advance = 0, left = 0, top = 0, cx = 0, cy = 0;
    std::vector<uint8_t> bits;  // one byte per pixel, 0 or 1, row by row from the top
};

struct Realized {
    int ppem = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveWidth = 0, maxWidth = 0, ulPos = 0, ulSize = 1;
};

// The face of a logical font, kept for the life of the process; NULL when no font renders it.
Realized *RealizeFont(const LOGFONTA &lf);

// A glyph of a realized face by Unicode code point; an empty glyph when the face has none.
const Glyph &RealizedGlyph(Realized *r, unsigned cp);

// The family that stands in for a Windows face name ("Arial" is Liberation Sans, as in Wine).
inline const char *FontFamily(const char *face)
{
    std::string f;
    for (; *face; face++) f += (char)((*face >= 'A' && *face <= 'Z') ? *face + 32 : *face);
    if (f == "times new roman" || f == "times" || f == "ms serif") return "Liberation Serif";
    if (f == "courier new" || f == "courier" || f == "fixedsys" || f == "terminal") return "Liberation Mono";
    return "Liberation Sans";
}

}  // namespace gdi

#endif
