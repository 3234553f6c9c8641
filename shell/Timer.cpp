/*
 * Turns a delayed call into a routine started on the host itself; a null or inactive host or an
 * empty task returns before `behaviour` is changed.
 */
#include "shell/Timer.h"

#include "engine/core/GameObject.h"

namespace shell {

void Timer::Schedule(engine::Ref<engine::Behaviour> host, float delay, delegat task) {
    engine::Behaviour* owner = host.get();
    if (!owner || !owner->gameObject()->activeInHierarchy() || !task) return;
    behaviour = host;
    owner->StartRoutine(RunAfter(delay, std::move(task)));
}

engine::Routine Timer::RunAfter(double delay, delegat task) {
    co_await engine::Wait(delay);
    task();
}

}  // namespace shell
