// What a client reads of the track bar (a slider, role 51, whose value is the absolute
// position), the names both controls take from their text or their label, what the standard
// object decides for them, the object ids they leave to the default procedure, and objects
// that outlive their control.
#include <string>

#include "access_fixture.h"
#include "qvcontrols.h"

namespace {

class TrackBarAccessTest : public AccessTest {
protected:
    HWND Track(DWORD dwStyle = 0) { return CreateControl(QV_TRACKBAR_CLASS, 10, 10, 129, 30, dwStyle); }
    static LRESULT Cmd(HWND hwnd, UINT code, LPARAM arg) { return SendMessageA(hwnd, WM_USER, code, arg); }
};

TEST_F(TrackBarAccessTest, SliderValueIsTheAbsolutePosition)
{
    HWND hwnd = Track();
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    EXPECT_EQ(AccRole(acc.get()), ROLE_SYSTEM_SLIDER);
    EXPECT_EQ(AccChildCount(acc.get()), 3) << "page left, position, page right";
    EXPECT_TRUE(IsNone(AccDescription(acc.get())));
    struct Step {
        const char *pszWhat;
        UINT code;
        LPARAM arg;
        const char *pszValue;
    };
    const Step steps[] = {
        {"new control: range 0..1 at 0", TBC_SETTICKS, 0, "0"},
        {"range 10..20, relative position kept", TBC_SETRANGE, MAKELPARAM(10, 20), "10"},
        {"position 15", TBC_SETPOS, 15, "15"},
        {"outside the range: the minimum", TBC_SETPOS, 25, "10"},
        {"a step toward the maximum", TBC_STEP, TBSTEP_TOWARD_MAX, "11"},
        {"maximum beyond 16 bits", TBC_SETRANGEMAX, 70000, "11"},
        {"position beyond 16 bits", TBC_SETPOS, 70000, "70000"},
    };
    for (const Step &s : steps) {
        Cmd(hwnd, s.code, s.arg);
        EXPECT_TRUE(IsText(AccValue(acc.get()), s.pszValue)) << s.pszWhat << ": " << Describe(AccValue(acc.get()));
    }
}

TEST_F(TrackBarAccessTest, SliderIsFocusableFocusedOrUnavailable)
{
    HWND hwnd = Track();
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    SetFocus(m_hwndHost);
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_FOCUSABLE);
    SetFocus(hwnd);
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    EnableWindow(hwnd, FALSE);  // the disabled window also loses the focus
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_UNAVAILABLE);
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE);
    EnableWindow(hwnd, TRUE);
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_FOCUSABLE);
}

// The standard object decides where the control is, what lies around it and who has the focus.
TEST_F(TrackBarAccessTest, LocationHitTestFocusAndParentComeFromTheStandardObject)
{
    HWND hwnd = Track();
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
    for (HWND h : {hwnd, hwndMeter}) {
        SCOPED_TRACE(h == hwnd ? "track bar" : "ink meter");
        AccRef acc(ObjectOf(h));
        ASSERT_TRUE(acc);
        RECT rc;
        GetWindowRect(h, &rc);  // no border: the client area is the whole window
        LONG x = -1, y = -1, cx = -1, cy = -1;
        EXPECT_EQ(IAccessible_accLocation(acc.get(), &x, &y, &cx, &cy, ChildVar(CHILDID_SELF)), S_OK);
        EXPECT_EQ(x, rc.left);
        EXPECT_EQ(y, rc.top);
        EXPECT_EQ(cx, rc.right - rc.left);
        EXPECT_EQ(cy, rc.bottom - rc.top);

        VARIANT v;
        VariantInit(&v);
        // The top left corner, above the track bar's parts.
        EXPECT_EQ(IAccessible_accHitTest(acc.get(), rc.left, rc.top, &v), S_OK);
        EXPECT_EQ(V_VT(&v), VT_I4);
        EXPECT_EQ(V_I4(&v), CHILDID_SELF);
        VariantClear(&v);
        EXPECT_EQ(IAccessible_accHitTest(acc.get(), rc.right + 3, rc.top + 5, &v), S_FALSE);
        EXPECT_EQ(V_VT(&v), VT_EMPTY) << "a point outside the control";

        SetFocus(h);
        EXPECT_TRUE(SUCCEEDED(IAccessible_get_accFocus(acc.get(), &v)));
        bool bFocused = V_VT(&v) == VT_I4 && V_I4(&v) == CHILDID_SELF;
        VariantClear(&v);
        EXPECT_EQ(bFocused, GetFocus() == h);  // the ink meter takes the focus like any window
        SetFocus(m_hwndHost);
        EXPECT_TRUE(SUCCEEDED(IAccessible_get_accFocus(acc.get(), &v)));
        EXPECT_EQ(V_VT(&v), VT_EMPTY) << "the focus elsewhere";
        VariantClear(&v);

        IDispatch *pdisp = nullptr;
        EXPECT_EQ(IAccessible_get_accParent(acc.get(), &pdisp), S_OK);
        ASSERT_NE(pdisp, nullptr);
        IAccessible *pParent = nullptr;
        EXPECT_EQ(IDispatch_QueryInterface(pdisp, IID_IAccessible, (void **)&pParent), S_OK);
        if (pParent)
            IAccessible_Release(pParent);
        IDispatch_Release(pdisp);
    }
}

// The object ids other than OBJID_CLIENT get what the default procedure gives: 0.
TEST_F(TrackBarAccessTest, OtherObjectIdsGoToTheDefaultProcedure)
{
    HWND hwndTrack = Track();
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
    const LONG ids[] = {OBJID_WINDOW, OBJID_VSCROLL, OBJID_CARET, OBJID_QUERYCLASSNAMEIDX, OBJID_NATIVEOM, 7};
    for (HWND h : {hwndTrack, hwndMeter}) {
        for (LONG id : ids)
            EXPECT_EQ(SendMessageA(h, WM_GETOBJECT, 0, (LPARAM)(DWORD)id), 0) << "object id " << id;
        // OBJID_CLIENT as 64-bit Windows passes it, zero-extended, and sign-extended as well.
        for (LPARAM lParam : {(LPARAM)(DWORD)OBJID_CLIENT, (LPARAM)OBJID_CLIENT}) {
            LRESULT lResult = SendMessageA(h, WM_GETOBJECT, 0, lParam);
            EXPECT_GT(lResult, 0);
            IAccessible *pAcc = nullptr;
            EXPECT_EQ(ObjectFromLresult(lResult, IID_IAccessible, 0, (void **)&pAcc), S_OK);
            if (pAcc)
                IAccessible_Release(pAcc);
        }
    }
}

struct NameCase {
    const char *pszWhat;
    const char *pszLabel;  // the static before the control; nullptr: none
    DWORD dwLabelStyle;
    bool bButton;          // a button between label and control
    DWORD dwButtonStyle;
    const char *pszText;   // the control's own window text
    const char *pszName;   // nullptr: no name
};

TEST_F(TrackBarAccessTest, NameIsTheWindowTextOrTheStaticLabelBeforeTheControl)
{
    const NameCase cases[] = {
        {"own text wins", "&Black ink:", 0, false, 0, "Position", "Position"},
        {"label, mnemonic dropped", "&Black ink:", 0, false, 0, "", "Black ink:"},
        {"label, doubled ampersand", "Cyan && magenta", 0, false, 0, "", "Cyan & magenta"},
        {"label without prefix processing", "A&B", SS_NOPREFIX, false, 0, "", "A&B"},
        {"an empty label", "", 0, false, 0, "", nullptr},
        {"a plain button between", "Yellow", 0, true, 0, "", "Yellow"},
        {"a tab stop between", "Yellow", 0, true, WS_TABSTOP, "", "Yellow"},
        {"a group start between", "Yellow", 0, true, WS_GROUP, "", "Yellow"},
        // The search ends at a control with both WS_GROUP and WS_TABSTOP.
        {"a group's first tab stop between", "Yellow", 0, true, WS_GROUP | WS_TABSTOP, "", nullptr},
        {"nothing before it", nullptr, 0, false, 0, "", nullptr},
    };
    for (const char *pszClass : {QV_TRACKBAR_CLASS, QV_INKMETER_CLASS}) {
        for (const NameCase &c : cases) {
            SCOPED_TRACE(std::string(pszClass) + ": " + c.pszWhat);
            HostOptions opt;
            RecreateHost(opt);
            if (c.pszLabel)
                CreateWindowExA(0, "Static", c.pszLabel, WS_CHILD | WS_VISIBLE | c.dwLabelStyle, 5, 5, 60, 16,
                                m_hwndHost, (HMENU)1, NULL, NULL);
            if (c.bButton)
                CreateWindowExA(0, "Button", "Go", WS_CHILD | WS_VISIBLE | c.dwButtonStyle, 5, 25, 40, 16,
                                m_hwndHost, (HMENU)2, NULL, NULL);
            HWND hwnd = CreateControl(pszClass, 70, 5, 129, 30);
            SetWindowTextA(hwnd, c.pszText);
            AccRef acc(ObjectOf(hwnd));
            ASSERT_TRUE(acc);
            AccText name = AccName(acc.get());
            EXPECT_TRUE(c.pszName ? IsText(name, c.pszName) : IsNone(name)) << Describe(name);
        }
    }
}

// The same rule inside a dialog built from a template: the label precedes the control in the
// tab order.
TEST_F(TrackBarAccessTest, DialogLabelsNameTheControlsAfterThem)
{
    DialogTemplate dt(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    dt.AddItem("Static", 10, SS_LEFT | WS_VISIBLE, 5, 5, 60, 10);
    dt.AddItem(QV_INKMETER_CLASS, 11, WS_VISIBLE, 5, 20, 40, 60);
    dt.AddItem("Static", 12, SS_LEFT | WS_VISIBLE, 60, 5, 60, 10);
    dt.AddItem(QV_TRACKBAR_CLASS, 13, WS_VISIBLE | WS_TABSTOP, 60, 20, 100, 20);
    HWND hDlg = dt.Create(m_hLib, m_hwndHost);
    ASSERT_NE(hDlg, nullptr);
    SetDlgItemTextA(hDlg, 10, "&Magenta:");
    SetDlgItemTextA(hDlg, 12, "Print &quality:");
    AccRef meter(ObjectOf(GetDlgItem(hDlg, 11)));
    AccRef track(ObjectOf(GetDlgItem(hDlg, 13)));
    ASSERT_TRUE(meter && track);
    EXPECT_TRUE(IsText(AccName(meter.get()), "Magenta:")) << Describe(AccName(meter.get()));
    EXPECT_TRUE(IsText(AccName(track.get()), "Print quality:")) << Describe(AccName(track.get()));
    DestroyWindow(hDlg);
}

// A client may keep an object after the control is gone: every call then fails cleanly.
TEST_F(TrackBarAccessTest, ObjectsOutliveTheirControlsAndThenFail)
{
    HWND hwndTrack = Track();
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
    IAccessible *apAcc[2] = {ObjectOf(hwndTrack), ObjectOf(hwndMeter)};
    ASSERT_TRUE(apAcc[0] && apAcc[1]);
    DestroyWindow(hwndTrack);
    DestroyWindow(m_hwndHost);  // the ink meter with its parent
    m_hwndHost = nullptr;
    PumpMessages();
    for (IAccessible *pAcc : apAcc) {
        VARIANT self = ChildVar(CHILDID_SELF), v;
        VariantInit(&v);
        BSTR bstr = (BSTR)1;
        LONG n = 1, x, y, cx, cy;
        IDispatch *pdisp = (IDispatch *)1;
        EXPECT_EQ(IAccessible_get_accName(pAcc, self, &bstr), RPC_E_DISCONNECTED);
        EXPECT_EQ(bstr, nullptr);
        EXPECT_EQ(IAccessible_get_accValue(pAcc, self, &bstr), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_get_accDescription(pAcc, self, &bstr), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_get_accHelp(pAcc, self, &bstr), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_get_accRole(pAcc, self, &v), RPC_E_DISCONNECTED);
        EXPECT_EQ(V_VT(&v), VT_EMPTY);
        EXPECT_EQ(IAccessible_get_accState(pAcc, self, &v), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_get_accChildCount(pAcc, &n), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_get_accChild(pAcc, ChildVar(1), &pdisp), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_get_accParent(pAcc, &pdisp), RPC_E_DISCONNECTED);
        EXPECT_EQ(pdisp, nullptr);
        EXPECT_EQ(IAccessible_get_accFocus(pAcc, &v), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_accLocation(pAcc, &x, &y, &cx, &cy, self), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_accNavigate(pAcc, NAVDIR_FIRSTCHILD, self, &v), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_accHitTest(pAcc, 20, 20, &v), RPC_E_DISCONNECTED);
        EXPECT_EQ(IAccessible_accSelect(pAcc, SELFLAG_TAKEFOCUS, self), RPC_E_DISCONNECTED);
        // The object itself is still sound: its identity and its references.
        IUnknown *punk = nullptr;
        EXPECT_EQ(IAccessible_QueryInterface(pAcc, IID_IUnknown, (void **)&punk), S_OK);
        EXPECT_EQ((void *)punk, (void *)pAcc);
        IUnknown_Release(punk);
        EXPECT_EQ(IAccessible_Release(pAcc), 0u);
    }
}

// A host's stray WM_DESTROY frees the record while the window lives on: the object is
// disconnected all the same.
TEST_F(TrackBarAccessTest, ObjectIsDisconnectedOnceTheRecordIsFreed)
{
    HWND hwnd = Track();
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(IAccessible_get_accRole(acc.get(), ChildVar(CHILDID_SELF), &v), RPC_E_DISCONNECTED);
    EXPECT_TRUE(IsWindow(hwnd));
}

}  // namespace
