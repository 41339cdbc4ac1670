// Dialog boxes built in memory (DLGTEMPLATE with items), created modeless with
// CreateDialogIndirectParamA, for tests of the dialog manager and of controls inside dialogs.
#ifndef QV_TESTS_DIALOG_H
#define QV_TESTS_DIALOG_H

#include <windows.h>

#include <string>
#include <vector>

class DialogTemplate {
public:
    // Dialog units as in a resource script; the dialog's font is the system font (no DS_SETFONT).
    DialogTemplate(DWORD dwStyle, int x, int y, int cx, int cy);
    // The template's font instead (DS_SETFONT): its size in points and its face.
    void SetFont(int nPoints, const char *pszFace);
    void AddItem(const char *pszClass, WORD wId, DWORD dwStyle, int x, int y, int cx, int cy);
    // Creates the dialog from the template with hInst as the module that owns the classes of
    // the items (the library's handle for the controls).
    HWND Create(HINSTANCE hInst, HWND hwndOwner, DLGPROC pfnDlg = nullptr, LPARAM lParam = 0) const;
    // Runs the dialog modally (DialogBoxIndirectParamA) and returns what EndDialog gave.
    INT_PTR RunModal(HINSTANCE hInst, HWND hwndOwner, DLGPROC pfnDlg, LPARAM lParam = 0) const;

private:
    struct Item {
        std::string className;
        WORD wId;
        DWORD dwStyle;
        short x, y, cx, cy;
    };
    std::vector<WORD> Build() const;
    DWORD m_dwStyle;
    short m_x, m_y, m_cx, m_cy;
    int m_nPoints = 0;  // 0: no DS_SETFONT
    std::string m_face;
    std::vector<Item> m_items;
};

#endif
