// DrawTextA: lines of text placed in a rectangle (left, centred or right; top, centred or
// bottom for a single line), clipped to the rectangle unless DT_NOCLIP, or only measured with
// DT_CALCRECT. Prefix characters (&) are removed; the underline they ask for is not drawn.
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitLines(const char *s, int n, UINT fmt)
{
    std::vector<std::string> lines(1);
    for (int i = 0; i < n; i++) {
        char c = s[i];
        if (!(fmt & DT_SINGLELINE) && (c == '\n' || c == '\r')) {
            if (c == '\r' && i + 1 < n && s[i + 1] == '\n') i++;
            lines.emplace_back();
            continue;
        }
        if (c == '&' && !(fmt & DT_NOPREFIX)) {
            if (i + 1 < n && s[i + 1] == '&') i++;
            else continue;
        }
        lines.back() += c;
    }
    return lines;
}

}  // namespace

extern "C" int WINAPI DrawTextA(HDC hdc, LPCSTR text, int n, LPRECT rc, UINT fmt)
{
    if (!text || !rc) return 0;
    if (n < 0) n = lstrlenA(text);
    TEXTMETRICA tm;
    if (!GetTextMetricsA(hdc, &tm)) return 0;
    std::vector<std::string> lines = SplitLines(text, n, fmt);
    int lineHeight = tm.tmHeight + ((fmt & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    int maxWidth = 0;
    std::vector<int> widths;
    for (const std::string &l : lines) {
        SIZE sz{0, 0};
        GetTextExtentPoint32A(hdc, l.c_str(), (int)l.size(), &sz);
        widths.push_back(sz.cx);
        if (sz.cx > maxWidth) maxWidth = sz.cx;
    }
    int total = lineHeight * (int)lines.size();
    if (fmt & DT_CALCRECT) {
        rc->right = rc->left + maxWidth;
        rc->bottom = rc->top + total;
        return total;
    }
    int y = rc->top;
    if (fmt & DT_SINGLELINE) {
        if (fmt & DT_VCENTER) y = rc->top + (rc->bottom - rc->top - total) / 2;
        else if (fmt & DT_BOTTOM) y = rc->bottom - total;
    }
    UINT opts = (fmt & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    UINT oldAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (size_t i = 0; i < lines.size(); i++) {
        int x = rc->left;
        if (fmt & DT_CENTER) x = (rc->left + rc->right - widths[i]) / 2;
        else if (fmt & DT_RIGHT) x = rc->right - widths[i];
        ExtTextOutA(hdc, x, y, opts, rc, lines[i].c_str(), (UINT)lines[i].size(), nullptr);
        y += lineHeight;
    }
    SetTextAlign(hdc, oldAlign);
    // The result is the height of the text, measured from the rectangle's top when the text
    // was moved down.
    if ((fmt & DT_SINGLELINE) && (fmt & (DT_VCENTER | DT_BOTTOM))) return y - rc->top;
    return total;
}
