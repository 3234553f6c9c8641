#include "doctor/HoldItemOverItem.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

using ::testing::ElementsAre;

// Instruments in a tray, with a doctor controller whose one phase needs `quests` quests.
class HoldItemOverItemTest : public LevelFileTest {
protected:
    // One phase of one quest.
    void StartRun() {
        WriteLevels(OnePatient("1", "0", ""));
        engine_.Start();
        tray_ = engine::GameObject::Create("Tray")->transform();
        engine::GameObject* object = engine::GameObject::Create("LevelManager");
        controller_ = object->AddComponent<LevelManager>();
        Frames(1);
    }
    HoldItemOverItem* Instrument(const std::string& name, int spots) {
        HoldItemOverItem* instrument = MakeInstrument<HoldItemOverItem>(name, tray_);
        instrument->allTargetItems = MakeSpots(name + "Spot", spots);
        return instrument;
    }
    static void Hold(HoldItemOverItem* instrument) {
        Press(instrument->GetComponent<ItemDragScript>());
        Press(instrument);
    }
    static engine::Collider2D& SpotCollider(HoldItemOverItem* instrument, int index) {
        return *instrument->targetItems[index]->GetComponent<engine::Collider2D>();
    }
    // Stays on spot `index` for `seconds` of physics steps of 10 ms.
    void Stay(HoldItemOverItem* instrument, int index, double seconds) {
        for (int step = 0; step < static_cast<int>(seconds / kFrame + 0.5); ++step) {
            Frames(1);
            instrument->OnTriggerStay2D(SpotCollider(instrument, index));
        }
    }

    engine::Transform* tray_ = nullptr;
    LevelManager* controller_ = nullptr;
};

TEST_F(HoldItemOverItemTest, ArmingDrawsFromMinUpToButNotIncludingMaxAndDestroysTheRest) {
    StartRun();
    engine::Random::ScriptInts({3, 0, 0, 0});
    HoldItemOverItem* instrument = Instrument("Syringe", 5);
    instrument->targetItemsCountMin = 2;
    instrument->targetItemsCountMax = 4;
    const engine::Ref<engine::GameObject> kept = instrument->allTargetItems[0];
    instrument->SetItemAwake();
    ASSERT_EQ(instrument->targetItems.size(), 3u);
    EXPECT_THAT(instrument->targetIndices, ElementsAre(0, 0, 0));
    EXPECT_EQ(instrument->targetItems[0], kept);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false, false, false));
    Frames(1);
    EXPECT_TRUE(instrument->allTargetItems.empty());
    EXPECT_EQ(engine::FindObjectsOfType<engine::BoxCollider2D>().size(), 3u) << "the two spots not drawn are gone";
}

struct CountCase {
    const char* name;
    int min, max, spots, expected;
};

class SpotCountTest : public HoldItemOverItemTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SpotCountTest, UsesOnlySpotsThatExist) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Tool", GetParam().spots);
    instrument->targetItemsCountMin = GetParam().min;
    instrument->targetItemsCountMax = GetParam().max;
    instrument->SetItemAwake();
    instrument->SetItemAwake();
    EXPECT_EQ(static_cast<int>(instrument->targetItems.size()), GetParam().expected);
    EXPECT_EQ(static_cast<int>(instrument->itemsDone.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, SpotCountTest,
                         ::testing::Values(CountCase{"Equal", 2, 2, 3, 2}, CountCase{"MoreThanExist", 4, 4, 2, 2},
                                           CountCase{"MinAboveMax", 3, 1, 4, 3}, CountCase{"Negative", -2, -2, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldItemOverItemTest, HoldingOverEverySpotUntilItsTimeRunsOutFinishesTheInstrumentAndCountsOneQuest) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Cream", 2);
    instrument->targetItemsCountMin = instrument->targetItemsCountMax = 2;
    instrument->progressTime = 0.5f;
    instrument->SetItemAwake();
    Hold(instrument);
    Stay(instrument, 0, 0.3);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false, false));
    Stay(instrument, 0, 0.3);
    Stay(instrument, 1, 0.6);
    EXPECT_TRUE(instrument->CheckIfAllItemsAreFinished());
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
    EXPECT_TRUE(Logged("Badge earned for phase: 0"));
    Stay(instrument, 1, 0.1);
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1)) << "a finished instrument counts once";
}

TEST_F(HoldItemOverItemTest, FadingHalvesTheSpotPictureOverTheTreatmentAndClearsItAtTheEnd) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Sponge", 1);
    instrument->fadeout = true;
    instrument->progressTime = 2;
    auto* picture = engine::GameObject::Create<engine::RectTransform>("Dirt")->AddComponent<engine::Image>();
    instrument->allFadeoutImages = {picture};
    instrument->SetItemAwake();
    Hold(instrument);
    Stay(instrument, 0, 1.0);
    EXPECT_NEAR(picture->color().a, 0.5f, 0.02f);
    Stay(instrument, 0, 1.1);
    EXPECT_EQ(picture->color().a, 0.0f);
    EXPECT_TRUE(instrument->CheckIfAllItemsAreFinished());
}

TEST_F(HoldItemOverItemTest, RubbingCountsOnlyWhileThePointerMovesRightOrUp) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Brush", 1);
    instrument->rub = true;
    instrument->progressTime = 0.3f;
    instrument->SetItemAwake();
    Hold(instrument);
    const auto rub = [&](engine::Vector2 step) {
        engine::Vector2 at{900, 500};
        for (int frame = 0; frame < 60; ++frame) {
            at = at + step;
            engine::Input::MouseMove(at);
            Frames(1);
            instrument->OnTriggerStay2D(SpotCollider(instrument, 0));
        }
    };
    rub({-5, 0});
    rub({0, -5});
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false));
    rub({5, 0});
    EXPECT_THAT(instrument->itemsDone, ElementsAre(true));
}

TEST_F(HoldItemOverItemTest, ANotHeldInstrumentOrAForeignObjectTreatsNothing) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Laser", 1);
    instrument->SetItemAwake();
    instrument->OnTriggerStay2D(SpotCollider(instrument, 0));
    Hold(instrument);
    engine::Collider2D* stranger = MakeSpot("Stranger");
    instrument->OnTriggerEnter2D(*stranger);
    Stay(instrument, 0, 0.0);
    for (int i = 0; i < 50; ++i) instrument->OnTriggerStay2D(*stranger);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false));
}

TEST_F(HoldItemOverItemTest, ADropInInstrumentThatOnlyOpensAPopUpNeverTreatsItsSpotItself) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Otoscope", 1);
    instrument->justDragToAppropriatePlace = instrument->opensPopup = instrument->justOpensPopup = true;
    instrument->SetItemAwake();
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false));
    EXPECT_TRUE(Logged("no pop-up to show for spot 0")) << "the test scene has no menu manager";
}

TEST_F(HoldItemOverItemTest, ADropInInstrumentTreatsItsSpotOnArrival) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Plaster", 1);
    instrument->justDragToAppropriatePlace = true;
    instrument->SetItemAwake();
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    EXPECT_TRUE(instrument->CheckIfAllItemsAreFinished());
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
}

TEST_F(HoldItemOverItemTest, ASpotEnteredAgainDuringTheWaitStartsNoSecondWait) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Thermometer", 1);
    instrument->justDragToAppropriatePlace = instrument->needsWaitTime = true;
    instrument->waitTime = 1;
    instrument->SetItemAwake();
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    Seconds(0.1);
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    Seconds(1.0);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(true));
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
    EXPECT_EQ(engine::Debug::Count("Badge earned for phase: 0"), 1);
}

TEST_F(HoldItemOverItemTest, ADependentInstrumentGetsTheSameSpotsAndMakesTheNeededOneBlink) {
    StartRun();
    HoldItemOverItem* first = Instrument("Disinfectant", 3);
    HoldItemOverItem* second = Instrument("Bandage", 3);
    first->itemDependsOnThisItem = true;
    first->itemThatDependsOnThisItem = second;
    first->anim = MakeAnimator(first->gameObject(), {"DisinfectantIdle", "ItemBlinking"});
    second->itemNeedsToBeDoneBeforeThisOne = true;
    second->itemThatNeedToBeDone = first;
    second->progressTime = 0.1f;
    engine::Random::ScriptInts({2});
    first->SetItemAwake();
    second->SetItemAwake();
    Frames(2);
    ASSERT_EQ(second->targetItems.size(), 1u);
    EXPECT_EQ(second->targetItems[0]->name, "BandageSpot2");
    Hold(second);
    Stay(second, 0, 0.3);
    EXPECT_THAT(second->itemsDone, ElementsAre(false));
    EXPECT_TRUE(first->anim->HasPlayed("ItemBlinking"));
    first->itemsDone[0] = true;
    Stay(second, 0, 0.3);
    EXPECT_THAT(second->itemsDone, ElementsAre(true));
}

}  // namespace
}  // namespace doctor
