// The overlay and label as the control paints them, in a 70 x 100 control whose module holds
// 32 x 32 first candidates (u = 11, A = 0, 0, 70, 98). Each expected picture is the same
// gauge painted by a code without overlay, with the host's picture copied through its mask
// and the label strip laid over it. Also: no GDI object outlives a paint.
#include <vector>

#include "overlay_fixture.h"

namespace overlay_test {
namespace {

const int kInk = 2;   // cyan
const int kSlot = 3;  // the slot the slot and tank codes show

class OverlayPaint : public inkmeter_test::InkMeterTest {
protected:
    InkMeterParams Block() const
    {
        InkMeterParams b;
        memset(&b, 0, sizeof b);
        return b;
    }
    // A single ink (codes 9 to 12) with the level in its slot, from the module hRes as a host
    // names it on every target: in full by QVIMM_SETMODULE, then in the setup's word.
    void InkSetup(HMODULE hRes)
    {
        QvInkMeterSetModule(hwndMeter, hRes);
        InkSetupWord(hRes);
    }
    void InkSetupWord(HMODULE hRes)
    {
        InkMeterParams b = Block();
        b.anInk[0] = kInk;
        b.anInk[1] = (INT)QvModuleWord(hRes);
        Send(IMC_INK_SETUP, &b);
    }
    void InkCode(int code, int level)
    {
        InkMeterParams b = Block();
        b.anInk[kInk] = level;
        Send(code, &b);
    }
    // A slot column (code 13) or tank (28) of nHeightPct percent.
    void SlotSetup(int code, HMODULE hRes, int heightPct, int alignBottom)
    {
        QvInkMeterSetModule(hwndMeter, hRes);
        InkMeterParams b = Block();
        b.anInk[0] = kInk;
        b.hInstRes = QvModuleWord(hRes);
        b.nSlot = kSlot;
        b.nHeightPct = heightPct;
        b.nOption1 = alignBottom;
        b.nOption2 = -1;
        Send(code, &b);
    }
    void SlotCode(int code, int level, int option1 = 1)
    {
        InkMeterParams b = Block();
        b.anInk[kSlot] = level;
        b.nOption1 = option1;
        Send(code, &b);
    }
    // The first example's gauge (low ink, level 10) painted by the level code and then by the
    // low code, after the setup: the low code must show the example's picture and label, or,
    // without bPictures, the gauge alone.
    void ExpectLowInkPicture(bool bPictures);
    // The masked copy of picture nId at (x, y) over `gauge`.
    static Pixels WithPicture(Pixels gauge, int nId, int x, int y)
    {
        Compose(gauge, LoadPicture(OverlayModule(), nId),
                LoadPicture(OverlayModule(), nId + IDB_OVERLAY_MASK), x, y, 32);
        return gauge;
    }
};

const int L = IDB_OVERLAY_LOW, E = IDB_OVERLAY_EMPTY;

// One example: the setup, the code without overlay that paints the gauge alone, the overlay
// code at the same level, and where picture and label must land.
struct Example {
    const char *name;
    int cx, cy;
    int setup;  // IMC_INK_SETUP, IMC_SLOT_SETUP or IMC_TANK_SETUP
    int heightPct, alignBottom;
    int gaugeCode, code, level;
    int yLevel, placement;
    int id, x, y;           // the picture
    const char *label;      // NULL: no label
    int form, xLabel, yLabel, cxLabel;
};

const Example kExamples[] = {
    // Code 11 at level 10 (yLevel 89): case 0; the picture under the label at (36, 33), the
    // narrow strip, 51 pixels wide, at (7, 18).
    {"low ink above the level", 70, 100, IMC_INK_SETUP, 0, 0, IMC_INK_LEVEL, IMC_INK_LOW, 10,
     89, 0, L, 36, 33, "10%", LABEL_NARROW, 7, 18, 51},
    // Level 100 (yLevel 16): no strategy finds room; the fallback puts the picture at (36, 33)
    // (case 33, result 1) and no label is drawn.
    {"full gauge falls back", 70, 100, IMC_INK_SETUP, 0, 0, IMC_INK_LEVEL, IMC_INK_LOW, 100,
     16, 33, L, 36, 33, NULL, 0, 0, 0, 0},
    // Code 15, half height, full (P = 5, 16, 68, 56): case 16; the picture at (36, 33) and the
    // wide strip under it at (0, 65).
    {"short slot, label under the picture", 70, 100, IMC_SLOT_SETUP, 50, 0, IMC_SLOT_LEVEL,
     IMC_SLOT_LOW, 100, 16, 16, L, 36, 33, "100%", LABEL_WIDE, 0, 65, 70},
    // Code 16 in the same gauge: picture 15001 at (36, 18), no label. Code 16 empties the
    // slot, so the level line lies at 57 and case 0 places it (with the level line at 16, as
    // a record can have it, it is case 13 at the same point; see the placement cases).
    {"short slot, empty", 70, 100, IMC_SLOT_SETUP, 50, 0, IMC_SLOT_LEVEL, IMC_SLOT_EMPTY, 0,
     57, 0, E, 36, 18, NULL, 0, 0, 0, 0},
    // Code 15 with the half-height gauge at the bottom (cyFree 41, P = 5, 57, 68, 97): case
    // 23; the picture at the window's bottom (36, 66), the wide strip in the free height at
    // (0, 18).
    {"bottom slot, label above", 70, 100, IMC_SLOT_SETUP, 50, 1, IMC_SLOT_LEVEL, IMC_SLOT_LOW,
     100, 57, 23, L, 36, 66, "100%", LABEL_WIDE, 0, 18, 70},
    // A full tank of 70 x 50 (u = 0, P = the client rectangle): only the fallback has room,
    // with the picture at A.top + 15 (case 34) at the right edge.
    {"tank falls back below the top", 70, 50, IMC_TANK_SETUP, 100, 0, IMC_TANK_LEVEL,
     IMC_TANK_LOW, 100, 0, 34, L, 38, 15, NULL, 0, 0, 0, 0},
};

void OverlayPaint::ExpectLowInkPicture(bool bPictures)
{
    const Example &c = kExamples[0];
    InkCode(c.gaugeCode, c.level);
    Pixels gauge = Paint();
    InkCode(c.code, c.level);
    Pixels expected = gauge;
    if (bPictures) {
        expected = WithPicture(gauge, c.id, c.x, c.y);
        Paste(expected, RenderLabel(c.label, c.cxLabel, 9, c.form), c.xLabel, c.yLabel);
    }
    EXPECT_TRUE(SamePixels(expected, Paint()));
}

TEST_F(OverlayPaint, Examples)
{
    for (const Example &c : kExamples) {
        SCOPED_TRACE(c.name);
        Create(c.cx, c.cy);
        bool bInk = c.setup == IMC_INK_SETUP;
        if (bInk)
            InkSetup(OverlayModule());
        else
            SlotSetup(c.setup, OverlayModule(), c.heightPct, c.alignBottom);
        auto send = [&](int code) { bInk ? InkCode(code, c.level) : SlotCode(code, c.level); };
        send(c.gaugeCode);
        Pixels gauge = Paint();
        send(c.code);
        Pixels p = Paint();
        EXPECT_EQ(Record().yLevel, c.yLevel);
        EXPECT_EQ(Record().nPlacement, c.placement);
        Pixels expected = WithPicture(gauge, c.id, c.x, c.y);
        if (c.label) {
            EXPECT_EQ(Record().yLabel, c.yLabel);
            Paste(expected, RenderLabel(c.label, c.cxLabel, 9, c.form), c.xLabel, c.yLabel);
        }
        EXPECT_TRUE(SamePixels(expected, p));
        TearDown();
    }
}

// A module without the pictures, or a disabled control: the low code paints exactly what the
// same gauge without overlay paints: no picture, no label.
TEST_F(OverlayPaint, NothingWithoutPicturesOrWhenDisabled)
{
    {
        SCOPED_TRACE("no pictures");
        Create(70, 100);
        InkSetup(NoPicturesModule());
        InkCode(IMC_INK_LEVEL, 10);
        Pixels gauge = Paint();
        InkCode(IMC_INK_LOW, 10);
        EXPECT_TRUE(SamePixels(gauge, Paint()));
        TearDown();
    }
    // Disabling zeroes the levels; each control is disabled after its command, since every
    // command enables it again.
    Pixels disabled[2];
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k == 0 ? "disabled low ink" : "disabled ink level");
        Create(70, 100);
        InkSetup(OverlayModule());
        InkCode(k == 0 ? IMC_INK_LOW : IMC_INK_LEVEL, 10);
        EnableWindow(hwndMeter, FALSE);
        disabled[k] = Paint();
        EXPECT_EQ(Record().bEnabled, 0);
        EXPECT_EQ(Record().nOverlayId, 0);
        TearDown();
    }
    EXPECT_TRUE(SamePixels(disabled[1], disabled[0]));
}

// The module of the pictures as a 64-bit host names it: its handle may lie above 4 GB, beyond
// the block's 32-bit words, so QVIMM_SETMODULE hands it over in full and a setup word carrying
// its low half names it again, whichever comes first. qvoverlay loads above 4 GB under the
// 64-bit Windows loader, qvlowpics below everywhere. A word alone names the module of its
// value: the pictures show only where the handle fits in it.
TEST_F(OverlayPaint, ModuleHandleInFullAboveAndBelow4GB)
{
    const unsigned long long k4GB = 0x100000000ull;
#ifdef _WIN64
    EXPECT_GE((unsigned long long)(UINT_PTR)OverlayModule(), k4GB);
#else
    EXPECT_LT((unsigned long long)(UINT_PTR)OverlayModule(), k4GB);
#endif
    EXPECT_LT((unsigned long long)(UINT_PTR)LowPicturesModule(), k4GB);
    enum Order { MESSAGE_FIRST, WORD_FIRST, OTHER_WORD_THEN_BACK, WORD_ONLY };
    const char *kOrders[] = {"message, then the word", "word, then the message",
                             "message, another module's word, the word again", "word alone"};
    const Example &c = kExamples[0];  // low ink above the level: picture and narrow label
    for (HMODULE hRes : {OverlayModule(), LowPicturesModule()}) {
        for (int order = MESSAGE_FIRST; order <= WORD_ONLY; order++) {
            SCOPED_TRACE(testing::Message() << kOrders[order] << ", module at " << (void *)hRes);
            Create(c.cx, c.cy);
            if (order == MESSAGE_FIRST)
                InkSetup(hRes);
            if (order == WORD_FIRST || order == WORD_ONLY)
                InkSetupWord(hRes);
            if (order == WORD_FIRST) {
                EXPECT_EQ(QvInkMeterSetModule(hwndMeter, hRes), TRUE);
            }
            if (order == OTHER_WORD_THEN_BACK) {
                InkSetup(hRes);
                InkSetupWord(NoPicturesModule());
                InkSetupWord(hRes);
            }
            bool bFits = (unsigned long long)(UINT_PTR)hRes < k4GB;
            bool bPictures = order != WORD_ONLY || bFits;
            if (bPictures) {
                EXPECT_EQ(Record().hInstRes, hRes);
            }
            ExpectLowInkPicture(bPictures);
            TearDown();
        }
    }
}

// Two loaded modules whose handles share their low 32 bits, qvlowpics at 0x30000000 and
// qvtwinnopics (no pictures) at 0x130000000, which only a 64-bit process can hold: the block's
// word alone names the module of its value, and after QVIMM_SETMODULE it names the module the
// message gave, whichever of the two that is.
TEST_F(OverlayPaint, ModulesSharingTheLowHalfAreToldApartByTheMessage)
{
#ifdef _WIN64
    HMODULE hTwin = LoadLibraryA("qvtwinnopics.dll");
    ASSERT_NE(hTwin, nullptr);
#else
    GTEST_SKIP() << "only a 64-bit process has modules above 4 GB";
    HMODULE hTwin = NULL;
#endif
    HMODULE hLow = LowPicturesModule();
    ASSERT_NE(hTwin, hLow);
    ASSERT_EQ(QvModuleWord(hTwin), QvModuleWord(hLow));
    struct Case {
        const char *name;
        HMODULE hMessage;  // NULL: no message
        bool bPictures;
    } cases[] = {{"word alone", NULL, true}, {"message naming the twin", hTwin, false},
                 {"message naming qvlowpics", hLow, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Create(70, 100);
        if (c.hMessage)
            QvInkMeterSetModule(hwndMeter, c.hMessage);
        InkSetupWord(hLow);
        EXPECT_EQ(Record().hInstRes, c.hMessage ? c.hMessage : hLow);
        ExpectLowInkPicture(c.bPictures);
        TearDown();
    }
#ifdef _WIN64
    FreeLibrary(hTwin);
#endif
}

// A module at a multiple of 4 GB (qvzeropics at 8 GB) has the word 0, which otherwise names no
// module: after QVIMM_SETMODULE it names that module, without the message none.
TEST_F(OverlayPaint, ModuleWhoseLowHalfIsZero)
{
#ifdef _WIN64
    HMODULE hZero = LoadLibraryA("qvzeropics.dll");
    ASSERT_NE(hZero, nullptr);
#else
    GTEST_SKIP() << "only a 64-bit process has modules above 4 GB";
    HMODULE hZero = NULL;
#endif
    ASSERT_EQ(QvModuleWord(hZero), 0u);
    for (bool bMessage : {false, true}) {
        SCOPED_TRACE(bMessage ? "with the message" : "word alone");
        Create(70, 100);
        if (bMessage)
            QvInkMeterSetModule(hwndMeter, hZero);
        InkSetupWord(hZero);
        EXPECT_EQ(Record().hInstRes, bMessage ? hZero : NULL);
        ExpectLowInkPicture(bMessage);
        TearDown();
    }
#ifdef _WIN64
    FreeLibrary(hZero);
#endif
}

// 1,000 paints each of two controls, one with the picture and the narrow label, one with the
// wide label, and 250 each of a full gauge (the fallback, after every selection and strategy
// has loaded and measured its candidates) and of a module without the pictures, leave no GDI
// object behind, and the last pictures equal the first.
TEST_F(OverlayPaint, NoGdiObjectOutlivesAPaint)
{
    struct Meter {
        HWND hwnd;
        int every;  // painted every `every` rounds
        Pixels first;
    } meters[4];
    Create(70, 100, 0, 0, 280, 100);
    for (int k = 0; k < 4; k++) {
        if (k > 0)
            hwndMeter = CreateWindowExA(0, QV_INKMETER_CLASS, "", WS_CHILD | WS_VISIBLE, 70 * k, 0, 70,
                                        100, hwndParent, (HMENU)(INT_PTR)(8 + k), hLib, NULL);
        meters[k].hwnd = hwndMeter;
        meters[k].every = k < 2 ? 1 : 4;
        if (k == 1) {
            SlotSetup(IMC_SLOT_SETUP, OverlayModule(), 50, 0);
            SlotCode(IMC_SLOT_LOW, 100);
        } else {
            InkSetup(k == 3 ? NoPicturesModule() : OverlayModule());
            InkCode(IMC_INK_LOW, k == 2 ? 100 : 10);
        }
    }
    UpdateWindow(hwndParent);
    for (Meter &m : meters)
        m.first = inkmeter_test::ReadClient(m.hwnd, 70, 100);
    auto record = [&](int k) { return *(InkMeterData *)GetWindowLongPtrA(meters[k].hwnd, 0); };
    EXPECT_EQ(record(0).nPlacement, 0);
    EXPECT_EQ(record(1).nPlacement, 16);
    EXPECT_EQ(record(2).nPlacement, 33);
    EXPECT_EQ(record(3).nOverlayId, IDB_OVERLAY_LOW + 12);  // no pictures: the last candidate
    {
        GdiObjectCounter objects;
        for (int i = 0; i < 1000; i++) {
            for (const Meter &m : meters) {
                if (i % m.every != 0)
                    continue;
                InvalidateRect(m.hwnd, NULL, FALSE);
                UpdateWindow(m.hwnd);
            }
        }
        EXPECT_EQ(objects.Leaked(), 0);
    }
    for (int k = 0; k < 4; k++)
        EXPECT_TRUE(SamePixels(meters[k].first, inkmeter_test::ReadClient(meters[k].hwnd, 70, 100))) << k;
}

}  // namespace
}  // namespace overlay_test
