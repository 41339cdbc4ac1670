// The ink meter's extension messages (QVM_FIRST on): what a host reads back, and the settings
// that no WM_USER command has. Every other message goes on to the default procedure.
#include "inkmeter.h"

static LRESULT GetState(const InkMeterData *pData, QvInkMeterState *pState)
{
    // The size check comes before the first write, so a null or too small block is left untouched.
    // A larger one passes, with only the members below filled in.
    if (pState == NULL || pState->cbSize < sizeof(QvInkMeterState))
        return FALSE;
    pState->nDispCode = pData->nDispCode;
    pState->bEnabled = pData->bEnabled;
    // The full handle, not the 32-bit word that a setup block carries.
    pState->hInstRes = pData->hInstRes;
    pState->nSlot = pData->nSlot;
    pState->nHeightPct = pData->nHeightPct;
    pState->bAlignBottom = pData->bAlignBottom;
    pState->nCtrlId = pData->nCtrlId;
    pState->bShowLabel = pData->bShowLabel;
    pState->bOverlayOn = pData->bOverlayOn;
    pState->bOverlayEmpty = pData->bOverlayEmpty;
    pState->bOpaque = pData->bOpaque;
    pState->crBack = pData->crBack;
    pState->bGreyBlack = pData->bGreyBlack;
    for (int i = 0; i < IM_SLOTS; i++)
        pState->anInk[i] = pData->anInk[i];
    return TRUE;
}

static LRESULT SetBarFlag(HWND hwnd, InkMeterData *pData, WPARAM wBar, LPARAM lFlag)
{
    // Both tests are unsigned: a flag of -1 becomes the largest UINT_PTR and is refused. The bar
    // is checked against the array's size, not the current ink set's bar count.
    if (wBar >= INKSET_MAX_COLORS || (UINT_PTR)lFlag > QVIM_BAR_EMPTY)
        return FALSE;
    pData->anBarFlag[wBar] = (INT)lFlag;
    InkMeterInvalidate(hwnd);
    return TRUE;
}

LRESULT InkMeterExtension(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    switch (msg) {
    case QVM_GETVERSION:
        return QV_VERSION;
    case QVIMM_GETLEVEL:
        // Word 0 is readable too and holds the selector, not a level. A result of 0 can also mean
        // an index out of range.
        return wParam < IM_SLOTS ? pData->anInk[wParam] : 0;
    case QVIMM_GETSTATE:
        return GetState(pData, (QvInkMeterState *)lParam);
    case QVIMM_SETMODULE:
        return InkMeterSetModule(hwnd, (HINSTANCE)lParam);
    case QVIMM_SETBARFLAG:
        return SetBarFlag(hwnd, pData, wParam, lParam);
    case QVIMM_GETBARFLAG:
        // An index out of range reads the same as an unflagged bar.
        return wParam < INKSET_MAX_COLORS ? pData->anBarFlag[wParam] : QVIM_BAR_NORMAL;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}
