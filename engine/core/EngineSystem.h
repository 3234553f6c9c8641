#pragma once

namespace engine {

// A part of the engine with work in the frame (physics, pointer events, animation, rendering, adverts).
// The engine makes the known systems when a run starts, in a fixed order, and calls each phase on every
// system in that order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the FixedUpdates of each fixed step.
    virtual void FixedStep() {}
    // Before Update.
    virtual void Input() {}
    // After Update, the routines and the delayed calls.
    virtual void Animate() {}
    // When a frame is wanted.
    virtual void Render() {}
    // After deferred destruction and a requested scene load, at the very end of the frame.
    virtual void FrameEnd() {}
};

}  // namespace engine
