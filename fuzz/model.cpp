// The model of what the host has set (model.h).
#include "model.h"

#include <qvcontrols.h>

// Values are signed 32-bit words (LONG): a maximum below the minimum holds no value but the
// minimum, however far below it lies.
bool TrackInRange(const TrackModel &m, uint32_t nValue)
{
    return (int32_t)m.nMin <= (int32_t)nValue && (int32_t)nValue <= (int32_t)m.nMax;
}

// A range change keeps the position relative to the minimum; an empty range becomes 0..1.
static void SetRange(TrackModel &m, uint32_t nMin, uint32_t nMax)
{
    uint32_t nRel = m.nPos - m.nMin;
    if (nMin == nMax) {
        nMin = 0;
        nMax = 1;
    }
    m.nMin = nMin;
    m.nMax = nMax;
    m.nPos = nMin + nRel;
    m.bMarkKnown = false;
}

// The code is compared in full; the argument is a 32-bit word (the low half of a wider LPARAM).
Expected TrackCommand(TrackModel &m, WPARAM code, LPARAM lParam)
{
    Expected e;
    uint32_t v = (uint32_t)lParam;
    switch (code) {
    case TBC_SETRANGE:
        SetRange(m, LOWORD(v), HIWORD(v));
        break;
    case TBC_SETPOS:
        m.nPos = TrackInRange(m, v) ? v : m.nMin;
        m.bPosKnown = true;
        break;
    case TBC_GETPOS:
        e.bResultKnown = m.bPosKnown;
        e.lResult = (LRESULT)(LONG)m.nPos;
        break;
    case TBC_SETMARK:
        e.lResult = TrackInRange(m, v) ? 1 : 0;
        m.nMark = v;
        m.bMark = e.lResult && v != m.nMin;  // a mark on the minimum is the minimum's tick
        m.bMarkKnown = true;
        break;
    case TBC_SETPAGESIZE:
        m.nPage = v;
        break;
    case TBC_SETTICKS:
        m.nTicks = v;
        break;
    case TBC_SETTICKFREQ:
        m.nTickFreq = v;
        break;
    case TBC_STEP: {
        if (v != TBSTEP_TOWARD_MIN && v != TBSTEP_TOWARD_MAX)
            break;
        // One value toward the end asked for, nothing at that end. A position the range no
        // longer holds (after a range change), a range below its minimum, or a thumb that may
        // be held, moves as the model cannot tell: it stops following the position.
        if (!m.bPosKnown || m.bMayDrag || !TrackInRange(m, m.nPos)) {
            e.nNotify = MODEL_NOTIFY_UNKNOWN;
            m.bPosKnown = false;
            break;
        }
        uint32_t nEnd = v == TBSTEP_TOWARD_MAX ? m.nMax : m.nMin;
        if (m.nPos != nEnd) {
            m.nPos += v == TBSTEP_TOWARD_MAX ? 1 : (uint32_t)-1;
            e.nNotify = 1;
        }
        break;
    }
    case TBC_SETRANGEMAX:
        SetRange(m, m.nMin, v);
        break;
    case TBC_GETRANGEMAX:
        e.lResult = (LRESULT)(LONG)m.nMax;
        break;
    case TBC_SETNOTIFYSTYLE:
        m.bAlt = true;
        break;
    default:  // codes without a command
        break;
    }
    return e;
}

Expected MeterCommand(MeterModel &m, WPARAM code, const INT *pBlock)
{
    m.nDispCode = (INT)code;
    m.bDispKnown = (UINT)code == code;
    m.bEnabled = true;
    if (pBlock && (code == IMC_SLOT_SETUP || code == IMC_TANK_SETUP))
        m.nCtrlId = pBlock[IMW_OPTION2];
    return Expected();
}

void TrackEnable(TrackModel &m, WPARAM wParam)
{
    m.bEnabled = wParam != 0;
}

void MeterEnable(MeterModel &m, WPARAM wParam)
{
    m.bEnabled = wParam != 0;
}

void TrackNotification(const TrackModel &m, HWND hwnd, uint32_t nPos, WPARAM &wParam, LPARAM &lParam)
{
    WORD wPos = (WORD)nPos;
    if (m.bAlt) {
        wParam = MAKEWPARAM(wPos, TBN_ALTLAYOUT);
        lParam = (LPARAM)hwnd;
    } else {
        wParam = 0;
        lParam = MAKELPARAM(wPos, LOWORD((UINT_PTR)hwnd));
    }
}

void TrackStdNotification(HWND hwnd, uint32_t nPos, WORD wCode, WPARAM &wParam, LPARAM &lParam)
{
    WORD wPos = (wCode == TB_THUMBTRACK || wCode == TB_THUMBPOSITION) ? (WORD)nPos : 0;
    wParam = MAKEWPARAM(wCode <= TB_ENDTRACK ? wCode : (WORD)~wCode, wPos);
    lParam = (LPARAM)hwnd;
}
