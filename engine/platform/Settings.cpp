/*
 * Routes the static settings calls to one process-wide choice of store, a function-local pointer
 * that falls back to a built-in memory store while null.
 */
#include "engine/platform/Settings.h"

namespace engine {

namespace {
SettingsStore& MemoryStore() {
    static SettingsStore store;
    return store;
}
SettingsStore*& Current() {
    static SettingsStore* current = nullptr;
    return current;
}
}  // namespace

void Settings::Use(SettingsStore* store) {
    if (!store) MemoryStore().DeleteAll();
    Current() = store;
}

SettingsStore& Settings::Store() { return Current() ? *Current() : MemoryStore(); }

}  // namespace engine
