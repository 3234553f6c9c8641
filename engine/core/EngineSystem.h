#pragma once

namespace engine {

// A part of the engine with work in the frame phases (physics, pointer events, animation, rendering,
// adverts). The engine calls each phase on every system in registration order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Step 3, after the FixedUpdates of one fixed step.
    virtual void FixedStep() {}
    // Step 4, before Update.
    virtual void Input() {}
    // Step 7, after Update and the routines.
    virtual void Animate() {}
    // Step 9, when a frame is wanted.
    virtual void Render() {}
    // After deferred destruction at the end of the frame.
    virtual void FrameEnd() {}
};

}  // namespace engine
