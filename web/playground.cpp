// The playground's side in WebAssembly: the page hands it scene scripts and single script
// lines (what its form and the real mouse and keyboard do, in the scene runner's words), and
// reads back the log, in the same words as qvscene's, and the parent window's pixels.
//
// One scene at a time: qv_load parses a script and plays nothing; qv_step runs its commands
// one by one; qv_command reads one more line into the same scene and runs it at once.
#include <emscripten/emscripten.h>

#include <qvcontrols.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scene_picture.h"
#include "scene_player.h"
#include "scene_script.h"

namespace {

struct Playground {
    Scene scene;
    std::vector<std::string> errors;
    SceneReader reader{scene};
    SceneSession session{scene, errors};
    size_t nErrorsShown = 0;
};

Playground *g_pg = nullptr;
std::string g_log;                // what happened since the page last asked
std::vector<uint8_t> g_rgba;      // the parent's picture, RGBA
int g_cx = 0, g_cy = 0;

// The errors of the scene (parse or play) that the log has not shown yet.
void LogErrors()
{
    if (!g_pg) return;
    std::vector<std::string> all = g_pg->scene.errors;
    all.insert(all.end(), g_pg->errors.begin(), g_pg->errors.end());
    for (size_t i = g_pg->nErrorsShown; i < all.size(); i++) g_log += "error: " + all[i] + "\n";
    g_pg->nErrorsShown = all.size();
}

// Runs every command read but not yet run; false when one failed.
bool RunPending()
{
    while (g_pg->session.Pending() > 0 && g_pg->session.Step(g_log)) {
    }
    LogErrors();
    return !g_pg->session.Failed();
}

// The last WM_ENABLE that the scene's commands run so far sent to control i (the track bar
// keeps it as its drawing state and has no getter for it): 1 before any.
long LastEnable(size_t iCtl)
{
    long n = 1;
    size_t nRun = g_pg->scene.cmds.size() - g_pg->session.Pending();
    for (size_t k = 0; k < nRun && k < g_pg->scene.cmds.size(); k++) {
        const SceneCmd &c = g_pg->scene.cmds[k];
        if (c.iCtl == (int)iCtl && c.op == SOP_ENABLE) n = (long)c.Arg(0);
    }
    return n;
}

int ControlIndexOf(HWND h)
{
    if (!g_pg || !h) return -1;
    for (size_t i = 0; i < g_pg->scene.controls.size(); i++)
        if (g_pg->session.Window(i) == h) return (int)i;
    return -1;
}

// The host-visible numbers that the page uses, by their names in qvcontrols.h.
#define QV_NAMED(n) {#n, n}
const struct {
    const char *pszName;
    long nValue;
} kNames[] = {
    QV_NAMED(IMC_BLACK_SETUP), QV_NAMED(IMC_BLACK_LEVEL), QV_NAMED(IMC_BLACK_LOW),
    QV_NAMED(IMC_BLACK_EMPTY), QV_NAMED(IMC_BLANK4), QV_NAMED(IMC_COLOR_SETUP),
    QV_NAMED(IMC_COLOR_LEVELS), QV_NAMED(IMC_COLOR_LOW), QV_NAMED(IMC_COLOR_EMPTY),
    QV_NAMED(IMC_INK_SETUP), QV_NAMED(IMC_INK_LEVEL), QV_NAMED(IMC_INK_LOW), QV_NAMED(IMC_INK_EMPTY),
    QV_NAMED(IMC_SLOT_SETUP), QV_NAMED(IMC_SLOT_LEVEL), QV_NAMED(IMC_SLOT_LOW), QV_NAMED(IMC_SLOT_EMPTY),
    QV_NAMED(IMC_HIDE_LABEL), QV_NAMED(IMC_SLOT_OVERLAY), QV_NAMED(IMC_BLACK_OVERLAY),
    QV_NAMED(IMC_COLOR_OVERLAY), QV_NAMED(IMC_BLANK21), QV_NAMED(IMC_BLANK22), QV_NAMED(IMC_BLANK23),
    QV_NAMED(IMC_BLANK24), QV_NAMED(IMC_BLANK25), QV_NAMED(IMC_SET_BACKCOLOR), QV_NAMED(IMC_GREY_BLACK),
    QV_NAMED(IMC_TANK_SETUP), QV_NAMED(IMC_TANK_LEVEL), QV_NAMED(IMC_TANK_LOW), QV_NAMED(IMC_TANK_EMPTY),
    QV_NAMED(IMC_TANK_OVERLAY), QV_NAMED(IMC_TANK_FLAT), QV_NAMED(IMC_LAST),
    QV_NAMED(IM_FIRST_LEVEL), QV_NAMED(IM_LAST_LEVEL), QV_NAMED(IM_LEVEL_FULL), QV_NAMED(IM_NO_CTRLID),
    QV_NAMED(IMW_SELECTOR), QV_NAMED(IMW_BACKCOLOR), QV_NAMED(IMW_BLACK), QV_NAMED(IMW_FIRST_COLOR),
    QV_NAMED(IMW_MODULE), QV_NAMED(IMW_OPTION1), QV_NAMED(IMW_SETUP_MODULE), QV_NAMED(IMW_SLOT),
    QV_NAMED(IMW_HEIGHT), QV_NAMED(IMW_OPTION2), QV_NAMED(TBSTEP_TOWARD_MIN), QV_NAMED(TBSTEP_TOWARD_MAX),
    QV_NAMED(INK_BLACK), QV_NAMED(INK_CYAN), QV_NAMED(INK_MAGENTA), QV_NAMED(INK_YELLOW),
    QV_NAMED(INK_LIGHT_CYAN), QV_NAMED(INK_LIGHT_MAGENTA), QV_NAMED(INK_DARK_YELLOW), QV_NAMED(INK_GREY),
    QV_NAMED(INK_RED), QV_NAMED(INK_BLUE), QV_NAMED(INK_LIGHT_GREY), QV_NAMED(INK_PALE_GREY),
    QV_NAMED(INK_ORANGE), QV_NAMED(INK_GREEN),
    QV_NAMED(INKSET_CYAN_PAIR), QV_NAMED(INKSET_MAGENTA_PAIR), QV_NAMED(INKSET_CMY), QV_NAMED(INKSET_CYKM),
    QV_NAMED(INKSET_FIVE), QV_NAMED(INKSET_SIX), QV_NAMED(INKSET_KMCY),
    QV_NAMED(TBC_SETRANGE), QV_NAMED(TBC_SETPAGESIZE), QV_NAMED(TBC_SETPOS), QV_NAMED(TBC_GETPOS),
    QV_NAMED(TBC_SETTICKS), QV_NAMED(TBC_SETMARK), QV_NAMED(TBC_SETTICKFREQ), QV_NAMED(TBC_STEP),
    QV_NAMED(TBC_SETRANGEMAX), QV_NAMED(TBC_GETRANGEMAX), QV_NAMED(TBC_SETNOTIFYSTYLE),
    QV_NAMED(TBN_ALTLAYOUT), QV_NAMED(TBR_TIMER_ID), QV_NAMED(TBR_INTERVAL_MS),
    QV_NAMED(IMG_BLACK_COLUMN), QV_NAMED(IMG_INK_SET), QV_NAMED(IMG_INK_COLUMN), QV_NAMED(IMG_SLOT_COLUMN),
    QV_NAMED(IMG_NONE), QV_NAMED(IMG_TANK),
    QV_NAMED(IMR_NONE), QV_NAMED(IMR_SETUP), QV_NAMED(IMR_LEVEL), QV_NAMED(IMR_LOW), QV_NAMED(IMR_EMPTY),
    QV_NAMED(IMR_OVERLAY), QV_NAMED(IMR_FLAT),
    QV_NAMED(IMWR_SELECTOR), QV_NAMED(IMWR_SETUP_MODULE), QV_NAMED(IMWR_BLACK), QV_NAMED(IMWR_COLORS),
    QV_NAMED(IMWR_PAIR_COLORS), QV_NAMED(IMWR_INK), QV_NAMED(IMWR_SLOT), QV_NAMED(IMWR_SLOT_SETUP),
    QV_NAMED(IMWR_OPTION1), QV_NAMED(IMWR_OPTION2), QV_NAMED(IMWR_BACKCOLOR),
};

}  // namespace

extern "C" {

// The names above as "NAME VALUE" lines.
EMSCRIPTEN_KEEPALIVE const char *qv_names(void)
{
    static std::string text;
    if (text.empty())
        for (const auto &n : kNames) text += std::string(n.pszName) + " " + std::to_string(n.nValue) + "\n";
    return text.c_str();
}

// A new scene from a whole script; nothing runs yet. 1 when the script has no errors.
EMSCRIPTEN_KEEPALIVE int qv_load(const char *name, const char *script)
{
    delete g_pg;
    g_pg = new Playground;
    g_pg->scene.sName = name;
    std::string text = script;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        g_pg->reader.Line(text.substr(start, end - start));
        start = end + 1;
    }
    bool ok = g_pg->reader.Finish();
    LogErrors();
    return ok;
}

// Runs the scene's next command. 1 when one ran and the scene goes on.
EMSCRIPTEN_KEEPALIVE int qv_step(void)
{
    if (!g_pg || !g_pg->scene.errors.empty() || g_pg->session.Pending() == 0) return 0;
    bool ok = g_pg->session.Step(g_log);
    LogErrors();
    return ok;
}

// Commands read but not run yet.
EMSCRIPTEN_KEEPALIVE int qv_pending(void)
{
    if (!g_pg || !g_pg->scene.errors.empty()) return 0;
    return (int)g_pg->session.Pending();
}

// The pump at the end of a scene (qvscene's "end:" lines).
EMSCRIPTEN_KEEPALIVE void qv_finish(void)
{
    if (g_pg && g_pg->scene.errors.empty()) g_pg->session.Finish(g_log);
}

// One more line of the scene, run at once with whatever was pending: 1 when it ran, 0 when
// the scene ended with an error, -1 when the line was refused (a note in the log; it adds no
// command, so the scene stays playable, and its number stays taken).
EMSCRIPTEN_KEEPALIVE int qv_command(const char *line)
{
    if (!g_pg || !g_pg->scene.errors.empty()) return 0;
    size_t nErrors = g_pg->scene.errors.size();
    if (!g_pg->reader.Line(line)) {
        // Shown as a note, not as the "error:" line of a scene that ended.
        for (size_t i = nErrors; i < g_pg->scene.errors.size(); i++) g_log += "# refused: " + g_pg->scene.errors[i] + "\n";
        g_pg->scene.errors.resize(nErrors);
        g_pg->nErrorsShown = nErrors + g_pg->errors.size();
        return -1;
    }
    return RunPending();
}

// The log lines since the last call.
EMSCRIPTEN_KEEPALIVE const char *qv_take_log(void)
{
    static std::string taken;
    taken.swap(g_log);
    g_log.clear();
    return taken.c_str();
}

// The parent's client area as RGBA bytes (qv_picture_cx by qv_picture_cy), NULL when there
// is no parent window yet.
EMSCRIPTEN_KEEPALIVE const uint8_t *qv_picture(void)
{
    Picture pic;
    if (!g_pg || !g_pg->session.Capture(pic)) return nullptr;
    g_cx = pic.cx;
    g_cy = pic.cy;
    g_rgba.resize((size_t)pic.cx * pic.cy * 4);
    for (size_t i = 0; i < pic.px.size(); i++) {
        uint32_t p = pic.px[i];  // 0x00RRGGBB
        g_rgba[4 * i] = (uint8_t)(p >> 16);
        g_rgba[4 * i + 1] = (uint8_t)(p >> 8);
        g_rgba[4 * i + 2] = (uint8_t)p;
        g_rgba[4 * i + 3] = 255;
    }
    return g_rgba.data();
}

EMSCRIPTEN_KEEPALIVE int qv_picture_cx(void) { return g_cx; }
EMSCRIPTEN_KEEPALIVE int qv_picture_cy(void) { return g_cy; }

// The scene's controls: their number, names and kinds (0 ink meter, 1 track bar, 2 other).
EMSCRIPTEN_KEEPALIVE int qv_control_count(void)
{
    return g_pg ? (int)g_pg->scene.controls.size() : 0;
}

EMSCRIPTEN_KEEPALIVE const char *qv_control_name(int i)
{
    if (i < 0 || i >= qv_control_count()) return "";
    return g_pg->scene.controls[i].sName.c_str();
}

EMSCRIPTEN_KEEPALIVE int qv_control_kind(int i)
{
    if (i < 0 || i >= qv_control_count()) return -1;
    return (int)g_pg->scene.controls[i].kind;
}

// The control at a point of the parent's client area (the topmost, as Windows finds it), -1
// for none; qv_control_x and qv_control_y give the point in that control's client area.
static int g_xHit = 0, g_yHit = 0;

EMSCRIPTEN_KEEPALIVE int qv_control_at(int x, int y)
{
    if (!g_pg || !g_pg->session.Parent()) return -1;
    POINT pt = {x, y};
    HWND h = ChildWindowFromPoint(g_pg->session.Parent(), pt);
    int i = ControlIndexOf(h);
    if (i < 0) return -1;
    ClientToScreen(g_pg->session.Parent(), &pt);
    ScreenToClient(h, &pt);
    g_xHit = pt.x;
    g_yHit = pt.y;
    return i;
}

// A point of the parent's client area in the client area of control i (for a captured drag
// that leaves the control).
EMSCRIPTEN_KEEPALIVE int qv_to_control(int i, int x, int y)
{
    if (!g_pg || !g_pg->session.Parent()) return 0;
    HWND h = g_pg->session.Window((size_t)i);
    if (!h || !IsWindow(h)) return 0;
    POINT pt = {x, y};
    ClientToScreen(g_pg->session.Parent(), &pt);
    ScreenToClient(h, &pt);
    g_xHit = pt.x;
    g_yHit = pt.y;
    return 1;
}

EMSCRIPTEN_KEEPALIVE int qv_control_x(void) { return g_xHit; }
EMSCRIPTEN_KEEPALIVE int qv_control_y(void) { return g_yHit; }

// The controls that have the keyboard focus and the mouse capture, -1 for none.
EMSCRIPTEN_KEEPALIVE int qv_focus(void) { return ControlIndexOf(GetFocus()); }
EMSCRIPTEN_KEEPALIVE int qv_capture(void) { return ControlIndexOf(GetCapture()); }

// The state of control i as JSON, as the control reports it (the getters of qvcontrols.h);
// "" when it does not exist.
EMSCRIPTEN_KEEPALIVE const char *qv_state(int i)
{
    static std::string text;
    text.clear();
    if (i < 0 || i >= qv_control_count()) return "";
    HWND h = g_pg->session.Window((size_t)i);
    if (!h || !IsWindow(h)) return "";
    auto num = [](const char *name, long long v) { return std::string(",\"") + name + "\":" + std::to_string(v); };
    if (g_pg->scene.controls[i].kind == SCK_INKMETER) {
        QvInkMeterState st;
        if (!QvInkMeterGetState(h, &st)) return "";
        text = "{\"kind\":0" + num("code", st.nDispCode) + num("enabled", st.bEnabled) +
               num("slot", st.nSlot) + num("height", st.nHeightPct) + num("align", st.bAlignBottom) +
               num("ctrlid", st.nCtrlId) + num("showLabel", st.bShowLabel) + num("overlayOn", st.bOverlayOn) +
               num("overlayEmpty", st.bOverlayEmpty) + num("opaque", st.bOpaque) + num("back", st.crBack & 0xFFFFFF) +
               num("greyBlack", st.bGreyBlack) + ",\"ink\":[";
        for (int w = 0; w <= IM_LAST_LEVEL; w++) text += (w ? "," : "") + std::to_string(st.anInk[w]);
        text += "]}";
    } else if (g_pg->scene.controls[i].kind == SCK_TRACKBAR) {
        LONG nMark = 0;
        BOOL bMark = QvTrackBarGetMark(h, &nMark);
        text = "{\"kind\":1" + num("pos", QvTrackBarGetPos(h)) + num("min", QvTrackBarGetRangeMin(h)) +
               num("max", QvTrackBarGetRangeMax(h)) + num("page", QvTrackBarGetPageSize(h)) +
               num("ticks", QvTrackBarGetTicks(h)) + num("freq", QvTrackBarGetTickFreq(h)) +
               num("hasMark", bMark) + num("mark", nMark) + num("altLayout", QvTrackBarGetNotifyStyle(h)) +
               num("enabled", LastEnable((size_t)i) != 0) + "}";
    }
    return text.c_str();
}

// A display code's row of the header's table: "gauge role reads".
EMSCRIPTEN_KEEPALIVE const char *qv_code_info(int code)
{
    static std::string text;
    InkCodeInfo info = QvInkCodeInfo((UINT)code);
    text = std::to_string(info.bGauge) + " " + std::to_string(info.bRole) + " " + std::to_string(info.wReads);
    return text.c_str();
}

// The words of the levels of ink set `set`, blank-separated.
EMSCRIPTEN_KEEPALIVE const char *qv_inkset_words(int set)
{
    static std::string text;
    text.clear();
    for (int bar = 0; bar < INKSET_COLORS(set); bar++) text += (bar ? " " : "") + std::to_string(INKSET_BAR_WORD(set, bar));
    return text.c_str();
}

}  // extern "C"
