/*
 * Trims white space and parses whole-text integers without throwing.
 */
#include "engine/platform/NumberText.h"

#include <charconv>

namespace engine {

std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    // Nothing but white space: first can't be used as an offset.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<int> ParseDecimalInt(std::string_view text) {
    text = TrimWhiteSpace(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12a" gives nullopt, as does a number too large for
    // int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
