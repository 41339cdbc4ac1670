// Scenes and the fuzzer's host actions (fuzz/actions.h), both ways: a scene script as the
// fuzzer's input (the seeds of the fuzzer), and a fuzzer's input as a scene (what qvscene
// plays for a .bin file), so that an input found by the fuzzer, the soak or the scene fuzzer
// can be seen as a picture and a log, and compared between the targets.
#ifndef QV_HOST_SCENE_ACTIONS_H
#define QV_HOST_SCENE_ACTIONS_H

#include <cstdint>
#include <string>
#include <vector>

#include "actions.h"
#include "scene_script.h"

// What the fuzzer cannot express (the parent's size and background, text areas, bitmaps) is
// left out; controls beyond the fuzzer's slots are dropped with their commands.
void ActionsFromScene(const Scene &scene, FuzzWriter &w);

// The scene of an input: the actions a scene can express, each as its line; the others are
// left out, and so are lines the scene grammar refuses (a NULL block for a code that reads
// it, a key outside 1..254, a message a scene cannot send). True when a scene remains; its
// text is in *pText.
bool SceneFromActions(const std::vector<uint8_t> &bytes, Scene &scene, std::string *pText = nullptr);

#endif
