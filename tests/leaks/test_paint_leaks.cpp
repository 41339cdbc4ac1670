// 100,000 paints (natively) spread over every ink meter display code in its enabled,
// disabled and opaque forms and over the track bar's states, painted round after round.
// Natively the GDI object count must end where it started; under Wine, whose GetGuiResources
// gives 0, a leak would fill the handle table and later paints would fail, so every state's
// last picture must equal its first. LeakSanitizer checks the heap at exit (asan build).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gdiobjects.h"
#include "inkmeter.h"
#include "picture.h"
#include "testlib.h"
#include "trackbar.h"
#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

#if defined(_WIN32)
// Under Wine a paint costs far more than natively: 5,000 here, the long run in scripts/soak.
const int TOTAL_PAINTS = 5000;
#elif defined(__SANITIZE_ADDRESS__)
// The sanitized build paints about 15 times slower; LeakSanitizer needs no more paints than
// these to see a block that a paint leaves behind.
const int TOTAL_PAINTS = 10000;
#else
const int TOTAL_PAINTS = 100000;
#endif

struct State {
    std::string name;
    HWND hwnd;
    std::function<void(HWND)> setup;
};

class PaintLeakTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        HostOptions opt;
        opt.cx = 200;
        opt.cy = 120;
        RecreateHost(opt);
    }

    // One control per state, so that a state is set once and painted many times.
    HWND Make(const char *pszClass, int cx, int cy)
    {
        return CreateControl(pszClass, 10, 10, cx, cy);
    }
};

// Shows the one control, lets the parent erase under it and the control paint on top (every
// other control is hidden), and reads the picture back from the screen.
uint64_t PaintAndHash(HWND hwnd)
{
    HWND hwndParent = GetParent(hwnd);
    ShowWindow(hwnd, SW_SHOWNA);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(NULL, hwndParent, (POINT *)&rc, 2);
    RedrawWindow(hwndParent, &rc, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC hdc = GetDC(hwnd);
    Picture pic;
    bool bOk = CapturePicture(hdc, 0, 0, rc.right - rc.left, rc.bottom - rc.top, pic);
    ReleaseDC(hwnd, hdc);
    ShowWindow(hwnd, SW_HIDE);
    PumpMessages();
    return bOk ? HashPicture(pic) : 0;
}

TEST_F(PaintLeakTest, ManyPaintsOfEveryStateLeaveNothingBehind)
{
    std::vector<State> states;
    InkMeterParams block;
    ZeroMemory(&block, sizeof block);
    for (int code = 0; code <= 34; code++) {
        for (int variant = 0; variant < 3; variant++) {
            static const char *const VARIANTS[] = {"enabled", "disabled", "opaque"};
            State s;
            s.name = "ink meter code " + std::to_string(code) + ", " + VARIANTS[variant];
            s.setup = [code, variant, &block](HWND hwnd) {
                ZeroMemory(&block, sizeof block);
                block.anInk[0] = code >= 5 && code <= 8 ? 4 + code % 4 : code == 20 ? 7 : 3;
                block.anInk[1] = 0;  // no overlay module: the pictures are left out
                block.nSlot = 3;
                block.nHeightPct = 80;
                block.nOption1 = 1;  // overlay on, label shown
                block.nOption2 = -1;
                if (variant == 2) {
                    block.anInk[0] = RGB(255, 255, 255);
                    SendMessageA(hwnd, WM_USER, IMC_SET_BACKCOLOR, (LPARAM)&block);
                    block.anInk[0] = 3;
                }
                int setup = code >= 28 && code <= 33 ? IMC_TANK_SETUP : IMC_SLOT_SETUP;
                SendMessageA(hwnd, WM_USER, setup, (LPARAM)&block);
                for (int i = 1; i <= 14; i++)
                    block.anInk[i] = 7 * i;
                SendMessageA(hwnd, WM_USER, code, (LPARAM)&block);
                if (variant == 1)
                    SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
            };
            s.hwnd = nullptr;
            states.push_back(s);
        }
    }
    struct TrackState {
        const char *pszName;
        int cy;
        std::function<void(HWND)> setup;
    };
    const TrackState tracks[] = {
        {"track bar large, plain", 30, [](HWND) {}},
        {"track bar small, ticks and mark", 20, [](HWND h) {
             SendMessageA(h, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 20));
             SendMessageA(h, WM_USER, TBC_SETTICKS, 1);
             SendMessageA(h, WM_USER, TBC_SETTICKFREQ, 2);
             SendMessageA(h, WM_USER, TBC_SETMARK, 15);
             SendMessageA(h, WM_USER, TBC_SETPOS, 7);
         }},
        {"track bar large, compressed, disabled", 30, [](HWND h) {
             SendMessageA(h, WM_USER, TBC_SETRANGEMAX, 5000);
             SendMessageA(h, WM_USER, TBC_SETPOS, 2500);
             SendMessageA(h, WM_ENABLE, FALSE, 0);
         }},
        {"track bar large, pressed thumb and focus", 30, [](HWND h) {
             SendMessageA(h, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 10));
             SendMessageA(h, WM_USER, TBC_SETTICKS, 1);
             // The pressed look and the focus rectangle, without holding the capture or the
             // focus (the other controls' hiding would move it).
             TrackBarData *ptb = (TrackBarData *)GetWindowLongPtrA(h, 0);
             ptb->bDragging = TRUE;
             ptb->bFocus = TRUE;
         }},
    };
    for (const TrackState &t : tracks) {
        State s;
        s.name = t.pszName;
        int cy = t.cy;
        auto setup = t.setup;
        s.setup = [setup](HWND h) { setup(h); };
        s.hwnd = (HWND)(INT_PTR)cy;  // the height, until the window exists
        states.push_back(s);
    }

    for (State &s : states) {
        bool bTrack = s.name.compare(0, 5, "track") == 0;
        int cy = bTrack ? (int)(INT_PTR)s.hwnd : 64;
        s.hwnd = Make(bTrack ? QV_TRACKBAR_CLASS : QV_INKMETER_CLASS, bTrack ? 120 : 36, cy);
        ASSERT_NE(s.hwnd, nullptr) << s.name;
        ShowWindow(s.hwnd, SW_HIDE);
        s.setup(s.hwnd);
    }
    PumpMessages();

    std::vector<uint64_t> first;
    for (State &s : states)
        first.push_back(PaintAndHash(s.hwnd));
#ifndef _WIN32
    UINT nObjects = QvGdiObjectCount();
#endif
    int nRounds = TOTAL_PAINTS / (int)states.size();
    for (int round = 0; round < nRounds; round++) {
        for (State &s : states) {
            InvalidateRect(s.hwnd, NULL, FALSE);
            SendMessageA(s.hwnd, WM_PAINT, 0, 0);
        }
    }
#ifndef _WIN32
    EXPECT_EQ(QvGdiObjectCount(), nObjects) << nRounds * states.size() << " paints";
#endif
    for (size_t i = 0; i < states.size(); i++) {
        EXPECT_NE(first[i], 0u) << states[i].name << ": picture read back";
        EXPECT_EQ(PaintAndHash(states[i].hwnd), first[i]) << states[i].name;
    }
    for (State &s : states) {
        if (s.name.compare(0, 5, "track") == 0)
            ((TrackBarData *)GetWindowLongPtrA(s.hwnd, 0))->bDragging = FALSE;
        DestroyWindow(s.hwnd);
    }
}

// A paint keeps only the control's pictures, each a bitmap and its DC: the ink meter's picture
// and, when it copies transparently, its copy of the screen under it; the track bar's
// picture, and for a dithered thumb its checker brushes, one per parity of the thumb's place.
// A paint at another size makes the pictures again instead of adding to them, and the
// control's destruction frees them with the rest. A transparent ink meter, an opaque one, a
// track bar and a disabled one, each painted at two sizes (the disabled one with its thumb
// on ten neighbouring values, some of them on each parity). A first round before counting:
// Wine keeps DCs for painting in a cache of its own.
TEST_F(PaintLeakTest, APaintKeepsOnlyTheControlsPictures)
{
    auto Make = [this](int nVariant) {
        BOOL bMeter = nVariant < 2;
        HWND hwnd = CreateControl(bMeter ? QV_INKMETER_CLASS : QV_TRACKBAR_CLASS, 10, 10, bMeter ? 40 : 120,
                                  bMeter ? 64 : 30);
        if (bMeter) {
            InkMeterParams block;
            ZeroMemory(&block, sizeof block);
            block.anInk[0] = 3;
            block.nSlot = 3;
            block.nHeightPct = 100;
            block.nOption2 = -1;
            SendMessageA(hwnd, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);
            block.anInk[3] = 50;
            SendMessageA(hwnd, WM_USER, IMC_SLOT_LEVEL, (LPARAM)&block);
            if (nVariant == 1) {  // opaque: no transparent copy
                block.anInk[0] = RGB(255, 255, 255);
                SendMessageA(hwnd, WM_USER, IMC_SET_BACKCOLOR, (LPARAM)&block);
            }
        }
        if (nVariant == 3) {
            SendMessageA(hwnd, WM_USER, TBC_SETRANGE, MAKELPARAM(0, 100));
            EnableWindow(hwnd, FALSE);
        }
        return hwnd;
    };
    auto PaintAtTwoSizes = [this](HWND hwnd) {
        UpdateWindow(m_hwndHost);
        SetWindowPos(hwnd, NULL, 0, 0, 50, 70, SWP_NOMOVE | SWP_NOZORDER);
        UpdateWindow(m_hwndHost);
        InvalidateRect(hwnd, NULL, FALSE);
        UpdateWindow(hwnd);
        if (!IsWindowEnabled(hwnd)) {
            for (int nPos = 0; nPos < 10; nPos++) {
                SendMessageA(hwnd, WM_USER, TBC_SETPOS, nPos);
                UpdateWindow(hwnd);
            }
        }
        PumpMessages();
    };
    const int anKept[4] = {4, 2, 2, 4};  // objects: two pictures, one, one, one and two brushes
    for (int nVariant = 0; nVariant < 4; nVariant++) {
        HWND hwnd = Make(nVariant);
        PaintAtTwoSizes(hwnd);
        DestroyWindow(hwnd);
        PumpMessages();
    }
    for (int nVariant = 0; nVariant < 4; nVariant++) {
        HWND hwnd = Make(nVariant);
        GdiObjectCounter objects;  // after the creation: the ink meter's palette lives with it
        PaintAtTwoSizes(hwnd);
        EXPECT_EQ(objects.Leaked(), anKept[nVariant]) << "variant " << nVariant;
        DestroyWindow(hwnd);
        PumpMessages();
    }
    for (int nVariant = 0; nVariant < 4; nVariant++) {
        GdiObjectCounter objects;
        HWND hwnd = Make(nVariant);
        PaintAtTwoSizes(hwnd);
        DestroyWindow(hwnd);
        PumpMessages();
        EXPECT_EQ(objects.Leaked(), 0) << "variant " << nVariant << " destroyed";
    }
    // An empty window has no picture to compose in: its paint runs on a bare memory DC, which
    // must go as well.
    for (const char *pszClass : {QV_INKMETER_CLASS, QV_TRACKBAR_CLASS}) {
        HWND hwnd = CreateControl(pszClass, 10, 10, 0, 0);
        GdiObjectCounter objects;
        for (int i = 0; i < 2; i++)
            SendMessageA(hwnd, WM_PAINT, 0, 0);
        EXPECT_EQ(objects.Leaked(), 0) << pszClass << " of 0 x 0";
        DestroyWindow(hwnd);
        PumpMessages();
    }
}

}  // namespace
