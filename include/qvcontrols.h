/* qvcontrols.h: the host's side of QV controls, the ink meter and the track bar of qvlib.dll.

   The library exports no functions. Loading it (LoadLibraryA(QV_LIBRARY_FILE)) registers the
   two window classes, local to the library's module: create the controls with the module
   handle that LoadLibraryA returned, or in a dialog template created with that handle, and
   drive them with WM_USER messages. Freeing the library unregisters the classes.

   Plain C (C89 and later) and C++; include it after nothing or after <windows.h>. A resource
   script may include it too (the class names for a dialog template's CONTROL lines). Every
   number a host passes to or receives from the controls is defined here, once.
   The reference: docs/inkmeter.md (each code: docs/inkmeter-codes.md), docs/trackbar.md,
   docs/extensions.md, docs/notifications.md; hosting: docs/hosting.md. */
#ifndef QVCONTROLS_H
#define QVCONTROLS_H

#ifndef RC_INVOKED
#include <stddef.h>
#include <windows.h>
#endif

/* ---- The library and its classes ---- */

#define QV_LIBRARY_FILE "qvlib.dll"          /* the controls */
#define QV_OVERLAY_FILE "qvoverlay.dll"      /* the shipped overlay pictures (below) */
#define QV_INKMETER_CLASS "QVInkMeterLIB"
#define QV_TRACKBAR_CLASS "QVTrackBarLIB"

/* ---- The version ----
   The library's version, as its version resource gives it (FILEVERSION, "FileVersion"); the
   resource script is built from these numbers. QV_VERSION compares at build time
   (#if QV_VERSION >= ...); QVM_GETVERSION gives the loaded library's at run time. */
#define QV_VERSION_MAJOR 0
#define QV_VERSION_MINOR 5
#define QV_VERSION_PATCH 0
#define QV_VERSION_BUILD 57            /* each of the four 0..255 */
#define QV_MAKEVERSION(major, minor, patch, build) \
    (((major) << 24) | ((minor) << 16) | ((patch) << 8) | (build))
#define QV_VERSION \
    QV_MAKEVERSION(QV_VERSION_MAJOR, QV_VERSION_MINOR, QV_VERSION_PATCH, QV_VERSION_BUILD)
#define QV_STRINGIZE_(x) #x
#define QV_STRINGIZE(x) QV_STRINGIZE_(x)
#define QV_VERSION_STRING                                                                  \
    QV_STRINGIZE(QV_VERSION_MAJOR) "." QV_STRINGIZE(QV_VERSION_MINOR) "."                  \
        QV_STRINGIZE(QV_VERSION_PATCH) "." QV_STRINGIZE(QV_VERSION_BUILD)

/* Functions below are static inline; C89 compilers get their own spelling of inline. */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define QV_INLINE static inline
#elif defined(__GNUC__) || defined(_MSC_VER)
#define QV_INLINE static __inline
#else
#define QV_INLINE static
#endif

/* A compile-time check that works in C89 and C++: a negative array size stops the build. */
#define QV_STATIC_ASSERT(name, cond) typedef char qv_static_assert_##name[(cond) ? 1 : -1]

/* ======================================================================================
   The ink meter (QVInkMeterLIB)

   SendMessage(hwndMeter, WM_USER, IMC_..., (LPARAM)&params) with an InkMeterParams block;
   every code returns 0. The code also becomes the display code: it selects what the control
   draws until the next WM_USER, so a host sends the configuring codes (IMC_HIDE_LABEL,
   IMC_SET_BACKCOLOR, IMC_GREY_BLACK) before its display code. Levels are percent, clamped to
   0..100. Codes that read no block accept lParam 0.
   ====================================================================================== */

/* Black column: the level in word IMW_BLACK. */
#define IMC_BLACK_SETUP 0     /* words 0 (selector) and 1 (overlay module); level 0 */
#define IMC_BLACK_LEVEL 1     /* level = word 1 */
#define IMC_BLACK_LOW 2       /* level 5, low overlay picture; reads no block */
#define IMC_BLACK_EMPTY 3     /* level 0, empty overlay picture; reads no block */
#define IMC_BLANK4 4          /* background only; reads no block */
/* Ink set: bars side by side at the lowest level of the set (INKSET_... in word 0). */
#define IMC_COLOR_SETUP 5     /* words 0 (ink set) and 1 (overlay module); colour levels 0 */
#define IMC_COLOR_LEVELS 6    /* colour levels = words 2..6 (2..7 for INKSET_SIX) */
#define IMC_COLOR_LOW 7       /* pair sets: levels from the block and a label; others: all 5;
                                 low overlay */
#define IMC_COLOR_EMPTY 8     /* colour levels 0, empty overlay; reads no block */
/* One ink in its colour: ink number n (word 0), level in word n. */
#define IMC_INK_SETUP 9       /* words 0 (ink number) and 1 (overlay module); its level 0 */
#define IMC_INK_LEVEL 10      /* level of ink n = word n */
#define IMC_INK_LOW 11        /* as IMC_INK_LEVEL, low overlay and percent label */
#define IMC_INK_EMPTY 12      /* level of ink n = 0, empty overlay; reads no block */
/* One ink, shortened column, with a click notification: level in word k of slot k. */
#define IMC_SLOT_SETUP 13     /* words 0, 64..68: ink, module, slot k, height %, align
                                 bottom, control ID of the click (-1 none); level k = 0 */
#define IMC_SLOT_LEVEL 14     /* level k = word k */
#define IMC_SLOT_LOW 15       /* as IMC_SLOT_LEVEL, show label = word 67, low overlay */
#define IMC_SLOT_EMPTY 16     /* level k = 0, empty overlay; reads no block */
#define IMC_HIDE_LABEL 17     /* no percent label from now on; background only */
#define IMC_SLOT_OVERLAY 18   /* level k = word k; overlay on = word 67, empty = word 68;
                                 checkered style */
#define IMC_BLACK_OVERLAY 19  /* level = word 1; overlay words 67, 68; checkered style */
#define IMC_COLOR_OVERLAY 20  /* colour levels as IMC_COLOR_LEVELS; overlay words 67, 68;
                                 checkered style */
#define IMC_BLANK21 21        /* 21..25: background only; read no block */
#define IMC_BLANK22 22
#define IMC_BLANK23 23
#define IMC_BLANK24 24
#define IMC_BLANK25 25
#define IMC_SET_BACKCOLOR 26  /* opaque background of the COLORREF in word 0 (for good) */
#define IMC_GREY_BLACK 27     /* ink 1 light grey under IMC_SLOT_OVERLAY (for good) */
/* One ink as a flat tank: as the slot codes. */
#define IMC_TANK_SETUP 28     /* as IMC_SLOT_SETUP */
#define IMC_TANK_LEVEL 29     /* as IMC_SLOT_LEVEL */
#define IMC_TANK_LOW 30       /* as IMC_SLOT_LOW */
#define IMC_TANK_EMPTY 31     /* as IMC_SLOT_EMPTY */
#define IMC_TANK_OVERLAY 32   /* as IMC_SLOT_OVERLAY; a checker veil instead of the ink */
#define IMC_TANK_FLAT 33      /* level k = word k and word 1; overlay words 67, 68; grey box,
                                 no label */
#define IMC_LAST IMC_TANK_FLAT /* codes above it draw the background only */

/* The parameter block: 69 32-bit words on every target, read only during the message.
   Words 0..63 mirror the control's ink table by index: a level goes into the word whose
   index is its slot (the ink number for IMC_INK_..., the slot k of the setup otherwise). */
#define IM_SLOTS 64           /* words 0..63; a slot index outside them is ignored */
#define IM_FIRST_LEVEL 1      /* slots 1..14 are levels, clamped to 0..100 */
#define IM_LAST_LEVEL 14
#define IM_LEVEL_FULL 100
#define IM_LEVEL_LOW 5        /* the level that IMC_BLACK_LOW and IMC_COLOR_LOW set */

#define IMW_SELECTOR 0        /* ink number, or ink set for the colour codes */
#define IMW_BACKCOLOR 0       /* COLORREF of IMC_SET_BACKCOLOR */
#define IMW_BLACK 1           /* level of the black column */
#define IMW_SETUP_MODULE 1    /* overlay module of IMC_BLACK_SETUP, _COLOR_SETUP, _INK_SETUP */
#define IMW_FIRST_COLOR 2     /* first colour level of the ink-set codes */
#define IMW_MODULE 64         /* overlay module of IMC_SLOT_SETUP and IMC_TANK_SETUP */
#define IMW_SLOT 65           /* slot k whose level the slot and tank codes show */
#define IMW_HEIGHT 66         /* column height in percent of the available height */
#define IMW_OPTION1 67        /* align bottom (setup), show label (low), overlay on */
#define IMW_OPTION2 68        /* control ID (setup), overlay empty (overlay codes) */
#define IMW_COUNT 69

#ifndef RC_INVOKED
typedef struct tagInkMeterParams {
    INT anInk[IM_SLOTS];  /* words 0..63 (IMW_SELECTOR, IMW_BLACK, levels by slot) */
    DWORD hInstRes;       /* word 64: module handle of the overlay pictures (QvModuleWord) */
    INT nSlot;            /* word 65 */
    INT nHeightPct;       /* word 66 */
    INT nOption1;         /* word 67 */
    INT nOption2;         /* word 68 */
} InkMeterParams;

QV_STATIC_ASSERT(int_is_32_bits, sizeof(INT) == 4);
QV_STATIC_ASSERT(dword_is_32_bits, sizeof(DWORD) == 4);
QV_STATIC_ASSERT(block_anInk, offsetof(InkMeterParams, anInk) == 0);
QV_STATIC_ASSERT(block_hInstRes, offsetof(InkMeterParams, hInstRes) == IMW_MODULE * 4);
QV_STATIC_ASSERT(block_nSlot, offsetof(InkMeterParams, nSlot) == IMW_SLOT * 4);
QV_STATIC_ASSERT(block_nHeightPct, offsetof(InkMeterParams, nHeightPct) == IMW_HEIGHT * 4);
QV_STATIC_ASSERT(block_nOption1, offsetof(InkMeterParams, nOption1) == IMW_OPTION1 * 4);
QV_STATIC_ASSERT(block_nOption2, offsetof(InkMeterParams, nOption2) == IMW_OPTION2 * 4);
QV_STATIC_ASSERT(block_size, sizeof(InkMeterParams) == IMW_COUNT * 4);
#endif

/* Ink numbers (word 0 of IMC_INK_SETUP, IMC_SLOT_SETUP, IMC_TANK_SETUP): the column's colour. */
#define INK_BLACK 1
#define INK_CYAN 2
#define INK_MAGENTA 3
#define INK_YELLOW 4
#define INK_LIGHT_CYAN 5
#define INK_LIGHT_MAGENTA 6
#define INK_DARK_YELLOW 7
#define INK_GREY 8
#define INK_RED 9
#define INK_BLUE 10
#define INK_LIGHT_GREY 11     /* drawn as a grey gradient in the column layouts */
#define INK_PALE_GREY 12
#define INK_ORANGE 13
#define INK_GREEN 14

/* Ink sets (word 0 of IMC_COLOR_SETUP): the bars from left to right. Each bar's level is in
   word INKSET_BAR_WORD(set, bar); the gauge shows the lowest of them. */
#define INKSET_CYAN_PAIR 2    /* cyan, light cyan (words 2, 5) */
#define INKSET_MAGENTA_PAIR 3 /* magenta, light magenta (words 3, 6) */
#define INKSET_CMY 4          /* cyan, magenta, yellow */
#define INKSET_CYKM 5         /* cyan, yellow, black, magenta */
#define INKSET_FIVE 6         /* cyan, light cyan, magenta, light magenta, yellow */
#define INKSET_SIX 7          /* cyan, light cyan, magenta, light magenta, dark yellow, yellow */
#define INKSET_KMCY 8         /* black, magenta, cyan, yellow */
#define INKSET_IS_PAIR(set) ((set) == INKSET_CYAN_PAIR || (set) == INKSET_MAGENTA_PAIR)
#define INKSET_BAR_WORD(set, bar) \
    (INKSET_IS_PAIR(set) ? (set) + 3 * (bar) : IMW_FIRST_COLOR + (bar))
/* The colour levels that the ink-set codes read and set, words IMW_FIRST_COLOR on: six for
   INKSET_SIX, five for every other set. */
#define INKSET_MAX_COLORS 6
#define INKSET_COLORS(set) ((set) == INKSET_SIX ? INKSET_MAX_COLORS : 5)

/* The ink meter's WM_COMMAND to its parent on a left click, once IMC_SLOT_SETUP or
   IMC_TANK_SETUP set a control ID other than -1: wParam = MAKEWPARAM(LOWORD(id), IMN_CLICKED),
   lParam = the meter's window handle. */
#define IMN_CLICKED 0
#define IM_NO_CTRLID (-1)

/* The key colour of the ink meter's picture: where the control's background is this colour
   (the default, until IMC_SET_BACKCOLOR), the parent's background shows through. */
#define IM_CLR_KEY RGB(0, 128, 128)

/* ---- The overlay module: the pictures that the low and empty codes lay over the gauge ----
   Bitmap resources of the module named in the block (IMW_MODULE or IMW_SETUP_MODULE), not of
   qvlib.dll. Four candidates per picture, IDB_OVERLAY_STEP apart, tried in order; the first
   that fits is drawn, as a square of its width (or height, when the width alone left no room).
   Each picture's mask (black where opaque, white elsewhere) is IDB_OVERLAY_MASK above it; the
   picture is white where transparent. Candidates should therefore shrink from the first on. */
#define IDB_OVERLAY_LOW 15000      /* low-ink picture, largest candidate */
#define IDB_OVERLAY_EMPTY 15001    /* empty-ink picture, largest candidate */
#define IDB_OVERLAY_STEP 4
#define IDB_OVERLAY_CANDIDATES 4
#define IDB_OVERLAY_MASK 2
#define IDB_OVERLAY_FIRST 15000
#define IDB_OVERLAY_LAST 15015
#define IDB_OVERLAY_CANDIDATE(base, i) ((base) + IDB_OVERLAY_STEP * (i))
/* Sides of the candidates in QV_OVERLAY_FILE, largest first. */
#define IDB_OVERLAY_SIDES {32, 24, 16, 12}

/* ---- Building the block ---- */
#ifndef RC_INVOKED

/* A module handle as the block's 32-bit word: the whole handle in a 32-bit process, its low
   32 bits in a 64-bit one, where the control takes the rest from QVIMM_SETMODULE. */
QV_INLINE DWORD QvModuleWord(HINSTANCE hModule)
{
    return (DWORD)(UINT_PTR)hModule;
}

QV_INLINE void QvInkParamsInit(InkMeterParams *p)
{
    int i;
    for (i = 0; i < IM_SLOTS; i++)
        p->anInk[i] = 0;
    p->hInstRes = 0;
    p->nSlot = 0;
    p->nHeightPct = 0;
    p->nOption1 = 0;
    p->nOption2 = 0;
}

/* The words of IMC_BLACK_SETUP, IMC_COLOR_SETUP and IMC_INK_SETUP. */
QV_INLINE void QvInkSetupBlack(InkMeterParams *p, HINSTANCE hOverlay)
{
    p->anInk[IMW_SELECTOR] = INK_BLACK;
    p->anInk[IMW_SETUP_MODULE] = (INT)QvModuleWord(hOverlay);
}

QV_INLINE void QvInkSetupColor(InkMeterParams *p, int nInkSet, HINSTANCE hOverlay)
{
    p->anInk[IMW_SELECTOR] = nInkSet;
    p->anInk[IMW_SETUP_MODULE] = (INT)QvModuleWord(hOverlay);
}

QV_INLINE void QvInkSetupInk(InkMeterParams *p, int nInk, HINSTANCE hOverlay)
{
    p->anInk[IMW_SELECTOR] = nInk;
    p->anInk[IMW_SETUP_MODULE] = (INT)QvModuleWord(hOverlay);
}

/* The words of IMC_SLOT_SETUP and IMC_TANK_SETUP. */
QV_INLINE void QvInkSetupSlot(InkMeterParams *p, int nInk, HINSTANCE hOverlay, int nSlot,
                              int nHeightPct, BOOL bAlignBottom, int nCtrlId)
{
    p->anInk[IMW_SELECTOR] = nInk;
    p->hInstRes = QvModuleWord(hOverlay);
    p->nSlot = nSlot;
    p->nHeightPct = nHeightPct;
    p->nOption1 = bAlignBottom;
    p->nOption2 = nCtrlId;
}

/* The level of a slot (or of the black column, slot IMW_BLACK). */
QV_INLINE void QvInkSetLevel(InkMeterParams *p, int nSlot, int nLevel)
{
    p->anInk[nSlot] = nLevel;
}

/* The overlay words of IMC_SLOT_OVERLAY, IMC_BLACK_OVERLAY, IMC_COLOR_OVERLAY,
   IMC_TANK_OVERLAY and IMC_TANK_FLAT. */
QV_INLINE void QvInkSetOverlay(InkMeterParams *p, BOOL bOn, BOOL bEmpty)
{
    p->nOption1 = bOn;
    p->nOption2 = bEmpty;
}

/* The label word of IMC_SLOT_LOW and IMC_TANK_LOW. */
QV_INLINE void QvInkSetShowLabel(InkMeterParams *p, BOOL bShow)
{
    p->nOption1 = bShow;
}

QV_INLINE void QvInkSetBackColor(InkMeterParams *p, COLORREF cr)
{
    p->anInk[IMW_BACKCOLOR] = (INT)cr;
}

QV_INLINE void QvInkMeterCommand(HWND hwndMeter, UINT uCode, const InkMeterParams *p)
{
    SendMessageA(hwndMeter, WM_USER, (WPARAM)uCode, (LPARAM)p);
}

/* Every display code: the gauge it draws, its part in that gauge's row of codes, and the
   words of the block it reads (QvInkCodeInfo). A host shows a gauge by the row's setup code,
   then its level, low, empty and overlay codes. */
typedef struct tagInkCodeInfo {
    BYTE bGauge;  /* IMG_... */
    BYTE bRole;   /* IMR_... */
    WORD wReads;  /* IMWR_... flags; 0: reads no block, lParam may be 0 */
} InkCodeInfo;
#endif /* RC_INVOKED */

/* Gauges. */
#define IMG_BLACK_COLUMN 0    /* the black column, level in word IMW_BLACK */
#define IMG_INK_SET 1         /* the bars of the ink set in word 0, the lowest level shown */
#define IMG_INK_COLUMN 3      /* the column of ink number n (word 0), level in word n */
#define IMG_SLOT_COLUMN 4     /* a shortened column, level in word k of slot k */
#define IMG_NONE 6            /* background only: blank and configuring codes, codes above
                                 IMC_LAST */
#define IMG_TANK 8            /* a flat tank, level in word k of slot k */
/* A code's part in its gauge's row. */
#define IMR_NONE 0            /* no gauge */
#define IMR_SETUP 1           /* the selector and the overlay module; the levels 0 */
#define IMR_LEVEL 2
#define IMR_LOW 3             /* the low overlay picture */
#define IMR_EMPTY 4           /* the empty overlay picture */
#define IMR_OVERLAY 5         /* the picture words 67 and 68 ask for, checkered style */
#define IMR_FLAT 6            /* as IMR_OVERLAY, over a grey box */
/* The words a code reads. */
#define IMWR_SELECTOR 0x0001      /* word 0: ink number or ink set */
#define IMWR_SETUP_MODULE 0x0002  /* word 1: the overlay module */
#define IMWR_BLACK 0x0004         /* word 1: the black level */
#define IMWR_COLORS 0x0008        /* words 2..6 (2..7 for INKSET_SIX): the colour levels */
#define IMWR_PAIR_COLORS 0x0010   /* words 2..6, for the pair sets only */
#define IMWR_INK 0x0020           /* word n, n the ink number that the setup stored */
#define IMWR_SLOT 0x0040          /* word k, k the slot that the setup stored */
#define IMWR_SLOT_SETUP 0x0080    /* words 64..68: module, slot, height, align, control ID */
#define IMWR_OPTION1 0x0100       /* word 67: show label (low codes), overlay on */
#define IMWR_OPTION2 0x0200       /* word 68: overlay empty */
#define IMWR_BACKCOLOR 0x0400     /* word 0: the background colour */

#ifndef RC_INVOKED
QV_INLINE InkCodeInfo QvInkCodeInfo(UINT uCode)
{
    static const InkCodeInfo aInfo[IMC_LAST + 1] = {
        /* IMC_BLACK_SETUP .. IMC_BLANK4 */
        {IMG_BLACK_COLUMN, IMR_SETUP, IMWR_SELECTOR | IMWR_SETUP_MODULE},
        {IMG_BLACK_COLUMN, IMR_LEVEL, IMWR_BLACK},
        {IMG_BLACK_COLUMN, IMR_LOW, 0},
        {IMG_BLACK_COLUMN, IMR_EMPTY, 0},
        {IMG_NONE, IMR_NONE, 0},
        /* IMC_COLOR_SETUP .. IMC_COLOR_EMPTY */
        {IMG_INK_SET, IMR_SETUP, IMWR_SELECTOR | IMWR_SETUP_MODULE},
        {IMG_INK_SET, IMR_LEVEL, IMWR_COLORS},
        {IMG_INK_SET, IMR_LOW, IMWR_PAIR_COLORS},
        {IMG_INK_SET, IMR_EMPTY, 0},
        /* IMC_INK_SETUP .. IMC_INK_EMPTY */
        {IMG_INK_COLUMN, IMR_SETUP, IMWR_SELECTOR | IMWR_SETUP_MODULE},
        {IMG_INK_COLUMN, IMR_LEVEL, IMWR_INK},
        {IMG_INK_COLUMN, IMR_LOW, IMWR_INK},
        {IMG_INK_COLUMN, IMR_EMPTY, 0},
        /* IMC_SLOT_SETUP .. IMC_SLOT_EMPTY */
        {IMG_SLOT_COLUMN, IMR_SETUP, IMWR_SELECTOR | IMWR_SLOT_SETUP},
        {IMG_SLOT_COLUMN, IMR_LEVEL, IMWR_SLOT},
        {IMG_SLOT_COLUMN, IMR_LOW, IMWR_SLOT | IMWR_OPTION1},
        {IMG_SLOT_COLUMN, IMR_EMPTY, 0},
        /* IMC_HIDE_LABEL, the overlay codes */
        {IMG_NONE, IMR_NONE, 0},
        {IMG_SLOT_COLUMN, IMR_OVERLAY, IMWR_SLOT | IMWR_OPTION1 | IMWR_OPTION2},
        {IMG_BLACK_COLUMN, IMR_OVERLAY, IMWR_BLACK | IMWR_OPTION1 | IMWR_OPTION2},
        {IMG_INK_SET, IMR_OVERLAY, IMWR_COLORS | IMWR_OPTION1 | IMWR_OPTION2},
        /* IMC_BLANK21 .. IMC_GREY_BLACK */
        {IMG_NONE, IMR_NONE, 0},
        {IMG_NONE, IMR_NONE, 0},
        {IMG_NONE, IMR_NONE, 0},
        {IMG_NONE, IMR_NONE, 0},
        {IMG_NONE, IMR_NONE, 0},
        {IMG_NONE, IMR_NONE, IMWR_BACKCOLOR},
        {IMG_NONE, IMR_NONE, 0},
        /* IMC_TANK_SETUP .. IMC_TANK_FLAT */
        {IMG_TANK, IMR_SETUP, IMWR_SELECTOR | IMWR_SLOT_SETUP},
        {IMG_TANK, IMR_LEVEL, IMWR_SLOT},
        {IMG_TANK, IMR_LOW, IMWR_SLOT | IMWR_OPTION1},
        {IMG_TANK, IMR_EMPTY, 0},
        {IMG_TANK, IMR_OVERLAY, IMWR_SLOT | IMWR_OPTION1 | IMWR_OPTION2},
        {IMG_TANK, IMR_FLAT, IMWR_SLOT | IMWR_BLACK | IMWR_OPTION1 | IMWR_OPTION2},
    };
    static const InkCodeInfo none = {IMG_NONE, IMR_NONE, 0};
    return uCode <= IMC_LAST ? aInfo[uCode] : none;
}

/* FALSE for the codes that read no block and accept lParam 0 (IMC_COLOR_LOW reads it only for
   the pair sets). */
QV_INLINE BOOL QvInkMeterReadsBlock(UINT uCode)
{
    return QvInkCodeInfo(uCode).wReads != 0;
}

/* The words from the block's start that hold every word a code may read, 0 for the codes that
   read none: a block of a code may end there. */
QV_INLINE UINT QvInkMeterBlockWords(UINT uCode)
{
    UINT fReads = QvInkCodeInfo(uCode).wReads;
    if (fReads & (IMWR_SLOT_SETUP | IMWR_OPTION2))
        return IMW_COUNT;
    if (fReads & IMWR_OPTION1)
        return IMW_OPTION1 + 1;
    if (fReads & (IMWR_INK | IMWR_SLOT))
        return IM_SLOTS;  /* any slot of the ink table */
    if (fReads & IMWR_COLORS)
        return IMW_FIRST_COLOR + INKSET_MAX_COLORS;
    if (fReads & IMWR_PAIR_COLORS)
        return IMW_FIRST_COLOR + INKSET_COLORS(INKSET_CYAN_PAIR);
    if (fReads & (IMWR_SETUP_MODULE | IMWR_BLACK))
        return IMW_SETUP_MODULE + 1;
    if (fReads & (IMWR_SELECTOR | IMWR_BACKCOLOR))
        return IMW_SELECTOR + 1;
    return 0;
}

/* TRUE when a WM_COMMAND is the click of this ink meter. */
QV_INLINE BOOL QvInkMeterIsClick(HWND hwndMeter, WPARAM wParam, LPARAM lParam)
{
    return HIWORD(wParam) == IMN_CLICKED && (HWND)lParam == hwndMeter;
}

#endif /* RC_INVOKED */

/* ======================================================================================
   The track bar (QVTrackBarLIB)

   SendMessage(hwndTrack, WM_USER, TBC_..., lParam) returns the command's result. Values are
   absolute: the range starts wherever the host puts it. Set the range before the position.
   ====================================================================================== */

#define TBC_SETRANGE 0        /* lParam MAKELPARAM(min, max), unsigned 16-bit each; min == max
                                 gives 0..1; no repaint */
#define TBC_SETPAGESIZE 1     /* lParam the step of Page Up/Down and channel clicks */
#define TBC_SETPOS 2          /* lParam the position; outside the range it becomes the minimum;
                                 repaints, no notification */
#define TBC_GETPOS 3          /* result the position (32 bits) */
#define TBC_SETTICKS 4        /* lParam 1 shows the short ticks, anything else hides them */
#define TBC_SETMARK 5         /* lParam a value drawn as a long tick; result 1 when it lies in
                                 the range, else 0 and no mark */
#define TBC_SETTICKFREQ 6     /* lParam the interval of the short ticks */
#define TBC_STEP 7            /* lParam TBSTEP_TOWARD_MIN or TBSTEP_TOWARD_MAX: one value, and
                                 WM_HSCROLL when it moved */
#define TBC_SETRANGEMAX 8     /* lParam the new maximum (32 bits); the minimum stays */
#define TBC_GETRANGEMAX 9     /* result the maximum */
#define TBC_SETNOTIFYSTYLE 11 /* the alternative WM_HSCROLL layout for the rest of its life */
/* 10 and 12 upward do nothing and return 0. */

#define TBSTEP_TOWARD_MIN 0
#define TBSTEP_TOWARD_MAX 1

/* WM_HSCROLL to the parent after every move by the user or TBC_STEP (never for TBC_SETPOS),
   sent synchronously: TBC_GETPOS from the handler gives the new position in full.
   Classic layout: wParam 0, lParam MAKELPARAM(pos16, low 16 bits of the track bar's handle).
   Alternative (after TBC_SETNOTIFYSTYLE): wParam MAKEWPARAM(pos16, TBN_ALTLAYOUT),
   lParam the track bar's handle. pos16: the low 16 bits of the position. */
#define TBN_ALTLAYOUT 8

/* The arrow keys' own repeat: while one is held the track bar owns a timer of this identifier,
   ticking every TBR_INTERVAL_MS (the host must leave the identifier to it). A host that moves
   time itself (a test, a replay) delivers WM_TIMER with wParam TBR_TIMER_ID at that pace. */
#define TBR_TIMER_ID 99
#define TBR_INTERVAL_MS 100

#ifndef RC_INVOKED
/* TRUE when a WM_HSCROLL comes from this track bar, in either layout. */
QV_INLINE BOOL QvTrackBarIsSender(HWND hwndTrack, WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == TBN_ALTLAYOUT)
        return (HWND)lParam == hwndTrack;
    return wParam == 0 && HIWORD(lParam) == LOWORD((UINT_PTR)hwndTrack);
}

/* The low 16 bits of the position that a WM_HSCROLL of either layout carries. */
QV_INLINE WORD QvTrackBarNotifyPos(WPARAM wParam, LPARAM lParam)
{
    return HIWORD(wParam) == TBN_ALTLAYOUT ? LOWORD(wParam) : LOWORD(lParam);
}
#endif

/* Size sets, chosen once by the client height at creation: from TBSZ_LARGE_MIN_CY rows the
   large thumb (rows 2..22), below it the small one (rows 2..15). The minimum lies
   TBSZ_MARGIN columns from the client's left edge and the maximum as far from its right. */
#define TBSZ_LARGE_MIN_CY 23
#define TBSZ_LARGE_MARGIN 12
#define TBSZ_SMALL_MARGIN 7
#define TBSZ_MARGIN(cyClient) \
    ((cyClient) >= TBSZ_LARGE_MIN_CY ? TBSZ_LARGE_MARGIN : TBSZ_SMALL_MARGIN)
/* Pixels between the minimum's and the maximum's column, and the client width for them. A
   track of at least as many pixels as the range has steps gives each value its own column. */
#define TBSZ_TRACK_CX(cxClient, cyClient) ((cxClient) - 2 * TBSZ_MARGIN(cyClient))
#define TBSZ_CLIENT_CX(cxTrack, cyClient) ((cxTrack) + 2 * TBSZ_MARGIN(cyClient))

#ifndef RC_INVOKED
QV_INLINE void QvTrackBarSetRange(HWND hwndTrack, WORD wMin, WORD wMax)
{
    SendMessageA(hwndTrack, WM_USER, TBC_SETRANGE, MAKELPARAM(wMin, wMax));
}

QV_INLINE void QvTrackBarSetRangeMax(HWND hwndTrack, LONG nMax)
{
    SendMessageA(hwndTrack, WM_USER, TBC_SETRANGEMAX, (LPARAM)nMax);
}

QV_INLINE void QvTrackBarSetPos(HWND hwndTrack, LONG nPos)
{
    SendMessageA(hwndTrack, WM_USER, TBC_SETPOS, (LPARAM)nPos);
}

QV_INLINE LONG QvTrackBarGetPos(HWND hwndTrack)
{
    return (LONG)SendMessageA(hwndTrack, WM_USER, TBC_GETPOS, 0);
}

QV_INLINE LONG QvTrackBarGetRangeMax(HWND hwndTrack)
{
    return (LONG)SendMessageA(hwndTrack, WM_USER, TBC_GETRANGEMAX, 0);
}

QV_INLINE void QvTrackBarSetPageSize(HWND hwndTrack, LONG nPage)
{
    SendMessageA(hwndTrack, WM_USER, TBC_SETPAGESIZE, (LPARAM)nPage);
}

/* TBC_SETTICKFREQ, then TBC_SETTICKS. */
QV_INLINE void QvTrackBarSetTicks(HWND hwndTrack, BOOL bShow, LONG nFreq)
{
    SendMessageA(hwndTrack, WM_USER, TBC_SETTICKFREQ, (LPARAM)nFreq);
    SendMessageA(hwndTrack, WM_USER, TBC_SETTICKS, bShow ? 1 : 0);
}

QV_INLINE BOOL QvTrackBarSetMark(HWND hwndTrack, LONG nValue)
{
    return SendMessageA(hwndTrack, WM_USER, TBC_SETMARK, (LPARAM)nValue) != 0;
}

QV_INLINE void QvTrackBarStep(HWND hwndTrack, BOOL bTowardMax)
{
    SendMessageA(hwndTrack, WM_USER, TBC_STEP, bTowardMax ? TBSTEP_TOWARD_MAX : TBSTEP_TOWARD_MIN);
}

QV_INLINE void QvTrackBarSetNotifyStyle(HWND hwndTrack)
{
    SendMessageA(hwndTrack, WM_USER, TBC_SETNOTIFYSTYLE, 0);
}
#endif /* RC_INVOKED */

/* ======================================================================================
   Extensions: messages from QVM_FIRST on

   Messages that the controls passed to DefWindowProcA before these existed (which returned 0
   for them), so a host can tell a library without them by that 0. Nothing here changes what
   WM_USER and the other messages do. Reference: docs/extensions.md.
   ====================================================================================== */

#define QVM_FIRST (WM_USER + 0x100)
/* Both controls: result QV_VERSION of the loaded library (0: a library before this message). */
#define QVM_GETVERSION (QVM_FIRST + 0)

/* The track bar's getters: what TBC_GETPOS and TBC_GETRANGEMAX leave out. */
#define QVTBM_FIRST (QVM_FIRST + 0x10)
#define QVTBM_GETRANGEMIN (QVTBM_FIRST + 0)    /* result the absolute minimum */
#define QVTBM_GETPAGESIZE (QVTBM_FIRST + 1)    /* result the page size as set */
#define QVTBM_GETMARK (QVTBM_FIRST + 2)        /* result TRUE when a mark above the minimum
                                                   is drawn, its absolute value into the LONG
                                                   at lParam (unless NULL); FALSE when none */
#define QVTBM_GETTICKS (QVTBM_FIRST + 3)       /* result TBC_SETTICKS's value as set */
#define QVTBM_GETTICKFREQ (QVTBM_FIRST + 4)    /* result the tick interval as set */
#define QVTBM_GETNOTIFYSTYLE (QVTBM_FIRST + 5) /* result TRUE after TBC_SETNOTIFYSTYLE */
#define QVTBM_SETBKCOLOR (QVTBM_FIRST + 6)     /* lParam a COLORREF for the background, or
                                                   QV_CLR_DEFAULT for the styles' choice;
                                                   result the previous one; repaints */
#define QVTBM_GETBKCOLOR (QVTBM_FIRST + 7)     /* result the colour set, or QV_CLR_DEFAULT */
#define QV_CLR_DEFAULT ((COLORREF)0xFF000000) /* the value of commctrl's CLR_DEFAULT */

/* The track bar's styles, in the class's own style bits (usable in a dialog template's
   CONTROL line). Read at every paint and every notification, so a SetWindowLongPtr of
   GWL_STYLE takes effect at the next one. Without them the control is as it always was. */
#define QVTBS_FACEBACK 0x0001    /* background in the button face colour (COLOR_BTNFACE), the
                                    dialog's own */
#define QVTBS_PARENTBACK 0x0002  /* background with the brush the parent returns for
                                    WM_CTLCOLORSTATIC (wParam the picture's DC, lParam the
                                    track bar), as the common track bar asks; NULL: face */
#define QVTBS_STDNOTIFY 0x0004   /* WM_HSCROLL in the common track bar's layout: wParam
                                    MAKEWPARAM(TB_..., pos16 for TB_THUMBTRACK and
                                    TB_THUMBPOSITION, else 0), lParam the full handle; and
                                    TB_ENDTRACK when a press or key that moves it is released.
                                    Takes the place of both other layouts. */
/* The codes of QVTBS_STDNOTIFY, as commctrl.h defines them. */
#ifndef TB_LINEUP
#define TB_LINEUP 0              /* one value toward the minimum: left/up arrow, TBC_STEP */
#define TB_LINEDOWN 1            /* one value toward the maximum: right/down arrow, TBC_STEP */
#define TB_PAGEUP 2              /* a page toward the minimum: Page Up, a click left of it */
#define TB_PAGEDOWN 3            /* a page toward the maximum: Page Down, a click right of it */
#define TB_THUMBPOSITION 4       /* the button released after a drag, pos16 */
#define TB_THUMBTRACK 5          /* the thumb dragged, pos16 */
#define TB_TOP 6                 /* Home: the minimum */
#define TB_BOTTOM 7              /* End: the maximum */
#define TB_ENDTRACK 8            /* the key or the button released */
#endif

/* The ink meter's getters. */
#define QVIMM_FIRST (QVM_FIRST + 0x40)
#define QVIMM_GETLEVEL (QVIMM_FIRST + 0)       /* wParam a slot 0..IM_SLOTS-1: result the ink
                                                   table's word (0 for a slot outside) */
#define QVIMM_GETSTATE (QVIMM_FIRST + 1)       /* lParam QvInkMeterState* with cbSize set:
                                                   filled, result TRUE; FALSE for a NULL
                                                   pointer or a cbSize too small */
/* The overlay module in full, for 64-bit hosts, whose module handles may lie above 4 GB and
   so not fit in the block's 32-bit module words: lParam the module's handle, result TRUE.
   From then on a module word (of the setup code that came before or of a later one) that
   carries the low 32 bits of that handle, as QvModuleWord writes it, stands for the whole
   handle; any other word names the module of its value, as before, and the setup codes still
   choose the module. One module per control: the last message counts. A 32-bit host needs
   none (its handles are the words); sending one changes nothing there. */
#define QVIMM_SETMODULE (QVIMM_FIRST + 2)
#define QVIMM_SETBARFLAG (QVIMM_FIRST + 3)     /* wParam an ink set's bar 0..5 (left to
                                                   right), lParam QVIM_BAR_...: result TRUE,
                                                   FALSE (nothing set) for a bar or flag
                                                   outside; repaints */
#define QVIMM_GETBARFLAG (QVIMM_FIRST + 4)     /* wParam a bar: result its QVIM_BAR_... */
#define QVIM_BAR_NORMAL 0                      /* the bar as the display code draws it */
#define QVIM_BAR_LOW 1                         /* the bar checkered: its ink low */
#define QVIM_BAR_EMPTY 2                       /* the bar empty, in the halftone */

/* The ink meter's styles, in the class's own style bits, read at every paint. */
#define QVIMS_BARLEVELS 0x0001   /* an ink set's bars each at its own level (the gauge's frame
                                    and the reported value stay the lowest level) */
#define QVIMS_NOPICTURE 0x0002   /* no overlay picture: the percent label of the low codes
                                    alone, where it stands with the picture */

#ifndef RC_INVOKED
/* What the commands have set, as QVIMM_GETSTATE reports it. */
typedef struct tagQvInkMeterState {
    UINT cbSize;          /* sizeof(QvInkMeterState), set by the host */
    INT nDispCode;        /* the last WM_USER's code */
    BOOL bEnabled;        /* the drawing state: ink colours, or greyed after WM_ENABLE FALSE
                             until the next WM_USER (not IsWindowEnabled) */
    HINSTANCE hInstRes;   /* the overlay module */
    INT nSlot;
    INT nHeightPct;
    BOOL bAlignBottom;
    INT nCtrlId;          /* IM_NO_CTRLID: a click reports nothing */
    BOOL bShowLabel;
    BOOL bOverlayOn;
    BOOL bOverlayEmpty;
    BOOL bOpaque;         /* IMC_SET_BACKCOLOR has been sent */
    COLORREF crBack;      /* IM_CLR_KEY until IMC_SET_BACKCOLOR */
    BOOL bGreyBlack;
    INT anInk[IM_SLOTS];  /* [IMW_SELECTOR] the selector, [1..14] the levels */
} QvInkMeterState;

QV_INLINE LONG QvGetVersion(HWND hwndControl)
{
    return (LONG)SendMessageA(hwndControl, QVM_GETVERSION, 0, 0);
}

QV_INLINE LONG QvTrackBarGetRangeMin(HWND hwndTrack)
{
    return (LONG)SendMessageA(hwndTrack, QVTBM_GETRANGEMIN, 0, 0);
}

QV_INLINE LONG QvTrackBarGetPageSize(HWND hwndTrack)
{
    return (LONG)SendMessageA(hwndTrack, QVTBM_GETPAGESIZE, 0, 0);
}

QV_INLINE BOOL QvTrackBarGetMark(HWND hwndTrack, LONG *pnMark)
{
    return SendMessageA(hwndTrack, QVTBM_GETMARK, 0, (LPARAM)pnMark) != 0;
}

QV_INLINE LONG QvTrackBarGetTicks(HWND hwndTrack)
{
    return (LONG)SendMessageA(hwndTrack, QVTBM_GETTICKS, 0, 0);
}

QV_INLINE LONG QvTrackBarGetTickFreq(HWND hwndTrack)
{
    return (LONG)SendMessageA(hwndTrack, QVTBM_GETTICKFREQ, 0, 0);
}

QV_INLINE BOOL QvTrackBarGetNotifyStyle(HWND hwndTrack)
{
    return SendMessageA(hwndTrack, QVTBM_GETNOTIFYSTYLE, 0, 0) != 0;
}

QV_INLINE COLORREF QvTrackBarSetBkColor(HWND hwndTrack, COLORREF cr)
{
    return (COLORREF)SendMessageA(hwndTrack, QVTBM_SETBKCOLOR, 0, (LPARAM)cr);
}

QV_INLINE COLORREF QvTrackBarGetBkColor(HWND hwndTrack)
{
    return (COLORREF)SendMessageA(hwndTrack, QVTBM_GETBKCOLOR, 0, 0);
}

QV_INLINE INT QvInkMeterGetLevel(HWND hwndMeter, int nSlot)
{
    return (INT)SendMessageA(hwndMeter, QVIMM_GETLEVEL, (WPARAM)nSlot, 0);
}

/* The overlay module of the ink meter hwndMeter in full (QVIMM_SETMODULE), on every target:
   call it once after creating the control, with the module whose QvModuleWord the setup
   codes carry. */
QV_INLINE BOOL QvInkMeterSetModule(HWND hwndMeter, HINSTANCE hOverlay)
{
    return SendMessageA(hwndMeter, QVIMM_SETMODULE, 0, (LPARAM)hOverlay) != 0;
}

QV_INLINE BOOL QvInkMeterSetBarFlag(HWND hwndMeter, int nBar, int nFlag)
{
    return SendMessageA(hwndMeter, QVIMM_SETBARFLAG, (WPARAM)nBar, (LPARAM)nFlag) != 0;
}

QV_INLINE int QvInkMeterGetBarFlag(HWND hwndMeter, int nBar)
{
    return (int)SendMessageA(hwndMeter, QVIMM_GETBARFLAG, (WPARAM)nBar, 0);
}

QV_INLINE BOOL QvInkMeterGetState(HWND hwndMeter, QvInkMeterState *pState)
{
    pState->cbSize = sizeof(QvInkMeterState);
    return SendMessageA(hwndMeter, QVIMM_GETSTATE, 0, (LPARAM)pState) != 0;
}
#endif /* RC_INVOKED */

#endif
