// DialogBoxParamA and CreateDialogParamA with templates from the program's own resources
// (hosting.rc): where the dialog and its items land (the template gives the client area; the
// frame goes around it), the modal result, and a missing template. Expected values measured
// under Wine 8 (font 8 "MS Shell Dlg": 6 x 12 pixels per 4 x 8 dialog units).
#include <gtest/gtest.h>

#include <windows.h>

#include "hosting_fixture.h"

namespace {

const int IDD_CAPTION = 100, IDD_CHILD = 101, IDD_CENTER = 102, IDC_ITEM = 7;
// Ends a modal box with 42 once its loop runs.
INT_PTR CALLBACK EndingProc(HWND hDlg, UINT msg, WPARAM, LPARAM)
{
    if (msg == WM_INITDIALOG) {
        PostMessageA(hDlg, WM_USER, 0, 0);
        return TRUE;
    }
    if (msg == WM_USER) {
        EndDialog(hDlg, 42);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG;
}

class DialogResourceTest : public HostingTest {
protected:
    DialogResourceTest() : HostingTest({50, 60, 450, 360}) {}
};

void ExpectRect(const RECT &rc, int l, int t, int r, int b)
{
    EXPECT_EQ(rc.left, l);
    EXPECT_EQ(rc.top, t);
    EXPECT_EQ(rc.right, r);
    EXPECT_EQ(rc.bottom, b);
}

TEST_F(DialogResourceTest, TemplatesFromResourcesAreCreatedWhereTheySay)
{
    HINSTANCE hExe = GetModuleHandleA(NULL);
    const struct {
        const char *name;
        LPCSTR id;
        RECT window;       // screen coordinates
        POINT client;      // screen coordinates of the client's top-left corner
        bool hasItem;
        RECT item;
    } cases[] = {
        // Client (15, 15) into the parent's client at (50, 60); a caption and frame around it.
        {"caption, modal frame", MAKEINTRESOURCEA(IDD_CAPTION), {62, 53, 218, 153}, {65, 75}, true, {71, 81, 101, 96}},
        {"child control", MAKEINTRESOURCEA(IDD_CHILD), {58, 69, 208, 144}, {58, 69}, true, {64, 75, 94, 90}},
        // DS_CENTER centres the whole window on the 1024 x 768 screen.
        {"centred", MAKEINTRESOURCEA(IDD_CENTER), {434, 334, 590, 434}, {437, 356}, false, {}},
        {"by name, border", "NAMED", {64, 74, 216, 151}, {65, 75}, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HWND hDlg = CreateDialogParamA(hExe, c.id, m_hwndParent, QuietProc, 0);
        ASSERT_NE(hDlg, nullptr);
        RECT rw, rc;
        GetWindowRect(hDlg, &rw);
        ExpectRect(rw, c.window.left, c.window.top, c.window.right, c.window.bottom);
        GetClientRect(hDlg, &rc);
        EXPECT_EQ(rc.right, 150);
        EXPECT_EQ(rc.bottom, 75);
        POINT o = {0, 0};
        ClientToScreen(hDlg, &o);
        EXPECT_EQ(o.x, c.client.x);
        EXPECT_EQ(o.y, c.client.y);
        if (c.hasItem) {
            GetWindowRect(GetDlgItem(hDlg, IDC_ITEM), &rw);
            ExpectRect(rw, c.item.left, c.item.top, c.item.right, c.item.bottom);
        }
        DestroyWindow(hDlg);
    }
}

TEST_F(DialogResourceTest, ModalBoxReturnsEndDialogsResult)
{
    EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_CAPTION), m_hwndParent,
                              EndingProc, 0),
              42);
}

TEST_F(DialogResourceTest, MissingTemplateFails)
{
    HINSTANCE hExe = GetModuleHandleA(NULL);
    SetLastError(0);
    EXPECT_EQ(CreateDialogParamA(hExe, MAKEINTRESOURCEA(999), m_hwndParent, QuietProc, 0), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    SetLastError(0);
    EXPECT_EQ(DialogBoxParamA(hExe, MAKEINTRESOURCEA(999), m_hwndParent, EndingProc, 0), -1);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
}

}  // namespace
