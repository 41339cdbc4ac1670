// Fonts from FreeType. "Arial" and the dialog font names resolve to Liberation Sans, which has
// Arial's metrics (Wine makes the same choice). Glyphs are rendered hinted for monochrome
// output, without antialiasing, as the GDI draws non-ClearType text. Faces, sizes and glyphs
// are cached for the life of the process.
#include "gdi_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/stat.h>

namespace gdi {
namespace {

struct FtRealized : Realized {
    FT_Face face = nullptr;
    std::map<unsigned, Glyph> glyphs;
};

FT_Library Library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) l = nullptr;
        return l;
    }();
    return lib;
}

bool FileExists(const std::string &p)
{
    struct stat st;
    return !p.empty() && stat(p.c_str(), &st) == 0;
}

std::string FontFile(const char *family, bool bold, bool italic)
{
    // Caches live until the process ends (never destroyed, so never reported as leaks).
    static std::map<std::string, std::string> &cache = *new std::map<std::string, std::string>;
    std::string key = std::string(family) + (bold ? "|b" : "|") + (italic ? "i" : "");
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::string path;
    std::string pattern = std::string(family) + ":weight=" + (bold ? "bold" : "regular") +
                          ":slant=" + (italic ? "italic" : "roman");
    std::string cmd = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[1024];
        size_t n = fread(buf, 1, sizeof buf - 1, p);
        buf[n] = 0;
        pclose(p);
        path = buf;
        // Only a Liberation font has the metrics of the face asked for.
        if (path.find("Liberation") == std::string::npos) path.clear();
    }
    if (!FileExists(path)) {
        std::string base = family;
        base.erase(std::remove(base.begin(), base.end(), ' '), base.end());
        const char *style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
        path = "/usr/share/fonts/truetype/liberation/" + base + "-" + style + ".ttf";
    }
    if (!FileExists(path)) {
        static bool told = false;
        if (!told)
            fprintf(stderr, "qvplatform: no font file for \"%s\" (fontconfig and "
                            "/usr/share/fonts/truetype/liberation/ searched); install the package "
                            "fonts-liberation\n", family);
        told = true;
        path.clear();
    }
    cache[key] = path;
    return path;
}

int Scale(long units, int ppem, int upem) { return (int)((units * ppem * 2 + upem) / (2L * upem)); }

}  // namespace

Realized *RealizeFont(const LOGFONTA &lf)
{
    // Never destroyed, so the realized fonts stay reachable until the process ends (a
    // destroyed map would leave them to the leak checker at exit).
    static std::map<std::string, FtRealized *> &cache = *new std::map<std::string, FtRealized *>;
    bool bold = lf.lfWeight >= 600, italic = lf.lfItalic != 0;
    const char *family = FontFamily(lf.lfFaceName);
    std::string file = FontFile(family, bold, italic);
    if (file.empty() || !Library()) return nullptr;
    std::string key = file + "|" + std::to_string(lf.lfHeight);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FtRealized *r = new FtRealized;
    if (FT_New_Face(Library(), file.c_str(), 0, &r->face)) {
        delete r;
        cache[key] = nullptr;
        return nullptr;
    }
    FT_Face f = r->face;
    TT_OS2 *os2 = (TT_OS2 *)FT_Get_Sfnt_Table(f, FT_SFNT_OS2);
    TT_HoriHeader *hhea = (TT_HoriHeader *)FT_Get_Sfnt_Table(f, FT_SFNT_HHEA);
    int upem = f->units_per_EM;
    long winAsc = os2 ? os2->usWinAscent : f->ascender, winDesc = os2 ? os2->usWinDescent : -f->descender;
    // Negative heights ask for the em size, positive ones for the cell height, 0 for a default.
    int height = lf.lfHeight == 0 ? -16 : lf.lfHeight;
    int ppem = height < 0 ? -height : (int)((height * (long)upem * 2 + (winAsc + winDesc)) / (2 * (winAsc + winDesc)));
    if (ppem < 1) ppem = 1;
    r->ppem = ppem;
    FT_Set_Pixel_Sizes(f, 0, (FT_UInt)ppem);
    r->ascent = Scale(winAsc, ppem, upem);
    r->descent = Scale(winDesc, ppem, upem);
    // The leading inside the cell, scaled from font units (not the difference of rounded
    // pixel values).
    long leading = winAsc + winDesc - upem;
    r->internalLeading = leading > 0 ? Scale(leading, ppem, upem) : 0;
    if (hhea) {
        long gap = hhea->Line_Gap - ((winAsc + winDesc) - (hhea->Ascender - hhea->Descender));
        r->externalLeading = gap > 0 ? Scale(gap, ppem, upem) : 0;
    }
    r->aveWidth = os2 ? Scale(os2->xAvgCharWidth, ppem, upem) : ppem / 2;
    r->maxWidth = Scale(f->bbox.xMax - f->bbox.xMin, ppem, upem);
    r->ulPos = std::max(1, Scale(-f->underline_position, ppem, upem));
    r->ulSize = std::max(1, Scale(f->underline_thickness, ppem, upem));
    cache[key] = r;
    return r;
}

const Glyph &RealizedGlyph(Realized *realized, unsigned cp)
{
    FtRealized *r = static_cast<FtRealized *>(realized);
    auto it = r->glyphs.find(cp);
    if (it != r->glyphs.end()) return it->second;
    Glyph g;
    FT_Face f = r->face;
    if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) == 0) {
        g.advance = (int)((f->glyph->advance.x + 32) >> 6);
        if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) == 0) {
            FT_Bitmap &bm = f->glyph->bitmap;
            g.left = f->glyph->bitmap_left;
            g.top = f->glyph->bitmap_top;
            g.cx = (int)bm.width;
            g.cy = (int)bm.rows;
            g.bits.resize((size_t)g.cx * g.cy);
            for (int y = 0; y < g.cy; y++) {
                const uint8_t *row = bm.buffer + (ptrdiff_t)y * bm.pitch;
                for (int x = 0; x < g.cx; x++) g.bits[(size_t)y * g.cx + x] = row[x >> 3] >> (7 - (x & 7)) & 1;
            }
        }
    }
    return r->glyphs.emplace(cp, std::move(g)).first->second;
}

}  // namespace gdi
