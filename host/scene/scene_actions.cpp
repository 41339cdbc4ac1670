// Scenes and the fuzzer's host actions, both ways (scene_actions.h).
#include "scene_actions.h"

#include <windows.h>

#include <cstdio>
#include <set>
#include <sstream>

namespace {

// The fuzzer's slot of a scene control: creation order, while the slots last.
struct SlotMap {
    int aSlot[SCENE_MAX_CONTROLS];
    int nNext = 0;
    SlotMap() { for (int &s : aSlot) s = -1; }
};

void Mouse(FuzzWriter &w, FuzzOp op, int slot, int64_t x, int64_t y, bool bButton)
{
    w.Op(op, slot, (unsigned)x & 0xFFFF, (unsigned)y & 0xFFFF, bButton ? 1 : 0);
}

// A scene size as the fuzzer's size field: small ones directly, large ones with the top bits.
unsigned SizeField(int64_t v)
{
    return v < 256 ? (unsigned)v : 0xF000u | (unsigned)v;
}

}  // namespace

void ActionsFromScene(const Scene &scene, FuzzWriter &w)
{
    SlotMap map;
    for (const SceneCmd &c : scene.cmds) {
        int slot = c.iCtl >= 0 && c.iCtl < SCENE_MAX_CONTROLS ? map.aSlot[c.iCtl] : -1;
        switch (c.op) {
        case SOP_CONTROL: {
            SceneControlKind kind = scene.controls[c.iCtl].kind;
            if (kind == SCK_OTHER || map.nNext >= FUZZ_MAX_CONTROLS)
                break;
            map.aSlot[c.iCtl] = map.nNext++;
            w.Op(FOP_CREATE, kind == SCK_TRACKBAR ? (unsigned)FCK_TRACKBAR : 0u, (unsigned)c.Arg(0) & 0xFFFF,
                 (unsigned)c.Arg(1) & 0xFFFF, SizeField(c.Arg(2)), SizeField(c.Arg(3)));
            break;
        }
        case SOP_BLOCK_CLEAR:
            w.Op(FOP_BLOCK_CLEAR);
            break;
        case SOP_BLOCK:
            for (size_t i = 1; i < c.args.size(); i++) {
                unsigned word = (unsigned)(c.Arg(0) + (int64_t)i - 1);
                if (c.args[i].kind == SVK_NUMBER)
                    w.Op(FOP_BLOCK, word, (uint32_t)c.args[i].n);
                else
                    w.Op(FOP_BLOCK_MOD, word, c.args[i].kind == SVK_OVERLAY ? 1 : 0);
            }
            break;
        default:
            break;
        }
        if (c.iCtl >= 0 && slot < 0)
            continue;  // a control the fuzzer does not have
        switch (c.op) {
        case SOP_INK:
            w.Op(FOP_INK, slot, (uint32_t)c.Arg(0), c.bFlag ? 1 : 0);
            break;
        case SOP_TB:
            w.Op(FOP_TB, slot, (uint32_t)c.Arg(0), (uint32_t)c.Arg(1));
            break;
        case SOP_SEND:
            switch ((unsigned)c.Arg(0)) {
            case WM_KEYDOWN:
                w.Op(FOP_KEYDOWN, slot, (unsigned)c.Arg(1) & 0xFF, (c.Arg(2) >> 30) & 1);
                break;
            case WM_KEYUP:
                w.Op(FOP_KEYUP, slot, (unsigned)c.Arg(1) & 0xFF);
                break;
            case WM_ENABLE:
                w.Op(FOP_ENABLE, slot, (uint32_t)c.Arg(1));
                break;
            case WM_TIMER:
                w.Op(FOP_WM_TIMER, slot, (uint32_t)c.Arg(1));
                break;
            case WM_USER:
                w.Op(FOP_TB, slot, (uint32_t)c.Arg(1), (uint32_t)c.Arg(2));
                break;
            default: {
                // The fuzzer's raw list: only the messages a scene can send.
                for (unsigned k = 0; k < FUZZ_RAW_COUNT; k++) {
                    if (FUZZ_RAW_MESSAGES[k] == (unsigned)c.Arg(0)) {
                        w.Op(FOP_RAW, slot, k, (uint32_t)c.Arg(1), (uint32_t)c.Arg(2));
                    }
                }
                break;
            }
            }
            break;
        case SOP_ENABLE:
            w.Op(FOP_ENABLE, slot, (uint32_t)c.Arg(0));
            break;
        case SOP_CLICK:
            Mouse(w, FOP_LBUTTONDOWN, slot, c.Arg(0), c.Arg(1), true);
            Mouse(w, FOP_LBUTTONUP, slot, c.Arg(0), c.Arg(1), false);
            break;
        case SOP_DOWN:
            Mouse(w, FOP_LBUTTONDOWN, slot, c.Arg(0), c.Arg(1), true);
            break;
        case SOP_UP:
            Mouse(w, FOP_LBUTTONUP, slot, c.Arg(0), c.Arg(1), false);
            break;
        case SOP_MOVE:
            Mouse(w, FOP_MOUSEMOVE, slot, c.Arg(0), c.Arg(1), true);
            break;
        case SOP_DRAG: {
            int64_t x0 = c.Arg(0), y0 = c.Arg(1), x1 = c.Arg(2), y1 = c.Arg(3);
            int64_t steps = c.args.size() > 4 ? c.Arg(4) : 1;
            Mouse(w, FOP_LBUTTONDOWN, slot, x0, y0, true);
            for (int64_t k = 1; k <= steps; k++)
                Mouse(w, FOP_MOUSEMOVE, slot, x0 + (x1 - x0) * k / steps,
                      y0 + (y1 - y0) * k / steps, true);
            Mouse(w, FOP_LBUTTONUP, slot, x1, y1, false);
            break;
        }
        case SOP_KEY:
            w.Op(FOP_KEYDOWN, slot, (unsigned)c.Arg(0) & 0xFF, c.bFlag ? 1 : 0);
            break;
        case SOP_KEYUP:
            w.Op(FOP_KEYUP, slot, (unsigned)c.Arg(0) & 0xFF);
            break;
        case SOP_FOCUS:
            w.Op(FOP_FOCUS, slot);
            break;
        case SOP_TIMER:
            w.Op(FOP_TICKS, (unsigned)(c.args.empty() ? 1 : c.Arg(0)) % 32);
            break;
        case SOP_RESIZE:
            w.Op(FOP_RESIZE, slot, SizeField(c.Arg(0)), SizeField(c.Arg(1)));
            break;
        case SOP_DESTROY:
            w.Op(FOP_DESTROY, slot);
            break;
        case SOP_PUMP:
            w.Op(FOP_PUMP);
            break;
        default:
            break;
        }
    }
    w.Op(FOP_PAINT, 1);
}


namespace {

// A control of the input as a scene control: its name and kind, while it lives.
struct SceneSlots {
    std::string asName[FUZZ_MAX_CONTROLS];
    bool abTrack[FUZZ_MAX_CONTROLS] = {};
    unsigned nNext = 0;
    int nCreated = 0;
    std::string sTimer;  // the last track bar made, whose repeat timer "timer" ticks
};

int64_t Clamp(int64_t v, int64_t lo, int64_t hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

// One action as a scene line, or "" when a scene cannot express it.
std::string SceneLine(const FuzzAction &a, SceneSlots &s)
{
    std::ostringstream o;
    bool bSlot = FUZZ_OPS[a.op].aField[0] == FF_SLOT;
    const std::string &name = bSlot ? s.asName[a.a[0]] : s.sTimer;
    if (bSlot && a.op != FOP_CREATE && name.empty())
        return "";
    int x = (int16_t)a.a[1], y = (int16_t)a.a[2];
    switch (a.op) {
    case FOP_CREATE: {
        if (s.nCreated >= SCENE_MAX_CONTROLS)
            return "";
        unsigned i = s.nNext;
        s.nNext = (s.nNext + 1) % FUZZ_MAX_CONTROLS;
        if (!s.asName[i].empty())  // the player destroys the slot's control first
            o << "destroy " << s.asName[i] << '\n';
        if (s.sTimer == s.asName[i])
            s.sTimer.clear();
        s.asName[i] = "c" + std::to_string(s.nCreated++);
        s.abTrack[i] = (a.a[0] & FCK_TRACKBAR) != 0;
        if (s.abTrack[i])
            s.sTimer = s.asName[i];
        o << (s.abTrack[i] ? "trackbar " : "inkmeter ") << s.asName[i] << ' '
          << Clamp((int16_t)a.a[1] % 1000, -SCENE_MAX_POS, SCENE_MAX_POS) << ' '
          << Clamp((int16_t)a.a[2] % 1000, -SCENE_MAX_POS, SCENE_MAX_POS) << ' '
          << Clamp(FuzzSize(a.a[3]), 0, SCENE_MAX_SIZE) << ' ' << Clamp(FuzzSize(a.a[4]), 0, SCENE_MAX_SIZE);
        break;
    }
    case FOP_BLOCK: o << "block " << a.a[0] << ' ' << (int32_t)a.a[1]; break;
    case FOP_BLOCK_MOD: o << "block " << a.a[0] << ((a.a[1] & 1) ? " overlay" : " lib"); break;
    case FOP_BLOCK_CLEAR: o << "block clear"; break;
    case FOP_INK: o << "ink " << name << ' ' << (int32_t)a.a[1] << ((a.a[2] & 1) ? " null" : ""); break;
    case FOP_TB:
        if (s.abTrack[a.a[0]])
            o << "tb " << name << ' ' << (int32_t)a.a[1] << ' ' << (int32_t)a.a[2];
        else
            o << "ink " << name << ' ' << (int32_t)a.a[1] << ((a.a[2] & 1) ? " null" : "");
        break;
    case FOP_ENABLE: o << "enable " << name << ' ' << (int32_t)a.a[1]; break;
    case FOP_RESIZE:
        o << "resize " << name << ' ' << Clamp(FuzzSize(a.a[1]), 0, SCENE_MAX_SIZE) << ' '
          << Clamp(FuzzSize(a.a[2]), 0, SCENE_MAX_SIZE);
        break;
    case FOP_LBUTTONDOWN: o << "down " << name << ' ' << x << ' ' << y; break;
    case FOP_LBUTTONUP: o << "up " << name << ' ' << x << ' ' << y; break;
    case FOP_MOUSEMOVE:
        if (a.a[3] & 1)
            o << "move " << name << ' ' << x << ' ' << y;
        else
            o << "send " << name << " WM_MOUSEMOVE 0 " << (int32_t)MAKELPARAM(x, y);
        break;
    case FOP_KEYDOWN: o << "key " << name << ' ' << a.a[1] << ((a.a[2] & 1) ? " repeat" : ""); break;
    case FOP_KEYUP: o << "keyup " << name << ' ' << a.a[1]; break;
    case FOP_TICKS:
        if (name.empty() || a.a[0] % 32 == 0)
            return "";
        o << "timer " << name << ' ' << a.a[0] % 32;
        break;
    case FOP_WM_TIMER: o << "send " << name << " WM_TIMER " << (int32_t)a.a[1] << " 0"; break;
    case FOP_FOCUS:
        if (a.a[0] >= FUZZ_MAX_CONTROLS || s.asName[a.a[0]].empty())
            return "";
        o << "focus " << s.asName[a.a[0]];
        break;
    case FOP_PAINT:
    case FOP_PUMP: o << "pump"; break;
    case FOP_DESTROY:
        o << "destroy " << name;
        if (s.sTimer == name)
            s.sTimer.clear();
        s.asName[a.a[0]].clear();
        break;
    case FOP_RAW: {
        unsigned msg = FUZZ_RAW_MESSAGES[a.a[1] % FUZZ_RAW_COUNT];
        const char *pszMsg = SceneMessageName(msg);
        if (!*pszMsg)
            return "";
        o << "send " << name << ' ' << pszMsg << ' ' << (int32_t)a.a[2] << ' ' << (int32_t)a.a[3];
        break;
    }
    default:
        return "";
    }
    return o.str();
}

}  // namespace

bool SceneFromActions(const std::vector<uint8_t> &bytes, Scene &scene, std::string *pText)
{
    std::vector<std::string> lines = {"parent 320 240", "overlay qvoverlay.dll"};
    SceneSlots slots;
    FuzzReader in(bytes.data(), bytes.size());
    for (size_t n = 0; n < FUZZ_MAX_ACTIONS && !in.Empty(); n++) {
        std::istringstream text(SceneLine(in.Next(), slots));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
    }
    // The lines the grammar refuses go, until none is left; a line that names a control whose
    // creation went is refused in the next round.
    for (int nRound = 0; nRound < 100; nRound++) {
        std::string text;
        for (const std::string &l : lines)
            text += l + "\n";
        Scene parsed;
        parsed.sName = scene.sName;
        if (ParseScene(text, parsed)) {
            scene = parsed;
            if (pText)
                *pText = text;
            return true;
        }
        std::set<int> bad;
        for (const std::string &e : parsed.errors) {
            int nLine;
            if (sscanf(e.c_str(), "line %d:", &nLine) == 1)
                bad.insert(nLine);
        }
        if (bad.empty() || bad.count(1) || bad.count(2))
            break;
        std::vector<std::string> kept;
        for (size_t i = 0; i < lines.size(); i++)
            if (!bad.count((int)i + 1))
                kept.push_back(lines[i]);
        lines.swap(kept);
    }
    return false;
}
