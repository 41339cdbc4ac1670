// qvscenediff: compares the outputs of qvscene from two targets (Linux and Windows under Wine).
//
//   qvscenediff [--known FILE] DIR_A DIR_B
//
// FILE lists differences that are understood and owned elsewhere, one "SCENE REASON" a line
// ('#' comments): such a scene is reported with its reason and does not fail the run, but a
// listed scene that agrees fails it, so that the list cannot outlive the difference.
// For every scene log in DIR_A: the logs must be identical (results and notifications), and
// the pictures pixel-identical, except inside the scene's text areas (the log's "textarea"
// lines), where the pixels of a label's text may differ but the bounding box of the text must
// have the same size and place in both. A scene that fails gets DIR_B/NAME.diff.png: the
// picture of A, the picture of B, and the differences in red over a faded A.
// Exit status 0 when every scene agrees, 1 otherwise.
#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "scene_compare.h"

namespace {

typedef CompareImage Image;

std::vector<std::string> ReadLines(const std::string &path, bool &ok)
{
    std::ifstream in(path);
    ok = (bool)in;
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

void WriteDiff(const std::string &path, const Image &a, const Image &b, const std::vector<uint8_t> &bad)
{
    const int gap = 4;
    Image d;
    d.cx = a.cx * 3 + gap * 2;
    d.cy = a.cy;
    d.px.assign((size_t)d.cx * d.cy, 0x808080);
    for (int y = 0; y < a.cy; y++) {
        for (int x = 0; x < a.cx; x++) {
            uint32_t pa = a.At(x, y);
            d.px[(size_t)y * d.cx + x] = pa;
            d.px[(size_t)y * d.cx + a.cx + gap + x] = b.At(x, y);
            uint32_t faded = 0;
            for (int s = 0; s <= 16; s += 8) faded |= ((((pa >> s) & 0xFF) + 3 * 255) / 4) << s;
            d.px[(size_t)y * d.cx + 2 * (a.cx + gap) + x] = bad[(size_t)y * a.cx + x] ? 0xFF0000 : faded;
        }
    }
    if (!WritePicturePng(path, d)) fprintf(stderr, "%s: cannot be written\n", path.c_str());
}

// Compares one scene; prints what differs; true when both agree.
bool CompareScene(const std::string &dirA, const std::string &dirB, const std::string &name, bool &bTextOnly)
{
    bTextOnly = false;
    bool okA, okB;
    std::vector<std::string> logA = ReadLines(dirA + "/" + name + ".log", okA);
    std::vector<std::string> logB = ReadLines(dirB + "/" + name + ".log", okB);
    if (!okB) {
        printf("%s: no log in %s\n", name.c_str(), dirB.c_str());
        return false;
    }
    bool same = true;
    size_t n = std::max(logA.size(), logB.size());
    int shown = 0;
    for (size_t i = 0; i < n; i++) {
        const std::string la = i < logA.size() ? logA[i] : "(end of log)";
        const std::string lb = i < logB.size() ? logB[i] : "(end of log)";
        if (la == lb) continue;
        if (same) printf("%s: the logs differ\n", name.c_str());
        same = false;
        if (shown++ < 8) printf("  A: %s\n  B: %s\n", la.c_str(), lb.c_str());
    }
    for (const std::string &l : logA)
        if (l.compare(0, 7, "error: ") == 0) {
            printf("%s: the scene did not play: %s\n", name.c_str(), l.c_str() + 7);
            return false;
        }
    Image a, b;
    if (!ReadPicturePng(dirA + "/" + name + ".png", a) || !ReadPicturePng(dirB + "/" + name + ".png", b)) {
        printf("%s: a picture is missing or unreadable\n", name.c_str());
        return false;
    }
    if (a.cx != b.cx || a.cy != b.cy) {
        printf("%s: picture sizes differ: %dx%d and %dx%d\n", name.c_str(), a.cx, a.cy, b.cx, b.cy);
        return false;
    }
    CompareResult r = ComparePictures(a, b, LogTextAreas(logA));
    if (r.nBad)
        printf("%s: %d pixels differ, the first at (%d,%d): %06X and %06X\n", name.c_str(), r.nBad, r.xFirst,
               r.yFirst, a.At(r.xFirst, r.yFirst), b.At(r.xFirst, r.yFirst));
    for (const std::string &e : r.textErrors) printf("%s: %s\n", name.c_str(), e.c_str());
    bool pictureOk = r.Same();
    if (!pictureOk) {
        std::string path = dirB + "/" + name + ".diff.png";
        WriteDiff(path, a, b, r.bad);
        printf("%s: differences in %s\n", name.c_str(), path.c_str());
    }
    int nText = r.nTextPixels;
    bTextOnly = pictureOk && nText > 0;
    return same && pictureOk;
}

}  // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> known;
    int first = 1;
    if (argc == 5 && std::string(argv[1]) == "--known") {
        std::ifstream in(argv[2]);
        if (!in) {
            fprintf(stderr, "%s: cannot be read\n", argv[2]);
            return 2;
        }
        std::string line;
        while (std::getline(in, line)) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string name, reason, w;
            if (!(words >> name)) continue;
            while (words >> w) reason += (reason.empty() ? "" : " ") + w;
            known[name] = reason;
        }
        first = 3;
    }
    if (argc - first != 2) {
        fprintf(stderr, "usage: qvscenediff [--known FILE] DIR_A DIR_B\n");
        return 2;
    }
    std::string dirA = argv[first], dirB = argv[first + 1];
    std::vector<std::string> names;
    if (DIR *d = opendir(dirA.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string f = e->d_name;
            if (f.size() > 4 && f.compare(f.size() - 4, 4, ".log") == 0) names.push_back(f.substr(0, f.size() - 4));
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        printf("qvscenediff: no scene logs in %s\n", dirA.c_str());
        return 1;
    }
    int nSame = 0, nText = 0, nFailed = 0, nKnown = 0;
    for (const std::string &name : names) {
        bool bTextOnly;
        bool ok = CompareScene(dirA, dirB, name, bTextOnly);
        auto k = known.find(name);
        if (k != known.end()) {
            if (ok) {
                printf("%s: listed as a known difference (%s) but agrees now: take it off the list\n",
                       name.c_str(), k->second.c_str());
                nFailed++;
            } else {
                printf("%s: KNOWN DIFFERENCE: %s\n", name.c_str(), k->second.c_str());
                nKnown++;
            }
        } else if (!ok) {
            nFailed++;
        } else if (bTextOnly) {
            nText++;
        } else {
            nSame++;
        }
    }
    printf("qvscenediff: %zu scenes: %d identical, %d identical outside their text, %d known differences, "
           "%d fail\n",
           names.size(), nSame, nText, nKnown, nFailed);
    return nFailed ? 1 : 0;
}
