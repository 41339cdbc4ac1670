// Two simple system control classes for hosts and dialogs: "Button" (push buttons, check boxes,
// radio buttons, group boxes) and "Static" (text and filled rectangles). They behave like
// Windows's for the dialog manager (WM_GETDLGCODE, BN_CLICKED, BM_GETCHECK/BM_SETCHECK) and
// draw a plain face: not pixel for pixel like Windows's themed or classic controls.
#include "user_internal.h"

#include <windowsx.h>

namespace qvuser {

namespace {

// Button state in extra bytes: check state (0..2), pushed flag.
constexpr int kState = 0;
constexpr int kPushed = sizeof(LONG);

UINT ButtonType(HWND hwnd)
{
    return static_cast<UINT>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

HBRUSH ParentBrush(HWND hwnd, HDC hdc, UINT msg)
{
    HWND parent = GetParent(hwnd);
    HBRUSH hbr = reinterpret_cast<HBRUSH>(SendMessageA(parent ? parent : hwnd, msg, reinterpret_cast<WPARAM>(hdc),
                                                       reinterpret_cast<LPARAM>(hwnd)));
    return hbr ? hbr : GetSysColorBrush(COLOR_BTNFACE);
}

void PaintButton(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    UINT type = ButtonType(hwnd);
    FillRect(hdc, &rc, ParentBrush(hwnd, hdc, WM_CTLCOLORBTN));
    char text[256];
    GetWindowTextA(hwnd, text, sizeof text);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT rcText = rc;
    bool pushLike = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON;
    if (pushLike) {
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
        if (GetWindowLongA(hwnd, kPushed)) {
            RECT in = rc;
            InflateRect(&in, -1, -1);
            FrameRect(hdc, &in, GetSysColorBrush(COLOR_BTNSHADOW));
        }
        DrawTextA(hdc, text, -1, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (type == BS_GROUPBOX) {
        RECT frame = rc;
        frame.top += 6;
        FrameRect(hdc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
        rcText.left += 8;
        DrawTextA(hdc, text, -1, &rcText, DT_LEFT | DT_TOP | DT_SINGLELINE);
    } else {
        int size = 13;
        RECT box = {0, (rc.bottom - size) / 2, size, (rc.bottom - size) / 2 + size};
        FillRect(hdc, &box, GetSysColorBrush(COLOR_WINDOW));
        FrameRect(hdc, &box, GetSysColorBrush(COLOR_WINDOWFRAME));
        if (GetWindowLongA(hwnd, kState)) {
            RECT mark = box;
            InflateRect(&mark, -3, -3);
            FillRect(hdc, &mark, GetSysColorBrush(COLOR_WINDOWTEXT));
        }
        rcText.left = size + 4;
        DrawTextA(hdc, text, -1, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    if (GetFocus() == hwnd) {
        RECT focus = rc;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(hdc, &focus);
    }
    EndPaint(hwnd, &ps);
}

void ClickButton(HWND hwnd)
{
    switch (ButtonType(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageA(hwnd, BM_SETCHECK, GetWindowLongA(hwnd, kState) ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        SendMessageA(hwnd, BM_SETCHECK, (GetWindowLongA(hwnd, kState) + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        break;
    default:
        break;
    }
    HWND parent = GetParent(hwnd);
    if (parent)
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
}

void SetPushed(HWND hwnd, bool pushed)
{
    if ((GetWindowLongA(hwnd, kPushed) != 0) != pushed) {
        SetWindowLongA(hwnd, kPushed, pushed);
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_GETDLGCODE:
        switch (ButtonType(hwnd)) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
        }
    case WM_PAINT:
        PaintButton(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
    case WM_LBUTTONDOWN:
        SetCapture(hwnd);
        SetFocus(hwnd);
        SetPushed(hwnd, true);
        return 0;
    case WM_LBUTTONUP: {
        bool wasPushed = GetWindowLongA(hwnd, kPushed) != 0;
        SetPushed(hwnd, false);
        if (GetCapture() == hwnd)
            ReleaseCapture();
        RECT rc;
        GetClientRect(hwnd, &rc);
        POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (wasPushed && PtInRect(&rc, pt))
            ClickButton(hwnd);
        return 0;
    }
    case WM_CAPTURECHANGED:
        SetPushed(hwnd, false);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
            SetPushed(hwnd, true);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && GetWindowLongA(hwnd, kPushed)) {
            SetPushed(hwnd, false);
            ClickButton(hwnd);
        }
        return 0;
    case BM_CLICK:
        ClickButton(hwnd);
        return 0;
    case BM_GETCHECK:
        return GetWindowLongA(hwnd, kState);
    case BM_SETCHECK:
        SetWindowLongA(hwnd, kState, static_cast<LONG>(wParam & 3));
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case BM_GETSTATE:
        return GetWindowLongA(hwnd, kState) | (GetWindowLongA(hwnd, kPushed) ? BST_PUSHED : 0) |
               (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
        SetPushed(hwnd, wParam != 0);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void PaintStatic(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) {
        int color = type == SS_BLACKRECT ? COLOR_WINDOWFRAME : (type == SS_GRAYRECT ? COLOR_BTNSHADOW : COLOR_WINDOW);
        FillRect(hdc, &rc, GetSysColorBrush(color));
    } else {
        FillRect(hdc, &rc, ParentBrush(hwnd, hdc, WM_CTLCOLORSTATIC));
        char text[1024];
        GetWindowTextA(hwnd, text, sizeof text);
        SetBkMode(hdc, TRANSPARENT);
        UINT format = type == SS_CENTER ? DT_CENTER : (type == SS_RIGHT ? DT_RIGHT : DT_LEFT);
        if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
            format |= DT_SINGLELINE;
        else
            format |= DT_WORDBREAK;
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
        DrawTextA(hdc, text, -1, &rc, format);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        return (GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_PAINT:
        PaintStatic(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        if ((GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY) && GetParent(hwnd))
            SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), STN_CLICKED),
                         reinterpret_cast<LPARAM>(hwnd));
        return 0;
    case WM_SETTEXT:
    case WM_ENABLE: {
        LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return msg == WM_SETTEXT ? r : 0;
    }
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterStandardControls()
{
    AddSystemClass("Button", 0xC100, ButtonProc, 2 * sizeof(LONG), CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW);
    AddSystemClass("Static", 0xC101, StaticProc, sizeof(LONG), CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace qvuser
