#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Debug.h"

// Questions tests ask of the debug log's record.

// The recorded errors, in order (printable in a failure message).
inline std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const engine::LogEntry& entry : engine::Debug::Record())
        if (entry.level == engine::LogLevel::Error) out.push_back(entry.text);
    return out;
}

// Whether one recorded line of `level` contains every one of `parts`.
template <class... Parts>
bool LoggedAt(engine::LogLevel level, const Parts&... parts) {
    for (const engine::LogEntry& entry : engine::Debug::Record())
        if (entry.level == level && (... && (entry.text.find(std::string_view(parts)) != std::string::npos)))
            return true;
    return false;
}

template <class... Parts>
bool LoggedError(const Parts&... parts) {
    return LoggedAt(engine::LogLevel::Error, parts...);
}
