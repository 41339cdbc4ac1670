// Registration of both window classes from one class record. The classes are local to this
// module (no CS_GLOBALCLASS): hosts create them with the library's module handle.
#include "qvlib.h"

BOOL RegisterControlClasses(HINSTANCE hInst)
{
    WNDCLASSA wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = InkMeterWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 40;  // slot 0 keeps the record; the rest stays unused
    wc.hInstance = hInst;
    wc.hIcon = NULL;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = NULL;  // each control paints all of its client area
    wc.lpszMenuName = NULL;
    wc.lpszClassName = QV_INKMETER_CLASS;
    RegisterClassA(&wc);

    wc.lpfnWndProc = TrackBarWndProc;
    wc.lpszClassName = QV_TRACKBAR_CLASS;
    RegisterClassA(&wc);
    return TRUE;
}

void UnregisterControlClasses(HINSTANCE hInst)
{
    // Fails quietly while windows of a class still exist.
    UnregisterClassA(QV_INKMETER_CLASS, hInst);
    UnregisterClassA(QV_TRACKBAR_CLASS, hInst);
}
