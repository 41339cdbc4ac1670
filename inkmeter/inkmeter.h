// The ink meter: its per-window record, the host's parameter block, the command codes and the
// functions that the ink meter's files share.
#ifndef QV_INKMETER_INKMETER_H
#define QV_INKMETER_INKMETER_H

#include <stddef.h>
#include <windows.h>

// Transparency key of the off-screen picture and the default background colour: pixels of this
// colour show the parent's background.
#define CLR_KEY RGB(0, 128, 128)

// WM_USER command codes (wParam). Each code also becomes the display code.
#define IMC_BLACK_SETUP 0
#define IMC_BLACK_LEVEL 1
#define IMC_BLACK_LOW 2
#define IMC_BLACK_EMPTY 3
#define IMC_BLANK4 4
#define IMC_COLOR_SETUP 5
#define IMC_COLOR_LEVELS 6
#define IMC_COLOR_LOW 7
#define IMC_COLOR_EMPTY 8
#define IMC_INK_SETUP 9
#define IMC_INK_LEVEL 10
#define IMC_INK_LOW 11
#define IMC_INK_EMPTY 12
#define IMC_SLOT_SETUP 13
#define IMC_SLOT_LEVEL 14
#define IMC_SLOT_LOW 15
#define IMC_SLOT_EMPTY 16
#define IMC_HIDE_LABEL 17
#define IMC_SLOT_OVERLAY 18
#define IMC_BLACK_OVERLAY 19
#define IMC_COLOR_OVERLAY 20
#define IMC_BLANK21 21
#define IMC_BLANK22 22
#define IMC_BLANK23 23
#define IMC_BLANK24 24
#define IMC_BLANK25 25
#define IMC_SET_BACKCOLOR 26
#define IMC_GREY_BLACK 27
#define IMC_TANK_SETUP 28
#define IMC_TANK_LEVEL 29
#define IMC_TANK_LOW 30
#define IMC_TANK_EMPTY 31
#define IMC_TANK_OVERLAY 32
#define IMC_TANK_FLAT 33
#define IMC_LAST IMC_TANK_FLAT

// Size of the ink table; slots 1 to 14 are levels in percent.
#define INK_SLOTS 64
#define INK_FIRST_LEVEL 1
#define INK_LAST_LEVEL 14

// The classification of a display code (value 5 is not used).
enum DisplayFamily {
    FAMILY_BLACK_COLUMN = 0,
    FAMILY_MULTI_BAR = 1,
    FAMILY_PAIR_BAR = 2,
    FAMILY_SLOT_COLUMN = 3,
    FAMILY_SCALED_COLUMN = 4,
    FAMILY_NONE = 6,
    FAMILY_QUAD_BAR = 7,
    FAMILY_TANK = 8
};

// The per-window record, in window extra slot 0.
struct InkMeterData {
    INT anInk[INK_SLOTS];    // [0] ink selector or ink-set code, [1..14] levels in percent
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
static_assert(sizeof(HANDLE) != 4 || sizeof(InkMeterData) == 620, "record layout");

// The host's parameter block: 32-bit words 0 to 68; words 0 to 63 mirror anInk by index.
struct InkMeterParams {
    INT anInk[INK_SLOTS];  // words 0..63; word 0 is also the COLORREF of IMC_SET_BACKCOLOR,
                           // word 1 the 32-bit module handle of the setup codes 0, 5 and 9
    DWORD hInstRes;        // word 64: 32-bit module handle of the overlay pictures
    INT nSlot;             // word 65
    INT nHeightPct;        // word 66
    INT nOption1;          // word 67
    INT nOption2;          // word 68
};

static_assert(sizeof(INT) == 4 && sizeof(DWORD) == 4, "32-bit words");
static_assert(offsetof(InkMeterParams, anInk) == 0, "block layout");
static_assert(offsetof(InkMeterParams, hInstRes) == 64 * 4, "block layout");
static_assert(offsetof(InkMeterParams, nSlot) == 65 * 4, "block layout");
static_assert(offsetof(InkMeterParams, nHeightPct) == 66 * 4, "block layout");
static_assert(offsetof(InkMeterParams, nOption1) == 67 * 4, "block layout");
static_assert(offsetof(InkMeterParams, nOption2) == 68 * 4, "block layout");
static_assert(sizeof(InkMeterParams) == 69 * 4, "block layout");

// Record (inkmeter_record.cpp)
InkMeterData *GetInkMeterData(HWND hwnd);
LRESULT InkMeterCreate(HWND hwnd);
void InkMeterDestroy(HWND hwnd);
void InkMeterEnable(HWND hwnd, WPARAM wParam);
void ClampLevels(InkMeterData *pData);

// Commands and notification (inkmeter_command.cpp)
void InkMeterCommand(HWND hwnd, WPARAM code, const InkMeterParams *pBlock);
void InkMeterClick(HWND hwnd);
void InkMeterInvalidate(HWND hwnd);

// Painting frame (inkmeter_paint.cpp)
void PaintBackground(HDC hdc, RECT rc, InkMeterData *pData);
void CreateGreyPalette(HWND hwnd);
HPALETTE SelectGreyPalette(HWND hwnd, HDC hdc);
void TransparentCopy(HDC hdcDest, int xDest, int yDest, HDC hdcSrc, int cx, int cy, COLORREF crKey);

// Display families (inkmeter_family.cpp)
DisplayFamily GetDisplayFamily(const InkMeterData &data);
int GetShownLevel(const InkMeterData &data);
int GetLevelAt(const InkMeterData &data, int nIndex);
int GetBarLevel(const InkMeterData &data, int i);

// Gauge frame (inkmeter_frame.cpp)
HPEN CreateOutlinePen(const InkMeterData &data, BOOL bCheckered);
void DrawGaugeFrame(HDC hdc, InkMeterData &data, RECT &body, int &depthUnit);
void FinishGauge(HWND hwnd, HDC hdc, const RECT &body, int depthUnit, InkMeterData &data);

// Ink colours and checker brushes (inkmeter_colors.cpp)
COLORREF GetInkColor(const InkMeterData &data);
HBRUSH CreateHalftoneBrush();
HBRUSH CreateDarkCheckerBrush(HDC hdc, COLORREF cr);
HBRUSH CreateLightCheckerBrush(HDC hdc, COLORREF cr);

// Layouts (inkmeter_column.cpp, inkmeter_multibar.cpp, inkmeter_tank.cpp)
void DrawColumnGauge(HWND hwnd, HDC hdc, InkMeterData &data);
void DrawMultiBarGauge(HWND hwnd, HDC hdc, InkMeterData &data);
COLORREF GetBarColor(const InkMeterData &data, int i);
int GetInkSetBars(const InkMeterData &data);
LPCSTR GetBarInkName(const InkMeterData &data, int i);
void DrawTankGauge(HWND hwnd, HDC hdc, InkMeterData &data);

// Overlay pictures and percent label (inkmeter_overlay.cpp)
void DrawOverlay(HWND hwnd, HDC hdc, RECT rcPlace, int depthUnit, InkMeterData &data);

// Small GDI steps (inkmeter_draw.cpp): each restores the DC's selection before it returns.
void DrawLine(HDC hdc, int x0, int y0, int x1, int y1);
void DrawLineInColor(HDC hdc, COLORREF cr, int x0, int y0, int x1, int y1);
void DrawRectInColors(HDC hdc, HPEN hPen, HBRUSH hBrush, int l, int t, int r, int b);
void DrawPolygonInBrush(HDC hdc, HBRUSH hBrush, const POINT *apt, int nPoints);

#endif
