// USER: windows, messages, painting, focus, timers, hooks, dialogs, system colours, rectangles.
#ifndef QV_WINUSER_H
#define QV_WINUSER_H

#include "windef.h"

#endif
