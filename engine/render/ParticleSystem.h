#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// The state of a particle effect without drawing it: a cycle of `duration` seconds of emission
// (repeating when looping), particles that outlive their emission by `startLifetime`, and the play,
// pause and stop switches. The engine advances it each frame by game time (step 7). Operations reach
// the effects on child objects too unless told otherwise. Switched off or on an inactive object it
// stops and clears; switched back on it plays again when playOnAwake is set. It draws like the other
// renderers, by its sorting layer and order: while alive, a ring of flecks in the material's colour times the
// start colour that widens over the cycle, each fleck showing the material's main texture when it has one.
class ParticleSystem : public BehaviourOf<ParticleSystem, Renderer> {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct EmissionModule {
        bool enabled = true;
    };
    // The settings every new particle starts with.
    struct MainModule {
        Color startColor = Color::white();
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    EmissionModule emission;
    MainModule main;

    ParticleSystem() = default;
    // A copy takes the settings, not the running state.
    ParticleSystem(const ParticleSystem& other);

    // Starts a new cycle, or resumes a paused one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the particles; emission goes on if playing.
    void Clear(bool withChildren = true);
    // Runs the effect `seconds` ahead at once (from a fresh cycle when `restart`) and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const;
    bool isStopped() const { return !playing_ && !paused_ && !IsAlive(); }
    // Emitting or still showing particles.
    bool IsAlive() const;
    // Seconds into the current cycle.
    float time() const;

    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

    // One frame of the effect; the engine calls it.
    void Advance(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    template <class F>
    void ForEachInTree(bool withChildren, F&& f);
    void StepBy(int64_t microseconds);
    int64_t CycleTime() const { return clockUs_ - cycleStartUs_; }

    bool playing_ = false;
    bool paused_ = false;
    int64_t clockUs_ = 0;  // the effect's own time, running while not paused
    int64_t cycleStartUs_ = 0;
    int64_t particlesUntilUs_ = -1;  // on the effect's clock
};

}  // namespace engine
