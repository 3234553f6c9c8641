#pragma once

#include "app/Script.h"
#include "engine/input/InputScript.h"

namespace app {

// The play-script commands that are input (tap, press, move, release, drag, key).
bool IsGesture(const ScriptLine& line);
// The input a gesture line plays.
engine::InputScript GestureOf(const ScriptLine& line);
// How long a gesture takes to play, in seconds of game time.
float GestureSeconds(const ScriptLine& line);

}  // namespace app
