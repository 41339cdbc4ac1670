// Resources of modules: bitmaps and the raw resource data.
#ifndef QV_WINRESLOAD_H
#define QV_WINRESLOAD_H

#include "windef.h"

#endif
