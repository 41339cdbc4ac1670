// Scene scripts: the line-based language of qvscene (grammar in host/README.md).
// Parsing is pure text work, independent of the target; the player (scene_player.h) runs
// the parsed commands against real windows. Everything a script could do to crash the
// runner or push a control past what a host may pass is refused here, with the line number.
#ifndef QV_HOST_SCENE_SCRIPT_H
#define QV_HOST_SCENE_SCRIPT_H

#include <qvcontrols.h>

#include <cstdint>
#include <string>
#include <vector>

// Largest control size in either dimension, and the largest parent: its window stands at
// (SCENE_PARENT_X, SCENE_PARENT_Y) and must fit on a 1024 x 768 screen, since what lies
// beyond the screen is never painted under Wine.
#define SCENE_MAX_SIZE 1024
#define SCENE_PARENT_X 24
#define SCENE_PARENT_Y 24
#define SCENE_MAX_PARENT_CX (1024 - SCENE_PARENT_X)
#define SCENE_MAX_PARENT_CY (768 - SCENE_PARENT_Y)
// Control positions are kept within this distance of the parent's origin.
#define SCENE_MAX_POS 2048
// The ink meter's parameter block: IMW_COUNT words; the ink table indexes are 0 to IM_SLOTS - 1.
#define SCENE_BLOCK_WORDS IMW_COUNT
#define SCENE_MAX_CONTROLS 64
#define SCENE_MAX_TICKS 1000
#define SCENE_MAX_DRAG_STEPS 200

enum SceneOp {
    SOP_PARENT,      // a0 cx, a1 cy; bFlag: WS_CLIPCHILDREN
    SOP_BACKGROUND,  // a0 colour
    SOP_CHECKER,     // a0 cell, a1 colour 1, a2 colour 2
    SOP_OVERLAY,     // sText: module file
    SOP_CONTROL,     // iCtl; sText: class; a0 x, a1 y, a2 cx, a3 cy
    SOP_BLOCK,       // a0 first index, a1.. values (each may name a module)
    SOP_BLOCK_CLEAR,
    SOP_INK,         // iCtl; a0 code; bFlag: NULL block
    SOP_TB,          // iCtl; a0 code, a1 lParam
    SOP_SEND,        // iCtl; a0 message, a1 wParam, a2 lParam
    SOP_ENABLE,      // iCtl; a0 wParam of WM_ENABLE
    SOP_CLICK,       // iCtl; a0 x, a1 y
    SOP_DOWN,        // iCtl; a0 x, a1 y
    SOP_UP,          // iCtl; a0 x, a1 y
    SOP_MOVE,        // iCtl; a0 x, a1 y
    SOP_DRAG,        // iCtl; a0 x0, a1 y0, a2 x1, a3 y1, a4 steps
    SOP_KEY,         // iCtl; a0 virtual key; bFlag: repeat bit (lParam bit 30)
    SOP_KEYUP,       // iCtl; a0 virtual key
    SOP_FOCUS,       // iCtl
    SOP_TIMER,       // iCtl; a0 ticks
    SOP_RESIZE,      // iCtl; a0 cx, a1 cy
    SOP_DESTROY,     // iCtl
    SOP_PUMP,
    SOP_TEXTAREA,    // a0 x, a1 y, a2 cx, a3 cy (parent client coordinates)
    SOP_BITMAP,      // a0 module (SceneValue lib/overlay), a1 resource id; bFlag: a2 x, a3 y given
};

// A number, or the 32-bit handle of a module that the player knows only at run time.
enum SceneValueKind { SVK_NUMBER, SVK_LIBRARY, SVK_OVERLAY };
struct SceneValue {
    SceneValueKind kind;
    int64_t n;
};

struct SceneCmd {
    int nLine;
    SceneOp op;
    int iCtl;  // index into Scene::controls, or -1
    bool bFlag;
    std::string sText;
    std::string sSource;  // the line's words, blank-separated, without its comment
    std::vector<SceneValue> args;
    int64_t Arg(size_t i) const { return i < args.size() ? args[i].n : 0; }
};

enum SceneControlKind { SCK_INKMETER, SCK_TRACKBAR, SCK_OTHER };
struct SceneControl {
    std::string sName;
    SceneControlKind kind;
};

struct Scene {
    std::string sName;
    std::vector<SceneCmd> cmds;
    std::vector<SceneControl> controls;
    std::vector<std::string> errors;  // "line N: what is wrong"
};

// Parses a whole script; true when it has no errors (then every command in it may be run).
bool ParseScene(const std::string &text, Scene &scene);

// Reads a script a line at a time, for hosts that take commands as they come (the web
// playground): each line is checked in the context of the lines before it, exactly as
// ParseScene checks it, and its commands are appended to the scene.
class SceneReader {
public:
    explicit SceneReader(Scene &scene);
    ~SceneReader();
    SceneReader(const SceneReader &) = delete;
    SceneReader &operator=(const SceneReader &) = delete;
    // The next line (numbered after the ones read before); false when it added an error.
    bool Line(const std::string &line);
    // The end of the script so far: true when the scene has no errors, a 'parent' line included.
    bool Finish();

private:
    struct State;
    State *state_;
};

// The stable name of a message number that scripts and logs use ("WM_HSCROLL"), or "".
const char *SceneMessageName(unsigned msg);

#endif
