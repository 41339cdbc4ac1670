// Track bar test fixture: the library and a host window (400 x 100) from the test support,
// track bars created in it, their records read through slot 0.
#ifndef QV_TESTS_TBFIXTURE_H
#define QV_TESTS_TBFIXTURE_H

#include <gtest/gtest.h>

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

#endif
