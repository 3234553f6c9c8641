#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"

namespace engine {

// Functions added by code to an event, called in the order they were added. One rule for every emission:
// the listeners called are those present when it began, less any removed meanwhile (by an earlier
// listener, or by a listener itself); a listener added during an emission waits for the next one. A
// listener that throws is logged and ends only itself.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

    // `failure` begins the log line of a listener that throws.
    void Emit(std::string_view failure, const Args&... args) const {
        // A copy: a listener may remove itself, or others, while it runs.
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == entry.id; }))
                continue;
            try {
                entry.listener(args...);
            } catch (const std::exception& e) {
                Debug::LogError(Concat(failure, e.what()));
            }
        }
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
