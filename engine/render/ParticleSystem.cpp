#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TickedComponents.h"
#include "engine/platform/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : BehaviourOf<ParticleSystem>(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      emission(other.emission),
      main(other.main) {}

void ParticleSystem::OnAttached() { TickedComponents<ParticleSystem>::Join(this); }
void ParticleSystem::OnDetaching() { TickedComponents<ParticleSystem>::Leave(this); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, StopBehavior::StopEmittingAndClear); }

template <class F>
void ParticleSystem::ForEachInTree(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) f(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
        } else if (!p.playing_) {
            p.playing_ = true;
            p.cycleStartUs_ = p.clockUs_;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachInTree(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) p.particlesUntilUs_ = -1;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& p) {
        if (p.playing_ || p.IsAlive()) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& p) { p.particlesUntilUs_ = -1; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    const int64_t step = SecondsToMicros(seconds);
    ForEachInTree(withChildren, [step, restart](ParticleSystem& p) {
        if (restart) p.particlesUntilUs_ = -1;
        if (restart || !p.playing_) p.cycleStartUs_ = p.clockUs_;
        p.playing_ = true;
        p.paused_ = false;
        p.StepBy(step);
        p.paused_ = true;
    });
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && emission.enabled && (loop || CycleTime() < SecondsToMicros(duration));
}

bool ParticleSystem::IsAlive() const {
    return (playing_ && (loop || CycleTime() < SecondsToMicros(duration))) || particlesUntilUs_ > clockUs_;
}

float ParticleSystem::time() const {
    if (!playing_) return 0.0f;
    const int64_t length = SecondsToMicros(duration);
    const int64_t t = loop && length > 0 ? CycleTime() % length : std::min(CycleTime(), length);
    return static_cast<float>(static_cast<double>(t) / 1.0e6);
}

void ParticleSystem::Advance(float deltaSeconds) { StepBy(SecondsToMicros(deltaSeconds)); }

void ParticleSystem::StepBy(int64_t microseconds) {
    if (paused_) return;
    const int64_t from = CycleTime();
    clockUs_ += microseconds;
    if (!playing_) return;
    const int64_t to = CycleTime();
    const int64_t emissionEnd = loop ? to : std::min(to, SecondsToMicros(duration));
    if (emission.enabled && emissionEnd > from)
        particlesUntilUs_ = std::max(particlesUntilUs_, cycleStartUs_ + emissionEnd + SecondsToMicros(startLifetime));
    // A single cycle ends by itself once its last particles are gone.
    if (!loop && to >= SecondsToMicros(duration) && clockUs_ >= particlesUntilUs_) playing_ = false;
}

}  // namespace engine
