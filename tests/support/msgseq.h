// Message-sequence recording for tests: what a control and its parent receive, compared with a
// declarative list of expected messages that must match to the end.
//
//   MsgRecorder rec;                       // the current recorder until it goes out of scope
//   rec.Watch(hwndTrack);                  // role 0: "control" (subclassed)
//   rec.Watch(hwndHost, SEQ_ROLE_PARENT);  // role 1: "parent"
//   rec.On(SEQ_ROLE_PARENT, WM_HSCROLL, [&](HWND, WPARAM, LPARAM) {
//       nPos = SendMessageA(hwndTrack, WM_USER, TBC_GETPOS, 0); });
//   SendMessageA(hwndTrack, WM_KEYDOWN, VK_RIGHT, 0);
//   EXPECT_SEQ(rec, "right arrow",
//              {WM_KEYDOWN, SEQ_SENT | SEQ_WP, VK_RIGHT},
//              {WM_HSCROLL, SEQ_PARENT | SEQ_SENT | SEQ_NESTED | SEQ_WP, MAKEWPARAM(...)},
//              {WM_USER, SEQ_SENT | SEQ_WP, TBC_GETPOS});
//
// A message counts as posted when it was handed to the window procedure at the outermost level
// by the dispatch helpers below (PumpMessages, DispatchTracked, DispatchDialogMessage), i.e. it
// came out of the thread's queue (WM_PAINT and WM_TIMER included); everything else was sent.
#ifndef QV_TESTS_MSGSEQ_H
#define QV_TESTS_MSGSEQ_H

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Flags of an expected message.
enum : unsigned {
    SEQ_SENT = 0x01,      // must have been sent (not from the queue)
    SEQ_POSTED = 0x02,    // must have come from the queue; neither flag: either way
    SEQ_WP = 0x04,        // compare wParam
    SEQ_LP = 0x08,        // compare lParam
    SEQ_OPTIONAL = 0x10,  // may be missing
    SEQ_NESTED = 0x20,    // received while another recorded message was being handled
    SEQ_TOPLEVEL = 0x40,  // received while no other recorded message was being handled
};

// Which watched window received a message: bits 8..11 of the flags.
#define SEQ_ROLE_CONTROL 0
#define SEQ_ROLE_PARENT 1
#define SEQ_ROLE(n) ((unsigned)(n) << 8)
#define SEQ_ROLE_OF(flags) (((flags) >> 8) & 15)
#define SEQ_PARENT SEQ_ROLE(SEQ_ROLE_PARENT)

struct ExpectedMsg {
    UINT message;
    unsigned flags = 0;
    WPARAM wParam = 0;  // compared with SEQ_WP
    LPARAM lParam = 0;  // compared with SEQ_LP
};

struct RecordedMsg {
    int nRole;
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool bPosted;
    int nDepth;  // recorded handlers already running when this one began
};

// Name of a message for failure output ("WM_HSCROLL", "WM_USER+3", "0x02a3").
std::string MessageName(UINT message);

class MsgRecorder {
public:
    typedef std::function<void(HWND hwnd, WPARAM wParam, LPARAM lParam)> Callback;

    MsgRecorder();   // becomes the (only) current recorder, ignoring NoiseMessages()
    ~MsgRecorder();  // restores the window procedures of the windows still watched
    MsgRecorder(const MsgRecorder &) = delete;
    MsgRecorder &operator=(const MsgRecorder &) = delete;

    // Subclasses hwnd and records every message it receives from now on under the given role
    // (0..15); the name shows in failure output (default "control", "parent", "windowN").
    void Watch(HWND hwnd, int nRole = SEQ_ROLE_CONTROL, const char *pszName = nullptr);
    void Unwatch(HWND hwnd);

    // Runs fn inside the handler of message for the window of that role, after recording it
    // and before the window's own procedure handles it.
    void On(int nRole, UINT message, Callback fn);

    // Messages left out of the record (for every role).
    void Ignore(std::initializer_list<UINT> messages);
    void Unignore(std::initializer_list<UINT> messages);
    // Records only these messages from now on.
    void KeepOnly(std::initializer_list<UINT> messages);

    const std::vector<RecordedMsg> &Messages() const { return m_log; }
    int Count(UINT message, int nRole = SEQ_ROLE_CONTROL) const;
    void Clear() { m_log.clear(); }

    // Compares the record with the expected list to its end; on a mismatch adds a test failure
    // that shows both lists side by side. Clears the record either way.
    bool Expect(const std::vector<ExpectedMsg> &expected, const char *pszContext = "");
    // The comparison alone; the side-by-side table in *pReport on a mismatch.
    bool Matches(const std::vector<ExpectedMsg> &expected, std::string *pReport) const;
    // The record, one message a line. With QV_SEQ_DUMP set in the environment, Expect prints
    // it for sequences that match too.
    std::string Dump() const;
    std::string Describe(const RecordedMsg &r) const;

    static MsgRecorder *Current();

    // Called by the subclass procedure: records, runs the callbacks, calls the old procedure.
    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool IsWatched(HWND hwnd) const;

private:
    struct Watched {
        HWND hwnd;
        int nRole;
        std::string name;
        WNDPROC pfnOld;  // NULL when not subclassed
    };
    struct Hook {
        int nRole;
        UINT message;
        Callback fn;
    };
    const Watched *Find(HWND hwnd) const;
    std::string RoleName(int nRole) const;
    bool Recorded(UINT message) const;

    std::vector<Watched> m_watched;
    std::vector<Hook> m_hooks;
    std::vector<UINT> m_ignored;
    std::vector<UINT> m_only;
    bool m_bOnly = false;
    std::vector<RecordedMsg> m_log;
};

// rec.Expect with the file and line of the check in the failure message.
#define EXPECT_SEQ(rec, context, ...)                          \
    do {                                                       \
        SCOPED_TRACE(context);                                 \
        (rec).Expect(std::vector<ExpectedMsg>{__VA_ARGS__}, context); \
    } while (0)

// A sequence that several checks expect is declared once, as a named static array, and
// handed to EXPECT_SEQ through SeqOf:
//   static const ExpectedMsg kPaintNow[] = {{WM_PAINT, SEQ_SENT | SEQ_TOPLEVEL}};
//   EXPECT_SEQ(rec, "inside RedrawWindow", SeqOf(kPaintNow));
template <size_t N> std::vector<ExpectedMsg> SeqOf(const ExpectedMsg (&seq)[N])
{
    return std::vector<ExpectedMsg>(seq, seq + N);
}

// Messages that Wine's window manager sends and our layer doesn't, which depend on the host
// environment (non-client area, activation, input method, accessibility, cursor shape, window
// position bookkeeping). The controls neither handle nor cause them: each goes straight to
// DefWindowProcA. Every MsgRecorder ignores them unless told otherwise; see msgseq.cpp for the
// reason of each.
const std::vector<UINT> &NoiseMessages();

// Dispatching that marks what it hands over as posted.
LRESULT DispatchTracked(const MSG &msg);
// IsDialogMessageA(hwndDlg, msg) under the same marking; otherwise translates and dispatches.
void DispatchDialogMessage(HWND hwndDlg, MSG &msg);

#endif
