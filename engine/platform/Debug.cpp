/*
 * Keeps the log's switches and a bounded list of lines that Write fills and Count searches. The
 * list and the switches live in one shared state.
 */
#include "engine/platform/Debug.h"

#include <iostream>
#include <mutex>
#include "engine/core/RunStatic.h"

namespace engine {

namespace {
// Pictures drawn on worker threads may log too: writing, clearing and counting take the lock.
struct LogState {
    // Not recursive: code that holds it must not call Write, ClearRecord, Count or Contains.
    std::mutex lock;
    bool enabled = true;
    bool echo = false;
    std::deque<LogEntry> record;
};
LogState& State() {
    static LogState state;
    return state;
}

// Every run starts with the log switched on.
const bool resetEachRun = (RunReset::Register([] { Debug::SetEnabled(true); }), true);

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const std::lock_guard guard(s.lock);
    // Tested before the echo, so a log that is off neither prints nor records.
    if (!s.enabled) return;
    if (s.echo) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
        std::cerr << prefix << text << '\n';
    }
    // Makes room before adding, so the record never grows past the limit.
    if (s.record.size() >= kRecordLimit) s.record.pop_front();
    s.record.push_back({level, std::string(text)});
}

void Debug::SetEnabled(bool on) { State().enabled = on; }
bool Debug::Enabled() { return State().enabled; }
void Debug::SetEcho(bool on) { State().echo = on; }
const std::deque<LogEntry>& Debug::Record() { return State().record; }
void Debug::ClearRecord() {
    const std::lock_guard guard(State().lock);
    State().record.clear();
}

bool Debug::Contains(std::string_view text) { return Count(text) > 0; }

size_t Debug::Count(std::string_view text) {
    const std::lock_guard guard(State().lock);
    size_t n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const LogEntry& e : State().record)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
