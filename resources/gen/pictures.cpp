// The catalogue and the reduction of drawings to their DIBs.
#include "pictures.h"

#include <algorithm>
#include <map>

#include <qvcontrols.h>

namespace qvres {

namespace {

using qvdib::kBiRgb;
using qvdib::kBiRle4;
using qvdib::kBiRle8;

std::vector<Picture> MakeLibrary()
{
    std::vector<Picture> v;
    auto add = [&](int id, int w, int h, int bits, uint32_t comp, void (*f)(Canvas &, int)) {
        v.push_back({id, w, h, bits, comp, f});
    };
    for (int id = 2; id <= 6; ++id)
        add(id, 16, 16, 4, kBiRle4, DrawDevice);
    for (int id = 10; id <= 12; ++id)
        add(id, 16, 16, 4, kBiRle4, DrawFolder);
    add(2362, 111, 88, 8, kBiRgb, DrawEnvelopeFeed);
    for (int id = 2630; id <= 2645; ++id) {
        bool portrait = (id - 2630) % 4 < 2;
        add(id, portrait ? 34 : 42, portrait ? 42 : 34, 8, kBiRgb, DrawLetterSheet);
    }
    for (int id = 2646; id <= 2653; ++id)
        add(id, 85, 26, 8, kBiRle8, DrawSheetOrder);
    add(2654, 80, 111, 24, kBiRgb, DrawSamplePage);
    add(2655, 80, 111, 24, kBiRgb, DrawSamplePage);
    for (int id = 2656; id <= 2659; ++id)
        add(id, 80, 111, 4, kBiRle4, DrawNumberPage);
    add(2660, 111, 80, 24, kBiRgb, DrawSamplePage);
    add(2661, 111, 80, 24, kBiRgb, DrawSamplePage);
    add(2662, 111, 80, 8, kBiRle8, DrawNumberPage);
    for (int id = 2663; id <= 2665; ++id)
        add(id, 111, 80, 4, kBiRle4, DrawNumberPage);
    for (int id = 2900; id <= 2914; ++id)
        add(id, 32, 32, id == 2904 ? 4 : 24, kBiRgb, DrawUtility);
    for (int n = 3100; n <= 3700; n += 100) {
        add(n, 90, 90, 24, kBiRgb, DrawPaperPath);
        if (n == 3700) {
            add(3701, 90, 90, 24, kBiRgb, DrawPaperPath);
            break;
        }
        int w = n == 3200 || n == 3400 ? 65 : n == 3600 ? 63 : 61;
        int h = n == 3200 || n == 3400 ? 66 : 68;
        for (int k : {1, 6, 11, 16})
            add(n + k, w, h, 24, kBiRgb, DrawLoadedSheet);
    }
    add(5040, 24, 20, 4, kBiRle4, DrawPenArrows);
    add(5280, 71, 51, 8, kBiRle8, DrawLogo);
    for (int id = 5281; id <= 5286; ++id)
        add(id, 109, 146, 24, kBiRgb, DrawPhoto);
    for (int id = 5287; id <= 5289; ++id)
        add(id, 15, 15, 24, kBiRgb, DrawInkDrop);
    add(5290, 16, 18, 4, kBiRgb, DrawMagnifier);
    add(5291, 16, 18, 4, kBiRgb, DrawMagnifier);
    add(5292, 16, 16, 8, kBiRgb, DrawGlossButton);
    add(5293, 151, 151, 24, kBiRgb, DrawHueCircle);
    add(5294, 151, 151, 24, kBiRgb, DrawHueCircle);
    add(5295, 16, 16, 24, kBiRgb, DrawArrowButton);
    add(5297, 109, 146, 24, kBiRgb, DrawPhoto);
    add(5298, 16, 16, 24, kBiRgb, DrawArrowButton);
    add(5725, 43, 43, 24, kBiRgb, DrawPerson);
    add(5726, 43, 43, 24, kBiRgb, DrawPerson);
    for (int id = 5910; id <= 5925; ++id) {
        int k = id - 5910, w, h;
        if (k < 6) {
            bool wide = k % 3 < 2;
            w = wide ? 33 : 23, h = wide ? 23 : 33;
        } else if (k < 10) {
            w = 33, h = 25;
        } else if (k < 14) {
            w = 25, h = 33;
        } else {
            w = 23, h = 33;
        }
        add(id, w, h, 4, kBiRgb, DrawPageOrder);
    }
    add(6000, 156, 160, 4, kBiRle4, DrawPreviewLetter);
    add(6001, 215, 192, 4, kBiRle4, DrawPreviewLetter);
    add(6002, 156, 160, 8, kBiRle8, DrawFlowers);
    add(6003, 215, 192, 8, kBiRle8, DrawFlowers);
    add(6100, 23, 26, 4, kBiRgb, DrawDocument);
    add(6101, 26, 26, 4, kBiRle4, DrawDocument);
    add(6102, 23, 26, 4, kBiRgb, DrawDocument);
    std::sort(v.begin(), v.end(), [](const Picture &a, const Picture &b) { return a.id < b.id; });
    return v;
}

std::vector<Picture> MakeOverlay()
{
    // Low (even base) and empty (odd) pictures with their masks two higher, in four sizes.
    static const int kSide[IDB_OVERLAY_CANDIDATES] = IDB_OVERLAY_SIDES;
    std::vector<Picture> v;
    for (int k = 0; k < IDB_OVERLAY_CANDIDATES; ++k)
        for (int j = 0; j < IDB_OVERLAY_STEP; ++j) {
            int id = IDB_OVERLAY_CANDIDATE(IDB_OVERLAY_FIRST, k) + j;
            bool mask = j >= IDB_OVERLAY_MASK;
            v.push_back({id, kSide[k], kSide[k], mask ? 1 : 24, kBiRgb, DrawOverlay});
        }
    return v;
}

const Rgb kVga[16] = {kBlack, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
                      kGrey, kRed, kLime, kYellow, kBlue, kMagenta, kCyan, kWhite};

int Dist2(Rgb a, Rgb b)
{
    int dr = R(a) - R(b), dg = G(a) - G(b), db = B(a) - B(b);
    return dr * dr + dg * dg + db * db;
}

int Nearest(const std::vector<Rgb> &pal, Rgb c)
{
    int best = 0;
    for (size_t i = 1; i < pal.size(); ++i)
        if (Dist2(pal[i], c) < Dist2(pal[best], c))
            best = (int)i;
    return best;
}

// Median cut over the picture's colour histogram: split the box with the widest channel at
// its pixel median until there are n boxes; each box's colour is its pixel-weighted mean.
std::vector<Rgb> MedianCut(const std::vector<Rgb> &px, size_t n)
{
    std::map<Rgb, int> hist;
    for (Rgb c : px)
        ++hist[c];
    struct Entry {
        Rgb c;
        int count;
    };
    std::vector<std::vector<Entry>> boxes(1);
    for (auto &e : hist)
        boxes[0].push_back({e.first, e.second});
    auto range = [](const std::vector<Entry> &b, int *channel) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (auto &e : b) {
                int v = (int)(e.c >> (16 - 8 * ch)) & 255;
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
            if (hi - lo > best)
                best = hi - lo, *channel = ch;
        }
        return best;
    };
    while (boxes.size() < n) {
        int pick = -1, bestRange = 0, channel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int ch = 0;
            int r = boxes[i].size() > 1 ? range(boxes[i], &ch) : 0;
            if (r > bestRange)
                bestRange = r, pick = (int)i, channel = ch;
        }
        if (pick < 0)
            break;
        auto &b = boxes[pick];
        int shift = 16 - 8 * channel;
        std::sort(b.begin(), b.end(), [shift](const Entry &x, const Entry &y) {
            int vx = (int)(x.c >> shift) & 255, vy = (int)(y.c >> shift) & 255;
            return vx != vy ? vx < vy : x.c < y.c;
        });
        long total = 0, half = 0;
        for (auto &e : b)
            total += e.count;
        size_t cut = 0;
        while (cut + 1 < b.size() && half + b[cut].count < total / 2)
            half += b[cut++].count;
        if (cut == 0)
            cut = 1;
        std::vector<Entry> upper(b.begin() + cut, b.end());
        b.resize(cut);
        boxes.push_back(upper);
    }
    std::vector<Rgb> pal;
    for (auto &b : boxes) {
        long r = 0, g = 0, bl = 0, cnt = 0;
        for (auto &e : b)
            r += R(e.c) * e.count, g += G(e.c) * e.count, bl += B(e.c) * e.count, cnt += e.count;
        pal.push_back(MakeRgb((int)((r + cnt / 2) / cnt), (int)((g + cnt / 2) / cnt), (int)((bl + cnt / 2) / cnt)));
    }
    std::sort(pal.begin(), pal.end());
    pal.erase(std::unique(pal.begin(), pal.end()), pal.end());
    return pal;
}

}  // namespace

const std::vector<Picture> &LibraryPictures()
{
    static const std::vector<Picture> v = MakeLibrary();
    return v;
}

const std::vector<Picture> &OverlayPictures()
{
    static const std::vector<Picture> v = MakeOverlay();
    return v;
}

Rendered Render(const Picture &p)
{
    Rendered r{Canvas(p.width, p.height, kWhite), {}};
    p.draw(r.canvas, p.id);
    Canvas &c = r.canvas;
    if (p.bitCount == 24) {
        r.dib = qvdib::EncodeRgb24(c.w(), c.h(), c.pixels().data());
        return r;
    }
    qvdib::IndexedImage img;
    img.width = c.w();
    img.height = c.h();
    if (p.bitCount == 1) {
        img.palette = {kBlack, kWhite};
    } else if (p.bitCount == 4) {
        img.palette.assign(kVga, kVga + 16);
    } else {
        std::vector<Rgb> colours(c.pixels());
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        img.palette = colours.size() <= 256 ? colours : MedianCut(c.pixels(), 256);
    }
    std::map<Rgb, int> memo;
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            Rgb px = c.Get(x, y);
            auto it = memo.find(px);
            int i = it != memo.end() ? it->second : (memo[px] = Nearest(img.palette, px));
            img.index.push_back((uint8_t)i);
            c.Set(x, y, img.palette[i]);
        }
    r.dib = qvdib::EncodeIndexed(img, p.bitCount, p.compression);
    return r;
}

}  // namespace qvres
