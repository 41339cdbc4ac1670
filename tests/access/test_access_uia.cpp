// UI Automation: the controls' native provider, reached as a client reaches it after
// WM_GETOBJECT (IRawElementProviderSimple, GetPatternProvider, GetPropertyValue). Wine's UI
// Automation client side cannot yet build an element from a window, so the provider is
// taken from the control's object with QueryInterface; WM_GETOBJECT with UiaRootObjectId is
// answered through UiaReturnRawElementProvider on both targets.
#include <cmath>
#include <string>

#include "access_fixture.h"
#include "msgseq.h"
#include "qvcontrols.h"

#include "uia_patterns.h"  // the two pattern interfaces, which the system's headers may lack

namespace {

const int UIA_SLIDER = 50015, UIA_PROGRESSBAR = 50012;

class UiaTest : public AccessTest {
protected:
    static LRESULT Cmd(HWND hwnd, UINT code, LPARAM arg) { return SendMessageA(hwnd, WM_USER, code, arg); }
    // A track bar on 10..20, page size 4, at 15.
    HWND Track()
    {
        HWND hwnd = CreateControl(QV_TRACKBAR_CLASS, 70, 10, 129, 30);
        Cmd(hwnd, TBC_SETRANGE, MAKELPARAM(10, 20));
        Cmd(hwnd, TBC_SETPAGESIZE, 4);
        Cmd(hwnd, TBC_SETPOS, 15);
        return hwnd;
    }
    HWND Meter(int nCode, int nLevel)
    {
        HWND hwnd = CreateControl(QV_INKMETER_CLASS, 150, 10, 70, 100);
        InkMeterParams b;
        ZeroMemory(&b, sizeof b);
        b.anInk[IMW_BLACK] = nLevel;
        SendMessageA(hwnd, WM_USER, (WPARAM)nCode, (LPARAM)&b);
        return hwnd;
    }
    IRawElementProviderSimple *ProviderOf(HWND hwnd)
    {
        AccRef acc(ObjectOf(hwnd));
        IRawElementProviderSimple *p = nullptr;
        if (acc) {
            EXPECT_EQ(IAccessible_QueryInterface(acc.get(), IID_IRawElementProviderSimple, (void **)&p), S_OK);
        }
        return p;
    }
    static VARIANT Prop(IRawElementProviderSimple *p, PROPERTYID id)
    {
        VARIANT v;
        V_VT(&v) = VT_NULL;
        EXPECT_EQ(IRawElementProviderSimple_GetPropertyValue(p, id, &v), S_OK) << id;
        return v;
    }
    static std::basic_string<WCHAR> PropText(IRawElementProviderSimple *p, PROPERTYID id)
    {
        VARIANT v = Prop(p, id);
        std::basic_string<WCHAR> s;
        if (V_VT(&v) == VT_BSTR)
            s.assign(V_BSTR(&v), SysStringLen(V_BSTR(&v)));
        else
            s.assign(QV_WIDE("(not a string)"));
        VariantClear(&v);
        return s;
    }
    static int PropBool(IRawElementProviderSimple *p, PROPERTYID id)
    {
        VARIANT v = Prop(p, id);
        return V_VT(&v) != VT_BOOL ? -1 : V_BOOL(&v) == VARIANT_TRUE ? 1 : V_BOOL(&v) == VARIANT_FALSE ? 0 : -2;
    }
    static double PropNumber(IRawElementProviderSimple *p, PROPERTYID id)
    {
        VARIANT v = Prop(p, id);
        return V_VT(&v) == VT_R8 ? V_R8(&v) : -12345;
    }
    template <typename T>
    static T *Pattern(IRawElementProviderSimple *p, PATTERNID id)
    {
        IUnknown *punk = nullptr;
        EXPECT_EQ(IRawElementProviderSimple_GetPatternProvider(p, id, &punk), S_OK) << id;
        return reinterpret_cast<T *>(punk);
    }
};

TEST_F(UiaTest, WindowsAnswerTheRootObjectIdThroughUiaReturnRawElementProvider)
{
    for (HWND hwnd : {Track(), Meter(IMC_BLACK_LEVEL, 55)})
        EXPECT_GT(SendMessageA(hwnd, WM_GETOBJECT, 0, (LPARAM)(DWORD)UiaRootObjectId), 0);
}

TEST_F(UiaTest, ControlTypesNamesAndStates)
{
    HWND hwndLabel = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 5, 5, 60, 16, m_hwndHost, (HMENU)1,
                                     NULL, NULL);
    SetWindowTextW(hwndLabel, QV_WIDE("&Качество печати:"));
    HWND hwndTrack = Track();
    HWND hwndMeter = Meter(IMC_BLACK_LEVEL, 55);
    SetWindowTextA(hwndMeter, "Black ink");
    IRawElementProviderSimple *pTrack = ProviderOf(hwndTrack);
    IRawElementProviderSimple *pMeter = ProviderOf(hwndMeter);
    ASSERT_TRUE(pTrack && pMeter);
    enum ProviderOptions opts = ProviderOptions_ClientSideProvider;
    EXPECT_EQ(IRawElementProviderSimple_get_ProviderOptions(pTrack, &opts), S_OK);
    EXPECT_EQ(opts, ProviderOptions_ServerSideProvider);

    VARIANT v = Prop(pTrack, UIA_ControlTypePropertyId);
    EXPECT_EQ(V_VT(&v), VT_I4);
    EXPECT_EQ(V_I4(&v), UIA_SLIDER);
    v = Prop(pMeter, UIA_ControlTypePropertyId);
    EXPECT_EQ(V_I4(&v), UIA_PROGRESSBAR);
    EXPECT_TRUE(PropText(pTrack, UIA_NamePropertyId) == QV_WIDE("Качество печати:"));
    EXPECT_TRUE(PropText(pTrack, UIA_AccessKeyPropertyId) == QV_WIDE("Alt+К"));
    EXPECT_TRUE(PropText(pMeter, UIA_NamePropertyId) == QV_WIDE("Black ink"));
    // The meter comes after the track bar, and nothing with WS_GROUP and WS_TABSTOP stands
    // between it and the label: the same access key.
    EXPECT_TRUE(PropText(pMeter, UIA_AccessKeyPropertyId) == QV_WIDE("Alt+К"));
    SetWindowTextW(hwndLabel, QV_WIDE("Качество"));
    v = Prop(pMeter, UIA_AccessKeyPropertyId);
    EXPECT_EQ(V_VT(&v), VT_EMPTY) << "a label without a mnemonic: no access key";

    EXPECT_EQ(PropBool(pTrack, UIA_IsKeyboardFocusablePropertyId), 1);
    EXPECT_EQ(PropBool(pMeter, UIA_IsKeyboardFocusablePropertyId), 0);
    SetFocus(hwndTrack);
    EXPECT_EQ(PropBool(pTrack, UIA_HasKeyboardFocusPropertyId), 1);
    SetFocus(m_hwndHost);
    EXPECT_EQ(PropBool(pTrack, UIA_HasKeyboardFocusPropertyId), 0);
    for (IRawElementProviderSimple *p : {pTrack, pMeter}) {
        HWND hwnd = p == pTrack ? hwndTrack : hwndMeter;
        EXPECT_EQ(PropBool(p, UIA_IsEnabledPropertyId), 1);
        EnableWindow(hwnd, FALSE);
        EXPECT_EQ(PropBool(p, UIA_IsEnabledPropertyId), 0);
        EnableWindow(hwnd, TRUE);
        EXPECT_EQ(PropBool(p, UIA_IsRangeValuePatternAvailablePropertyId), 1);
        EXPECT_EQ(PropBool(p, UIA_IsValuePatternAvailablePropertyId), 1);
        v = Prop(p, 30020);  // UIA_NativeWindowHandlePropertyId
        EXPECT_EQ(V_VT(&v), VT_EMPTY) << "a property the control leaves to UI Automation";
    }
    // The window's own provider, where the system has one (Wine's UIAutomationCore does; the
    // platform layer has none): a provider of its own, not ours.
    IRawElementProviderSimple *pHost = (IRawElementProviderSimple *)1;
    EXPECT_EQ(IRawElementProviderSimple_get_HostRawElementProvider(pTrack, &pHost), S_OK);
    EXPECT_NE(pHost, (IRawElementProviderSimple *)1);
    if (pHost) {
        EXPECT_NE(pHost, pTrack);
        IRawElementProviderSimple_Release(pHost);
    }
    // One object: the provider answers for the accessible object, the same identity.
    IUnknown *punkA = nullptr, *punkB = nullptr;
    IAccessible *pAcc = nullptr;
    EXPECT_EQ(IRawElementProviderSimple_QueryInterface(pTrack, IID_IAccessible, (void **)&pAcc), S_OK);
    ASSERT_NE(pAcc, nullptr);
    IRawElementProviderSimple_QueryInterface(pTrack, IID_IUnknown, (void **)&punkA);
    IAccessible_QueryInterface(pAcc, IID_IUnknown, (void **)&punkB);
    EXPECT_EQ(punkA, punkB);
    IUnknown_Release(punkA);
    IUnknown_Release(punkB);
    IAccessible_Release(pAcc);
    // A control that is gone: every call fails as UI Automation's do.
    DestroyWindow(hwndTrack);
    V_VT(&v) = VT_NULL;
    EXPECT_EQ(IRawElementProviderSimple_GetPropertyValue(pTrack, UIA_NamePropertyId, &v), (HRESULT)UIA_E_ELEMENTNOTAVAILABLE);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
    IUnknown *punk = (IUnknown *)1;
    EXPECT_EQ(IRawElementProviderSimple_GetPatternProvider(pTrack, UIA_RangeValuePatternId, &punk),
              (HRESULT)UIA_E_ELEMENTNOTAVAILABLE);
    EXPECT_EQ(punk, nullptr);
    EXPECT_EQ(IRawElementProviderSimple_Release(pTrack), 0u);
    IRawElementProviderSimple_Release(pMeter);
}

// The slider's RangeValue: its position, range, page and line; SetValue within the range moves
// the thumb (to the nearest position) as a key does, with the notification and one value change.
TEST_F(UiaTest, SliderRangeValueIsSettable)
{
    HWND hwnd = Track();
    IRawElementProviderSimple *p = ProviderOf(hwnd);
    ASSERT_NE(p, nullptr);
    IRangeValueProvider *pRange = Pattern<IRangeValueProvider>(p, UIA_RangeValuePatternId);
    ASSERT_NE(pRange, nullptr);
    double d = -1;
    BOOL b = -1;
    EXPECT_EQ(pRange->lpVtbl->get_Value(pRange, &d), S_OK);
    EXPECT_EQ(d, 15);
    EXPECT_EQ(pRange->lpVtbl->get_Minimum(pRange, &d), S_OK);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(pRange->lpVtbl->get_Maximum(pRange, &d), S_OK);
    EXPECT_EQ(d, 20);
    EXPECT_EQ(pRange->lpVtbl->get_LargeChange(pRange, &d), S_OK);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(pRange->lpVtbl->get_SmallChange(pRange, &d), S_OK);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(pRange->lpVtbl->get_IsReadOnly(pRange, &b), S_OK);
    EXPECT_FALSE(b);
    // The same numbers as properties.
    EXPECT_EQ(PropNumber(p, UIA_RangeValueValuePropertyId), 15);
    EXPECT_EQ(PropNumber(p, UIA_RangeValueMinimumPropertyId), 10);
    EXPECT_EQ(PropNumber(p, UIA_RangeValueMaximumPropertyId), 20);
    EXPECT_EQ(PropNumber(p, UIA_RangeValueLargeChangePropertyId), 4);
    EXPECT_EQ(PropNumber(p, UIA_RangeValueSmallChangePropertyId), 1);
    EXPECT_EQ(PropBool(p, UIA_RangeValueIsReadOnlyPropertyId), 0);

    struct Case {
        double val;
        HRESULT hr;
        int nAfter;  // from 15
    };
    const Case cases[] = {
        {17, S_OK, 17},          {10, S_OK, 10},         {20, S_OK, 20},         {16.6, S_OK, 17},
        {12.4, S_OK, 12},        {9.6, S_OK, 10},        {20.4, S_OK, 20},       {9.4, E_INVALIDARG, 15},
        {21, E_INVALIDARG, 15},  {-1e300, E_INVALIDARG, 15}, {NAN, E_INVALIDARG, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.val));
        Cmd(hwnd, TBC_SETPOS, 15);
        WinEventLog log;
        log.Watch(hwnd);
        MsgRecorder rec;
        rec.Watch(m_hwndHost, SEQ_ROLE_PARENT);
        rec.KeepOnly({WM_HSCROLL});
        EXPECT_EQ(pRange->lpVtbl->SetValue(pRange, c.val), c.hr);
        EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), c.nAfter);
        if (c.nAfter == 15) {
            EXPECT_EVENTS(log, "no move");
            EXPECT_TRUE(rec.Messages().empty());
        } else {
            EXPECT_EVENTS(log, "moved", {EVENT_OBJECT_VALUECHANGE, CHILDID_SELF});
            ASSERT_EQ(rec.Messages().size(), 1u);
            EXPECT_EQ(LOWORD(rec.Messages()[0].lParam), c.nAfter);
        }
    }
    EnableWindow(hwnd, FALSE);
    EXPECT_EQ(pRange->lpVtbl->SetValue(pRange, 12), (HRESULT)UIA_E_ELEMENTNOTENABLED);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 15);
    EnableWindow(hwnd, TRUE);

    // The Value pattern: the position as text, set as put_accValue sets it.
    IValueProvider *pValue = Pattern<IValueProvider>(p, UIA_ValuePatternId);
    ASSERT_NE(pValue, nullptr);
    BSTR bstr = nullptr;
    EXPECT_EQ(pValue->lpVtbl->get_Value(pValue, &bstr), S_OK);
    EXPECT_TRUE(bstr && std::basic_string<WCHAR>(bstr) == QV_WIDE("15"));
    SysFreeString(bstr);
    EXPECT_TRUE(PropText(p, UIA_ValueValuePropertyId) == QV_WIDE("15"));
    EXPECT_EQ(pValue->lpVtbl->get_IsReadOnly(pValue, &b), S_OK);
    EXPECT_FALSE(b);
    EXPECT_EQ(pValue->lpVtbl->SetValue(pValue, QV_WIDE("12")), S_OK);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 12);
    EXPECT_EQ(pValue->lpVtbl->SetValue(pValue, QV_WIDE("99")), S_OK);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 20);
    EXPECT_EQ(pValue->lpVtbl->SetValue(pValue, QV_WIDE("twelve")), E_INVALIDARG);
    EXPECT_EQ(Cmd(hwnd, TBC_GETPOS, 0), 20);
    pValue->lpVtbl->Release(pValue);
    pRange->lpVtbl->Release(pRange);
    IRawElementProviderSimple_Release(p);
}

// The ink meter's level, read-only; no pattern while it shows no level.
TEST_F(UiaTest, GaugeRangeValueIsReadOnly)
{
    HWND hwnd = Meter(IMC_BLACK_LEVEL, 55);
    IRawElementProviderSimple *p = ProviderOf(hwnd);
    ASSERT_NE(p, nullptr);
    IRangeValueProvider *pRange = Pattern<IRangeValueProvider>(p, UIA_RangeValuePatternId);
    ASSERT_NE(pRange, nullptr);
    double d = -1;
    BOOL b = FALSE;
    EXPECT_EQ(pRange->lpVtbl->get_Value(pRange, &d), S_OK);
    EXPECT_EQ(d, 55);
    EXPECT_EQ(pRange->lpVtbl->get_Minimum(pRange, &d), S_OK);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(pRange->lpVtbl->get_Maximum(pRange, &d), S_OK);
    EXPECT_EQ(d, 100);
    EXPECT_EQ(pRange->lpVtbl->get_IsReadOnly(pRange, &b), S_OK);
    EXPECT_TRUE(b);
    EXPECT_EQ(pRange->lpVtbl->SetValue(pRange, 10), (HRESULT)UIA_E_INVALIDOPERATION);
    EXPECT_EQ(pRange->lpVtbl->SetValue(pRange, 1000), (HRESULT)UIA_E_INVALIDOPERATION);
    IValueProvider *pValue = Pattern<IValueProvider>(p, UIA_ValuePatternId);
    ASSERT_NE(pValue, nullptr);
    EXPECT_TRUE(PropText(p, UIA_ValueValuePropertyId) == QV_WIDE("55%"));
    EXPECT_EQ(pValue->lpVtbl->SetValue(pValue, QV_WIDE("10")), (HRESULT)UIA_E_INVALIDOPERATION);
    // The level follows the host's commands.
    InkMeterParams blk;
    ZeroMemory(&blk, sizeof blk);
    blk.anInk[IMW_BLACK] = 30;
    SendMessageA(hwnd, WM_USER, IMC_BLACK_LEVEL, (LPARAM)&blk);
    EXPECT_EQ(pRange->lpVtbl->get_Value(pRange, &d), S_OK);
    EXPECT_EQ(d, 30);
    pValue->lpVtbl->Release(pValue);
    pRange->lpVtbl->Release(pRange);
    // Background only: no level, no pattern.
    SendMessageA(hwnd, WM_USER, IMC_BLANK4, (LPARAM)&blk);
    EXPECT_EQ(Pattern<IUnknown>(p, UIA_RangeValuePatternId), nullptr);
    EXPECT_EQ(PropBool(p, UIA_IsRangeValuePatternAvailablePropertyId), 0);
    IRawElementProviderSimple_Release(p);
}

}  // namespace
