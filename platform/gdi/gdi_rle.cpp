// SetDIBits of run-length encoded DIBs (BI_RLE8, BI_RLE4), as Windows accepts them: the stream
// (biSizeImage bytes) is decoded by the resources' DIB codec into palette indices, which go
// on as an uncompressed 8-bit DIB with the caller's colour table (RGB or palette indices) and
// the same scan-line order. Pixels the stream skips take index 0.
#include "gdi_internal.h"

#include <cstring>
#include <vector>

#include "dibcodec.h"

namespace gdi {

int SetDIBitsRle(HDC hdc, HBITMAP hbm, UINT start, UINT lines, const void *bits, const BITMAPINFO *bmi,
                 UINT usage)
{
    const BITMAPINFOHEADER &h = bmi->bmiHeader;
    bool four = h.biCompression == BI_RLE4;
    if (h.biBitCount != (four ? 4 : 8) || h.biHeight <= 0 || h.biSizeImage == 0 || !bits)
        return 0;
    UINT colours = 1u << h.biBitCount;
    if (h.biClrUsed && h.biClrUsed < colours)
        colours = h.biClrUsed;
    size_t tableBytes = (size_t)colours * (usage == DIB_PAL_COLORS ? 2 : 4);
    // A packed DIB for the decoder: only the indices matter, so the table is left black.
    std::vector<uint8_t> packed(sizeof(BITMAPINFOHEADER) + (size_t)colours * 4 + h.biSizeImage, 0);
    BITMAPINFOHEADER ph = h;
    ph.biSize = sizeof(BITMAPINFOHEADER);
    ph.biClrUsed = colours;
    memcpy(packed.data(), &ph, sizeof ph);
    memcpy(packed.data() + sizeof ph + (size_t)colours * 4, bits, h.biSizeImage);
    qvdib::DecodedDib d;
    if (!qvdib::DecodeDib(packed.data(), packed.size(), &d))
        return 0;
    // The same picture uncompressed at 8 bits, bottom-up like the stream.
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + tableBytes);
    BITMAPINFOHEADER uh = ph;
    uh.biBitCount = 8;
    uh.biCompression = BI_RGB;
    uh.biSizeImage = 0;
    memcpy(info.data(), &uh, sizeof uh);
    memcpy(info.data() + sizeof uh, (const uint8_t *)bmi + h.biSize, tableBytes);
    size_t stride = ((size_t)d.width + 3) & ~(size_t)3;
    std::vector<uint8_t> rows(stride * d.height, 0);
    for (int y = 0; y < d.height; ++y)
        memcpy(&rows[stride * (d.height - 1 - y)], &d.index[(size_t)y * d.width], (size_t)d.width);
    return SetDIBits(hdc, hbm, start, lines, rows.data(), reinterpret_cast<const BITMAPINFO *>(info.data()), usage);
}

}  // namespace gdi
