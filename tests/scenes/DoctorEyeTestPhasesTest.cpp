// The treatment's two phases without instruments played to their badges through the eye tests, on every
// screen shape: in phase 4 the glasses go onto the patient's eyes until the right pair has been found each
// time, in phase 6 the aiming field is tapped whenever the aim crosses a target. Both pop-ups lie wholly on
// the screen, count their phase's quest once and close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "ScreenSizes.h"
#include "doctor/AxisCheckManager.h"
#include "doctor/CheckVisualAcuityManager.h"
#include "doctor/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/GlobalVariables.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogSupport.h"

namespace scenes::testing {
namespace {

using ::doctor::LevelManager;
using engine::GameObject;
using engine::InputScript;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kAcuity = "Canvas/PopUps/CheckVisualAcuity";
constexpr const char* kAiming = "Canvas/PopUps/CalibrateDevice";
const std::string kAimField = std::string(kAiming) + "/AnimationHolder/Body/AimField";

class DoctorEyeTestPhases : public ::testing::TestWithParam<ScreenSize>, protected GameRun {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        shell::GlobalVariables::SetSelectedCharacterIndex(0);
        Open("Level", 1.0f);
        Input(InputScript().TapObject("Canvas/CharacterZoomButton"));
        Play(2);
    }

    static LevelManager& Controller() { return *LevelManager::Instance(); }

    void Input(InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 600 && engine::Input::isPlaying(); ++i) Play(kFrame);
    }

    // Next-phase key presses up to `phase` (the button waits for each badge), each before the pop-up of a
    // phase passed on the way opens, and the moment the last phase's pop-up takes to open.
    void ReachPhase(int phase) {
        while (Controller().currentPhase < phase) {
            Input(InputScript().Key(engine::KeyCode::N));
            Play(0.1f);
        }
        Play(1);
    }

    // The pair of glasses held over the patient's eyes and let go; then the verdict and the pair's way back.
    void PutOn(int pair) {
        const std::string path = std::string(kAcuity) + "/GlassesRow/Glasses/Glasses" + std::to_string(pair);
        Input(InputScript()
                  .PressObject(path)
                  .MoveToObject(std::string(kAcuity) + "/EyesTarget", 0.6f)
                  .Wait(0.3f)
                  .Release());
        Play(2);
    }

    // True when the aim stands on a target still to hit on its current axis.
    static bool AimOnTarget(const ::doctor::AxisCheckManager& axis) {
        const auto& targets = axis.targetsX.empty() ? axis.targetsY : axis.targetsX;
        const engine::Vector3 aim = axis.aim->transform()->localPosition();
        for (const auto& target : targets)
            if (target && engine::Vector3::Distance(target->transform()->localPosition(), aim) < 20) return true;
        return false;
    }

    // The objects at these paths whose rectangles reach past the screen's edges.
    static std::vector<std::string> OffScreen(const std::vector<std::string>& paths) {
        std::vector<std::string> outside;
        for (const std::string& path : paths) {
            GameObject* object = GameObject::Find(path);
            const auto* rect = object ? dynamic_cast<const engine::RectTransform*>(object->transform()) : nullptr;
            const engine::Canvas* canvas = rect ? rect->GetComponentInParent<engine::Canvas>() : nullptr;
            if (!canvas) {
                outside.push_back(path + " (not found)");
                continue;
            }
            for (const engine::Vector3& corner : rect->GetWorldCorners()) {
                const engine::Vector2 at = canvas->WorldToScreenPoint(corner);
                if (at.x < 0 || at.y < 0 || at.x > GetParam().width || at.y > GetParam().height) {
                    outside.push_back(path);
                    break;
                }
            }
        }
        return outside;
    }
};

TEST_P(DoctorEyeTestPhases, PhaseFoursVisualAcuityTestOnThePatientsEyesEarnsItsBadge) {
    ReachPhase(4);
    GameObject* popUp = Controller().zeroItemPhases[0].get();
    ASSERT_EQ(popUp, GameObject::Find(kAcuity));
    ASSERT_TRUE(popUp->activeInHierarchy());
    std::vector<std::string> parts = {std::string(kAcuity) + "/AnimationHolder/Body"};
    for (int pair = 0; pair < 5; ++pair)
        parts.push_back(std::string(kAcuity) + "/GlassesRow/Glasses/Glasses" + std::to_string(pair));
    EXPECT_THAT(OffScreen(parts), ::testing::IsEmpty());

    auto* acuity = popUp->GetComponent<::doctor::CheckVisualAcuityManager>();
    PutOn((acuity->GetCorrectItemIndex() + 1) % 5);
    EXPECT_TRUE(engine::Debug::Contains("Wrong item"));
    EXPECT_EQ(Controller().phaseQuestsCompleted[4], 0);
    for (int found = 0; found < acuity->itemsToFind; ++found) {
        SCOPED_TRACE("right pair " + std::to_string(found + 1));
        ASSERT_TRUE(popUp->activeInHierarchy());
        PutOn(acuity->GetCorrectItemIndex());
        EXPECT_EQ(acuity->itemsFound, found + 1);
    }
    Play(1);
    EXPECT_FALSE(popUp->activeInHierarchy());
    EXPECT_THAT(Controller().phaseQuestsCompleted, ::testing::ElementsAre(0, 0, 0, 0, 1, 0, 0));
    EXPECT_TRUE(engine::Debug::Contains("Badge earned for phase: 4"));
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_P(DoctorEyeTestPhases, PhaseSixsAxisAimingEarnsItsBadge) {
    ReachPhase(6);
    GameObject* popUp = Controller().zeroItemPhases[1].get();
    ASSERT_EQ(popUp, GameObject::Find(kAiming));
    ASSERT_TRUE(popUp->activeInHierarchy());
    EXPECT_THAT(OffScreen({std::string(kAiming) + "/AnimationHolder/Body", kAimField}), ::testing::IsEmpty());

    // A tap while the aim waits at the border misses.
    auto* axis = popUp->GetComponent<::doctor::AxisCheckManager>();
    Input(InputScript().TapObject(kAimField));
    EXPECT_TRUE(engine::Debug::Contains("Miss!"));
    for (int frame = 0; frame < 60 * 30 && popUp->activeInHierarchy(); ++frame) {
        if (!axis->checking && AimOnTarget(*axis))
            Input(InputScript().TapObject(kAimField));
        else
            Play(kFrame);
    }
    EXPECT_EQ(engine::Debug::Count("We have a hit on X!"), 2u);
    EXPECT_EQ(engine::Debug::Count("We have a hit on Y!"), 2u);
    EXPECT_FALSE(popUp->activeInHierarchy());
    EXPECT_THAT(Controller().phaseQuestsCompleted, ::testing::ElementsAre(0, 0, 0, 0, 0, 0, 1));
    EXPECT_TRUE(engine::Debug::Contains("Badge earned for phase: 6"));
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DoctorEyeTestPhases, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
