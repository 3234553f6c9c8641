/*
 * Treats the stored text as the only state: Unlock reads it from the settings, lets Appended add
 * the position when Holds does not find it, and writes the whole text back. Lookups go through
 * Parse, so they share one idea of what an entry is.
 */
#include "shell/UnlockList.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Settings.h"

namespace shell {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<int> UnlockList::Parse(std::string_view text, std::string_view key) {
    std::vector<int> positions;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsDigit(text[end])) ++end;
        int value = 0;
        // On overflow from_chars reports an error and leaves `value` at 0, so a run such as
        // 99999999999 has to be caught by its error code or it would count as position 0.
        auto [ptr, error] = std::from_chars(text.data() + i, text.data() + end, value);
        if (error == std::errc() && ptr == text.data() + end) {
            positions.push_back(value);
        } else {
            engine::Debug::LogWarning(engine::Concat("Unlock list \"", key, "\": entry \"", text.substr(i, end - i),
                                                     "\" is too large; skipped"));
        }
        i = end;
    }
    return positions;
}

bool UnlockList::Holds(std::string_view text, int position) {
    std::vector<int> positions = Parse(text);
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

std::string UnlockList::Appended(std::string_view text, int position) {
    std::string result(text);
    // Negative positions are left out because Parse takes the minus sign for a separator: "-3,"
    // would read back as 3.
    if (position >= 0 && !Holds(text, position)) result += std::to_string(position) + ",";
    return result;
}

std::vector<int> UnlockList::Read(std::string_view key) { return Parse(engine::Settings::GetString(key, ""), key); }

void UnlockList::Unlock(std::string_view key, int position) {
    if (position < 0) {
        engine::Debug::LogError(engine::Concat("Unlock list \"", key, "\": position ", position, " refused"));
        return;
    }
    engine::Settings::SetString(key, Appended(engine::Settings::GetString(key, ""), position));
    engine::Settings::Save();
}

}  // namespace shell
