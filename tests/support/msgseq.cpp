// Recording, comparison and printing of message sequences.
#include "msgseq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

MsgRecorder *g_pCurrent = nullptr;
int g_nDepth = 0;                  // recorded handlers running right now
const MSG *g_pDispatching = nullptr;  // the queued message being handed over, if any

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

struct NameEntry {
    UINT message;
    const char *pszName;
};

const NameEntry g_names[] = {
    {0x0001, "WM_CREATE"},       {0x0002, "WM_DESTROY"},        {0x0003, "WM_MOVE"},
    {0x0005, "WM_SIZE"},         {0x0006, "WM_ACTIVATE"},       {0x0007, "WM_SETFOCUS"},
    {0x0008, "WM_KILLFOCUS"},    {0x000A, "WM_ENABLE"},         {0x000B, "WM_SETREDRAW"},
    {0x000C, "WM_SETTEXT"},      {0x000D, "WM_GETTEXT"},        {0x000E, "WM_GETTEXTLENGTH"},
    {0x000F, "WM_PAINT"},        {0x0010, "WM_CLOSE"},          {0x0012, "WM_QUIT"},
    {0x0014, "WM_ERASEBKGND"},   {0x0015, "WM_SYSCOLORCHANGE"}, {0x0018, "WM_SHOWWINDOW"},
    {0x001C, "WM_ACTIVATEAPP"},  {0x001F, "WM_CANCELMODE"},     {0x0020, "WM_SETCURSOR"},
    {0x0021, "WM_MOUSEACTIVATE"}, {0x0022, "WM_CHILDACTIVATE"}, {0x0024, "WM_GETMINMAXINFO"},
    {0x0028, "WM_NEXTDLGCTL"},   {0x0030, "WM_SETFONT"},        {0x0031, "WM_GETFONT"},
    {0x003D, "WM_GETOBJECT"},    {0x0046, "WM_WINDOWPOSCHANGING"},
    {0x0047, "WM_WINDOWPOSCHANGED"}, {0x004E, "WM_NOTIFY"},     {0x007F, "WM_GETICON"},
    {0x0081, "WM_NCCREATE"},     {0x0082, "WM_NCDESTROY"},      {0x0083, "WM_NCCALCSIZE"},
    {0x0084, "WM_NCHITTEST"},    {0x0085, "WM_NCPAINT"},        {0x0086, "WM_NCACTIVATE"},
    {0x0087, "WM_GETDLGCODE"},   {0x0088, "WM_SYNCPAINT"},      {0x00A0, "WM_NCMOUSEMOVE"},
    {0x0100, "WM_KEYDOWN"},      {0x0101, "WM_KEYUP"},          {0x0102, "WM_CHAR"},
    {0x0104, "WM_SYSKEYDOWN"},   {0x0105, "WM_SYSKEYUP"},       {0x0110, "WM_INITDIALOG"},
    {0x0111, "WM_COMMAND"},      {0x0112, "WM_SYSCOMMAND"},     {0x0113, "WM_TIMER"},
    {0x0114, "WM_HSCROLL"},      {0x0115, "WM_VSCROLL"},        {0x0121, "WM_ENTERIDLE"},
    {0x0128, "WM_UPDATEUISTATE"}, {0x0129, "WM_QUERYUISTATE"},  {0x0127, "WM_CHANGEUISTATE"},
    {0x0133, "WM_CTLCOLOREDIT"}, {0x0136, "WM_CTLCOLORDLG"},    {0x0138, "WM_CTLCOLORSTATIC"},
    {0x0200, "WM_MOUSEMOVE"},    {0x0201, "WM_LBUTTONDOWN"},    {0x0202, "WM_LBUTTONUP"},
    {0x0203, "WM_LBUTTONDBLCLK"}, {0x0204, "WM_RBUTTONDOWN"},   {0x0205, "WM_RBUTTONUP"},
    {0x0210, "WM_PARENTNOTIFY"}, {0x0215, "WM_CAPTURECHANGED"}, {0x0281, "WM_IME_SETCONTEXT"},
    {0x0282, "WM_IME_NOTIFY"},   {0x02A1, "WM_MOUSEHOVER"},     {0x02A3, "WM_MOUSELEAVE"},
    {0x030F, "WM_QUERYNEWPALETTE"}, {0x0310, "WM_PALETTEISCHANGING"},
    {0x0311, "WM_PALETTECHANGED"}, {0x031F, "WM_DWMNCRENDERINGCHANGED"},
};

}  // namespace

std::string MessageName(UINT message)
{
    for (const NameEntry &e : g_names)
        if (e.message == message)
            return e.pszName;
    char sz[32];
    if (message >= WM_USER && message < WM_USER + 0x100)
        std::snprintf(sz, sizeof sz, message == WM_USER ? "WM_USER" : "WM_USER+%u", message - WM_USER);
    else
        std::snprintf(sz, sizeof sz, "0x%04x", message);
    return sz;
}

// Why each of these is left out by default. All of them are sent by the window manager in
// response to the host environment rather than by the controls, and all of them go to
// DefWindowProcA in both controls:
// - the non-client area (WM_NCCALCSIZE, WM_NCPAINT, WM_NCACTIVATE, WM_NCHITTEST,
//   WM_NCMOUSEMOVE, WM_SYNCPAINT): Wine computes and paints frames and hit-tests the pointer
//   on real input; our layer has no non-client area (the test windows have no frame).
// - activation of top-level windows (WM_ACTIVATE, WM_ACTIVATEAPP, WM_MOUSEACTIVATE,
//   WM_CHILDACTIVATE, WM_QUERYNEWPALETTE): depends on the desktop and the other programs.
// - the input method (WM_IME_SETCONTEXT, WM_IME_NOTIFY) that Wine attaches on focus changes.
// - accessibility and shell queries (WM_GETOBJECT, WM_GETICON, WM_DWMNCRENDERINGCHANGED); a
//   client's WM_GETOBJECT for OBJID_CLIENT gets the control's accessible object, any other
//   object id the default answer (tests/access).
// - the cursor shape (WM_SETCURSOR), which follows the pointer of the desktop.
// - window position bookkeeping (WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
//   WM_GETMINMAXINFO, WM_SHOWWINDOW, WM_MOVE): Wine sends them around every show, move and
//   z-order change; WM_SIZE is kept, since CS_HREDRAW | CS_VREDRAW repaints on it.
// - keyboard-cue state (WM_UPDATEUISTATE, WM_QUERYUISTATE, WM_CHANGEUISTATE) that Wine's
//   dialog manager keeps for focus rectangles and mnemonics.
// - WM_PARENTNOTIFY, which the window manager sends a parent about child creation,
//   destruction and button presses, never the controls.
const std::vector<UINT> &NoiseMessages()
{
    static const std::vector<UINT> noise = {
        WM_NCCALCSIZE,       WM_NCPAINT,         WM_NCACTIVATE,     WM_NCHITTEST,
        WM_NCMOUSEMOVE,      0x0088 /* WM_SYNCPAINT */,             WM_ACTIVATE,
        WM_ACTIVATEAPP,      WM_MOUSEACTIVATE,   WM_CHILDACTIVATE,  WM_QUERYNEWPALETTE,
        0x0281 /* WM_IME_SETCONTEXT */,          0x0282 /* WM_IME_NOTIFY */,
        0x003D /* WM_GETOBJECT */, WM_GETICON,   0x031F /* WM_DWMNCRENDERINGCHANGED */,
        WM_SETCURSOR,        WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_GETMINMAXINFO,
        WM_SHOWWINDOW,       WM_MOVE,            0x0127 /* WM_CHANGEUISTATE */,
        0x0128 /* WM_UPDATEUISTATE */,           0x0129 /* WM_QUERYUISTATE */,
        WM_PARENTNOTIFY,
    };
    return noise;
}

MsgRecorder::MsgRecorder() : m_ignored(NoiseMessages())
{
    EXPECT_EQ(g_pCurrent, nullptr) << "only one MsgRecorder at a time";
    g_pCurrent = this;
}

MsgRecorder::~MsgRecorder()
{
    while (!m_watched.empty())
        Unwatch(m_watched.back().hwnd);
    if (g_pCurrent == this)
        g_pCurrent = nullptr;
}

MsgRecorder *MsgRecorder::Current()
{
    return g_pCurrent;
}

void MsgRecorder::Watch(HWND hwnd, int nRole, const char *pszName)
{
    Unwatch(hwnd);
    Watched w;
    w.hwnd = hwnd;
    w.nRole = nRole;
    w.name = pszName ? pszName : RoleName(nRole);
    w.pfnOld = nullptr;
    w.pfnOld = (WNDPROC)GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)RecordingProc);
    EXPECT_EQ((WNDPROC)GetWindowLongPtrA(hwnd, GWLP_WNDPROC), RecordingProc)
        << "could not subclass " << w.name;
    m_watched.push_back(w);
}

void MsgRecorder::Unwatch(HWND hwnd)
{
    for (size_t i = 0; i < m_watched.size(); i++) {
        if (m_watched[i].hwnd != hwnd)
            continue;
        WNDPROC pfnOld = m_watched[i].pfnOld;
        if (pfnOld && IsWindow(hwnd) && (WNDPROC)GetWindowLongPtrA(hwnd, GWLP_WNDPROC) == RecordingProc)
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, (LONG_PTR)pfnOld);
        m_watched.erase(m_watched.begin() + i);
        return;
    }
}

void MsgRecorder::On(int nRole, UINT message, Callback fn)
{
    m_hooks.push_back(Hook{nRole, message, std::move(fn)});
}

void MsgRecorder::Ignore(std::initializer_list<UINT> messages)
{
    for (UINT m : messages)
        if (std::find(m_ignored.begin(), m_ignored.end(), m) == m_ignored.end())
            m_ignored.push_back(m);
}

void MsgRecorder::Unignore(std::initializer_list<UINT> messages)
{
    for (UINT m : messages)
        m_ignored.erase(std::remove(m_ignored.begin(), m_ignored.end(), m), m_ignored.end());
}

void MsgRecorder::KeepOnly(std::initializer_list<UINT> messages)
{
    m_only.assign(messages.begin(), messages.end());
    m_bOnly = true;
}

bool MsgRecorder::Recorded(UINT message) const
{
    if (m_bOnly)
        return std::find(m_only.begin(), m_only.end(), message) != m_only.end();
    return std::find(m_ignored.begin(), m_ignored.end(), message) == m_ignored.end();
}

int MsgRecorder::Count(UINT message, int nRole) const
{
    int n = 0;
    for (const RecordedMsg &r : m_log)
        if (r.message == message && r.nRole == nRole)
            n++;
    return n;
}

const MsgRecorder::Watched *MsgRecorder::Find(HWND hwnd) const
{
    for (const Watched &w : m_watched)
        if (w.hwnd == hwnd)
            return &w;
    return nullptr;
}

bool MsgRecorder::IsWatched(HWND hwnd) const
{
    return Find(hwnd) != nullptr;
}

std::string MsgRecorder::RoleName(int nRole) const
{
    for (const Watched &w : m_watched)
        if (w.nRole == nRole)
            return w.name;
    if (nRole == SEQ_ROLE_CONTROL)
        return "control";
    if (nRole == SEQ_ROLE_PARENT)
        return "parent";
    return "window" + std::to_string(nRole);
}

LRESULT MsgRecorder::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Watched *w = Find(hwnd);
    if (!w || !w->pfnOld)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    int nRole = w->nRole;
    WNDPROC next = w->pfnOld;
    if (Recorded(message)) {
        const MSG *q = g_pDispatching;
        bool bPosted = g_nDepth == 0 && q && q->hwnd == hwnd && q->message == message &&
                       q->wParam == wParam && q->lParam == lParam;
        m_log.push_back(RecordedMsg{nRole, hwnd, message, wParam, lParam, bPosted, g_nDepth});
    }
    const MSG *pOuter = g_pDispatching;
    g_pDispatching = nullptr;  // whatever this handler causes is sent, not posted
    g_nDepth++;
    for (size_t i = 0; i < m_hooks.size(); i++)
        if (m_hooks[i].nRole == nRole && m_hooks[i].message == message) {
            Callback fn = m_hooks[i].fn;  // the callback may add hooks
            fn(hwnd, wParam, lParam);
        }
    LRESULT lr = CallWindowProcA(next, hwnd, message, wParam, lParam);
    g_nDepth--;
    g_pDispatching = pOuter;
    if (message == WM_NCDESTROY)
        Unwatch(hwnd);  // the handle may be reused by a later window
    return lr;
}

namespace {

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!g_pCurrent)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return g_pCurrent->Handle(hwnd, message, wParam, lParam);
}

bool MatchOne(const ExpectedMsg &e, const RecordedMsg &r)
{
    if (e.message != r.message || (int)SEQ_ROLE_OF(e.flags) != r.nRole)
        return false;
    if ((e.flags & SEQ_WP) && e.wParam != r.wParam)
        return false;
    if ((e.flags & SEQ_LP) && e.lParam != r.lParam)
        return false;
    if ((e.flags & SEQ_SENT) && r.bPosted)
        return false;
    if ((e.flags & SEQ_POSTED) && !r.bPosted)
        return false;
    if ((e.flags & SEQ_NESTED) && r.nDepth == 0)
        return false;
    if ((e.flags & SEQ_TOPLEVEL) && r.nDepth != 0)
        return false;
    return true;
}

std::string Hex(unsigned long long v)
{
    char sz[24];
    std::snprintf(sz, sizeof sz, "%08llx", v);
    return sz;
}

std::string Pad(std::string s, size_t n)
{
    if (s.size() < n)
        s.append(n - s.size(), ' ');
    return s;
}

}  // namespace

bool MsgRecorder::Matches(const std::vector<ExpectedMsg> &expected, std::string *pReport) const
{
    // Walk both lists: a matching pair advances both, an optional entry that does not match is
    // skipped; the first other difference ends the walk.
    struct Row {
        int iExp, iRec;
    };
    std::vector<Row> rows;
    size_t i = 0, j = 0;
    while (i < expected.size() && j < m_log.size()) {
        if (MatchOne(expected[i], m_log[j])) {
            rows.push_back(Row{(int)i++, (int)j++});
        } else if (expected[i].flags & SEQ_OPTIONAL) {
            rows.push_back(Row{(int)i++, -1});
        } else {
            break;
        }
    }
    while (i < expected.size() && j == m_log.size() && (expected[i].flags & SEQ_OPTIONAL))
        rows.push_back(Row{(int)i++, -1});
    bool bOk = i == expected.size() && j == m_log.size();
    if (bOk || !pReport)
        return bOk;

    size_t nFirstBad = rows.size();
    while (i < expected.size() || j < m_log.size())
        rows.push_back(Row{i < expected.size() ? (int)i++ : -1, j < m_log.size() ? (int)j++ : -1});

    auto describeExp = [&](const ExpectedMsg &e) {
        std::string s = Pad(RoleName(SEQ_ROLE_OF(e.flags)), 8) + " ";
        s += e.flags & SEQ_SENT ? "sent   " : e.flags & SEQ_POSTED ? "posted " : "any    ";
        s += Pad(MessageName(e.message), 18);
        s += " wp=" + (e.flags & SEQ_WP ? Hex(e.wParam) : std::string("*       "));
        s += " lp=" + (e.flags & SEQ_LP ? Hex((unsigned long long)(ULONG_PTR)e.lParam) : std::string("*       "));
        if (e.flags & SEQ_NESTED)
            s += " nested";
        if (e.flags & SEQ_TOPLEVEL)
            s += " top";
        if (e.flags & SEQ_OPTIONAL)
            s += " (optional)";
        return s;
    };
    const size_t nLeft = 72;
    std::string out = "    " + Pad("expected", nLeft) + " | recorded\n";
    for (size_t k = 0; k < rows.size(); k++) {
        std::string left = rows[k].iExp >= 0 ? describeExp(expected[rows[k].iExp]) : "";
        std::string right = rows[k].iRec >= 0 ? Describe(m_log[rows[k].iRec]) : "";
        if (rows[k].iExp >= 0 && rows[k].iRec < 0 && k < nFirstBad)
            right = "(skipped)";
        out += k == nFirstBad ? ">>  " : "    ";
        out += Pad(left, nLeft) + " | " + right + "\n";
    }
    *pReport = out;
    return false;
}

std::string MsgRecorder::Dump() const
{
    std::string out;
    for (const RecordedMsg &r : m_log)
        out += "    " + Describe(r) + "\n";
    return out;
}

std::string MsgRecorder::Describe(const RecordedMsg &r) const
{
    std::string s = Pad(RoleName(r.nRole), 8) + " ";
    s += r.bPosted ? "posted " : "sent   ";
    s += Pad(MessageName(r.message), 18);
    s += " wp=" + Hex(r.wParam) + " lp=" + Hex((unsigned long long)(ULONG_PTR)r.lParam);
    s += " depth " + std::to_string(r.nDepth);
    return s;
}

bool MsgRecorder::Expect(const std::vector<ExpectedMsg> &expected, const char *pszContext)
{
    std::string report;
    bool bOk = Matches(expected, &report);
    if (!bOk)
        ADD_FAILURE() << "message sequence differs: " << pszContext << "\n" << report;
    else if (std::getenv("QV_SEQ_DUMP"))  // show what matched, when writing a new test
        std::printf("message sequence \"%s\":\n%s", pszContext, Dump().c_str());
    m_log.clear();
    return bOk;
}

LRESULT DispatchTracked(const MSG &msg)
{
    const MSG *pOuter = g_pDispatching;
    g_pDispatching = &msg;
    LRESULT lr = DispatchMessageA(&msg);
    g_pDispatching = pOuter;
    return lr;
}

void DispatchDialogMessage(HWND hwndDlg, MSG &msg)
{
    const MSG *pOuter = g_pDispatching;
    g_pDispatching = &msg;
    BOOL bDone = IsDialogMessageA(hwndDlg, &msg);
    g_pDispatching = pOuter;
    if (!bDone) {
        TranslateMessage(&msg);
        DispatchTracked(msg);
    }
}
