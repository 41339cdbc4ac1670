// GetControlKind tells the kinds apart by the class name alone (case-sensitive, in a buffer of
// 20 characters), and PaintControl calls the painter of that kind.
#include <gtest/gtest.h>

#include <vector>

#include "qvlib.h"
#include "testlib.h"

// The painters that PaintControl calls, recorded instead of drawn.
static std::vector<std::pair<HWND, int>> g_painted;
void InkMeterPaint(HWND hwnd, HDC) { g_painted.push_back({hwnd, KIND_INKMETER}); }
void TrackBarPaint(HWND hwnd, HDC) { g_painted.push_back({hwnd, KIND_TRACKBAR}); }

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class Kind : public HostTest {
protected:
    HWND CreateOwn(const char *pszClass)
    {
        WNDCLASSA wc;
        ZeroMemory(&wc, sizeof wc);
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = pszClass;
        RegisterClassA(&wc);
        return CreateChild(pszClass, wc.hInstance, m_hwndHost, 0, 0, 10, 10);
    }
};

TEST_F(Kind, TrackBarByClassNameAndInkMeterForEverythingElse)
{
    HWND hwndTrack = CreateControl(QV_TRACKBAR_CLASS, 0, 0, 100, 30);
    HWND hwndInk = CreateControl(QV_INKMETER_CLASS, 0, 40, 30, 60);
    ASSERT_NE(hwndTrack, nullptr);
    ASSERT_NE(hwndInk, nullptr);
    HWND hwndGone = CreateOwn("QvGoneSoon");
    DestroyWindow(hwndGone);
    struct {
        const char *pszWhat;
        HWND hwnd;
        int nKind;
    } const cases[] = {
        {"track bar", hwndTrack, KIND_TRACKBAR},
        {"ink meter", hwndInk, KIND_INKMETER},
        {"host window", m_hwndHost, KIND_INKMETER},
        {"a prefix of the name", CreateOwn("QVTrackBarLI"), KIND_INKMETER},
        {"the name and more", CreateOwn("QVTrackBarLIB2"), KIND_INKMETER},
        {"a long name that starts alike", CreateOwn("QVTrackBarLIBWithALongTail"), KIND_INKMETER},
        {"destroyed window", hwndGone, KIND_INKMETER},
        {"no window", NULL, KIND_INKMETER},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetControlKind(c.hwnd), c.nKind) << c.pszWhat;
}

TEST_F(Kind, PaintControlCallsThePainterOfTheKind)
{
    HWND hwndTrack = CreateControl(QV_TRACKBAR_CLASS, 0, 0, 100, 30);
    HWND hwndInk = CreateControl(QV_INKMETER_CLASS, 0, 40, 30, 60);
    HWND hwndOther = CreateOwn("QvOtherClass");
    g_painted.clear();
    HDC hdc = GetDC(m_hwndHost);
    PaintControl(hwndTrack, hdc);
    PaintControl(hwndInk, hdc);
    PaintControl(hwndOther, hdc);
    ReleaseDC(m_hwndHost, hdc);
    std::vector<std::pair<HWND, int>> expected = {
        {hwndTrack, KIND_TRACKBAR}, {hwndInk, KIND_INKMETER}, {hwndOther, KIND_INKMETER}};
    EXPECT_EQ(g_painted, expected);
}

}  // namespace
