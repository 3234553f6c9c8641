#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/platform/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The debug log: every line goes to an in-memory record (read by tests and the runner) and, when echo is
// on, to standard error. Switching the log off drops further lines.
class Debug {
public:
    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    template <class... Args>
    requires(sizeof...(Args) > 1) static void Log(const Args&... args) { Log(Concat(args...)); }

    static void Write(LogLevel level, std::string_view text);

    static void SetEnabled(bool on);
    static bool Enabled();
    static void SetEcho(bool on);

    static const std::deque<LogEntry>& Record();
    static void ClearRecord();
    // True when some recorded line contains the text.
    static bool Contains(std::string_view text);
    static size_t Count(std::string_view text);

    // The record keeps at most this many lines; the oldest go first.
    static constexpr size_t kRecordLimit = 200000;
};

}  // namespace engine
