// The scene player against the real controls: the log's stable form of results and
// notifications (handles by control name), timer ticks, the picture of the parent with its
// children, and errors found while playing.
#include <gtest/gtest.h>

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
