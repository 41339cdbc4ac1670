// qvscenediff: compares the outputs of qvscene from two targets (Linux and Windows under Wine).
//
//   qvscenediff DIR_A DIR_B
//
// For every scene log in DIR_A: the logs must be identical (results and notifications), and
// the pictures pixel-identical, except inside the scene's text areas (the log's "textarea"
// lines), where the pixels of a label's text may differ but the bounding box of the text must
// have the same size and place in both. A scene that fails gets DIR_B/NAME.diff.png: the
// picture of A, the picture of B, and the differences in red over a faded A.
// Exit status 0 when every scene agrees, 1 otherwise.
#include <png.h>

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

namespace {

struct Image {
    int cx = 0, cy = 0;
    std::vector<uint32_t> px;  // 0x00RRGGBB
    uint32_t At(int x, int y) const { return px[(size_t)y * cx + x]; }
};

struct Box {
    int left, top, right, bottom;  // half-open
    bool Empty() const { return left >= right || top >= bottom; }
    bool operator==(const Box &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

std::string BoxText(const Box &b)
{
    if (b.Empty()) return "(no text)";
    char buf[80];
    snprintf(buf, sizeof buf, "(%d,%d)-(%d,%d) %dx%d", b.left, b.top, b.right, b.bottom, b.right - b.left,
             b.bottom - b.top);
    return buf;
}

bool ReadPng(const std::string &path, Image &img)
{
    png_image pi;
    memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, path.c_str())) return false;
    pi.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> buf(PNG_IMAGE_SIZE(pi));
    if (!png_image_finish_read(&pi, nullptr, buf.data(), 0, nullptr)) return false;
    img.cx = (int)pi.width;
    img.cy = (int)pi.height;
    img.px.resize((size_t)img.cx * img.cy);
    for (size_t i = 0; i < img.px.size(); i++)
        img.px[i] = ((uint32_t)buf[3 * i] << 16) | ((uint32_t)buf[3 * i + 1] << 8) | buf[3 * i + 2];
    return true;
}

bool WritePng(const std::string &path, const Image &img)
{
    std::vector<uint8_t> buf(img.px.size() * 3);
    for (size_t i = 0; i < img.px.size(); i++) {
        buf[3 * i] = (uint8_t)(img.px[i] >> 16);
        buf[3 * i + 1] = (uint8_t)(img.px[i] >> 8);
        buf[3 * i + 2] = (uint8_t)img.px[i];
    }
    png_image pi;
    memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    pi.width = img.cx;
    pi.height = img.cy;
    pi.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&pi, path.c_str(), 0, buf.data(), 0, nullptr) != 0;
}

std::vector<std::string> ReadLines(const std::string &path, bool &ok)
{
    std::ifstream in(path);
    ok = (bool)in;
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// The log's "N: textarea X Y CX CY" lines.
std::vector<Box> TextAreas(const std::vector<std::string> &log)
{
    std::vector<Box> areas;
    for (const std::string &l : log) {
        size_t at = l.find(": textarea ");
        if (at == std::string::npos) continue;
        int x, y, cx, cy;
        if (sscanf(l.c_str() + at + 11, "%d %d %d %d", &x, &y, &cx, &cy) == 4)
            areas.push_back(Box{x, y, x + cx, y + cy});
    }
    return areas;
}

// The text inside an area: the bounding box of every pixel that is not the area's most
// common colour (the strip's background).
Box TextBox(const Image &img, const Box &area)
{
    std::map<uint32_t, int> count;
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++) count[img.At(x, y)]++;
    uint32_t back = 0;
    int best = -1;
    for (auto &c : count)
        if (c.second > best) {
            best = c.second;
            back = c.first;
        }
    Box b = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; y++)
        for (int x = area.left; x < area.right; x++)
            if (img.At(x, y) != back) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b;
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
    if (!WritePng(path, d)) fprintf(stderr, "%s: cannot be written\n", path.c_str());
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
    if (!ReadPng(dirA + "/" + name + ".png", a) || !ReadPng(dirB + "/" + name + ".png", b)) {
        printf("%s: a picture is missing or unreadable\n", name.c_str());
        return false;
    }
    if (a.cx != b.cx || a.cy != b.cy) {
        printf("%s: picture sizes differ: %dx%d and %dx%d\n", name.c_str(), a.cx, a.cy, b.cx, b.cy);
        return false;
    }
    std::vector<Box> areas = TextAreas(logA);
    std::vector<uint8_t> bad(a.px.size(), 0);
    int nBad = 0, nText = 0;
    Box first = {0, 0, 0, 0};
    for (int y = 0; y < a.cy; y++) {
        for (int x = 0; x < a.cx; x++) {
            if (a.At(x, y) == b.At(x, y)) continue;
            bool inText = false;
            for (const Box &t : areas)
                if (x >= t.left && x < t.right && y >= t.top && y < t.bottom) inText = true;
            if (inText) {
                nText++;
                continue;
            }
            if (nBad++ == 0) first = Box{x, y, x + 1, y + 1};
            bad[(size_t)y * a.cx + x] = 1;
        }
    }
    bool pictureOk = nBad == 0;
    if (nBad)
        printf("%s: %d pixels differ, the first at (%d,%d): %06X and %06X\n", name.c_str(), nBad, first.left,
               first.top, a.At(first.left, first.top), b.At(first.left, first.top));
    for (const Box &t : areas) {
        Box ta = TextBox(a, t), tb = TextBox(b, t);
        if (!(ta == tb)) {
            printf("%s: the text in area %s is at %s and at %s\n", name.c_str(), BoxText(t).c_str(),
                   BoxText(ta).c_str(), BoxText(tb).c_str());
            pictureOk = false;
            for (int y = t.top; y < t.bottom; y++)
                for (int x = t.left; x < t.right; x++)
                    if (a.At(x, y) != b.At(x, y)) bad[(size_t)y * a.cx + x] = 1;
        }
    }
    if (!pictureOk) {
        std::string path = dirB + "/" + name + ".diff.png";
        WriteDiff(path, a, b, bad);
        printf("%s: differences in %s\n", name.c_str(), path.c_str());
    }
    bTextOnly = pictureOk && nText > 0;
    return same && pictureOk;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: qvscenediff DIR_A DIR_B\n");
        return 2;
    }
    std::string dirA = argv[1], dirB = argv[2];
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
    int nSame = 0, nText = 0, nFailed = 0;
    for (const std::string &name : names) {
        bool bTextOnly;
        if (!CompareScene(dirA, dirB, name, bTextOnly))
            nFailed++;
        else if (bTextOnly)
            nText++;
        else
            nSame++;
    }
    printf("qvscenediff: %zu scenes: %d identical, %d identical outside their text, %d differ\n", names.size(),
           nSame, nText, nFailed);
    return nFailed ? 1 : 0;
}
