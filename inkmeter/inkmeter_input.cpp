// The ink meter's input: a left click tells the parent, once the host has set a control ID.
#include "inkmeter.h"

void InkMeterClick(HWND hwnd)
{
    InkMeterData *pData = GetInkMeterData(hwnd);
    if (pData->nCtrlId == IM_NO_CTRLID)
        return;
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(LOWORD(pData->nCtrlId), IMN_CLICKED), (LPARAM)hwnd);
}
