// A host whose parent window reacts to the controls' notifications as the test says.
#ifndef QV_TESTS_HOSTILE_FIXTURE_H
#define QV_TESTS_HOSTILE_FIXTURE_H

#include <functional>

#include "testlib.h"

// Track bar commands and key data used here.
#define TB_SETRANGE 0
#define TB_SETPAGESIZE 1
#define TB_SETPOS 2
#define TB_GETPOS 3
#define TB_STEP 7
#define KEY_FIRST 0x00000001
#define KEY_REPEAT 0x40000001

// Client column of a track bar's thumb centre (from its record).
int TrackBarThumbColumn(HWND hwndTrack);
// Puts the cursor at a client point of hwnd.
void CursorToClient(HWND hwnd, int x, int y);

class HostileTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A 200 x 30 track bar (large set) with range 0..10, page size 1, position 5.
    HWND CreateTrackBar();

    // The parent's reaction to WM_COMMAND and WM_HSCROLL (hwnd: the notifying control, found
    // by the test since the classic WM_HSCROLL carries only 16 bits of it).
    std::function<void(UINT msg, WPARAM, LPARAM)> m_onNotify;
    int m_nNotifications = 0;

private:
    static LRESULT CALLBACK ParentProc(HWND, UINT, WPARAM, LPARAM);
    static HostileTest *s_pCurrent;
    WNDPROC m_pfnHost = nullptr;
};

#endif
