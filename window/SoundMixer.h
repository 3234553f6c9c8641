#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace window {

// Mixes what the game's audio sources play into mono samples, frame by frame on the game's clock: each
// sounding voice from where it is in its clip, at its volume, a looping one round its sound again. Each
// clip's sound is made from its recipe when it is first played.
class SoundMixer {
public:
    explicit SoundMixer(int rate) : rate_(rate) {}

    // The samples of the coming `seconds` (fractions of a sample carry over to the next call).
    std::vector<int16_t> Mix(const std::vector<engine::AudioSource::SoundingVoice>& voices, double seconds);

    int rate() const { return rate_; }

private:
    const std::vector<float>& SoundOf(const std::string& clip);

    int rate_;
    double owed_ = 0;  // the part of a sample that the last call left over
    std::map<std::string, std::vector<float>, std::less<>> sounds_;
};

}  // namespace window
