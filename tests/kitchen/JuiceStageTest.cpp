/*
 * Runs the juice stage, where three mission slots each ask for a bottle and pouring all three
 * makes a juice. Build sets up the scene, Pour imitates the end of a bottle's pour, and MakeJuice
 * pours what the slots ask for and waits for the next draw. Each bottle has its own grey, so the
 * colour of a juice tells which bottle went in last. Later tests cover wrong bottles, the fourth
 * and last juice, dragging, and the multi-touch switch, which is global state the stage changes
 * and gives back.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "dragkit/ItemDrag.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "kitchen/MagicPotionManager.h"
#include "kitchen/PotionScript.h"
#include "shell/GlobalVariables.h"
#include "tests/kitchen/KitchenTestSupport.h"

namespace kitchen {
namespace {

using engine::Color;
using engine::GameObject;

// The stage with three mission slots and eight bottles whose juices are grey levels 0.1, 0.2, ... 0.8.
class JuiceStageTest : public ShellTest {
protected:
    void Build() {
        engine_.Start();
        // Switched on before the stage exists, so that tests can see the stage turn it off and
        // later restore it.
        engine::Input::SetMultiTouchEnabled(true);
        canvas_ = GameObject::Create<engine::RectTransform>("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        for (int n = 1; n <= 4; ++n)
            AddAt<engine::Image>(canvas_->transform(), engine::Concat("Kitchen/Table/Tray/Glass", n, "/Juice"));
        scenes::UiPath(canvas_->transform(), "TopUI/FinishButton")->SetActive(false);
        scenes::UiPath(canvas_->transform(), "Kitchen/Cook");
        scenes::UiPath(canvas_->transform(), "TopLimit");
        GameObject* stageObject = scenes::UiPath(canvas_->transform(), "MagicPotionGame");
        // Kept inactive while its slots, bottles and pictures are filled in. Activating it earlier
        // would let the manager start with incomplete lists.
        stageObject->SetActive(false);
        stage_ = stageObject->AddComponent<MagicPotionManager>();
        for (int slot = 0; slot < 3; ++slot) {
            GameObject* mission = scenes::UiPath(stageObject->transform(), engine::Concat("Missions/Mission", slot));
            mission->AddComponent<engine::Image>();
            mission->AddComponent<PotionScript>();
            stage_->missionItems.emplace_back(mission);
        }
        for (int i = 0; i < MagicPotionManager::kBottleCount; ++i) {
            GameObject* bottle = scenes::UiPath(stageObject->transform(), engine::Concat("Bottles/Bottle", i));
            bottle->AddComponent<dragkit::ItemDrag>();
            auto* script = bottle->AddComponent<PotionScript>();
            script->potion = true;
            script->potionIndex = i;
            // Bottle 0 gets 0.1 and bottle 7 gets 0.8. Pour repeats this formula, so the two must
            // change together.
            const float grey = 0.1f * static_cast<float>(i + 1);
            AddAt<engine::ParticleSystem>(bottle->transform(), "Stream")->main.startColor = {grey, grey, grey, 1};
            stage_->potionObjects.emplace_back(bottle);
            stage_->allPotions.push_back(Picture());
        }
        stageObject->SetActive(true);
        Seconds(0.2);
    }

    // Reads the bottle numbers from the slots in slot order, as a copy that later draws do not
    // alter.
    std::vector<int> Missions() const {
        std::vector<int> out;
        for (const auto& slot : stage_->missionItems) out.push_back(slot->GetComponent<PotionScript>()->potionIndex);
        return out;
    }
    int WrongBottle() const {
        const auto asked = Missions();
        // The loop needs no upper bound: three slots can name at most three bottles, so one of 0
        // to 3 is free.
        for (int i = 0;; ++i)
            if (std::find(asked.begin(), asked.end(), i) == asked.end()) return i;
    }
    // A bottle's pour as its pour sequence ends it: the colour goes in, then the mission check.
    void Pour(int bottle) {
        const float grey = 0.1f * static_cast<float>(bottle + 1);
        // A real pour has this flag up by the time it ends, so it is raised here before the two
        // calls.
        stage_->pouringSequenceStarted = true;
        stage_->ChangeLiquidColor({grey, grey, grey, 1});
        stage_->CheckIfPotionIsMission(bottle);
    }
    void MakeJuice() {
        // The list is taken once, before the first pour, so the loop finishes the juice it began
        // even if the slots change meanwhile.
        for (int bottle : Missions()) Pour(bottle);
        Seconds(2.3);  // the next missions are drawn 2.24 s later
    }

    GameObject* canvas_ = nullptr;
    MagicPotionManager* stage_ = nullptr;
};

TEST_F(JuiceStageTest, MissionsAreThreeDistinctBottles) {
    Build();
    for (int round = 0; round < 10; ++round) {
        const auto asked = Missions();
        EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 3u);
        for (int i : asked) EXPECT_TRUE(i >= 0 && i < MagicPotionManager::kBottleCount);
        MakeJuice();
        // Leaves before a fourth juice, which would close the stage and end the draws.
        if (stage_->juicesFinished == 3) break;
    }
    EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "one finger at a time on the stage";
}

TEST_F(JuiceStageTest, AWrongBottlePuffsTurnsWhiteAndDrawsNewMissionsLater) {
    Build();
    // Each draw takes the first bottle left: after the restart, the first three of the bottles not asked for
    // and then those that were.
    std::vector<int> pool = stage_->indices;
    pool.insert(pool.end(), stage_->usedIndices.begin(), stage_->usedIndices.end());
    // One number for each of the three slots; each 0 picks the first bottle still left.
    engine::Random::ScriptInts({0, 0, 0});
    Pour(WrongBottle());
    EXPECT_TRUE(stage_->pouringSequenceStarted) << "no pour until the restart is over";
    // The checks at 2.1 s and 2.3 s bracket the end of the restart: the flag must still be up at
    // the first and down at the second.
    Seconds(2.1);
    EXPECT_TRUE(stage_->pouringSequenceStarted);
    Seconds(0.2);
    EXPECT_FALSE(stage_->pouringSequenceStarted);
    EXPECT_EQ(Missions(), (std::vector<int>{pool[0], pool[1], pool[2]}));
    EXPECT_EQ(shell::GlobalVariables::juices.get()[0], Color::white()) << "the juice in progress turned white";
}

TEST_F(JuiceStageTest, FourJuicesFromTheEightBottlesFillTheGlassesWithTheirLastColours) {
    Build();
    std::vector<Color> last;
    for (int juice = 0; juice < 4; ++juice) {
        // Read before the juice is made, because MakeJuice waits until new missions have replaced
        // these. The last bottle poured sets the final colour.
        const int lastBottle = Missions().back();
        const float grey = 0.1f * static_cast<float>(lastBottle + 1);
        last.push_back({grey, grey, grey, 1});
        MakeJuice();
    }
    EXPECT_EQ(stage_->juicesFinished, 4);
    // Gives the stage time to fill the glasses and close itself.
    Seconds(1);
    for (int n = 1; n <= 4; ++n) {
        auto* juice = scenes::UiPath(canvas_->transform(), engine::Concat("Kitchen/Table/Tray/Glass", n, "/Juice"))
                          ->GetComponent<engine::Image>();
        EXPECT_EQ(juice->color(), last[n - 1]) << "glass " << n;
        EXPECT_FLOAT_EQ(juice->fillAmount(), 1);
    }
    EXPECT_TRUE(scenes::UiPath(canvas_->transform(), "TopUI/FinishButton")->activeSelf());
    EXPECT_FALSE(stage_->gameObject()->activeSelf());
}

TEST_F(JuiceStageTest, PoursAfterTheFourthJuiceChangeNothing) {
    Build();
    for (int juice = 0; juice < 4; ++juice) {
        // The fourth juice is poured without the wait, so the extra pours below arrive straight
        // after it.
        if (juice < 3) {
            MakeJuice();
            continue;
        }
        for (int bottle : Missions()) Pour(bottle);
    }
    const Color fourth = shell::GlobalVariables::juices.get()[3];
    stage_->CheckIfPotionIsMission(WrongBottle());
    stage_->ChangeLiquidColor(Color::red());
    // Longer than the 2.24 s delay before a new draw, so a restart or a fifth juice set off by the
    // extra pours would have shown itself.
    Seconds(2.5);
    EXPECT_EQ(stage_->juicesFinished, 4);
    EXPECT_EQ(shell::GlobalVariables::juices.get()[3], fourth);
}

TEST_F(JuiceStageTest, APressOnAMissionSlotWithoutADragComponentChangesNothing) {
    Build();
    // Build gives the slots a PotionScript but no ItemDrag, so press and release have to cope with
    // finding none.
    PotionScript* slot = stage_->missionItems[0]->GetComponent<PotionScript>();
    slot->OnMouseDown();
    slot->OnMouseUp();
    EXPECT_FALSE(slot->holdingThisPotion);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(JuiceStageTest, AHeldBottleFollowsAndAPressDuringAPourDoesNot) {
    Build();
    // A press copies this speed to the bottle's drag component, which is how the test knows that
    // the bottle will follow.
    stage_->potionsDraggingSpeed = 12;
    PotionScript* bottle = stage_->potionObjects[2]->GetComponent<PotionScript>();
    auto* drag = bottle->GetComponent<dragkit::ItemDrag>();
    bottle->OnMouseDown();
    EXPECT_FLOAT_EQ(drag->draggingSpeed, 12);
    EXPECT_FALSE(drag->backToStartPosition);
    bottle->OnMouseUp();
    // Letting go sends the bottle home; the press had turned that off so that it could follow the
    // finger.
    EXPECT_TRUE(drag->backToStartPosition);

    stage_->pouringSequenceStarted = true;
    bottle->OnMouseDown();
    // The speed was 12 from the first press, so 0 shows that this press stopped the bottle from
    // following.
    EXPECT_FLOAT_EQ(drag->draggingSpeed, 0);
    EXPECT_FALSE(bottle->holdingThisPotion);
}

TEST(PotionScriptDensity, ADeviceReportingNoDensityCountsAsTheReferenceOne) {
    // A density of 192 gives 2, so the reference is 96. Zero and negative reports fall back to a
    // factor of 1.
    EXPECT_FLOAT_EQ(PotionScript::DensityFactor(192), 2);
    EXPECT_FLOAT_EQ(PotionScript::DensityFactor(0), 1);
    EXPECT_FLOAT_EQ(PotionScript::DensityFactor(-5), 1);
}

TEST_F(JuiceStageTest, TheMultiTouchSwitchComesBackWithTheStage) {
    Build();
    // Destroying the stage is what triggers the restore. Multi-touch was on before the stage
    // started, so on is the state to return to.
    engine::Object::DestroyImmediate(stage_->gameObject());
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

}  // namespace
}  // namespace kitchen
