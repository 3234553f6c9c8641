// The eye examination's animations call their relays as the scene plays them: a pair of glasses that goes onto
// the child's eyes clicks into place and is drawn over the test, and a right answer of the quiz rings the
// badge sound.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "doctor/EyesExaminationGameManager.h"
#include "doctor/QuizGameManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"

namespace scenes::testing {
namespace {

using engine::GameObject;
using engine::InputScript;
using Sounds = ::doctor::SoundManagerEyeExamination;

constexpr float kFrame = 1.0f / 60;

class DoctorEyeExamRelays : public GameRun, public ::testing::Test {
protected:
    void SetUp() override { Open("EyeExamination", 2); }

    void Input(InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 600 && engine::Input::isPlaying(); ++i) Play(kFrame);
    }
};

TEST_F(DoctorEyeExamRelays, GlassesOnTheEyesClickAndComeToTheFront) {
    GameObject* glasses = GameObject::Find("Canvas/PopUps/CheckVisualAcuity/GlassesRow/Glasses");
    ASSERT_NE(glasses, nullptr);
    ASSERT_EQ(glasses->GetComponent<engine::Canvas>(), nullptr);
    Input(InputScript().PressObject("Glasses0").MoveToObject("EyesTarget", 0.6f).Wait(0.1f));
    EXPECT_TRUE(Sounds::Instance()->calibrateItemSound->isPlaying());
    const auto* layer = glasses->GetComponent<engine::Canvas>();
    ASSERT_NE(layer, nullptr) << "the glasses on the eyes are drawn as before";
    EXPECT_TRUE(layer->overrideSorting);
    EXPECT_EQ(layer->sortingOrder, 2);
    Input(InputScript().Release());
}

TEST_F(DoctorEyeExamRelays, RightAnswerRingsTheBadgeSound) {
    // The visual acuity test done, the short-vision quiz comes.
    ::doctor::EyesExaminationGameManager::Instance.get()->MiniGameFinished();
    Play(2);
    GameObject* quiz = GameObject::Find("Canvas/PopUps/ShortVisionTest");
    ASSERT_NE(quiz, nullptr);
    const int right = quiz->GetComponent<::doctor::QuizGameManager>()->answersIndices.at(0);
    ASSERT_FALSE(Sounds::Instance()->badgeEarned->isPlaying());
    Input(InputScript().TapObject("ShortVisionTest/AnimationHolder/Body/Answers/Answer" + std::to_string(right)));
    EXPECT_TRUE(Sounds::Instance()->badgeEarned->isPlaying());
}

}  // namespace
}  // namespace scenes::testing
