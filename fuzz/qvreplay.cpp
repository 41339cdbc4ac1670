// qvreplay: plays host action inputs (fuzz/actions.h) through the fuzzer's player, on both
// targets, without libFuzzer.
//
//   qvreplay FILE|DIR...          each file as one input, with the fuzzer's checks
//   qvreplay --long FILE...       each file as one long session (a soak's round)
//   qvreplay --list FILE          the actions of an input, one a line
//   qvreplay --random DIR N SEED  writes N random inputs (the soak's generator) into DIR
//
// Exit status 0 when every input played clean, 1 when one failed a check (a sanitizer
// report ends the program by itself), 2 on bad arguments or unreadable files.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "actions.h"
#include "player.h"

namespace {

int Usage()
{
    fprintf(stderr, "usage: qvreplay [--long] FILE|DIR...\n"
                    "       qvreplay --list FILE\n"
                    "       qvreplay --random DIR COUNT SEED\n");
    return 2;
}

// A file, or every file of a directory in name order.
bool ListInputs(const char *pszPath, std::vector<std::string> &files)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(pszPath, ec)) {
        files.push_back(pszPath);
        return true;
    }
    std::vector<std::string> found;
    for (const auto &e : std::filesystem::directory_iterator(pszPath, ec))
        if (e.is_regular_file())
            found.push_back(e.path().string());
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
    return !ec;
}

bool ParseCount(const char *psz, unsigned long &n)
{
    char *pEnd;
    n = strtoul(psz, &pEnd, 10);
    return *psz && !*pEnd;
}

int List(const char *pszPath)
{
    std::vector<uint8_t> bytes;
    if (!FuzzReadFile(pszPath, bytes)) {
        fprintf(stderr, "qvreplay: cannot read %s\n", pszPath);
        return 2;
    }
    FuzzReader in(bytes.data(), bytes.size());
    while (!in.Empty())
        printf("%s\n", FuzzDescribe(in.Next()).c_str());
    return 0;
}

int Random(const char *pszDir, unsigned long nCount, unsigned long nSeed)
{
    uint64_t rng = 88172645463325252ull ^ (nSeed * 0x9E3779B97F4A7C15ull);
    for (unsigned long k = 0; k < nCount; k++) {
        FuzzWriter w;
        // A few controls of both kinds first, then anything.
        for (unsigned i = 0; i < 6; i++)
            w.Op(FOP_CREATE, i % 2 ? (unsigned)FCK_TRACKBAR : 0u, FuzzRandom(rng) % 200, FuzzRandom(rng) % 150,
                 FuzzRandom(rng) % 200, FuzzRandom(rng) % 120);
        unsigned nActions = 20 + FuzzRandom(rng) % 200;
        for (unsigned i = 0; i < nActions; i++)
            w.Action(FuzzRandomAction(rng));
        char szName[32];
        snprintf(szName, sizeof szName, "/random%04lu.bin", k);
        if (!FuzzWriteFile(std::string(pszDir) + szName, w.bytes)) {
            fprintf(stderr, "qvreplay: cannot write into %s\n", pszDir);
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage();
    if (strcmp(argv[1], "--list") == 0)
        return argc == 3 ? List(argv[2]) : Usage();
    if (strcmp(argv[1], "--random") == 0) {
        unsigned long nCount, nSeed;
        if (argc != 5 || !ParseCount(argv[3], nCount) || !ParseCount(argv[4], nSeed))
            return Usage();
        return Random(argv[2], nCount, nSeed);
    }
    bool bLong = strcmp(argv[1], "--long") == 0;
    std::vector<std::string> files;
    for (int i = bLong ? 2 : 1; i < argc; i++) {
        if (!ListInputs(argv[i], files)) {
            fprintf(stderr, "qvreplay: cannot read %s\n", argv[i]);
            return 2;
        }
    }
    if (const char *pszFault = PlayerStartUp()) {
        fprintf(stderr, "qvreplay: %s\n", pszFault);
        return 2;
    }
    ActionPlayer player;
    if (const char *pszFault = PlayerWarmUp(player)) {
        printf("qvreplay: in the warm-up: %s\n", pszFault);
        return 1;
    }
    int nBad = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string &file : files) {
        std::vector<uint8_t> bytes;
        if (!FuzzReadFile(file.c_str(), bytes)) {
            fprintf(stderr, "qvreplay: cannot read %s\n", file.c_str());
            return 2;
        }
        if (const char *pszFault = bLong ? PlaySession(player, bytes.data(), bytes.size())
                                         : PlayInput(player, bytes.data(), bytes.size())) {
            printf("qvreplay: %s: %s\n", file.c_str(), pszFault);
            nBad++;
        }
    }
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    printf("qvreplay: %zu inputs in %lld ms, %d failed\n", files.size(), ms, nBad);
    return nBad ? 1 : 0;
}
