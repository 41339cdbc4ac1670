// Seed corpus for qvfuzz: every gallery scene script (host/scenes/*.qvs) as the fuzzer's
// binary input (fuzz_format.h), and a few hostile hosts of its own.
// qvfuzzseed OUTDIR SCRIPT... writes OUTDIR/<script>.bin and OUTDIR/hostile-*.bin.
// What the fuzzer cannot express (the parent's size and background, text areas, bitmaps)
// is left out; controls beyond the fuzzer's eight slots are dropped with their commands.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_format.h"
#include "scene_script.h"

namespace {

// The fuzzer's slot of a scene control: creation order, while the eight slots last.
struct SlotMap {
    int aSlot[SCENE_MAX_CONTROLS];
    int nNext = 0;
    SlotMap() { for (int &s : aSlot) s = -1; }
};

void Mouse(FuzzWriter &w, unsigned op, int slot, int64_t x, int64_t y, bool bButton)
{
    w.U8(op);
    w.U8(slot);
    w.U16((unsigned)x & 0xFFFF);
    w.U16((unsigned)y & 0xFFFF);
    if (op == FOP_MOUSEMOVE)
        w.U8(bButton ? 1 : 0);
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
            w.U8(FOP_CREATE);
            w.U8(kind == SCK_TRACKBAR ? 1 : 0);
            w.U16((unsigned)c.Arg(0) & 0xFFFF);
            w.U16((unsigned)c.Arg(1) & 0xFFFF);
            w.U16(SizeField(c.Arg(2)));
            w.U16(SizeField(c.Arg(3)));
            break;
        }
        case SOP_BLOCK_CLEAR:
            w.U8(FOP_BLOCK_CLEAR);
            break;
        case SOP_BLOCK:
            for (size_t i = 1; i < c.args.size(); i++) {
                unsigned word = (unsigned)(c.Arg(0) + (int64_t)i - 1);
                if (c.args[i].kind == SVK_NUMBER) {
                    w.U8(FOP_BLOCK);
                    w.U8(word);
                    w.U32((uint32_t)c.args[i].n);
                } else {
                    w.U8(FOP_BLOCK_MOD);
                    w.U8(word);
                    w.U8(c.args[i].kind == SVK_OVERLAY ? 1 : 0);
                }
            }
            break;
        default:
            break;
        }
        if (c.iCtl >= 0 && slot < 0)
            continue;  // a control the fuzzer does not have
        switch (c.op) {
        case SOP_INK:
            w.U8(FOP_INK); w.U8(slot); w.Code((uint32_t)c.Arg(0)); w.U8(c.bFlag ? 1 : 0);
            break;
        case SOP_TB:
            w.U8(FOP_TB); w.U8(slot); w.Code((uint32_t)c.Arg(0)); w.U32((uint32_t)c.Arg(1));
            break;
        case SOP_SEND:
            switch ((unsigned)c.Arg(0)) {
            case WM_KEYDOWN:
                w.U8(FOP_KEYDOWN); w.U8(slot); w.U8((unsigned)c.Arg(1)); w.U8((c.Arg(2) >> 30) & 1);
                break;
            case WM_KEYUP:
                w.U8(FOP_KEYUP); w.U8(slot); w.U8((unsigned)c.Arg(1));
                break;
            case WM_ENABLE:
                w.U8(FOP_ENABLE); w.U8(slot); w.U32((uint32_t)c.Arg(1));
                break;
            case WM_TIMER:
                w.U8(FOP_WM_TIMER); w.U8(slot); w.U32((uint32_t)c.Arg(1));
                break;
            case WM_USER:
                w.U8(FOP_TB); w.U8(slot); w.Code((uint32_t)c.Arg(1)); w.U32((uint32_t)c.Arg(2));
                break;
            default: {
                // The fuzzer's raw list: only the messages a scene can send.
                for (unsigned k = 0; k < FUZZ_RAW_COUNT; k++) {
                    if (FUZZ_RAW_MESSAGES[k] == (unsigned)c.Arg(0)) {
                        w.U8(FOP_RAW); w.U8(slot); w.U8(k);
                        w.U32((uint32_t)c.Arg(1)); w.U32((uint32_t)c.Arg(2));
                    }
                }
                break;
            }
            }
            break;
        case SOP_ENABLE:
            w.U8(FOP_ENABLE); w.U8(slot); w.U32((uint32_t)c.Arg(0));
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
            w.U8(FOP_KEYDOWN); w.U8(slot); w.U8((unsigned)c.Arg(0)); w.U8(c.bFlag ? 1 : 0);
            break;
        case SOP_KEYUP:
            w.U8(FOP_KEYUP); w.U8(slot); w.U8((unsigned)c.Arg(0));
            break;
        case SOP_FOCUS:
            w.U8(FOP_FOCUS); w.U8(slot);
            break;
        case SOP_TIMER:
            w.U8(FOP_TICKS); w.U8((unsigned)(c.args.empty() ? 1 : c.Arg(0)) % 32);
            break;
        case SOP_RESIZE:
            w.U8(FOP_RESIZE); w.U8(slot); w.U16(SizeField(c.Arg(0))); w.U16(SizeField(c.Arg(1)));
            break;
        case SOP_DESTROY:
            w.U8(FOP_DESTROY); w.U8(slot);
            break;
        case SOP_PUMP:
            w.U8(FOP_PUMP);
            break;
        default:
            break;
        }
    }
    w.U8(FOP_PAINT); w.U8(1);
}

void Create(FuzzWriter &w, bool bTrack, int x, int y, int cx, int cy)
{
    w.U8(FOP_CREATE); w.U8(bTrack ? 1 : 0); w.U16(x); w.U16(y); w.U16(cx); w.U16(cy);
}

void Key(FuzzWriter &w, int slot, unsigned vk, bool bRepeat)
{
    w.U8(FOP_KEYDOWN); w.U8(slot); w.U8(vk); w.U8(bRepeat ? 1 : 0);
}

// Hostile hosts the scenes do not play: the parent destroying or commanding a control inside
// its notifications, and two track bars holding arrow-key guards while the focus moves.
std::vector<std::pair<std::string, FuzzWriter>> HostileSeeds()
{
    std::vector<std::pair<std::string, FuzzWriter>> seeds;
    for (unsigned mode = FPM_COMMANDS; mode < FPM_COUNT; mode++) {
        FuzzWriter w;
        Create(w, true, 10, 10, 200, 30);
        w.U8(FOP_TB); w.U8(0); w.Code(TBC_SETRANGE); w.U32(MAKELPARAM(0, 10));
        w.U8(FOP_TB); w.U8(0); w.Code(TBC_SETPOS); w.U32(5);
        w.U8(FOP_PARENT_MODE); w.U8(mode);
        Key(w, 0, VK_RIGHT, false);
        Key(w, 0, VK_RIGHT, true);
        w.U8(FOP_TICKS); w.U8(3);
        Mouse(w, FOP_LBUTTONDOWN, 0, 97, 10, true);
        Mouse(w, FOP_MOUSEMOVE, 0, 150, 10, true);
        Create(w, false, 10, 50, 40, 80);
        w.U8(FOP_BLOCK); w.U8(IMW_OPTION2); w.U32(5);  // control ID
        w.U8(FOP_INK); w.U8(1); w.Code(IMC_SLOT_SETUP); w.U8(0);
        Mouse(w, FOP_LBUTTONDOWN, 1, 5, 5, true);
        seeds.push_back({"hostile-parent-" + std::to_string(mode), w});
    }
    FuzzWriter w;
    Create(w, true, 10, 10, 150, 30);
    Create(w, true, 10, 50, 150, 30);
    w.U8(FOP_FOCUS); w.U8(0);
    Key(w, 0, VK_RIGHT, false);
    Key(w, 1, VK_RIGHT, false);
    w.U8(FOP_FOCUS); w.U8(1);
    w.U8(FOP_FOCUS); w.U8(0);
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
