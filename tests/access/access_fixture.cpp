#include "access_fixture.h"

#include <algorithm>
#include <cstdio>

namespace {

WinEventLog *g_pLog = nullptr;

std::string Narrow(BSTR bstr)
{
    char sz[512];
    sz[0] = 0;
    if (bstr)
        WideCharToMultiByte(1252, 0, bstr, -1, sz, sizeof sz, NULL, NULL);
    return sz;
}

typedef HRESULT(STDMETHODCALLTYPE *StringGetter)(IAccessible *, VARIANT, BSTR *);

AccText ReadText(IAccessible *pAcc, LONG idChild, StringGetter pfn)
{
    BSTR bstr = (BSTR)1;  // a server must set it even when it has no string
    AccText t;
    t.hr = pfn(pAcc, ChildVar(idChild), &bstr);
    t.bNull = bstr == NULL;
    if (bstr == (BSTR)1) {
        t.bNull = false;
        t.text = "(left unset)";
        return t;
    }
    t.text = Narrow(bstr);
    for (UINT i = 0; bstr && i < SysStringLen(bstr); i++)
        t.wide.push_back(bstr[i]);
    SysFreeString(bstr);
    return t;
}

LONG ReadI4(IAccessible *pAcc, LONG idChild, bool bState)
{
    VARIANT v;
    VariantInit(&v);
    HRESULT hr = bState ? IAccessible_get_accState(pAcc, ChildVar(idChild), &v)
                        : IAccessible_get_accRole(pAcc, ChildVar(idChild), &v);
    LONG n = SUCCEEDED(hr) && V_VT(&v) == VT_I4 ? V_I4(&v) : -1;
    VariantClear(&v);
    return n;
}

const char *EventName(DWORD event)
{
    switch (event) {
    case EVENT_OBJECT_REORDER: return "REORDER";
    case EVENT_OBJECT_FOCUS: return "FOCUS";
    case EVENT_OBJECT_STATECHANGE: return "STATECHANGE";
    case EVENT_OBJECT_NAMECHANGE: return "NAMECHANGE";
    case EVENT_OBJECT_DESCRIPTIONCHANGE: return "DESCRIPTIONCHANGE";
    case EVENT_OBJECT_VALUECHANGE: return "VALUECHANGE";
    default: return nullptr;
    }
}

}  // namespace

std::string Describe(const AccText &t)
{
    char sz[64];
    std::snprintf(sz, sizeof sz, "hr 0x%08lx ", (unsigned long)t.hr);
    std::string s = sz + (t.bNull ? std::string("NULL") : "'" + t.text + "'");
    for (WCHAR wc : t.wide) {
        std::snprintf(sz, sizeof sz, " %04x", (unsigned)wc);
        s += sz;
    }
    return s;
}

bool IsText(const AccText &t, const char *psz)
{
    return t.hr == S_OK && !t.bNull && t.text == psz;
}

bool IsNone(const AccText &t)
{
    return SUCCEEDED(t.hr) && t.hr != S_OK && t.bNull;
}

bool IsWide(const AccText &t, const WCHAR *psz)
{
    return t.hr == S_OK && !t.bNull && t.wide == std::basic_string<WCHAR>(psz);
}

VARIANT ChildVar(LONG idChild)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = idChild;
    return v;
}

AccText AccName(IAccessible *pAcc, LONG idChild)
{
    return ReadText(pAcc, idChild, pAcc->lpVtbl->get_accName);
}

AccText AccValue(IAccessible *pAcc, LONG idChild)
{
    return ReadText(pAcc, idChild, pAcc->lpVtbl->get_accValue);
}

AccText AccDescription(IAccessible *pAcc, LONG idChild)
{
    return ReadText(pAcc, idChild, pAcc->lpVtbl->get_accDescription);
}

AccText AccShortcut(IAccessible *pAcc, LONG idChild)
{
    return ReadText(pAcc, idChild, pAcc->lpVtbl->get_accKeyboardShortcut);
}

AccText AccDefaultAction(IAccessible *pAcc, LONG idChild)
{
    return ReadText(pAcc, idChild, pAcc->lpVtbl->get_accDefaultAction);
}

LONG AccRole(IAccessible *pAcc, LONG idChild)
{
    return ReadI4(pAcc, idChild, false);
}

LONG AccState(IAccessible *pAcc, LONG idChild)
{
    return ReadI4(pAcc, idChild, true);
}

LONG AccChildCount(IAccessible *pAcc)
{
    LONG n = -1;
    if (FAILED(IAccessible_get_accChildCount(pAcc, &n)))
        return -1;
    return n;
}

void AccRef::Reset()
{
    if (m_p)
        IAccessible_Release(m_p);
    m_p = nullptr;
}

std::string Describe(const std::vector<WinEventRec> &v)
{
    std::string s = "{";
    for (const WinEventRec &e : v) {
        char sz[48];
        const char *pszName = EventName(e.event);
        if (pszName)
            std::snprintf(sz, sizeof sz, " %s(%ld)", pszName, (long)e.idChild);
        else
            std::snprintf(sz, sizeof sz, " 0x%04lx(%ld)", (unsigned long)e.event, (long)e.idChild);
        s += sz;
    }
    return s + " }";
}

WinEventLog::WinEventLog()
{
    EXPECT_EQ(g_pLog, nullptr) << "one WinEventLog at a time";
    g_pLog = this;
    m_hHook = SetWinEventHook(EVENT_MIN, EVENT_MAX, NULL, Proc, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    EXPECT_NE(m_hHook, nullptr) << "SetWinEventHook";
}

WinEventLog::~WinEventLog()
{
    if (m_hHook)
        UnhookWinEvent(m_hHook);
    if (g_pLog == this)
        g_pLog = nullptr;
}

void CALLBACK WinEventLog::Proc(HWINEVENTHOOK hHook, DWORD event, HWND hwnd, LONG idObject, LONG idChild,
                                DWORD idThread, DWORD dwTime)
{
    WinEventLog *p = g_pLog;
    if (!p || hHook != p->m_hHook || idObject != OBJID_CLIENT)
        return;
    if (std::find(p->m_watched.begin(), p->m_watched.end(), hwnd) == p->m_watched.end())
        return;
    if (event == EVENT_OBJECT_FOCUS && !p->m_bFocus)
        return;
    p->m_events.push_back(WinEventRec{event, idChild});
}

std::vector<WinEventRec> WinEventLog::Take()
{
    PumpMessages();
    std::vector<WinEventRec> v;
    v.swap(m_events);
    return v;
}

void AccessTest::SetUp()
{
    HostTest::SetUp();
    // As a screen reader does; the controls themselves need no initialisation from the host.
    HRESULT hr = CoInitialize(NULL);
    EXPECT_TRUE(SUCCEEDED(hr));
}

void AccessTest::TearDown()
{
    HostTest::TearDown();
    CoUninitialize();
}

IAccessible *AccessTest::ObjectOf(HWND hwnd)
{
    IAccessible *pAcc = nullptr;
    HRESULT hr = AccessibleObjectFromWindow(hwnd, (DWORD)OBJID_CLIENT, IID_IAccessible, (void **)&pAcc);
    EXPECT_EQ(hr, S_OK) << "AccessibleObjectFromWindow";
    EXPECT_NE(pAcc, nullptr);
    return pAcc;
}
