// What changes a client hears of: the controls' descriptions compared before and after a
// change, the WinEvents for what differs, and the name change of WM_SETTEXT.
#include "accessible.h"
#include "qvlib.h"

void AccDescribe(const ControlClass *pClass, const void *pRecord, BOOL bWindowEnabled, AccState *pState)
{
    pClass->pfnDescribe(pRecord, pState);
    // A disabled window takes no input, whatever the control last drew (a host command may
    // draw an ink meter enabled again while its window stays disabled).
    if (!bWindowEnabled) {
        pState->dwState = (pState->dwState & ~(DWORD)STATE_SYSTEM_FOCUSABLE) | STATE_SYSTEM_UNAVAILABLE;
        pState->dwChildState |= STATE_SYSTEM_UNAVAILABLE;
    }
}

void AccChangeBegin(const ControlClass *pClass, const void *pRecord, BOOL bWindowEnabled, AccChange *pChange)
{
    pChange->pRecord = pRecord;
    if (pRecord != NULL)
        AccDescribe(pClass, pRecord, bWindowEnabled, &pChange->before);
}

void AccChangeEnd(HWND hwnd, const ControlClass *pClass, const AccChange *pChange)
{
    AccState after;
    if (pChange->pRecord == NULL || GetControlRecord(hwnd, pClass->nKind) != pChange->pRecord)
        return;
    AccDescribe(pClass, pChange->pRecord, IsWindowEnabled(hwnd), &after);
    AccNotifyChanges(hwnd, &pChange->before, &after);
}

// Compares the text before and after the default procedure stores it. The comparison reads the
// text through the default procedure itself, so no message reaches the control's subclasses.
LRESULT AccSetText(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    LPCSTR pszNew = (LPCSTR)lParam;
    int cchOld = (int)DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0);
    BOOL bChanged = TRUE;
    if (pszNew != NULL && cchOld == lstrlenA(pszNew)) {
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)cchOld + 1);
        LPSTR pszOld = hMem ? (LPSTR)GlobalLock(hMem) : NULL;
        if (pszOld != NULL) {
            DefWindowProcA(hwnd, WM_GETTEXT, (WPARAM)cchOld + 1, (LPARAM)pszOld);
            bChanged = lstrcmpA(pszOld, pszNew) != 0;
            GlobalUnlock(hMem);
        }
        if (hMem)
            GlobalFree(hMem);
    } else if (pszNew == NULL) {
        bChanged = cchOld != 0;
    }
    LRESULT lResult = DefWindowProcA(hwnd, WM_SETTEXT, wParam, lParam);
    if (lResult && bChanged)
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    return lResult;
}

static BOOL SameChildren(const AccState *a, const AccState *b)
{
    if (a->nChildren != b->nChildren)
        return FALSE;
    for (int i = 0; i < a->nChildren; i++)
        if (lstrcmpA(a->apszChildName[i], b->apszChildName[i]) != 0)
            return FALSE;
    return TRUE;
}

void AccNotifyChanges(HWND hwnd, const AccState *pBefore, const AccState *pAfter)
{
    if (pBefore->dwState != pAfter->dwState)
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (pBefore->nDescription != pAfter->nDescription)
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (pBefore->bHasValue != pAfter->bHasValue ||
        (pAfter->bHasValue && (pBefore->nValue != pAfter->nValue || pBefore->bPercent != pAfter->bPercent)))
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
    if (!SameChildren(pBefore, pAfter)) {
        NotifyWinEvent(EVENT_OBJECT_REORDER, hwnd, OBJID_CLIENT, CHILDID_SELF);
        return;
    }
    for (int i = 0; pAfter->bChildValues && i < pAfter->nChildren; i++)
        if (pBefore->anChildLevel[i] != pAfter->anChildLevel[i])
            NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT, i + 1);
}
