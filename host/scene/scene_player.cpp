// The scene player: one parent window per scene, the library's controls inside it, and a log
// in a form that is the same on every target (window handles appear by their control names).
#include "scene_player.h"

#include <windows.h>

#include <cstdio>
#include <map>

#include "scene_picture.h"

namespace {

const char kParentClass[] = "QvSceneParent";
const UINT kRepeatTimer = TBR_TIMER_ID;      // the track bar's key repeat timer
const UINT kTimerInterval = TBR_INTERVAL_MS;  // and its interval in milliseconds
const int kMaxPumped = 100000;    // messages per pump; a control that never settles ends there

// What the parent window procedure needs while a scene plays.
struct PlayState {
    HWND hwndParent = NULL;
    bool bChecker = false;
    int nCell = 8;
    COLORREF cr1 = RGB(192, 192, 192);
    COLORREF cr2 = RGB(255, 255, 255);
    std::vector<HWND> hwnds;  // per control of the scene; NULL when not created
    std::vector<std::string> notes;
    struct Placed {
        HBITMAP hbm;
        int x, y, cx, cy;
    };
    std::vector<Placed> bitmaps;  // drawn by the parent over its background
    int xFlow = 4, yFlow = 4, cyFlowRow = 0;
};

PlayState *g_play = nullptr;

std::string Hex(uint32_t v)
{
    char buf[16];
    snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

// The scene's controls created so far, for the log to name them.
std::vector<SceneWindowName> ControlNames(const Scene &scene)
{
    std::vector<SceneWindowName> names;
    for (size_t i = 0; i < g_play->hwnds.size(); i++) {
        if (g_play->hwnds[i])
            names.push_back({(uint32_t)(UINT_PTR)g_play->hwnds[i], scene.controls[i].sName});
    }
    return names;
}

// A window handle as the log shows it: by the control's name, "parent", otherwise hex.
std::string HandleText(const std::vector<SceneWindowName> &controls, uint32_t hwndParent, uint32_t v)
{
    for (const SceneWindowName &n : controls) {
        if (v == n.hwnd)
            return n.sName;
    }
    if (v == hwndParent && v != 0) return "parent";
    return Hex(v);
}

const Scene *g_scene = nullptr;

}  // namespace

// The track bar's classic WM_HSCROLL (wParam 0) carries the position and the low word of the
// sender's handle in lParam; every other notification (the alternative layout, WM_COMMAND)
// carries the sender's handle itself. lParam is decoded by that layout first: a classic
// lParam that happens to equal some handle is still a position and a low word.
std::string FormatNotification(const std::vector<SceneWindowName> &controls, uint32_t hwndParent, unsigned msg,
                               uintptr_t wParam, intptr_t lParam)
{
    uint32_t v = (uint32_t)lParam;
    std::string text = std::string(SceneMessageName(msg)) + " wParam=" + Hex((uint32_t)wParam) + " lParam=";
    if (msg == WM_HSCROLL && wParam == 0) {
        for (const SceneWindowName &n : controls) {
            if ((v >> 16) == (n.hwnd & 0xFFFF)) {
                char buf[64];
                snprintf(buf, sizeof buf, "MAKELONG(%u,LOWORD(%s))", v & 0xFFFF, n.sName.c_str());
                return text + buf;
            }
        }
        return text + Hex(v);
    }
    return text + HandleText(controls, hwndParent, v);
}

namespace {

void FillBackground(HDC hdc, const RECT &rcPaint)
{
    PlayState &s = *g_play;
    if (!s.bChecker) {
        HBRUSH hbr = CreateSolidBrush(s.cr1);
        FillRect(hdc, &rcPaint, hbr);
        DeleteObject(hbr);
        return;
    }
    HBRUSH hbr1 = CreateSolidBrush(s.cr1);
    HBRUSH hbr2 = CreateSolidBrush(s.cr2);
    int n = s.nCell;
    for (int y = rcPaint.top / n * n; y < rcPaint.bottom; y += n) {
        for (int x = rcPaint.left / n * n; x < rcPaint.right; x += n) {
            RECT rc = {x, y, x + n, y + n};
            FillRect(hdc, &rc, ((x / n + y / n) & 1) ? hbr2 : hbr1);
        }
    }
    DeleteObject(hbr1);
    DeleteObject(hbr2);
}

LRESULT CALLBACK ParentWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        if (!g_play) return 0;
        RECT rc;
        GetClientRect(hwnd, &rc);
        HDC hdc = (HDC)wParam;
        FillBackground(hdc, rc);
        if (!g_play->bitmaps.empty()) {
            HDC hdcMem = CreateCompatibleDC(hdc);
            for (const PlayState::Placed &b : g_play->bitmaps) {
                HGDIOBJ hOld = SelectObject(hdcMem, b.hbm);
                BitBlt(hdc, b.x, b.y, b.cx, b.cy, hdcMem, 0, 0, SRCCOPY);
                SelectObject(hdcMem, hOld);
            }
            DeleteDC(hdcMem);
        }
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (g_play && g_scene) {
            g_play->notes.push_back(FormatNotification(ControlNames(*g_scene), (uint32_t)(UINT_PTR)hwnd, msg,
                                                       wParam, lParam));
        }
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// Dispatches what is queued, paints included, until nothing is left. Under Wine a real
// repeat timer could fire while a scene runs; its messages are dropped, because scenes
// deliver every tick themselves (on both targets).
void Pump()
{
    MSG msg;
    for (int i = 0; i < kMaxPumped && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); i++) {
        if (msg.message == WM_TIMER)
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool RegisterParentClass()
{
    static bool bDone = false;
    if (bDone) return true;
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = ParentWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = kParentClass;
    bDone = RegisterClassA(&wc) != 0;
    return bDone;
}

// Modules stay loaded for the life of the process: the classes live as long as the library.
HMODULE LoadModule(const std::string &file)
{
    static std::map<std::string, HMODULE> loaded;
    auto it = loaded.find(file);
    if (it != loaded.end()) return it->second;
    HMODULE h = LoadLibraryA(file.c_str());
    if (h) loaded[file] = h;
    return h;
}

LPARAM PointParam(int64_t x, int64_t y)
{
    return (LPARAM)(DWORD)MAKELONG((WORD)(short)x, (WORD)(short)y);
}

class Player {
public:
    Player(const Scene &scene, std::vector<std::string> &errors) : scene_(scene), errors_(errors)
    {
        for (auto &w : block_) w = 0;
        state_.hwnds.assign(scene.controls.size(), NULL);
    }

    ~Player()
    {
        if (state_.hwndParent) DestroyWindow(state_.hwndParent);
        Pump();
        for (auto &b : state_.bitmaps) DeleteObject(b.hbm);
        g_play = nullptr;
        g_scene = nullptr;
    }

    bool Play(std::string &log)
    {
        if (!Start(log)) return false;
        for (const SceneCmd &c : scene_.cmds)
            if (!Step(c, log)) return false;
        Finish(log);
        return true;
    }

    // The log's first line; the library loaded and the parent's class registered.
    bool Start(std::string &log)
    {
        g_play = &state_;
        g_scene = &scene_;
        log += "scene " + scene_.sName + "\n";
        hLib_ = LoadModule(QV_LIBRARY_FILE);
        if (!hLib_) return Error(0, "qvlib.dll did not load");
        if (!RegisterParentClass()) return Error(0, "the parent window class could not be registered");
        return true;
    }

    // One command with its log lines: the line, its result, the notifications it caused.
    bool Step(const SceneCmd &c, std::string &log)
    {
        state_.hwnds.resize(scene_.controls.size(), NULL);  // a scene read while it plays grows
        state_.notes.clear();
        std::string result;
        if (!Run(c, result)) return false;
        log += std::to_string(c.nLine) + ": " + c.sSource;
        if (!result.empty()) log += " = " + result;
        log += "\n";
        for (auto &n : state_.notes) log += std::to_string(c.nLine) + ":   " + n + "\n";
        return true;
    }

    // The pump at the end of a scene, and the notifications it brought.
    void Finish(std::string &log)
    {
        state_.notes.clear();
        Pump();
        for (auto &n : state_.notes) log += "end:   " + n + "\n";
    }

    bool Picture(Picture &pic) { return CaptureClient(state_.hwndParent, pic); }
    HWND Parent() const { return state_.hwndParent; }
    HWND Window(size_t iCtl) const { return iCtl < state_.hwnds.size() ? state_.hwnds[iCtl] : NULL; }

private:
    const Scene &scene_;
    std::vector<std::string> &errors_;
    PlayState state_;
    HMODULE hLib_ = NULL;
    HMODULE hOverlay_ = NULL;
    DWORD block_[SCENE_BLOCK_WORDS];

    bool Error(int nLine, const std::string &what)
    {
        errors_.push_back((nLine ? "line " + std::to_string(nLine) + ": " : std::string()) + what);
        return false;
    }

    DWORD Word(const SceneValue &v)
    {
        switch (v.kind) {
        case SVK_LIBRARY: return (DWORD)(UINT_PTR)hLib_;
        case SVK_OVERLAY: return QvModuleWord(hOverlay_);
        default: return (DWORD)v.n;
        }
    }

    // The overlay module in full to an ink meter, as a 64-bit host hands it over (the word
    // 'overlay' of a block carries only its low half there).
    void SetOverlayModule(HWND h)
    {
        char szClass[32];
        if (h && hOverlay_ && GetClassNameA(h, szClass, sizeof szClass) && !lstrcmpA(szClass, QV_INKMETER_CLASS))
            QvInkMeterSetModule(h, hOverlay_);
    }

    HWND Target(const SceneCmd &c)
    {
        HWND h = state_.hwnds[c.iCtl];
        if (!h || !IsWindow(h)) {
            Error(c.nLine, "control '" + scene_.controls[c.iCtl].sName + "' does not exist");
            return NULL;
        }
        return h;
    }

    void SetCursorTo(HWND h, int64_t x, int64_t y)
    {
        POINT pt = {(LONG)x, (LONG)y};
        ClientToScreen(h, &pt);
        SetCursorPos(pt.x, pt.y);
    }

    // Loads a bitmap resource and lets the parent draw it: at the given point, or in a flow
    // from left to right that starts a new row where the parent's width ends.
    bool Bitmap(const SceneCmd &c, std::string &result)
    {
        HMODULE h = c.args[0].kind == SVK_OVERLAY ? hOverlay_ : hLib_;
        HBITMAP hbm = LoadBitmapA(h, MAKEINTRESOURCEA((WORD)c.Arg(1)));
        BITMAP bm;
        if (!hbm || GetObjectA(hbm, sizeof bm, &bm) == 0) {
            if (hbm) DeleteObject(hbm);
            result = "missing";
            return true;
        }
        PlayState::Placed p = {hbm, (int)c.Arg(2), (int)c.Arg(3), (int)bm.bmWidth, (int)bm.bmHeight};
        if (!c.bFlag) {
            RECT rc;
            GetClientRect(state_.hwndParent, &rc);
            if (state_.xFlow > 4 && state_.xFlow + p.cx > rc.right) {
                state_.xFlow = 4;
                state_.yFlow += state_.cyFlowRow + 4;
                state_.cyFlowRow = 0;
            }
            p.x = state_.xFlow;
            p.y = state_.yFlow;
            state_.xFlow += p.cx + 4;
            if (p.cy > state_.cyFlowRow) state_.cyFlowRow = p.cy;
        }
        state_.bitmaps.push_back(p);
        RECT rcBm = {p.x, p.y, p.x + p.cx, p.y + p.cy};
        InvalidateRect(state_.hwndParent, &rcBm, TRUE);
        result = std::to_string(p.cx) + "x" + std::to_string(p.cy) + " at " + std::to_string(p.x) + "," +
                 std::to_string(p.y);
        return true;
    }

    static std::string Num(LRESULT r) { return std::to_string((long long)(LONG)r); }

    bool Run(const SceneCmd &c, std::string &result)
    {
        switch (c.op) {
        case SOP_PARENT: {
            DWORD style = WS_POPUP | WS_VISIBLE | (c.bFlag ? WS_CLIPCHILDREN : 0);
            // Off the screen's corner, so that drags a little outside the parent stay on it.
            state_.hwndParent = CreateWindowExA(0, kParentClass, "qvscene", style, SCENE_PARENT_X,
                                                SCENE_PARENT_Y, (int)c.Arg(0),
                                                (int)c.Arg(1), NULL, NULL, GetModuleHandleA(NULL), NULL);
            if (!state_.hwndParent) return Error(c.nLine, "the parent window could not be created");
            RECT rc;
            GetClientRect(state_.hwndParent, &rc);
            if (rc.right != c.Arg(0) || rc.bottom != c.Arg(1))
                return Error(c.nLine, "the parent's client area is not the size asked for");
            return true;
        }
        case SOP_BACKGROUND:
        case SOP_CHECKER:
            state_.bChecker = c.op == SOP_CHECKER;
            if (state_.bChecker) {
                state_.nCell = (int)c.Arg(0);
                state_.cr1 = Word(c.args[1]);
                state_.cr2 = Word(c.args[2]);
            } else {
                state_.cr1 = Word(c.args[0]);
            }
            InvalidateRect(state_.hwndParent, NULL, TRUE);
            return true;
        case SOP_OVERLAY:
            hOverlay_ = LoadModule(c.sText);
            if (!hOverlay_) return Error(c.nLine, c.sText + " did not load");
            for (HWND h : state_.hwnds)
                SetOverlayModule(h);
            return true;
        case SOP_CONTROL: {
            HWND h = CreateWindowExA(0, c.sText.c_str(), "", WS_CHILD | WS_VISIBLE, (int)c.Arg(0),
                                     (int)c.Arg(1), (int)c.Arg(2), (int)c.Arg(3), state_.hwndParent,
                                     (HMENU)(UINT_PTR)(100 + c.iCtl), hLib_, NULL);
            state_.hwnds[c.iCtl] = h;
            SetOverlayModule(h);
            result = h ? "created" : "failed";
            return true;
        }
        case SOP_BLOCK_CLEAR:
            for (auto &w : block_) w = 0;
            return true;
        case SOP_BLOCK:
            for (size_t i = 1; i < c.args.size(); i++) block_[c.Arg(0) + i - 1] = Word(c.args[i]);
            return true;
        case SOP_INK: {
            HWND h = Target(c);
            if (!h) return false;
            // A copy per command: the control reads the block only while it handles the message.
            DWORD block[SCENE_BLOCK_WORDS];
            for (int i = 0; i < SCENE_BLOCK_WORDS; i++) block[i] = block_[i];
            result = Num(SendMessageA(h, WM_USER, (WPARAM)(DWORD)c.Arg(0), c.bFlag ? 0 : (LPARAM)block));
            return true;
        }
        case SOP_TB: {
            HWND h = Target(c);
            if (!h) return false;
            result = Num(SendMessageA(h, WM_USER, (WPARAM)(DWORD)c.Arg(0), (LPARAM)(LONG)(DWORD)c.Arg(1)));
            return true;
        }
        case SOP_SEND: {
            HWND h = Target(c);
            if (!h) return false;
            result = Num(SendMessageA(h, (UINT)c.Arg(0), (WPARAM)(DWORD)c.Arg(1), (LPARAM)(LONG)(DWORD)c.Arg(2)));
            return true;
        }
        case SOP_ENABLE: {
            HWND h = Target(c);
            if (!h) return false;
            result = Num(SendMessageA(h, WM_ENABLE, (WPARAM)(DWORD)c.Arg(0), 0));
            return true;
        }
        case SOP_CLICK:
        case SOP_DOWN:
        case SOP_UP:
        case SOP_MOVE: {
            HWND h = Target(c);
            if (!h) return false;
            SetCursorTo(h, c.Arg(0), c.Arg(1));
            LPARAM lp = PointParam(c.Arg(0), c.Arg(1));
            if (c.op == SOP_CLICK || c.op == SOP_DOWN)
                result = Num(SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, lp));
            if (c.op == SOP_CLICK || c.op == SOP_UP)
                result += (result.empty() ? "" : " ") + Num(SendMessageA(h, WM_LBUTTONUP, 0, lp));
            if (c.op == SOP_MOVE) result = Num(SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, lp));
            return true;
        }
        case SOP_DRAG: {
            HWND h = Target(c);
            if (!h) return false;
            int64_t x0 = c.Arg(0), y0 = c.Arg(1), x1 = c.Arg(2), y1 = c.Arg(3), n = c.Arg(4);
            SetCursorTo(h, x0, y0);
            result = Num(SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(x0, y0)));
            for (int64_t i = 1; i <= n; i++) {
                int64_t x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
                SetCursorTo(h, x, y);
                result += " " + Num(SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, PointParam(x, y)));
            }
            result += " " + Num(SendMessageA(h, WM_LBUTTONUP, 0, PointParam(x1, y1)));
            return true;
        }
        case SOP_KEY: {
            HWND h = Target(c);
            if (!h) return false;
            LPARAM lp = (LPARAM)(LONG)(DWORD)(1u | (c.bFlag ? 1u << 30 : 0u));
            result = Num(SendMessageA(h, WM_KEYDOWN, (WPARAM)c.Arg(0), lp));
            return true;
        }
        case SOP_KEYUP: {
            HWND h = Target(c);
            if (!h) return false;
            result = Num(SendMessageA(h, WM_KEYUP, (WPARAM)c.Arg(0), (LPARAM)(LONG)(DWORD)0xC0000001u));
            return true;
        }
        case SOP_FOCUS: {
            HWND h = Target(c);
            if (!h) return false;
            SetFocus(h);
            HWND f = GetFocus();
            result = "focus " + (f ? HandleText(ControlNames(scene_), (uint32_t)(UINT_PTR)state_.hwndParent, (uint32_t)(UINT_PTR)f) : std::string("none"));
            return true;
        }
        case SOP_TIMER: {
            HWND h = Target(c);
            if (!h) return false;
            int nTicks = 0;
            for (int64_t i = 0; i < c.Arg(0); i++) {
                Pump();
                // A tick reaches every control that holds the repeat timer, as a clock tick
                // reaches every due timer, in the order of the scene's controls. Both targets
                // deliver it themselves (Wine's real clock cannot be moved): KillTimer tells
                // whether a control holds the timer, SetTimer puts it back as it was.
                for (size_t k = 0; k < state_.hwnds.size(); k++) {
                    HWND hCtl = state_.hwnds[k];
                    if (!hCtl || !IsWindow(hCtl) || !KillTimer(hCtl, kRepeatTimer)) continue;
                    SetTimer(hCtl, kRepeatTimer, kTimerInterval, NULL);
                    MSG msg;
                    ZeroMemory(&msg, sizeof msg);
                    msg.hwnd = hCtl;
                    msg.message = WM_TIMER;
                    msg.wParam = kRepeatTimer;
                    DispatchMessageA(&msg);
                    if (hCtl == h) nTicks++;
                }
                Pump();
            }
            result = std::to_string(nTicks) + " tick(s)";
            return true;
        }
        case SOP_RESIZE: {
            HWND h = Target(c);
            if (!h) return false;
            SetWindowPos(h, NULL, 0, 0, (int)c.Arg(0), (int)c.Arg(1), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return true;
        }
        case SOP_DESTROY: {
            HWND h = Target(c);
            if (!h) return false;
            DestroyWindow(h);
            state_.hwnds[c.iCtl] = NULL;
            return true;
        }
        case SOP_PUMP:
            Pump();
            return true;
        case SOP_TEXTAREA:
            return true;  // read by the comparison of two targets' pictures from the log
        case SOP_BITMAP:
            return Bitmap(c, result);
        }
        return Error(c.nLine, "unknown command");
    }
};

}  // namespace

struct SceneSession::State {
    State(const Scene &scene, std::vector<std::string> &errors) : player(scene, errors), scene(scene) {}
    Player player;
    const Scene &scene;
    size_t nNext = 0;
    bool bStarted = false, bFailed = false;
};

SceneSession::SceneSession(const Scene &scene, std::vector<std::string> &errors)
    : state_(new State(scene, errors))
{
}

SceneSession::~SceneSession()
{
    delete state_;
}

bool SceneSession::Step(std::string &log)
{
    State &s = *state_;
    if (s.bFailed || s.nNext >= s.scene.cmds.size()) return false;
    if (!s.bStarted) {
        s.bStarted = true;
        if (!s.player.Start(log)) s.bFailed = true;
    }
    if (!s.bFailed && !s.player.Step(s.scene.cmds[s.nNext++], log)) s.bFailed = true;
    return !s.bFailed;
}

size_t SceneSession::Pending() const
{
    return state_->bFailed ? 0 : state_->scene.cmds.size() - state_->nNext;
}

bool SceneSession::Failed() const
{
    return state_->bFailed;
}

void SceneSession::Finish(std::string &log)
{
    if (state_->bStarted && !state_->bFailed) state_->player.Finish(log);
}

bool SceneSession::Capture(Picture &pic)
{
    return state_->player.Parent() && state_->player.Picture(pic);
}

HWND SceneSession::Parent() const
{
    return state_->player.Parent();
}

HWND SceneSession::Window(size_t iCtl) const
{
    return state_->player.Window(iCtl);
}

bool PlayScene(const Scene &scene, const std::string &outBase, Picture &pic,
               std::vector<std::string> &errors)
{
    std::string log;
    bool ok;
    {
        Player player(scene, errors);
        ok = player.Play(log);
        if (ok && !player.Picture(pic)) {
            errors.push_back("the parent's picture could not be read");
            ok = false;
        }
    }
    if (!ok) log += "error: " + (errors.empty() ? std::string("?") : errors.back()) + "\n";
    FILE *f = fopen((outBase + ".log").c_str(), "wb");
    if (!f) {
        errors.push_back("cannot write " + outBase + ".log");
        return false;
    }
    fwrite(log.data(), 1, log.size(), f);
    fclose(f);
    if (ok && !WritePicturePng(outBase + ".png", pic)) {
        errors.push_back("cannot write " + outBase + ".png");
        return false;
    }
    return ok;
}
