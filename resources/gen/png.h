// A minimal PNG writer (8-bit RGB, stored deflate blocks) for the contact sheet.
#ifndef QV_RESOURCES_PNG_H
#define QV_RESOURCES_PNG_H

#include <string>

#include "canvas.h"

namespace qvres {

bool WritePng(const std::string &path, const Canvas &c);

}  // namespace qvres

#endif
