#pragma once

#include <cstdint>

namespace engine {

// Seconds to the engine's whole microseconds: negative, not-a-number and infinite give 0, and more than a
// million seconds counts as a million (longer spans mean nothing to a frame and would overflow).
int64_t SecondsToMicros(double seconds);

// The game clock of the current run. Inside the fixed step, `time` and `deltaTime` read the fixed clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    // Exact clock in microseconds, for code that must not accumulate float error.
    static int64_t timeMicros();
};

}  // namespace engine
