// The answers of the eye examination's quiz as the scene plays them: a wrong one shakes where it stands and
// comes back to its place, a right one does not stray.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "doctor/EyesExaminationGameManager.h"
#include "doctor/QuizGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/support/Sway.h"

namespace scenes::testing {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kAnswers = "ShortVisionTest/AnimationHolder/Body/Answers";

class EyeQuizAnswersTest : public GameRun, public ::testing::TestWithParam<bool> {};

TEST_P(EyeQuizAnswersTest, OnlyAWrongAnswerShakes) {
    const bool wrong = GetParam();
    Open("EyeExamination", 2);
    // The visual acuity test done, the short-vision quiz comes.
    ::doctor::EyesExaminationGameManager::Instance.get()->MiniGameFinished();
    Play(2);
    engine::GameObject* quiz = engine::GameObject::Find("Canvas/PopUps/ShortVisionTest");
    ASSERT_NE(quiz, nullptr);
    const engine::Transform* answers = engine::GameObject::Find(kAnswers)->transform();
    const int right = quiz->GetComponent<::doctor::QuizGameManager>()->answersIndices.at(0);
    const int chosen = wrong ? (right + 1) % answers->childCount() : right;
    const engine::Transform* answer = answers->Find("Answer" + std::to_string(chosen));
    ASSERT_NE(answer, nullptr);
    const engine::Vector3 rest = answer->localPosition();

    engine::Input::Play(engine::InputScript().TapObject(std::string(kAnswers) + "/Answer" + std::to_string(chosen)));
    const Sway sway = Watch(*answer, 60, [&] { Play(kFrame); });
    ExpectShakes(sway, rest, wrong);
}

INSTANTIATE_TEST_SUITE_P(Answers, EyeQuizAnswersTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Wrong" : "Right"; });

}  // namespace
}  // namespace scenes::testing
