// Plays a parsed scene as a host would: a parent window, the library's controls, messages,
// input and timer ticks; writes the log (every result and every notification that reached
// the parent) and the picture of the parent's client area.
#ifndef QV_HOST_SCENE_PLAYER_H
#define QV_HOST_SCENE_PLAYER_H

#include <cstdint>
#include <string>
#include <vector>

#include "scene_picture.h"
#include "scene_script.h"

// A control of the scene, which the log names instead of its handle.
struct SceneWindowName {
    uint32_t hwnd;
    std::string sName;
};

// How the log writes a notification that reached the parent: the message, wParam in hex and
// lParam decoded by the notification's layout first, then by the names of the controls (or
// "parent").
std::string FormatNotification(const std::vector<SceneWindowName> &controls, uint32_t hwndParent, unsigned msg,
                               uintptr_t wParam, intptr_t lParam);

// Plays the scene and writes outBase + ".log" and outBase + ".png". Errors found while
// playing (a control that could not be created, a module that did not load) end the scene;
// they are added to errors with their line numbers. True when the scene played to its end.
// The picture is also left in pic.
bool PlayScene(const Scene &scene, const std::string &outBase, Picture &pic,
               std::vector<std::string> &errors);

// A scene played one command at a time, for hosts that show every step (the web playground).
// The scene may grow while it plays (SceneReader appends commands); Step takes them in order
// and writes the same log lines as PlayScene. The windows live until the session ends.
class SceneSession {
public:
    SceneSession(const Scene &scene, std::vector<std::string> &errors);
    ~SceneSession();
    SceneSession(const SceneSession &) = delete;
    SceneSession &operator=(const SceneSession &) = delete;
    // Runs the next command (the first also loads the library and logs the scene's name).
    // False when there is none or the scene ended with an error (added to errors).
    bool Step(std::string &log);
    size_t Pending() const;  // commands read but not run yet (0 once the scene failed)
    bool Failed() const;  // a command ended the scene with an error
    // The pump of a scene's end: dispatches what is queued and logs what it brought.
    void Finish(std::string &log);
    bool Capture(Picture &pic);  // the parent's client area as a person sees it
    HWND Parent() const;
    HWND Window(size_t iCtl) const;  // control iCtl of the scene; NULL when it does not exist

private:
    struct State;
    State *state_;
};

#endif
