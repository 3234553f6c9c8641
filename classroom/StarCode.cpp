/*
 * Turns a star total into its stored text and back. Encode adds the offset and swaps digits for
 * tokens; Decode swaps them back, subtracts the offset and refuses a result outside its range.
 */
#include "classroom/StarCode.h"

#include <array>
#include <charconv>

namespace classroom {

namespace {
constexpr std::array<std::string_view, 10> kTokens{"Kq", "x", "Tup", "M", "zR", "Wov", "b", "Ha", "Nj", "Ydeg"};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not scanned again; `from`
    // must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string StarCode::Encode(int stars) {
    // Widened first so that a total near the int limit cannot overflow; 268 becomes 5000 here.
    std::string text = std::to_string(static_cast<long long>(stars) + kOffset);
    for (int digit = 0; digit <= 9; ++digit)
        ReplaceAll(text, std::string(1, static_cast<char>('0' + digit)), kTokens[digit]);
    return text;
}

std::optional<int> StarCode::Decode(std::string_view stored) {
    std::string text(stored);
    for (int digit = 9; digit >= 0; --digit)
        ReplaceAll(text, kTokens[digit], std::string(1, static_cast<char>('0' + digit)));
    long long sum = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sum);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long stars = sum - kOffset;
    if (stars < 0 || stars > 1'000'000'000) return std::nullopt;
    return static_cast<int>(stars);
}

}  // namespace classroom
