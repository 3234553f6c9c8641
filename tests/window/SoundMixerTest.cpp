#include "window/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "window/SoundRecipes.h"

namespace {

using Voice = engine::AudioSource::SoundingVoice;
constexpr int kRate = 8000;

bool Silent(const std::vector<int16_t>& samples) {
    return std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; });
}

// Frames of 1/60 s add up to the rate exactly: the fractions of a sample carry over.
TEST(SoundMixerTest, FramesAddUpToTheRate) {
    window::SoundMixer mixer(kRate);
    size_t total = 0;
    for (int i = 0; i < 60; ++i) total += mixer.Mix({}, 1.0 / 60).size();
    EXPECT_EQ(total, static_cast<size_t>(kRate));
}

// A voice sounds from where it is in its clip, at its volume; a muted one (volume 0) and one past the end of
// its sound are silent, a looping one wraps round its sound.
TEST(SoundMixerTest, VoicesSoundFromTheirPositionAtTheirVolume) {
    window::SoundMixer mixer(kRate);
    const auto click = engine::AudioClip::Create("ButtonClick", 0.2f);
    const std::vector<float> sound = window::Synthesize(window::RecipeOf("ButtonClick"), kRate);
    const std::vector<int16_t> full = mixer.Mix({Voice{click, 0.0, 1.0f, false}}, 0.01);
    const std::vector<int16_t> half = mixer.Mix({Voice{click, 0.0, 0.5f, false}}, 0.01);
    ASSERT_EQ(full.size(), 80u);
    EXPECT_FALSE(Silent(full));
    for (size_t i = 0; i < full.size(); ++i) EXPECT_LE(std::abs(full[i] / 2 - half[i]), 1) << i;
    const std::vector<int16_t> later = mixer.Mix({Voice{click, 0.01, 1.0f, false}}, 0.01);
    const std::vector<int16_t> fromThere = mixer.Mix({Voice{click, 0.0, 1.0f, false}}, 0.02);
    EXPECT_TRUE(std::equal(later.begin(), later.end(), fromThere.begin() + 80));

    EXPECT_TRUE(Silent(mixer.Mix({Voice{click, 0.0, 0.0f, false}}, 0.01)));
    const double pastTheEnd = static_cast<double>(sound.size()) / kRate;
    EXPECT_TRUE(Silent(mixer.Mix({Voice{click, pastTheEnd, 1.0f, false}}, 0.01)));
    EXPECT_EQ(mixer.Mix({Voice{click, pastTheEnd, 1.0f, true}}, 0.01), full);
}

// Two voices add up.
TEST(SoundMixerTest, VoicesAreMixed) {
    window::SoundMixer mixer(kRate);
    const auto music = engine::AudioClip::Create("MenuMusic", 60.0f);
    const auto pop = engine::AudioClip::Create("SmallParticle", 0.2f);
    const std::vector<int16_t> a = mixer.Mix({Voice{music, 1.0, 0.5f, true}}, 0.05);
    const std::vector<int16_t> b = mixer.Mix({Voice{pop, 0.0, 0.5f, false}}, 0.05);
    const std::vector<int16_t> both = mixer.Mix({Voice{music, 1.0, 0.5f, true}, Voice{pop, 0.0, 0.5f, false}}, 0.05);
    for (size_t i = 0; i < both.size(); ++i) EXPECT_LE(std::abs(a[i] + b[i] - both[i]), 1) << i;
}

}  // namespace
