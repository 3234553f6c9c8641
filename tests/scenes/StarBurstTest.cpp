// A finished task is seen: the kitchen's four dishes made, or a phase of the doctor's treatment done, gold stars
// burst on the screen.
#include <gtest/gtest.h>

#include <string>

#include "doctor/LevelManager.h"
#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/software/FrameBuffer.h"
#include "scenes/SceneList.h"
#include "scenes/kit/art/Palette.h"
#include "shell/GlobalVariables.h"

namespace {

class StarBurstTest : public ::testing::Test {
protected:
    StarBurstTest() : engine_(Options()) {
        engine::ads::Adverts::UseSimulatedBackend();
        engine_.Start();
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.scenes = scenes::GameSceneList();
        options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
        return options;
    }
    // The pixels of the stars' gold on the screen as it is drawn now.
    int GoldPixels() {
        engine_.RequestRender();
        engine_.Step(1.0f / 60.0f);
        const engine::FrameBuffer& frame = engine::RenderSystem::Current().frame();
        const engine::Color32 gold(scenes::art::palette::Yellow);
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) count += frame.GetPixel(x, y) == gold;
        return count;
    }

    engine::Engine engine_;
};

TEST_F(StarBurstTest, FourDishesMadeBurstIntoStars) {
    engine::SceneManager::LoadScene("SchoolLunchScene");
    engine_.Run(4);
    engine::Input::TapObject("ButtonOk");
    engine_.Run(1);
    const int before = GoldPixels();
    // A sandwich, a salad, an omelette and sushi, by their ingredients' places on the shelf.
    const int dishes[][4] = {{0, 1, 2, 3}, {3, 2, 5, -1}, {4, 1, 2, -1}, {6, 7, 5, -1}};
    for (const auto& dish : dishes) {
        if (&dish != &dishes[0]) engine_.Run(10);  // the dish before comes out and the mixer is ready
        for (const int item : dish) {
            if (item < 0) continue;
            engine::Input::TapObject("ShelfHolder/Ingredients/Item" + std::to_string(item));
            engine_.Run(0.2f);
        }
    }
    const auto* burst = engine::GameObject::Find("SuccessParticle")->GetComponent<engine::ParticleSystem>();
    for (int frame = 0; frame < 60 * 10 && !burst->IsAlive(); ++frame) engine_.Step(1.0f / 60.0f);
    ASSERT_TRUE(burst->IsAlive()) << "the four dishes are made";
    engine_.Run(0.3f);
    EXPECT_GT(GoldPixels(), before + 200) << "gold stars around the mixer";
}

TEST_F(StarBurstTest, APhaseOfTheTreatmentDoneBurstsIntoStars) {
    shell::GlobalVariables::SetSelectedCharacterIndex(0);
    engine::SceneManager::LoadScene("Level");
    engine_.Run(2);
    engine::Input::TapObject("CharacterZoomButton");
    engine_.Run(2);
    const int before = GoldPixels();
    ::doctor::LevelManager& controller = *::doctor::LevelManager::Instance();
    controller.phaseQuestsCompleted[0] = controller.phaseQuests[0];
    controller.CelebrateIfPhaseFinished();
    engine_.Run(0.3f);
    EXPECT_GT(GoldPixels(), before + 200) << "gold stars over the patient";
}

}  // namespace
