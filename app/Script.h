#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/ObjectPoint.h"

namespace app {

// One line of a play script: the command word and its arguments, with where it stood.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::string command;
    std::vector<std::string> args;
    // A gesture written with a question mark ("tap? PATH"): it aims only at an object that is there, and
    // one that is not is no failure.
    bool ifPresent = false;
};

struct ScriptError {
    int line = 0;
    std::string text;
    std::string message;
};

// The whole text of a script file; nothing when it cannot be read.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& path);

// Parses a play script: one command a line, '#' starts a comment. Every command's arguments are checked
// here, so a malformed line is reported before anything runs.
std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(const std::string& source);

// Numbers a script or the command line may give. A coordinate lies within this many pixels of the origin,
// a duration (seconds of game time) from 0 to a day; anything else, NaN and infinities included, is
// malformed: bigger numbers would overflow the frame count or the pixel arithmetic.
inline constexpr float kFarthestCoordinate = 1e6f;
inline constexpr float kLongestDuration = 86400.0f;
bool IsScreenCoordinate(const std::string& text);
bool IsDuration(const std::string& text);

// An object argument of a gesture: "PATH" aims at the object's centre, "PATH@FX,FY" at the point at
// fractions FX, FY (each 0..1, from the lower-left corner) of its rectangle on the screen. Nothing when
// malformed: an empty path, a missing or extra number, or one that is not wholly a number within 0..1.
std::optional<engine::ObjectPoint> ObjectPointArg(const std::string& text);

}  // namespace app
