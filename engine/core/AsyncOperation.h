#pragma once

namespace engine {

// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool allowSceneActivation = true;

    void Complete() { done_ = true; }
    // A newer load request replaced this one: it is over without loading its scene, so that whoever
    // waits for it (a loading screen) goes on.
    void Replace() {
        replaced_ = true;
        done_ = true;
    }
    bool replaced() const { return replaced_; }

private:
    bool done_ = false;
    bool replaced_ = false;
};

}  // namespace engine
