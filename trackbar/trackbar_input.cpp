// Mouse, keyboard, key repeat and focus of the track bar.
#include "trackbar.h"

void TrackBarLButtonDown(HWND hwnd, LPARAM lParam) {}
void TrackBarMouseMove(HWND hwnd, WPARAM wParam) {}
void TrackBarLButtonUp(HWND hwnd) {}
void TrackBarKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {}
void TrackBarKeyUp(HWND hwnd, WPARAM wParam) {}
void TrackBarTimer(HWND hwnd) {}
void TrackBarFocus(HWND hwnd, UINT msg) {}
void TrackBarCancel(HWND hwnd, TrackBarData *ptb) {}
