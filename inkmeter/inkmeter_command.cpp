// The host's WM_USER commands and the repaint request.
#include "inkmeter.h"

static BOOL IsSlotIndex(int k)
{
    return k >= 0 && k < IM_SLOTS;
}

// The host's block may start at any address, not only on a word boundary (a block inside a
// host's packed record): its words are copied out byte by byte, never read through a pointer
// to a word. Only the words a command needs are read, so a block that ends after them works.
static INT ReadWord(const InkMeterParams *pBlock, size_t cbOffset)
{
    INT n;
    CopyMemory(&n, (const BYTE *)pBlock + cbOffset, sizeof n);
    return n;
}
#define BLOCK_WORD(b, member) ReadWord((b), offsetof(InkMeterParams, member))

// Word k of the block, k within the ink table.
static INT BlockSlot(const InkMeterParams *pBlock, int k)
{
    return ReadWord(pBlock, sizeof(INT) * (size_t)k);
}

// The block's word k into anInk[k]; an index outside the ink table touches nothing.
static void CopySlot(InkMeterData *pData, const InkMeterParams *pBlock, int k)
{
    if (IsSlotIndex(k))
        pData->anInk[k] = BlockSlot(pBlock, k);
}

static void SetSlot(InkMeterData *pData, int k, int nValue)
{
    if (IsSlotIndex(k))
        pData->anInk[k] = nValue;
}

// Module handles travel in 32-bit words of the block, on every target. A 64-bit module handle
// does not fit in one: a word that carries the low half of the module QVIMM_SETMODULE named
// stands for that module, any other word for the module of that value (the whole handle of
// a 32-bit process). So word 0 is no module, unless the message named a module at a multiple
// of 4 GB, whose word is 0.
static HINSTANCE ModuleFromWord(const InkMeterData *pData, DWORD dwWord)
{
    if (dwWord == (DWORD)(UINT_PTR)pData->hInstHost)
        return pData->hInstHost;
    return (HINSTANCE)(UINT_PTR)dwWord;
}

// IMC_SLOT_SETUP and IMC_TANK_SETUP.
static void SetupSlot(InkMeterData *pData, const InkMeterParams *pBlock)
{
    pData->anInk[IMW_SELECTOR] = BlockSlot(pBlock, IMW_SELECTOR);
    INT nSlot = BLOCK_WORD(pBlock, nSlot);
    SetSlot(pData, nSlot, 0);  // after the selector: a slot of 0 clears it again
    pData->hInstRes = ModuleFromWord(pData, (DWORD)BLOCK_WORD(pBlock, hInstRes));
    pData->nSlot = nSlot;
    pData->nHeightPct = BLOCK_WORD(pBlock, nHeightPct);
    pData->bAlignBottom = BLOCK_WORD(pBlock, nOption1);
    pData->nCtrlId = BLOCK_WORD(pBlock, nOption2);
}

// The selector and the overlay module of IMC_BLACK_SETUP, IMC_COLOR_SETUP and IMC_INK_SETUP.
static void SetupSelector(InkMeterData *pData, const InkMeterParams *pBlock)
{
    pData->anInk[IMW_SELECTOR] = BlockSlot(pBlock, IMW_SELECTOR);
    pData->hInstRes = ModuleFromWord(pData, (DWORD)BlockSlot(pBlock, IMW_SETUP_MODULE));
}

// The colour levels of the ink-set codes, nColors of them from IMW_FIRST_COLOR on.
static void CopyColors(InkMeterData *pData, const InkMeterParams *pBlock, int nColors)
{
    for (int i = IMW_FIRST_COLOR; i < IMW_FIRST_COLOR + nColors; i++)
        pData->anInk[i] = BlockSlot(pBlock, i);
}

static void SetColors(InkMeterData *pData, int nColors, int nLevel)
{
    for (int i = IMW_FIRST_COLOR; i < IMW_FIRST_COLOR + nColors; i++)
        pData->anInk[i] = nLevel;
}

// The overlay codes' words: overlay on, and the empty picture instead of the low one.
static void CopyOverlayFlags(InkMeterData *pData, const InkMeterParams *pBlock)
{
    pData->bOverlayOn = BLOCK_WORD(pBlock, nOption1);
    pData->bOverlayEmpty = BLOCK_WORD(pBlock, nOption2);
}

// The codes that read the block (the public code table's words) do nothing without one;
// IMC_COLOR_LOW reads it only for the pair sets.
static BOOL ReadsBlock(const InkMeterData *pData, int nCode)
{
    UINT fReads = QvInkCodeInfo((UINT)nCode).wReads;
    if (!INKSET_IS_PAIR(pData->anInk[IMW_SELECTOR]))
        fReads &= ~(UINT)IMWR_PAIR_COLORS;
    return fReads != 0;
}

// Applies one command's row, with the block when the code reads it. Returns TRUE when the row
// ends with ClampLevels. A block too short for its code cannot be detected: the host must pass
// all the words the code reads.
static BOOL ApplyCommand(InkMeterData *pData, int nCode, const InkMeterParams *b, int nColors)
{
    switch (nCode) {
    case IMC_BLACK_SETUP:
        pData->anInk[IMW_BLACK] = 0;
        SetupSelector(pData, b);
        return TRUE;
    case IMC_BLACK_LEVEL:
        pData->anInk[IMW_BLACK] = BlockSlot(b, IMW_BLACK);
        return TRUE;
    case IMC_BLACK_LOW:
        pData->anInk[IMW_BLACK] = IM_LEVEL_LOW;
        return FALSE;
    case IMC_BLACK_EMPTY:
        pData->anInk[IMW_BLACK] = 0;
        return FALSE;
    case IMC_COLOR_SETUP:
        SetupSelector(pData, b);
        SetColors(pData, INKSET_MAX_COLORS, 0);  // all of them, whatever the set
        return TRUE;
    case IMC_COLOR_LEVELS:
        CopyColors(pData, b, nColors);
        return TRUE;
    case IMC_COLOR_LOW:
        if (INKSET_IS_PAIR(pData->anInk[IMW_SELECTOR]))
            CopyColors(pData, b, nColors);
        else
            SetColors(pData, nColors, IM_LEVEL_LOW);
        return TRUE;
    case IMC_COLOR_EMPTY:
        SetColors(pData, nColors, 0);
        return FALSE;
    case IMC_INK_SETUP:
        SetupSelector(pData, b);
        SetSlot(pData, BlockSlot(b, IMW_SELECTOR), 0);
        return TRUE;
    case IMC_INK_LEVEL:
    case IMC_INK_LOW:
        CopySlot(pData, b, pData->anInk[IMW_SELECTOR]);
        return TRUE;
    case IMC_INK_EMPTY:
        SetSlot(pData, pData->anInk[IMW_SELECTOR], 0);
        return FALSE;
    case IMC_SLOT_SETUP:
    case IMC_TANK_SETUP:
        SetupSlot(pData, b);
        return TRUE;
    case IMC_SLOT_LEVEL:
    case IMC_TANK_LEVEL:
        CopySlot(pData, b, pData->nSlot);
        return TRUE;
    case IMC_SLOT_LOW:
    case IMC_TANK_LOW:
        CopySlot(pData, b, pData->nSlot);
        pData->bShowLabel = BLOCK_WORD(b, nOption1);
        return TRUE;
    case IMC_SLOT_EMPTY:
    case IMC_TANK_EMPTY:
        SetSlot(pData, pData->nSlot, 0);
        return FALSE;
    case IMC_HIDE_LABEL:
        pData->bShowLabel = FALSE;
        return FALSE;
    case IMC_SLOT_OVERLAY:
    case IMC_TANK_OVERLAY:
        CopySlot(pData, b, pData->nSlot);
        CopyOverlayFlags(pData, b);
        return TRUE;
    case IMC_BLACK_OVERLAY:
        pData->anInk[IMW_BLACK] = BlockSlot(b, IMW_BLACK);
        CopyOverlayFlags(pData, b);
        return TRUE;
    case IMC_COLOR_OVERLAY:
        CopyColors(pData, b, nColors);
        CopyOverlayFlags(pData, b);
        return TRUE;
    case IMC_SET_BACKCOLOR:
        pData->bOpaque = TRUE;
        pData->crBack = (COLORREF)BlockSlot(b, IMW_BACKCOLOR);
        return FALSE;
    case IMC_GREY_BLACK:
        pData->bGreyBlack = TRUE;
        return FALSE;
    case IMC_TANK_FLAT:
        CopySlot(pData, b, pData->nSlot);
        pData->anInk[IMW_BLACK] = BlockSlot(b, IMW_BLACK);
        CopyOverlayFlags(pData, b);
        pData->bShowLabel = FALSE;
        return TRUE;
    default:  // the blank codes set nothing
        return FALSE;
    }
}

void InkMeterCommand(HWND hwnd, WPARAM code, const InkMeterParams *pBlock)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    // Every code becomes the display code, even those that set nothing. A code wider than 32
    // bits is stored as 0xFFFFFFFF, which like every code above IMC_LAST sets and draws nothing.
    pData->nDispCode = IsWiderThan32Bits(code) ? -1 : (INT)code;
    pData->bEnabled = TRUE;
    int nColors = INKSET_COLORS(pData->anInk[IMW_SELECTOR]);
    if ((UINT)pData->nDispCode > IMC_LAST)
        return;
    if (pBlock == NULL && ReadsBlock(pData, pData->nDispCode))
        return;
    if (ApplyCommand(pData, pData->nDispCode, pBlock, nColors))
        ClampLevels(pData);
}

// QVIMM_SETMODULE: hModule in full for the module words that carry its low half, the later
// setup codes' and the one the record already holds (whose pictures then change). The setup
// codes still choose the module. Returns TRUE (a library without the message returns
// DefWindowProcA's 0).
LRESULT InkMeterSetModule(HWND hwnd, HINSTANCE hModule)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    pData->hInstHost = hModule;
    HINSTANCE hInstRes = ModuleFromWord(pData, (DWORD)(UINT_PTR)pData->hInstRes);
    if (hInstRes != pData->hInstRes && hInstRes == hModule) {
        pData->hInstRes = hInstRes;
        InkMeterInvalidate(hwnd);
    }
    return TRUE;
}

// A transparent control is repainted through its parent, which first paints its own
// background under it (the parent must not clip its children); an opaque one by itself.
void InkMeterInvalidate(HWND hwnd)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    HWND hwndParent = GetParent(hwnd);
    // Without a parent there is no background to show: InvalidateRect with a NULL window
    // would invalidate every window on the desktop.
    if (pData->bOpaque || hwndParent == NULL) {
        InvalidateRect(hwnd, NULL, TRUE);
        return;
    }
    InvalidateInParent(hwnd);
}
