/*
 * Converts the shape grid between its saved text and per-cell records. Read splits the text into
 * entries and each entry into parts, then checks the numbers against the sets; Write joins the
 * parts in the same order, so position alone ties an entry to its cell.
 */
#include "classroom/ShapeGridText.h"

#include <charconv>

namespace classroom {

namespace {
constexpr char kEntrySeparator = '#';
constexpr char kPartSeparator = '!';

// The whole text must be one number: "3x", "" and a value too large for int give none, while "-1"
// passes here and falls to Read's range test.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}
}  // namespace

ShapeGridReading ShapeGridText::Read(std::string_view text, int cellCount, int colorCount, int shapeCount) {
    ShapeGridReading reading;
    reading.cells.resize(static_cast<size_t>(std::max(cellCount, 0)));
    // Split returns one empty part for an empty text, which would count as a bad entry.
    if (text.empty()) return reading;
    const std::vector<std::string_view> entries = Split(text, kEntrySeparator);
    reading.entryCount = static_cast<int>(entries.size());
    for (size_t cell = 0; cell < entries.size() && cell < reading.cells.size(); ++cell) {
        const std::vector<std::string_view> parts = Split(entries[cell], kPartSeparator);
        const std::optional<int> color = parts.size() == 2 ? Decimal(parts[0]) : std::nullopt;
        const std::optional<int> shape = parts.size() == 2 ? Decimal(parts[1]) : std::nullopt;
        // Tested before the shape, so "0!x" is an empty cell and not a bad entry.
        if (color == 0) continue;
        if (!color || !shape || *color < 1 || *color > colorCount || *shape < 1 || *shape > shapeCount) {
            ++reading.badEntries;
            continue;
        }
        reading.cells[cell] = ShapeGridEntry{*color, *shape};
    }
    return reading;
}

std::string ShapeGridText::Write(const std::vector<std::pair<std::string, std::string>>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += kEntrySeparator;
        // An empty colour text drops the shape too: ("3", "2") and ("", "5") give "3!2#0!0".
        const auto& [color, shape] = cells[i];
        text += color.empty() ? "0" : color;
        text += kPartSeparator;
        text += color.empty() ? "0" : shape;
    }
    return text;
}

}  // namespace classroom
