#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The persistent key-value store behind Settings. Every value is an int, a float or a text; reading a key
// as another type than it was written with gives the default, with one warning naming the key (once per
// key until it is written again). Writes change memory at once and reach the file only at Save, which
// writes the keys set and deletes the keys deleted since the last save in one SQLite transaction and
// leaves every other row as it is: a crash or a power cut at any moment leaves the last saved state
// whole, and another process saving into the same file keeps its own keys. A row the game cannot read (a
// blob, an integer beyond 32 bits, a real beyond a float's range) reads as absent, with a warning, and
// stays in the file untouched until the game writes or deletes its key.
//
// A store made without a file lives in memory only (Save succeeds and writes nothing). A file that is not a
// readable store is renamed to "<file>.corrupt-<n>" (kept for inspection), a symbolic link in the file's
// place to "<file>.link-<n>" (the store never writes through a link), and the store starts empty.
class SettingsStore {
public:
    // In memory only.
    SettingsStore() = default;
    // Loads the file now; a missing file starts empty and is created (with its folder) at the first Save.
    explicit SettingsStore(std::filesystem::path file);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    // A NaN is refused (logged; the key keeps its old value): the file could not hold it.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    using Value = std::variant<int, float, std::string>;
    // The stored value whatever its type; nullptr when the key is absent.
    const Value* Find(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes what changed since the last save. A locked file is waited for a while; on failure logs an
    // error, keeps memory and the changes as they are (the next save writes them) and returns false.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return !file_.empty(); }

private:
    template <class T>
    const T* Typed(std::string_view key, const char* askedFor) const;
    // A written or deleted key may be reported again, and is written at the next save.
    void Changed(std::string_view key);
    void Load();
    // Renames the file to "<file>.<kind>-<n>" and starts empty; blocks saving when it cannot.
    void MoveAside(std::string_view kind, std::string_view reason);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    // Keys set or deleted since the last save, and whether DeleteAll came first.
    std::set<std::string, std::less<>> unsaved_;
    bool clearAtSave_ = false;
    // Set when the file exists but could not be read or moved aside: saving would destroy it.
    bool blocked_ = false;
    // Keys already reported as read with the wrong type.
    mutable std::set<std::string, std::less<>> mistyped_;
};

}  // namespace engine
