// DLGTEMPLATE layout: header, menu, class and title (WORD arrays), then each item aligned to a
// DWORD: DLGITEMTEMPLATE, class name, title, creation data size.
#include "dialog.h"

namespace {

void PutDword(std::vector<WORD> &w, DWORD v)
{
    w.push_back(LOWORD(v));
    w.push_back(HIWORD(v));
}

void PutString(std::vector<WORD> &w, const std::string &s)
{
    for (unsigned char c : s)
        w.push_back(c);
    w.push_back(0);
}

void AlignDword(std::vector<WORD> &w)
{
    if (w.size() % 2)
        w.push_back(0);
}

INT_PTR CALLBACK DefaultDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;  // let the dialog manager set the first focus
}

}  // namespace

DialogTemplate::DialogTemplate(DWORD dwStyle, int x, int y, int cx, int cy)
    : m_dwStyle(dwStyle), m_x((short)x), m_y((short)y), m_cx((short)cx), m_cy((short)cy)
{
}

void DialogTemplate::AddItem(const char *pszClass, WORD wId, DWORD dwStyle, int x, int y, int cx, int cy)
{
    m_items.push_back(Item{pszClass, wId, dwStyle, (short)x, (short)y, (short)cx, (short)cy});
}

void DialogTemplate::SetFont(int nPoints, const char *pszFace)
{
    m_nPoints = nPoints;
    m_face = pszFace;
}

std::vector<WORD> DialogTemplate::Build() const
{
    std::vector<WORD> w;
    PutDword(w, (m_dwStyle & ~(DWORD)DS_SETFONT) | (m_nPoints ? DS_SETFONT : 0));
    PutDword(w, 0);  // extended style
    w.push_back((WORD)m_items.size());
    w.push_back((WORD)m_x);
    w.push_back((WORD)m_y);
    w.push_back((WORD)m_cx);
    w.push_back((WORD)m_cy);
    w.push_back(0);  // no menu
    w.push_back(0);  // the predefined dialog class
    w.push_back(0);  // no title
    if (m_nPoints) {
        w.push_back((WORD)m_nPoints);
        PutString(w, m_face);
    }
    for (const Item &it : m_items) {
        AlignDword(w);
        PutDword(w, it.dwStyle);
        PutDword(w, 0);
        w.push_back((WORD)it.x);
        w.push_back((WORD)it.y);
        w.push_back((WORD)it.cx);
        w.push_back((WORD)it.cy);
        w.push_back(it.wId);
        PutString(w, it.className);
        w.push_back(0);  // no title
        w.push_back(0);  // no creation data
    }
    return w;
}

HWND DialogTemplate::Create(HINSTANCE hInst, HWND hwndOwner, DLGPROC pfnDlg, LPARAM lParam) const
{
    std::vector<WORD> w = Build();
    return CreateDialogIndirectParamA(hInst, (LPCDLGTEMPLATEA)w.data(), hwndOwner,
                                      pfnDlg ? pfnDlg : DefaultDlgProc, lParam);
}

INT_PTR DialogTemplate::RunModal(HINSTANCE hInst, HWND hwndOwner, DLGPROC pfnDlg, LPARAM lParam) const
{
    std::vector<WORD> w = Build();
    return DialogBoxIndirectParamA(hInst, (LPCDLGTEMPLATEA)w.data(), hwndOwner, pfnDlg, lParam);
}
