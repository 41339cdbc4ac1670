// Fixture of the accessibility tests: a screen-reader client in the test's own process. It
// gets a control's object with AccessibleObjectFromWindow, as a client does, reads its
// properties into plain values, and records the WinEvents of the watched controls with an
// out-of-context hook, delivered while the test pumps messages.
#ifndef QV_TESTS_ACCESS_FIXTURE_H
#define QV_TESTS_ACCESS_FIXTURE_H

#define CINTERFACE
#define COBJMACROS
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testlib.h"

// A string property as a client sees it: the result, and the text (null: no string at all).
struct AccText {
    HRESULT hr;
    bool bNull;
    std::string text;                 // in Windows-1252, for the ASCII and Western texts
    std::basic_string<WCHAR> wide;    // the UTF-16 units as the server gave them
};
// "S_OK 'text'", "S_FALSE NULL", ... for failure messages.
std::string Describe(const AccText &t);
// S_OK and exactly this text.
bool IsText(const AccText &t, const char *psz);
// No string: S_FALSE (or another success) with NULL.
bool IsNone(const AccText &t);
// S_OK and exactly these UTF-16 units.
bool IsWide(const AccText &t, const WCHAR *psz);
// A UTF-16 literal as WCHARs, on both targets (WCHAR is wchar_t on Windows, 16 bits here).
#define QV_WIDE(s) reinterpret_cast<const WCHAR *>(u##s)

VARIANT ChildVar(LONG idChild);

// The client's reads of one property; each asserts nothing itself.
AccText AccName(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
AccText AccValue(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
AccText AccDescription(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
AccText AccShortcut(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
AccText AccDefaultAction(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
// The role or state as a number; -1 when the call fails or gives no VT_I4.
LONG AccRole(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
LONG AccState(IAccessible *pAcc, LONG idChild = CHILDID_SELF);
LONG AccChildCount(IAccessible *pAcc);

// An interface reference released at the end of its scope.
class AccRef {
public:
    AccRef() = default;
    explicit AccRef(IAccessible *p) : m_p(p) {}
    ~AccRef() { Reset(); }
    AccRef(const AccRef &) = delete;
    AccRef &operator=(const AccRef &) = delete;
    IAccessible *get() const { return m_p; }
    IAccessible *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void Reset();

private:
    IAccessible *m_p = nullptr;
};

// One WinEvent as a client is told of it.
struct WinEventRec {
    DWORD event;
    LONG idChild;
    bool operator==(const WinEventRec &o) const { return event == o.event && idChild == o.idChild; }
};
std::string Describe(const std::vector<WinEventRec> &v);

// An out-of-context hook for all events of this process; keeps those about the client area
// (OBJID_CLIENT) of the watched windows, leaving out the system's focus events unless asked.
class WinEventLog {
public:
    WinEventLog();
    ~WinEventLog();
    void Watch(HWND hwnd) { m_watched.push_back(hwnd); }
    void KeepFocusEvents() { m_bFocus = true; }
    // Pumps (the hook is called while the thread retrieves messages) and returns what came
    // since the last call.
    std::vector<WinEventRec> Take();
    HWINEVENTHOOK Hook() const { return m_hHook; }

private:
    static void CALLBACK Proc(HWINEVENTHOOK hHook, DWORD event, HWND hwnd, LONG idObject, LONG idChild,
                              DWORD idThread, DWORD dwTime);
    HWINEVENTHOOK m_hHook = nullptr;
    std::vector<HWND> m_watched;
    bool m_bFocus = false;
    std::vector<WinEventRec> m_events;
};

// The events since the last Take, compared with the expected list.
#define EXPECT_EVENTS(log, context, ...)                                     \
    do {                                                                     \
        std::vector<WinEventRec> got_ = (log).Take();                        \
        std::vector<WinEventRec> want_ = std::vector<WinEventRec>{__VA_ARGS__}; \
        EXPECT_EQ(got_, want_) << (context) << "\n  got:  " << Describe(got_) \
                               << "\n  want: " << Describe(want_);           \
    } while (0)

class AccessTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The client's object of a window's client area (asserts that it comes).
    IAccessible *ObjectOf(HWND hwnd);
};

#endif
