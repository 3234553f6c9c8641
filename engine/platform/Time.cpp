/*
 * Turns the engine's whole-microsecond clock into float seconds for the game and writes back the
 * fixed step and the time scale. The values come from the current Engine's time state, and
 * deltaTime and time switch to the fixed ones while a fixed step runs.
 */
#include "engine/platform/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

int64_t SecondsToMicros(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return 0;
    // Capping before the multiplication keeps the result at 10^12 or below; 1/60 of a second
    // becomes 16667.
    return std::llround(std::min(seconds, 1.0e6) * 1.0e6);
}

namespace {
float Seconds(int64_t us) { return static_cast<float>(static_cast<double>(us) / 1e6); }
const Engine::TimeState& State() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return Seconds(State().inFixedStep ? State().fixedDeltaUs : State().deltaUs); }
float Time::unscaledDeltaTime() { return Seconds(State().unscaledDeltaUs); }
float Time::time() { return Seconds(State().inFixedStep ? State().fixedTimeUs : State().timeUs); }
float Time::unscaledTime() { return Seconds(State().unscaledTimeUs); }
float Time::fixedTime() { return Seconds(State().fixedTimeUs); }
float Time::fixedDeltaTime() { return Seconds(State().fixedDeltaUs); }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) Engine::Current().mutableTime().fixedDeltaUs = SecondsToMicros(seconds);
}
// Subtracting whole microseconds first keeps short spans exact late in a long run.
float Time::timeSinceLevelLoad() { return Seconds(State().timeUs - State().sceneLoadTimeUs); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().mutableTime().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return static_cast<int>(State().frame); }
int64_t Time::timeMicros() { return State().timeUs; }

}  // namespace engine
