// Pictures of a scene: the parent's client area (tests/support/picture.h reads DCs and writes
// PNG files) and the contact sheet of a whole gallery.
#ifndef QV_HOST_SCENE_PICTURE_H
#define QV_HOST_SCENE_PICTURE_H

#include <windows.h>

#include <string>
#include <vector>

#include "picture.h"

// Reads what the window's client area shows, its children included.
bool CaptureClient(HWND hwnd, Picture &pic);

// One picture of all scenes, each under its name, in rows at most cxSheet wide.
bool WriteContactSheet(const std::string &path, const std::vector<std::string> &names,
                       const std::vector<Picture> &pics, int cxSheet);

#endif
