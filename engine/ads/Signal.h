#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"

namespace engine::ads {

// The handlers of one advert event. A handler that throws is logged and ends only itself; handlers
// disconnected by an earlier handler of the same emission are skipped.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that Disconnect takes.
    int Connect(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Disconnect(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void DisconnectAll() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }

    void Emit(const Args&... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (std::none_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.id == entry.id; }))
                continue;
            try {
                entry.handler(args...);
            } catch (const std::exception& e) {
                Debug::LogError(Concat("Advert event handler failed: ", e.what()));
            }
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace engine::ads
