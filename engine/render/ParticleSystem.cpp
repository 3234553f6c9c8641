/*
 * Runs a particle system as a clock instead of tracking single particles, and draws it as a ring
 * of squares that widens over the cycle. StepBy moves the microsecond clock and, while emitting,
 * pushes particlesUntilUs_ ahead to the moment the last particle dies. IsAlive combines that
 * moment with the playing state and decides whether Draw shows anything. The control methods
 * change the same fields, for this system alone or for its children too.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TickedComponents.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Copies the settings only: clock, cycle start, playing and paused state are left out, so a copy
// does not take over a run in progress.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : BehaviourOf<ParticleSystem, Renderer>(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      emission(other.emission),
      main(other.main) {}

namespace {
// Sizes below are in the object's units, before its scale is applied.
constexpr int kFlecks = 8;
constexpr float kFleckSize = 0.12f;
constexpr float kInnerRadius = 0.2f;
constexpr float kOuterRadius = 0.8f;
constexpr float kPi = 3.14159265f;
}  // namespace

Bounds ParticleSystem::bounds() const {
    // Takes the ring at its widest, so the box does not change with time: at scale 1 the reach is
    // 0.92 and the box 1.84 wide.
    const float reach = (kOuterRadius + kFleckSize) * transform()->lossyScale().x;
    return Bounds(transform()->position(), Vector3(2 * reach, 2 * reach, 0));
}

void ParticleSystem::Draw(RenderContext& context) const {
    if (!IsAlive()) return;
    // Without a duration the ring is drawn fully widened. Halfway through a cycle the radius is
    // 0.2 + 0.6 * 0.5 = 0.5, times the scale.
    const float cycle = duration > 0 ? std::clamp(time() / duration, 0.0f, 1.0f) : 1.0f;
    const float scale = transform()->lossyScale().x;
    const float radius = (kInnerRadius + (kOuterRadius - kInnerRadius) * cycle) * scale;
    const float half = kFleckSize * scale / 2;
    const Vector3 centre = transform()->position();
    // Each fleck shows the material's picture, tinted by its colour, when it has one; else a plain square.
    const std::shared_ptr<Texture2D> picture = sharedMaterial() ? sharedMaterial()->mainTexture() : nullptr;
    for (int i = 0; i < kFlecks; ++i) {
        const float angle = 2 * kPi * i / kFlecks;
        const Vector3 at = centre + Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
        // Corners and texture coordinates must run in the same order: lower left, upper left,
        // upper right, lower right.
        context.AddWorldQuad({at + Vector3(-half, -half, 0), at + Vector3(-half, half, 0), at + Vector3(half, half, 0),
                              at + Vector3(half, -half, 0)},
                             {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}, picture.get(),
                             materialColor() * main.startColor);
    }
}

void ParticleSystem::OnAttached() {
    Renderer::OnAttached();
    TickedComponents<ParticleSystem>::Join(this);
}
void ParticleSystem::OnDetaching() {
    TickedComponents<ParticleSystem>::Leave(this);
    Renderer::OnDetaching();
}

void ParticleSystem::OnEnable() {
    // Leaves the children out, since each child system decides by its own playOnAwake when it is
    // enabled.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, StopBehavior::StopEmittingAndClear); }

template <class F>
void ParticleSystem::ForEachInTree(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    // The search can return this system as well; skipping it keeps f from running twice on it.
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) f(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& p) {
        // A paused system goes on within its old cycle, a stopped one begins a new cycle at the
        // present clock, and one that is already playing is left alone.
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
        // Clearing the pause lets the clock run on, so that particles already emitted can live out
        // their time unless they are cleared below.
        p.paused_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) p.particlesUntilUs_ = -1;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& p) {
        // A stopped system without particles must not be marked paused, or the next Play would
        // resume its old cycle instead of starting a new one.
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
        // Without restart, a system that is playing or was paused while playing continues: in a
        // looping one, steps of 0.5 s and then 0.25 s end 0.75 s in.
        if (restart || !p.playing_) p.cycleStartUs_ = p.clockUs_;
        p.playing_ = true;
        // StepBy does nothing while paused, so the pause is lifted for the step and set again
        // afterwards to hold the result.
        p.paused_ = false;
        p.StepBy(step);
        p.paused_ = true;
    });
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && emission.enabled && (loop || CycleTime() < SecondsToMicros(duration));
}

bool ParticleSystem::IsAlive() const {
    // Particles can outlast the emission, so a system that has stopped or finished its cycle is
    // alive until the clock reaches particlesUntilUs_.
    return (playing_ && (loop || CycleTime() < SecondsToMicros(duration))) || particlesUntilUs_ > clockUs_;
}

float ParticleSystem::time() const {
    if (!playing_) return 0.0f;
    const int64_t length = SecondsToMicros(duration);
    // With a duration of 2 s, 5 s of playing reads as 1 s when looping and stays at 2 s otherwise.
    // The length check avoids a remainder by zero.
    const int64_t t = loop && length > 0 ? CycleTime() % length : std::min(CycleTime(), length);
    return static_cast<float>(static_cast<double>(t) / 1.0e6);
}

void ParticleSystem::Advance(float deltaSeconds) { StepBy(SecondsToMicros(deltaSeconds)); }

void ParticleSystem::StepBy(int64_t microseconds) {
    if (paused_) return;
    const int64_t from = CycleTime();
    // The clock also moves while the system is stopped, so that remaining particles run out; only
    // a pause freezes it.
    clockUs_ += microseconds;
    if (!playing_) return;
    const int64_t to = CycleTime();
    // With a duration of 5 s and a lifetime of 2 s, a step from 4.9 to 5.1 s emits until 5 s, so
    // particles last until 7 s after the cycle's start. The next step begins past the end and adds
    // nothing. The max below keeps earlier particles alive if startLifetime has been lowered
    // since.
    const int64_t emissionEnd = loop ? to : std::min(to, SecondsToMicros(duration));
    if (emission.enabled && emissionEnd > from)
        particlesUntilUs_ = std::max(particlesUntilUs_, cycleStartUs_ + emissionEnd + SecondsToMicros(startLifetime));
    // A single cycle ends by itself once its last particles are gone.
    if (!loop && to >= SecondsToMicros(duration) && clockUs_ >= particlesUntilUs_) playing_ = false;
}

}  // namespace engine
