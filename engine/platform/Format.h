#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Values print as the game expects: bools as True/False, floats as the shortest decimal that reads back
// to the same value.
std::string ToString(bool v);
std::string ToString(float v);
std::string ToString(double v);
inline std::string ToString(std::string_view v) { return std::string(v); }
inline std::string ToString(const std::string& v) { return v; }
inline std::string ToString(const char* v) { return v ? std::string(v) : std::string(); }
inline std::string ToString(char v) { return std::string(1, v); }
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) std::string ToString(T v) {
    return std::to_string(v);
}
template <class T>
requires std::is_enum_v<T> std::string ToString(T v) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

// Concat("Level ", 3, " done: ", true) == "Level 3 done: True"
template <class... Args>
std::string Concat(const Args&... args) {
    std::string out;
    (out += ... += ToString(args));
    return out;
}

}  // namespace engine
