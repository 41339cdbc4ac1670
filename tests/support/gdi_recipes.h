// GDI recipes of the controls written with public calls, for the conformance tests and the
// benchmarks of both targets.
#ifndef QV_TESTS_GDI_RECIPES_H
#define QV_TESTS_GDI_RECIPES_H

#include <windows.h>

// The four-DC transparent copy: copies the cx by cy picture at (0, 0) of src to (xd, yd) of
// dest, leaving out every pixel of colour key, through two monochrome masks and two work
// bitmaps; src holds the same picture afterwards.
void RecipeTransparentCopy(HDC dest, int xd, int yd, HDC src, int cx, int cy, COLORREF key);

#endif
