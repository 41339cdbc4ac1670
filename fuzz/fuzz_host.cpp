// libFuzzer target: plays a byte string as a host's actions on both controls (encoding in
// fuzz_format.h) inside one parent window, then destroys everything. Besides the sanitizers'
// findings, an input fails when it leaves a GDI object or the mouse capture behind.
#include <windows.h>
#include <qvplat.h>
#include <qvcontrols.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_format.h"

namespace {

const char *const PARENT_CLASS = "QvFuzzParent";
const int PARENT_X = 24, PARENT_Y = 24, PARENT_CX = 320, PARENT_CY = 240;

HMODULE g_hLib;
HMODULE g_hOverlay;
HWND g_hwndParent;
HWND g_ahwnd[FUZZ_MAX_CONTROLS];
bool g_abTrack[FUZZ_MAX_CONTROLS];
int g_nNext;  // the slot the next control goes into
INT g_aBlock[FUZZ_BLOCK_WORDS];
int g_nParentMode;
int g_nDepth;  // nesting of the parent's reactions, so a host's own recursion stays bounded
UINT g_nGdiBaseline;

struct Reader {
    const uint8_t *p;
    size_t n;
    bool Empty() const { return n == 0; }
    unsigned U8()
    {
        if (n == 0)
            return 0;
        n--;
        return *p++;
    }
    unsigned U16() { unsigned lo = U8(); return lo | (U8() << 8); }
    uint32_t U32() { uint32_t lo = U16(); return lo | ((uint32_t)U16() << 16); }
    int I16() { return (int16_t)U16(); }
    uint32_t Code()
    {
        unsigned b = U8();
        return b == FUZZ_CODE_WIDE ? U32() : b % 40;
    }
};

int SlotOf(HWND hwnd)
{
    for (int i = 0; i < FUZZ_MAX_CONTROLS; i++)
        if (g_ahwnd[i] && g_ahwnd[i] == hwnd)
            return i;
    return -1;
}

// The classic WM_HSCROLL carries only the low 16 bits of the control's handle.
int SlotOfLowWord(WORD w)
{
    for (int i = 0; i < FUZZ_MAX_CONTROLS; i++)
        if (g_ahwnd[i] && LOWORD((UINT_PTR)g_ahwnd[i]) == w)
            return i;
    return -1;
}

void ReactToNotification(int iSlot)
{
    if (iSlot < 0 || g_nDepth >= 3)
        return;
    HWND hwnd = g_ahwnd[iSlot];
    g_nDepth++;
    switch (g_nParentMode) {
    case FPM_COMMANDS:
        if (g_abTrack[iSlot]) {
            LRESULT nPos = SendMessageA(hwnd, WM_USER, TBC_GETPOS, 0);
            SendMessageA(hwnd, WM_USER, TBC_SETPOS, (LPARAM)(DWORD)(nPos + 1));
            SendMessageA(hwnd, WM_USER, TBC_STEP, TBSTEP_TOWARD_MAX);
            SendMessageA(hwnd, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 20));
        } else {
            SendMessageA(hwnd, WM_USER, IMC_SLOT_LEVEL, (LPARAM)g_aBlock);
            SendMessageA(hwnd, WM_ENABLE, 0, 0);
            SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
        }
        break;
    case FPM_DESTROY:
        DestroyWindow(hwnd);
        break;
    case FPM_DESTROY_ALL:
        DestroyWindow(g_hwndParent);
        break;
    default:
        break;
    }
    g_nDepth--;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        ReactToNotification(SlotOf((HWND)lParam));
        return 0;
    case WM_HSCROLL:
        if (HIWORD(wParam) == TBN_ALTLAYOUT)
            ReactToNotification(SlotOf((HWND)lParam));
        else
            ReactToNotification(SlotOfLowWord(HIWORD(lParam)));
        return 0;
    case WM_DESTROY:
        if (hwnd == g_hwndParent)
            g_hwndParent = NULL;
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void Pump()
{
    MSG msg;
    for (int n = 0; n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); n++) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void PumpDialog()
{
    MSG msg;
    for (int n = 0; n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); n++) {
        if (g_hwndParent && IsDialogMessageA(g_hwndParent, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void EnsureParent()
{
    if (g_hwndParent)
        return;
    g_hwndParent = CreateWindowExA(0, PARENT_CLASS, "fuzz", WS_POPUP | WS_VISIBLE, PARENT_X,
                                   PARENT_Y, PARENT_CX, PARENT_CY, NULL, NULL,
                                   GetModuleHandleA(NULL), NULL);
}

// Sizes up to a few thousand pixels, most of them small: a large one (top four bits set)
// costs a paint of many megapixels.
int Size(unsigned v)
{
    return (v & 0xF000) == 0xF000 ? (int)(v & 0x0FFF) % 3001 : (int)(v % 256);
}

void Create(Reader &in)
{
    unsigned kind = in.U8();
    int x = in.I16() % 1000, y = in.I16() % 1000;
    int cx = Size(in.U16()), cy = Size(in.U16());
    EnsureParent();
    if (!g_hwndParent)
        return;
    int i = g_nNext;
    g_nNext = (g_nNext + 1) % FUZZ_MAX_CONTROLS;
    if (g_ahwnd[i] && IsWindow(g_ahwnd[i]))
        DestroyWindow(g_ahwnd[i]);
    bool bTrack = kind & 1;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | ((kind & 2) ? WS_DISABLED : 0);
    g_abTrack[i] = bTrack;
    g_ahwnd[i] = CreateWindowExA(0, bTrack ? QV_TRACKBAR_CLASS : QV_INKMETER_CLASS, "", dwStyle, x, y,
                                 cx, cy, g_hwndParent, (HMENU)(UINT_PTR)(100 + i), g_hLib, NULL);
}

HWND Control(Reader &in)
{
    return g_ahwnd[in.U8() % FUZZ_MAX_CONTROLS];
}

// Client coordinates of a control to screen coordinates, for the cursor.
void PutCursor(HWND hwnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
}


void Raw(Reader &in)
{
    int i = in.U8() % FUZZ_MAX_CONTROLS;
    UINT msg = FUZZ_RAW_MESSAGES[in.U8() % FUZZ_RAW_COUNT];
    WPARAM wParam = in.U32();
    LPARAM lParam = (LPARAM)(DWORD)in.U32();
    HWND hwnd = g_ahwnd[i];
    if (!hwnd)
        return;
    if (msg == WM_USER && !g_abTrack[i])  // as FOP_TB
        lParam = (lParam & 1) ? 0 : (LPARAM)g_aBlock;
    SendMessageA(hwnd, msg, wParam, lParam);
}

void Step(Reader &in)
{
    unsigned op = in.U8() % FOP_COUNT;
    switch (op) {
    case FOP_CREATE:
        Create(in);
        break;
    case FOP_BLOCK: {
        unsigned w = in.U8() % FUZZ_BLOCK_WORDS;
        g_aBlock[w] = (INT)in.U32();
        break;
    }
    case FOP_BLOCK_MOD: {
        unsigned w = in.U8() % FUZZ_BLOCK_WORDS;
        g_aBlock[w] = (INT)(DWORD)(UINT_PTR)((in.U8() & 1) ? g_hOverlay : g_hLib);
        break;
    }
    case FOP_BLOCK_CLEAR:
        memset(g_aBlock, 0, sizeof g_aBlock);
        break;
    case FOP_INK: {
        HWND hwnd = Control(in);
        uint32_t code = in.Code();
        bool bNull = in.U8() & 1;
        SendMessageA(hwnd, WM_USER, code, bNull ? 0 : (LPARAM)g_aBlock);
        break;
    }
    case FOP_TB: {
        int i = in.U8() % FUZZ_MAX_CONTROLS;
        uint32_t code = in.Code();
        LPARAM lParam = (LPARAM)(DWORD)in.U32();
        // An ink meter's WM_USER carries the host's block (or NULL); any other pointer would
        // be the host's own fault.
        if (!g_abTrack[i])
            lParam = (lParam & 1) ? 0 : (LPARAM)g_aBlock;
        SendMessageA(g_ahwnd[i], WM_USER, code, lParam);
        break;
    }
    case FOP_ENABLE: {
        HWND hwnd = Control(in);
        SendMessageA(hwnd, WM_ENABLE, in.U32(), 0);
        break;
    }
    case FOP_RESIZE: {
        HWND hwnd = Control(in);
        int cx = Size(in.U16()), cy = Size(in.U16());
        SetWindowPos(hwnd, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case FOP_MOVE_WINDOW: {
        HWND hwnd = Control(in);
        int x = in.I16() % 1000, y = in.I16() % 1000;
        SetWindowPos(hwnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case FOP_LBUTTONDOWN:
    case FOP_LBUTTONUP:
    case FOP_MOUSEMOVE: {
        HWND hwnd = Control(in);
        int x = in.I16(), y = in.I16();
        unsigned flags = op == FOP_MOUSEMOVE ? in.U8() : 0;
        if (!hwnd)
            break;
        PutCursor(hwnd, x, y);
        LPARAM lParam = MAKELPARAM(x, y);
        if (op == FOP_LBUTTONDOWN)
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        else if (op == FOP_LBUTTONUP)
            SendMessageA(hwnd, WM_LBUTTONUP, 0, lParam);
        else
            SendMessageA(hwnd, WM_MOUSEMOVE, (flags & 1) ? MK_LBUTTON : 0, lParam);
        break;
    }
    case FOP_KEYDOWN: {
        HWND hwnd = Control(in);
        unsigned vk = in.U8();
        bool bRepeat = in.U8() & 1;
        SendMessageA(hwnd, WM_KEYDOWN, vk, bRepeat ? 0x40000001 : 1);
        break;
    }
    case FOP_KEYUP: {
        HWND hwnd = Control(in);
        SendMessageA(hwnd, WM_KEYUP, in.U8(), (LPARAM)0xC0000001u);
        break;
    }
    case FOP_DIALOG_KEY: {
        HWND hwnd = Control(in);
        unsigned vk = in.U8();
        bool bRepeat = in.U8() & 1;
        if (hwnd) {
            PostMessageA(hwnd, WM_KEYDOWN, vk, bRepeat ? 0x40000001 : 1);
            PumpDialog();
        }
        break;
    }
    case FOP_TICKS: {
        unsigned n = in.U8() % 32;
        for (unsigned k = 0; k < n; k++) {
            QvAdvanceClock(100);
            Pump();
        }
        break;
    }
    case FOP_WM_TIMER: {
        HWND hwnd = Control(in);
        SendMessageA(hwnd, WM_TIMER, in.U32(), 0);
        break;
    }
    case FOP_FOCUS: {
        unsigned t = in.U8();
        HWND hwnd = t < FUZZ_MAX_CONTROLS ? g_ahwnd[t] : t == FUZZ_MAX_CONTROLS ? g_hwndParent : NULL;
        SetFocus(hwnd);
        break;
    }
    case FOP_PAINT: {
        unsigned how = in.U8() % 3;
        if (how == 0 && g_hwndParent) {
            UpdateWindow(g_hwndParent);
        } else if (how == 1 && g_hwndParent) {
            RedrawWindow(g_hwndParent, NULL, NULL,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        } else if (how == 2) {
            HWND hwnd = Control(in);
            if (hwnd)
                RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        break;
    }
    case FOP_PUMP:
        Pump();
        break;
    case FOP_DESTROY: {
        HWND hwnd = Control(in);
        if (hwnd)
            DestroyWindow(hwnd);
        break;
    }
    case FOP_PARENT_MODE:
        g_nParentMode = in.U8() % FPM_COUNT;
        break;
    case FOP_RAW:
        Raw(in);
        break;
    default:
        break;
    }
}

void Fail(const char *what, UINT a, UINT b)
{
    fprintf(stderr, "qvfuzz: %s (%u, expected %u)\n", what, a, b);
    abort();
}

// One input from start to end: a fresh parent, the actions, then everything destroyed.
void Play(const uint8_t *data, size_t size)
{
    memset(g_aBlock, 0, sizeof g_aBlock);
    memset(g_ahwnd, 0, sizeof g_ahwnd);
    g_nNext = 0;
    g_nParentMode = FPM_QUIET;
    EnsureParent();
    Reader in = {data, size};
    for (int n = 0; n < FUZZ_MAX_ACTIONS && !in.Empty(); n++)
        Step(in);
    Pump();
    if (g_hwndParent)
        DestroyWindow(g_hwndParent);
    for (int i = 0; i < FUZZ_MAX_CONTROLS; i++)
        if (g_ahwnd[i] && IsWindow(g_ahwnd[i]))
            Fail("a control outlived its parent", 1, 0);
    QvAdvanceClock(1000);  // timers of destroyed windows must not fire
    Pump();
}

// Creates both kinds, paints every display code and track bar state once, so that what the
// platform layer makes once per process (stock objects, system colour brushes, fonts) exists
// before the count is taken.
void WarmUp()
{
    FuzzWriter w;
    for (int kind = 0; kind < 4; kind++) {
        w.U8(FOP_CREATE); w.U8(kind); w.U16(10); w.U16(10); w.U16(120); w.U16(kind & 1 ? 30 : 100);
    }
    w.U8(FOP_BLOCK_MOD); w.U8(64); w.U8(1);
    for (int code = 0; code < 40; code++) {
        w.U8(FOP_BLOCK); w.U8(1); w.U32(code * 3);
        for (int c = 0; c < 4; c += 2) {
            w.U8(FOP_INK); w.U8(c); w.Code(code); w.U8(0);
        }
        w.U8(FOP_PAINT); w.U8(1);
    }
    Play(w.bytes.data(), w.bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
    if (!g_hLib) {
        fprintf(stderr, "qvfuzz: the control library did not load\n");
        abort();
    }
    g_hOverlay = LoadLibraryA(QV_OVERLAY_FILE);  // the gallery's overlay pictures
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = PARENT_CLASS;
    RegisterClassA(&wc);
    WarmUp();
    g_nGdiBaseline = QvGdiObjectCount();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Play(data, size);
    UINT nGdi = QvGdiObjectCount();
    if (nGdi != g_nGdiBaseline)
        Fail("GDI objects left behind", nGdi, g_nGdiBaseline);
    if (GetCapture() != NULL)
        Fail("the mouse capture was left behind", 1, 0);
    return 0;
}
