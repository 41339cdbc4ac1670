// Seed corpus for qvfuzz: every gallery scene script (host/scenes/*.qvs) as the fuzzer's
// binary input (actions.h), and a few hostile hosts of its own; and libFuzzer's dictionary.
// qvfuzzseed [--dict FILE] OUTDIR SCRIPT... writes OUTDIR/<script>.bin and
// OUTDIR/hostile-*.bin, and with --dict the dictionary into FILE.
#include <windows.h>
#include <qvcontrols.h>

#include <cstdio>
#include <cstring>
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
    // Each reaction with either layout of the notification.
    for (unsigned n = 2 * FPR_COMMANDS; n < 2 * FPR_COUNT; n++) {
        unsigned mode = n / 2;
        FuzzWriter w;
        Create(w, true, 10, 10, 200, 30);
        if (n % 2)
            w.Op(FOP_TB, 0, TBC_SETNOTIFYSTYLE, 0);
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
        seeds.push_back({"hostile-parent-" + std::to_string(mode) + (n % 2 ? "-alt" : ""), w});
    }
    // Ticks on a range with more values than columns, painted: the interval is the operand
    // whose edges count.
    FuzzWriter ticks;
    Create(ticks, true, 10, 10, 129, 30);
    ticks.Op(FOP_TB, 0, TBC_SETRANGE, MAKELPARAM(0, 1000));
    ticks.Op(FOP_TB, 0, TBC_SETTICKS, 1);
    ticks.Op(FOP_TB, 0, TBC_SETTICKFREQ, 3);
    ticks.Op(FOP_PAINT, 2, 0);
    ticks.Op(FOP_TB, 0, TBC_SETTICKFREQ, (uint32_t)-3);
    ticks.Op(FOP_PAINT, 2, 0);
    seeds.push_back({"hostile-ticks", ticks});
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

// The dictionary: operands at the 32- and 16-bit boundaries, which random mutations seldom
// make, and whole actions a host sends to the controls: every command code with values that
// matter, the keys the track bar handles, a press on the thumb of a new track bar and a drag.
std::vector<std::vector<uint8_t>> DictionaryEntries()
{
    std::vector<std::vector<uint8_t>> entries;
    static const uint32_t kValues[] = {0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000001u, 0xFFFFFFFEu,
                                       0x00010000u, 0x0000FFFFu, 0xFFFF0000u, 0x00008000u, 0x00007FFFu,
                                       0x7FFF8000u, 0x8000FFFFu};
    for (uint32_t v : kValues) {
        FuzzWriter w;
        w.U32(v);
        entries.push_back(w.bytes);
    }
    static const uint32_t kTrackArgs[] = {0, 1, 2, 10, 0x80000000u, 0xFFFFFFFFu, 0x7FFFFFFFu, 70000,
                                          MAKELPARAM(5, 10), MAKELPARAM(10, 5), MAKELPARAM(7, 7),
                                          MAKELPARAM(0, 0xFFFF)};
    for (uint32_t code = 0; code <= TBC_SETNOTIFYSTYLE; code++)
        for (uint32_t v : kTrackArgs) {
            FuzzWriter w;
            w.Op(FOP_TB, 0, code, v);
            entries.push_back(w.bytes);
        }
    for (uint32_t code = 0; code <= IMC_LAST; code++) {
        FuzzWriter w;
        w.Op(FOP_INK, 0, code, 0);
        entries.push_back(w.bytes);
    }
    static const unsigned kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
    for (unsigned vk : kKeys)
        for (unsigned bRepeat = 0; bRepeat < 2; bRepeat++) {
            FuzzWriter w;
            w.Op(FOP_KEYDOWN, 0, vk, bRepeat);
            entries.push_back(w.bytes);
            FuzzWriter up;
            up.Op(FOP_KEYUP, 0, vk);
            entries.push_back(up.bytes);
        }
    // The thumb of a new track bar sits on the minimum's column (TBSZ_MARGIN of its height).
    for (int cy : {30, 20}) {
        FuzzWriter w;
        w.Op(FOP_CREATE, FCK_TRACKBAR, 10, 10, 129, cy);
        w.Op(FOP_LBUTTONDOWN, 0, TBSZ_MARGIN(cy), cy / 2);
        entries.push_back(w.bytes);
        FuzzWriter drag;
        drag.Op(FOP_MOUSEMOVE, 0, 90, cy / 2, 1);
        drag.Op(FOP_LBUTTONUP, 0, 90, cy / 2);
        entries.push_back(drag.bytes);
    }
    FuzzWriter meter;
    meter.Op(FOP_CREATE, 0, 10, 50, 60, 100);
    entries.push_back(meter.bytes);
    return entries;
}

bool WriteDictionary(const char *pszPath)
{
    FILE *fo = fopen(pszPath, "w");
    if (!fo) {
        fprintf(stderr, "qvfuzzseed: cannot write %s\n", pszPath);
        return false;
    }
    for (const std::vector<uint8_t> &entry : DictionaryEntries()) {
        fputc('"', fo);
        for (uint8_t b : entry)
            fprintf(fo, "\\x%02X", b);
        fputs("\"\n", fo);
    }
    return fclose(fo) == 0;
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
    int nBad = 0;
    if (argc >= 3 && strcmp(argv[1], "--dict") == 0) {
        nBad += !WriteDictionary(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        fprintf(stderr, "usage: qvfuzzseed [--dict FILE] OUTDIR SCRIPT...\n");
        return 2;
    }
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
