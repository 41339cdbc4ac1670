// Seed corpus for qvfuzz: every gallery scene script (host/scenes/*.qvs) as the fuzzer's
// binary input (actions.h), and a few hostile hosts of its own.
// qvfuzzseed OUTDIR SCRIPT... writes OUTDIR/<script>.bin and OUTDIR/hostile-*.bin.
#include <windows.h>
#include <qvcontrols.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "actions.h"
#include "scene_actions.h"
#include "scene_script.h"

namespace {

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
        w.Op(FOP_TB, 0, TBC_SETRANGE, MAKELPARAM(0, 10));
        w.Op(FOP_TB, 0, TBC_SETPOS, 5);
        w.Op(FOP_PARENT_MODE, mode);
        Key(w, 0, VK_RIGHT, false);
        Key(w, 0, VK_RIGHT, true);
        w.Op(FOP_TICKS, 3);
        w.Op(FOP_LBUTTONDOWN, 0, 97, 10);
        w.Op(FOP_MOUSEMOVE, 0, 150, 10, 1);
        Create(w, false, 10, 50, 40, 80);
        w.Op(FOP_BLOCK, IMW_OPTION2, 5);  // control ID
        w.Op(FOP_INK, 1, IMC_SLOT_SETUP, 0);
        w.Op(FOP_LBUTTONDOWN, 1, 5, 5);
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
        ActionsFromScene(scene, w);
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
