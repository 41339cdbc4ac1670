// GDI: device contexts, bitmaps, pens, brushes, palettes, fonts, drawing and text.
#ifndef QV_WINGDI_H
#define QV_WINGDI_H

#include "windef.h"

#endif
