// Fixture of the overlay and label tests: the overlay modules a host may name, a sentinel
// surface to draw on, a window that only lends its client size, records as a new control has
// them, and reference pictures (the host's bitmaps, the masked copy, a label strip) to
// compare painted pixels with.
#ifndef QV_TESTS_OVERLAY_FIXTURE_H
#define QV_TESTS_OVERLAY_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>

#include "inkmeter_fixture.h"
#include "inkmeter_overlay.h"

namespace overlay_test {

using inkmeter_test::Pixels;
using inkmeter_test::kBlack;
using inkmeter_test::kFace;
using inkmeter_test::kWhite;

// What no drawing step paints: a surface still showing it was left alone there.
constexpr COLORREF kSentinel = RGB(10, 20, 30);

// qvoverlay: the low and empty pictures with masks at 32, 24, 16 and 12 pixels square.
HMODULE OverlayModule();
// qvnopics: a module without 15000..15015 (it holds 14999 and 15016, next to them).
HMODULE NoPicturesModule();
// qvoddpics: 15000 missing; 15004 34 x 42, 15008 24 x 20, 15012 12 x 12; no masks.
HMODULE OddPicturesModule();
// qvlowpics: the pictures of qvoverlay in a module that Windows builds link at an image base
// below 4 GB, where a 64-bit process loads it: its handle fits in a block word.
HMODULE LowPicturesModule();

// A 32-bit surface selected into a memory DC, filled with the sentinel.
class Surface {
public:
    Surface(int cx, int cy);
    ~Surface();
    HDC dc() const { return hdc_; }
    void Fill(COLORREF cr);
    Pixels Read() const;

private:
    int cx_, cy_;
    HDC hdc_;
    HBITMAP hbm_;
    HGDIOBJ hOld_;
    uint32_t *pvBits_;
};

// A window of the given client size: the overlay code reads the current client rectangle.
class PlainWindow {
public:
    PlainWindow(int cx, int cy);
    ~PlainWindow();
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_;
};

// A record as a freshly created control has it, with the display code and the module.
InkMeterData NewRecord(int code, HMODULE hRes, int cx = 70, int cy = 100);

// Bitmap nId of a module as GDI loads it, read through a memory DC.
Pixels LoadPicture(HMODULE h, int nId);
// The masked copy of the overlay: D = (D | ~mask) & picture on the s x s square at (x, y).
void Compose(Pixels &dst, const Pixels &picture, const Pixels &mask, int x, int y, int s);
// The copy of src into dst at (x, y), clipped to dst.
void Paste(Pixels &dst, const Pixels &src, int x, int y);
// A label strip of cx x 15 as the label should look: "text" in Arial of the given point size,
// centred at the top, on white with black text (narrow) or in the system's button face and
// window text colours (wide).
Pixels RenderLabel(const char *text, int cx, int nPoints, int nForm);
// Pixels of a uniform colour.
Pixels Uniform(int cx, int cy, COLORREF cr);

// Equal pictures, or the count and first positions of the differences.
::testing::AssertionResult SamePixels(const Pixels &expected, const Pixels &actual);

}  // namespace overlay_test

#endif
