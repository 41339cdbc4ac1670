// Pictures of a scene: the parent's client area read back as 32-bit pixels, and PNG files.
#ifndef QV_HOST_SCENE_PNG_H
#define QV_HOST_SCENE_PNG_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Pixels 0x00RRGGBB, row by row from the top.
struct ScenePicture {
    int cx = 0;
    int cy = 0;
    std::vector<uint32_t> px;
};

// Reads what the window's client area shows, its children included.
bool CaptureClient(HWND hwnd, ScenePicture &pic);

bool WritePng(const std::string &path, const ScenePicture &pic);

#endif
