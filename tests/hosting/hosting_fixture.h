// The parent window of the hosting tests: a popup of a class of the test program's own, whose
// procedure records WM_SIZE and WM_MOVE while a recorder is set.
#ifndef QV_TESTS_HOSTING_FIXTURE_H
#define QV_TESTS_HOSTING_FIXTURE_H

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

extern const char *const HOSTING_CLASS;

// WM_SIZE and WM_MOVE as a window of HOSTING_CLASS received them.
typedef std::vector<std::pair<UINT, LPARAM>> SizeMoveLog;
void RecordSizeMove(SizeMoveLog *pLog);  // NULL stops recording

class HostingTest : public ::testing::Test {
protected:
    explicit HostingTest(RECT rcParent) : m_rcParent(rcParent) {}
    void SetUp() override;
    void TearDown() override;

    RECT m_rcParent;  // screen position and size of the parent
    HWND m_hwndParent = nullptr;
};

#endif
