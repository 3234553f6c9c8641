#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The one stored form of items unlocked by a rewarded video, one settings text per catalogue: each entry
// is an item's 0-based list position in decimal followed by a comma, in unlock order ("0,3,"). Reading
// takes every run of digits as an entry and anything else as a separator; entries are never removed.
class UnlockList {
public:
    // The positions held by `text`, in stored order. A digit run too long for an int is skipped and logged
    // under `key`.
    static std::vector<int> Parse(std::string_view text, std::string_view key = "");
    // Whether `text` holds `position` as a whole entry ("11," does not hold 1).
    static bool Holds(std::string_view text, int position);
    // `text` with `position` appended, or unchanged when it already holds it.
    static std::string Appended(std::string_view text, int position);

    // The positions stored under `key` (a missing key reads as the empty list).
    static std::vector<int> Read(std::string_view key);
    // Appends `position` to the list stored under `key` and saves the settings store at once.
    static void Unlock(std::string_view key, int position);
};

}  // namespace shell
