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

// Reads cx by cy pixels at (x, y) of a DC.
bool CaptureDC(HDC hdc, int x, int y, int cx, int cy, ScenePicture &pic);

// Reads what the window's client area shows, its children included.
bool CaptureClient(HWND hwnd, ScenePicture &pic);

bool WritePng(const std::string &path, const ScenePicture &pic);

// One picture of all scenes, each under its name, in rows at most cxSheet wide.
bool WriteContactSheet(const std::string &path, const std::vector<std::string> &names,
                       const std::vector<ScenePicture> &pics, int cxSheet);

#endif
