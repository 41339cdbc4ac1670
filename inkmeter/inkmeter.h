// The ink meter: its per-window record and the functions that the ink meter's files share. The
// host's side (command codes, parameter block, ink numbers) is the public qvcontrols.h.
#ifndef QV_INKMETER_INKMETER_H
#define QV_INKMETER_INKMETER_H

#include <stddef.h>

#include "drawing.h"
#include "qvlib.h"

// The classification of a display code (value 5 is not used): the gauge of the public code
// table, the ink-set gauge refined by the set into its two-bar and four-bar families.
enum DisplayFamily {
    FAMILY_BLACK_COLUMN = IMG_BLACK_COLUMN,
    FAMILY_MULTI_BAR = IMG_INK_SET,
    FAMILY_PAIR_BAR = 2,
    FAMILY_SLOT_COLUMN = IMG_INK_COLUMN,
    FAMILY_SCALED_COLUMN = IMG_SLOT_COLUMN,
    FAMILY_NONE = IMG_NONE,
    FAMILY_QUAD_BAR = 7,
    FAMILY_TANK = IMG_TANK
};

static inline BOOL IsInkSetFamily(DisplayFamily family)
{
    return family == FAMILY_MULTI_BAR || family == FAMILY_PAIR_BAR || family == FAMILY_QUAD_BAR;
}

// A display code's part in its gauge's row of codes, as the public code table gives it.
enum CodeRole {
    CODE_NONE = IMR_NONE,        // no gauge: the blank and configuring codes, and every code above IMC_LAST
    CODE_SETUP = IMR_SETUP,
    CODE_LEVEL = IMR_LEVEL,
    CODE_LOW = IMR_LOW,          // the low overlay picture
    CODE_EMPTY = IMR_EMPTY,      // the empty overlay picture
    CODE_OVERLAY = IMR_OVERLAY,  // the overlay the host's flags ask for, over the checkered style
    CODE_FLAT = IMR_FLAT         // IMC_TANK_FLAT: the overlay the host's flags ask for, over a grey box
};

// The per-window record, in window extra slot 0.
struct InkMeterData {
    INT anInk[IM_SLOTS];    // [0] ink selector or ink-set code, [1..14] levels in percent
    INT nDispCode;           // wParam of the last WM_USER
    BOOL bEnabled;
    RECT rcClient;           // client rectangle at creation, the gauge geometry's base
    HINSTANCE hInstRes;      // module of the overlay pictures
    CHAR szLabelFace[260];
    signed char nLabelPt;
    INT nSlot;
    INT nHeightPct;
    INT nOverlayId;
    INT cxOverlay;
    INT yLabel;
    INT yOverlay;
    INT nPlacement;
    INT cyFree;
    INT yLevel;
    BOOL bShowLabel;
    INT nCtrlId;
    BOOL bAlignBottom;
    BOOL bOverlayEmpty;
    BOOL bOverlayOn;
    HPALETTE hPalette;
    COLORREF crBack;
    BOOL bOpaque;
    BOOL bGreyBlack;
    // Beyond the commands' record: the extensions' settings.
    HINSTANCE hInstHost;     // the overlay module in full, from QVIMM_SETMODULE
    INT anBarFlag[INKSET_MAX_COLORS];  // QVIM_BAR_... of each bar of an ink set
};

// The 32-bit layout the record has where handles are 32 bits wide.
static_assert(offsetof(InkMeterData, nDispCode) == 256, "record layout");
static_assert(offsetof(InkMeterData, bEnabled) == 260, "record layout");
static_assert(offsetof(InkMeterData, rcClient) == 264, "record layout");
static_assert(offsetof(InkMeterData, hInstRes) == 280, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, szLabelFace) == 284, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, nLabelPt) == 544, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, nSlot) == 548, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, yLevel) == 580, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, hPalette) == 604, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, bGreyBlack) == 616, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, hInstHost) == 620, "record layout");
static_assert(sizeof(HANDLE) != 4 || offsetof(InkMeterData, anBarFlag) == 624, "record layout");
// Where handles are 64 bits wide, each handle (and so the record's size) is aligned to 8 bytes.
static_assert(sizeof(HANDLE) != 8 || offsetof(InkMeterData, szLabelFace) == 288, "record layout");
static_assert(sizeof(HANDLE) != 8 || offsetof(InkMeterData, nSlot) == 552, "record layout");
static_assert(sizeof(HANDLE) != 8 || offsetof(InkMeterData, hPalette) == 608, "record layout");
static_assert(sizeof(HANDLE) != 8 || offsetof(InkMeterData, hInstHost) == 632, "record layout");
static_assert(sizeof(HANDLE) != 8 || offsetof(InkMeterData, anBarFlag) == 640, "record layout");

// What the ink meter keeps from paint to paint, in the record's allocation after the record
// (whose layout stays as it is): its picture and, for the keyed copy, the copy of the screen
// under it. Freed when the control is destroyed.
struct InkMeterKept {
    KeptPicture picture;
    KeptPicture screen;
};
struct InkMeterAllocation {
    InkMeterData data;
    InkMeterKept kept;
};
static inline InkMeterKept &GetInkMeterKept(InkMeterData *pData)
{
    return ((InkMeterAllocation *)pData)->kept;
}

// Record (inkmeter_record.cpp)
InkMeterData *GetInkMeterData(HWND hwnd);
LRESULT InkMeterCreate(HWND hwnd);
void InkMeterDestroy(HWND hwnd);
void InkMeterEnable(HWND hwnd, WPARAM wParam);
void ClampLevels(InkMeterData *pData);

// Commands and the repaint request (inkmeter_command.cpp)
void InkMeterCommand(HWND hwnd, WPARAM code, const InkMeterParams *pBlock);
LRESULT InkMeterSetModule(HWND hwnd, HINSTANCE hModule);
void InkMeterInvalidate(HWND hwnd);

// What a screen reader reads of the control (inkmeter_access.cpp)
void InkMeterAccState(const void *pRecord, struct tagAccState *pState);  // the record's

// Input: the click notification (inkmeter_input.cpp)
void InkMeterClick(HWND hwnd);

// Painting frame (inkmeter_paint.cpp)
void InkMeterPaint(HWND hwnd, HDC hdc);
void CreateGreyPalette(HWND hwnd);
HPALETTE SelectGreyPalette(HWND hwnd, HDC hdc);
// Used by the painter alone; visible for its white-box test (tests/inkmeter).
// The keyed copy of a top-down 32-bit picture of cx by cy pixels (its bits) to (xDest, yDest) of
// hdcDest in one pass over the pixels: the destination's pixels read into a DIB section, the
// picture's other than the key written over them, the result copied back. FALSE, nothing
// drawn, without the bits or where hdcDest maps otherwise than MM_TEXT.
// The copy of the screen is made in `screen`, kept for the next paint.
BOOL MergeKeyed(HDC hdcDest, int xDest, int yDest, const DWORD *pPicture, int cx, int cy, COLORREF crKey,
                KeptPicture &screen);
void TransparentCopy(HDC hdcDest, int xDest, int yDest, HDC hdcSrc, int cx, int cy, COLORREF crKey);

// Display families (inkmeter_family.cpp)
DisplayFamily GetDisplayFamily(const InkMeterData &data);
CodeRole GetCodeRole(const InkMeterData &data);
// The overlay codes draw their gauge checkered (the tank: a checker veil over it).
BOOL IsCheckeredStyle(const InkMeterData &data);
int GetShownLevel(const InkMeterData &data);
int GetBarLevel(const InkMeterData &data, int i);

// Gauge frame (inkmeter_frame.cpp). The pens and brushes of one column or multi-bar gauge, one
// per colour: the paint's system colours (PaintTools) and the gauge's own, made by
// DrawGaugeFrame and deleted by FreeGaugeTools when the gauge is finished.
struct GaugeTools : PaintTools {
    COLORREF crOutline;  // the text colour, or a light one of the checkered style
    COLORREF crWhite, crBack;  // crBack: the background's colour
};
void FreeGaugeTools(GaugeTools &tools);
// Deletes a brush of the caller's, deselecting it first.
void DropBrush(GaugeTools &tools, HBRUSH hBrush);
// A rectangle in the outline pen and the given brush, or a solid one of the given colour.
void FillInBrush(GaugeTools &tools, HBRUSH hBrush, int l, int t, int r, int b);
void FillInColor(GaugeTools &tools, COLORREF cr, int l, int t, int r, int b);
// Makes the gauge's tools, with the outline pen and the face brush selected, then draws the
// frame.
void DrawGaugeFrame(HDC hdc, GaugeTools &tools, InkMeterData &data, RECT &body, int &depthUnit);
// The geometry DrawGaugeFrame draws, computed without drawing: the gauge rectangle, the depth
// unit, the body and its height, the level line, and the free height beside a shortened gauge.
struct GaugeLayout {
    RECT rcGauge;
    int nDepthUnit;
    RECT rcBody;
    int cyBody;
    int yLevel;
    int cyFree;
};
GaugeLayout GetGaugeLayout(const InkMeterData &data);
void GetGaugeBody(const InkMeterData &data, RECT &body, int &depthUnit);
// The row of the level line DrawGaugeFrame draws for this level.
int GetLevelRow(const InkMeterData &data, int nLevel);
void FinishGauge(HWND hwnd, GaugeTools &tools, const RECT &body, int depthUnit, InkMeterData &data);

// Ink colours and checker brushes (inkmeter_colors.cpp)
COLORREF GetInkColor(const InkMeterData &data);
HBRUSH CreateHalftoneBrush();
HBRUSH CreateDarkCheckerBrush(HDC hdc, COLORREF cr);
HBRUSH CreateLightCheckerBrush(HDC hdc, COLORREF cr);

// Layouts (inkmeter_column.cpp, inkmeter_multibar.cpp, inkmeter_tank.cpp)
void DrawColumnGauge(HWND hwnd, HDC hdc, InkMeterData &data);
void DrawMultiBarGauge(HWND hwnd, HDC hdc, InkMeterData &data);
COLORREF GetBarColor(const InkMeterData &data, int i);  // visible for its white-box test
int GetInkSetBars(const InkMeterData &data);
LPCSTR GetBarInkName(const InkMeterData &data, int i);
// Bar i's rectangle in client coordinates, ink and empty part, as the layout draws it.
RECT GetBarRect(const InkMeterData &data, int i);
void DrawTankGauge(HWND hwnd, HDC hdc, InkMeterData &data);

// The extension messages, and the default procedure for every other one (inkmeter_ext.cpp)
LRESULT InkMeterExtension(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Overlay pictures and percent label (inkmeter_overlay.cpp)
void DrawOverlay(HWND hwnd, HDC hdc, RECT rcPlace, int depthUnit, InkMeterData &data);

#endif
