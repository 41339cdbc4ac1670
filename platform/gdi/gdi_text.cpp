// Fonts and text: the logical fonts, their metrics and extents, and text output. The faces
// come from gdi_font.h; glyphs are drawn as solid pixels in the text colour, as the GDI draws
// non-ClearType text.
#include "gdi_primitives.h"
#include "gdi_font.h"

#include <algorithm>
#include <cstring>

namespace gdi {
namespace {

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
    return RealizedGlyph(r, CodePoint(ch));
}

Realized *DcFont(Dc *dc, LOGFONTA *lfOut = nullptr)
{
    Font *f = Get<Font>(dc->st.hFont, Kind::Font);
    if (!f) return nullptr;
    if (lfOut) *lfOut = f->lf;
    if (!f->realized) f->realized = RealizeFont(f->lf);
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
    const char *face = FontFamily(f->lf.lfFaceName);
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
    bool mono = strcmp(FontFamily(lf.lfFaceName), "Liberation Mono") == 0;
    tm->tmPitchAndFamily = (BYTE)((mono ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                  (mono ? FF_MODERN : strcmp(FontFamily(lf.lfFaceName), "Liberation Serif") == 0 ? FF_ROMAN : FF_SWISS));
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
    POINT org = LogToSurface(dc, POINT{x, y});
    RECT rc{};
    if (lprect) {
        rc = LogRectToSurface(dc, lprect->left, lprect->top, lprect->right, lprect->bottom);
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
        org = LogToSurface(dc, dc->st.ptCur);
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
    const Primitives &f = PrimitivesOf(dst);
    for (UINT i = 0; i < n; i++) {
        const Glyph &g = GetGlyph(r, (unsigned char)s[i]);
        if (g.cx > 0 && g.cy > 0)
            f.solidMask(dst, clip, penX + g.left, baseline - g.top, g.bits.data(), g.cx, g.cy, sp.pat.color);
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
