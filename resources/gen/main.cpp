// qvresgen: draws the resource pictures and writes what the resource scripts name.
//   qvresgen OUTDIR
// writes OUTDIR/bmp/<id>.bmp for the library's bitmaps and the overlay module's pictures,
// OUTDIR/cross.cur (the cursor), OUTDIR/qvresources.png (a contact sheet of everything,
// labelled with the identifiers) and OUTDIR/pictures.stamp. Every DIB is decoded again and
// compared with the drawing before anything is written; a difference fails the run.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../dib/dibcodec.h"
#include "pictures.h"
#include "png.h"

using namespace qvres;

namespace {

using qvdib::Put16;
using qvdib::Put32;

bool WriteFile(const std::string &path, const std::vector<uint8_t> &data)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = data.empty() || fwrite(data.data(), 1, data.size(), f) == data.size();  // no null buffer to fwrite
    return fclose(f) == 0 && ok;
}

// A .bmp file: the 14-byte file header, then the packed DIB (windres keeps the DIB).
std::vector<uint8_t> BmpFile(const std::vector<uint8_t> &dib)
{
    qvdib::DibHeader h;
    qvdib::ReadDibHeader(dib.data(), dib.size(), &h);
    std::vector<uint8_t> f = {'B', 'M'};
    Put32(f, (uint32_t)(14 + dib.size()));
    Put32(f, 0);
    Put32(f, (uint32_t)(14 + h.bitsOffset));
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

// The cursor: 32 x 32, 1 bit, hotspot (16, 15); a thin black cross of two 11-pixel arms
// crossing at (15, 14); transparent elsewhere (AND 1, XOR 0).
std::vector<uint8_t> CursorFile()
{
    uint8_t xorMask[32][4] = {}, andMask[32][4];
    memset(andMask, 0xFF, sizeof andMask);
    auto black = [&](int x, int y) { andMask[y][x / 8] &= (uint8_t)~(0x80 >> (x % 8)); };
    for (int k = -5; k <= 5; ++k) {
        black(15 + k, 14);
        black(15, 14 + k);
    }
    std::vector<uint8_t> dib;
    Put32(dib, 40);
    Put32(dib, 32);
    Put32(dib, 64);  // the XOR and AND masks stacked
    Put16(dib, 1);
    Put16(dib, 1);
    Put32(dib, 0);
    Put32(dib, 256);
    for (int i = 0; i < 4; ++i)
        Put32(dib, 0);
    Put32(dib, 0x000000);  // colour table: black, white
    Put32(dib, 0xFFFFFF);
    for (int y = 31; y >= 0; --y)
        dib.insert(dib.end(), xorMask[y], xorMask[y] + 4);
    for (int y = 31; y >= 0; --y)
        dib.insert(dib.end(), andMask[y], andMask[y] + 4);
    std::vector<uint8_t> f;
    Put16(f, 0);  // reserved
    Put16(f, 2);  // cursor
    Put16(f, 1);  // one image
    f.push_back(32);
    f.push_back(32);
    f.push_back(2);  // colours
    f.push_back(0);
    Put16(f, 16);  // hotspot
    Put16(f, 15);
    Put32(f, (uint32_t)dib.size());
    Put32(f, 22);
    f.insert(f.end(), dib.begin(), dib.end());
    return f;
}

// The cursor for the sheet, four times its size: black where its AND mask is 0, a light
// checker where it is transparent.
Canvas CursorPicture(const std::vector<uint8_t> &cur)
{
    const uint8_t *andBits = cur.data() + 22 + 40 + 8 + 128;  // after the XOR mask
    Canvas c(128, 128, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool transparent = andBits[(31 - y) * 4 + x / 8] >> (7 - x % 8) & 1;
            Rgb col = !transparent ? kBlack : ((x / 4 + y / 4) % 2 ? MakeRgb(230, 230, 230) : kWhite);
            c.Rect(4 * x, 4 * y, 4 * x + 4, 4 * y + 4, col);
        }
    return c;
}

bool Matches(const Rendered &r, const char *what, int id)
{
    qvdib::DecodedDib d;
    if (!qvdib::DecodeDib(r.dib.data(), r.dib.size(), &d) || d.width != r.canvas.w() || d.height != r.canvas.h()) {
        fprintf(stderr, "qvresgen: %s %d does not decode\n", what, id);
        return false;
    }
    if (d.pixels != r.canvas.pixels()) {
        fprintf(stderr, "qvresgen: %s %d decodes to other pixels than drawn\n", what, id);
        return false;
    }
    return true;
}

// Lays the pictures out in rows on a grey sheet, each labelled with its identifier.
Canvas ContactSheet(const std::vector<std::pair<int, Canvas>> &items)
{
    const int width = 1200, pad = 8, label = 9;
    int x = pad, y = pad, rowH = 0;
    std::vector<std::pair<int, int>> at;
    for (auto &it : items) {
        int w = std::max(it.second.w(), 24), h = it.second.h() + label;
        if (x + w + pad > width)
            x = pad, y += rowH + pad, rowH = 0;
        at.push_back({x, y});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    Canvas sheet(width, y + rowH + pad, MakeRgb(150, 150, 150));
    for (size_t i = 0; i < items.size(); ++i) {
        sheet.Blit(items[i].second, at[i].first, at[i].second);
        std::string id = std::to_string(items[i].first);
        PixelDigits(sheet, at[i].first, at[i].second + items[i].second.h() + 2, id.c_str(), 1, kBlack);
    }
    return sheet;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: qvresgen OUTDIR\n");
        return 2;
    }
    std::string out = argv[1];
    mkdir(out.c_str(), 0777);
    mkdir((out + "/bmp").c_str(), 0777);
    std::vector<std::pair<int, Canvas>> sheet;
    bool ok = true;
    for (const auto *list : {&LibraryPictures(), &OverlayPictures()})
        for (const Picture &p : *list) {
            Rendered r = Render(p);
            ok = Matches(r, "bitmap", p.id) && ok;
            ok = WriteFile(out + "/bmp/" + std::to_string(p.id) + ".bmp", BmpFile(r.dib)) && ok;
            sheet.push_back({p.id, r.canvas});
        }
    std::vector<uint8_t> cursor = CursorFile();
    ok = WriteFile(out + "/cross.cur", cursor) && ok;
    sheet.push_back({1, CursorPicture(cursor)});
    ok = WritePng(out + "/qvresources.png", ContactSheet(sheet)) && ok;
    if (!ok)
        return 1;
    return WriteFile(out + "/pictures.stamp", {}) ? 0 : 1;
}
