// Names and access keys in every script. A label set with SetWindowTextW is a Unicode window's
// text: the control is named by it as written, in Cyrillic, Greek or beyond the BMP, and its
// access key is "Alt+" and the label's mnemonic, as the standard proxies write it ("Alt+q" for
// "Print &quality:"). The control's own text is read as the default procedure keeps it, so a
// text stored with DefWindowProcW is whole, while SetWindowTextW on the control, an ANSI
// window, has already lost what the ANSI code page lacks (measured under Wine).
#include <string>

#include "access_fixture.h"
#include "qvcontrols.h"

namespace {

using LabelTest = AccessTest;

struct LabelCase {
    const char *pszWhat;
    const WCHAR *pszLabel;     // nullptr: no label
    DWORD dwLabelStyle;
    const WCHAR *pszName;      // nullptr: no name
    const WCHAR *pszShortcut;  // nullptr: no access key
};

TEST_F(LabelTest, LabelsInEveryScriptNameTheControlAndGiveItsAccessKey)
{
    const LabelCase cases[] = {
        {"ASCII", QV_WIDE("Print &quality:"), 0, QV_WIDE("Print quality:"), QV_WIDE("Alt+q")},
        {"Cyrillic", QV_WIDE("&Качество печати:"), 0, QV_WIDE("Качество печати:"), QV_WIDE("Alt+К")},
        {"Greek", QV_WIDE("Στάθμη &μελανιού"), 0, QV_WIDE("Στάθμη μελανιού"), QV_WIDE("Alt+μ")},
        {"beyond the BMP", QV_WIDE("Ink &\U0001F5A8 level"), 0, QV_WIDE("Ink \U0001F5A8 level"),
         QV_WIDE("Alt+\U0001F5A8")},
        {"the first mnemonic counts", QV_WIDE("&Black &ink"), 0, QV_WIDE("Black ink"), QV_WIDE("Alt+B")},
        {"a doubled ampersand is none", QV_WIDE("Cyan && magenta"), 0, QV_WIDE("Cyan & magenta"), nullptr},
        {"a trailing ampersand is none", QV_WIDE("Level&"), 0, QV_WIDE("Level"), nullptr},
        {"SS_NOPREFIX: no mnemonic", QV_WIDE("A&B"), SS_NOPREFIX, QV_WIDE("A&B"), nullptr},
        {"no label", nullptr, 0, nullptr, nullptr},
    };
    for (const char *pszClass : {QV_TRACKBAR_CLASS, QV_INKMETER_CLASS}) {
        for (const LabelCase &c : cases) {
            SCOPED_TRACE(std::string(pszClass) + ": " + c.pszWhat);
            RecreateHost(HostOptions());
            if (c.pszLabel) {
                HWND hwndLabel = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | c.dwLabelStyle, 5, 5, 60, 16,
                                                 m_hwndHost, (HMENU)1, NULL, NULL);
                ASSERT_TRUE(SetWindowTextW(hwndLabel, c.pszLabel));
            }
            HWND hwnd = CreateControl(pszClass, 70, 5, 129, 30);
            AccRef acc(ObjectOf(hwnd));
            ASSERT_TRUE(acc);
            AccText name = AccName(acc.get());
            EXPECT_TRUE(c.pszName ? IsWide(name, c.pszName) : IsNone(name)) << Describe(name);
            AccText key = AccShortcut(acc.get());
            EXPECT_TRUE(c.pszShortcut ? IsWide(key, c.pszShortcut) : IsNone(key)) << Describe(key);
        }
    }
}

// The control's own text names it; the label still gives the access key, since the dialog
// manager moves the focus from the label's mnemonic to the control after it.
TEST_F(LabelTest, OwnTextNamesTheControlAsTheDefaultProcedureKeepsIt)
{
    static const WCHAR *const kText = QV_WIDE("Уровень λ \U0001F5A8");
    for (const char *pszClass : {QV_TRACKBAR_CLASS, QV_INKMETER_CLASS}) {
        SCOPED_TRACE(pszClass);
        RecreateHost(HostOptions());
        HWND hwndLabel = CreateWindowExA(0, "Static", "&Black ink:", WS_CHILD | WS_VISIBLE, 5, 5, 60, 16, m_hwndHost,
                                         (HMENU)1, NULL, NULL);
        ASSERT_NE(hwndLabel, nullptr);
        HWND hwnd = CreateControl(pszClass, 70, 5, 129, 30);
        AccRef acc(ObjectOf(hwnd));
        ASSERT_TRUE(acc);
        DefWindowProcW(hwnd, WM_SETTEXT, 0, (LPARAM)kText);
        EXPECT_TRUE(IsWide(AccName(acc.get()), kText)) << Describe(AccName(acc.get()));
        EXPECT_TRUE(IsWide(AccShortcut(acc.get()), QV_WIDE("Alt+B"))) << Describe(AccShortcut(acc.get()));
        // Through the control's procedure the text comes in the ANSI code page: one "?" for
        // each UTF-16 unit it lacks.
        SetWindowTextW(hwnd, kText);
        EXPECT_TRUE(IsWide(AccName(acc.get()), QV_WIDE("??????? ? ??"))) << Describe(AccName(acc.get()));
    }
}

}  // namespace
