// The overlay step that ends every gauge layout: for the low, empty and flagged display codes
// the host's low or empty picture is placed over the gauge (above the level line, under the
// gauge, above a gauge moved to the bottom, or wherever it fits) and drawn through its mask;
// the label codes then add the percent label. Nothing is kept between paints: every
// candidate picture is loaded, measured and released again.
#include "inkmeter_overlay.h"

BOOL IsLowOverlayCode(const InkMeterData &data)
{
    switch (GetCodeRole(data)) {
    case CODE_LOW:
        return TRUE;
    case CODE_FLAT:
        return data.bOverlayOn == 1 && data.bOverlayEmpty == 0;
    default:
        return FALSE;
    }
}

BOOL IsEmptyOverlayCode(const InkMeterData &data)
{
    switch (GetCodeRole(data)) {
    case CODE_EMPTY:
        return TRUE;
    case CODE_FLAT:
        return data.bOverlayOn == 1 && data.bOverlayEmpty != 0;
    default:
        return FALSE;
    }
}

// The codes whose overlay the host switches on with bOverlayOn.
BOOL IsFlaggedOverlayCode(const InkMeterData &data)
{
    CodeRole role = GetCodeRole(data);
    return (role == CODE_OVERLAY || role == CODE_FLAT) && data.bOverlayOn != 0;
}

// The label codes: the low codes of the gauges of one ink and of the pairs of bars.
static BOOL IsLabelCode(const InkMeterData &data)
{
    if (GetCodeRole(data) != CODE_LOW)
        return FALSE;
    switch (GetDisplayFamily(data)) {
    case FAMILY_SLOT_COLUMN: case FAMILY_SCALED_COLUMN: case FAMILY_TANK: case FAMILY_PAIR_BAR:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL OverlayWanted(const InkMeterData &data)
{
    return data.bEnabled != 0 &&
           (IsLowOverlayCode(data) || IsEmptyOverlayCode(data) || IsFlaggedOverlayCode(data));
}

// The first candidate of the overlay that the display code asks for.
int GetOverlayBase(const InkMeterData &data)
{
    if (IsLowOverlayCode(data))
        return IDB_OVERLAY_LOW;
    if (IsEmptyOverlayCode(data))
        return IDB_OVERLAY_EMPTY;
    return data.bOverlayEmpty == 0 ? IDB_OVERLAY_LOW : IDB_OVERLAY_EMPTY;
}

static HBITMAP LoadOverlayBitmap(const InkMeterData &data, int nId)
{
    return LoadBitmapA(data.hInstRes, MAKEINTRESOURCEA(nId));
}

// Whether the chosen picture exists in the host's module; loaded and released at once.
static BOOL OverlayLoadable(const InkMeterData &data)
{
    if (data.nOverlayId == 0)
        return FALSE;
    HBITMAP hbm = LoadOverlayBitmap(data, data.nOverlayId);
    if (!hbm)
        return FALSE;
    DeleteObject(hbm);
    return TRUE;
}

// Takes the first candidate that fits the gauge: its width within P.right and, measuring
// width and height, its height within the room below P's top. When none fits, the smallest
// candidate is used with the side of an earlier selection.
void SelectOverlayImage(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail, int nMode)
{
    int nBase = GetOverlayBase(data);
    for (int i = 0; i < IDB_OVERLAY_CANDIDATES; i++) {
        int nId = IDB_OVERLAY_CANDIDATE(nBase, i);
        HBITMAP hbm = LoadOverlayBitmap(data, nId);
        if (!hbm)
            continue;
        BITMAP bm;
        ZeroMemory(&bm, sizeof bm);
        GetObjectA(hbm, sizeof bm, &bm);
        DeleteObject(hbm);
        if (rcPlace.right < bm.bmWidth)
            continue;
        if (nMode == SEL_WIDTH_HEIGHT && rcAvail.bottom - rcPlace.top - 17 < bm.bmHeight)
            continue;
        data.nOverlayId = nId;
        data.cxOverlay = nMode == SEL_WIDTH ? bm.bmWidth : bm.bmHeight;
        return;
    }
    data.nOverlayId = IDB_OVERLAY_CANDIDATE(nBase, IDB_OVERLAY_CANDIDATES - 1);
}

static BOOL TryPlacement(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail,
                         int depthUnit, int nMode)
{
    SelectOverlayImage(data, rcPlace, rcAvail, nMode);
    if (!OverlayLoadable(data))
        return FALSE;
    return PlaceAboveLevel(data, rcPlace, rcAvail) || PlaceBelowGauge(data, rcPlace, rcAvail) ||
           PlaceAboveGauge(data, rcPlace, rcAvail, depthUnit);
}

// PLACED_ABOVE_LEVEL: label and picture in the empty part of the gauge, above the level line;
// the low picture stands below the label.
BOOL PlaceAboveLevel(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail)
{
    int y0 = rcPlace.top + 2, s = data.cxOverlay;
    if (data.yLevel - y0 < LABEL_CY)
        return FALSE;
    data.yLabel = y0;
    int y = IsLowOverlayCode(data) ? y0 + LABEL_CY : y0;
    if (rcAvail.bottom - y < s)
        return FALSE;
    data.nPlacement = PLACED_ABOVE_LEVEL;
    data.yOverlay = data.bAlignBottom == 1 ? rcAvail.bottom - s : y;
    return TRUE;
}

// PLACED_WINDOW_BOTTOM to PLACED_LOW_PAST_GAUGE: the label goes under the gauge (or under the
// picture), the picture at the top of the gauge, or both at the bottom of the window when the
// gauge is too short.
BOOL PlaceBelowGauge(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail)
{
    int y0 = rcPlace.top + 2, s = data.cxOverlay;
    if (data.bAlignBottom == 1)
        return FALSE;
    if (rcAvail.bottom - rcPlace.bottom < LABEL_CY)
        return FALSE;
    data.yLabel = rcAvail.bottom - LABEL_CY;
    if (rcAvail.bottom - y0 < s + LABEL_CY) {
        if (rcAvail.bottom - rcAvail.top - LABEL_CY < s)
            return FALSE;
        // Written whether or not the gauge leaves room under it.
        data.yOverlay = rcAvail.bottom - LABEL_CY - s;
        data.nPlacement = PLACED_WINDOW_BOTTOM;
        return rcPlace.bottom <= rcAvail.bottom - 17;
    }
    data.yOverlay = y0;
    int yEnd = y0 + s;
    BOOL bRoomForLow = rcAvail.bottom >= yEnd + 2 * LABEL_CY && IsLowOverlayCode(data);
    if (rcPlace.bottom < yEnd) {
        data.yLabel = yEnd;
        data.nPlacement = PLACED_LABEL_UNDER_PICTURE;
        if (bRoomForLow) {
            data.yLabel = yEnd + LABEL_CY;
            data.yOverlay = y0 + LABEL_CY;
            data.nPlacement = PLACED_LOW_LABEL_UNDER_PICTURE;
        }
    } else {
        data.yLabel = rcPlace.bottom + 3;
        data.nPlacement = PLACED_LABEL_UNDER_GAUGE;
        if (bRoomForLow) {
            data.yOverlay = y0 + LABEL_CY;
            if (rcPlace.bottom + 3 < yEnd + LABEL_CY) {
                data.yLabel = yEnd + LABEL_CY;
                data.nPlacement = PLACED_LOW_PAST_GAUGE;
            } else {
                data.nPlacement = PLACED_LOW_LABEL_UNDER_GAUGE;
            }
        }
    }
    return TRUE;
}

// PLACED_LABEL_AT_TOP to PLACED_LABEL_OVER_PICTURE: a gauge moved to the bottom leaves its
// free height above it; the picture goes to the bottom of the window and the label into the
// free height.
BOOL PlaceAboveGauge(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail, int depthUnit)
{
    int d = (3 * depthUnit) / 2, s = data.cxOverlay;
    if (data.bAlignBottom == 0)
        return FALSE;
    if (data.cyFree < LABEL_CY)
        return FALSE;
    data.yLabel = 0;
    if (rcAvail.bottom - rcAvail.top - LABEL_CY < s)
        return FALSE;
    data.nPlacement = PLACED_LABEL_AT_TOP;
    if (rcAvail.bottom > d + s + 17) {
        if (d + 17 < data.cyFree) {
            data.yLabel = d + 2;
            data.nPlacement = PLACED_LABEL_IN_FREE;
        } else if (rcAvail.bottom - s > rcPlace.top - d) {
            data.yLabel = rcPlace.top - d - LABEL_CY;
            data.nPlacement = PLACED_LABEL_OVER_GAUGE;
        } else {
            data.yLabel = rcAvail.bottom - s - LABEL_CY;
            data.nPlacement = PLACED_LABEL_OVER_PICTURE;
        }
    }
    data.yOverlay = rcAvail.bottom - s;
    return TRUE;
}

// PLACED_ALONE_AT_TOP to PLACED_ALONE_UNDER_CAP: the picture alone wherever the window has
// room for it; no label strip.
static BOOL PlaceFallback(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail,
                          int depthUnit)
{
    int y0 = rcPlace.top + 2, d = (3 * depthUnit) / 2, s = data.cxOverlay;
    if (!OverlayLoadable(data))
        return FALSE;
    if (rcAvail.bottom - rcAvail.top < s)
        return FALSE;
    data.yOverlay = 0;
    data.nPlacement = PLACED_ALONE_AT_TOP;
    if (rcAvail.bottom - y0 >= s) {
        data.yOverlay = y0;
        data.nPlacement = PLACED_ALONE_AT_GAUGE;
        if (data.bAlignBottom == 0 && (rcAvail.bottom - rcAvail.top) - y0 - LABEL_CY >= s) {
            data.yOverlay = y0 + LABEL_CY;
            data.nPlacement = PLACED_ALONE_BELOW_STRIP;
            if (IsFlaggedOverlayCode(data) || data.bShowLabel == 0)
                data.yOverlay = y0;
        } else if (rcAvail.bottom - depthUnit - LABEL_CY > s) {
            data.yOverlay = d + rcAvail.top + LABEL_CY;
            data.nPlacement = PLACED_ALONE_UNDER_CAP;
        }
    }
    if (data.bAlignBottom == 1)
        data.yOverlay = rcAvail.bottom - s;
    return TRUE;
}

int PlaceOverlay(HWND hwnd, InkMeterData &data, const RECT &rcPlace, int depthUnit)
{
    RECT rcAvail;
    GetClientRect(hwnd, &rcAvail);
    rcAvail.bottom -= 2;
    data.yLabel = 0;
    data.yOverlay = 0;
    if (data.bShowLabel == 0) {
        // No room for a label is needed: the picture alone, where the fallback puts it.
        SelectOverlayImage(data, rcPlace, rcAvail, SEL_WIDTH);
        if (PlaceFallback(data, rcPlace, rcAvail, depthUnit))
            return PLACE_DONE;
    }
    if (TryPlacement(data, rcPlace, rcAvail, depthUnit, SEL_WIDTH))
        return PLACE_DONE;
    if (TryPlacement(data, rcPlace, rcAvail, depthUnit, SEL_WIDTH_HEIGHT))
        return PLACE_DONE;
    SelectOverlayImage(data, rcPlace, rcAvail, SEL_WIDTH);
    return PlaceFallback(data, rcPlace, rcAvail, depthUnit) ? PLACE_FALLBACK : PLACE_NONE;
}

BOOL LabelWanted(const InkMeterData &data, int nResult)
{
    if (data.bEnabled == 0 || nResult != PLACE_DONE || data.bShowLabel == 0)
        return FALSE;
    return IsLabelCode(data);
}

// The picture's top-left corner, at the right edge of P. Only the shortened column and the
// tank place the picture freely (yOverlay); the other gauges keep it under the cap, one label
// strip lower when a label is shown there.
POINT GetOverlayOrigin(const InkMeterData &data, const RECT &rcPlace, int depthUnit)
{
    int d = (3 * depthUnit) / 2;
    POINT pt;
    pt.x = rcPlace.right - data.cxOverlay;
    DisplayFamily family = GetDisplayFamily(data);
    if (family == FAMILY_SCALED_COLUMN || family == FAMILY_TANK)
        pt.y = data.yOverlay;
    else if (data.bShowLabel != 0 && IsLabelCode(data))
        pt.y = d + 2 + LABEL_CY;
    else
        pt.y = d + 2;
    return pt;
}

// One pass of the masked copy: the S x S top-left block of bitmap nId.
static void DrawOverlayPass(HDC hdc, const InkMeterData &data, POINT pt, int nId, DWORD dwRop)
{
    int s = data.cxOverlay, x = pt.x, y = pt.y;

    HBITMAP hbm = LoadOverlayBitmap(data, nId);
    HDC hdcMem = CreateCompatibleDC(hdc);
    HGDIOBJ hOld = hbm ? SelectObject(hdcMem, hbm) : NULL;
    if (hOld) {
        BitBlt(hdc, x, y, s, s, hdcMem, 0, 0, dwRop);
        SelectObject(hdcMem, hOld);
    }
    DeleteDC(hdcMem);
    if (hbm)
        DeleteObject(hbm);
}

void DrawOverlay(HWND hwnd, HDC hdc, RECT rcPlace, int depthUnit, InkMeterData &data)
{
    if (!OverlayWanted(data))
        return;
    int nResult = PlaceOverlay(hwnd, data, rcPlace, depthUnit);
    if (nResult == PLACE_NONE)
        return;
    // The mask whitens where the picture is opaque, then the picture is ANDed in; where it is
    // transparent both leave the gauge as it is. QVIMS_NOPICTURE keeps the placement, and so
    // the label's place, and leaves the picture out.
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & QVIMS_NOPICTURE)) {
        POINT pt = GetOverlayOrigin(data, rcPlace, depthUnit);
        DrawOverlayPass(hdc, data, pt, data.nOverlayId + IDB_OVERLAY_MASK, MERGEPAINT);
        DrawOverlayPass(hdc, data, pt, data.nOverlayId, SRCAND);
    }
    if (LabelWanted(data, nResult))
        DrawPercentLabel(hwnd, hdc, data, depthUnit, rcPlace);
}
