// The scene player against the real controls: the log's stable form of results and
// notifications (handles by control name), timer ticks, the picture of the parent with its
// children, and errors found while playing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "scene_player.h"
#include "scene_script.h"

namespace {

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Played {
    bool ok;
    std::string log;
    Picture pic;
    std::vector<std::string> errors;
};

Played Play(const std::string &name, const std::string &text)
{
    Scene scene;
    scene.sName = name;
    EXPECT_TRUE(ParseScene(text, scene)) << (scene.errors.empty() ? "" : scene.errors[0]);
    Played p;
    p.ok = PlayScene(scene, name, p.pic, p.errors);
    p.log = ReadFile(name + ".log");
    return p;
}

TEST(ScenePlayer, LogsResultsAndNotificationsWithControlNames)
{
    Played p = Play("player_notes",
                    "parent 200 100\n"
                    "trackbar t 10 10 129 30\n"
                    "tb t 0 0x000A0000\n"
                    "tb t 2 4\n"
                    "tb t 7 1\n"
                    "tb t 3\n"
                    "tb t 11\n"
                    "tb t 7 0\n"
                    "inkmeter m 150 10 40 60\n"
                    "block 0 3\n"
                    "block 64 0 3 100 0 42\n"
                    "ink m 13\n"
                    "click m 5 5\n");
    ASSERT_TRUE(p.ok) << p.errors[0];
    const char *expected =
        "scene player_notes\n"
        "1: parent 200 100\n"
        "2: trackbar t 10 10 129 30 = created\n"
        "3: tb t 0 0x000A0000 = 0\n"
        "4: tb t 2 4 = 0\n"
        "5: tb t 7 1 = 0\n"
        "5:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(5,LOWORD(t))\n"
        "6: tb t 3 = 5\n"
        "7: tb t 11 = 0\n"
        "8: tb t 7 0 = 0\n"
        "8:   WM_HSCROLL wParam=0x00080004 lParam=t\n"
        "9: inkmeter m 150 10 40 60 = created\n"
        "10: block 0 3\n"
        "11: block 64 0 3 100 0 42\n"
        "12: ink m 13 = 0\n"
        "13: click m 5 5 = 0 0\n"
        "13:   WM_COMMAND wParam=0x0000002A lParam=m\n";
    EXPECT_EQ(p.log, expected);
}

TEST(ScenePlayer, TimerTicksReachTheRepeatingTrackBar)
{
    Played p = Play("player_timer",
                    "parent 150 50\n"
                    "trackbar t 0 0 129 30\n"
                    "tb t 0 0x00140000\n"
                    "focus t\n"
                    "key t RIGHT\n"
                    "key t RIGHT repeat\n"
                    "timer t 2\n"
                    "keyup t RIGHT\n"
                    "tb t 3\n");
    ASSERT_TRUE(p.ok) << p.errors[0];
    EXPECT_NE(p.log.find("4: focus t = focus t\n"), std::string::npos) << p.log;
    EXPECT_NE(p.log.find("5:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(1,LOWORD(t))\n"), std::string::npos)
        << p.log;
    EXPECT_NE(p.log.find("7: timer t 2 = 2 tick(s)\n"
                         "7:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(2,LOWORD(t))\n"
                         "7:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(3,LOWORD(t))\n"),
              std::string::npos)
        << p.log;
    EXPECT_NE(p.log.find("9: tb t 3 = 3\n"), std::string::npos) << p.log;
}

// A tick of `timer` reaches every control that holds the repeat timer, in the order of the
// scene's controls, whichever control the command names; the count is the named control's.
TEST(ScenePlayer, TimerTicksReachEveryControlHoldingTheTimer)
{
    Played p = Play("player_timers",
                    "parent 150 80\n"
                    "trackbar a 0 0 129 30\n"
                    "trackbar b 0 40 129 30\n"
                    "tb a 0 0x00140000\n"
                    "tb b 0 0x00140000\n"
                    "key a RIGHT\n"
                    "key a RIGHT repeat\n"
                    "timer b 2\n"
                    "key b RIGHT\n"
                    "key b RIGHT repeat\n"
                    "timer a 1\n"
                    "keyup a RIGHT\n"
                    "timer b 1\n"
                    "tb a 3\n"
                    "tb b 3\n");
    ASSERT_TRUE(p.ok) << p.errors[0];
    const char *expected =
        "8: timer b 2 = 0 tick(s)\n"
        "8:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(2,LOWORD(a))\n"
        "8:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(3,LOWORD(a))\n"
        "9: key b RIGHT = 0\n"
        "9:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(1,LOWORD(b))\n"
        "10: key b RIGHT repeat = 0\n"
        "11: timer a 1 = 1 tick(s)\n"
        "11:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(4,LOWORD(a))\n"
        "11:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(2,LOWORD(b))\n"
        "12: keyup a RIGHT = 0\n"
        "13: timer b 1 = 1 tick(s)\n"
        "13:   WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(3,LOWORD(b))\n"
        "14: tb a 3 = 4\n"
        "15: tb b 3 = 3\n";
    EXPECT_NE(p.log.find(expected), std::string::npos) << p.log;
}

// The log decodes a notification's lParam by its layout before it looks for handles: the
// classic WM_HSCROLL is a position and a low word even when the value equals some handle
// (position 1 of a track bar whose handle is 0x00010001), the alternative layout and
// WM_COMMAND carry the sender's handle.
TEST(ScenePlayer, NotificationsDecodedByTheirLayout)
{
    const std::vector<SceneWindowName> controls = {{0x00010001, "t"}, {0x00020005, "m"}};
    const uint32_t hwndParent = 0x00030001;
    struct {
        unsigned msg;
        uintptr_t wParam;
        intptr_t lParam;
        const char *text;
    } cases[] = {
        {WM_HSCROLL, 0, 0x00010001, "WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(1,LOWORD(t))"},
        {WM_HSCROLL, 0, 0x00050004, "WM_HSCROLL wParam=0x00000000 lParam=MAKELONG(4,LOWORD(m))"},
        {WM_HSCROLL, 0, 0x00020005, "WM_HSCROLL wParam=0x00000000 lParam=0x00020005"},
        {WM_HSCROLL, 0x00080001, 0x00010001, "WM_HSCROLL wParam=0x00080001 lParam=t"},
        {WM_HSCROLL, 0x00080001, 0x00050004, "WM_HSCROLL wParam=0x00080001 lParam=0x00050004"},
        {WM_COMMAND, 0x2A, 0x00020005, "WM_COMMAND wParam=0x0000002A lParam=m"},
        {WM_COMMAND, 0x2A, 0x00030001, "WM_COMMAND wParam=0x0000002A lParam=parent"},
        {WM_COMMAND, 0x2A, 0x00010002, "WM_COMMAND wParam=0x0000002A lParam=0x00010002"},
    };
    for (auto c : cases)
        EXPECT_EQ(FormatNotification(controls, hwndParent, c.msg, c.wParam, c.lParam), c.text);
}

TEST(ScenePlayer, PictureShowsTheParentAndItsChildren)
{
    Played p = Play("player_picture",
                    "parent 60 40\n"
                    "background checker 4 255 0 0 0 0 255\n"
                    "trackbar t 20 5 40 30\n");
    ASSERT_TRUE(p.ok) << p.errors[0];
    ASSERT_EQ(p.pic.cx, 60);
    ASSERT_EQ(p.pic.cy, 40);
    EXPECT_EQ(p.pic.px[0], 0xFF0000u);           // first cell of the checked parent
    EXPECT_EQ(p.pic.px[4], 0x0000FFu);           // the next cell
    EXPECT_EQ(p.pic.px[4 * 60 + 4], 0xFF0000u);  // diagonal neighbour: the first colour again
    EXPECT_EQ(p.pic.px[6 * 60 + 21], 0x008080u);  // the track bar's own background
    std::string png = ReadFile("player_picture.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
}

TEST(ScenePlayer, ErrorsWhilePlayingEndTheSceneWithTheirLine)
{
    Played p = Play("player_error",
                    "parent 50 50\n"
                    "control c NoSuchClass 0 0 10 10\n"
                    "send c WM_ENABLE 1 0\n");
    EXPECT_FALSE(p.ok);
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_EQ(p.errors[0], "line 3: control 'c' does not exist");
    EXPECT_NE(p.log.find("2: control c NoSuchClass 0 0 10 10 = failed\n"), std::string::npos) << p.log;
    EXPECT_NE(p.log.find("error: line 3: control 'c' does not exist\n"), std::string::npos) << p.log;
}

}  // namespace
