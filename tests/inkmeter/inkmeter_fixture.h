// Fixture of the ink meter tests: the library loaded once, a parent window that paints a
// position-dependent background (so a transparent copy shows exactly which parent pixel lies
// under each control pixel) and records what the control sends it, and the control in it.
#ifndef QV_TESTS_INKMETER_FIXTURE_H
#define QV_TESTS_INKMETER_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gdiobjects.h"
#include "inkmeter.h"
#include "picture.h"
#include "qvlib.h"
#include "testlib.h"

namespace inkmeter_test {

// Classic system colours, which both targets use (the Wine prefix is set to them).
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHilight = RGB(255, 255, 255);

// The parent's background at a point of its client area.
COLORREF ParentBackground(int x, int y);

struct Notification {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// Pixels read back from a window's client area, row by row.
struct Pixels {
    int cx = 0, cy = 0;
    int ox = 0, oy = 0;  // where pixel (0, 0) lies in the parent's client area
    std::vector<COLORREF> v;
    COLORREF at(int x, int y) const { return v[(size_t)y * cx + x]; }
    // The parent's own background shows at (x, y).
    bool ShowsParent(int x, int y) const { return at(x, y) == ParentBackground(x + ox, y + oy); }
};

Pixels ReadClient(HWND hwnd, int cx, int cy);
uint64_t HashPixels(const Pixels &p);
// The whole picture has the recorded hash; on a mismatch the actual hash and a sketch.
void ExpectPicture(const Pixels &p, uint64_t hash, const char *pszName);
// The pixels in the form of the shared picture support (hash, PNG).
Picture ToPicture(const Pixels &p);
// Character picture of a region, one letter per colour (for failure messages).
std::string Sketch(const Pixels &p, int x0, int y0, int x1, int y1);

class InkMeterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    // A parent of cxParent x cyParent with the control at (x, y) of cx x cy.
    HWND Create(int cx, int cy, int x = 10, int y = 10, int cxParent = 0, int cyParent = 0);
    InkMeterData &Record() const { return *(InkMeterData *)GetWindowLongPtrA(hwndMeter, 0); }
    LRESULT Send(WPARAM code, const InkMeterParams *block);
    // Repaints everything pending (parent first, then the control) and reads the control's
    // pixels as they show in the parent.
    Pixels Paint();
    // What the control sent its parent.
    std::vector<Notification> &Sent();

    static HMODULE hLib;
    HWND hwndParent = NULL;
    HWND hwndMeter = NULL;
    RECT rcMeter = {0, 0, 0, 0};  // the control in parent coordinates
};

}  // namespace inkmeter_test

#endif
