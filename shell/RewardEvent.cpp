/*
 * Keeps listeners in the order they were attached and runs them on each reward. Entries of
 * destroyed owners stay in the list until the next run drops them.
 */
#include "shell/RewardEvent.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Debug.h"

namespace shell {

RewardEvent::ListenerId RewardEvent::AddListener(engine::Object* owner, Listener listener) {
    if (!owner || !owner->IsAlive() || !listener) {
        engine::Debug::LogWarning("videoRewarded: a listener without a living owner was not attached");
        return 0;
    }
    // The counter is raised before use, so the first id is 1 and 0 stays free to mean "not
    // attached".
    listeners_.push_back({++nextId_, engine::Ref<engine::Object>(owner), std::move(listener)});
    return nextId_;
}

void RewardEvent::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void RewardEvent::Invoke() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.owner; });
    // Runs over a copy, because a listener may add or remove listeners and so change the list
    // during the loop.
    const std::vector<Entry> due = listeners_;
    for (const Entry& entry : due) {
        if (!entry.owner) continue;  // an earlier listener destroyed it
        try {
            entry.listener();
        } catch (const std::exception& e) {
            engine::Debug::LogError(engine::Concat("Exception in a videoRewarded listener: ", e.what()));
        }
    }
}

size_t RewardEvent::listenerCount() const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return bool(e.owner); }));
}

}  // namespace shell
