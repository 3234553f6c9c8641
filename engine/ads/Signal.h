#pragma once

#include "engine/core/ListenerList.h"

namespace engine::ads {

// The handlers of one advert event, with the rule of every listener list: a handler that throws is logged
// and ends only itself; handlers disconnected by an earlier handler of the same emission are skipped.
template <class... Args>
class Signal {
public:
    using Handler = typename ListenerList<Args...>::Listener;

    // Returns the id that Disconnect takes.
    int Connect(Handler handler) { return static_cast<int>(handlers_.Add(std::move(handler))); }
    void Disconnect(int id) { handlers_.Remove(static_cast<typename ListenerList<Args...>::Id>(id)); }
    void DisconnectAll() { handlers_.Clear(); }
    size_t Count() const { return handlers_.size(); }

    void Emit(const Args&... args) const { handlers_.Emit("Advert event handler failed: ", args...); }

private:
    ListenerList<Args...> handlers_;
};

}  // namespace engine::ads
