// The catalogue of the pictures the resource generator draws: the library's 136 bitmaps and
// the overlay module's pictures and masks, each with its identifier, size, depth and
// compression, and the reduction of a drawing to what its DIB can hold.
#ifndef QV_RESOURCES_PICTURES_H
#define QV_RESOURCES_PICTURES_H

#include <vector>

#include "../dib/dibcodec.h"
#include "canvas.h"

namespace qvres {

struct Picture {
    int id;
    int width, height;
    int bitCount;          // 1, 4, 8 or 24
    uint32_t compression;  // qvdib::kBiRgb, kBiRle8, kBiRle4
    void (*draw)(Canvas &c, int id);
};

const std::vector<Picture> &LibraryPictures();
const std::vector<Picture> &OverlayPictures();

struct Rendered {
    Canvas canvas;             // the pixels the DIB decodes to
    std::vector<uint8_t> dib;  // packed DIB
};

// Draws the picture, reduces it to its depth (4 bits: the 16 standard VGA colours; 8 bits:
// its own colours, or 256 by median cut; 1 bit: black and white) and encodes it.
Rendered Render(const Picture &p);

// The drawings, by group (art_*.cpp).
void DrawDevice(Canvas &c, int id);        // 2 to 6
void DrawFolder(Canvas &c, int id);        // 10 to 12
void DrawEnvelopeFeed(Canvas &c, int id);  // 2362
void DrawLetterSheet(Canvas &c, int id);   // 2630 to 2645
void DrawSheetOrder(Canvas &c, int id);    // 2646 to 2653
void DrawSamplePage(Canvas &c, int id);    // 2654, 2655, 2660, 2661
void DrawNumberPage(Canvas &c, int id);    // 2656 to 2659, 2662 to 2665
void DrawUtility(Canvas &c, int id);       // 2900 to 2914
void DrawPaperPath(Canvas &c, int id);     // 3100 ... 3701
void DrawLoadedSheet(Canvas &c, int id);   // n + 1, n + 6, n + 11, n + 16
void DrawPenArrows(Canvas &c, int id);     // 5040
void DrawLogo(Canvas &c, int id);          // 5280
void DrawPhoto(Canvas &c, int id);         // 5281 to 5286, 5297
void DrawInkDrop(Canvas &c, int id);       // 5287 to 5289
void DrawMagnifier(Canvas &c, int id);     // 5290, 5291
void DrawGlossButton(Canvas &c, int id);   // 5292
void DrawHueCircle(Canvas &c, int id);     // 5293, 5294
void DrawArrowButton(Canvas &c, int id);   // 5295, 5298
void DrawPerson(Canvas &c, int id);        // 5725, 5726
void DrawPageOrder(Canvas &c, int id);     // 5910 to 5925
void DrawPreviewLetter(Canvas &c, int id); // 6000, 6001
void DrawFlowers(Canvas &c, int id);       // 6002, 6003
void DrawDocument(Canvas &c, int id);      // 6100 to 6102
void DrawOverlay(Canvas &c, int id);       // 15000 to 15015

// Shared pieces.
void PixelDigits(Canvas &c, int x, int y, const char *s, int scale, Rgb col, bool upsideDown = false);
void MiniPrinter(Canvas &c, int x, int y, int w, int h);  // a printer of whole-pixel parts

}  // namespace qvres

#endif
