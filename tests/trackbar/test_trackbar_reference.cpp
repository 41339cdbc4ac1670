// Whole pictures of a few typical track bars, compared pixel for pixel with the reference
// PNGs in tests/trackbar/reference on both targets. QV_UPDATE_REFERENCES=1 in the
// environment writes the pictures there instead (then look at them before committing).
#include <cstdlib>
#include <functional>
#include <string>

#include "picture.h"
#include "tbfixture.h"

namespace {

struct ReferenceCase {
    const char *name;
    int cx, cy;
    LPARAM range;
    int bTicks, nFreq;
    LPARAM mark;  // 0: none
    LPARAM pos;
    enum { PLAIN, FOCUS, FOCUS_PRESSED, DISABLED } state;
};

const ReferenceCase kReferences[] = {
    {"large-ticks-mark", 129, 30, MAKELPARAM(0, 10), 1, 1, 7, 3, ReferenceCase::PLAIN},
    {"large-focus-pressed", 129, 30, MAKELPARAM(0, 100), 1, 10, 0, 40, ReferenceCase::FOCUS_PRESSED},
    {"small-disabled", 129, 22, MAKELPARAM(5, 25), 1, 5, 0, 15, ReferenceCase::DISABLED},
    {"spare-pixel-at-maximum", 124, 30, MAKELPARAM(0, 3), 1, 1, 0, 3, ReferenceCase::PLAIN},
    {"compressed-focus", 201, 22, MAKELPARAM(0, 1000), 1, 50, 500, 1000, ReferenceCase::FOCUS},
};

std::string ReferencePath(const char *name)
{
    return std::string(QV_TRACKBAR_REFERENCE_DIR) + "/" + name + ".png";
}

TEST_F(TrackBarTest, WholePicturesMatchReferences)
{
    const bool bUpdate = getenv("QV_UPDATE_REFERENCES") != nullptr;
    for (const ReferenceCase &c : kReferences) {
        SCOPED_TRACE(c.name);
        HWND hwnd = Create(c.cx, c.cy);
        Cmd(hwnd, TBC_SETRANGE, c.range);
        Cmd(hwnd, TBC_SETTICKS, c.bTicks);
        Cmd(hwnd, TBC_SETTICKFREQ, c.nFreq);
        if (c.mark) {
            EXPECT_EQ(Cmd(hwnd, TBC_SETMARK, c.mark), 1);
        }
        Cmd(hwnd, TBC_SETPOS, c.pos);
        if (c.state != ReferenceCase::PLAIN && c.state != ReferenceCase::DISABLED)
            SetFocus(hwnd);
        if (c.state == ReferenceCase::DISABLED)
            EnableWindow(hwnd, FALSE);
        PumpMessages();
        if (c.state == ReferenceCase::FOCUS_PRESSED) {
            int x = Rec(hwnd)->xThumb;
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
        }
        Picture actual;
        HDC hdc = GetDC(hwnd);
        ASSERT_TRUE(CapturePicture(hdc, 0, 0, c.cx, c.cy, actual));
        ReleaseDC(hwnd, hdc);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        DestroyWindow(hwnd);

        if (bUpdate) {
            EXPECT_TRUE(WritePicturePng(ReferencePath(c.name), actual)) << ReferencePath(c.name);
            continue;
        }
        Picture expected;
        ASSERT_TRUE(ReadPicturePng(ReferencePath(c.name), expected)) << "cannot read " << ReferencePath(c.name);
        bool bSame = expected.cx == actual.cx && expected.cy == actual.cy && expected.px == actual.px;
        if (!bSame) {
            std::string where = "size differs";
            for (int y = 0; expected.cx == actual.cx && expected.cy == actual.cy && y < actual.cy; y++) {
                for (int x = 0; x < actual.cx; x++) {
                    if (actual.At(x, y) != expected.At(x, y)) {
                        char sz[96];
                        snprintf(sz, sizeof sz, "first difference at (%d, %d): %06x, expected %06x", x, y,
                                 (unsigned)actual.At(x, y), (unsigned)expected.At(x, y));
                        where = sz;
                        y = actual.cy;
                        break;
                    }
                }
            }
            ADD_FAILURE() << where << "; pictures in " << DumpPictures(std::string("trackbar-") + c.name, actual, &expected);
        }
    }
}

}  // namespace
