#pragma once

#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace shell {

// Runs a task once after a delay, as a timed routine of a host component: the task belongs to the host and
// never runs when the host is destroyed or its object switched off first. There is no way to cancel a task.
class Timer {
public:
    using delegat = std::function<void()>;

    // The host of the most recent Schedule call.
    static inline engine::RunStatic<engine::Ref<engine::Behaviour>> behaviour{};

    // Waits `delay` seconds of game time (0: the next frame), then calls the task. A host that is gone or
    // inactive schedules nothing.
    static void Schedule(engine::Ref<engine::Behaviour> host, float delay, delegat task);

    template <class T>
    static void Schedule(engine::Ref<engine::Behaviour> host, float delay, std::function<void(T)> task, T argument) {
        Schedule(std::move(host), delay, [task = std::move(task), argument = std::move(argument)] { task(argument); });
    }

private:
    static engine::Routine RunAfter(double delay, delegat task);
};

}  // namespace shell
