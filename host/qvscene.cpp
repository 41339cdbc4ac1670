// qvscene: plays scene scripts against the control library and writes, per script, a log of
// results and notifications and a PNG of the parent window (grammar in host/README.md).
//
//   qvscene [-o OUTDIR] [--sheet PNG] SCRIPT...
//
// Each SCRIPT a/b/name.qvs gives OUTDIR/name.log and OUTDIR/name.png; --sheet also writes
// one contact sheet of all pictures, each under its scene's name. A script with bad
// lines is reported (file, line number, what is wrong) and not played; the others still are.
// A SCRIPT name.bin is an input of the fuzzer (fuzz/actions.h), played as the scene of the
// actions a scene can express (scene_actions.h).
// The exit status is 0 when every script played, 1 otherwise, 2 for bad arguments.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "scene_actions.h"
#include "scene_player.h"
#include "scene_script.h"

static std::string BaseName(const std::string &path)
{
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

int main(int argc, char **argv)
{
    std::string outDir = ".", sheet;
    int nFailed = 0, nPlayed = 0;
    int first = 1;
    for (;;) {
        std::string opt = first + 1 < argc ? argv[first] : "";
        if (opt == "-o")
            outDir = argv[first + 1];
        else if (opt == "--sheet")
            sheet = argv[first + 1];
        else
            break;
        first += 2;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: qvscene [-o OUTDIR] [--sheet PNG] SCRIPT...\n");
        return 2;
    }
    std::vector<std::string> names;
    std::vector<Picture> pics;
    for (int i = first; i < argc; i++) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            fprintf(stderr, "%s: cannot be read\n", argv[i]);
            nFailed++;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        Scene scene;
        scene.sName = BaseName(argv[i]);
        std::vector<std::string> errors;
        std::string path = argv[i];
        bool bActions = path.size() > 4 && path.compare(path.size() - 4, 4, ".bin") == 0;
        std::string bytes = text.str();
        bool ok = bActions ? SceneFromActions(std::vector<uint8_t>(bytes.begin(), bytes.end()), scene)
                           : ParseScene(bytes, scene);
        Picture pic;
        if (ok) ok = PlayScene(scene, outDir + "/" + scene.sName, pic, errors);
        if (ok && !sheet.empty()) {
            names.push_back(scene.sName);
            pics.push_back(pic);
        }
        for (auto &e : scene.errors) fprintf(stderr, "%s: %s\n", argv[i], e.c_str());
        for (auto &e : errors) fprintf(stderr, "%s: %s\n", argv[i], e.c_str());
        if (ok)
            nPlayed++;
        else
            nFailed++;
    }
    if (!sheet.empty() && !WriteContactSheet(sheet, names, pics, 1800)) {
        fprintf(stderr, "%s: cannot be written\n", sheet.c_str());
        nFailed++;
    }
    printf("qvscene: %d played, %d failed, output in %s\n", nPlayed, nFailed, outDir.c_str());
    return nFailed ? 1 : 0;
}
