/*
 * Adds the sounding voices into one float buffer, then scales, clamps and rounds the sums to
 * 16-bit samples. Two things outlive a call: the synthesized sounds, kept by clip name, and the
 * fraction of a sample still owed.
 */
#include "window/SoundMixer.h"

#include <algorithm>
#include <cmath>

#include "window/SoundRecipes.h"

namespace window {

namespace {
// Headroom for a few voices at once.
constexpr float kMasterVolume = 0.6f;
}  // namespace

const std::vector<float>& SoundMixer::SoundOf(const std::string& clip) {
    auto it = sounds_.find(clip);
    if (it == sounds_.end()) it = sounds_.emplace(clip, Synthesize(RecipeOf(clip), rate_)).first;
    return it->second;
}

std::vector<int16_t> SoundMixer::Mix(const std::vector<engine::AudioSource::SoundingVoice>& voices, double seconds) {
    // At 44100 a second, 0.0167 s asks for 736.47 samples: 736 come out and 0.47 is added to the
    // next call, so the sound doesn't drift from the game's clock.
    const double wanted = seconds * rate_ + owed_;
    const size_t count = wanted > 0 ? static_cast<size_t>(wanted) : 0;
    owed_ = wanted - static_cast<double>(count);
    std::vector<float> sum(count, 0.0f);
    for (const engine::AudioSource::SoundingVoice& voice : voices) {
        if (!voice.clip || voice.volume <= 0) continue;
        const std::vector<float>& sound = SoundOf(voice.clip->name);
        if (sound.empty()) continue;
        // A negative position is raised to zero first, because size_t can't hold it.
        const size_t start = static_cast<size_t>(std::llround(std::max(0.0, voice.seconds) * rate_));
        for (size_t i = 0; i < count; ++i) {
            size_t at = start + i;
            if (voice.loop)
                at %= sound.size();
            else if (at >= sound.size())
                break;
            sum[i] += sound[at] * voice.volume;
        }
    }
    std::vector<int16_t> out(count);
    std::transform(sum.begin(), sum.end(), out.begin(), [](float v) {
        return static_cast<int16_t>(std::lround(std::clamp(v * kMasterVolume, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace window
