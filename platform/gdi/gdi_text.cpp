// Fonts and text with FreeType. "Arial" and the dialog font names resolve to Liberation Sans,
// which has Arial's metrics (Wine makes the same choice). Glyphs are rendered as solid pixels
// in the text colour (hinted for monochrome output, no antialiasing), as the GDI draws
// non-ClearType text. Faces, sizes and glyphs are cached for the life of the process.
#include "gdi_primitives.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>

namespace gdi {
namespace {

struct Glyph {
    int advance = 0, left = 0, top = 0, cx = 0, cy = 0;
    std::vector<uint8_t> bits;  // one byte per pixel, 0 or 1
};

struct Realized {
    FT_Face face = nullptr;
    int ppem = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveWidth = 0, maxWidth = 0, ulPos = 0, ulSize = 1;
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

std::string Lower(const char *s)
{
    std::string r;
    for (; *s; s++) r += (char)((*s >= 'A' && *s <= 'Z') ? *s + 32 : *s);
    return r;
}

// The family that stands in for a Windows face name.
const char *Family(const char *face)
{
    std::string f = Lower(face);
    if (f == "times new roman" || f == "times" || f == "ms serif") return "Liberation Serif";
    if (f == "courier new" || f == "courier" || f == "fixedsys" || f == "terminal") return "Liberation Mono";
    return "Liberation Sans";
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

Realized *Realize(const LOGFONTA &lf)
{
    // Never destroyed, so the realized fonts stay reachable until the process ends (a
    // destroyed map would leave them to the leak checker at exit).
    static std::map<std::string, Realized *> &cache = *new std::map<std::string, Realized *>;
    bool bold = lf.lfWeight >= 600, italic = lf.lfItalic != 0;
    const char *family = Family(lf.lfFaceName);
    std::string file = FontFile(family, bold, italic);
    if (file.empty() || !Library()) return nullptr;
    std::string key = file + "|" + std::to_string(lf.lfHeight);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Realized *r = new Realized;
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

// Windows-1252 to Unicode for the bytes 0x80..0x9F; the rest map to themselves.
unsigned CodePoint(unsigned char c)
{
    static const unsigned short cp1252[32] = {
        0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    return (c >= 0x80 && c < 0xA0) ? cp1252[c - 0x80] : c;
}

const Glyph &GetGlyph(Realized *r, unsigned char ch)
{
    unsigned cp = CodePoint(ch);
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

Realized *DcFont(Dc *dc, LOGFONTA *lfOut = nullptr)
{
    Font *f = Get<Font>(dc->st.hFont, Kind::Font);
    if (!f) return nullptr;
    if (lfOut) *lfOut = f->lf;
    if (!f->realized) f->realized = Realize(f->lf);
    return static_cast<Realized *>(f->realized);
}

int TextWidth(Realized *r, LPCSTR s, int n)
{
    int w = 0;
    for (int i = 0; i < n; i++) w += GetGlyph(r, (unsigned char)s[i]).advance;
    return w;
}

}  // namespace
}  // namespace gdi

using namespace gdi;

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA *lf)
{
    if (!lf) return nullptr;
    Font *f = new Font;
    f->kind = Kind::Font;
    f->lf = *lf;
    f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
    return (HFONT)Register(f);
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                         DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                         DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                         DWORD iPitchAndFamily, LPCSTR pszFaceName)
{
    LOGFONTA lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = (BYTE)bItalic;
    lf.lfUnderline = (BYTE)bUnderline;
    lf.lfStrikeOut = (BYTE)bStrikeOut;
    lf.lfCharSet = (BYTE)iCharSet;
    lf.lfOutPrecision = (BYTE)iOutPrecision;
    lf.lfClipPrecision = (BYTE)iClipPrecision;
    lf.lfQuality = (BYTE)iQuality;
    lf.lfPitchAndFamily = (BYTE)iPitchAndFamily;
    if (pszFaceName) strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR s, int n, LPSIZE sz)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !sz || n < 0 || (!s && n > 0)) return FALSE;
    Realized *r = DcFont(dc);
    if (!r) return FALSE;
    sz->cx = TextWidth(r, s, n);
    sz->cy = r->ascent + r->descent;
    return TRUE;
}

int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR name)
{
    Dc *dc = GetDc(hdc);
    if (!dc) return 0;
    Font *f = Get<Font>(dc->st.hFont, Kind::Font);
    if (!f) return 0;
    // The name of the face that renders the text: the Liberation family standing in for the
    // Windows face asked for (Wine reports its substitutes the same way).
    const char *face = Family(f->lf.lfFaceName);
    int len = (int)strlen(face);
    if (!name) return len + 1;
    if (c <= 0) return 0;
    int n = std::min(len, c - 1);
    memcpy(name, face, (size_t)n);
    name[n] = 0;
    return n + 1;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA tm)
{
    Dc *dc = GetDc(hdc);
    if (!dc || !tm) return FALSE;
    LOGFONTA lf{};
    Realized *r = DcFont(dc, &lf);
    if (!r) return FALSE;
    memset(tm, 0, sizeof *tm);
    tm->tmHeight = r->ascent + r->descent;
    tm->tmAscent = r->ascent;
    tm->tmDescent = r->descent;
    tm->tmInternalLeading = r->internalLeading;
    tm->tmExternalLeading = r->externalLeading;
    tm->tmAveCharWidth = r->aveWidth;
    tm->tmMaxCharWidth = r->maxWidth;
    tm->tmWeight = lf.lfWeight >= 600 ? FW_BOLD : FW_NORMAL;
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x1E;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = lf.lfItalic;
    tm->tmUnderlined = lf.lfUnderline;
    tm->tmStruckOut = lf.lfStrikeOut;
    // TMPF_FIXED_PITCH set means a variable-pitch font.
    bool mono = strcmp(Family(lf.lfFaceName), "Liberation Mono") == 0;
    tm->tmPitchAndFamily = (BYTE)((mono ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                  (mono ? FF_MODERN : strcmp(Family(lf.lfFaceName), "Liberation Serif") == 0 ? FF_ROMAN : FF_SWISS));
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCSTR s, UINT n,
                        const INT *lpDx)
{
    Dc *dc = GetDc(hdc);
    if (!dc || (!s && n > 0)) return FALSE;
    Bitmap *dst = DcBitmap(dc);
    if (!dst) return FALSE;
    LOGFONTA lf{};
    Realized *r = DcFont(dc, &lf);
    if (!r && n > 0) return FALSE;
    RectList clip = DcClip(dc);
    POINT org = LogToDev(dc, POINT{x, y});
    org.x += dc->origin.x;
    org.y += dc->origin.y;
    RECT rc{};
    if (lprect) {
        POINT a = LogToDev(dc, POINT{lprect->left, lprect->top});
        POINT b = LogToDev(dc, POINT{lprect->right, lprect->bottom});
        rc = RECT{std::min(a.x, b.x) + dc->origin.x, std::min(a.y, b.y) + dc->origin.y,
                  std::max(a.x, b.x) + dc->origin.x, std::max(a.y, b.y) + dc->origin.y};
        if (options & ETO_CLIPPED) clip = RegionAnd(clip, RectList{rc});
    }
    Pattern bk = SolidPattern(ColorToDevice(dst, ResolveColor(dc, dc->st.crBk)));
    if (lprect && (options & ETO_OPAQUE)) RasterRect(dc, dst, rc, DcClip(dc), rop::PatCopy, bk, nullptr);
    if (n == 0 || !r) return TRUE;
    int width = 0;
    for (UINT i = 0; i < n; i++) width += lpDx ? lpDx[i] : GetGlyph(r, (unsigned char)s[i]).advance;
    int height = r->ascent + r->descent;
    UINT align = dc->st.textAlign;
    if (align & TA_UPDATECP) {
        POINT cp = LogToDev(dc, dc->st.ptCur);
        org = POINT{cp.x + dc->origin.x, cp.y + dc->origin.y};
    }
    int left = org.x;
    if ((align & TA_CENTER) == TA_CENTER) left -= width / 2;
    else if (align & TA_RIGHT) left -= width;
    int top = org.y;
    if ((align & TA_BASELINE) == TA_BASELINE) top -= r->ascent;
    else if (align & TA_BOTTOM) top -= height;
    if (dc->st.bkMode == OPAQUE) RasterRect(dc, dst, RECT{left, top, left + width, top + height}, clip, rop::PatCopy, bk, nullptr);
    SpanPainter sp;
    sp.dc = dc;
    sp.dst = dst;
    sp.pclip = &clip;
    sp.rop3 = rop::PatCopy;
    sp.pat = SolidPattern(ColorToDevice(dst, ResolveColor(dc, dc->st.crText)));
    int penX = left, baseline = top + r->ascent;
    for (UINT i = 0; i < n; i++) {
        const Glyph &g = GetGlyph(r, (unsigned char)s[i]);
        for (int gy = 0; gy < g.cy; gy++) {
            const uint8_t *row = &g.bits[(size_t)gy * g.cx];
            int yy = baseline - g.top + gy;
            for (int gx = 0; gx < g.cx;) {
                if (!row[gx]) {
                    gx++;
                    continue;
                }
                int run = gx;
                while (run < g.cx && row[run]) run++;
                sp.Span(yy, penX + g.left + gx, penX + g.left + run);
                gx = run;
            }
        }
        penX += lpDx ? lpDx[i] : g.advance;
    }
    if (lf.lfUnderline) {
        for (int k = 0; k < r->ulSize; k++) sp.Span(baseline + r->ulPos + k, left, left + width);
    }
    if (lf.lfStrikeOut) {
        int ys = baseline - (r->ascent * 2 + 3) / 6;
        for (int k = 0; k < r->ulSize; k++) sp.Span(ys + k, left, left + width);
    }
    if (align & TA_UPDATECP) {
        POINT end = DevToLog(dc, POINT{left + width - dc->origin.x, org.y - dc->origin.y});
        dc->st.ptCur.x = end.x;
    }
    return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR s, int n)
{
    if (n < 0) return FALSE;
    return ExtTextOutA(hdc, x, y, 0, nullptr, s, (UINT)n, nullptr);
}

}  // extern "C"
