/*
 * Builds clips through a factory that turns a negative or non-finite length into 0 after a
 * warning.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/platform/Debug.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    // The negated comparison also catches NaN.
    if (!(lengthSeconds >= 0.0f) || !std::isfinite(lengthSeconds)) {
        Debug::LogWarning(Concat("AudioClip \"", name, "\" has length ", lengthSeconds, "; 0 instead"));
        lengthSeconds = 0.0f;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSeconds));
}

}  // namespace engine
