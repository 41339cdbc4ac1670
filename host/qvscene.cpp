// qvscene: plays scene scripts against the control library and writes, per script, a log of
// results and notifications and a PNG of the parent window (grammar in host/README.md).
//
//   qvscene [-o OUTDIR] [--sheet PNG] SCRIPT...
//
// Each SCRIPT a/b/name.qvs gives OUTDIR/name.log and OUTDIR/name.png (OUTDIR is made when it
// is missing); --sheet also writes one contact sheet of all pictures, each under its scene's
// name; --help prints the usage. A script with bad
// lines is reported (file, line number, what is wrong) and not played; the others still are.
// A SCRIPT name.bin is an input of the fuzzer (fuzz/actions.h), played as the scene of the
// actions a scene can express (scene_actions.h).
// The exit status is 0 when every script played, 1 otherwise, 2 for bad arguments.
#include <cstdio>
#include <filesystem>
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

static const char kUsage[] =
    "usage: qvscene [-o OUTDIR] [--sheet PNG] SCRIPT...\n"
    "Plays each scene script against the control library and writes OUTDIR/NAME.log (every\n"
    "command with its result, every notification) and OUTDIR/NAME.png (the parent window).\n"
    "  -o OUTDIR    where the outputs go (default: the current folder; made when missing)\n"
    "  --sheet PNG  also one contact sheet of all pictures, each under its scene's name\n"
    "  --help       this text\n"
    "Exit status: 0 when every script played, 1 otherwise, 2 for bad arguments.\n";

int main(int argc, char **argv)
{
    std::string outDir = ".", sheet;
    int nFailed = 0, nPlayed = 0;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; first++) {
        std::string opt = argv[first];
        if (opt == "--help" || opt == "-h") {
            fputs(kUsage, stdout);
            return 0;
        }
        if ((opt != "-o" && opt != "--sheet") || first + 1 >= argc) {
            fprintf(stderr, "qvscene: %s %s\n%s", opt.c_str(),
                    opt == "-o" || opt == "--sheet" ? "needs a value" : "is not an option", kUsage);
            return 2;
        }
        (opt == "-o" ? outDir : sheet) = argv[++first];
    }
    if (first >= argc) {
        fputs(kUsage, stderr);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        fprintf(stderr, "%s: cannot be made (%s)\n", outDir.c_str(), error.message().c_str());
        return 1;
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
