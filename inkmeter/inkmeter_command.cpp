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

// Module handles travel in 32-bit words of the block, on every target.
static HINSTANCE HandleFromWord(DWORD dwWord)
{
    return (HINSTANCE)(UINT_PTR)dwWord;
}

// IMC_SLOT_SETUP and IMC_TANK_SETUP.
static void SetupSlot(InkMeterData *pData, const InkMeterParams *pBlock)
{
    pData->anInk[0] = BlockSlot(pBlock, 0);
    INT nSlot = BLOCK_WORD(pBlock, nSlot);
    SetSlot(pData, nSlot, 0);  // after the selector: a slot of 0 clears it again
    pData->hInstRes = HandleFromWord((DWORD)BLOCK_WORD(pBlock, hInstRes));
    pData->nSlot = nSlot;
    pData->nHeightPct = BLOCK_WORD(pBlock, nHeightPct);
    pData->bAlignBottom = BLOCK_WORD(pBlock, nOption1);
    pData->nCtrlId = BLOCK_WORD(pBlock, nOption2);
}

// Applies one command's row. Returns TRUE when the row ends with ClampLevels.
// The block is read only by the codes that need it; a NULL block reads nothing. A block too
// short for its code cannot be detected: the host must pass all the words the code reads.
static BOOL ApplyCommand(InkMeterData *pData, int nCode, const InkMeterParams *pBlock, int nColors)
{
    const InkMeterParams *b = pBlock;
    switch (nCode) {
    case IMC_BLACK_SETUP:
        if (!b) return FALSE;
        pData->anInk[1] = 0;
        pData->anInk[0] = BlockSlot(b, 0);
        pData->hInstRes = HandleFromWord((DWORD)BlockSlot(b, 1));
        return TRUE;
    case IMC_BLACK_LEVEL:
        if (!b) return FALSE;
        pData->anInk[1] = BlockSlot(b, 1);
        return TRUE;
    case IMC_BLACK_LOW:
        pData->anInk[1] = IM_LEVEL_LOW;
        return FALSE;
    case IMC_BLACK_EMPTY:
        pData->anInk[1] = 0;
        return FALSE;
    case IMC_COLOR_SETUP:
        if (!b) return FALSE;
        pData->anInk[0] = BlockSlot(b, 0);
        pData->hInstRes = HandleFromWord((DWORD)BlockSlot(b, 1));
        for (int i = 2; i <= 7; i++)  // always six, whatever the set
            pData->anInk[i] = 0;
        return TRUE;
    case IMC_COLOR_LEVELS:
        if (!b) return FALSE;
        for (int i = 2; i <= 1 + nColors; i++)
            pData->anInk[i] = BlockSlot(b, i);
        return TRUE;
    case IMC_COLOR_LOW:
        if (INKSET_IS_PAIR(pData->anInk[0])) {
            if (!b) return FALSE;
            for (int i = 2; i <= 1 + nColors; i++)
                pData->anInk[i] = BlockSlot(b, i);
        } else {
            for (int i = 2; i <= 1 + nColors; i++)
                pData->anInk[i] = IM_LEVEL_LOW;
        }
        return TRUE;
    case IMC_COLOR_EMPTY:
        for (int i = 2; i <= 1 + nColors; i++)
            pData->anInk[i] = 0;
        return FALSE;
    case IMC_INK_SETUP:
        if (!b) return FALSE;
        pData->anInk[0] = BlockSlot(b, 0);
        pData->hInstRes = HandleFromWord((DWORD)BlockSlot(b, 1));
        SetSlot(pData, BlockSlot(b, 0), 0);
        return TRUE;
    case IMC_INK_LEVEL:
    case IMC_INK_LOW:
        if (!b) return FALSE;
        CopySlot(pData, b, pData->anInk[0]);
        return TRUE;
    case IMC_INK_EMPTY:
        SetSlot(pData, pData->anInk[0], 0);
        return FALSE;
    case IMC_SLOT_SETUP:
    case IMC_TANK_SETUP:
        if (!b) return FALSE;
        SetupSlot(pData, b);
        return TRUE;
    case IMC_SLOT_LEVEL:
    case IMC_TANK_LEVEL:
        if (!b) return FALSE;
        CopySlot(pData, b, pData->nSlot);
        return TRUE;
    case IMC_SLOT_LOW:
    case IMC_TANK_LOW:
        if (!b) return FALSE;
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
        if (!b) return FALSE;
        CopySlot(pData, b, pData->nSlot);
        pData->bOverlayOn = BLOCK_WORD(b, nOption1);
        pData->bOverlayEmpty = BLOCK_WORD(b, nOption2);
        return TRUE;
    case IMC_BLACK_OVERLAY:
        if (!b) return FALSE;
        pData->anInk[1] = BlockSlot(b, 1);
        pData->bOverlayOn = BLOCK_WORD(b, nOption1);
        pData->bOverlayEmpty = BLOCK_WORD(b, nOption2);
        return TRUE;
    case IMC_COLOR_OVERLAY:
        if (!b) return FALSE;
        for (int i = 2; i <= 1 + nColors; i++)
            pData->anInk[i] = BlockSlot(b, i);
        pData->bOverlayOn = BLOCK_WORD(b, nOption1);
        pData->bOverlayEmpty = BLOCK_WORD(b, nOption2);
        return TRUE;
    case IMC_SET_BACKCOLOR:
        if (!b) return FALSE;
        pData->bOpaque = TRUE;
        pData->crBack = (COLORREF)BlockSlot(b, 0);
        return FALSE;
    case IMC_GREY_BLACK:
        pData->bGreyBlack = TRUE;
        return FALSE;
    case IMC_TANK_FLAT:
        if (!b) return FALSE;
        CopySlot(pData, b, pData->nSlot);
        pData->anInk[1] = BlockSlot(b, 1);
        pData->bOverlayOn = BLOCK_WORD(b, nOption1);
        pData->bOverlayEmpty = BLOCK_WORD(b, nOption2);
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
    int nColors = pData->anInk[0] == INKSET_SIX ? 6 : 5;
    if ((UINT)pData->nDispCode > IMC_LAST)
        return;
    if (ApplyCommand(pData, pData->nDispCode, pBlock, nColors))
        ClampLevels(pData);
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
