#include "window/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/ads/Adverts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "scenes/SceneList.h"

namespace {

// The clip names of every audio source that the scenes of the game build.
std::set<std::string> ClipsOfTheScenes() {
    std::set<std::string> clips;
    engine::EngineOptions options;
    options.scenes = scenes::GameSceneList();
    options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
    engine::Engine engine(std::move(options));
    engine::ads::Adverts::UseSimulatedBackend();
    engine.Start();
    for (const engine::SceneInfo& scene : scenes::GameSceneList()) {
        engine::SceneManager::LoadScene(scene.name);
        engine.Step(1.0f / 60);
        engine.ForEachComponent([&clips](engine::Component* c) {
            if (auto* source = dynamic_cast<engine::AudioSource*>(c); source && source->clip)
                clips.insert(source->clip->name);
        });
    }
    return clips;
}

// Every clip the game plays has a recipe of its own (an unknown one would only click), and each recipe
// makes a sound that is heard and stays within full scale.
TEST(SoundRecipesTest, EveryClipOfTheScenesHasASound) {
    const std::set<std::string> clips = ClipsOfTheScenes();
    ASSERT_GT(clips.size(), 50u);
    engine::Debug::ClearRecord();
    for (const std::string& clip : clips) {
        const std::vector<float> sound = window::Synthesize(window::RecipeOf(clip), 22050);
        ASSERT_FALSE(sound.empty()) << clip;
        const float loudest = std::abs(
            *std::max_element(sound.begin(), sound.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(loudest, 0.05f) << clip;
        EXPECT_LE(loudest, 1.0f) << clip;
    }
    EXPECT_FALSE(engine::Debug::Contains("no sound recipe"));
}

// A clip without a recipe is logged once and clicks.
TEST(SoundRecipesTest, AnUnknownClipClicks) {
    engine::Debug::ClearRecord();
    EXPECT_EQ(window::RecipeOf("NoSuchClip").kind, window::SoundRecipe::Kind::Click);
    window::RecipeOf("NoSuchClip");
    EXPECT_TRUE(engine::Debug::Contains("no sound recipe for the clip \"NoSuchClip\""));
}

}  // namespace
