// The action player (player.h).
#include "player.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include <oleacc.h>

#include "qvcontrols.h"
#include "access.h"
#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

const char *const PARENT_CLASS = "QvFuzzParent";
const int PARENT_X = 24, PARENT_Y = 24, PARENT_CX = 320, PARENT_CY = 240;
const int OTHER_X = 360, OTHER_Y = 24, OTHER_CX = 200, OTHER_CY = 150;
const DWORD PARENT_STYLE = WS_POPUP | WS_VISIBLE;
const size_t PAGE = 4096;
// The style bits FOP_STYLE may toggle: the kind of window (child or popup) stays.
const DWORD STYLE_TOGGLES = WS_VISIBLE | WS_DISABLED | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                            WS_TABSTOP | WS_GROUP | 0xFFFF;

HMODULE g_hLib;
HWINEVENTHOOK g_hWinEvents;  // FOP_WINEVENTS
ActionPlayer *g_pSubclassHost;  // the host whose subclasses SubclassProc serves
COLORREF g_acrSystem[8];      // the system colours FUZZ_SYSCOLORS at start-up
HMODULE g_hOverlay;
HDC g_hdcScratch;   // what WM_PRINTCLIENT, WM_PRINT and WM_ERASEBKGND draw into
HFONT g_hFont;      // what WM_SETFONT hands over

}  // namespace

// A short block of that many words, ending where nothing can be read, holds every word the
// code may read and not one more (the public code table's words).
unsigned FuzzBlockWordsRead(uint32_t code)
{
    return QvInkMeterBlockWords(code);
}

namespace {

bool IsTrackBar(HWND hwnd)
{
    char sz[32];
    return GetClassNameA(hwnd, sz, sizeof sz) > 0 && strcmp(sz, QV_TRACKBAR_CLASS) == 0;
}

void Pump()
{
    MSG msg;
    for (int n = 0; n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); n++) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void PumpDialog(HWND hwndDlg)
{
    MSG msg;
    for (int n = 0; n < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); n++) {
        if (hwndDlg && IsDialogMessageA(hwndDlg, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Client coordinates of a control to screen coordinates, for the cursor.
void PutCursor(HWND hwnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
}

}  // namespace

const char *PlayerStartUp()
{
    if (g_hLib)
        return NULL;
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
    if (!g_hLib)
        return "the control library did not load";
    FuzzAccStartUp();
    g_hOverlay = LoadLibraryA(QV_OVERLAY_FILE);  // the gallery's overlay pictures, if present
    // Each colour's brush made now, so that the count of GDI objects the checks compare with
    // holds them whatever FOP_SYSCOLOR changes.
    for (unsigned i = 0; i < FUZZ_SYSCOLOR_COUNT; i++) {
        g_acrSystem[i] = GetSysColor(FUZZ_SYSCOLORS[i]);
        GetSysColorBrush(FUZZ_SYSCOLORS[i]);
    }
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = ActionPlayer::ParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = PARENT_CLASS;
    RegisterClassA(&wc);
    g_hdcScratch = CreateCompatibleDC(NULL);
    SelectObject(g_hdcScratch, CreateCompatibleBitmap(g_hdcScratch, 64, 64));
    g_hFont = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    return NULL;
}

HMODULE PlayerLibrary()
{
    return g_hLib;
}

ActionPlayer::ActionPlayer(bool bKeepParent) : m_bKeepParent(bKeepParent)
{
    m_pPages = (uint8_t *)VirtualAlloc(NULL, 2 * PAGE, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    DWORD dwOld;
    if (m_pPages)
        VirtualProtect(m_pPages + PAGE, PAGE, PAGE_NOACCESS, &dwOld);
    m_dwProtect = PAGE_READWRITE;
}

ActionPlayer::~ActionPlayer()
{
    delete m_pSecond;
    DestroyControls();
    ReleaseObjects();
    if (m_hwndParent)
        DestroyWindow(m_hwndParent);
    if (m_hwndOther)
        DestroyWindow(m_hwndOther);
    if (m_pPages)
        VirtualFree(m_pPages, 0, MEM_RELEASE);
}

void ActionPlayer::EnsureParent()
{
    if (!m_hwndParent) {
        m_hwndParent = CreateWindowExA(0, PARENT_CLASS, "fuzz", PARENT_STYLE, PARENT_X, PARENT_Y,
                                       PARENT_CX, PARENT_CY, NULL, NULL, GetModuleHandleA(NULL), NULL);
        SetWindowLongPtrA(m_hwndParent, GWLP_USERDATA, (LONG_PTR)this);
    }
    if (!m_hwndOther) {
        m_hwndOther = CreateWindowExA(0, PARENT_CLASS, "other", PARENT_STYLE, OTHER_X, OTHER_Y,
                                      OTHER_CX, OTHER_CY, NULL, NULL, GetModuleHandleA(NULL), NULL);
        SetWindowLongPtrA(m_hwndOther, GWLP_USERDATA, (LONG_PTR)this);
    }
}

void ActionPlayer::Begin()
{
    m_pszFault = nullptr;
    m_hwndHostCapture = NULL;
    memset(m_aBlock, 0, sizeof m_aBlock);
    m_nBlockKind = 0;
    m_nNext = 0;
    m_nNotifyReaction = FPR_QUIET;
    memset(m_aReentry, 0, sizeof m_aReentry);
    EnsureParent();
}

HWND ActionPlayer::Target(uint32_t t) const
{
    if (t < FUZZ_MAX_CONTROLS)
        return m_ahwnd[t];
    if (t == FUZZ_TARGET_PARENT)
        return m_hwndParent;
    if (t == FUZZ_TARGET_OTHER)
        return m_hwndOther;
    return NULL;
}

void ActionPlayer::Create(const FuzzAction &a)
{
    unsigned kind = a.a[0];
    int x = (int16_t)a.a[1] % 1000, y = (int16_t)a.a[2] % 1000;
    int cx = FuzzSize(a.a[3]), cy = FuzzSize(a.a[4]);
    m_bLarge |= cx > FUZZ_SMALL_SIZE || cy > FUZZ_SMALL_SIZE;
    EnsureParent();
    unsigned i = m_nNext;
    m_nNext = (m_nNext + 1) % FUZZ_MAX_CONTROLS;
    if (m_ahwnd[i] && IsWindow(m_ahwnd[i]))
        DestroyWindow(m_ahwnd[i]);
    m_ahwnd[i] = NULL;
    bool bTrack = kind & FCK_TRACKBAR;
    DWORD dwStyle = ((kind & FCK_HIDDEN) ? 0 : WS_VISIBLE) | ((kind & FCK_DISABLED) ? WS_DISABLED : 0) |
                    ((kind & FCK_BORDER) ? WS_BORDER : 0);
    HWND hwndParent = NULL;
    HMENU hId = NULL;
    if (kind & FCK_POPUP) {
        dwStyle |= WS_POPUP;
        x += PARENT_X;
        y += PARENT_Y;
    } else {
        dwStyle |= WS_CHILD;
        hwndParent = m_hwndParent;
        hId = (HMENU)(UINT_PTR)(100 + i);
        if (!hwndParent)
            return;
    }
    // A new control as the reference describes it; the parent may command it already in its
    // WM_PARENTNOTIFY (OnParentMessage puts it into its slot there).
    m_abTrack[i] = bTrack;
    m_aTrack[i] = TrackModel();
    m_aMeter[i] = MeterModel();
    m_iCreating = (int)i;
    HWND hwnd = CreateWindowExA(0, bTrack ? QV_TRACKBAR_CLASS : QV_INKMETER_CLASS, "", dwStyle, x, y, cx,
                                cy, hwndParent, hId, g_hLib, NULL);
    m_iCreating = -1;
    m_ahwnd[i] = IsWindow(hwnd) ? hwnd : NULL;  // the parent may have destroyed it already
    for (unsigned j = 0; j < FUZZ_MAX_CONTROLS; j++)
        if (j != i && m_ahwnd[j] == m_ahwnd[i])  // a handle of a destroyed control, used again
            m_ahwnd[j] = NULL;
}

void ActionPlayer::DestroyControls()
{
    for (HWND &hwnd : m_ahwnd) {
        if (hwnd && IsWindow(hwnd))
            DestroyWindow(hwnd);
        hwnd = NULL;
    }
}

// The block as the host hands it over now (FOP_BLOCK_KIND): in place, or copied into the
// page before the one that cannot be read, short, read-only or off a word.
LPARAM ActionPlayer::BlockArgument(uint32_t code)
{
    if (m_nBlockKind == 0 || !m_pPages)
        return (LPARAM)m_aBlock;
    DWORD dwOld;
    if (m_dwProtect != PAGE_READWRITE) {
        VirtualProtect(m_pPages, PAGE, PAGE_READWRITE, &dwOld);
        m_dwProtect = PAGE_READWRITE;
    }
    unsigned nWords = (m_nBlockKind & FBK_SHORT) ? FuzzBlockWordsRead(code) : FUZZ_BLOCK_WORDS;
    unsigned nOff = (m_nBlockKind & FBK_MISALIGNED) ? 1 + ((m_nBlockKind >> 3) % 3) : 0;
    uint8_t *p = m_pPages + PAGE - 4 * nWords - (nOff ? 4 - nOff : 0);
    memcpy(p, m_aBlock, 4 * nWords);
    if (m_nBlockKind & FBK_READONLY) {
        VirtualProtect(m_pPages, PAGE, PAGE_READONLY, &dwOld);
        m_dwProtect = PAGE_READONLY;
    }
    return (LPARAM)p;
}

// WM_USER to a control: a track bar takes the value, an ink meter the host's block (or NULL);
// any other pointer would be the host's own fault.
void ActionPlayer::SendCommand(unsigned iSlot, uint32_t code, LPARAM lParam)
{
    HWND hwnd = m_ahwnd[iSlot];
    if (!hwnd)
        return;
    if (!IsTrackBar(hwnd))
        lParam = (lParam & 1) ? 0 : BlockArgument(code);
    Command(hwnd, code, lParam);
}

int ActionPlayer::SlotOf(HWND hwnd) const
{
    for (unsigned i = 0; hwnd && i < FUZZ_MAX_CONTROLS; i++)
        if (m_ahwnd[i] == hwnd)
            return (int)i;
    return -1;
}

bool ActionPlayer::Owns(HWND hwnd) const
{
    return hwnd && (hwnd == m_hwndParent || hwnd == m_hwndOther || SlotOf(hwnd) >= 0);
}

// Natively both hosts share the thread, and so its capture.
bool ActionPlayer::HostsOwn(HWND hwnd) const
{
    return Owns(hwnd) || (m_pSecond && m_pSecond->Owns(hwnd)) || (m_pFirst && m_pFirst->Owns(hwnd));
}

// The control's notifications reach the host's window procedure.
bool ActionPlayer::Listening(HWND hwnd) const
{
    HWND hwndParent = GetParent(hwnd);
    return hwndParent && (hwndParent == m_hwndParent || hwndParent == m_hwndOther);
}

// The first fault of an input; End reports it.
void ActionPlayer::Fault(const char *pszFormat, ...)
{
    if (m_pszFault)
        return;
    va_list args;
    va_start(args, pszFormat);
    vsnprintf(m_szFault, sizeof m_szFault, pszFormat, args);
    va_end(args);
    m_pszFault = m_szFault;
}

namespace {
// The player's own reads, for their duration: a host's subclass does not act on them.
class Probing {
public:
    explicit Probing(bool &bProbing) : m_bProbing(bProbing), m_bWas(bProbing) { bProbing = true; }
    ~Probing() { m_bProbing = m_bWas; }
    Probing(const Probing &) = delete;
    Probing &operator=(const Probing &) = delete;

private:
    bool &m_bProbing;
    bool m_bWas;
};

bool UpdatePending(HWND hwnd)
{
    RECT rc;
    return GetUpdateRect(hwnd, &rc, FALSE) != 0;
}

// The part of a control that shows in its parent's client area, in the parent's coordinates.
bool ShownPart(HWND hwnd, HWND hwndParent, RECT &rc)
{
    RECT rcParent;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(NULL, hwndParent, (POINT *)&rc, 2);
    GetClientRect(hwndParent, &rcParent);
    rc.left = rc.left > rcParent.left ? rc.left : rcParent.left;
    rc.top = rc.top > rcParent.top ? rc.top : rcParent.top;
    rc.right = rc.right < rcParent.right ? rc.right : rcParent.right;
    rc.bottom = rc.bottom < rcParent.bottom ? rc.bottom : rcParent.bottom;
    return rc.left < rc.right && rc.top < rc.bottom;
}

bool UpdateCovers(HWND hwnd, const RECT &rc)
{
    RECT rcUpdate;
    return GetUpdateRect(hwnd, &rcUpdate, FALSE) && rcUpdate.left <= rc.left && rcUpdate.top <= rc.top &&
           rcUpdate.right >= rc.right && rcUpdate.bottom >= rc.bottom;
}
}  // namespace

LRESULT ActionPlayer::Command(HWND hwnd, WPARAM code, LPARAM lParam)
{
    int i = SlotOf(hwnd);
    if (i < 0 || !IsWindow(hwnd))
        return SendMessageA(hwnd, WM_USER, code, lParam);
    bool bTrack = m_abTrack[i];
    if (bTrack && !m_aTrack[i].bPosKnown)
        CheckTrackBar((unsigned)i);  // moved by input: the model goes on from where it is
    bool bListening = Listening(hwnd);
    Expected e;
    if (bTrack) {
        e = TrackCommand(m_aTrack[i], code, lParam);
    } else {
        INT aBlock[IMW_COUNT];
        if (lParam && (code == IMC_SLOT_SETUP || code == IMC_TANK_SETUP))
            memcpy(aBlock, (const void *)lParam, sizeof aBlock);  // the whole block, maybe off a word
        e = MeterCommand(m_aMeter[i], code, lParam ? aBlock : NULL);
    }
    // TBC_SETPOS and every ink meter command ask for a repaint before they return: of the part
    // of the parent the control covers (an opaque ink meter: of itself). Watched where nothing
    // was waiting to be painted, so that an earlier request cannot hide a missing one.
    HWND hwndParent = GetParent(hwnd);
    RECT rcShown, rcClient;
    GetClientRect(hwnd, &rcClient);
    bool bRepaint = (bTrack ? code == TBC_SETPOS : true) && m_nDepth == 0 && !m_bInInput && bListening &&
                    IsWindowVisible(hwnd) && !IsRectEmpty(&rcClient) && ShownPart(hwnd, hwndParent, rcShown) &&
                    !UpdatePending(hwndParent) && !UpdatePending(hwnd);
    Frame f = {hwnd, 0, m_pFrame, false};
    m_pFrame = &f;
    LRESULT r = SendMessageA(hwnd, WM_USER, code, lParam);
    m_pFrame = f.pOuter;
    if (bRepaint && m_ahwnd[i] == hwnd && IsWindow(hwnd) && IsWindow(hwndParent) &&
        !UpdateCovers(hwndParent, rcShown) && !UpdatePending(hwnd))
        Fault("%s %d: WM_USER %lu asked for no repaint", bTrack ? "track bar" : "ink meter", i, (unsigned long)code);
    const char *pszKind = bTrack ? "track bar" : "ink meter";
    // The position and maximum compare as 32-bit words (they are 32 bits on every target).
    bool bWord = bTrack && (code == TBC_GETPOS || code == TBC_GETRANGEMAX);
    if (e.bResultKnown && (bWord ? (uint32_t)r != (uint32_t)e.lResult : r != e.lResult))
        Fault("%s %d: WM_USER %lu gave %ld, not %ld", pszKind, i, (unsigned long)code, (long)r, (long)e.lResult);
    if (e.nNotify != MODEL_NOTIFY_UNKNOWN && bListening && !f.bDisturbed && f.nSeen != e.nNotify)
        Fault("%s %d: WM_USER %lu sent %d WM_HSCROLL, not %d", pszKind, i, (unsigned long)code, f.nSeen, e.nNotify);
    if (!bTrack && m_ahwnd[i] == hwnd && IsWindow(hwnd))
        CheckMeter((unsigned)i);
    if (bTrack && m_ahwnd[i] == hwnd && IsWindow(hwnd)) {
        CheckTrackBar((unsigned)i);
        if (m_bInInput) {  // inside input: the control may move on when the command returns
            m_aBefore[i].bCommanded = true;
            m_aTrack[i].bPosKnown = false;
        }
    }
    return r;
}

void ActionPlayer::Enable(HWND hwnd, WPARAM wParam)
{
    int i = SlotOf(hwnd);
    // While the message is on its way, the host's reactions (a subclass before the control
    // sees it, a paint after) may read the control: its state is either until it returns.
    HWND hwndWas = m_hwndEnabling;
    m_hwndEnabling = hwnd;
    SendMessageA(hwnd, WM_ENABLE, wParam, 0);
    m_hwndEnabling = hwndWas;
    if (i >= 0 && m_ahwnd[i] == hwnd && IsWindow(hwnd)) {
        if (m_abTrack[i])
            TrackEnable(m_aTrack[i], wParam);
        else
            MeterEnable(m_aMeter[i], wParam);
        if (m_abTrack[i])
            CheckAccessible((unsigned)i);
        else
            CheckMeter((unsigned)i);
    }
}

void ActionPlayer::Click(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    int i = SlotOf(hwnd);
    if (i >= 0 && m_abTrack[i])
        m_aTrack[i].bMayDrag = true;
    if (i < 0 || m_abTrack[i] || !IsWindow(hwnd)) {
        SendMessageA(hwnd, WM_LBUTTONDOWN, wParam, lParam);
        return;
    }
    int nExpected = m_aMeter[i].nCtrlId != IM_NO_CTRLID && Listening(hwnd) ? 1 : 0;
    Frame f = {hwnd, 0, m_pFrame, false};
    m_pFrame = &f;
    SendMessageA(hwnd, WM_LBUTTONDOWN, wParam, lParam);
    m_pFrame = f.pOuter;
    if (f.nSeen != nExpected && !f.bDisturbed)
        Fault("ink meter %d: a click with control ID %d sent %d WM_COMMAND, not %d", i,
              (int)m_aMeter[i].nCtrlId, f.nSeen, nExpected);
}

// The position and the maximum the track bar reports against what the host set; where input
// moved it, the model takes the position from here.
void ActionPlayer::CheckTrackBar(unsigned i)
{
    Probing probing(m_bProbing);
    HWND hwnd = m_ahwnd[i];
    TrackModel &m = m_aTrack[i];
    uint32_t nPos = (uint32_t)SendMessageA(hwnd, WM_USER, TBC_GETPOS, 0);
    uint32_t nMax = (uint32_t)SendMessageA(hwnd, WM_USER, TBC_GETRANGEMAX, 0);
    if (nMax != m.nMax)
        Fault("track bar %u: TBC_GETRANGEMAX %u, the host set %u", i, nMax, m.nMax);
    if (m.bPosKnown && nPos != m.nPos)
        Fault("track bar %u: TBC_GETPOS %u, the host's commands give %u", i, nPos, m.nPos);
    m.nPos = nPos;
    m.bPosKnown = true;
    // The getters: what the host set and the two results above leave out.
    struct {
        UINT msg;
        uint32_t nSet;
        const char *pszName;
    } kGetters[] = {
        {QVTBM_GETRANGEMIN, m.nMin, "QVTBM_GETRANGEMIN"},
        {QVTBM_GETPAGESIZE, m.nPage, "QVTBM_GETPAGESIZE"},
        {QVTBM_GETTICKS, m.nTicks, "QVTBM_GETTICKS"},
        {QVTBM_GETTICKFREQ, m.nTickFreq, "QVTBM_GETTICKFREQ"},
        {QVTBM_GETNOTIFYSTYLE, m.bAlt ? 1u : 0u, "QVTBM_GETNOTIFYSTYLE"},
    };
    for (const auto &g : kGetters) {
        uint32_t n = (uint32_t)SendMessageA(hwnd, g.msg, 0, 0);
        if (n != g.nSet)
            Fault("track bar %u: %s %u, the host set %u", i, g.pszName, n, g.nSet);
    }
    LONG nMark = 0;
    BOOL bMark = SendMessageA(hwnd, QVTBM_GETMARK, 0, (LPARAM)&nMark) != 0;
    if (m.bMarkKnown && (bMark != m.bMark || (bMark && (uint32_t)nMark != m.nMark)))
        Fault("track bar %u: QVTBM_GETMARK %d at %d, the host's TBC_SETMARK gives %d at %u", i, bMark, (int)nMark,
              m.bMark, m.nMark);
    CheckAccessible(i);
}

// What QVIMM_GETSTATE reports of what the model follows.
void ActionPlayer::CheckMeter(unsigned i)
{
    Probing probing(m_bProbing);
    QvInkMeterState st;
    memset(&st, 0, sizeof st);
    st.cbSize = sizeof st;
    const MeterModel &m = m_aMeter[i];
    if (!SendMessageA(m_ahwnd[i], QVIMM_GETSTATE, 0, (LPARAM)&st))
        Fault("ink meter %u: QVIMM_GETSTATE failed", i);
    else if (st.nCtrlId != m.nCtrlId || (m.bDispKnown && st.nDispCode != m.nDispCode) ||
             (m_ahwnd[i] != m_hwndEnabling && !st.bEnabled != !m.bEnabled))
        Fault("ink meter %u: control ID %d, display code %d, enabled %d; the host set %d, %d, %d", i,
              (int)st.nCtrlId, (int)st.nDispCode, st.bEnabled, (int)m.nCtrlId, (int)m.nDispCode, m.bEnabled);
    else
        CheckAccessible(i);
}

// What a screen reader reads: the track bar's value is its position, and either control is
// unavailable exactly while it draws itself disabled or its window is disabled.
void ActionPlayer::CheckAccessible(unsigned i)
{
    Probing probing(m_bProbing);
    HWND hwnd = m_ahwnd[i];
    FuzzAcc acc = FuzzAccOpen(hwnd);
    if (!acc) {
        Fault("control %u gave no accessible object", i);
        return;
    }
    bool bEnabled = (m_abTrack[i] ? m_aTrack[i].bEnabled : m_aMeter[i].bEnabled) && IsWindowEnabled(hwnd);
    LONG nState = FuzzAccState(acc);
    if (nState == -1 || (hwnd != m_hwndEnabling && !(nState & STATE_SYSTEM_UNAVAILABLE) != bEnabled))
        Fault("control %u: accessible state %#lx, enabled %d", i, (unsigned long)nState, bEnabled);
    std::string value;
    if (m_abTrack[i] && m_aTrack[i].bPosKnown) {
        char sz[16];
        snprintf(sz, sizeof sz, "%d", (int)(int32_t)m_aTrack[i].nPos);
        if (!FuzzAccValue(acc, value) || value != sz)
            Fault("track bar %u: accessible value '%s', the position %s", i, value.c_str(), sz);
    }
    FuzzAccRelease(acc);
}

// Input (mouse, keys, timers, focus, windows) moves a track bar as the model does not follow:
// from a position in the range it stays in the range, and every change is notified.
void ActionPlayer::BeforeInput()
{
    m_bInInput = true;
    for (unsigned i = 0; i < FUZZ_MAX_CONTROLS; i++) {
        Before &b = m_aBefore[i];
        b.hwnd = m_abTrack[i] && m_ahwnd[i] && IsWindow(m_ahwnd[i]) ? m_ahwnd[i] : NULL;
        if (!b.hwnd)
            continue;
        TrackModel &m = m_aTrack[i];
        b.nPos = m.nPos;
        b.bKnown = m.bPosKnown;
        b.bInRange = m.bPosKnown && TrackInRange(m, m.nPos);
        b.bListening = Listening(b.hwnd);
        b.bCommanded = false;
        b.nMoves = 0;
        m.bPosKnown = false;
    }
}

void ActionPlayer::AfterInput()
{
    m_bInInput = false;
    for (unsigned i = 0; i < FUZZ_MAX_CONTROLS; i++) {
        const Before &b = m_aBefore[i];
        if (!b.hwnd || m_ahwnd[i] != b.hwnd || !IsWindow(b.hwnd)) {
            m_aTrack[i].bPosKnown = true;  // a new control, or none: its model is fresh
            continue;
        }
        CheckTrackBar(i);
        uint32_t nPos = m_aTrack[i].nPos;
        if (b.bCommanded)
            continue;
        if (b.bInRange && !TrackInRange(m_aTrack[i], nPos))
            Fault("track bar %u: input moved the position from %u to %u, outside %u..%u", i, b.nPos, nPos,
                  m_aTrack[i].nMin, m_aTrack[i].nMax);
        if (b.bKnown && nPos != b.nPos && b.nMoves == 0 && b.bListening && Listening(b.hwnd))
            Fault("track bar %u: the position went from %u to %u without WM_HSCROLL", i, b.nPos, nPos);
    }
}

// No control keeps the capture after its button went up unless the host gave it the capture,
// and the capture rests with no window the host does not know.
void ActionPlayer::CheckCapture(HWND hwndButtonUp)
{
    int i = SlotOf(hwndButtonUp);
    if (i >= 0 && m_abTrack[i])
        m_aTrack[i].bMayDrag = false;  // the button-up ends a drag
    HWND hwndCapture = GetCapture();
    if (hwndButtonUp && hwndCapture == hwndButtonUp && hwndCapture != m_hwndHostCapture)
        Fault("control %d kept the mouse capture after the button went up", SlotOf(hwndButtonUp));
    if (hwndCapture && !HostsOwn(hwndCapture))
        Fault("the mouse capture is with a window that is not the host's");
}

// A WM_HSCROLL names its track bar in the layout the host chose and carries the position
// that TBC_GETPOS gives at that moment.
void ActionPlayer::CheckScroll(WPARAM wParam, LPARAM lParam)
{
    Probing probing(m_bProbing);
    bool bNamed = false, bRight = false;
    for (unsigned i = 0; i < FUZZ_MAX_CONTROLS; i++) {
        HWND hwnd = m_ahwnd[i];
        if (!hwnd || !m_abTrack[i] || !((HWND)lParam == hwnd || HIWORD(lParam) == LOWORD((UINT_PTR)hwnd)))
            continue;
        bNamed = true;
        WPARAM wExpected;
        LPARAM lExpected;
        uint32_t nPos = (uint32_t)SendMessageA(hwnd, WM_USER, TBC_GETPOS, 0);
        if ((DWORD)GetWindowLongA(hwnd, GWL_STYLE) & QVTBS_STDNOTIFY)  // a style bit the actions toggle
            TrackStdNotification(hwnd, nPos, LOWORD(wParam), wExpected, lExpected);
        else
            TrackNotification(m_aTrack[i], hwnd, nPos, wExpected, lExpected);
        if (wParam != wExpected || lParam != lExpected)
            continue;
        bRight = true;
        m_aBefore[i].nMoves++;
        if (m_pFrame && m_pFrame->hwnd == hwnd)
            m_pFrame->nSeen++;
    }
    if (bNamed && !bRight)
        Fault("WM_HSCROLL wParam %#lx lParam %#lx: not the layout or the position of its track bar",
              (unsigned long)wParam, (unsigned long)lParam);
}

// A click's WM_COMMAND carries the control ID the host set.
void ActionPlayer::CheckClick(WPARAM wParam, LPARAM lParam)
{
    int i = SlotOf((HWND)lParam);
    if (i < 0 || m_abTrack[i])
        return;
    INT nId = m_aMeter[i].nCtrlId;
    if (nId == IM_NO_CTRLID || wParam != MAKEWPARAM(LOWORD(nId), IMN_CLICKED))
        Fault("ink meter %d: WM_COMMAND wParam %#lx, the host set the control ID %d", i, (unsigned long)wParam,
              (int)nId);
    if (m_pFrame && m_pFrame->hwnd == (HWND)lParam)
        m_pFrame->nSeen++;
}

// A message by number; those that carry pointers or handles get real ones.
void ActionPlayer::Raw(const FuzzAction &a)
{
    unsigned i = a.a[0];
    UINT msg = FUZZ_RAW_MESSAGES[a.a[1] % FUZZ_RAW_COUNT];
    WPARAM wParam = a.a[2];
    LPARAM lParam = (LPARAM)(DWORD)a.a[3];
    HWND hwnd = m_ahwnd[i];
    if (!hwnd)
        return;
    static const char *const kTexts[] = {
        "", "x", "QV controls: a caption much longer than the control is wide, that nothing draws"};
    char szText[64];
    STYLESTRUCT ss;
    WINDOWPOS wp;
    union {
        MINMAXINFO mmi;
        RECT arc[3];
        MSG m;
    } scratch;
    memset(&scratch, 0, sizeof scratch);
    switch (msg) {
    case WM_USER:
        SendCommand(i, (uint32_t)wParam, lParam);
        return;
    case WM_SETFONT:
        if (!(lParam & 2))
            wParam = (WPARAM)g_hFont;
        lParam &= 1;
        break;
    case WM_SETTEXT:
        lParam = (LPARAM)kTexts[lParam % 3];
        break;
    case WM_GETTEXT:
        wParam %= sizeof szText + 1;
        lParam = (LPARAM)szText;
        break;
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        ss.styleOld = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
        ss.styleNew = (DWORD)lParam;
        wParam = (wParam & 1) ? (WPARAM)GWL_EXSTYLE : (WPARAM)GWL_STYLE;
        lParam = (LPARAM)&ss;
        break;
    case WM_PRINTCLIENT:
    case WM_PRINT:
    case WM_ERASEBKGND:
        wParam = (WPARAM)g_hdcScratch;
        break;
    case WM_NCPAINT:
        wParam = 1;  // the whole window
        break;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
        memset(&wp, 0, sizeof wp);
        wp.hwnd = hwnd;
        wp.x = (int16_t)LOWORD(lParam);
        wp.y = (int16_t)HIWORD(lParam);
        wp.cx = FuzzSize(LOWORD(wParam));
        wp.cy = FuzzSize(HIWORD(wParam));
        wp.flags = SWP_NOZORDER | SWP_NOACTIVATE;
        wParam = 0;
        lParam = (LPARAM)&wp;
        break;
    case WM_GETMINMAXINFO:
    case WM_NCCALCSIZE:
        GetWindowRect(hwnd, &scratch.arc[0]);
        wParam &= 1;
        lParam = (LPARAM)&scratch;
        break;
    case WM_GETDLGCODE:
        scratch.m.hwnd = hwnd;
        scratch.m.message = WM_KEYDOWN;
        scratch.m.wParam = lParam & 0xFF;
        lParam = (wParam & 1) ? (LPARAM)&scratch.m : 0;
        break;
    case WM_LBUTTONDOWN:
        Click(hwnd, wParam, lParam);
        return;
    case WM_ENABLE:
        Enable(hwnd, wParam);
        return;
    default:
        break;
    }
    SendMessageA(hwnd, msg, wParam, lParam);
    if (msg == WM_LBUTTONUP)
        CheckCapture(hwnd);
}

// Timer time: natively the virtual clock; under Wine, whose clock cannot be moved, each tick
// is delivered as the track bar's WM_TIMER while the control has its repeat timer (KillTimer
// tells, SetTimer puts it back), as the scene player does.
void ActionPlayer::Ticks(unsigned n)
{
    for (unsigned k = 0; k < n; k++) {
#ifdef _WIN32
        for (unsigned i = 0; i < FUZZ_MAX_CONTROLS; i++) {
            HWND hwnd = m_ahwnd[i];
            if (hwnd && IsTrackBar(hwnd) && KillTimer(hwnd, TBR_TIMER_ID)) {
                SetTimer(hwnd, TBR_TIMER_ID, TBR_INTERVAL_MS, NULL);
                MSG msg = {hwnd, WM_TIMER, TBR_TIMER_ID, 0, 0, {0, 0}};
                DispatchMessageA(&msg);
            }
        }
#else
        QvAdvanceClock(TBR_INTERVAL_MS);
#endif
        Pump();
    }
}

#ifdef _WIN32
namespace {
struct ThreadJob {
    std::vector<uint8_t> bytes;
    char szFault[240];
};

DWORD WINAPI ThreadMain(LPVOID pv)
{
    ThreadJob *pJob = (ThreadJob *)pv;
    FuzzAccStartUp();
    ActionPlayer player(false);
    player.Begin();
    FuzzReader in(pJob->bytes.data(), pJob->bytes.size());
    player.Play(in);
    const char *pszFault = player.End();
    snprintf(pJob->szFault, sizeof pJob->szFault, "%s", pszFault ? pszFault : "");
    return 0;
}
}  // namespace
#endif

// The next n actions on a second UI thread with its own parent and controls (hooks, focus and
// capture are per thread). Natively, where the layer has one UI thread, a second host on
// this one plays them.
void ActionPlayer::SecondThread(FuzzReader &in, unsigned n)
{
    FuzzWriter w;
    for (unsigned k = 0; k < n && !in.Empty(); k++) {
        FuzzAction a = in.Next();
        if (a.op != FOP_THREAD && a.op != FOP_LIBRARY)
            w.Action(a);
    }
#ifdef _WIN32
    ThreadJob job;
    job.bytes = w.bytes;
    job.szFault[0] = 0;
    HANDLE hThread = CreateThread(NULL, 0, ThreadMain, &job, 0, NULL);
    if (!hThread)
        return;
    // Pump while waiting: the thread's windows may send to this one's. Until the thread ends,
    // however long (it plays on the job here, on this stack); a thread that never ends is a
    // hang, which the fuzzer's timeout reports.
    while (MsgWaitForMultipleObjects(1, &hThread, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
        Pump();
    CloseHandle(hThread);
    if (job.szFault[0])
        Fault("second thread: %s", job.szFault);
#else
    // The second host's windows stay from one use to the next, as the first one's do.
    if (!m_pSecond) {
        m_pSecond = new ActionPlayer(true);
        m_pSecond->m_pFirst = this;
    }
    m_pSecond->Begin();
    FuzzReader sub(w.bytes.data(), w.bytes.size());
    m_pSecond->Play(sub);
    if (const char *pszFault = m_pSecond->End())
        Fault("second host: %s", pszFault);
#endif
}

// A host that destroys its controls, frees the library and loads it again (a client's
// objects released first: their code is the library's).
void ActionPlayer::CycleLibrary()
{
    DestroyControls();
    ReleaseObjects();
    FreeLibrary(g_hLib);
    g_hLib = LoadLibraryA(QV_LIBRARY_FILE);
}

// A screen reader's call: on the object of the control in the slot, or (operand bit 7) on the
// one kept from a control destroyed since, whose every call must fail.
void ActionPlayer::Access(const FuzzAction &a)
{
    unsigned i = a.a[0];
    HWND hwnd = m_ahwnd[i];
    if (hwnd && m_ahwndObject[i] != hwnd && !(a.a[1] & 0x80)) {
        FuzzAccRelease(m_aObject[i]);
        m_aObject[i] = FuzzAccOpen(hwnd);
        m_ahwndObject[i] = hwnd;
    }
    if (!m_aObject[i])
        return;
    RECT rc = {0, 0, 0, 0};
    if (hwnd)
        GetWindowRect(hwnd, &rc);
    FuzzAccCall(m_aObject[i], a.a[1] & 0x7F, (LONG)(int8_t)a.a[2], rc.left + (int16_t)a.a[3],
                rc.top + (int16_t)a.a[4]);
}

// A host's subclass of the control in the slot: before the control sees the chosen message,
// the host reacts (FPR_*), the control's own calls included (its ReleaseCapture's
// WM_CAPTURECHANGED, the paint inside a move).
void ActionPlayer::SetSubclass(const FuzzAction &a)
{
    HWND hwnd = m_ahwnd[a.a[0]];
    if (!hwnd || (g_pSubclassHost && g_pSubclassHost != this))
        return;
    g_pSubclassHost = this;
    Subclass &sc = m_aSubclass[a.a[0]];
    if (sc.hwnd != hwnd) {
        sc.hwnd = hwnd;
        sc.pfnOld = (WNDPROC)SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)SubclassProc);
    }
    sc.msg = FUZZ_SUBCLASS_MESSAGES[a.a[1] % FUZZ_SUBCLASS_COUNT];
    sc.nReaction = (uint8_t)(a.a[2] % FPR_COUNT);
}

LRESULT CALLBACK ActionPlayer::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return g_pSubclassHost->OnSubclassMessage(hwnd, msg, wParam, lParam);
}

LRESULT ActionPlayer::OnSubclassMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Subclass *pSc = NULL;
    for (Subclass &sc : m_aSubclass)
        if (sc.hwnd == hwnd)
            pSc = &sc;
    if (!pSc)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    WNDPROC pfnOld = pSc->pfnOld;
    if (msg == WM_DESTROY) {
        Dying(hwnd);
    } else if (msg == WM_NCDESTROY) {
        pSc->hwnd = NULL;
    } else if (msg == pSc->msg && !m_bProbing) {
        for (Frame *f = m_pFrame; f; f = f->pOuter)
            if (f->hwnd == hwnd)
                f->bDisturbed = true;
        int i = SlotOf(hwnd);
        if (i >= 0 && m_abTrack[i] && m_bInInput)
            m_aBefore[i].bCommanded = true;  // what the host did moves it as it may
        React(hwnd, pSc->nReaction);
        if (!IsWindow(hwnd))
            return 0;  // the host destroyed it: the message goes nowhere
    }
    return CallWindowProcA(pfnOld, hwnd, msg, wParam, lParam);
}

// A control being destroyed answers with the default procedure from its WM_DESTROY on: the
// model no longer follows it.
void ActionPlayer::Dying(HWND hwnd)
{
    int i = SlotOf(hwnd);
    if (i >= 0)
        m_ahwnd[i] = NULL;
}

void ActionPlayer::ReleaseObjects()
{
    for (unsigned i = 0; i < FUZZ_MAX_CONTROLS; i++) {
        FuzzAccRelease(m_aObject[i]);
        m_aObject[i] = NULL;
        m_ahwndObject[i] = NULL;
    }
}

namespace {
// A client that reads every control's object as it hears of a change, inside its hook.
void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD, HWND hwnd, LONG idObject, LONG idChild, DWORD, DWORD)
{
    if (idObject != OBJID_CLIENT || !hwnd)
        return;
    // Only this thread's windows: the hook is process-wide, and a read of the second host's
    // window would be a cross-apartment COM call into a thread that may be ending, which
    // waits on that thread rather than on the control.
    if (GetWindowThreadProcessId(hwnd, NULL) != GetCurrentThreadId())
        return;
    FuzzAcc acc = FuzzAccOpen(hwnd);
    if (!acc)
        return;
    static const unsigned kReads[] = {9, 10, 11, 12, 13, 21};  // name, value, description, role, state, location
    for (unsigned nMethod : kReads)
        FuzzAccCall(acc, nMethod, idChild, 0, 0);
    FuzzAccRelease(acc);
}

void HookWinEvents(bool bOn)
{
    if (bOn && !g_hWinEvents)
        g_hWinEvents = SetWinEventHook(EVENT_MIN, EVENT_MAX, NULL, OnWinEvent, GetCurrentProcessId(), 0,
                                       WINEVENT_OUTOFCONTEXT);
    else if (!bOn && g_hWinEvents) {
        UnhookWinEvent(g_hWinEvents);
        g_hWinEvents = NULL;
    }
}
}  // namespace

void ActionPlayer::React(HWND hwnd, unsigned nReaction)
{
    if (!hwnd || !IsWindow(hwnd) || m_nDepth >= 2 || m_nReactionsLeft == 0)
        return;
    m_nReactionsLeft--;
    m_nDepth++;
    switch (nReaction) {
    case FPR_COMMANDS:
        if (IsTrackBar(hwnd)) {
            LRESULT nPos = Command(hwnd, TBC_GETPOS, 0);
            Command(hwnd, TBC_SETPOS, (LPARAM)(DWORD)(nPos + 1));
            Command(hwnd, TBC_STEP, TBSTEP_TOWARD_MAX);
            Command(hwnd, TBC_SETRANGE, MAKELPARAM(0, 20));
        } else {
            Command(hwnd, IMC_SLOT_LEVEL, BlockArgument(IMC_SLOT_LEVEL));
            Enable(hwnd, 0);
            Click(hwnd, 0, 0);
        }
        break;
    case FPR_DESTROY:
        DestroyWindow(hwnd);
        break;
    case FPR_DESTROY_ALL:
        if (m_hwndParent)
            DestroyWindow(m_hwndParent);
        break;
    case FPR_CAPTURE:
        SetCapture(m_hwndParent ? m_hwndParent : m_hwndOther);
        m_hwndHostCapture = GetCapture();
        break;
    case FPR_RESIZE: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        SetWindowPos(hwnd, NULL, 0, 0, rc.right + 1, rc.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case FPR_HIDE:
        ShowWindow(hwnd, SW_HIDE);
        break;
    default:
        break;
    }
    m_nDepth--;
}

void ActionPlayer::ReactTo(unsigned nTrigger, HWND hwndChild)
{
    const Reaction &r = m_aReentry[nTrigger];
    if (r.nReaction != FPR_QUIET)
        React(hwndChild ? hwndChild : m_ahwnd[r.iSlot], r.nReaction);
}

LRESULT CALLBACK ActionPlayer::ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ActionPlayer *p = (ActionPlayer *)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    if (!p)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    return p->OnParentMessage(hwnd, msg, wParam, lParam);
}

// The host's windows: the parent and the second top-level window.
LRESULT ActionPlayer::OnParentMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        CheckClick(wParam, lParam);
        React((HWND)lParam, m_nNotifyReaction);
        return 0;
    case WM_HSCROLL: {
        CheckScroll(wParam, lParam);
        HWND hwndFrom = (HWND)lParam;
        if (HIWORD(wParam) != TBN_ALTLAYOUT) {  // the classic layout carries 16 bits of the handle
            hwndFrom = NULL;
            for (HWND h : m_ahwnd)
                if (h && LOWORD((UINT_PTR)h) == HIWORD(lParam))
                    hwndFrom = h;
        }
        React(hwndFrom, m_nNotifyReaction);
        return 0;
    }
    case WM_ERASEBKGND: {
        LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
        ReactTo(FRT_ERASEBKGND, NULL);
        return r;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        ReactTo(FRT_PAINT, NULL);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_CREATE && m_iCreating >= 0 && !m_ahwnd[m_iCreating])
            m_ahwnd[m_iCreating] = (HWND)lParam;  // the control being made, commanded from here
        // Sent before the child's WM_DESTROY: the control still answers as itself.
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY)
            ReactTo(FRT_PARENTNOTIFY, (HWND)lParam);
        return 0;
    case WM_DESTROY:
        if (hwnd == m_hwndParent) {
            m_hwndParent = NULL;
        } else if (hwnd == m_hwndOther) {
            m_hwndOther = NULL;
        }
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// A control of a few thousand pixels costs a tenth of a second a paint, and a parent that
// reacts inside its own painting repaints many times: both are bounded per input, so that
// an input that takes long is a hang of the controls and not the host's own heavy work.
void ActionPlayer::Play(FuzzReader &in, size_t nMax)
{
    m_nReactionsLeft = FUZZ_MAX_REACTIONS;
    m_bLarge = false;
    size_t nLargeLeft = FUZZ_MAX_LARGE_ACTIONS;
    for (size_t n = 0; n < nMax && !in.Empty(); n++) {
        if (m_bLarge && nLargeLeft-- == 0)
            break;
        Play(in.Next(), in);
    }
}

void ActionPlayer::PlayAll(FuzzReader &in)
{
    while (!in.Empty()) {
        m_nReactionsLeft = FUZZ_MAX_REACTIONS;
        Play(in.Next(), in);
    }
}

// The actions that only set the host's own state or send commands: the model follows them.
static bool IsInput(const FuzzAction &a)
{
    switch (a.op) {
    case FOP_BLOCK:
    case FOP_BLOCK_MOD:
    case FOP_BLOCK_CLEAR:
    case FOP_INK:
    case FOP_TB:
    case FOP_PARENT_MODE:
    case FOP_BLOCK_KIND:
    case FOP_REENTRY:
        return false;
    case FOP_RAW:
        return FUZZ_RAW_MESSAGES[a.a[1] % FUZZ_RAW_COUNT] != WM_USER;
    default:
        return true;
    }
}

void ActionPlayer::Play(const FuzzAction &a, FuzzReader &in)
{
    bool bInput = IsInput(a);
    if (bInput)
        BeforeInput();
    PlayAction(a, in);
    if (bInput)
        AfterInput();
    CheckCapture(NULL);
}

void ActionPlayer::PlayAction(const FuzzAction &a, FuzzReader &in)
{
    HWND hwnd = a.op < FOP_COUNT && FUZZ_OPS[a.op].aField[0] == FF_SLOT ? m_ahwnd[a.a[0]] : NULL;
    switch (a.op) {
    case FOP_CREATE:
        Create(a);
        break;
    case FOP_BLOCK:
        m_aBlock[a.a[0]] = (INT)a.a[1];
        break;
    case FOP_BLOCK_MOD:
        m_aBlock[a.a[0]] = (INT)(DWORD)(UINT_PTR)((a.a[1] & 1) ? g_hOverlay : g_hLib);
        break;
    case FOP_BLOCK_CLEAR:
        memset(m_aBlock, 0, sizeof m_aBlock);
        break;
    case FOP_INK:
        if (hwnd)
            Command(hwnd, a.a[1], (a.a[2] & 1) ? 0 : BlockArgument(a.a[1]));
        break;
    case FOP_TB:
        SendCommand(a.a[0], a.a[1], (LPARAM)(DWORD)a.a[2]);
        break;
    case FOP_ENABLE:
        Enable(hwnd, a.a[1]);
        break;
    case FOP_RESIZE:
        m_bLarge |= FuzzSize(a.a[1]) > FUZZ_SMALL_SIZE || FuzzSize(a.a[2]) > FUZZ_SMALL_SIZE;
        SetWindowPos(hwnd, NULL, 0, 0, FuzzSize(a.a[1]), FuzzSize(a.a[2]),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case FOP_MOVE_WINDOW:
        SetWindowPos(hwnd, NULL, (int16_t)a.a[1] % 1000, (int16_t)a.a[2] % 1000, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case FOP_LBUTTONDOWN:
    case FOP_LBUTTONUP:
    case FOP_MOUSEMOVE: {
        if (!hwnd)
            break;
        int x = (int16_t)a.a[1], y = (int16_t)a.a[2];
        PutCursor(hwnd, x, y);
        LPARAM lParam = MAKELPARAM(x, y);
        if (a.op == FOP_LBUTTONDOWN) {
            Click(hwnd, MK_LBUTTON, lParam);
        } else if (a.op == FOP_LBUTTONUP) {
            SendMessageA(hwnd, WM_LBUTTONUP, 0, lParam);
            CheckCapture(hwnd);
        } else
            SendMessageA(hwnd, WM_MOUSEMOVE, (a.a[3] & 1) ? MK_LBUTTON : 0, lParam);
        break;
    }
    case FOP_KEYDOWN:
        SendMessageA(hwnd, WM_KEYDOWN, a.a[1], (a.a[2] & 1) ? 0x40000001 : 1);
        break;
    case FOP_KEYUP:
        SendMessageA(hwnd, WM_KEYUP, a.a[1], (LPARAM)0xC0000001u);
        break;
    case FOP_DIALOG_KEY:
        if (hwnd) {
            PostMessageA(hwnd, WM_KEYDOWN, a.a[1], (a.a[2] & 1) ? 0x40000001 : 1);
            PumpDialog(m_hwndParent);
        }
        break;
    case FOP_TICKS:
        Ticks(a.a[0] % 32);
        break;
    case FOP_WM_TIMER:
        SendMessageA(hwnd, WM_TIMER, a.a[1], 0);
        break;
    case FOP_FOCUS:
        SetFocus(Target(a.a[0]));
        break;
    case FOP_PAINT:
        switch (a.a[0] % 3) {
        case 0:
            if (m_hwndParent)
                UpdateWindow(m_hwndParent);
            break;
        case 1:
            if (m_hwndParent)
                RedrawWindow(m_hwndParent, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            break;
        default:
            if (m_ahwnd[a.a[1]])
                RedrawWindow(m_ahwnd[a.a[1]], NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
            break;
        }
        break;
    case FOP_PUMP:
        Pump();
        break;
    case FOP_DESTROY:
        if (hwnd)
            DestroyWindow(hwnd);
        break;
    case FOP_PARENT_MODE:
        m_nNotifyReaction = a.a[0] % FPR_COUNT;
        break;
    case FOP_RAW:
        Raw(a);
        break;
    case FOP_BLOCK_KIND:
        m_nBlockKind = a.a[0] & 0x1F;
        break;
    case FOP_CAPTURE: {
        HWND hwndTarget = Target(a.a[0]);
        if (hwndTarget)
            SetCapture(hwndTarget);
        else
            ReleaseCapture();
        m_hwndHostCapture = GetCapture();  // where the host's call left it (it may refuse)
        break;
    }
    case FOP_SET_PARENT:
        if (hwnd)
            SetParent(hwnd, Target(a.a[1]));
        break;
    case FOP_STYLE:
        if (hwnd) {
            DWORD dwStyle = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
            SetWindowLongA(hwnd, GWL_STYLE, (LONG)(dwStyle ^ (a.a[1] & STYLE_TOGGLES)));
        }
        break;
    case FOP_SHOW:
        if (hwnd)
            ShowWindow(hwnd, FUZZ_SHOW_COMMANDS[a.a[1] % FUZZ_SHOW_COUNT]);
        break;
    case FOP_LIBRARY:
        if (m_bKeepParent)  // the main host only: a second thread's windows would outlive it
            CycleLibrary();
        break;
    case FOP_REENTRY:
        m_aReentry[a.a[0] % FRT_COUNT].nReaction = (uint8_t)(a.a[1] % FPR_COUNT);
        m_aReentry[a.a[0] % FRT_COUNT].iSlot = (uint8_t)a.a[2];
        break;
    case FOP_THREAD:
        if (m_bKeepParent)
            SecondThread(in, a.a[0] % FUZZ_MAX_THREAD_ACTIONS);
        break;
    case FOP_ACCESS:
        Access(a);
        break;
    case FOP_WIDE:
        if (hwnd) {
            // The high halves drop where WPARAM and LPARAM have 32 bits.
            WPARAM wParam = (WPARAM)((uint64_t)a.a[1] << 32 | a.a[2]);
            LPARAM lParam = (LPARAM)((uint64_t)a.a[3] << 32 | a.a[4]);
            if (!IsTrackBar(hwnd))
                lParam = (lParam & 1) ? 0 : BlockArgument((uint32_t)wParam);
            Command(hwnd, wParam, lParam);
        }
        break;
    case FOP_SYSCOLOR:
#ifndef _WIN32
        if (m_bKeepParent && !m_pFirst) {
            INT n = FUZZ_SYSCOLORS[a.a[0] % FUZZ_SYSCOLOR_COUNT];
            COLORREF cr = a.a[1] & 0xFFFFFF;
            SetSysColors(1, &n, &cr);
            m_bColorsChanged = true;
        }
#endif
        break;
    case FOP_SUBCLASS:
        if (m_bKeepParent && !m_pFirst)
            SetSubclass(a);
        break;
    case FOP_WINEVENTS:
        if (m_bKeepParent)  // the main host's thread
            HookWinEvents(a.a[0] & 1);
        break;
    default:
        break;
    }
}

const char *ActionPlayer::End()
{
    Pump();
    CheckCapture(NULL);
    const char *pszFault = NULL;
    // A child whose parent is gone must be gone too.
    for (HWND hwnd : m_ahwnd) {
        if (hwnd && IsWindow(hwnd) && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) &&
            !IsWindow(GetAncestor(hwnd, GA_PARENT)))
            pszFault = "a control outlived its parent";
    }
    memset(m_aReentry, 0, sizeof m_aReentry);
    m_nNotifyReaction = FPR_QUIET;
    if (m_bKeepParent && !m_pFirst)
        HookWinEvents(false);
    // The host's windows taken off the screen first (WM_SETREDRAW, as a host that tears down
    // a page does), so that each control's destruction does not repaint what it uncovers.
    for (HWND hwnd : {m_hwndParent, m_hwndOther})
        if (hwnd)
            SendMessageA(hwnd, WM_SETREDRAW, FALSE, 0);
    DestroyControls();
    ReleaseObjects();  // a client's last calls came after the controls' destruction
    if (m_bColorsChanged) {
        // The start-up colours again, and their brushes (SetSysColors deletes a changed one).
        SetSysColors((int)FUZZ_SYSCOLOR_COUNT, FUZZ_SYSCOLORS, g_acrSystem);
        for (unsigned i = 0; i < FUZZ_SYSCOLOR_COUNT; i++)
            GetSysColorBrush(FUZZ_SYSCOLORS[i]);
        m_bColorsChanged = false;
    }
    if (!m_bKeepParent) {
        if (m_hwndParent)
            DestroyWindow(m_hwndParent);
        if (m_hwndOther)
            DestroyWindow(m_hwndOther);
        Pump();
        return m_pszFault ? m_pszFault : pszFault;
    }
    // The host's own windows stay for the next input, put back as they were (or made again,
    // when the input destroyed them).
    EnsureParent();
    HWND hwndCapture = GetCapture();
    if (hwndCapture && (hwndCapture == m_hwndParent || hwndCapture == m_hwndOther))
        ReleaseCapture();
    else if (hwndCapture && !HostsOwn(hwndCapture))  // natively the first host's may hold it
        pszFault = "the mouse capture was left behind";
    SetFocus(NULL);
    struct { HWND hwnd; int x, y, cx, cy; } kHost[] = {
        {m_hwndParent, PARENT_X, PARENT_Y, PARENT_CX, PARENT_CY},
        {m_hwndOther, OTHER_X, OTHER_Y, OTHER_CX, OTHER_CY},
    };
    for (const auto &h : kHost) {
        if (!h.hwnd)
            continue;
        SendMessageA(h.hwnd, WM_SETREDRAW, TRUE, 0);
        if ((DWORD)GetWindowLongA(h.hwnd, GWL_STYLE) != PARENT_STYLE)
            SetWindowLongA(h.hwnd, GWL_STYLE, (LONG)PARENT_STYLE);
        RECT rc;
        GetWindowRect(h.hwnd, &rc);
        if (rc.left != h.x || rc.top != h.y || rc.right - rc.left != h.cx || rc.bottom - rc.top != h.cy)
            SetWindowPos(h.hwnd, NULL, h.x, h.y, h.cx, h.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        ValidateRect(h.hwnd, NULL);
    }
    SetCursorPos(0, 0);
#ifndef _WIN32
    QvAdvanceClock(1000);  // timers of destroyed windows must not fire
#endif
    Pump();
    if (!g_hLib)
        pszFault = "the control library did not load again";
    return m_pszFault ? m_pszFault : pszFault;
}

#ifndef _WIN32
namespace {
UINT g_nGdiBaseline;
}
#endif

// Creates both kinds and paints every display code and track bar state once, so that what
// the platform makes once per process (stock objects, system colour brushes, fonts) exists
// before the count of GDI objects is taken.
const char *PlayerWarmUp(ActionPlayer &player)
{
    FuzzWriter w;
    for (unsigned kind = 0; kind < 4; kind++)
        w.Op(FOP_CREATE, kind, 10, 10, 120, kind & FCK_TRACKBAR ? 30 : 100);
    w.Op(FOP_BLOCK_MOD, IMW_MODULE, 1);
    w.Op(FOP_THREAD, 2);  // the second host, its windows made once
    w.Op(FOP_CREATE, FCK_TRACKBAR, 10, 10, 120, 30);
    w.Op(FOP_PAINT, 1);
    for (uint32_t code = 0; code < FUZZ_CODE_MODULO; code++) {
        w.Op(FOP_BLOCK, 1, code * 3);
        w.Op(FOP_INK, 0, code);
        w.Op(FOP_INK, 2, code);
        w.Op(FOP_PAINT, 1);
    }
    player.Begin();
    FuzzReader in(w.bytes.data(), w.bytes.size());
    player.Play(in);
    const char *pszFault = player.End();
#ifndef _WIN32
    g_nGdiBaseline = QvGdiObjectCount();
#endif
    return pszFault;
}

static const char *CheckedEnd(ActionPlayer &player)
{
    const char *pszFault = player.End();
#ifndef _WIN32
    if (!pszFault && QvGdiObjectCount() != g_nGdiBaseline)
        pszFault = "GDI objects left behind";
#endif
    return pszFault;
}

const char *PlayInput(ActionPlayer &player, const uint8_t *p, size_t n)
{
    player.Begin();
    FuzzReader in(p, n);
    player.Play(in, FUZZ_MAX_ACTIONS);
    return CheckedEnd(player);
}

const char *PlaySession(ActionPlayer &player, const uint8_t *p, size_t n)
{
    player.Begin();
    FuzzReader in(p, n);
    player.PlayAll(in);
    return CheckedEnd(player);
}
