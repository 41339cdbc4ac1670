// Small GDI steps of the gauge layouts. Each creates what it needs, restores the DC's previous
// selection and deletes what it created before it returns.
#include "inkmeter.h"

// A line in the current pen; GDI leaves the end point unpainted.
void DrawLine(HDC hdc, int x0, int y0, int x1, int y1)
{
    MoveToEx(hdc, x0, y0, NULL);
    LineTo(hdc, x1, y1);
}

// Rectangle with the given pen and brush (NULL keeps the DC's current one); takes ownership
// of both and deletes them.
void DrawRectInColors(HDC hdc, HPEN hPen, HBRUSH hBrush, int l, int t, int r, int b)
{
    HGDIOBJ hOldPen = hPen ? SelectObject(hdc, hPen) : NULL;
    HGDIOBJ hOldBrush = hBrush ? SelectObject(hdc, hBrush) : NULL;
    Rectangle(hdc, l, t, r, b);
    if (hOldBrush)
        SelectObject(hdc, hOldBrush);
    if (hOldPen)
        SelectObject(hdc, hOldPen);
    if (hBrush)
        DeleteObject(hBrush);
    if (hPen)
        DeleteObject(hPen);
}
