#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace classroom {

// The stored form of the star total ("Data1"): the total plus a fixed offset, in decimal, with every digit
// replaced by its token. Every character of the token table belongs to one token only, so the digit-by-digit
// replacements of the encoder (0 to 9) and the token-by-token replacements of the decoder (9 to 0) undo each
// other exactly.
class StarCode {
public:
    static constexpr int kOffset = 4732;

    static std::string Encode(int stars);
    // The star total, or nothing when the text is not an encoded total of 0 or more.
    static std::optional<int> Decode(std::string_view text);
};

}  // namespace classroom
