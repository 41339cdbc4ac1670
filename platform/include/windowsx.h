/* Message-cracking helpers that Win32 keeps apart from windows.h. */
#ifndef QV_WINDOWSX_H
#define QV_WINDOWSX_H

#include "windows.h"

#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

#endif
