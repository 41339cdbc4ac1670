// Seed corpus for qvfuzz: every gallery scene script (host/scenes/*.qvs) as the fuzzer's
// binary input (actions.h), and a few hostile hosts of its own.
// qvfuzzseed OUTDIR SCRIPT... writes OUTDIR/<script>.bin and OUTDIR/hostile-*.bin.
// What the fuzzer cannot express (the parent's size and background, text areas, bitmaps)
// is left out; controls beyond the fuzzer's slots are dropped with their commands.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "actions.h"
#include "scene_script.h"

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

void Encode(const Scene &scene, FuzzWriter &w)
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
            w.Op(FOP_CREATE, kind == SCK_TRACKBAR ? FCK_TRACKBAR : 0, (unsigned)c.Arg(0) & 0xFFFF,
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

void Create(FuzzWriter &w, bool bTrack, int x, int y, int cx, int cy)
{
    w.Op(FOP_CREATE, bTrack ? FCK_TRACKBAR : 0, x, y, cx, cy);
}

void Key(FuzzWriter &w, int slot, unsigned vk, bool bRepeat)
{
    w.Op(FOP_KEYDOWN, slot, vk, bRepeat ? 1 : 0);
}

// Hostile hosts the scenes do not play: the parent destroying or commanding a control inside
// its notifications, and two track bars holding arrow-key guards while the focus moves.
std::vector<std::pair<std::string, FuzzWriter>> HostileSeeds()
{
    std::vector<std::pair<std::string, FuzzWriter>> seeds;
    for (unsigned mode = FPR_COMMANDS; mode < FPR_COUNT; mode++) {
        FuzzWriter w;
        Create(w, true, 10, 10, 200, 30);
        w.Op(FOP_TB, 0, 0, 10u << 16);  // range 0..10
        w.Op(FOP_TB, 0, 2, 5);
        w.Op(FOP_PARENT_MODE, mode);
        Key(w, 0, VK_RIGHT, false);
        Key(w, 0, VK_RIGHT, true);
        w.Op(FOP_TICKS, 3);
        Mouse(w, FOP_LBUTTONDOWN, 0, 97, 10, true);
        Mouse(w, FOP_MOUSEMOVE, 0, 150, 10, true);
        Create(w, false, 10, 50, 40, 80);
        w.Op(FOP_BLOCK, 68, 5);
        w.Op(FOP_INK, 1, 13, 0);
        Mouse(w, FOP_LBUTTONDOWN, 1, 5, 5, true);
        seeds.push_back({"hostile-parent-" + std::to_string(mode), w});
    }
    FuzzWriter w;
    Create(w, true, 10, 10, 150, 30);
    Create(w, true, 10, 50, 150, 30);
    w.Op(FOP_FOCUS, 0);
    Key(w, 0, VK_RIGHT, false);
    Key(w, 1, VK_RIGHT, false);
    w.Op(FOP_FOCUS, 1);
    w.Op(FOP_FOCUS, 0);
    seeds.push_back({"hostile-focus-guards", w});
    return seeds;
}

bool WriteSeed(const std::string &path, const FuzzWriter &w)
{
    FILE *fo = fopen(path.c_str(), "wb");
    bool bOk = fo && fwrite(w.bytes.data(), 1, w.bytes.size(), fo) == w.bytes.size();
    if (fo)
        fclose(fo);
    if (!bOk)
        fprintf(stderr, "qvfuzzseed: cannot write %s\n", path.c_str());
    return bOk;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: qvfuzzseed OUTDIR SCRIPT...\n");
        return 2;
    }
    int nBad = 0;
    for (int i = 2; i < argc; i++) {
        std::ifstream f(argv[i]);
        std::stringstream ss;
        ss << f.rdbuf();
        Scene scene;
        if (!f || !ParseScene(ss.str(), scene)) {
            fprintf(stderr, "qvfuzzseed: %s does not parse\n", argv[i]);
            nBad++;
            continue;
        }
        FuzzWriter w;
        Encode(scene, w);
        std::string name = argv[i];
        name = name.substr(name.find_last_of('/') + 1);
        name = name.substr(0, name.rfind('.'));
        if (!WriteSeed(std::string(argv[1]) + "/" + name + ".bin", w))
            nBad++;
    }
    for (const auto &seed : HostileSeeds())
        if (!WriteSeed(std::string(argv[1]) + "/" + seed.first + ".bin", seed.second))
            nBad++;
    return nBad ? 1 : 0;
}
