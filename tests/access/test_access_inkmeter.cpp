// What a screen-reader client reads of the ink meter: a progress bar (role 48) with the level
// the gauge shows, the overlay's "low" or "empty" as its description, one progress bar per bar
// of an ink set with that ink's level, read-only, unavailable while disabled; the name from
// the window text or the static label before the control.
#include <string>
#include <vector>

#include "access_fixture.h"
#include "qvcontrols.h"

namespace {

// The tests share one pattern: create a meter, send a setup command, send a level command, then
// read the result through the window's accessible object. The order matters, because the setup
// picks the layout that the later level command fills.
class InkMeterAccessTest : public AccessTest {
protected:
    HWND Meter(int cx = 70, int cy = 100) { return CreateControl(QV_INKMETER_CLASS, 10, 10, cx, cy); }
    // The block travels as an address in LPARAM. SendMessageA returns after the window has handled
    // the message, so a temporary made by Block() in the call lives long enough.
    static void Send(HWND hwnd, int nCode, const InkMeterParams &block)
    {
        SendMessageA(hwnd, WM_USER, (WPARAM)nCode, (LPARAM)&block);
    }
};

// A block with words set by index: {word, value} pairs.
InkMeterParams Block(const std::vector<std::pair<int, int>> &words)
{
    InkMeterParams b;
    // Words that the caller does not list reach the control as 0, so an empty list makes an
    // all-zero block.
    ZeroMemory(&b, sizeof b);
    // The index counts INTs from the start of the block and is not range-checked, so it must lie
    // inside InkMeterParams. If an index is listed twice, the later value stays.
    for (const auto &w : words)
        ((INT *)&b)[w.first] = w.second;
    return b;
}

// One message to the meter: the code for WPARAM and the words that Block() turns into its
// parameter block.
struct Command {
    int nCode;
    std::vector<std::pair<int, int>> words;
};

// The setup goes to a new window first, then the show command; the two strings are what a client
// must read afterwards. A nullptr asks for no text at all, which differs from "0%".
struct SingleCase {
    const char *pszWhat;
    Command setup;
    Command show;
    const char *pszValue;        // nullptr: no value
    const char *pszDescription;  // nullptr: none
};

TEST_F(InkMeterAccessTest, SingleInkLayoutsReadAsProgressBarsWithTheShownLevel)
{
    // Which word holds the level depends on the family of codes: IMW_BLACK for black, the ink's
    // own number for a single ink, and the slot number given at setup for slots and tanks. With
    // slot 4, {4, 64} therefore reads "64%". The low black code carries no level and still reads
    // "5%", while the low ink code reads the 12 it was sent.
    const SingleCase cases[] = {
        {"black column", {IMC_BLACK_SETUP, {}}, {IMC_BLACK_LEVEL, {{IMW_BLACK, 55}}}, "55%", nullptr},
        {"black level clamped", {IMC_BLACK_SETUP, {}}, {IMC_BLACK_LEVEL, {{IMW_BLACK, 130}}}, "100%", nullptr},
        {"black low", {IMC_BLACK_SETUP, {}}, {IMC_BLACK_LOW, {}}, "5%", "low"},
        {"black empty", {IMC_BLACK_SETUP, {}}, {IMC_BLACK_EMPTY, {}}, "0%", "empty"},
        {"black overlay, empty", {IMC_BLACK_SETUP, {}},
         {IMC_BLACK_OVERLAY, {{IMW_BLACK, 30}, {IMW_OPTION1, 1}, {IMW_OPTION2, 1}}}, "30%", "empty"},
        {"black overlay, low", {IMC_BLACK_SETUP, {}},
         {IMC_BLACK_OVERLAY, {{IMW_BLACK, 30}, {IMW_OPTION1, 1}, {IMW_OPTION2, 0}}}, "30%", "low"},
        {"black overlay off", {IMC_BLACK_SETUP, {}},
         {IMC_BLACK_OVERLAY, {{IMW_BLACK, 30}, {IMW_OPTION1, 0}, {IMW_OPTION2, 1}}}, "30%", nullptr},
        {"ink column", {IMC_INK_SETUP, {{IMW_SELECTOR, INK_MAGENTA}}}, {IMC_INK_LEVEL, {{INK_MAGENTA, 40}}}, "40%",
         nullptr},
        {"ink low", {IMC_INK_SETUP, {{IMW_SELECTOR, INK_MAGENTA}}}, {IMC_INK_LOW, {{INK_MAGENTA, 12}}}, "12%", "low"},
        {"ink empty", {IMC_INK_SETUP, {{IMW_SELECTOR, INK_MAGENTA}}}, {IMC_INK_EMPTY, {}}, "0%", "empty"},
        {"slot column", {IMC_SLOT_SETUP, {{IMW_SELECTOR, INK_YELLOW}, {IMW_SLOT, 4}, {IMW_HEIGHT, 80}}},
         {IMC_SLOT_LEVEL, {{4, 64}}}, "64%", nullptr},
        {"slot low", {IMC_SLOT_SETUP, {{IMW_SELECTOR, INK_YELLOW}, {IMW_SLOT, 4}, {IMW_HEIGHT, 80}}},
         {IMC_SLOT_LOW, {{4, 8}, {IMW_OPTION1, 1}}}, "8%", "low"},
        {"slot overlay, low", {IMC_SLOT_SETUP, {{IMW_SELECTOR, INK_YELLOW}, {IMW_SLOT, 4}, {IMW_HEIGHT, 80}}},
         {IMC_SLOT_OVERLAY, {{4, 20}, {IMW_OPTION1, 1}}}, "20%", "low"},
        {"tank", {IMC_TANK_SETUP, {{IMW_SELECTOR, INK_CYAN}, {IMW_SLOT, 2}, {IMW_HEIGHT, 100}}},
         {IMC_TANK_LEVEL, {{2, 70}}}, "70%", nullptr},
        {"tank empty", {IMC_TANK_SETUP, {{IMW_SELECTOR, INK_CYAN}, {IMW_SLOT, 2}, {IMW_HEIGHT, 100}}},
         {IMC_TANK_EMPTY, {}}, "0%", "empty"},
        {"flat tank, empty overlay", {IMC_TANK_SETUP, {{IMW_SELECTOR, INK_CYAN}, {IMW_SLOT, 2}}},
         {IMC_TANK_FLAT, {{2, 9}, {IMW_OPTION1, 1}, {IMW_OPTION2, 1}}}, "9%", "empty"},
        // An overlay switch other than 1: neither the low nor the empty code, but a flagged
        // overlay, low while word 68 is 0.
        {"flat tank, flagged overlay", {IMC_TANK_SETUP, {{IMW_SELECTOR, INK_CYAN}, {IMW_SLOT, 2}}},
         {IMC_TANK_FLAT, {{2, 9}, {IMW_OPTION1, 2}, {IMW_OPTION2, 0}}}, "9%", "low"},
        {"background only", {IMC_BLACK_SETUP, {}}, {IMC_BLANK4, {}}, nullptr, nullptr},
        {"label hidden", {IMC_BLACK_SETUP, {}}, {IMC_HIDE_LABEL, {}}, nullptr, nullptr},
        {"code outside the table", {IMC_BLACK_SETUP, {}}, {40, {}}, nullptr, nullptr},
    };
    // A new window per case keeps the level and overlay of one case out of the next.
    for (const SingleCase &c : cases) {
        SCOPED_TRACE(c.pszWhat);
        HWND hwnd = Meter();
        Send(hwnd, c.setup.nCode, Block(c.setup.words));
        Send(hwnd, c.show.nCode, Block(c.show.words));
        AccRef acc(ObjectOf(hwnd));
        ASSERT_TRUE(acc);
        EXPECT_EQ(AccRole(acc.get()), ROLE_SYSTEM_PROGRESSBAR);
        // The comparison is exact, so an extra state bit such as focusable fails the case too.
        EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_READONLY);
        // Single-ink layouts are described by the control itself; child elements come with the ink
        // sets.
        EXPECT_EQ(AccChildCount(acc.get()), 0);
        AccText value = AccValue(acc.get());
        // "black empty" must give the text "0%", while "background only" must give no value, so
        // the two outcomes need different checks.
        EXPECT_TRUE(c.pszValue ? IsText(value, c.pszValue) : IsNone(value)) << Describe(value);
        AccText descr = AccDescription(acc.get());
        EXPECT_TRUE(c.pszDescription ? IsText(descr, c.pszDescription) : IsNone(descr)) << Describe(descr);
        DestroyWindow(hwnd);
    }
}

// The position in bars fixes the child id: bars[0] is child 1. pszLowest is the smallest of the
// bar values, which the control reports as its own.
struct InkSetCase {
    int nSet;
    const char *pszLowest;
    std::vector<std::pair<const char *, const char *>> bars;  // name, value, left to right
};

// One block serves all the sets. Its six levels differ from each other, so a bar that reads the
// wrong word shows a wrong percentage.
TEST_F(InkMeterAccessTest, InkSetsHaveOneProgressBarPerBarWithItsOwnLevel)
{
    // Block words 2 to 7 (the sixth reaches the record only for INKSET_SIX).
    const InkMeterParams levels = Block({{2, 62}, {3, 47}, {4, 88}, {5, 25}, {6, 71}, {7, 90}});
    // A word has no fixed ink: word 3 is magenta in INKSET_CMY but yellow in INKSET_CYKM. The two
    // pairs skip words, cyan using 2 and 5 (62 and 25) and magenta 3 and 6 (47 and 71); the other
    // sets read consecutive words from 2.
    const InkSetCase cases[] = {
        {INKSET_CYAN_PAIR, "25%", {{"Cyan", "62%"}, {"Light cyan", "25%"}}},
        {INKSET_MAGENTA_PAIR, "47%", {{"Magenta", "47%"}, {"Light magenta", "71%"}}},
        {INKSET_CMY, "47%", {{"Cyan", "62%"}, {"Magenta", "47%"}, {"Yellow", "88%"}}},
        {INKSET_CYKM, "25%", {{"Cyan", "62%"}, {"Yellow", "47%"}, {"Black", "88%"}, {"Magenta", "25%"}}},
        {INKSET_FIVE, "25%", {{"Cyan", "62%"}, {"Light cyan", "47%"}, {"Magenta", "88%"},
                              {"Light magenta", "25%"}, {"Yellow", "71%"}}},
        {INKSET_SIX, "25%", {{"Cyan", "62%"}, {"Light cyan", "47%"}, {"Magenta", "88%"},
                             {"Light magenta", "25%"}, {"Dark yellow", "71%"}, {"Yellow", "90%"}}},
        {INKSET_KMCY, "25%", {{"Black", "62%"}, {"Magenta", "47%"}, {"Cyan", "88%"}, {"Yellow", "25%"}}},
    };
    for (const InkSetCase &c : cases) {
        SCOPED_TRACE("ink set " + std::to_string(c.nSet));
        HWND hwnd = Meter();
        Send(hwnd, IMC_COLOR_SETUP, Block({{IMW_SELECTOR, c.nSet}}));
        Send(hwnd, IMC_COLOR_LEVELS, levels);
        AccRef acc(ObjectOf(hwnd));
        ASSERT_TRUE(acc);
        // The gauge fills every bar to the lowest level: that is the control's own value.
        EXPECT_EQ(AccRole(acc.get()), ROLE_SYSTEM_PROGRESSBAR);
        // Levels without a bar must not count. For INKSET_CMY the block also has 25 in word 5, yet
        // the lowest shown level is 47.
        EXPECT_TRUE(IsText(AccValue(acc.get()), c.pszLowest)) << Describe(AccValue(acc.get()));
        LONG n = (LONG)c.bars.size();
        ASSERT_EQ(AccChildCount(acc.get()), n);
        // Child ids start at 1 because 0 is CHILDID_SELF, hence bars[i - 1] below.
        for (LONG i = 1; i <= n; i++) {
            SCOPED_TRACE("bar " + std::to_string(i));
            EXPECT_EQ(AccRole(acc.get(), i), ROLE_SYSTEM_PROGRESSBAR);
            EXPECT_EQ(AccState(acc.get(), i), STATE_SYSTEM_READONLY);
            EXPECT_TRUE(IsText(AccName(acc.get(), i), c.bars[i - 1].first)) << Describe(AccName(acc.get(), i));
            EXPECT_TRUE(IsText(AccValue(acc.get(), i), c.bars[i - 1].second)) << Describe(AccValue(acc.get(), i));
            EXPECT_TRUE(IsNone(AccDescription(acc.get(), i)));
            // The bars are simple elements: no objects of their own.
            IDispatch *pdisp = (IDispatch *)1;
            // pdisp starts as a non-null value, so the null check after this call proves that the
            // call cleared it.
            EXPECT_EQ(IAccessible_get_accChild(acc.get(), ChildVar(i), &pdisp), S_FALSE);
            EXPECT_EQ(pdisp, nullptr);
        }
        VARIANT v;
        VariantInit(&v);
        // For a pair of inks this asks for child 3, the first id with no bar behind it.
        EXPECT_EQ(IAccessible_get_accRole(acc.get(), ChildVar(n + 1), &v), E_INVALIDARG) << "past the last bar";
        DestroyWindow(hwnd);
    }
}

TEST_F(InkMeterAccessTest, NavigationWalksTheBarsLeftToRight)
{
    HWND hwnd = Meter();
    Send(hwnd, IMC_COLOR_SETUP, Block({{IMW_SELECTOR, INKSET_CMY}}));
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    struct Step {
        LONG navDir;
        LONG idStart;
        LONG idEnd;  // 0: nothing there (S_FALSE, VT_EMPTY)
    };
    // With three bars, the walk stops at both ends and does not wrap round. Up and down lead
    // nowhere, as the bars stand side by side.
    const Step steps[] = {
        {NAVDIR_FIRSTCHILD, CHILDID_SELF, 1}, {NAVDIR_LASTCHILD, CHILDID_SELF, 3},
        {NAVDIR_NEXT, 1, 2},  {NAVDIR_RIGHT, 2, 3},   {NAVDIR_NEXT, 3, 0},
        {NAVDIR_PREVIOUS, 3, 2}, {NAVDIR_LEFT, 2, 1}, {NAVDIR_PREVIOUS, 1, 0},
        {NAVDIR_UP, 2, 0},    {NAVDIR_DOWN, 2, 0},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE("direction " + std::to_string(s.navDir) + " from " + std::to_string(s.idStart));
        VARIANT v;
        VariantInit(&v);
        HRESULT hr = IAccessible_accNavigate(acc.get(), s.navDir, ChildVar(s.idStart), &v);
        // 0 can mean "nothing there" because no step in the table ends on the control itself,
        // whose id is also 0.
        if (s.idEnd) {
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(V_VT(&v), VT_I4);
            EXPECT_EQ(V_I4(&v), s.idEnd);
        } else {
            EXPECT_EQ(hr, S_FALSE);
            EXPECT_EQ(V_VT(&v), VT_EMPTY);
        }
        VariantClear(&v);
    }
}

// Each bar is where the layout draws it; a point on a bar hits it. A 70 x 100 meter: depth
// unit 11, body (5, 16)..(68, 97), front face 53 columns wide, the shares of 34 percent give
// the bars the columns 5..23, 23..41 and 41..58 (the last one ends at the front face's edge).
TEST_F(InkMeterAccessTest, BarsHaveTheirOwnLocationsAndAreHit)
{
    HWND hwnd = Meter();
    Send(hwnd, IMC_COLOR_SETUP, Block({{IMW_SELECTOR, INKSET_CMY}}));
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    POINT org = {0, 0};
    // accLocation and accHitTest work in screen coordinates, while the tables here are in client
    // coordinates; org converts between them.
    ClientToScreen(hwnd, &org);
    // Right and bottom are exclusive: columns 5..23 give a right edge of 24 and a width of 19. A
    // share is 53 * 34 / 100 = 18 columns, so the bars start at 5, 23 and 41, and neighbours share
    // a column.
    const RECT want[3] = {{5, 16, 24, 98}, {23, 16, 42, 98}, {41, 16, 59, 98}};
    for (LONG i = 1; i <= 3; i++) {
        LONG x = -1, y = -1, cx = -1, cy = -1;
        EXPECT_EQ(IAccessible_accLocation(acc.get(), &x, &y, &cx, &cy, ChildVar(i)), S_OK);
        const RECT &w = want[i - 1];
        EXPECT_EQ(x, org.x + w.left) << "bar " << i;
        EXPECT_EQ(y, org.y + w.top) << "bar " << i;
        EXPECT_EQ(cx, w.right - w.left) << "bar " << i;
        EXPECT_EQ(cy, w.bottom - w.top) << "bar " << i;
    }
    struct Hit {
        int x, y;
        LONG idChild;
    };
    // Column 23 belongs to bars 1 and 2, and the hit goes to the first. Row 97 is the last one
    // inside a bar. Column 63 lies on the body but right of the front face, so it hits the
    // control, as do points left of and above the body.
    const Hit hits[] = {{10, 50, 1}, {30, 50, 2}, {50, 97, 3}, {23, 50, 1}, {2, 50, CHILDID_SELF},
                        {30, 5, CHILDID_SELF}, {63, 50, CHILDID_SELF}};
    for (const Hit &h : hits) {
        VARIANT v;
        VariantInit(&v);
        EXPECT_EQ(IAccessible_accHitTest(acc.get(), org.x + h.x, org.y + h.y, &v), S_OK);
        EXPECT_EQ(V_VT(&v), VT_I4);
        EXPECT_EQ(V_I4(&v), h.idChild) << "at " << h.x << ", " << h.y;
    }
}

TEST_F(InkMeterAccessTest, UnknownInkSetHasNoBars)
{
    HWND hwnd = Meter();
    Send(hwnd, IMC_COLOR_SETUP, Block({{IMW_SELECTOR, 9}}));  // outside the table: no bar shows
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    EXPECT_EQ(AccChildCount(acc.get()), 0);
    // Even with no bars to take a lowest level from, an ink-set layout has a value, unlike the
    // background-only codes.
    EXPECT_TRUE(IsText(AccValue(acc.get()), "0%"));
}

TEST_F(InkMeterAccessTest, LowColourSetsEveryBarToFiveAndSaysLow)
{
    HWND hwnd = Meter();
    Send(hwnd, IMC_COLOR_SETUP, Block({{IMW_SELECTOR, INKSET_CMY}}));
    // The block is all zeros, so the 5% read below comes from the command and not from a word sent
    // with it.
    Send(hwnd, IMC_COLOR_LOW, Block({}));
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    EXPECT_TRUE(IsText(AccDescription(acc.get()), "low"));
    ASSERT_EQ(AccChildCount(acc.get()), 3);
    for (LONG i = 1; i <= 3; i++)
        EXPECT_TRUE(IsText(AccValue(acc.get(), i), "5%")) << i;
}

TEST_F(InkMeterAccessTest, DisabledMeterIsUnavailableWhileItsWindowIsAndEmptyUntilTheNextCommand)
{
    HWND hwnd = Meter();
    Send(hwnd, IMC_COLOR_SETUP, Block({{IMW_SELECTOR, INKSET_CYAN_PAIR}}));
    // Words 2 and 5 are the ones the cyan pair shows, as its bars 1 and 2.
    Send(hwnd, IMC_COLOR_LEVELS, Block({{2, 40}, {5, 60}}));
    // The object is fetched once, before the window changes, so the reads below also check that it
    // reports the current state and not that of its creation.
    AccRef acc(ObjectOf(hwnd));
    ASSERT_TRUE(acc);
    EnableWindow(hwnd, FALSE);
    // WM_ENABLE with FALSE greys the control and empties every level.
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_READONLY | STATE_SYSTEM_UNAVAILABLE);
    EXPECT_TRUE(IsText(AccValue(acc.get()), "0%"));
    for (LONG i = 1; i <= 2; i++) {
        EXPECT_EQ(AccState(acc.get(), i), STATE_SYSTEM_READONLY | STATE_SYSTEM_UNAVAILABLE) << i;
        EXPECT_TRUE(IsText(AccValue(acc.get(), i), "0%")) << i;
    }
    // Every command draws the control enabled again, even in a disabled window, which still
    // takes no input: the control stays unavailable until the window is enabled.
    Send(hwnd, IMC_COLOR_LEVELS, Block({{2, 40}, {5, 60}}));
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_READONLY | STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(AccState(acc.get(), 2), STATE_SYSTEM_READONLY | STATE_SYSTEM_UNAVAILABLE);
    // The level is back although the window is still disabled: a command restores the levels, but
    // the unavailable state follows the window.
    EXPECT_TRUE(IsText(AccValue(acc.get(), 2), "60%"));
    EnableWindow(hwnd, TRUE);
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_READONLY);
    ShowWindow(hwnd, SW_HIDE);
    // Hiding adds the invisible bit and leaves read-only in place.
    EXPECT_EQ(AccState(acc.get()), STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE);
}

}  // namespace
