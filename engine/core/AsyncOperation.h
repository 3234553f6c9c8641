#pragma once

namespace engine {

// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool allowSceneActivation = true;

    void Complete() { done_ = true; }
    // A newer load request replaced this one; it never completes.
    void Cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace engine
