#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// One line of a play script: the command word and its arguments, with where it stood.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::string command;
    std::vector<std::string> args;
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

// A point argument: "X Y" in pixels, or an object path.
struct PointArg {
    std::optional<float> x, y;
    std::string path;
};

}  // namespace app
