// The overlay pictures laid over the ink meter's gauge and the percent label beside them:
// what the overlay and label files share. The pictures come from the host's module hInstRes.
#ifndef QV_INKMETER_OVERLAY_H
#define QV_INKMETER_OVERLAY_H

#include "inkmeter.h"

// Height of the percent-label strip, and the room a strategy keeps for it.
#define LABEL_CY 15

// How SelectOverlayImage measures a candidate.
#define SEL_WIDTH 0         // the width must fit P; the side is the width
#define SEL_WIDTH_HEIGHT 1  // the height must fit below P's top too; the side is the height

// Results of PlaceOverlay.
#define PLACE_DONE 0      // placed; the label may follow
#define PLACE_FALLBACK 1  // placed by the last fallback only: picture, never a label
#define PLACE_NONE 2      // nothing fits: neither picture nor label

// The placement cases, in nPlacement: where the strategy that succeeded put the picture and
// the label strip (Y0 is two rows below the gauge body's top, S the picture's side; a picture
// of the low overlay leaves room for the label above it).
#define PLACED_ABOVE_LEVEL 0            // both above the level line: label at Y0, picture under it
#define PLACED_WINDOW_BOTTOM 11         // both at the window's bottom, the label lowest
#define PLACED_LABEL_UNDER_PICTURE 12   // picture at Y0, the label under it (a short gauge)
#define PLACED_LABEL_UNDER_GAUGE 13     // picture at Y0, the label under the gauge
#define PLACED_LOW_LABEL_UNDER_PICTURE 14  // as 12, the low picture a strip lower
#define PLACED_LOW_LABEL_UNDER_GAUGE 15    // as 13, the low picture a strip lower
#define PLACED_LOW_PAST_GAUGE 16        // as 15, the picture ending below the gauge: label under it
#define PLACED_LABEL_AT_TOP 21          // a gauge at the bottom: picture at the window's bottom,
                                        // the label at the window's top
#define PLACED_LABEL_IN_FREE 23         // ... the label below the height of a cap
#define PLACED_LABEL_OVER_GAUGE 24      // ... the label just above the gauge's cap
#define PLACED_LABEL_OVER_PICTURE 25    // ... the label just above the picture
#define PLACED_ALONE_AT_TOP 31          // the last fallback, no label: the window's top
#define PLACED_ALONE_AT_GAUGE 32        // ... at Y0
#define PLACED_ALONE_BELOW_STRIP 33     // ... a strip below Y0 (at Y0 when no label is shown)
#define PLACED_ALONE_UNDER_CAP 34       // ... a strip below the height of a cap

// The two forms of the label strip, and the dimension FitLabelFont fits.
#define LABEL_NARROW 0  // white strip inside the gauge, beside the picture
#define LABEL_WIDE 1    // strip across the window in the button face colour
#define FIT_WIDTH 0
#define FIT_HEIGHT 1

// What the overlay asks for, also read by the accessible object (inkmeter_overlay.cpp).
BOOL OverlayWanted(const InkMeterData &data);
int GetOverlayBase(const InkMeterData &data);

// The percent label, drawn by the overlay step (inkmeter_label.cpp): the strip in its form,
// built off screen as rcStrip and copied to (xDest, yDest) of the gauge picture.
struct LabelStrip {
    int nForm;  // LABEL_NARROW or LABEL_WIDE
    RECT rcStrip;
    int xDest, yDest;
};
LabelStrip GetLabelStrip(HWND hwnd, const InkMeterData &data, int depthUnit, const RECT &rcPlace);
void DrawPercentLabel(HWND hwnd, HDC hdc, InkMeterData &data, int depthUnit, RECT rcPlace);

// The steps of the placement (inkmeter_overlay.cpp) and of the label (inkmeter_label.cpp),
// called one by one by their white-box tests (tests/overlay).
BOOL IsLowOverlayCode(const InkMeterData &data);
BOOL IsEmptyOverlayCode(const InkMeterData &data);
BOOL IsFlaggedOverlayCode(const InkMeterData &data);
void SelectOverlayImage(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail, int nMode);
BOOL PlaceAboveLevel(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail);
BOOL PlaceBelowGauge(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail);
BOOL PlaceAboveGauge(InkMeterData &data, const RECT &rcPlace, const RECT &rcAvail, int depthUnit);
int PlaceOverlay(HWND hwnd, InkMeterData &data, const RECT &rcPlace, int depthUnit);
POINT GetOverlayOrigin(const InkMeterData &data, const RECT &rcPlace, int depthUnit);
BOOL LabelWanted(const InkMeterData &data, int nResult);
void FitLabelFont(HDC hdc, const RECT &rcStrip, InkMeterData &data, LPCSTR pszText, int nDim);
HFONT CreateLabelFont(HDC hdc, LPCSTR pszFace, int nPoints, int nStyle);

#endif
