// Window text in UTF-16 and its Unicode calls. Windows keeps a window's text in Unicode; a
// window procedure receives it in the character set it was registered with. Every procedure
// of a host and of the controls here is an ANSI one, so a text given to it with a W call is
// converted to the ANSI code page first and loses the characters that the page lacks, while
// DefWindowProcW stores it as it is (both measured under Wine). The window manager's own
// classes (statics, buttons, dialogs) are Unicode windows in Windows: SetWindowTextW keeps
// their text whole and GetWindowTextW reads it whole, as long as the class's own procedure
// is theirs (measured under Wine for a static).
#include "user_internal.h"

namespace qvuser {

WideText WideFromAnsi(LPCSTR psz)
{
    WideText text;
    if (psz == nullptr)
        return text;
    for (; *psz; psz++) {
        WCHAR wc = 0;
        MultiByteToWideChar(CP_ACP, 0, psz, 1, &wc, 1);
        text.push_back(wc);
    }
    return text;
}

std::string AnsiFromWide(const WideText &text)
{
    std::string s;
    for (WCHAR wc : text) {
        // One byte per UTF-16 unit, as Windows converts a message's text: the two halves of a
        // character outside the BMP are two unmappable units.
        char c = '?';
        WideCharToMultiByte(CP_ACP, 0, &wc, 1, &c, 1, nullptr, nullptr);
        s.push_back(c);
    }
    return s;
}

namespace {

WideText WideFromPointer(LPARAM lParam)
{
    WideText text;
    for (LPCWSTR p = reinterpret_cast<LPCWSTR>(lParam); p && *p; p++)
        text.push_back(*p);
    return text;
}

// Copies at most cch - 1 units and a terminator; returns the units copied.
LRESULT CopyOut(const WideText &text, WPARAM cch, LPARAM lParam)
{
    if (cch == 0 || lParam == 0)
        return 0;
    LPWSTR buf = reinterpret_cast<LPWSTR>(lParam);
    size_t n = text.size() < cch - 1 ? text.size() : cch - 1;
    for (size_t i = 0; i < n; i++)
        buf[i] = text[i];
    buf[n] = 0;
    return static_cast<LRESULT>(n);
}

// A window of the window manager's own classes that still has its class's procedure.
bool IsUnicodeWindow(const Window *w)
{
    return w->cls && w->cls->system && w->proc == w->cls->proc;
}

}  // namespace

}  // namespace qvuser

using namespace qvuser;

extern "C" {

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hWnd);
    if (!w)
        return 0;
    switch (Msg) {
    case WM_SETTEXT:
        w->text = WideFromPointer(lParam);
        return TRUE;
    case WM_GETTEXT:
        return CopyOut(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    default:
        return DefWindowProcA(hWnd, Msg, wParam, lParam);
    }
}

// The text messages go through in Unicode to a Unicode window, converted to an ANSI one;
// every other message is the same in both character sets here.
LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window *w = GetWnd(hWnd);
    if (!w || (Msg != WM_SETTEXT && Msg != WM_GETTEXT && Msg != WM_GETTEXTLENGTH))
        return SendMessageA(hWnd, Msg, wParam, lParam);
    bool bUnicode = IsUnicodeWindow(w);
    if (Msg == WM_SETTEXT) {
        std::string ansi = AnsiFromWide(WideFromPointer(lParam));
        LRESULT r = SendMessageA(hWnd, WM_SETTEXT, wParam, lParam ? reinterpret_cast<LPARAM>(ansi.c_str()) : 0);
        // The class's procedure has done what it does with a new text (a static repaints);
        // the text it keeps is the one it was given.
        if (r && bUnicode && GetWnd(hWnd))
            DefWindowProcW(hWnd, WM_SETTEXT, 0, lParam);
        return r;
    }
    if (bUnicode)
        return DefWindowProcW(hWnd, Msg, wParam, lParam);
    if (Msg == WM_GETTEXTLENGTH)
        return SendMessageA(hWnd, Msg, wParam, lParam);
    if (wParam == 0 || lParam == 0)
        return 0;
    std::string ansi(wParam, '\0');
    SendMessageA(hWnd, WM_GETTEXT, wParam, reinterpret_cast<LPARAM>(&ansi[0]));
    ansi.resize(lstrlenA(ansi.c_str()));
    return CopyOut(WideFromAnsi(ansi.c_str()), wParam, lParam);
}

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString)
{
    if (!GetWnd(hWnd))
        return FALSE;
    return SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount)
{
    if (!lpString || nMaxCount <= 0)
        return 0;
    lpString[0] = 0;
    if (!GetWnd(hWnd))
        return 0;
    return static_cast<int>(SendMessageW(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                         reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthW(HWND hWnd)
{
    if (!GetWnd(hWnd))
        return 0;
    return static_cast<int>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // extern "C"
