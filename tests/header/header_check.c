/* The public header as a host sees it, compiled as C89, C99 and C++ (header_check.cpp) with
   warnings as errors: its layout checks hold at compile time, the block it builds has the
   words the controls read, and its decoders read the notifications as the controls send them.
   Expected values are the documented layouts and examples. */
#include <qvcontrols.h>
#ifdef _WIN32
/* The common controls' and the input method's names must not collide with ours. */
#include <commctrl.h>
#include <imm.h>
#endif

#include <stdio.h>

static int g_nFailed;

#define CHECK(cond) \
    ((cond) ? (void)0 : (void)(printf("%s:%d: failed: %s\n", __FILE__, __LINE__, #cond), g_nFailed++))

static HWND FakeWindow(UINT_PTR h)
{
    return (HWND)h;
}

/* The block as the control reads it: 32-bit words by index. */
static DWORD Word(const InkMeterParams *p, int i)
{
    const DWORD *pw = (const DWORD *)(const void *)p;
    return pw[i];
}

static void CheckBlock(void)
{
    InkMeterParams p;
    HINSTANCE hOverlay = (HINSTANCE)(UINT_PTR)0x5678;
    int i, nOthers = 0;
    /* IMC_SLOT_SETUP with ink 3, slot 3, 80 percent, no click; then IMC_SLOT_LEVEL 40. */
    QvInkParamsInit(&p);
    QvInkSetupSlot(&p, INK_MAGENTA, hOverlay, 3, 80, FALSE, IM_NO_CTRLID);
    QvInkSetLevel(&p, 3, 40);
    CHECK(Word(&p, 0) == 3);
    CHECK(Word(&p, 3) == 40);
    CHECK(Word(&p, 64) == 0x5678);
    CHECK(Word(&p, 65) == 3);
    CHECK(Word(&p, 66) == 80);
    CHECK(Word(&p, 67) == 0);
    CHECK(Word(&p, 68) == 0xFFFFFFFFu);
    for (i = 0; i < IMW_COUNT; i++)
        if (i != 0 && i != 3 && i < 64 && Word(&p, i) != 0)
            nOthers++;
    CHECK(nOthers == 0);

    /* IMC_COLOR_SETUP: word 0 the ink set, word 1 the module. */
    QvInkSetupColor(&p, INKSET_CYKM, hOverlay);
    CHECK(Word(&p, 0) == 5 && Word(&p, 1) == 0x5678);
    QvInkSetOverlay(&p, TRUE, FALSE);
    CHECK(Word(&p, 67) == 1 && Word(&p, 68) == 0);
    QvInkSetBackColor(&p, RGB(1, 2, 3));
    CHECK(Word(&p, 0) == 0x030201);

    /* The pair sets compare words n and n + 3; the others use words 2 onward. */
    CHECK(INKSET_BAR_WORD(INKSET_CYAN_PAIR, 0) == 2 && INKSET_BAR_WORD(INKSET_CYAN_PAIR, 1) == 5);
    CHECK(INKSET_BAR_WORD(INKSET_MAGENTA_PAIR, 0) == 3 && INKSET_BAR_WORD(INKSET_MAGENTA_PAIR, 1) == 6);
    CHECK(INKSET_BAR_WORD(INKSET_CYKM, 2) == 4);
    CHECK(INKSET_BAR_WORD(INKSET_SIX, 5) == 7);
}

static void CheckCodesWithoutBlock(void)
{
    static const UINT aNoBlock[] = {2, 3, 4, 8, 12, 16, 17, 21, 22, 23, 24, 25, 27, 31};
    UINT uCode;
    size_t i;
    int nReading = 0;
    for (i = 0; i < sizeof aNoBlock / sizeof aNoBlock[0]; i++)
        CHECK(!QvInkMeterReadsBlock(aNoBlock[i]));
    for (uCode = 0; uCode <= 40; uCode++)
        nReading += QvInkMeterReadsBlock(uCode) ? 1 : 0;
    CHECK(nReading == 34 - 14);
    CHECK(!QvInkMeterReadsBlock((UINT)-1));
}

/* The documented classification of every code: its gauge, its part in the gauge's row, and
   how many words from the block's start it may read (the last block word its row names, plus
   one; a level read from the word of a slot may be any of the ink table's 64). */
static void CheckCodeTable(void)
{
    static const struct {
        UINT uCode;
        BYTE bGauge, bRole;
        UINT cWords;
    } aRows[] = {
        {0, IMG_BLACK_COLUMN, IMR_SETUP, 2}, {1, IMG_BLACK_COLUMN, IMR_LEVEL, 2},
        {2, IMG_BLACK_COLUMN, IMR_LOW, 0}, {3, IMG_BLACK_COLUMN, IMR_EMPTY, 0},
        {4, IMG_NONE, IMR_NONE, 0},
        {5, IMG_INK_SET, IMR_SETUP, 2}, {6, IMG_INK_SET, IMR_LEVEL, 8},
        {7, IMG_INK_SET, IMR_LOW, 7}, {8, IMG_INK_SET, IMR_EMPTY, 0},
        {9, IMG_INK_COLUMN, IMR_SETUP, 2}, {10, IMG_INK_COLUMN, IMR_LEVEL, 64},
        {11, IMG_INK_COLUMN, IMR_LOW, 64}, {12, IMG_INK_COLUMN, IMR_EMPTY, 0},
        {13, IMG_SLOT_COLUMN, IMR_SETUP, 69}, {14, IMG_SLOT_COLUMN, IMR_LEVEL, 64},
        {15, IMG_SLOT_COLUMN, IMR_LOW, 68}, {16, IMG_SLOT_COLUMN, IMR_EMPTY, 0},
        {17, IMG_NONE, IMR_NONE, 0}, {18, IMG_SLOT_COLUMN, IMR_OVERLAY, 69},
        {19, IMG_BLACK_COLUMN, IMR_OVERLAY, 69}, {20, IMG_INK_SET, IMR_OVERLAY, 69},
        {21, IMG_NONE, IMR_NONE, 0}, {25, IMG_NONE, IMR_NONE, 0},
        {26, IMG_NONE, IMR_NONE, 1}, {27, IMG_NONE, IMR_NONE, 0},
        {28, IMG_TANK, IMR_SETUP, 69}, {29, IMG_TANK, IMR_LEVEL, 64},
        {30, IMG_TANK, IMR_LOW, 68}, {31, IMG_TANK, IMR_EMPTY, 0},
        {32, IMG_TANK, IMR_OVERLAY, 69}, {33, IMG_TANK, IMR_FLAT, 69},
        {34, IMG_NONE, IMR_NONE, 0}, {40, IMG_NONE, IMR_NONE, 0}, {(UINT)-1, IMG_NONE, IMR_NONE, 0},
    };
    size_t i;
    for (i = 0; i < sizeof aRows / sizeof aRows[0]; i++) {
        InkCodeInfo info = QvInkCodeInfo(aRows[i].uCode);
        if (info.bGauge != aRows[i].bGauge || info.bRole != aRows[i].bRole ||
            QvInkMeterBlockWords(aRows[i].uCode) != aRows[i].cWords) {
            printf("code %u: gauge %u, role %u, %u words\n", aRows[i].uCode, (unsigned)info.bGauge,
                   (unsigned)info.bRole, QvInkMeterBlockWords(aRows[i].uCode));
            g_nFailed++;
        }
    }
}

static void CheckNotifications(void)
{
    HWND hwndA = FakeWindow(0x10044), hwndB = FakeWindow(0x10045);
    HWND hwndScroll = FakeWindow(0x20044);
    /* Classic layout at position 5, and 70000 (low 16 bits 4464). */
    CHECK(QvTrackBarIsSender(hwndA, 0, MAKELPARAM(5, 0x0044)));
    CHECK(!QvTrackBarIsSender(hwndB, 0, MAKELPARAM(5, 0x0044)));
    CHECK(QvTrackBarNotifyPos(0, MAKELPARAM(5, 0x0044)) == 5);
    CHECK(QvTrackBarNotifyPos(0, MAKELPARAM(70000 & 0xFFFF, 0x0044)) == 4464);
    /* Alternative layout: wParam 0x00080005, lParam the handle. */
    CHECK(QvTrackBarIsSender(hwndA, 0x00080005, (LPARAM)hwndA));
    CHECK(!QvTrackBarIsSender(hwndB, 0x00080005, (LPARAM)hwndA));
    CHECK(QvTrackBarNotifyPos(0x00080005, (LPARAM)hwndA) == 5);
    /* A scroll bar's thumb position is no track bar's notification. */
    CHECK(!QvTrackBarIsSender(hwndA, MAKEWPARAM(SB_THUMBPOSITION, 5), (LPARAM)hwndScroll));
    CHECK(!QvTrackBarIsSender(hwndA, MAKEWPARAM(SB_THUMBPOSITION, 0), MAKELPARAM(0, 0x0044)));

    /* The ink meter's click with control ID 42. */
    CHECK(QvInkMeterIsClick(hwndA, MAKEWPARAM(42, 0), (LPARAM)hwndA));
    CHECK(LOWORD(MAKEWPARAM(42, IMN_CLICKED)) == 42);
    CHECK(!QvInkMeterIsClick(hwndA, MAKEWPARAM(42, 0), (LPARAM)hwndB));
}

static void CheckSizes(void)
{
    /* 129 x 30: large set, 105 pixels from the minimum to the maximum; 22 rows: small set. */
    CHECK(TBSZ_TRACK_CX(129, 30) == 105);
    CHECK(TBSZ_TRACK_CX(129, 23) == 105);
    CHECK(TBSZ_TRACK_CX(100, 22) == 86);
    CHECK(TBSZ_CLIENT_CX(100, 30) == 124);
    CHECK(TBSZ_CLIENT_CX(100, 20) == 114);
}

int main(void)
{
    CheckBlock();
    CheckCodesWithoutBlock();
    CheckCodeTable();
    CheckNotifications();
    CheckSizes();
    printf("%s: %s\n", QV_INKMETER_CLASS, g_nFailed ? "FAILED" : "ok");
    return g_nFailed ? 1 : 0;
}
