/*
 * Switches a tool off while one of its timed jobs is running and checks what remains: the tool is
 * back at its place, and unfinished work can be done again. Scenes are built by object name and
 * nesting, which is how the tools find their parts, and a frame passes for their start code before
 * a job begins. A stain or branch that was interrupted earns no star and returns to the list of
 * work, while the final stroke on a wheel still removes its dirt.
 */
#include "buswash/Branch.h"
#include "buswash/CarWashLevelManager.h"
#include "buswash/Shears.h"
#include "buswash/WaterGun.h"
#include "buswash/WheelBrush.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/shell/ShellTestSupport.h"

using namespace buswash;

namespace {

// Another tool chosen in the middle of a piece of work switches the working tool off at once.
class ToolSwitchOffTest : public ShellTest {
protected:
    ToolSwitchOffTest() { wash = Make<CarWashLevelManager>("CarWashLevelManager"); }
    CarWashLevelManager* wash;
};

TEST_F(ToolSwitchOffTest, TheRotatingBrushStoppedAtOnceStaysAtHome) {
    engine::GameObject* brush = engine::GameObject::Create("RotatingBrush2");
    engine::GameObject::Create("Bristles", brush->transform());
    brush->transform()->SetPosition({2, 1, 0});
    Frames(1);
    wash->ClearBubbles();
    Frames(3);
    EXPECT_EQ(brush->transform()->position().x, -1000) << "out of sight while it is switched on";
    // The switch-off comes while the brush is still parked at -1000, so its position has to be
    // restored here as well and not only when the switching on is complete.
    wash->DisableAllTools();
    Frames(2);
    EXPECT_EQ(brush->transform()->position(), engine::Vector3(2, 1, 0));
    EXPECT_FALSE(brush->activeSelf());
    // The second run gets time to finish and must end at the same place, which shows that the
    // interrupted one did not leave -1000 behind as the brush's home.
    wash->ClearBubbles();
    Seconds(0.5);
    EXPECT_TRUE(brush->activeSelf());
    EXPECT_EQ(brush->transform()->position(), engine::Vector3(2, 1, 0));
}

TEST_F(ToolSwitchOffTest, AStainWhoseFadeIsCutShortCanBeSprayedAgain) {
    // The variable walks down the path CAR/Mask/Stains and ends on the parent of the five stains.
    engine::GameObject* stains = engine::GameObject::Create("CAR");
    stains = engine::GameObject::Create("Mask", stains->transform());
    stains = engine::GameObject::Create("Stains", stains->transform());
    for (int n = 1; n <= 5; ++n) {
        engine::GameObject* stain =
            engine::GameObject::Create<engine::RectTransform>(engine::Concat("stain", n), stains->transform());
        stain->AddComponent<engine::Image>();
        // The stains stand 3 units apart, so a gun placed at x = 3 reaches only the first.
        stain->transform()->SetPosition({n * 3.0f, 0, 0});
    }
    engine::GameObject* tools2 = engine::GameObject::Create("Tools2");
    auto* gun = Make<WaterGun>("WaterGun", tools2->transform());
    engine::GameObject::Create("splash2", gun->transform());
    Frames(1);
    gun->transform()->SetPosition({3, 0, 0});
    gun->bDrag = true;
    // The stain leaves the list as soon as its fade begins, but the star comes only when the fade
    // ends.
    gun->TestClean();
    EXPECT_TRUE(gun->bStain1);
    EXPECT_EQ(gun->LeftToBeCleaned, "stain2,stain3,stain4,stain5,");
    Seconds(0.2);
    // Only 0.2 s of the fade has passed. The stain is put back at the end of the list, so the
    // order becomes 2, 3, 4, 5, 1.
    gun->gameObject()->SetActive(false);
    EXPECT_FALSE(gun->bStain1);
    EXPECT_EQ(gun->LeftToBeCleaned, "stain2,stain3,stain4,stain5,stain1,");
    EXPECT_EQ(wash->starsCleanStains, 0);
    gun->gameObject()->SetActive(true);
    gun->bDrag = true;
    gun->TestClean();
    Seconds(0.7);
    EXPECT_EQ(wash->starsCleanStains, 1);
}

TEST_F(ToolSwitchOffTest, ShearsSwitchedOffMidCutLeaveTheBranchToBeCutAgain) {
    auto* shears = Make<Shears>("Shears");
    engine::GameObject* branch = engine::GameObject::Create("branch2");
    branch->AddComponent<Branch>();
    auto* collider = branch->AddComponent<engine::BoxCollider2D>();
    auto* stone = Make<engine::BoxCollider2D>("Stone");
    Frames(1);
    shears->bDrag = true;
    shears->OnTriggerEnter2D(*stone);
    EXPECT_TRUE(shears->bEnableDrag) << "only branches are cut";
    // The branch's collider is off during the cut, so the shears must turn it on again if they are
    // stopped; a branch without it could not be touched a second time.
    shears->OnTriggerEnter2D(*collider);
    EXPECT_FALSE(shears->bEnableDrag);
    EXPECT_FALSE(collider->enabled());
    Frames(5);
    shears->gameObject()->SetActive(false);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(shears->bEnableDrag);
    EXPECT_TRUE(shears->bEnableCut);
    EXPECT_EQ(shears->BranchesToCut, "branch1,branch2,branch3,branch4,branch5,");
    // The wait gives a cut that was still running enough time to award its star.
    Seconds(1);
    EXPECT_EQ(wash->starsCleanBranches, 0);
}

TEST_F(ToolSwitchOffTest, TheLastStrokeOfAWheelStillTakesItsDirtWhenTheFifthStarSwitchesTheBrushOff) {
    engine::GameObject* wheel = engine::GameObject::Create("Wheel1");
    Make<engine::ParticleSystem>("psDirt", wheel->transform());
    engine::Transform* level = wheel->transform();
    for (const char* name : {"AnimationHolder", "Mask", "Wheel"})
        level = engine::GameObject::Create(name, level)->transform();
    engine::GameObject* dirt = engine::GameObject::Create<engine::RectTransform>("WheelDirt01", level);
    dirt->AddComponent<engine::Image>();
    auto* brush = Make<WheelBrush>("WheelBrush");
    Frames(1);
    EXPECT_EQ(brush->LeftToBeCleaned, "Wheel1,");
    // The wheel's status is set to its final value by hand, which makes this one stroke the last.
    brush->dirtWheel1Status = WheelBrush::kFinalStatus;
    brush->StartRoutine(brush->CleanDirt(engine::Ref<engine::GameObject>(dirt)));
    Seconds(0.1);
    // The brush goes off 0.1 s into the stroke. Unlike the stain and the branch, this work is
    // completed and not handed back: the dirt object is gone a frame later and the list is empty.
    brush->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(engine::GameObject::Find("WheelDirt01"));
    EXPECT_EQ(brush->LeftToBeCleaned, "");
}

}  // namespace
