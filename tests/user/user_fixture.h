// A plain window class of the test program for the window-manager tests: it records nothing
// itself (tests watch it with MsgRecorder) and answers WM_CREATE with the value in
// g_lCreateResult.
#ifndef QV_TESTS_USER_FIXTURE_H
#define QV_TESTS_USER_FIXTURE_H

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

extern const char *const PLAIN_CLASS;
extern LRESULT g_lCreateResult;

// Messages of interest that PLAIN_CLASS windows received, in order, with the window.
struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
extern std::vector<Seen> g_seen;
extern std::vector<UINT> g_seenFilter;  // messages logged into g_seen

// Registers PLAIN_CLASS (white background brush, CS_HREDRAW | CS_VREDRAW) in the executable.
void RegisterPlainClass();

HWND CreatePlain(HWND hwndParent, int x, int y, int cx, int cy, DWORD dwStyle, int nId = 0,
                 DWORD dwExStyle = 0);

// Destroys the windows a test made and empties the queue.
class UserTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND Top(int x, int y, int cx, int cy, DWORD dwStyle = WS_VISIBLE);

    std::vector<HWND> m_tops;
};

#endif
