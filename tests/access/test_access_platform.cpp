// The parts of the system an accessibility server and client rely on, the same on both
// targets: BSTRs, VARIANTs, the 16-bit string conversions, handing an object through
// LresultFromObject, the standard client object, and when WinEvents reach an out-of-context
// hook. Expected values are Windows's documented ones and what Wine 8 gives (measured).
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "access_fixture.h"

namespace {

class PlatformAccessTest : public AccessTest {};

std::vector<WCHAR> Wide(const char *psz)
{
    int cch = MultiByteToWideChar(1252, 0, psz, -1, NULL, 0);
    std::vector<WCHAR> v((size_t)(cch > 0 ? cch : 1));
    MultiByteToWideChar(1252, 0, psz, -1, v.data(), cch);
    return v;
}

TEST(AccessBasics, BstrHoldsItsLengthAndAFinalNull)
{
    std::vector<WCHAR> w = Wide("Cyan 55%");
    BSTR bstr = SysAllocString(w.data());
    ASSERT_NE(bstr, nullptr);
    EXPECT_EQ(SysStringLen(bstr), 8u);
    EXPECT_EQ(SysStringByteLen(bstr), 16u);
    EXPECT_EQ(((const DWORD *)bstr)[-1], 16u) << "the byte count right before the characters";
    EXPECT_EQ(bstr[8], 0);
    EXPECT_EQ(bstr[5], (WCHAR)'5');
    SysFreeString(bstr);

    BSTR part = SysAllocStringLen(w.data(), 4);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(SysStringLen(part), 4u);
    EXPECT_EQ(part[4], 0);
    SysFreeString(part);
    BSTR blank = SysAllocStringLen(NULL, 3);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(SysStringLen(blank), 3u);
    SysFreeString(blank);

    EXPECT_EQ(SysAllocString(NULL), nullptr);
    EXPECT_EQ(SysStringLen(NULL), 0u);
    SysFreeString(NULL);
}

// A counted IUnknown to see what VariantClear and VariantCopy do with references.
struct Counted {
    IUnknown iface;
    LONG cRef;
};

HRESULT STDMETHODCALLTYPE CountedQI(IUnknown *This, REFIID riid, void **ppv)
{
    *ppv = NULL;
    return E_NOINTERFACE;
}
ULONG STDMETHODCALLTYPE CountedAddRef(IUnknown *This)
{
    return (ULONG)++((Counted *)This)->cRef;
}
ULONG STDMETHODCALLTYPE CountedRelease(IUnknown *This)
{
    return (ULONG)--((Counted *)This)->cRef;
}
IUnknownVtbl g_countedVtbl = {CountedQI, CountedAddRef, CountedRelease};

TEST(AccessBasics, VariantClearFreesWhatTheVariantOwns)
{
    // The layout: the type in the first 16 bits, the value at offset 8.
    EXPECT_EQ(offsetof(VARIANT, lVal), 8u);
    EXPECT_EQ(sizeof(VARIANT), sizeof(void *) == 4 ? 16u : 24u);

    VARIANT v;
    V_VT(&v) = VT_I4;
    VariantInit(&v);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);

    Counted obj = {{&g_countedVtbl}, 1};
    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = &obj.iface;
    VARIANT copy;
    VariantInit(&copy);
    EXPECT_EQ(VariantCopy(&copy, &v), S_OK);
    EXPECT_EQ(obj.cRef, 2);
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(obj.cRef, 1);
    EXPECT_EQ(V_VT(&copy), VT_EMPTY);

    std::vector<WCHAR> w = Wide("low");
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(w.data());
    EXPECT_EQ(VariantCopy(&copy, &v), S_OK);
    EXPECT_NE(V_BSTR(&copy), V_BSTR(&v)) << "a copy of the string";
    EXPECT_EQ(SysStringLen(V_BSTR(&copy)), 3u);
    EXPECT_EQ(VariantClear(&copy), S_OK);
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
}

TEST(AccessBasics, ConversionsOfWindows1252AndUtf8)
{
    // 0x80 is the euro sign in Windows-1252, 0xE9 e acute.
    std::vector<WCHAR> w = Wide("\x80 \xE9");
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0], 0x20AC);
    EXPECT_EQ(w[2], 0x00E9);
    EXPECT_EQ(w[3], 0);
    char sz[16];
    EXPECT_EQ(WideCharToMultiByte(1252, 0, w.data(), -1, sz, sizeof sz, NULL, NULL), 4);
    EXPECT_STREQ(sz, "\x80 \xE9");
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, w.data(), -1, sz, sizeof sz, NULL, NULL), 7);
    EXPECT_STREQ(sz, "\xE2\x82\xAC \xC3\xA9");
    WCHAR wIdeograph[2] = {0x4E00, 0};  // nothing like it in Windows-1252 (Greek letters have look-alikes)
    BOOL bUsed = FALSE;
    EXPECT_EQ(WideCharToMultiByte(1252, 0, wIdeograph, -1, sz, sizeof sz, NULL, &bUsed), 2);
    EXPECT_STREQ(sz, "?");
    EXPECT_TRUE(bUsed);
    // Sizes: 0 asks for the size needed; a buffer too small fails.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9t\xC3\xA9", -1, NULL, 0), 4);
    WCHAR small[2];
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, small, 2), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
}

// The standard object of a plain window's client area (measured under Wine 8).
TEST_F(PlatformAccessTest, StandardClientObjectAnswersFromTheWindow)
{
    HWND hwnd = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 20, 30, 100, 40, m_hwndHost, NULL, NULL,
                                NULL);
    IAccessible *pAcc = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible, (void **)&pAcc), S_OK);
    AccRef acc(pAcc);
    EXPECT_EQ(AccRole(pAcc), ROLE_SYSTEM_CLIENT);
    EXPECT_TRUE(IsNone(AccName(pAcc))) << Describe(AccName(pAcc));
    SetWindowTextA(hwnd, "Other");
    EXPECT_TRUE(IsText(AccName(pAcc), "Other")) << Describe(AccName(pAcc));
    EXPECT_TRUE(IsNone(AccValue(pAcc)));
    EXPECT_TRUE(IsNone(AccDescription(pAcc)));
    EXPECT_EQ(AccChildCount(pAcc), 0);
    EXPECT_EQ(AccState(pAcc), STATE_SYSTEM_FOCUSABLE);
    SetFocus(hwnd);
    EXPECT_EQ(AccState(pAcc), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(IAccessible_get_accFocus(pAcc, &v), S_OK);
    EXPECT_EQ(V_VT(&v), VT_I4);
    EXPECT_EQ(V_I4(&v), CHILDID_SELF);
    EnableWindow(hwnd, FALSE);
    EXPECT_EQ(AccState(pAcc), STATE_SYSTEM_UNAVAILABLE);
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_EQ(AccState(pAcc), STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE);

    RECT rc;
    GetClientRect(hwnd, &rc);
    MapWindowPoints(hwnd, HWND_DESKTOP, (LPPOINT)&rc, 2);
    LONG x, y, cx, cy;
    EXPECT_EQ(IAccessible_accLocation(pAcc, &x, &y, &cx, &cy, ChildVar(CHILDID_SELF)), S_OK);
    EXPECT_EQ(x, rc.left);
    EXPECT_EQ(y, rc.top);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 40);
    EXPECT_EQ(AccRole(pAcc, 5), -1) << "a child id the window does not have";

    IAccessible *pHost = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(m_hwndHost, OBJID_CLIENT, IID_IAccessible, (void **)&pHost), S_OK);
    EXPECT_EQ(AccChildCount(pHost), 1) << "one child window";
    IAccessible_Release(pHost);
}

// The value that LresultFromObject gives names the object for one ObjectFromLresult.
TEST_F(PlatformAccessTest, LresultNamesTheObjectOnce)
{
    IAccessible *pAcc = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(m_hwndHost, OBJID_CLIENT, IID_IAccessible, (void **)&pAcc), S_OK);
    LRESULT lResult = LresultFromObject(IID_IAccessible, 0, (IUnknown *)pAcc);
    EXPECT_GT(lResult, 0);
    IAccessible *pBack = nullptr;
    EXPECT_EQ(ObjectFromLresult(lResult, IID_IAccessible, 0, (void **)&pBack), S_OK);
    EXPECT_EQ(pBack, pAcc);
    IAccessible *pAgain = nullptr;
    EXPECT_TRUE(FAILED(ObjectFromLresult(lResult, IID_IAccessible, 0, (void **)&pAgain)));
    EXPECT_EQ(pAgain, nullptr);
    if (pBack)
        IAccessible_Release(pBack);
    IAccessible_Release(pAcc);
}

HWND g_hwndHeard;
std::vector<WinEventRec> g_heard;

void CALLBACK HeardProc(HWINEVENTHOOK h, DWORD event, HWND hwnd, LONG idObject, LONG idChild, DWORD idThread,
                        DWORD dwTime)
{
    if (hwnd == g_hwndHeard)
        g_heard.push_back(WinEventRec{event, idChild});
}

// Out-of-context hooks hear of an event only when the thread next retrieves messages, also
// when the event comes from the hook's own thread (measured so under Wine 8); a hook hears
// the events of its range only; an unhooked one hears nothing more.
TEST_F(PlatformAccessTest, OutOfContextEventsArriveWhileThePumpRuns)
{
    g_hwndHeard = m_hwndHost;
    g_heard.clear();
    HWINEVENTHOOK hAll = SetWinEventHook(EVENT_MIN, EVENT_MAX, NULL, HeardProc, 0, 0, WINEVENT_OUTOFCONTEXT);
    HWINEVENTHOOK hValue = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, NULL, HeardProc,
                                           GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hAll, nullptr);
    ASSERT_NE(hValue, nullptr);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_hwndHost, OBJID_CLIENT, 3);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, m_hwndHost, OBJID_CLIENT, CHILDID_SELF);
    EXPECT_TRUE(g_heard.empty()) << "nothing inside NotifyWinEvent";
    PumpMessages();
    // Both hooks hear the value, only the first the name; the order among hooks is open.
    std::vector<WinEventRec> want = {{EVENT_OBJECT_VALUECHANGE, 3}, {EVENT_OBJECT_VALUECHANGE, 3},
                                     {EVENT_OBJECT_NAMECHANGE, CHILDID_SELF}};
    std::vector<WinEventRec> got = g_heard;
    std::stable_sort(got.begin(), got.end(), [](const WinEventRec &a, const WinEventRec &b) { return a.event > b.event; });
    EXPECT_EQ(got, want) << Describe(g_heard);
    g_heard.clear();
    EXPECT_TRUE(UnhookWinEvent(hAll));
    EXPECT_FALSE(UnhookWinEvent(hAll));
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, m_hwndHost, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_hwndHost, OBJID_CLIENT, CHILDID_SELF);
    PumpMessages();
    EXPECT_EQ(g_heard, (std::vector<WinEventRec>{{EVENT_OBJECT_VALUECHANGE, CHILDID_SELF}})) << Describe(g_heard);
    EXPECT_TRUE(UnhookWinEvent(hValue));
}

}  // namespace
