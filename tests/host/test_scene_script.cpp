// The scene script parser: what good lines turn into, and that every bad line is refused
// with its line number before anything could reach a window.
#include <gtest/gtest.h>

#include "scene_script.h"

namespace {

Scene Parse(const std::string &text)
{
    Scene s;
    ParseScene(text, s);
    return s;
}

TEST(SceneScript, GoodLinesBecomeCommands)
{
    Scene s = Parse(
        "# a comment line\n"
        "parent 200 120 clipchildren   # trailing comment\n"
        "background checker 8 192 192 192 255 255 255\n"
        "overlay qvoverlay.dll\n"
        "inkmeter m 10 20 70 100\r\n"
        "trackbar t 90 10 129 30\n"
        "block 0 3 overlay\n"
        "block 64 lib 3 80 rgb:1,2,3 -1\n"
        "ink m 13\n"
        "ink m 2 null\n"
        "tb t 0 0x000A0000\n"
        "key t RIGHT repeat\n"
        "key t 0x27\n"
        "drag t 1 2 -30 4 5\n"
        "timer t 3\n"
        "send t WM_USER 3 0\n"
        "textarea 0 5 200 15\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    ASSERT_EQ(s.cmds.size(), 16u);
    ASSERT_EQ(s.controls.size(), 2u);
    EXPECT_EQ(s.controls[0].kind, SCK_INKMETER);
    EXPECT_EQ(s.controls[1].kind, SCK_TRACKBAR);

    const SceneCmd &parent = s.cmds[0];
    EXPECT_EQ(parent.op, SOP_PARENT);
    EXPECT_EQ(parent.nLine, 2);
    EXPECT_TRUE(parent.bFlag);
    EXPECT_EQ(parent.Arg(0), 200);
    EXPECT_EQ(parent.sSource, "parent 200 120 clipchildren");

    const SceneCmd &checker = s.cmds[1];
    EXPECT_EQ(checker.op, SOP_CHECKER);
    EXPECT_EQ(checker.Arg(1), 0xC0C0C0);
    EXPECT_EQ(checker.Arg(2), 0xFFFFFF);

    const SceneCmd &ink = s.cmds[3];
    EXPECT_EQ(ink.op, SOP_CONTROL);
    EXPECT_EQ(ink.sText, QV_INKMETER_CLASS);
    EXPECT_EQ(ink.Arg(3), 100);

    const SceneCmd &block = s.cmds[5];
    ASSERT_EQ(block.args.size(), 3u);
    EXPECT_EQ(block.args[2].kind, SVK_OVERLAY);
    const SceneCmd &block2 = s.cmds[6];
    EXPECT_EQ(block2.args[1].kind, SVK_LIBRARY);
    EXPECT_EQ(block2.Arg(4), 0x030201);  // rgb: gives a COLORREF
    EXPECT_EQ(block2.Arg(5), -1);

    EXPECT_TRUE(s.cmds[8].bFlag);               // ink m 2 null
    EXPECT_EQ(s.cmds[9].Arg(1), 0x000A0000);    // track bar lParam
    EXPECT_TRUE(s.cmds[10].bFlag);              // repeat bit
    EXPECT_EQ(s.cmds[10].Arg(0), 0x27);
    EXPECT_EQ(s.cmds[11].Arg(0), 0x27);
    EXPECT_FALSE(s.cmds[11].bFlag);
    EXPECT_EQ(s.cmds[12].Arg(2), -30);
    EXPECT_EQ(s.cmds[12].Arg(4), 5);
    EXPECT_EQ(s.cmds[14].Arg(0), 0x0400);
}

TEST(SceneScript, BitmapsGoToAPointOrIntoTheFlow)
{
    Scene s = Parse("parent 100 50\nbitmap lib 2362\nbitmap lib 5 10 20\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    EXPECT_EQ(s.cmds[1].args[0].kind, SVK_LIBRARY);
    EXPECT_EQ(s.cmds[1].Arg(1), 2362);
    EXPECT_FALSE(s.cmds[1].bFlag);
    EXPECT_TRUE(s.cmds[2].bFlag);
    EXPECT_EQ(s.cmds[2].Arg(2), 10);
    EXPECT_EQ(s.cmds[2].Arg(3), 20);
}

// The public header's names stand for their numbers (the codes of the reference pages), and
// the checks of the ink table's indexes see through them.
TEST(SceneScript, HeaderNamesAreNumbers)
{
    Scene s = Parse("parent 100 100\ninkmeter m 0 0 50 50\ntrackbar t 0 50 50 30\n"
                    "block IMW_SELECTOR INK_MAGENTA\nink m IMC_INK_SETUP\ntb t TBC_SETPOS 4\n"
                    "block 0 INKSET_SIX\nink m IMC_COLOR_SETUP\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    EXPECT_EQ(s.cmds[3].Arg(0), 0);   // block word 0 ...
    EXPECT_EQ(s.cmds[3].Arg(1), 3);   // ... ink 3
    EXPECT_EQ(s.cmds[4].Arg(0), 9);   // IMC_INK_SETUP
    EXPECT_EQ(s.cmds[5].Arg(0), 2);   // TBC_SETPOS
    EXPECT_EQ(s.cmds[6].Arg(1), 7);   // INKSET_SIX
    EXPECT_EQ(s.cmds[7].Arg(0), 5);   // IMC_COLOR_SETUP
    s = Parse("parent 100 100\ninkmeter m 0 0 50 50\nink m IMC_NOSUCH\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("'IMC_NOSUCH' is not a number"), std::string::npos) << s.errors[0];
    s = Parse("parent 100 100\ninkmeter m 0 0 50 50\nink m IMC_COLOR_LEVELS null\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("reads the parameter block"), std::string::npos) << s.errors[0];
}

TEST(SceneScript, DragStepsAndTimerTicksDefaultToOne)
{
    Scene s = Parse("parent 10 10\ntrackbar t 0 0 10 10\ndrag t 0 0 5 0\ntimer t\n");
    ASSERT_TRUE(s.errors.empty());
    EXPECT_EQ(s.cmds[2].Arg(4), 1);
    EXPECT_EQ(s.cmds[3].Arg(0), 1);
}

struct BadCase {
    const char *lines;  // after "parent 100 100\ninkmeter m 0 0 50 50\ntrackbar t 0 50 50 30\n"
    int nLine;
    const char *what;
};

TEST(SceneScript, BadLinesAreRefusedWithTheirLineNumber)
{
    const BadCase cases[] = {
        {"frob 1", 4, "unknown command 'frob'"},
        {"inkmeter m 0 0 5 5", 4, "already exists"},
        {"inkmeter q 0 0 1025 5", 4, "width 1025 is outside 0..1024"},
        {"trackbar q 5000 0 5 5", 4, "x 5000 is outside"},
        {"ink nobody 1", 4, "unknown control 'nobody'"},
        {"ink t 1", 4, "not one"},
        {"tb m 2 5", 4, "not one"},
        {"tb t 2 12abc", 4, "'12abc' is not a number"},
        {"tb t 2 0x100000000", 4, "does not fit in 32 bits"},
        {"ink m 6 null", 4, "reads the parameter block"},
        {"ink m 1 nul", 4, "'null' as its last word"},
        {"block 69 1", 4, "block index 69 is outside 0..68"},
        {"block 67 1 2 3", 4, "run past word 68"},
        {"block 1 overlay", 4, "no 'overlay' line loads one"},
        {"block 0 64\nink m 9", 5, "block word 0 as an index"},
        {"block 0 -1\nink m 0", 5, "block word 0"},
        {"block 0 3 0\nblock 65 64\nink m 13", 6, "block word 65"},
        {"block 0 3\nblock 65 lib\nink m 28", 6, "block word 65"},
        // Slot 0 makes the slot commands copy block word 0 into the selector.
        {"block 0 3\nink m 13\nblock 0 70\nink m 14", 7, "code 14 takes block word 0"},
        {"block 0 5\nblock 65 5\nink m 13\nblock 0 70\nink m 14", -1, nullptr},
        // Selector 0 makes codes 10 and 11 copy block word 0 into it.
        {"block 0 0\nink m 9\nblock 0 99\nink m 11", 7, "code 11 takes block word 0"},
        {"send t WM_CREATE 0 0", 4, "knows no message 'WM_CREATE'"},
        {"send t WM_ERASEBKGND 0 0", 4, "carries a device context"},
        {"send m WM_USER 1 0", 4, "use 'ink'"},
        {"send t WM_TIMER 99 5", 4, "WM_TIMER carries a pointer in lParam"},
        {"send t WM_GETDLGCODE 0 1", 4, "WM_GETDLGCODE carries a pointer in lParam"},
        {"send t WM_TIMER 99 0", -1, nullptr},
        {"key t F1", 4, "'F1' is not a number"},
        {"key t 300", 4, "virtual key 300 is outside 1..254"},
        {"key t LEFT twice", 4, "'repeat' as its last word"},
        {"timer t 0", 4, "tick count 0 is outside"},
        {"drag t 0 0 5", 4, "takes 5 to 6 arguments, got 4"},
        {"drag t 0 0 5 5 1000", 4, "steps 1000 is outside"},
        {"resize t 2000 10", 4, "width 2000 is outside"},
        {"textarea 90 0 20 10", 4, "width 20 is outside 1..10"},
        {"background 256 0 0", 4, "red 256 is outside 0..255"},
        {"background checker 0 1 1 1 2 2 2", 4, "cell size 0"},
        {"block 0 rgb:1,2", 4, "is not rgb:R,G,B"},
        {"parent 5 5", 4, "only once"},
        {"inkmeter lib 0 0 5 5", 4, "must start with a letter"},
        {"focus", 4, "takes 1 argument(s), got 0"},
        {"bitmap lib 2 5", 4, "takes 2 or 4 arguments, got 3"},
        {"bitmap self 2", 4, "module 'lib' or 'overlay'"},
        {"bitmap overlay 15000", 4, "no 'overlay' line loads one"},
        {"bitmap lib 70000", 4, "resource id 70000 is outside 1..65535"},
        {"bitmap lib 2 100 0", 4, "x 100 is outside 0..99"},
    };
    const std::string head = "parent 100 100\ninkmeter m 0 0 50 50\ntrackbar t 0 50 50 30\n";
    for (const BadCase &c : cases) {
        Scene s = Parse(head + c.lines + "\n");
        if (!c.what) {
            EXPECT_TRUE(s.errors.empty()) << c.lines << ": " << s.errors[0];
            continue;
        }
        ASSERT_EQ(s.errors.size(), 1u) << c.lines;
        const std::string want = "line " + std::to_string(c.nLine) + ": ";
        EXPECT_EQ(s.errors[0].compare(0, want.size(), want), 0) << c.lines << " -> " << s.errors[0];
        EXPECT_NE(s.errors[0].find(c.what), std::string::npos) << c.lines << " -> " << s.errors[0];
    }
}

TEST(SceneScript, TheParentComesFirstAndOnce)
{
    Scene s = Parse("# nothing but comments\n\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("no 'parent' line"), std::string::npos);

    s = Parse("inkmeter m 0 0 5 5\nparent 5 5\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0], "line 1: the first command must be 'parent', not 'inkmeter'");

    // The parent must fit on a 1024 x 768 screen from where it stands.
    s = Parse("parent 1001 10\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("width 1001 is outside 1..1000"), std::string::npos) << s.errors[0];
    s = Parse("parent 1000 745\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("height 745 is outside 1..744"), std::string::npos) << s.errors[0];

    // A bad parent line is reported once; the lines after it are not reported again.
    s = Parse("parent 0 5\ninkmeter m 0 0 5 5\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0].compare(0, 7, "line 1:"), 0);
}

TEST(SceneScript, AllErrorsOfAScriptAreReported)
{
    Scene s = Parse("parent 10 10\nfoo\nbar\ntrackbar t 0 0 5 5\ntb t\n");
    ASSERT_EQ(s.errors.size(), 3u);
    EXPECT_EQ(s.errors[0].compare(0, 7, "line 2:"), 0);
    EXPECT_EQ(s.errors[1].compare(0, 7, "line 3:"), 0);
    EXPECT_EQ(s.errors[2].compare(0, 7, "line 5:"), 0);
}

}  // namespace
