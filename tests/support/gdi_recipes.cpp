#include "gdi_recipes.h"

void RecipeTransparentCopy(HDC dest, int xd, int yd, HDC src, int cx, int cy, COLORREF key)
{
    POINT sz = {cx, cy};
    DPtoLP(src, &sz, 1);
    HDC inv = CreateCompatibleDC(dest), mask = CreateCompatibleDC(dest), work = CreateCompatibleDC(dest),
        save = CreateCompatibleDC(dest);
    HBITMAP bInv = CreateBitmap(sz.x, sz.y, 1, 1, NULL), bMask = CreateBitmap(sz.x, sz.y, 1, 1, NULL);
    HBITMAP bWork = CreateCompatibleBitmap(dest, sz.x, sz.y), bSave = CreateCompatibleBitmap(dest, sz.x, sz.y);
    HGDIOBJ o1 = SelectObject(inv, bInv), o2 = SelectObject(mask, bMask), o3 = SelectObject(work, bWork),
            o4 = SelectObject(save, bSave);
    SetMapMode(src, GetMapMode(dest));
    BitBlt(save, 0, 0, sz.x, sz.y, src, 0, 0, SRCCOPY);
    COLORREF oldBk = SetBkColor(src, key);
    BitBlt(mask, 0, 0, sz.x, sz.y, src, 0, 0, SRCCOPY);
    SetBkColor(src, oldBk);
    BitBlt(inv, 0, 0, sz.x, sz.y, mask, 0, 0, NOTSRCCOPY);
    BitBlt(work, 0, 0, sz.x, sz.y, dest, xd, yd, SRCCOPY);
    BitBlt(work, 0, 0, sz.x, sz.y, mask, 0, 0, SRCAND);
    BitBlt(src, 0, 0, sz.x, sz.y, inv, 0, 0, SRCAND);
    BitBlt(work, 0, 0, sz.x, sz.y, src, 0, 0, SRCPAINT);
    BitBlt(dest, xd, yd, sz.x, sz.y, work, 0, 0, SRCCOPY);
    BitBlt(src, 0, 0, sz.x, sz.y, save, 0, 0, SRCCOPY);
    SelectObject(inv, o1);
    SelectObject(mask, o2);
    SelectObject(work, o3);
    SelectObject(save, o4);
    DeleteObject(bInv);
    DeleteObject(bMask);
    DeleteObject(bWork);
    DeleteObject(bSave);
    DeleteDC(inv);
    DeleteDC(mask);
    DeleteDC(work);
    DeleteDC(save);
}
