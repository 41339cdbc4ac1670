// Track bar test fixture: the library and a host window (400 x 100) from the test support,
// track bars created in it, their records read through slot 0.
#ifndef QV_TESTS_TBFIXTURE_H
#define QV_TESTS_TBFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testlib.h"
#include "trackbar.h"

class TrackBarTest : public HostTest {
protected:
    void SetUp() override;

    // A borderless child track bar at (x, y) of the host with the given client size.
    HWND Create(int cx, int cy, DWORD dwStyle = 0, int x = 10, int y = 10);
    static TrackBarData *Rec(HWND hwnd) { return GetTrackBarData(hwnd); }
    static LRESULT Cmd(HWND hwnd, UINT code, LPARAM arg) { return SendMessageA(hwnd, WM_USER, code, arg); }
};

// The colour of the host around the controls in the painting tests: nothing of the track
// bar's picture has it.
#define CLR_SENTINEL RGB(255, 0, 255)

// A screen pixel as a character: '.' the track bar's background RGB(0, 128, 128), 'S' button
// shadow, 'H' button highlight, 'T' window text, 'F' button face, '*' the background inverted
// by the focus rectangle, 'x' the sentinel, '?' anything else.
char PixelChar(COLORREF cr);
// What the screen shows of hwnd's client rectangle (x0, y0, cx, cy), one string per row.
std::vector<std::string> ScreenArt(HWND hwnd, int x0, int y0, int cx, int cy);
// Compares the screen at (x0, y0) with the rows given; on a mismatch shows both.
void ExpectArt(HWND hwnd, int x0, int y0, const std::vector<std::string> &want, const char *what);

#endif
