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
// key until it is written again). Writes change memory at once and reach the
// file only at Save, which replaces the file's whole content in one SQLite transaction, so a crash at any
// moment leaves the last saved state whole.
//
// A store made without a file lives in memory only (Save succeeds and writes nothing). A file that is not a
// readable store is renamed to "<file>.corrupt-<n>" (kept for inspection) and the store starts empty.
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

    // Writes the whole state to the file. On failure logs an error, keeps memory as it is and returns false.
    bool Save();

    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return !file_.empty(); }

private:
    template <class T>
    const T* Typed(std::string_view key, const char* askedFor) const;
    // A written or deleted key may be reported again.
    void Forget(std::string_view key);
    void Load();
    void MoveAside(std::string_view reason);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    // Set when the file exists but could not be read or moved aside: saving would destroy it.
    bool blocked_ = false;
    // Keys already reported as read with the wrong type.
    mutable std::set<std::string, std::less<>> mistyped_;
};

}  // namespace engine
