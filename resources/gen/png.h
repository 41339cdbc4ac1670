// The PNG writer of the contact sheet (8-bit RGB, compressed).
#ifndef QV_RESOURCES_PNG_H
#define QV_RESOURCES_PNG_H

#include <string>

#include "canvas.h"

namespace qvres {

bool WritePng(const std::string &path, const Canvas &c);

}  // namespace qvres

#endif
