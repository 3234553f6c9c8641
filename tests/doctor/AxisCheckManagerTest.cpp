/*
 * Plays the aiming game on a pop-up: an aim sweeps between borders, a tap near a target counts as
 * a hit, and the horizontal targets have to be cleared before the vertical ones. Build wires the
 * manager, borders and targets first and shows the pop-up last, and the opening wait is timed from
 * there. The tests let time pass with Seconds and check just before and just after each expected
 * moment. TapAt puts the aim at a chosen point before tapping, so hits do not depend on where the
 * sweep happens to be.
 */
#include "doctor/AxisCheckManager.h"
#include "tests/doctor/EyeExamTestSupport.h"

namespace doctor {
namespace {

using engine::GameObject;
using engine::Vector3;

// Borders at x -500 and 500, y -400 and 400; the aim moves 10 per physics step and hits within 30.
class AxisCheckManagerTest : public EyeExamTest {
protected:
    void Build(std::vector<Vector3> xTargets = {{-200, 0, 0}, {100, 0, 0}},
               std::vector<Vector3> yTargets = {{0, 200, 0}, {0, -100, 0}}) {
        MakeCanvas();
        popUp_ = PopUp("PopUpCalibration");
        axis_ = popUp_->AddComponent<AxisCheckManager>();
        engine::Transform* area = GameObject::Create<engine::RectTransform>("Area", popUp_->transform())->transform();
        aim_ = Place("Aim", area, {0, 0, 0});
        // The order of these two children matters: the tests read the horizontal part as child 0
        // and the vertical part as child 1.
        Place("Horizontal", aim_->transform(), {0, 0, 0});
        Place("Vertical", aim_->transform(), {0, 0, 0})->SetActive(false);
        axis_->aim = aim_;
        axis_->borderLeft = Place("BorderLeft", area, {-500, 0, 0});
        axis_->borderRight = Place("BorderRight", area, {500, 0, 0});
        axis_->borderTop = Place("BorderTop", area, {0, 400, 0});
        axis_->borderBot = Place("BorderBot", area, {0, -400, 0});
        axis_->aimHorizontalSpeed = 10;
        axis_->aimVerticalSpeed = 10;
        axis_->hitDistance = 30;
        for (size_t i = 0; i < xTargets.size(); ++i)
            axis_->targetsX.emplace_back(Target(area, "TargetX", i, xTargets[i]));
        for (size_t i = 0; i < yTargets.size(); ++i) {
            GameObject* target = Target(area, "TargetY", i, yTargets[i]);
            // Vertical targets start hidden and are expected to appear only once the last
            // horizontal one is hit.
            target->SetActive(false);
            axis_->targetsY.emplace_back(target);
        }
        menus_->ShowMenu(popUp_);
        Frames(1);
    }

    static GameObject* Place(const std::string& name, engine::Transform* parent, Vector3 at) {
        GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
        object->transform()->SetLocalPosition(at);
        return object;
    }
    static GameObject* Target(engine::Transform* area, const char* kind, size_t i, Vector3 at) {
        GameObject* target = Place(engine::Concat(kind, i), area, at);
        // The mark is the target's first child, which is where HitMarkShown looks for it.
        Place("HitMark", target->transform(), {0, 0, 0})->SetActive(false);
        return target;
    }
    static bool HitMarkShown(const GameObject* target) {
        return target->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    // Stops the aim at a point and taps.
    void TapAt(Vector3 at) {
        // Setting the position directly replaces whatever the sweep had reached, so a tap during a
        // pause also shows whether the aim stays put afterwards.
        aim_->transform()->SetLocalPosition(at);
        axis_->CheckForHit();
    }
    Vector3 AimAt() const { return aim_->transform()->localPosition(); }

    GameObject* popUp_ = nullptr;
    AxisCheckManager* axis_ = nullptr;
    GameObject* aim_ = nullptr;
};

TEST_F(AxisCheckManagerTest, TheAimWaitsASecondAtTheLeftBorderThenSweepsRightAndTurnsAtTheRightBorder) {
    Build();
    EXPECT_EQ((Vector3{-500, 0, 0}), AimAt());
    Seconds(0.95);
    EXPECT_EQ((Vector3{-500, 0, 0}), AimAt());
    Seconds(0.25);
    EXPECT_GT(AimAt().x, -500);
    EXPECT_EQ(Vector3::right(), axis_->directionVector);
    // The borders are 1000 apart, so one sweep takes 100 physics steps of 10. By now, about 3.2 s
    // in, the aim must have reached the right border and turned back.
    Seconds(2.0);
    EXPECT_EQ(Vector3::left(), axis_->directionVector);
    EXPECT_LE(AimAt().x, 500);
}

TEST_F(AxisCheckManagerTest, ATapNearTwoTargetsHitsTheOneListedFirstAndTapsDuringThePauseChangeNothing) {
    Build({{-200, 0, 0}, {-210, 0, 0}});
    Seconds(1.1);
    // The tap is 5 away from both targets, well within 30, so distance cannot decide and the list
    // order does.
    TapAt({-205, 0, 0});
    // A hit moves the target from targetsX to donedTargets, so the former second entry is now
    // first. The check for an empty list keeps the index valid and lets the assertion below report
    // the failure.
    GameObject* first = axis_->targetsX.empty() ? nullptr : axis_->targetsX[0].get();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("TargetX1", first->name);
    EXPECT_TRUE(Logged("We have a hit on X!"));
    ASSERT_EQ(1u, axis_->donedTargets.size());
    EXPECT_EQ("TargetX0", axis_->donedTargets[0]->name);
    EXPECT_TRUE(HitMarkShown(axis_->donedTargets[0].get()));
    // TargetX1 is still 5 away, so a tap that counted would hit it. The single log entry shows
    // that both taps in the one second pause were ignored.
    axis_->CheckForHit();
    Seconds(0.9);
    axis_->CheckForHit();
    EXPECT_EQ(1u, engine::Debug::Count("We have a hit on X!"));
    EXPECT_EQ((Vector3{-205, 0, 0}), AimAt());
    Seconds(0.2);
    EXPECT_NE((Vector3{-205, 0, 0}), AimAt());
}

TEST_F(AxisCheckManagerTest, AMissLetsTheAimMoveAgainAfterAThirdOfASecond) {
    Build();
    Seconds(1.1);
    // The nearest target is at x 100, more than three times the hit distance away.
    TapAt({0, 0, 0});
    EXPECT_TRUE(Logged("Miss!"));
    Seconds(0.25);
    EXPECT_EQ((Vector3{0, 0, 0}), AimAt());
    Seconds(0.1);
    EXPECT_GT(AimAt().x, 0);
    EXPECT_EQ(2u, axis_->targetsX.size());
}

TEST_F(AxisCheckManagerTest, TheLastHorizontalHitSwitchesToTheVerticalTargetsAndTheLastVerticalHitEndsTheGame) {
    Build();
    Seconds(1.1);
    // The tap is 10 off in y, still within reach of the target at -200.
    TapAt({-200, 10, 0});
    Seconds(1.05);
    TapAt({100, 0, 0});
    // The second hit empties targetsX. At 0.95 s the switch to the vertical targets is done, but
    // the aim is still waiting at the top border; 0.2 s later it must be moving down.
    Seconds(0.95);
    for (const char* hit : {"TargetX0", "TargetX1"}) {
        // The hit targets have left both lists by now, so they are looked up by their path below
        // the pop-up.
        const engine::Transform* target = popUp_->transform()->Find(engine::Concat("Area/", hit));
        EXPECT_FALSE(target->gameObject()->activeSelf()) << hit;
        EXPECT_FALSE(HitMarkShown(target->gameObject())) << hit;
    }
    for (auto& target : axis_->targetsY) EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(axis_->donedTargets.empty());
    EXPECT_EQ((Vector3{0, 400, 0}), AimAt());
    EXPECT_FALSE(aim_->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(aim_->transform()->GetChild(1)->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_LT(AimAt().y, 400);
    EXPECT_EQ(0, AimAt().x);

    // 190 is 10 short of the target at 200, so this counts as a hit.
    TapAt({0, 190, 0});
    EXPECT_TRUE(Logged("We have a hit on Y!"));
    Seconds(1.05);
    TapAt({0, -100, 0});
    EXPECT_TRUE(Logged("Game Over!"));
    // The last hit is logged at once, but the item game is reported finished only about a second
    // later: not after 0.95 s, but by 1.05 s. The pop-up closes within the 0.4 s after that.
    Seconds(0.95);
    EXPECT_FALSE(Logged("Game Finished Item Game"));
    Seconds(0.1);
    EXPECT_TRUE(Logged("Game Finished Item Game"));
    EXPECT_EQ((Vector3{0, -100, 0}), AimAt());
    Seconds(0.4);
    EXPECT_FALSE(popUp_->activeSelf());
}

TEST_F(AxisCheckManagerTest, AnAimWithoutBordersIsLoggedAndNeverMoves) {
    MakeCanvas();
    GameObject* popUp = PopUp("PopUpCalibration");
    auto* axis = popUp->AddComponent<AxisCheckManager>();
    // Only the aim is set, and the 1.5 s outlast the usual opening wait, so both the start of the
    // sweep and the tap run into the missing borders. That has to end in a warning, with no
    // errors.
    axis->aim = GameObject::Create<engine::RectTransform>("Aim", popUp->transform());
    menus_->ShowMenu(popUp);
    Seconds(1.5);
    axis->CheckForHit();
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "the aim or one of its four borders is missing"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace doctor
