// Comparison of two targets' pictures of one scene: identical outside the scene's text areas;
// inside each, the text (every pixel that is not the area's most common colour) must have the
// same bounding box in both, whatever its pixels.
#ifndef QV_HOST_SCENE_COMPARE_H
#define QV_HOST_SCENE_COMPARE_H

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

struct CompareBox {
    int left, top, right, bottom;  // half-open
    bool Empty() const { return left >= right || top >= bottom; }
    bool operator==(const CompareBox &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

typedef Picture CompareImage;

struct CompareResult {
    bool bSizeDiffers = false;
    int nBad = 0;             // differing pixels outside the text areas
    int nTextPixels = 0;      // differing pixels inside them
    int xFirst = -1, yFirst = -1;
    std::vector<std::string> textErrors;  // areas whose text boxes disagree
    std::vector<uint8_t> bad;  // per pixel: counts as a difference (for the diff picture)
    bool Same() const { return !bSizeDiffers && nBad == 0 && textErrors.empty(); }
};

// The text box inside an area: the bounding box of the pixels that differ from its most common colour.
CompareBox TextBox(const CompareImage &img, const CompareBox &area);

CompareResult ComparePictures(const CompareImage &a, const CompareImage &b, const std::vector<CompareBox> &areas);

// The text areas of a scene log: its "N: textarea X Y CX CY" lines.
std::vector<CompareBox> LogTextAreas(const std::vector<std::string> &log);

std::string BoxText(const CompareBox &b);

#endif
