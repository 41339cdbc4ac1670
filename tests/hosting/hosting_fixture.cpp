/*
 * Gives the tests derived from HostingTest a popup parent created in SetUp and destroyed in
 * TearDown, and logs the sizes and moves of its class's windows into a vector the test lends
 * through RecordSizeMove.
 */
#include "hosting_fixture.h"

const char *const HOSTING_CLASS = "QvHostingTest";

namespace {

SizeMoveLog *g_pLog;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (g_pLog && (msg == WM_SIZE || msg == WM_MOVE))
        g_pLog->push_back({msg, lParam});
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RecordSizeMove(SizeMoveLog *pLog)
{
    g_pLog = pLog;
}

void HostingTest::SetUp()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = HOSTING_CLASS;
    RegisterClassA(&wc);
    m_hwndParent = CreateWindowExA(0, HOSTING_CLASS, "", WS_POPUP, m_rcParent.left, m_rcParent.top,
                                   m_rcParent.right - m_rcParent.left, m_rcParent.bottom - m_rcParent.top,
                                   NULL, NULL, GetModuleHandleA(NULL), NULL);
}

void HostingTest::TearDown()
{
    // The log belongs to a test body that has already returned, so the pointer goes before another
    // message can use it.
    RecordSizeMove(NULL);
    DestroyWindow(m_hwndParent);
    // Unregistering fails while a window of the class exists, hence after DestroyWindow.
    UnregisterClassA(HOSTING_CLASS, GetModuleHandleA(NULL));
}
