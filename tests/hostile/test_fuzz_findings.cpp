// Inputs the fuzzer (fuzz/) and the soak (tests/soak) found faults with, as small host
// sequences.
#include <gtest/gtest.h>

#include <climits>

#include "hostile_fixture.h"
#include "inkmeter.h"
#include "player.h"
#include "trackbar.h"
#ifndef _WIN32
#include <qvplat.h>
#endif

namespace {

class FuzzFindingsTest : public HostileTest {};

// The scaled column's height percentage (block word 66) is the host's word, used unchecked:
// 1358954596 % of the available height overflowed the 32-bit product (UndefinedBehavior-
// Sanitizer natively). Any percentage paints, in every size, and leaves no GDI object behind.
TEST_F(FuzzFindingsTest, HugeHeightPercentagePaints)
{
    const int pcts[] = {1358954596, -1358954596, INT_MAX, INT_MIN, 100000, -100000};
    const SIZE sizes[] = {{40, 80}, {7, 2000}, {300, 30}};
#ifndef _WIN32
    UINT nObjects = QvGdiObjectCount();
#endif
    for (const SIZE &sz : sizes) {
        for (int pct : pcts) {
            SCOPED_TRACE(testing::Message() << sz.cx << " x " << sz.cy << ", " << pct << " %");
            HWND hwnd = CreateControl(QV_INKMETER_CLASS, 5, 5, sz.cx, sz.cy);
            InkMeterParams block;
            ZeroMemory(&block, sizeof block);
            block.anInk[0] = 2;
            block.nSlot = 2;
            block.nHeightPct = pct;
            for (int align = 0; align <= 1; align++) {
                block.nOption1 = align;
                SendMessageA(hwnd, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);
                block.anInk[2] = 60;
                SendMessageA(hwnd, WM_USER, IMC_SLOT_LOW, (LPARAM)&block);
                UpdateWindow(m_hwndHost);
                EXPECT_TRUE(GetUpdateRect(hwnd, NULL, FALSE) == FALSE) << "painted";
            }
            DestroyWindow(hwnd);
            PumpMessages();
        }
    }
#ifndef _WIN32
    EXPECT_EQ(QvGdiObjectCount(), nObjects);
#endif
}

// Two track bars that both hold an arrow key's guard (a key-down without its key-up): when
// the focus moves from one to the other, each took it back in its WM_KILLFOCUS, without end
// (a stack overflow natively). One bounce happens; then the focus stays where it went. The bar
// that let the focus go drops its guard, so that its next WM_SETFOCUS is not swallowed (else
// it would hold the focus without its focus rectangle). After every focus change the record's
// focus flag and the dotted rectangle agree with GetFocus.
TEST_F(FuzzFindingsTest, TwoGuardedTrackBarsDoNotBounceTheFocusForEver)
{
    HWND hwndA = CreateControl(QV_TRACKBAR_CLASS, 10, 10, 151, 30);
    HWND hwndB = CreateControl(QV_TRACKBAR_CLASS, 10, 50, 151, 30);
    auto ExpectFocusShown = [&](const char *what) {
        SCOPED_TRACE(what);
        PumpMessages();
        for (HWND hwnd : {hwndA, hwndB}) {
            bool bHasFocus = GetFocus() == hwnd;
            EXPECT_EQ(((const TrackBarData *)GetWindowLongPtrA(hwnd, 0))->bFocus, bHasFocus ? 1 : 0)
                << (hwnd == hwndA ? "A" : "B");
            // The focus rectangle inverts the top-left pixel (odd width: the same phase on
            // both targets); the background there is RGB(0, 128, 128).
            EXPECT_EQ(WindowPixel(hwnd, 0, 0) != RGB(0, 128, 128), bHasFocus) << (hwnd == hwndA ? "A" : "B");
        }
    };
    SetFocus(hwndA);
    SendMessageA(hwndA, WM_KEYDOWN, VK_RIGHT, KEY_FIRST);
    SendMessageA(hwndB, WM_KEYDOWN, VK_RIGHT, KEY_FIRST);
    SetFocus(hwndB);
    HWND hwndFocus = GetFocus();
    EXPECT_TRUE(hwndFocus == hwndA || hwndFocus == hwndB);
    ExpectFocusShown("after the bounce");
    SetFocus(m_hwndHost);
    ExpectFocusShown("on the host");
    SetFocus(hwndA);
    EXPECT_TRUE(GetFocus() == hwndA || GetFocus() == hwndB);
    ExpectFocusShown("on A");
    SetFocus(hwndB);
    EXPECT_EQ(GetFocus(), hwndB);
    ExpectFocusShown("on B");
    DestroyWindow(hwndA);
    DestroyWindow(hwndB);
}

// A host may hand over its block at any address, and only as long as the code needs it: the
// ink meter read the block through pointers to words, and a block one to three bytes off a
// word (inside a host's packed record) was undefined behaviour (reported by UndefinedBehavior-
// Sanitizer in the fuzzer's first seconds). Every code, given its words in a read-only block
// off a word that ends right after them at a page that cannot be read, leaves the control as
// the same words in an ordinary block do.
TEST_F(FuzzFindingsTest, BlocksOffAWordShortAndReadOnlyReadAsOrdinaryOnes)
{
    const size_t kPage = 4096;
    BYTE *pPages = (BYTE *)VirtualAlloc(NULL, 2 * kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(pPages, nullptr);
    DWORD dwOld;
    ASSERT_TRUE(VirtualProtect(pPages + kPage, kPage, PAGE_NOACCESS, &dwOld));
    InkMeterParams block;
    for (int i = 0; i < FUZZ_BLOCK_WORDS; i++)
        ((INT *)&block)[i] = (i * 7 + 3) % 101;
    block.anInk[0] = 3;
    block.hInstRes = 0;
    block.nSlot = 5;
    block.nHeightPct = 80;
    block.nOption1 = 1;
    block.nOption2 = 42;
    for (UINT code = 0; code <= IMC_LAST + 1; code++) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        HWND hwndA = CreateControl("QVInkMeterLIB", 5, 5, 40, 80);
        HWND hwndB = CreateControl("QVInkMeterLIB", 50, 5, 40, 80);
        for (HWND hwnd : {hwndA, hwndB})
            SendMessageA(hwnd, WM_USER, IMC_SLOT_SETUP, (LPARAM)&block);  // the slot codes' slot
        unsigned nWords = FuzzBlockWordsRead(code);
        unsigned nOff = 1 + code % 3;
        BYTE *p = pPages + kPage - 4 * nWords - (4 - nOff);
        ASSERT_TRUE(VirtualProtect(pPages, kPage, PAGE_READWRITE, &dwOld));
        memcpy(p, &block, 4 * nWords);
        ASSERT_TRUE(VirtualProtect(pPages, kPage, PAGE_READONLY, &dwOld));
        SendMessageA(hwndA, WM_USER, code, (LPARAM)&block);
        SendMessageA(hwndB, WM_USER, code, (LPARAM)p);
        const InkMeterData *a = (const InkMeterData *)GetWindowLongPtrA(hwndA, 0);
        const InkMeterData *b = (const InkMeterData *)GetWindowLongPtrA(hwndB, 0);
        EXPECT_EQ(memcmp(a->anInk, b->anInk, sizeof a->anInk), 0);
        EXPECT_EQ(a->nDispCode, b->nDispCode);
        EXPECT_EQ(a->hInstRes, b->hInstRes);
        EXPECT_EQ(a->nSlot, b->nSlot);
        EXPECT_EQ(a->nHeightPct, b->nHeightPct);
        EXPECT_EQ(a->bAlignBottom, b->bAlignBottom);
        EXPECT_EQ(a->nCtrlId, b->nCtrlId);
        EXPECT_EQ(a->bShowLabel, b->bShowLabel);
        EXPECT_EQ(a->bOverlayOn, b->bOverlayOn);
        EXPECT_EQ(a->bOverlayEmpty, b->bOverlayEmpty);
        EXPECT_EQ(a->bOpaque, b->bOpaque);
        EXPECT_EQ(a->crBack, b->crBack);
        UpdateWindow(m_hwndHost);
        DestroyWindow(hwndA);
        DestroyWindow(hwndB);
    }
    VirtualFree(pPages, 0, MEM_RELEASE);
}

}  // namespace
