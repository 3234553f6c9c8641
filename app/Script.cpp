#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/input/Input.h"

namespace app {

namespace {

// Any text that reads wholly as a number, "nan", "inf" and out-of-range ones included.
bool LooksNumeric(const std::string& s) {
    float v;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return (ec == std::errc() || ec == std::errc::result_out_of_range) && end == s.data() + s.size();
}

std::optional<float> Number(const std::string& s) {
    float v;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

bool IsScreenCoordinate(const std::string& text) {
    const std::optional<float> v = Number(text);
    return v && std::fabs(*v) <= kFarthestCoordinate;
}

bool IsDuration(const std::string& text) {
    const std::optional<float> v = Number(text);
    return v && *v >= 0 && *v <= kLongestDuration;
}

std::optional<engine::ObjectPoint> ObjectPointArg(const std::string& text) {
    const size_t at = text.rfind('@');
    if (text.empty() || at == 0) return std::nullopt;
    if (at == std::string::npos) return engine::ObjectPoint(text);
    const size_t comma = text.find(',', at);
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<float> fx = Number(text.substr(at + 1, comma - at - 1)), fy = Number(text.substr(comma + 1));
    auto isFraction = [](const std::optional<float>& f) { return f && *f >= 0 && *f <= 1; };
    if (!isFraction(fx) || !isFraction(fy)) return std::nullopt;
    return engine::ObjectPoint(text.substr(0, at), {*fx, *fy});
}

namespace {

// How many arguments a command takes, and what each must be.
struct Shape {
    size_t minArgs, maxArgs;
    bool (*valid)(const std::vector<std::string>&);
};

bool IsPath(const std::string& s) { return !s.empty(); }
bool IsAim(const std::string& s) { return ObjectPointArg(s).has_value(); }
bool AnyArgs(const std::vector<std::string>&) { return true; }
bool OnePath(const std::vector<std::string>& a) { return IsPath(a[0]); }
bool Seconds(const std::vector<std::string>& a) { return IsDuration(a[0]); }
// A screenshot's file below the run's screenshot folder: relative, and never climbing out of it.
bool ShotFile(const std::vector<std::string>& a) {
    const std::filesystem::path file(a[0]);
    if (a[0].empty() || file.has_root_path()) return false;
    for (const std::filesystem::path& part : file)
        if (part == "..") return false;
    return true;
}
bool IsPoint(const std::string& x, const std::string& y) { return IsScreenCoordinate(x) && IsScreenCoordinate(y); }
// "X Y" or "PATH" (PATH standing also for "PATH@FX,FY" in these shapes)
bool PointOrPath(const std::vector<std::string>& a) { return a.size() == 1 ? IsAim(a[0]) : IsPoint(a[0], a[1]); }
// "X Y [SECONDS]" or "PATH [SECONDS]"
bool MoveArgs(const std::vector<std::string>& a) {
    if (a.size() == 1) return IsAim(a[0]);
    // Two numbers are a point, never a path that looks like a number.
    if (a.size() == 2) return LooksNumeric(a[0]) ? IsPoint(a[0], a[1]) : IsAim(a[0]) && IsDuration(a[1]);
    return IsPoint(a[0], a[1]) && IsDuration(a[2]);
}
// "X1 Y1 X2 Y2 SECONDS" or "PATH PATH SECONDS"
bool DragArgs(const std::vector<std::string>& a) {
    if (a.size() == 5) return IsPoint(a[0], a[1]) && IsPoint(a[2], a[3]) && IsDuration(a[4]);
    return a.size() == 3 && IsAim(a[0]) && IsAim(a[1]) && IsDuration(a[2]);
}
// "X Y FROM TO SECONDS" or "PATH FROM TO SECONDS"
bool PinchArgs(const std::vector<std::string>& a) {
    const size_t first = a.size() == 5 ? 2 : 1;
    const bool centre = a.size() == 5 ? IsPoint(a[0], a[1]) : IsAim(a[0]);
    return centre && IsScreenCoordinate(a[first]) && IsScreenCoordinate(a[first + 1]) && IsDuration(a[first + 2]);
}
// "PATH STATE [SECONDS]"
bool StateArgs(const std::vector<std::string>& a) {
    return IsPath(a[0]) && !a[1].empty() && (a.size() == 2 || IsDuration(a[2]));
}
// "PATH HASH", the hash in hexadecimal
bool HashArgs(const std::vector<std::string>& a) {
    return a.size() == 2 && IsPath(a[0]) && !a[1].empty() &&
           a[1].find_first_not_of("0123456789abcdef") == std::string::npos;
}
// "escape" or one letter
bool KeyArgs(const std::vector<std::string>& a) { return a.size() == 1 && engine::KeyCodeNamed(a[0]).has_value(); }
// A seed: a whole number that fits the generator's 64 bits.
bool SeedArgs(const std::vector<std::string>& a) {
    uint64_t seed;
    auto [end, ec] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), seed);
    return ec == std::errc() && end == a[0].data() + a[0].size();
}

const std::map<std::string, Shape>& Commands() {
    static const std::map<std::string, Shape> commands = {
        {"wait", {1, 1, Seconds}},
        {"tap", {1, 2, PointOrPath}},
        {"press", {1, 2, PointOrPath}},
        {"move", {1, 3, MoveArgs}},
        {"release", {0, 0, AnyArgs}},
        {"drag", {3, 5, DragArgs}},
        {"pinch", {4, 5, PinchArgs}},
        {"key", {1, 1, KeyArgs}},
        {"expect-scene", {1, 1, AnyArgs}},
        {"expect-log", {1, 1, AnyArgs}},
        {"expect-active", {1, 1, OnePath}},
        {"expect-inactive", {1, 1, OnePath}},
        {"expect-setting", {2, 2, AnyArgs}},
        {"expect-hash", {2, 2, HashArgs}},
        {"shot", {1, 1, ShotFile}},
        {"set-setting", {2, 2, AnyArgs}},
        {"seed", {1, 1, SeedArgs}},
        {"quit", {0, 0, AnyArgs}},
        {"wait-for-state", {2, 3, StateArgs}},
        {"dump", {0, 0, AnyArgs}},
    };
    return commands;
}

// The gestures that may aim at an object, and so take the "if it is there" question mark.
bool AimsAtObjects(const std::string& command) {
    return command == "tap" || command == "press" || command == "move" || command == "drag" || command == "pinch";
}

// Commands whose single argument is the rest of the line (texts and paths may hold spaces).
bool TakesRestOfLine(const std::string& command) {
    return command == "expect-log" || command == "expect-scene" || command == "expect-active" ||
           command == "expect-inactive" || command == "shot";
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A whole argument in double quotes stands for its text, as it does in a word list.
std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Splits on blanks; "double quotes" keep a path with spaces together.
std::vector<std::string> Words(const std::string& rest) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : rest) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

}  // namespace

std::optional<std::string> ReadScriptFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(const std::string& source) {
    std::vector<ScriptLine> lines;
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        ScriptLine line;
        line.number = number;
        line.text = text;
        size_t space = text.find_first_of(" \t");
        line.command = text.substr(0, space);
        if (line.command.ends_with('?') && AimsAtObjects(line.command.substr(0, line.command.size() - 1))) {
            line.command.pop_back();
            line.ifPresent = true;
        }
        std::string rest = space == std::string::npos ? "" : Trim(text.substr(space));
        auto it = Commands().find(line.command);
        if (it == Commands().end()) return ScriptError{number, text, "unknown command '" + line.command + "'"};
        const bool keyAndValue = line.command == "expect-setting" || line.command == "set-setting";
        if (TakesRestOfLine(line.command) || keyAndValue) {
            if (keyAndValue) {
                size_t gap = rest.find_first_of(" \t");
                if (gap != std::string::npos) {
                    // A quoted value is text to both: set-setting stores it as text, expect-setting
                    // compares the text within the quotes.
                    std::string value = Trim(rest.substr(gap));
                    if (line.command == "expect-setting") value = Unquoted(value);
                    line.args = {rest.substr(0, gap), value};
                } else if (!rest.empty()) {
                    line.args = {rest};
                }
            } else if (!rest.empty()) {
                line.args = {Unquoted(rest)};
            }
        } else {
            line.args = Words(rest);
        }
        const Shape& shape = it->second;
        if (line.args.size() < shape.minArgs || line.args.size() > shape.maxArgs || !shape.valid(line.args))
            return ScriptError{number, text, "wrong arguments for '" + line.command + "'"};
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace app
