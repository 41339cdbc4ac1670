// Track bar test fixture: the library loaded once, a visible parent window and track bars
// created in it with the library's module handle.
#ifndef QV_TESTS_TBFIXTURE_H
#define QV_TESTS_TBFIXTURE_H

#include <gtest/gtest.h>

#include "trackbar.h"

class TrackBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A borderless child track bar at (x, y) with the given client size.
    HWND Create(int cx, int cy, DWORD dwStyle = 0, int x = 10, int y = 10);
    static TrackBarData *Rec(HWND hwnd) { return GetTrackBarData(hwnd); }
    static LRESULT Cmd(HWND hwnd, UINT code, LPARAM arg) { return SendMessageA(hwnd, WM_USER, code, arg); }

    static HMODULE hLib;
    HWND hParent = NULL;
};

#endif
