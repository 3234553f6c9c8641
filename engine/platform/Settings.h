#pragma once

#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"

namespace engine {

// The settings the game reads and writes, kept in the store chosen with Use (the data folder's store in a
// run; a memory-only store when none is chosen, so tests need no folder).
class Settings {
public:
    // The store is not owned and must outlive its use. nullptr switches to the built-in memory store,
    // emptied, so each run that uses it starts without keys.
    static void Use(SettingsStore* store);
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
