// The ink meter's record: creation with its defaults and its grey palette, destruction,
// WM_ENABLE and the clamping of the levels.
#include "inkmeter.h"

InkMeterData *GetInkMeterData(HWND hwnd)
{
    return (InkMeterData *)GetRecord(hwnd);
}

// Returns what WM_CREATE returns: -1 fails the creation when the record cannot be had.
LRESULT InkMeterCreate(HWND hwnd)
{
    InkMeterData *pData = (InkMeterData *)CreateRecord(hwnd, sizeof(InkMeterAllocation));
    if (pData == NULL)
        return -1;
    // The record comes zero-filled (levels, display code, flags, no palette): only the other
    // defaults are set.
    pData->nCtrlId = IM_NO_CTRLID;
    pData->bEnabled = TRUE;
    pData->bShowLabel = TRUE;
    pData->crBack = IM_CLR_KEY;  // transparent until the host sets a colour
    GetClientRect(hwnd, &pData->rcClient);
    ClampLevels(pData);
    CreateGreyPalette(hwnd);
    return 0;
}

void InkMeterDestroy(HWND hwnd)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    if (pData == NULL)  // WM_CREATE failed before storing a record
        return;
    if (pData->hPalette != NULL)
        DeleteObject(pData->hPalette);
    FreeKeptPicture(GetInkMeterKept(pData).picture);
    FreeKeptPicture(GetInkMeterKept(pData).screen);
    FreeRecord(hwnd, pData);
}

void InkMeterEnable(HWND hwnd, WPARAM wParam)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    pData->bEnabled = EnableFlag(wParam);  // any nonzero value counts as enabled
    if (pData->bEnabled == 0) {
        for (int i = IM_FIRST_LEVEL; i <= IM_LAST_LEVEL; i++)
            pData->anInk[i] = 0;
    }
    InkMeterInvalidate(hwnd);
}

void ClampLevels(InkMeterData *pData)
{
    for (int i = IM_FIRST_LEVEL; i <= IM_LAST_LEVEL; i++) {
        if (pData->anInk[i] > IM_LEVEL_FULL)
            pData->anInk[i] = IM_LEVEL_FULL;
        else if (pData->anInk[i] < 0)
            pData->anInk[i] = 0;
    }
}
