// The vocabulary of host actions: the operand table, reading and writing, the random
// generator, and the listing of an input.
#include "actions.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#define F(kind) FF_##kind
const FuzzOpInfo FUZZ_OPS[FOP_COUNT] = {
    {"create", {F(KIND), F(COORD), F(COORD), F(SIZE), F(SIZE)}, 8},
    {"block", {F(WORD), F(VALUE)}, 24},
    {"block-module", {F(WORD), F(U8)}, 2},
    {"block-clear", {}, 2},
    {"ink", {F(SLOT), F(CODE), F(U8)}, 36},
    {"wm-user", {F(SLOT), F(CODE), F(VALUE)}, 36},
    {"enable", {F(SLOT), F(VALUE)}, 10},
    {"resize", {F(SLOT), F(SIZE), F(SIZE)}, 3},
    {"move-window", {F(SLOT), F(COORD), F(COORD)}, 3},
    {"lbuttondown", {F(SLOT), F(COORD), F(COORD)}, 10},
    {"lbuttonup", {F(SLOT), F(COORD), F(COORD)}, 10},
    {"mousemove", {F(SLOT), F(COORD), F(COORD), F(U8)}, 14},
    {"keydown", {F(SLOT), F(VK), F(U8)}, 20},
    {"keyup", {F(SLOT), F(VK)}, 14},
    {"dialog-key", {F(SLOT), F(VK), F(U8)}, 6},
    {"ticks", {F(U8)}, 6},
    {"wm-timer", {F(SLOT), F(VALUE)}, 8},
    {"focus", {F(TARGET)}, 10},
    {"paint", {F(U8), F(SLOT)}, 6},
    {"pump", {}, 6},
    {"destroy", {F(SLOT)}, 2},
    {"parent-mode", {F(U8)}, 2},
    {"raw", {F(SLOT), F(U8), F(VALUE), F(VALUE)}, 10},
    {"block-kind", {F(U8)}, 3},
    {"capture", {F(TARGET)}, 3},
    {"set-parent", {F(SLOT), F(TARGET)}, 2},
    {"style", {F(SLOT), F(VALUE)}, 2},
    {"show", {F(SLOT), F(U8)}, 2},
    {"library", {}, 1},
    {"reentry", {F(U8), F(U8), F(SLOT)}, 2},
    {"thread", {F(U8)}, 1},
    {"access", {F(SLOT), F(U8), F(U8), F(COORD), F(COORD)}, 8},
    {"winevents", {F(U8)}, 2},
    {"wide", {F(SLOT), F(VALUE), F(CODE), F(VALUE), F(VALUE)}, 4},
    {"syscolor", {F(U8), F(VALUE)}, 2},
    {"subclass", {F(SLOT), F(U8), F(U8)}, 2},
};
#undef F

const unsigned FUZZ_RAW_MESSAGES[] = {
    WM_SETFOCUS,   WM_KILLFOCUS,     WM_CAPTURECHANGED, WM_CHAR,        WM_GETDLGCODE,
    WM_MOUSEMOVE,  WM_LBUTTONDOWN,   WM_LBUTTONUP,      WM_KEYDOWN,     WM_KEYUP,
    WM_SIZE,       WM_MOVE,          WM_NCHITTEST,      WM_SETCURSOR,   WM_TIMER,
    WM_ENABLE,     WM_PAINT,         WM_USER,           WM_CANCELMODE,  WM_SHOWWINDOW,
    WM_ACTIVATE,   WM_RBUTTONDOWN,
    // The default path: messages the controls leave to DefWindowProcA.
    WM_SETFONT,    WM_GETFONT,       WM_SETTEXT,        WM_GETTEXT,     WM_GETTEXTLENGTH,
    WM_STYLECHANGING, WM_STYLECHANGED, WM_PRINTCLIENT,  WM_PRINT,       WM_ERASEBKGND,
    WM_NCPAINT,    WM_SETREDRAW,     WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_GETMINMAXINFO,
    WM_NCCALCSIZE, WM_LBUTTONDBLCLK, WM_MOUSEWHEEL,     WM_SYSKEYDOWN,  WM_SYSKEYUP,
    WM_CLOSE,      WM_MOUSEACTIVATE, WM_SYSCOLORCHANGE, WM_SETTINGCHANGE, WM_UPDATEUISTATE,
    WM_NCACTIVATE, WM_CHILDACTIVATE, WM_GETOBJECT,      WM_NULL,        WM_RBUTTONUP,
};
const unsigned FUZZ_RAW_COUNT = sizeof FUZZ_RAW_MESSAGES / sizeof FUZZ_RAW_MESSAGES[0];

const int FUZZ_SYSCOLORS[] = {COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_WINDOWTEXT};
const unsigned FUZZ_SYSCOLOR_COUNT = sizeof FUZZ_SYSCOLORS / sizeof FUZZ_SYSCOLORS[0];

// What a control receives in the middle of its own work: the capture's change inside its
// ReleaseCapture or SetCapture, the focus, its timer, its paint inside a move, its sizes.
const unsigned FUZZ_SUBCLASS_MESSAGES[] = {WM_CAPTURECHANGED, WM_KILLFOCUS, WM_SETFOCUS, WM_TIMER,
                                           WM_PAINT, WM_WINDOWPOSCHANGED, WM_SIZE, WM_LBUTTONUP,
                                           WM_KEYDOWN, WM_GETOBJECT, WM_ENABLE, WM_MOUSEMOVE};
const unsigned FUZZ_SUBCLASS_COUNT = sizeof FUZZ_SUBCLASS_MESSAGES / sizeof FUZZ_SUBCLASS_MESSAGES[0];

const int FUZZ_SHOW_COMMANDS[] = {SW_HIDE, SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE, SW_RESTORE};
const unsigned FUZZ_SHOW_COUNT = sizeof FUZZ_SHOW_COMMANDS / sizeof FUZZ_SHOW_COMMANDS[0];

// A large side costs a paint of many megapixels, so only fields with the top bits set give one.
int FuzzSize(unsigned v)
{
    return (v & 0xF000) == 0xF000 ? (int)(v & 0x0FFF) % 3001 : (int)(v % 256);
}

unsigned FuzzCapSize(unsigned v)
{
    return (v & 0xF000) == 0xF000 ? v & 0x7FFF : v;
}

static unsigned FieldWidth(FuzzField f)
{
    switch (f) {
    case FF_NONE: return 0;
    case FF_COORD:
    case FF_SIZE: return 2;
    case FF_VALUE: return 4;
    default: return 1;  // FF_CODE may take four more
    }
}

unsigned FuzzReader::U8()
{
    m_nRead++;
    if (m_n == 0)
        return 0;
    m_n--;
    return *m_p++;
}

uint32_t FuzzReader::Field(FuzzField f)
{
    uint32_t v = 0;
    for (unsigned i = 0; i < FieldWidth(f); i++)
        v |= (uint32_t)U8() << (8 * i);
    switch (f) {
    case FF_SLOT: return v % FUZZ_MAX_CONTROLS;
    case FF_WORD: return v % FUZZ_BLOCK_WORDS;
    case FF_CODE:
        if (v != FUZZ_CODE_WIDE)
            return v % FUZZ_CODE_MODULO;
        v = 0;
        for (unsigned i = 0; i < 4; i++)
            v |= (uint32_t)U8() << (8 * i);
        return v;
    default: return v;
    }
}

FuzzAction FuzzReader::Next(size_t *pOffsets)
{
    FuzzAction a = {};
    a.op = (uint8_t)(U8() % FOP_COUNT);
    const FuzzOpInfo &info = FUZZ_OPS[a.op];
    for (int i = 0; i < FUZZ_MAX_FIELDS && info.aField[i] != FF_NONE; i++) {
        if (pOffsets)
            pOffsets[i] = m_nRead;
        a.a[i] = Field(info.aField[i]);
    }
    return a;
}

static void WriteField(FuzzWriter &w, FuzzField f, uint32_t v)
{
    if (f == FF_CODE && v >= FUZZ_CODE_MODULO) {
        w.U8(FUZZ_CODE_WIDE);
        w.U32(v);
        return;
    }
    for (unsigned i = 0; i < FieldWidth(f); i++)
        w.U8((v >> (8 * i)) & 0xFF);
}

void FuzzWriter::Action(const FuzzAction &a)
{
    U8(a.op);
    const FuzzOpInfo &info = FUZZ_OPS[a.op % FOP_COUNT];
    for (int i = 0; i < FUZZ_MAX_FIELDS && info.aField[i] != FF_NONE; i++)
        WriteField(*this, info.aField[i], a.a[i]);
}

void FuzzWriter::Op(FuzzOp op, uint32_t a0, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4)
{
    FuzzAction a = {};
    a.op = op;
    a.a[0] = a0;
    a.a[1] = a1;
    a.a[2] = a2;
    a.a[3] = a3;
    a.a[4] = a4;
    Action(a);
}

void FuzzBoundaryOperand(uint8_t *p, size_t n, unsigned nWhich)
{
    static const uint32_t kBoundaries[] = {0,           1,           2,           0xFFFFFFFFu, 0x7FFFFFFFu,
                                           0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0x0000FFFFu, 0x00010000u,
                                           0x00007FFFu, 0x00008000u, 0xFFFF0000u, 0x7FFF8000u};
    const unsigned nBoundaries = sizeof kBoundaries / sizeof kBoundaries[0];
    std::vector<size_t> offsets;
    FuzzReader in(p, n);
    while (!in.Empty()) {
        size_t aOffset[FUZZ_MAX_FIELDS];
        FuzzAction a = in.Next(aOffset);
        for (int i = 0; i < FUZZ_MAX_FIELDS; i++)
            if (FUZZ_OPS[a.op].aField[i] == FF_VALUE && aOffset[i] + 4 <= n)
                offsets.push_back(aOffset[i]);
    }
    if (offsets.empty())
        return;
    size_t at = offsets[nWhich % offsets.size()];
    uint32_t v = kBoundaries[(nWhich / offsets.size()) % nBoundaries];
    for (unsigned k = 0; k < 4; k++)
        p[at + k] = (uint8_t)(v >> (8 * k));
}

void FuzzCapSizes(uint8_t *p, size_t n)
{
    FuzzReader in(p, n);
    while (!in.Empty()) {
        size_t aOffset[FUZZ_MAX_FIELDS];
        FuzzAction a = in.Next(aOffset);
        const FuzzOpInfo &info = FUZZ_OPS[a.op];
        for (int i = 0; i < FUZZ_MAX_FIELDS; i++) {
            // The top byte of a size field (little-endian); a field cut off by the end of the
            // input reads as zeros and is small already.
            if (info.aField[i] == FF_SIZE && aOffset[i] + 1 < n)
                p[aOffset[i] + 1] = (uint8_t)(FuzzCapSize(p[aOffset[i]] | p[aOffset[i] + 1] << 8) >> 8);
        }
    }
}

uint32_t FuzzRandom(uint64_t &rng)
{
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    return (uint32_t)(rng >> 16);
}

static uint32_t RandomField(uint64_t &rng, FuzzField f)
{
    uint32_t r = FuzzRandom(rng);
    uint32_t r2 = FuzzRandom(rng);
    static const unsigned kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT,
                                     VK_HOME, VK_END, 'A', VK_TAB, VK_SPACE, VK_RETURN};
    switch (f) {
    case FF_U8: return r & 0xFF;
    case FF_KIND:  // mostly visible children of either kind; now and then another style
        return r % 8 == 0 ? r2 & 0x1F : r2 & FCK_TRACKBAR;
    case FF_SLOT: return r % 4 ? r2 % (FUZZ_MAX_CONTROLS / 2) : r2 % FUZZ_MAX_CONTROLS;
    case FF_TARGET: return r % (FUZZ_MAX_CONTROLS + 3);
    case FF_WORD: return r % 4 == 0 ? r2 % FUZZ_BLOCK_WORDS : r % 2 ? r2 % (IM_LAST_LEVEL + 1) : IMW_MODULE + r2 % 5;
    case FF_VK: return r % 8 == 0 ? r2 & 0xFF : kKeys[r2 % (sizeof kKeys / sizeof kKeys[0])];
    case FF_COORD: return r % 8 == 0 ? r2 & 0xFFFF : (uint32_t)(r2 % 260 - 10) & 0xFFFF;
    case FF_SIZE: return r % 64 == 0 ? 0xF000 | r2 % 3001 : r2 % 201;
    case FF_VALUE:
        switch (r % 4) {
        case 0: return r2;
        case 1: return r2 % 200 - 50;
        default: return r2 % 101;
        }
    case FF_CODE: return r % 8 == 0 ? r2 : r2 % (IMC_LAST + 3);
    default: return 0;
    }
}

FuzzAction FuzzRandomAction(uint64_t &rng)
{
    static unsigned s_nTotal = 0;
    if (s_nTotal == 0)
        for (const FuzzOpInfo &info : FUZZ_OPS)
            s_nTotal += info.nWeight;
    unsigned n = FuzzRandom(rng) % s_nTotal;
    FuzzAction a = {};
    while (n >= FUZZ_OPS[a.op].nWeight) {
        n -= FUZZ_OPS[a.op].nWeight;
        a.op++;
    }
    const FuzzOpInfo &info = FUZZ_OPS[a.op];
    for (int i = 0; i < FUZZ_MAX_FIELDS && info.aField[i] != FF_NONE; i++)
        a.a[i] = RandomField(rng, info.aField[i]);
    if (a.op == FOP_THREAD)
        a.a[0] %= 16;  // a few actions, not a whole run
    return a;
}

std::string FuzzDescribe(const FuzzAction &a)
{
    static const char *const kFieldNames[] = {"", "n", "kind", "slot", "target", "word", "vk",
                                              "", "", "", "code"};
    const FuzzOpInfo &info = FUZZ_OPS[a.op % FOP_COUNT];
    std::string s = info.pszName;
    char buf[40];
    for (int i = 0; i < FUZZ_MAX_FIELDS && info.aField[i] != FF_NONE; i++) {
        FuzzField f = info.aField[i];
        if (f == FF_COORD)
            snprintf(buf, sizeof buf, " %d", (int)(int16_t)a.a[i]);
        else if (f == FF_VALUE)
            snprintf(buf, sizeof buf, " %d", (int)a.a[i]);
        else if (f == FF_SIZE)
            snprintf(buf, sizeof buf, " %d", FuzzSize(a.a[i]));
        else
            snprintf(buf, sizeof buf, " %s %u", kFieldNames[f], a.a[i]);
        s += buf;
    }
    return s;
}

bool FuzzReadFile(const char *pszPath, std::vector<uint8_t> &bytes)
{
    FILE *f = fopen(pszPath, "rb");
    if (!f)
        return false;
    bytes.clear();
    uint8_t buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    bool bOk = !ferror(f);
    fclose(f);
    return bOk;
}

bool FuzzWriteFile(const std::string &path, const std::vector<uint8_t> &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    bool bOk = f && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f)
        bOk = fclose(f) == 0 && bOk;
    return bOk;
}
