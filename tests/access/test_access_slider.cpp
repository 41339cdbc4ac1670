// The track bar's parts, as the system's track bar proxy has them: the "Page left" push button,
// the "Position" indicator (the thumb) and the "Page right" push button, with their locations
// on the screen following the thumb; pressing a page part pages the bar as a click there does;
// a value set by a client moves the thumb and notifies the parent as a key does; the children
// of both controls are enumerated with IEnumVARIANT.
#include <string>
#include <vector>

#include "access_fixture.h"
#include "msgseq.h"
#include "qvcontrols.h"

namespace {

const LONG PAGE_LEFT = 1, POSITION = 2, PAGE_RIGHT = 3;

class SliderTest : public AccessTest {
protected:
    static LRESULT Cmd(HWND hwnd, UINT code, LPARAM arg) { return SendMessageA(hwnd, WM_USER, code, arg); }
    // A 129 x 30 track bar (the large size set) on 0..10, page size 3, at 5.
    HWND Track(DWORD dwStyle = 0)
    {
        HWND hwnd = CreateControl(QV_TRACKBAR_CLASS, 10, 10, 129, 30, dwStyle);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(0, 10));
        Cmd(hwnd, TBC_SETPAGESIZE, 3);
        Cmd(hwnd, TBC_SETPOS, 5);
        return hwnd;
    }
    // A part's location, in the control's client coordinates.
    static RECT PartRect(IAccessible *pAcc, HWND hwnd, LONG idChild)
    {
        LONG x = 0, y = 0, cx = 0, cy = 0;
        EXPECT_EQ(IAccessible_accLocation(pAcc, &x, &y, &cx, &cy, ChildVar(idChild)), S_OK) << idChild;
        POINT pt = {x, y};
        ScreenToClient(hwnd, &pt);
        RECT rc = {pt.x, pt.y, pt.x + cx, pt.y + cy};
        return rc;
    }
    static LRESULT Pos(HWND hwnd) { return Cmd(hwnd, TBC_GETPOS, 0); }
};

TEST_F(SliderTest, ThreePartsWithRolesNamesStatesAndActions)
{
    HWND hwnd = Track();
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    ASSERT_EQ(AccChildCount(acc.get()), 3);
    struct Part {
        LONG id;
        LONG nRole;
        const char *pszName;
        const char *pszAction;  // nullptr: none
    };
    const Part parts[] = {
        {PAGE_LEFT, ROLE_SYSTEM_PUSHBUTTON, "Page left", "Press"},
        {POSITION, ROLE_SYSTEM_INDICATOR, "Position", nullptr},
        {PAGE_RIGHT, ROLE_SYSTEM_PUSHBUTTON, "Page right", "Press"},
    };
    for (const Part &p : parts) {
        SCOPED_TRACE(p.pszName);
        EXPECT_EQ(AccRole(acc.get(), p.id), p.nRole);
        EXPECT_TRUE(IsText(AccName(acc.get(), p.id), p.pszName)) << Describe(AccName(acc.get(), p.id));
        EXPECT_TRUE(IsNone(AccValue(acc.get(), p.id)));
        EXPECT_TRUE(IsNone(AccShortcut(acc.get(), p.id)));
        AccText action = AccDefaultAction(acc.get(), p.id);
        EXPECT_TRUE(p.pszAction ? IsText(action, p.pszAction) : IsNone(action)) << Describe(action);
        EXPECT_EQ(AccState(acc.get(), p.id), 0);
        EnableWindow(hwnd, FALSE);
        EXPECT_EQ(AccState(acc.get(), p.id), STATE_SYSTEM_UNAVAILABLE);
        EnableWindow(hwnd, TRUE);
        ShowWindow(hwnd, SW_HIDE);
        EXPECT_EQ(AccState(acc.get(), p.id), STATE_SYSTEM_INVISIBLE);
        ShowWindow(hwnd, SW_SHOW);
    }
    // Walking the parts: first and last from the slider, then side by side.
    VARIANT v;
    VariantInit(&v);
    struct Step {
        LONG idStart;
        LONG navDir;
        LONG idEnd;  // 0: nothing there (S_FALSE)
    };
    const Step steps[] = {
        {CHILDID_SELF, NAVDIR_FIRSTCHILD, PAGE_LEFT}, {CHILDID_SELF, NAVDIR_LASTCHILD, PAGE_RIGHT},
        {PAGE_LEFT, NAVDIR_NEXT, POSITION},          {POSITION, NAVDIR_RIGHT, PAGE_RIGHT},
        {PAGE_RIGHT, NAVDIR_NEXT, 0},                {PAGE_RIGHT, NAVDIR_PREVIOUS, POSITION},
        {POSITION, NAVDIR_LEFT, PAGE_LEFT},          {PAGE_LEFT, NAVDIR_PREVIOUS, 0},
    };
    for (const Step &s : steps) {
        HRESULT hr = IAccessible_accNavigate(acc.get(), s.navDir, ChildVar(s.idStart), &v);
        if (s.idEnd == 0) {
            EXPECT_EQ(hr, S_FALSE) << s.idStart << " " << s.navDir;
        } else {
            EXPECT_EQ(hr, S_OK) << s.idStart << " " << s.navDir;
            EXPECT_EQ(V_VT(&v), VT_I4);
            EXPECT_EQ(V_I4(&v), s.idEnd) << s.idStart << " " << s.navDir;
        }
        VariantClear(&v);
    }
}

// The position part is the thumb as drawn (11 columns centred on the value's column, rows 2 to
// 22 in the large size set, the minimum's column 12); the page parts fill the thumb's rows
// from the client's edges to the thumb. A click at the middle of a part does what the part
// says, so each is where a user would press it.
TEST_F(SliderTest, PartsAreWhereTheThumbAndThePageAreasAreAndFollowTheThumb)
{
    HWND hwnd = Track();
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    Cmd(hwnd, TBC_SETPOS, 0);
    RECT rcThumb = PartRect(acc.get(), hwnd, POSITION);
    EXPECT_EQ(rcThumb.left, 12 - 5);
    EXPECT_EQ(rcThumb.right, 12 + 6);
    EXPECT_EQ(rcThumb.top, 2);
    EXPECT_EQ(rcThumb.bottom, 23);
    int xPrev = -1;
    for (int nPos : {0, 5, 10}) {
        SCOPED_TRACE("position " + std::to_string(nPos));
        Cmd(hwnd, TBC_SETPOS, nPos);
        RECT rcLeft = PartRect(acc.get(), hwnd, PAGE_LEFT);
        RECT rcPos = PartRect(acc.get(), hwnd, POSITION);
        RECT rcRight = PartRect(acc.get(), hwnd, PAGE_RIGHT);
        EXPECT_EQ(rcPos.right - rcPos.left, 11);
        EXPECT_GT(rcPos.left, xPrev) << "the thumb moved right";
        xPrev = rcPos.left;
        EXPECT_EQ(rcLeft.left, 0);
        EXPECT_EQ(rcLeft.right, rcPos.left);
        EXPECT_EQ(rcRight.left, rcPos.right);
        EXPECT_EQ(rcRight.right, 129);
        for (const RECT &rc : {rcLeft, rcRight}) {
            EXPECT_EQ(rc.top, rcPos.top);
            EXPECT_EQ(rc.bottom, rcPos.bottom);
        }
        // The hit test and a click at the middle of each part.
        struct Probe {
            LONG id;
            RECT rc;
            int nAfterClick;
        };
        const Probe probes[] = {
            {PAGE_LEFT, rcLeft, nPos - 3 < 0 ? 0 : nPos - 3},
            {POSITION, rcPos, nPos},  // a press on the thumb starts a drag
            {PAGE_RIGHT, rcRight, nPos + 3 > 10 ? 10 : nPos + 3},
        };
        for (const Probe &p : probes) {
            POINT pt = {(p.rc.left + p.rc.right) / 2, (p.rc.top + p.rc.bottom) / 2};
            POINT ptScreen = pt;
            ClientToScreen(hwnd, &ptScreen);
            VARIANT v;
            VariantInit(&v);
            EXPECT_EQ(IAccessible_accHitTest(acc.get(), ptScreen.x, ptScreen.y, &v), S_OK);
            EXPECT_EQ(V_VT(&v), VT_I4);
            EXPECT_EQ(V_I4(&v), p.id) << "hit test of part " << p.id;
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
            SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
            EXPECT_EQ(Pos(hwnd), p.nAfterClick) << "a click on part " << p.id;
            Cmd(hwnd, TBC_SETPOS, nPos);
        }
    }
}

// Both notification layouts: the default one, and the common track bar's (QVTBS_STDNOTIFY).
class SliderLayoutTest : public SliderTest, public ::testing::WithParamInterface<DWORD> {};
INSTANTIATE_TEST_SUITE_P(Layouts, SliderLayoutTest, ::testing::Values((DWORD)0, (DWORD)QVTBS_STDNOTIFY));

// The WM_HSCROLLs the parent got, as (wParam, lParam) pairs.
std::vector<std::pair<WPARAM, LPARAM>> Scrolls(const MsgRecorder &rec)
{
    std::vector<std::pair<WPARAM, LPARAM>> v;
    for (const RecordedMsg &m : rec.Messages())
        v.push_back({m.wParam, m.lParam});
    return v;
}

// Pressing a page part is a click beside the thumb: the same move, the same WM_HSCROLLs to the
// parent (in the common layout the page code and TB_ENDTRACK), one value change. A disabled
// control is pressed in vain.
TEST_P(SliderLayoutTest, PressingAPagePartPagesTheBarAsAClickThere)
{
    DWORD dwStyle = GetParam();
    HWND hwnd = Track(dwStyle);
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    struct Case {
        LONG id;
        int xClick;  // a client column beside the thumb at 5 (column 62)
        int nAfter;
    };
    const Case cases[] = {{PAGE_LEFT, 20, 2}, {PAGE_RIGHT, 110, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.id));
        std::vector<std::pair<WPARAM, LPARAM>> aRun[2];
        for (int nRun = 0; nRun < 2; nRun++) {
            Cmd(hwnd, TBC_SETPOS, 5);
            SetFocus(hwnd);
            WinEventLog log;
            log.Watch(hwnd);
            MsgRecorder rec;
            rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
            rec.KeepOnly({WM_HSCROLL});
            if (nRun == 0) {
                SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.xClick, 12));
                SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(c.xClick, 12));
            } else {
                EXPECT_EQ(IAccessible_accDoDefaultAction(acc.get(), ChildVar(c.id)), S_OK);
            }
            EXPECT_EQ(Pos(hwnd), c.nAfter);
            EXPECT_EVENTS(log, nRun ? "pressed" : "clicked", {EVENT_OBJECT_VALUECHANGE, CHILDID_SELF});
            aRun[nRun] = Scrolls(rec);
        }
        EXPECT_EQ(aRun[0].size(), dwStyle ? 2u : 1u) << "the click's";
        EXPECT_EQ(aRun[1], aRun[0]);
    }
    // At the end of the range a page part moves nothing and tells nobody.
    Cmd(hwnd, TBC_SETPOS, 0);
    {
        WinEventLog log;
        log.Watch(hwnd);
        EXPECT_EQ(IAccessible_accDoDefaultAction(acc.get(), ChildVar(PAGE_LEFT)), S_OK);
        EXPECT_EQ(Pos(hwnd), 0);
        EXPECT_EVENTS(log, "nothing left of the minimum");
    }
    EXPECT_EQ(IAccessible_accDoDefaultAction(acc.get(), ChildVar(POSITION)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(IAccessible_accDoDefaultAction(acc.get(), ChildVar(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(IAccessible_accDoDefaultAction(acc.get(), ChildVar(4)), E_INVALIDARG);
    EnableWindow(hwnd, FALSE);
    EXPECT_EQ(IAccessible_accDoDefaultAction(acc.get(), ChildVar(PAGE_RIGHT)), E_ACCESSDENIED);
    EXPECT_EQ(Pos(hwnd), 0);
}

// A screen reader's "set value": a decimal position, clamped to the range, moving the thumb
// with the WM_HSCROLL a key's move sends and one value change; text that is no number is
// refused with E_INVALIDARG and moves nothing.
TEST_P(SliderLayoutTest, SetValueMovesTheThumbAsAKeyDoes)
{
    DWORD dwStyle = GetParam();
    HWND hwnd = Track(dwStyle);
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    struct Case {
        const WCHAR *pszValue;
        HRESULT hr;
        int nAfter;  // from 5
    };
    const Case cases[] = {
        {QV_WIDE("6"), S_OK, 6},          {QV_WIDE("+8"), S_OK, 8},
        {QV_WIDE("0"), S_OK, 0},          {QV_WIDE("-4"), S_OK, 0},
        {QV_WIDE("11"), S_OK, 10},        {QV_WIDE("99999999999999"), S_OK, 10},
        {QV_WIDE("-99999999999999"), S_OK, 0},
        {QV_WIDE(""), E_INVALIDARG, 5},   {QV_WIDE("7 "), E_INVALIDARG, 5},
        {QV_WIDE(" 7"), E_INVALIDARG, 5}, {QV_WIDE("7.5"), E_INVALIDARG, 5},
        {QV_WIDE("seven"), E_INVALIDARG, 5}, {QV_WIDE("-"), E_INVALIDARG, 5},
        {QV_WIDE("٧"), E_INVALIDARG, 5},  // an Arabic-Indic digit
        {nullptr, E_INVALIDARG, 5},
    };
    // What a key's move to 6 and back to 5 sends the parent: in the default layout the
    // position, in the common one the step's code and TB_ENDTRACK.
    std::vector<std::pair<WPARAM, LPARAM>> keyMoves[2];
    for (int i = 0; i < 2; i++) {
        Cmd(hwnd, TBC_SETPOS, 5 + i);
        MsgRecorder keyRec;
        keyRec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
        keyRec.KeepOnly({WM_HSCROLL});
        SendMessageA(hwnd, WM_KEYDOWN, i ? VK_LEFT : VK_RIGHT, 1);
        SendMessageA(hwnd, WM_KEYUP, i ? VK_LEFT : VK_RIGHT, 0xC0000001);
        keyMoves[i] = Scrolls(keyRec);
        ASSERT_EQ(keyMoves[i].size(), dwStyle ? 2u : 1u);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pszValue ? std::to_string(std::basic_string<WCHAR>(c.pszValue).size()) + " units" : "NULL");
        Cmd(hwnd, TBC_SETPOS, 5);
        WinEventLog log;
        log.Watch(hwnd);
        MsgRecorder rec;
        rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
        rec.KeepOnly({WM_HSCROLL});
        BSTR bstr = c.pszValue ? SysAllocString(c.pszValue) : nullptr;
        EXPECT_EQ(IAccessible_put_accValue(acc.get(), ChildVar(CHILDID_SELF), bstr), c.hr);
        SysFreeString(bstr);
        EXPECT_EQ(Pos(hwnd), c.nAfter);
        if (c.nAfter == 5) {
            EXPECT_EVENTS(log, "no move");
            EXPECT_TRUE(rec.Messages().empty());
            continue;
        }
        EXPECT_EVENTS(log, "moved", {EVENT_OBJECT_VALUECHANGE, CHILDID_SELF});
        // A key's messages in the move's direction, with the new position where the default
        // layout carries it (the low word of lParam).
        std::vector<std::pair<WPARAM, LPARAM>> want = keyMoves[c.nAfter > 5 ? 0 : 1];
        if (!dwStyle)
            want[0].second = MAKELPARAM(c.nAfter, HIWORD(want[0].second));
        EXPECT_EQ(Scrolls(rec), want);
    }
    // The value already there: nothing moves, nothing is sent.
    BSTR bstr = SysAllocString(QV_WIDE("5"));
    {
        WinEventLog log;
        log.Watch(hwnd);
        EXPECT_EQ(IAccessible_put_accValue(acc.get(), ChildVar(CHILDID_SELF), bstr), S_OK);
        EXPECT_EVENTS(log, "the same value");
    }
    // Only the slider itself has a value to set, and only while enabled.
    EXPECT_EQ(IAccessible_put_accValue(acc.get(), ChildVar(POSITION), bstr), DISP_E_MEMBERNOTFOUND);
    EnableWindow(hwnd, FALSE);
    SysFreeString(bstr);
    bstr = SysAllocString(QV_WIDE("7"));
    EXPECT_EQ(IAccessible_put_accValue(acc.get(), ChildVar(CHILDID_SELF), bstr), E_ACCESSDENIED);
    EXPECT_EQ(Pos(hwnd), 5);
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
    AccRef meter(ObjectOf(hwndMeter));
    ASSERT_TRUE(meter);
    EXPECT_EQ(IAccessible_put_accValue(meter.get(), ChildVar(CHILDID_SELF), bstr), DISP_E_MEMBERNOTFOUND);
    SysFreeString(bstr);
}

// The child ids through IEnumVARIANT, as the standard proxies offer them: in order, with the
// position kept between calls, skipped, reset and cloned.
TEST_F(SliderTest, ChildrenAreEnumerated)
{
    HWND hwndTrack = Track();
    HWND hwndMeter = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
    InkMeterParams b;
    ZeroMemory(&b, sizeof b);
    b.anInk[IMW_SELECTOR] = INKSET_CMY;
    SendMessageA(hwndMeter, WM_USER, IMC_COLOR_SETUP, (LPARAM)&b);
    for (HWND hwnd : {hwndTrack, hwndMeter}) {
        SCOPED_TRACE(hwnd == hwndTrack ? "track bar" : "ink meter, three bars");
        AccRef acc(ObjectOf(hwnd));
        ASSERT_TRUE(acc);
        IEnumVARIANT *pEnum = nullptr;
        ASSERT_EQ(IAccessible_QueryInterface(acc.get(), IID_IEnumVARIANT, (void **)&pEnum), S_OK);
        VARIANT av[5];
        ULONG n = 99;
        EXPECT_EQ(IEnumVARIANT_Next(pEnum, 5, av, &n), S_FALSE);
        ASSERT_EQ(n, 3u);
        for (ULONG i = 0; i < n; i++) {
            EXPECT_EQ(V_VT(&av[i]), VT_I4);
            EXPECT_EQ(V_I4(&av[i]), (LONG)i + 1);
        }
        EXPECT_EQ(IEnumVARIANT_Next(pEnum, 1, av, &n), S_FALSE);
        EXPECT_EQ(n, 0u);
        EXPECT_EQ(IEnumVARIANT_Reset(pEnum), S_OK);
        EXPECT_EQ(IEnumVARIANT_Skip(pEnum, 1), S_OK);
        IEnumVARIANT *pClone = nullptr;
        ASSERT_EQ(IEnumVARIANT_Clone(pEnum, &pClone), S_OK);
        EXPECT_EQ(IEnumVARIANT_Next(pEnum, 1, av, &n), S_OK);
        EXPECT_EQ(V_I4(&av[0]), 2);
        EXPECT_EQ(IEnumVARIANT_Next(pClone, 1, av, &n), S_OK);
        EXPECT_EQ(V_I4(&av[0]), 2) << "the clone starts where the original was";
        EXPECT_EQ(IEnumVARIANT_Skip(pEnum, 5), S_FALSE);
        EXPECT_EQ(IEnumVARIANT_Next(pEnum, 1, av, &n), S_FALSE);
        // One object: the enumerator answers for the accessible object too.
        IAccessible *pBack = nullptr;
        EXPECT_EQ(IEnumVARIANT_QueryInterface(pClone, IID_IAccessible, (void **)&pBack), S_OK);
        if (pBack) {
            EXPECT_EQ(AccChildCount(pBack), 3);
            IAccessible_Release(pBack);
        }
        IEnumVARIANT_Release(pClone);
        IEnumVARIANT_Release(pEnum);
    }
}

}  // namespace
