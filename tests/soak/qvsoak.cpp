// qvsoak [COMMANDS] [SEED]: a long run of random host actions (the fuzzer's vocabulary,
// fuzz/actions.h, played by its player) over controls of both kinds: every WM_USER code with
// random parameter blocks and arguments, WM_ENABLE, clicks, drags, keys with and without the
// repeat bit, timer ticks, focus, capture and parent changes, resizes, paints, destruction
// and re-creation, and the rest of the vocabulary. An action aimed at an empty slot creates a
// control instead, so the run keeps its controls busy.
//
// After a warm-up of 5,000 actions, the run is cut into rounds of 100,000. After each round (and at the end) the
// player destroys its controls, then a fixed scene is built and painted: its picture must
// equal the first one, and natively the GDI object count must be where it started. Under
// Wine, where no count of GDI objects is available, the number of pens that can still be
// created is measured at the start and at the end: controls that leaked would have used up
// part of the handle table. A round that fails is written to qvsoak-round-N.bin, an input
// that `qvreplay --long` plays again.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "actions.h"
#include "picture.h"
#include "player.h"
#include "qvcontrols.h"
#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

const long ROUND = 100000;
const long WARM_UP = 5000;

// Eight controls in one fixed state: ink meters in slots 0, 2, 4, 6, track bars between.
std::vector<uint8_t> FixedScene()
{
    FuzzWriter w;
    for (unsigned i = 0; i < 8; i++)
        w.Op(FOP_CREATE, i % 2 ? (unsigned)FCK_TRACKBAR : 0u, 10 + (i % 4) * 100, 10 + (i / 4) * 110, 90,
             i % 2 ? 30 : 100);
    w.Op(FOP_BLOCK, IMW_SELECTOR, INK_MAGENTA);
    w.Op(FOP_BLOCK, IMW_SLOT, 3);
    w.Op(FOP_BLOCK, IMW_HEIGHT, 80);
    w.Op(FOP_BLOCK, IMW_OPTION2, (uint32_t)IM_NO_CTRLID);
    w.Op(FOP_BLOCK, 3, 40);  // the level of slot 3
    for (unsigned i = 0; i < 8; i += 2) {
        w.Op(FOP_INK, i, i < 4 ? IMC_SLOT_SETUP : IMC_TANK_SETUP);
        w.Op(FOP_INK, i, i < 4 ? IMC_SLOT_LEVEL : IMC_TANK_LEVEL);
    }
    for (unsigned i = 1; i < 8; i += 2) {
        w.Op(FOP_TB, i, TBC_SETRANGE, MAKELPARAM(0, 10));
        w.Op(FOP_TB, i, TBC_SETTICKS, 1);
        w.Op(FOP_TB, i, TBC_SETPOS, 3 + i);
    }
    w.Op(FOP_FOCUS, FUZZ_TARGET_PARENT);
    w.Op(FOP_PAINT, 1);
    w.Op(FOP_PUMP);
    return w.bytes;
}

// The fixed scene on a fresh host, and the hash of the parent's picture.
uint64_t FixedPicture(ActionPlayer &player)
{
    player.End();
    player.Begin();
    std::vector<uint8_t> scene = FixedScene();
    FuzzReader in(scene.data(), scene.size());
    player.Play(in);
    HDC hdc = GetDC(player.Parent());
    Picture pic;
    CapturePicture(hdc, 0, 0, 320, 240, pic);
    ReleaseDC(player.Parent(), hdc);
    return HashPicture(pic);
}

// How many pens can still be created (at most nMax): a leak of GDI objects makes it smaller.
int PenCapacity(int nMax)
{
    std::vector<HPEN> pens;
    while ((int)pens.size() < nMax) {
        HPEN h = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        if (!h)
            break;
        pens.push_back(h);
    }
    for (HPEN h : pens)
        DeleteObject(h);
    return (int)pens.size();
}

// The next random action; one aimed at an empty slot becomes a creation.
FuzzAction NextAction(uint64_t &rng, const ActionPlayer &player)
{
    FuzzAction a = FuzzRandomAction(rng);
    if (FUZZ_OPS[a.op].aField[0] == FF_SLOT && !IsWindow(player.Control(a.a[0]))) {
        a.op = FOP_CREATE;
        a.a[0] = FuzzRandom(rng) % 2 ? (unsigned)FCK_TRACKBAR : 0u;
        a.a[1] = FuzzRandom(rng) % 300;
        a.a[2] = FuzzRandom(rng) % 200;
        a.a[3] = FuzzRandom(rng) % 200;
        a.a[4] = FuzzRandom(rng) % 120;
    }
    return a;
}

}  // namespace

int main(int argc, char **argv)
{
    long nCommands = argc > 1 ? atol(argv[1]) : 1000000;
    uint64_t rng = 88172645463325252ull;
    if (argc > 2)
        rng ^= (uint64_t)atoll(argv[2]) * 0x9E3779B97F4A7C15ull;
    if (const char *pszFault = PlayerStartUp()) {
        fprintf(stderr, "qvsoak: %s\n", pszFault);
        return 2;
    }
    ActionPlayer player;
    player.Begin();
    // A first round, not checked, fills what the system caches (under Wine some 60 GDI objects,
    // the device contexts of windows among them) before anything is counted.
    for (long n = 0; n < WARM_UP; n++) {
        FuzzWriter w;
        w.Action(NextAction(rng, player));
        FuzzReader in(w.bytes.data(), w.bytes.size());
        player.PlayAll(in);
    }
    uint64_t hFirst = FixedPicture(player);
    int nCapacity = PenCapacity(200000);
#ifndef _WIN32
    UINT nObjects = QvGdiObjectCount();
#endif
    clock_t t0 = clock();
    int nBad = 0;
    FuzzWriter round;  // the actions since the last check, an input of their own
    for (long n = 1; n <= nCommands; n++) {
        size_t nStart = round.bytes.size();
        FuzzAction a = NextAction(rng, player);
        round.Action(a);
        for (unsigned k = 0; a.op == FOP_THREAD && k < a.a[0] % FUZZ_MAX_THREAD_ACTIONS; k++)
            round.Action(FuzzRandomAction(rng));  // what the second thread plays
        FuzzReader in(round.bytes.data() + nStart, round.bytes.size() - nStart);
        player.PlayAll(in);
        if (n % ROUND != 0 && n != nCommands)
            continue;
        uint64_t h = FixedPicture(player);
#ifndef _WIN32
        UINT nNow = QvGdiObjectCount();
        printf("qvsoak: %ld actions: picture %s, GDI objects %u (start %u)\n", n,
               h == hFirst ? "unchanged" : "CHANGED", nNow, nObjects);
#else
        UINT nNow = 0, nObjects = 0;
        printf("qvsoak: %ld actions: picture %s\n", n, h == hFirst ? "unchanged" : "CHANGED");
#endif
        if (h != hFirst || nNow != nObjects) {
            nBad++;
            std::string file = "qvsoak-round-" + std::to_string((n + ROUND - 1) / ROUND) + ".bin";
            FuzzWriteFile(file, round.bytes);
            printf("qvsoak: the round's actions are in %s (replay: qvreplay --long %s)\n", file.c_str(),
                   file.c_str());
        }
        fflush(stdout);
        round.bytes.clear();
    }
    clock_t t1 = clock();
    player.End();
    int nCapacityEnd = PenCapacity(200000);
    printf("qvsoak: %ld actions in %lu ms; pens that can be created: %d at the start, %d at the end\n",
           nCommands, (unsigned long)((t1 - t0) * 1000 / CLOCKS_PER_SEC), nCapacity, nCapacityEnd);
    if (nCapacityEnd < nCapacity)
        nBad++;
    printf("qvsoak: %s\n", nBad ? "FAILED" : "passed");
    return nBad ? 1 : 0;
}
