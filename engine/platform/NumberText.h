#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Reading numbers from data files: the text without spaces, tabs and line breaks at either end, and a
// text that is wholly one decimal integer of int's range (surrounding white space allowed), else nothing.
std::string_view TrimWhiteSpace(std::string_view text);
std::optional<int> ParseDecimalInt(std::string_view text);

}  // namespace engine
