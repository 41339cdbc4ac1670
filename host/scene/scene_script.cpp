// Parser of scene scripts. One command per line, words separated by blanks, '#' starts a
// comment. Every number, size, index and name is checked here so that the player can run
// the commands without further tests.
#include "scene_script.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

struct NamedValue {
    const char *name;
    unsigned value;
};

// Messages that `send` may deliver: their parameters are plain values, never pointers.
const NamedValue kMessages[] = {
    {"WM_SETFOCUS", 0x0007},    {"WM_KILLFOCUS", 0x0008},     {"WM_ENABLE", 0x000A},
    {"WM_ERASEBKGND", 0x0014},  {"WM_GETDLGCODE", 0x0087},    {"WM_KEYDOWN", 0x0100},
    {"WM_KEYUP", 0x0101},       {"WM_CHAR", 0x0102},          {"WM_TIMER", 0x0113},
    {"WM_MOUSEMOVE", 0x0200},   {"WM_LBUTTONDOWN", 0x0201},   {"WM_LBUTTONUP", 0x0202},
    {"WM_CAPTURECHANGED", 0x0215}, {"WM_USER", 0x0400},
};

// The public header's names that a script may write for a number: the command codes, the
// block's word indexes, the ink numbers and ink sets.
#define QV_NAME(x) {#x, (unsigned)(x)}
const NamedValue kHeaderNames[] = {
    QV_NAME(IMC_BLACK_SETUP), QV_NAME(IMC_BLACK_LEVEL), QV_NAME(IMC_BLACK_LOW), QV_NAME(IMC_BLACK_EMPTY),
    QV_NAME(IMC_BLANK4), QV_NAME(IMC_COLOR_SETUP), QV_NAME(IMC_COLOR_LEVELS), QV_NAME(IMC_COLOR_LOW),
    QV_NAME(IMC_COLOR_EMPTY), QV_NAME(IMC_INK_SETUP), QV_NAME(IMC_INK_LEVEL), QV_NAME(IMC_INK_LOW),
    QV_NAME(IMC_INK_EMPTY), QV_NAME(IMC_SLOT_SETUP), QV_NAME(IMC_SLOT_LEVEL), QV_NAME(IMC_SLOT_LOW),
    QV_NAME(IMC_SLOT_EMPTY), QV_NAME(IMC_HIDE_LABEL), QV_NAME(IMC_SLOT_OVERLAY), QV_NAME(IMC_BLACK_OVERLAY),
    QV_NAME(IMC_COLOR_OVERLAY), QV_NAME(IMC_BLANK21), QV_NAME(IMC_BLANK22), QV_NAME(IMC_BLANK23),
    QV_NAME(IMC_BLANK24), QV_NAME(IMC_BLANK25), QV_NAME(IMC_SET_BACKCOLOR), QV_NAME(IMC_GREY_BLACK),
    QV_NAME(IMC_TANK_SETUP), QV_NAME(IMC_TANK_LEVEL), QV_NAME(IMC_TANK_LOW), QV_NAME(IMC_TANK_EMPTY),
    QV_NAME(IMC_TANK_OVERLAY), QV_NAME(IMC_TANK_FLAT),
    QV_NAME(TBC_SETRANGE), QV_NAME(TBC_SETPAGESIZE), QV_NAME(TBC_SETPOS), QV_NAME(TBC_GETPOS),
    QV_NAME(TBC_SETTICKS), QV_NAME(TBC_SETMARK), QV_NAME(TBC_SETTICKFREQ), QV_NAME(TBC_STEP),
    QV_NAME(TBC_SETRANGEMAX), QV_NAME(TBC_GETRANGEMAX), QV_NAME(TBC_SETNOTIFYSTYLE),
    QV_NAME(IMW_SELECTOR), QV_NAME(IMW_BACKCOLOR), QV_NAME(IMW_BLACK), QV_NAME(IMW_SETUP_MODULE),
    QV_NAME(IMW_MODULE), QV_NAME(IMW_SLOT), QV_NAME(IMW_HEIGHT), QV_NAME(IMW_OPTION1), QV_NAME(IMW_OPTION2),
    QV_NAME(INK_BLACK), QV_NAME(INK_CYAN), QV_NAME(INK_MAGENTA), QV_NAME(INK_YELLOW), QV_NAME(INK_LIGHT_CYAN),
    QV_NAME(INK_LIGHT_MAGENTA), QV_NAME(INK_DARK_YELLOW), QV_NAME(INK_GREY), QV_NAME(INK_RED),
    QV_NAME(INK_BLUE), QV_NAME(INK_LIGHT_GREY), QV_NAME(INK_PALE_GREY), QV_NAME(INK_ORANGE), QV_NAME(INK_GREEN),
    QV_NAME(INKSET_CYAN_PAIR), QV_NAME(INKSET_MAGENTA_PAIR), QV_NAME(INKSET_CMY), QV_NAME(INKSET_CYKM),
    QV_NAME(INKSET_FIVE), QV_NAME(INKSET_SIX), QV_NAME(INKSET_KMCY),
};
#undef QV_NAME

// Messages that only appear in logs.
const NamedValue kLogMessages[] = {
    {"WM_COMMAND", 0x0111}, {"WM_HSCROLL", 0x0114}, {"WM_VSCROLL", 0x0115}, {"WM_NOTIFY", 0x004E},
};

const NamedValue kKeys[] = {
    {"BACK", 0x08},  {"TAB", 0x09},   {"RETURN", 0x0D}, {"ESCAPE", 0x1B}, {"SPACE", 0x20},
    {"PRIOR", 0x21}, {"NEXT", 0x22},  {"END", 0x23},    {"HOME", 0x24},   {"LEFT", 0x25},
    {"UP", 0x26},    {"RIGHT", 0x27}, {"DOWN", 0x28},   {"PGUP", 0x21},   {"PGDN", 0x22},
};

const unsigned kWmUser = 0x0400;

bool LookUp(const NamedValue *table, size_t n, const std::string &word, unsigned &value)
{
    for (size_t i = 0; i < n; i++) {
        if (word == table[i].name) {
            value = table[i].value;
            return true;
        }
    }
    return false;
}

// What the parser knows about an ink meter while it reads the script: the ink selector
// (anInk[0]) and the slot that index the control's 64-entry ink table.
struct InkState {
    int64_t nSel = 0;
    int64_t nSlot = 0;
};

class Parser {
public:
    explicit Parser(Scene &scene) : scene_(scene)
    {
        for (auto &w : block_) w = SceneValue{SVK_NUMBER, 0};
    }

    void Line(int nLine, const std::string &line)
    {
        nLine_ = nLine;
        words_.clear();
        std::string text = line.substr(0, line.find('#'));
        std::istringstream in(text);
        std::string w;
        sSource_.clear();
        while (in >> w) {
            words_.push_back(w);
            sSource_ += (sSource_.empty() ? "" : " ") + w;
        }
        if (words_.empty()) return;
        if (!Command()) return;
    }

    void Finish()
    {
        if (!bParentTried_)
            scene_.errors.push_back("the script has no 'parent' line");
    }

private:
    Scene &scene_;
    int nLine_ = 0;
    std::vector<std::string> words_;
    bool bParent_ = false;
    bool bParentTried_ = false;
    bool bOverlay_ = false;
    std::string sSource_;
    int64_t cxParent_ = 0, cyParent_ = 0;
    SceneValue block_[SCENE_BLOCK_WORDS];
    std::vector<InkState> ink_;  // per control, used for ink meters

    bool Fail(const std::string &what)
    {
        scene_.errors.push_back("line " + std::to_string(nLine_) + ": " + what);
        return false;
    }

    bool Count(size_t nMin, size_t nMax)
    {
        size_t n = words_.size() - 1;
        if (n >= nMin && n <= nMax) return true;
        if (nMin == nMax)
            return Fail("'" + words_[0] + "' takes " + std::to_string(nMin) + " argument(s), got " +
                        std::to_string(n));
        return Fail("'" + words_[0] + "' takes " + std::to_string(nMin) + " to " +
                    std::to_string(nMax) + " arguments, got " + std::to_string(n));
    }

    // A 32-bit number (signed or unsigned), in decimal or 0x hex, or rgb:R,G,B for a COLORREF.
    bool Number(size_t i, int64_t &v, const char *what)
    {
        const std::string &w = words_[i];
        if (w.compare(0, 4, "rgb:") == 0) {
            int r, g, b;
            char tail;
            if (sscanf(w.c_str() + 4, "%d,%d,%d%c", &r, &g, &b, &tail) != 3 || r < 0 || r > 255 ||
                g < 0 || g > 255 || b < 0 || b > 255)
                return Fail(std::string(what) + ": '" + w + "' is not rgb:R,G,B with 0..255");
            v = (int64_t)r | ((int64_t)g << 8) | ((int64_t)b << 16);
            return true;
        }
        unsigned named;
        if (LookUp(kHeaderNames, sizeof kHeaderNames / sizeof kHeaderNames[0], w, named)) {
            v = named;
            return true;
        }
        errno = 0;
        char *end = nullptr;
        long long n = strtoll(w.c_str(), &end, 0);
        if (w.empty() || *end != 0 || errno != 0)
            return Fail(std::string(what) + ": '" + w + "' is not a number");
        if (n < -2147483648LL || n > 4294967295LL)
            return Fail(std::string(what) + ": " + w + " does not fit in 32 bits");
        v = n;
        return true;
    }

    bool Ranged(size_t i, int64_t lo, int64_t hi, const char *what, int64_t &v)
    {
        if (!Number(i, v, what)) return false;
        if (v < lo || v > hi)
            return Fail(std::string(what) + " " + words_[i] + " is outside " + std::to_string(lo) +
                        ".." + std::to_string(hi));
        return true;
    }

    bool Value(size_t i, SceneValue &v, const char *what)
    {
        if (words_[i] == "lib") {
            v = SceneValue{SVK_LIBRARY, 0};
            return true;
        }
        if (words_[i] == "overlay") {
            if (!bOverlay_) return Fail("'overlay' names the overlay module, but no 'overlay' line loads one");
            v = SceneValue{SVK_OVERLAY, 0};
            return true;
        }
        v.kind = SVK_NUMBER;
        return Number(i, v.n, what);
    }

    bool Colour(size_t i, SceneValue &v)
    {
        int64_t r, g, b;
        if (!Ranged(i, 0, 255, "red", r) || !Ranged(i + 1, 0, 255, "green", g) ||
            !Ranged(i + 2, 0, 255, "blue", b))
            return false;
        v = SceneValue{SVK_NUMBER, r | (g << 8) | (b << 16)};
        return true;
    }

    bool Control(size_t i, int &iCtl)
    {
        for (size_t k = 0; k < scene_.controls.size(); k++) {
            if (scene_.controls[k].sName == words_[i]) {
                iCtl = (int)k;
                return true;
            }
        }
        return Fail("unknown control '" + words_[i] + "'");
    }

    bool Key(size_t i, int64_t &vk)
    {
        unsigned v;
        if (LookUp(kKeys, sizeof kKeys / sizeof kKeys[0], words_[i], v)) {
            vk = v;
            return true;
        }
        return Ranged(i, 1, 254, "virtual key", vk);
    }

    SceneCmd &Add(SceneOp op, int iCtl = -1)
    {
        SceneCmd c;
        c.nLine = nLine_;
        c.op = op;
        c.iCtl = iCtl;
        c.bFlag = false;
        c.sSource = sSource_;
        scene_.cmds.push_back(c);
        return scene_.cmds.back();
    }

    static SceneValue Num(int64_t n) { return SceneValue{SVK_NUMBER, n}; }

    bool Command()
    {
        const std::string &verb = words_[0];
        if (verb == "parent") {
            bParentTried_ = true;
            return ParentCmd();
        }
        if (!bParentTried_) return Fail("the first command must be 'parent', not '" + verb + "'");
        if (!bParent_) return false;  // the bad parent line has been reported
        if (verb == "background") return BackgroundCmd();
        if (verb == "overlay") {
            if (!Count(1, 1)) return false;
            Add(SOP_OVERLAY).sText = words_[1];
            bOverlay_ = true;
            return true;
        }
        if (verb == "inkmeter") return ControlCmd(SCK_INKMETER, QV_INKMETER_CLASS, 1);
        if (verb == "trackbar") return ControlCmd(SCK_TRACKBAR, QV_TRACKBAR_CLASS, 1);
        if (verb == "control") return ControlCmd(SCK_OTHER, nullptr, 2);
        if (verb == "block") return BlockCmd();
        if (verb == "ink") return InkCmd();
        if (verb == "tb") return TbCmd();
        if (verb == "send") return SendCmd();
        if (verb == "enable") {
            int iCtl;
            int64_t w;
            if (!Count(2, 2) || !Control(1, iCtl) || !Number(2, w, "wParam")) return false;
            Add(SOP_ENABLE, iCtl).args = {Num(w)};
            return true;
        }
        if (verb == "click") return PointCmd(SOP_CLICK);
        if (verb == "down") return PointCmd(SOP_DOWN);
        if (verb == "up") return PointCmd(SOP_UP);
        if (verb == "move") return PointCmd(SOP_MOVE);
        if (verb == "drag") return DragCmd();
        if (verb == "key") return KeyCmd();
        if (verb == "keyup") {
            int iCtl;
            int64_t vk;
            if (!Count(2, 2) || !Control(1, iCtl) || !Key(2, vk)) return false;
            Add(SOP_KEYUP, iCtl).args = {Num(vk)};
            return true;
        }
        if (verb == "focus" || verb == "destroy") {
            int iCtl;
            if (!Count(1, 1) || !Control(1, iCtl)) return false;
            Add(verb == "focus" ? SOP_FOCUS : SOP_DESTROY, iCtl);
            return true;
        }
        if (verb == "timer") {
            int iCtl;
            int64_t n = 1;
            if (!Count(1, 2) || !Control(1, iCtl)) return false;
            if (words_.size() == 3 && !Ranged(2, 1, SCENE_MAX_TICKS, "tick count", n)) return false;
            Add(SOP_TIMER, iCtl).args = {Num(n)};
            return true;
        }
        if (verb == "resize") {
            int iCtl;
            int64_t cx, cy;
            if (!Count(3, 3) || !Control(1, iCtl) || !Ranged(2, 0, SCENE_MAX_SIZE, "width", cx) ||
                !Ranged(3, 0, SCENE_MAX_SIZE, "height", cy))
                return false;
            Add(SOP_RESIZE, iCtl).args = {Num(cx), Num(cy)};
            return true;
        }
        if (verb == "pump") {
            if (!Count(0, 0)) return false;
            Add(SOP_PUMP);
            return true;
        }
        if (verb == "textarea") {
            int64_t x, y, cx, cy;
            if (!Count(4, 4) || !Ranged(1, 0, cxParent_ - 1, "x", x) ||
                !Ranged(2, 0, cyParent_ - 1, "y", y) || !Ranged(3, 1, cxParent_ - x, "width", cx) ||
                !Ranged(4, 1, cyParent_ - y, "height", cy))
                return false;
            Add(SOP_TEXTAREA).args = {Num(x), Num(y), Num(cx), Num(cy)};
            return true;
        }
        if (verb == "bitmap") return BitmapCmd();
        return Fail("unknown command '" + verb + "'");
    }

    // bitmap MODULE ID [X Y]: a bitmap resource drawn on the parent, at X Y or in a flow.
    bool BitmapCmd()
    {
        if (words_.size() != 3 && words_.size() != 5)
            return Fail("'bitmap' takes 2 or 4 arguments, got " + std::to_string(words_.size() - 1));
        SceneValue module;
        if (words_[1] != "lib" && words_[1] != "overlay")
            return Fail("'bitmap' takes the module 'lib' or 'overlay', not '" + words_[1] + "'");
        if (!Value(1, module, "module")) return false;
        int64_t id, x = 0, y = 0;
        if (!Ranged(2, 1, 65535, "resource id", id)) return false;
        bool bAt = words_.size() == 5;
        if (bAt && (!Ranged(3, 0, cxParent_ - 1, "x", x) || !Ranged(4, 0, cyParent_ - 1, "y", y))) return false;
        SceneCmd &c = Add(SOP_BITMAP);
        c.args = {module, Num(id), Num(x), Num(y)};
        c.bFlag = bAt;
        return true;
    }

    bool ParentCmd()
    {
        if (bParent_) return Fail("'parent' may appear only once");
        if (!Count(2, 3)) return false;
        int64_t cx, cy;
        if (!Ranged(1, 1, SCENE_MAX_PARENT_CX, "width", cx) || !Ranged(2, 1, SCENE_MAX_PARENT_CY, "height", cy))
            return false;
        bool bClip = false;
        if (words_.size() == 4) {
            if (words_[3] != "clipchildren")
                return Fail("'parent' takes 'clipchildren' as its third word, not '" + words_[3] + "'");
            bClip = true;
        }
        bParent_ = true;
        cxParent_ = cx;
        cyParent_ = cy;
        SceneCmd &c = Add(SOP_PARENT);
        c.args = {Num(cx), Num(cy)};
        c.bFlag = bClip;
        return true;
    }

    bool BackgroundCmd()
    {
        if (words_.size() >= 2 && words_[1] == "checker") {
            int64_t cell;
            SceneValue c1, c2;
            if (!Count(8, 8) || !Ranged(2, 1, 256, "cell size", cell) || !Colour(3, c1) || !Colour(6, c2))
                return false;
            Add(SOP_CHECKER).args = {Num(cell), c1, c2};
            return true;
        }
        SceneValue c;
        if (!Count(3, 3) || !Colour(1, c)) return false;
        Add(SOP_BACKGROUND).args = {c};
        return true;
    }

    bool ControlCmd(SceneControlKind kind, const char *cls, size_t first)
    {
        if (!Count(first + 4, first + 4)) return false;
        const std::string &name = words_[1];
        if (name == "lib" || name == "overlay" || !(isalpha((unsigned char)name[0]) || name[0] == '_'))
            return Fail("control name '" + name + "' must start with a letter and not be lib or overlay");
        for (auto &c : scene_.controls)
            if (c.sName == name) return Fail("control '" + name + "' already exists");
        if (scene_.controls.size() >= SCENE_MAX_CONTROLS)
            return Fail("too many controls (at most " + std::to_string(SCENE_MAX_CONTROLS) + ")");
        int64_t x, y, cx, cy;
        if (!Ranged(first + 1, -SCENE_MAX_POS, SCENE_MAX_POS, "x", x) ||
            !Ranged(first + 2, -SCENE_MAX_POS, SCENE_MAX_POS, "y", y) ||
            !Ranged(first + 3, 0, SCENE_MAX_SIZE, "width", cx) ||
            !Ranged(first + 4, 0, SCENE_MAX_SIZE, "height", cy))
            return false;
        scene_.controls.push_back(SceneControl{name, kind});
        ink_.push_back(InkState());
        SceneCmd &c = Add(SOP_CONTROL, (int)scene_.controls.size() - 1);
        c.sText = cls ? cls : words_[2];
        c.args = {Num(x), Num(y), Num(cx), Num(cy)};
        return true;
    }

    bool BlockCmd()
    {
        if (words_.size() == 2 && words_[1] == "clear") {
            for (auto &w : block_) w = Num(0);
            Add(SOP_BLOCK_CLEAR);
            return true;
        }
        if (words_.size() < 3) return Fail("'block' takes 'clear', or an index and one or more values");
        int64_t first;
        if (!Ranged(1, 0, SCENE_BLOCK_WORDS - 1, "block index", first)) return false;
        if ((int64_t)(words_.size() - 2) > SCENE_BLOCK_WORDS - first)
            return Fail("block words " + std::to_string(first) + ".." +
                        std::to_string(first + (int64_t)words_.size() - 3) + " run past word " +
                        std::to_string(SCENE_BLOCK_WORDS - 1));
        SceneCmd c;
        c.args.push_back(Num(first));
        for (size_t i = 2; i < words_.size(); i++) {
            SceneValue v;
            if (!Value(i, v, "block value")) return false;
            c.args.push_back(v);
        }
        for (size_t i = 1; i < c.args.size(); i++) block_[first + i - 1] = c.args[i];
        SceneCmd &added = Add(SOP_BLOCK);
        added.args = c.args;
        return true;
    }

    // The ink selector that block word k gives, which must be a number 0..63.
    bool Selector(int k, int64_t code, int64_t &sel)
    {
        const SceneValue &v = block_[k];
        if (v.kind != SVK_NUMBER || v.n < 0 || v.n >= IM_SLOTS)
            return Fail("code " + std::to_string(code) + " takes block word " + std::to_string(k) +
                        " as an index into the ink table; it must be a number 0.." +
                        std::to_string(IM_SLOTS - 1));
        sel = v.n;
        return true;
    }

    // Follows the writes of a command to the ink selector and the slot, refusing any that would
    // index the ink table outside 0..63. The words a code reads are the public code table's:
    // a setup stores the selector (and the slot, whose clearing takes a selector of slot 0
    // with it); a level read from the word of the selector or of the slot, when that is slot
    // 0, stores the block's word 0 as the selector.
    bool TrackInk(InkState &s, int64_t code)
    {
        int64_t sel = s.nSel, slot = s.nSlot;
        UINT fReads = QvInkCodeInfo((UINT)code).wReads;
        if ((fReads & IMWR_SELECTOR) && !Selector(IMW_SELECTOR, code, sel)) return false;
        if (fReads & IMWR_SLOT_SETUP) {
            if (!Selector(IMW_SLOT, code, slot)) return false;
            if (slot == 0) sel = 0;
        }
        if ((fReads & IMWR_INK) && sel == 0 && !Selector(IMW_SELECTOR, code, sel)) return false;
        if ((fReads & IMWR_SLOT) && slot == 0 && !Selector(IMW_SELECTOR, code, sel)) return false;
        s.nSel = sel;
        s.nSlot = slot;
        return true;
    }

    bool InkCmd()
    {
        int iCtl;
        int64_t code;
        if (!Count(2, 3) || !Control(1, iCtl) || !Number(2, code, "code")) return false;
        if (scene_.controls[iCtl].kind != SCK_INKMETER)
            return Fail("'ink' drives ink meters; '" + words_[1] + "' is not one");
        bool bNull = false;
        if (words_.size() == 4) {
            if (words_[3] != "null") return Fail("'ink' takes 'null' as its last word, not '" + words_[3] + "'");
            bNull = true;
        }
        int64_t ucode = (int64_t)(uint32_t)code;
        if (bNull && QvInkMeterReadsBlock((UINT)ucode))
            return Fail("code " + words_[2] + " reads the parameter block; it cannot be sent with 'null'");
        if (!TrackInk(ink_[iCtl], ucode)) return false;
        SceneCmd &c = Add(SOP_INK, iCtl);
        c.args = {Num(code)};
        c.bFlag = bNull;
        return true;
    }

    bool TbCmd()
    {
        int iCtl;
        int64_t code, lp = 0;
        if (!Count(2, 3) || !Control(1, iCtl) || !Number(2, code, "code")) return false;
        if (scene_.controls[iCtl].kind != SCK_TRACKBAR)
            return Fail("'tb' drives track bars; '" + words_[1] + "' is not one");
        if (words_.size() == 4 && !Number(3, lp, "lParam")) return false;
        Add(SOP_TB, iCtl).args = {Num(code), Num(lp)};
        return true;
    }

    bool SendCmd()
    {
        int iCtl;
        if (!Count(4, 4) || !Control(1, iCtl)) return false;
        unsigned msg;
        if (!LookUp(kMessages, sizeof kMessages / sizeof kMessages[0], words_[2], msg))
            return Fail("'send' knows no message '" + words_[2] + "' (use one of WM_SETFOCUS, "
                        "WM_KILLFOCUS, WM_ENABLE, WM_ERASEBKGND, WM_GETDLGCODE, WM_KEYDOWN, WM_KEYUP, "
                        "WM_CHAR, WM_TIMER, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, "
                        "WM_CAPTURECHANGED, WM_USER)");
        if (msg == 0x0014)
            return Fail("WM_ERASEBKGND carries a device context; it cannot be sent from a script");
        if (msg == kWmUser && scene_.controls[iCtl].kind != SCK_TRACKBAR)
            return Fail("WM_USER to an ink meter carries a parameter block: use 'ink'");
        int64_t wp, lp;
        if (!Number(3, wp, "wParam") || !Number(4, lp, "lParam")) return false;
        // Their lParam is a pointer (a MSG, a timer procedure): only NULL can be sent.
        if ((msg == 0x0087 || msg == 0x0113) && lp != 0)
            return Fail(words_[2] + " carries a pointer in lParam; only 0 can be sent");
        Add(SOP_SEND, iCtl).args = {Num(msg), Num(wp), Num(lp)};
        return true;
    }

    bool PointCmd(SceneOp op)
    {
        int iCtl;
        int64_t x, y;
        if (!Count(3, 3) || !Control(1, iCtl) || !Ranged(2, -SCENE_MAX_POS, SCENE_MAX_POS, "x", x) ||
            !Ranged(3, -SCENE_MAX_POS, SCENE_MAX_POS, "y", y))
            return false;
        Add(op, iCtl).args = {Num(x), Num(y)};
        return true;
    }

    bool DragCmd()
    {
        int iCtl;
        int64_t x0, y0, x1, y1, steps = 1;
        if (!Count(5, 6) || !Control(1, iCtl) ||
            !Ranged(2, -SCENE_MAX_POS, SCENE_MAX_POS, "x0", x0) ||
            !Ranged(3, -SCENE_MAX_POS, SCENE_MAX_POS, "y0", y0) ||
            !Ranged(4, -SCENE_MAX_POS, SCENE_MAX_POS, "x1", x1) ||
            !Ranged(5, -SCENE_MAX_POS, SCENE_MAX_POS, "y1", y1))
            return false;
        if (words_.size() == 7 && !Ranged(6, 1, SCENE_MAX_DRAG_STEPS, "steps", steps)) return false;
        Add(SOP_DRAG, iCtl).args = {Num(x0), Num(y0), Num(x1), Num(y1), Num(steps)};
        return true;
    }

    bool KeyCmd()
    {
        int iCtl;
        int64_t vk;
        if (!Count(2, 3) || !Control(1, iCtl) || !Key(2, vk)) return false;
        bool bRepeat = false;
        if (words_.size() == 4) {
            if (words_[3] != "repeat") return Fail("'key' takes 'repeat' as its last word, not '" + words_[3] + "'");
            bRepeat = true;
        }
        SceneCmd &c = Add(SOP_KEY, iCtl);
        c.args = {Num(vk)};
        c.bFlag = bRepeat;
        return true;
    }
};

}  // namespace

struct SceneReader::State {
    explicit State(Scene &s) : scene(s), parser(s) {}
    Scene &scene;
    Parser parser;
    int nLine = 0;
};

SceneReader::SceneReader(Scene &scene) : state_(new State(scene)) {}

SceneReader::~SceneReader()
{
    delete state_;
}

bool SceneReader::Line(const std::string &line)
{
    size_t nErrors = state_->scene.errors.size();
    std::string text = line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    state_->parser.Line(++state_->nLine, text);
    return state_->scene.errors.size() == nErrors;
}

bool SceneReader::Finish()
{
    state_->parser.Finish();
    return state_->scene.errors.empty();
}

bool ParseScene(const std::string &text, Scene &scene)
{
    SceneReader reader(scene);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) reader.Line(line);
    return reader.Finish();
}

const char *SceneMessageName(unsigned msg)
{
    for (auto &m : kMessages)
        if (m.value == msg) return m.name;
    for (auto &m : kLogMessages)
        if (m.value == msg) return m.name;
    return "";
}
