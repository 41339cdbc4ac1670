// The GDI object table, stock objects, pens, brushes, palettes and the generic object calls.
// A handle holds a slot index, a generation and the object type, so a stale handle or one of
// another type is recognised and fails as it does on Windows.
#include "gdi_internal.h"
#include "qvplat.h"

#include <gdi/gdi_window.h>

#include <cstring>

namespace gdi {
namespace {

struct Slot {
    Object *obj = nullptr;
    uint8_t gen = 1;
    uint32_t handle = 0;  // the live object's handle value; 0 while the slot is free
};

std::vector<Slot> *g_slots = nullptr;  // what Slots() made, for lookups without its guard

// Never destroyed: objects still alive at exit (stock objects, system colour brushes, surfaces
// of windows the process did not destroy) stay reachable, as they are on Windows until the
// process ends.
std::vector<Slot> &Slots()
{
    static std::vector<Slot> *slots = g_slots = new std::vector<Slot>(1);  // slot 0 is never used
    return *slots;
}

std::vector<uint32_t> &FreeSlots()
{
    static std::vector<uint32_t> *free = new std::vector<uint32_t>;
    return *free;
}

uint32_t Encode(uint32_t index, uint8_t gen, Kind k)
{
    return index | (uint32_t)gen << 16 | (uint32_t)k << 24;
}

HGDIOBJ g_stock[DC_PEN + 1];
HGDIOBJ g_focusBrush;

}  // namespace

HGDIOBJ Register(Object *o)
{
    auto &slots = Slots();
    uint32_t i;
    if (!FreeSlots().empty()) {
        i = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        if (slots.size() >= 0xFFFF) {
            delete o;
            return nullptr;
        }
        slots.emplace_back();
        i = (uint32_t)slots.size() - 1;
    }
    slots[i].obj = o;
    slots[i].handle = Encode(i, slots[i].gen, o->kind);
    return (HGDIOBJ)(uintptr_t)slots[i].handle;
}

// Every drawing call looks up several handles: the slot's stored handle value decides, with
// no visit to the object itself.
Object *LookupAny(HGDIOBJ h)
{
    uintptr_t v = (uintptr_t)h;
    const std::vector<Slot> *slots = g_slots;
    uint32_t i = v & 0xFFFF;
    if (v == 0 || v > 0xFFFFFFFFu || !slots || i >= slots->size()) return nullptr;
    const Slot &slot = (*slots)[i];
    return slot.handle == v ? slot.obj : nullptr;
}

Object *Lookup(HGDIOBJ h, Kind k)
{
    // The type is part of the handle value.
    if (((uintptr_t)h >> 24 & 0xFF) != (uintptr_t)k) return nullptr;
    return LookupAny(h);
}

void Release(HGDIOBJ h)
{
    uint32_t i = (uintptr_t)h & 0xFFFF;
    auto &slots = Slots();
    delete slots[i].obj;
    slots[i].obj = nullptr;
    slots[i].handle = 0;
    if (++slots[i].gen == 0) slots[i].gen = 1;
    FreeSlots().push_back(i);
}

}  // namespace gdi

// Every object the table holds: stock objects, DCs, and objects deleted while still selected
// (they live until deselected). Tests compare it before and after a stretch of drawing.
UINT QvGdiObjectCount(void)
{
    UINT n = 0;
    for (const auto &slot : gdi::Slots())
        n += slot.obj != nullptr;
    return n;
}

namespace gdi {

static HGDIOBJ MakeStock(Object *o)
{
    o->stock = true;
    return Register(o);
}

void EnsureStock()
{
    if (g_stock[WHITE_BRUSH]) return;
    static const COLORREF brushes[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0};
    for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; i++) {
        Brush *b = new Brush;
        b->kind = Kind::Brush;
        b->color = brushes[i];
        g_stock[i] = MakeStock(b);
    }
    Brush *nb = new Brush;
    nb->kind = Kind::Brush;
    nb->style = BS_NULL;
    g_stock[NULL_BRUSH] = MakeStock(nb);
    static const COLORREF pens[] = {0xFFFFFF, 0, 0};
    for (int i = WHITE_PEN; i <= NULL_PEN; i++) {
        Pen *p = new Pen;
        p->kind = Kind::Pen;
        p->color = pens[i - WHITE_PEN];
        if (i == NULL_PEN) p->style = PS_NULL;
        g_stock[i] = MakeStock(p);
    }
    // Fonts: all stock fonts are the GUI font, a 8 pt sans serif.
    for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
        Font *f = new Font;
        f->kind = Kind::Font;
        f->lf.lfHeight = -11;
        f->lf.lfWeight = (i == SYSTEM_FONT || i == DEVICE_DEFAULT_FONT) ? FW_BOLD : FW_NORMAL;
        f->lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        strcpy(f->lf.lfFaceName, "MS Shell Dlg");
        g_stock[i] = MakeStock(f);
    }
    // The default palette: the 20 static colours.
    static const BYTE sys20[20][3] = {
        {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240},
        {160, 160, 164}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
        {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    Palette *pal = new Palette;
    pal->kind = Kind::Palette;
    for (auto &c : sys20) pal->entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    g_stock[DEFAULT_PALETTE] = MakeStock(pal);
    Brush *dcb = new Brush;
    dcb->kind = Kind::Brush;
    dcb->color = 0xFFFFFF;
    g_stock[DC_BRUSH] = MakeStock(dcb);
    Pen *dcp = new Pen;
    dcp->kind = Kind::Pen;
    g_stock[DC_PEN] = MakeStock(dcp);
    // The default bitmap of memory DCs: 1 by 1, monochrome.
    Bitmap *bm = NewBitmap(1, 1, 1, 2);
    g_stock[9] = MakeStock(bm);  // index 9 is unused by Win32; kept here for the default bitmap
    // The focus rectangle's checker, which USER would otherwise make and delete at every call.
    Brush *fb = new Brush;
    fb->kind = Kind::Brush;
    fb->style = BS_PATTERN;
    fb->pcx = fb->pcy = 2;
    fb->pattern = {0xFFFFFF, 0, 0, 0xFFFFFF};
    g_focusBrush = MakeStock(fb);
}

HGDIOBJ Stock(int i)
{
    EnsureStock();
    if (i < 0 || i > DC_PEN) return nullptr;
    return g_stock[i];
}

}  // namespace gdi

using namespace gdi;

HBRUSH QvGdiFocusBrush(void)
{
    EnsureStock();
    return (HBRUSH)g_focusBrush;
}

extern "C" {

HGDIOBJ WINAPI GetStockObject(int i)
{
    if (i == 9) return nullptr;
    return Stock(i);
}

DWORD WINAPI GetObjectType(HGDIOBJ h)
{
    Object *o = LookupAny(h);
    if (!o) return 0;
    if (o->kind == Kind::Dc) return static_cast<Dc *>(o)->window ? OBJ_DC : OBJ_MEMDC;
    return (DWORD)o->kind;
}

BOOL WINAPI DeleteObject(HGDIOBJ h)
{
    Object *o = LookupAny(h);
    if (!o || o->kind == Kind::Dc) return FALSE;
    if (o->stock) return TRUE;
    if (o->selections > 0) {
        // Windows defers the deletion of a selected object until it is deselected.
        o->deletePending = true;
        return TRUE;
    }
    Release(h);
    return TRUE;
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv)
{
    Object *o = LookupAny(h);
    if (!o) return 0;
    switch (o->kind) {
    case Kind::Bitmap: {
        Bitmap *b = static_cast<Bitmap *>(o);
        BITMAP bm{};
        bm.bmWidth = b->cx;
        bm.bmHeight = b->cy;
        bm.bmWidthBytes = b->dib ? b->stride : ((b->cx * b->bpp + 15) / 16) * 2;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = (WORD)b->bpp;
        bm.bmBits = b->dib ? b->bits : nullptr;
        if (!pv) return b->dib ? (int)sizeof(DIBSECTION) : (int)sizeof(BITMAP);
        if (b->dib && c >= (int)sizeof(DIBSECTION)) {
            DIBSECTION ds{};
            ds.dsBm = bm;
            ds.dsBmih = b->bih;
            memcpy(pv, &ds, sizeof ds);
            return sizeof ds;
        }
        if (c < (int)sizeof(BITMAP)) return 0;
        memcpy(pv, &bm, sizeof bm);
        return sizeof bm;
    }
    case Kind::Pen: {
        Pen *p = static_cast<Pen *>(o);
        LOGPEN lp{p->style, POINT{p->width, 0}, p->color};
        if (!pv) return sizeof lp;
        if (c < (int)sizeof lp) return 0;
        memcpy(pv, &lp, sizeof lp);
        return sizeof lp;
    }
    case Kind::Brush: {
        Brush *b = static_cast<Brush *>(o);
        LOGBRUSH lb{b->style, b->color, b->hatch};
        if (!pv) return sizeof lb;
        if (c < (int)sizeof lb) return 0;
        memcpy(pv, &lb, sizeof lb);
        return sizeof lb;
    }
    case Kind::Font: {
        Font *f = static_cast<Font *>(o);
        if (!pv) return sizeof(LOGFONTA);
        int n = c < (int)sizeof(LOGFONTA) ? c : (int)sizeof(LOGFONTA);
        if (n <= 0) return 0;
        memcpy(pv, &f->lf, n);
        return n;
    }
    case Kind::Palette: {
        Palette *p = static_cast<Palette *>(o);
        if (!pv) return sizeof(WORD);
        if (c < (int)sizeof(WORD)) return 0;
        WORD n = (WORD)p->entries.size();
        memcpy(pv, &n, sizeof n);
        return sizeof n;
    }
    default:
        return 0;
    }
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    Pen *p = new Pen;
    p->kind = Kind::Pen;
    p->style = (UINT)style;
    p->width = width < 0 ? -width : width;
    p->color = color;
    return (HPEN)Register(p);
}

HPEN WINAPI CreatePenIndirect(const LOGPEN *plpen)
{
    if (!plpen) return nullptr;
    return CreatePen((int)plpen->lopnStyle, plpen->lopnWidth.x, plpen->lopnColor);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color)
{
    Brush *b = new Brush;
    b->kind = Kind::Brush;
    b->color = color;
    return (HBRUSH)Register(b);
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm)
{
    Bitmap *bm = GetBitmap((HGDIOBJ)hbm);
    if (!bm) return nullptr;
    Brush *b = new Brush;
    b->kind = Kind::Brush;
    b->style = BS_PATTERN;
    b->hatch = (ULONG_PTR)hbm;
    b->pcx = bm->cx;
    b->pcy = bm->cy;
    b->mono = IsMono(bm);
    if (b->mono) {
        // The rows' bits as they are: a 1-bit row starts with pixel 0 in bit 7 of its first byte.
        size_t cb = ((size_t)bm->cx + 7) / 8;
        b->monoRows.resize(cb * bm->cy);
        for (int y = 0; y < bm->cy; y++) memcpy(&b->monoRows[cb * y], bm->Row(y), cb);
        return (HBRUSH)Register(b);
    }
    b->pattern.resize((size_t)bm->cx * bm->cy);
    for (int y = 0; y < bm->cy; y++) {
        uint32_t *row = &b->pattern[(size_t)y * bm->cx];
        ReadRow(bm, 0, y, bm->cx, row);
        for (int x = 0; x < bm->cx; x++) row[x] = DeviceToRgb(bm, row[x]);
    }
    return (HBRUSH)Register(b);
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH *plb)
{
    if (!plb) return nullptr;
    switch (plb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(plb->lbColor);
    case BS_NULL: {
        Brush *b = new Brush;
        b->kind = Kind::Brush;
        b->style = BS_NULL;
        return (HBRUSH)Register(b);
    }
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush((HBITMAP)plb->lbHatch);
    case BS_HATCHED: return CreateHatchBrush((int)plb->lbHatch, plb->lbColor);
    default: return nullptr;
    }
}

HBRUSH WINAPI CreateHatchBrush(int style, COLORREF color)
{
    // Hatches as 8 by 8 monochrome patterns: 0 bits in the hatch colour, 1 bits in the
    // background colour (transparent mode is not honoured).
    static const BYTE hatches[6][8] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},
        {0xF7, 0xF7, 0xF7, 0xF7, 0xF7, 0xF7, 0xF7, 0xF7},
        {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE},
        {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F},
        {0xF7, 0xF7, 0xF7, 0xF7, 0xF7, 0xF7, 0xF7, 0x00},
        {0x7E, 0xBD, 0xDB, 0xE7, 0xE7, 0xDB, 0xBD, 0x7E}};
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return nullptr;
    Brush *b = new Brush;
    b->kind = Kind::Brush;
    b->style = BS_HATCHED;
    b->color = color;
    b->hatch = (ULONG_PTR)style;
    b->pcx = b->pcy = 8;
    b->mono = true;
    b->monoRows.assign(hatches[style], hatches[style] + 8);
    return (HBRUSH)Register(b);
}

}  // extern "C"
