#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace shell {

// The rewarded-video event: listeners without arguments, each attached by the object it belongs to. A reward
// can arrive after the scene of the consumer is gone, so a listener whose owner has been destroyed is
// skipped (and dropped) instead of being run.
class RewardEvent {
public:
    using Listener = std::function<void()>;
    using ListenerId = uint64_t;

    // A listener needs its owner; without one it is logged and not attached (the id is then 0).
    ListenerId AddListener(engine::Object* owner, Listener listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }

    // Runs each listener attached at this moment once, in order, skipping those whose owner is gone.
    void Invoke();

    // Listeners whose owner still lives.
    size_t listenerCount() const;

private:
    struct Entry {
        ListenerId id;
        engine::Ref<engine::Object> owner;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace shell
