/*
 * Checks how an instrument draws its spots, treats them and opens pop-ups, with presses and
 * trigger contacts delivered by direct calls. A test sets the instrument's public fields, arms it
 * with SetItemAwake, which moves drawn spots from allTargetItems to targetItems, takes hold of it
 * and then reports contacts through Stay or OnTriggerEnter2D. Results are read from itemsDone,
 * which has one entry per drawn spot, and from the quests the controller has counted. The order
 * matters: the draw uses the counts set before arming, and SpotCollider has nothing to index until
 * it is done.
 */
#include "doctor/HoldItemOverItem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

using ::testing::ElementsAre;

// Instruments in a tray beside a doctor controller whose one phase needs one quest.
class HoldItemOverItemTest : public TreatmentTrayTest {
protected:
    // The instrument is returned unarmed, with its spots still in allTargetItems, so that the
    // caller can set counts and flags before SetItemAwake draws from them.
    HoldItemOverItem* Instrument(const std::string& name, int spots) {
        HoldItemOverItem* instrument = MakeInstrument<HoldItemOverItem>(name, tray_);
        instrument->allTargetItems = MakeSpots(name + "Spot", spots);
        return instrument;
    }
    // The drag script and the instrument each handle the press themselves, so both get it, the
    // drag script first.
    static void Hold(HoldItemOverItem* instrument) {
        Press(instrument->GetComponent<ItemDragScript>());
        Press(instrument);
    }
    // The index counts the drawn spots in targetItems, not the numbers in the spots' names, and is
    // valid only after arming.
    static engine::Collider2D& SpotCollider(HoldItemOverItem* instrument, int index) {
        return *instrument->targetItems[index]->GetComponent<engine::Collider2D>();
    }
    // Stays on spot `index` for `seconds` of physics steps of 10 ms.
    void Stay(HoldItemOverItem* instrument, int index, double seconds) {
        // Adding 0.5 rounds to the nearest step instead of cutting off: 0.3 s in steps of 10 ms
        // stays 30 steps even if the division gives 29.999.
        for (int step = 0; step < static_cast<int>(seconds / kFrame + 0.5); ++step) {
            Frames(1);
            instrument->OnTriggerStay2D(SpotCollider(instrument, index));
        }
    }
};

TEST_F(HoldItemOverItemTest, ArmingDrawsFromMinUpToButNotIncludingMaxAndDestroysTheRest) {
    StartRun();
    // The first number is the spot count, 3 out of 2 to 3. The three zeros then pick spots from a
    // pool that shrinks with each pick, so index 0 three times gives three different spots.
    engine::Random::ScriptInts({3, 0, 0, 0});
    HoldItemOverItem* instrument = Instrument("Syringe", 5);
    instrument->targetItemsCountMin = 2;
    instrument->targetItemsCountMax = 4;
    // Remembered before arming, because allTargetItems is empty afterwards.
    const engine::Ref<engine::GameObject> kept = instrument->allTargetItems[0];
    instrument->SetItemAwake();
    ASSERT_EQ(instrument->targetItems.size(), 3u);
    EXPECT_THAT(instrument->targetIndices, ElementsAre(0, 0, 0));
    EXPECT_EQ(instrument->targetItems[0], kept);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false, false, false));
    // The spots left over are counted only after a frame, when their destruction has taken effect.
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
    // Arming a second time must not add to the lists: the case Equal still has 2 spots, although a
    // third existed at the start.
    instrument->SetItemAwake();
    EXPECT_EQ(static_cast<int>(instrument->targetItems.size()), GetParam().expected);
    EXPECT_EQ(static_cast<int>(instrument->itemsDone.size()), GetParam().expected);
}

// Equal bounds give that very number, although the maximum is otherwise excluded. A minimum of 3
// above a maximum of 1 gives 3, a count of 4 is cut to the 2 spots that exist, and -2 becomes 0.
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
    // 0.3 s of the needed 0.5 s leaves the spot open. The next 0.3 s makes 0.6 s and finishes it,
    // so time adds up over separate stays on one spot.
    Stay(instrument, 0, 0.3);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false, false));
    Stay(instrument, 0, 0.3);
    // The second spot needs its full time again; what was spent on the first does not count for
    // it.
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
    // With 2 s of treatment, 1.0 s leaves an alpha of about 0.5, and the tolerance of 0.02 allows
    // for a step more or less. After 2.1 s the alpha must be exactly 0, not merely close to it.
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
    // Moves the pointer by the same step in each of 60 frames, which is 0.6 s and twice the
    // progressTime, so only the direction can keep the spot untreated.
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
    // Each rub starts again at (900, 500), so the pointer jumps right by 300 here. That can count
    // for one frame at most, far from the 0.3 s needed.
    rub({0, -5});
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false));
    rub({5, 0});
    EXPECT_THAT(instrument->itemsDone, ElementsAre(true));
}

TEST_F(HoldItemOverItemTest, ANotHeldInstrumentOrAForeignObjectTreatsNothing) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Laser", 1);
    instrument->SetItemAwake();
    // This contact comes before Hold, so it meets an instrument that nobody is holding.
    instrument->OnTriggerStay2D(SpotCollider(instrument, 0));
    Hold(instrument);
    // The stranger has a collider like a spot but is not among the instrument's targetItems.
    engine::Collider2D* stranger = MakeSpot("Stranger");
    instrument->OnTriggerEnter2D(*stranger);
    Stay(instrument, 0, 0.0);
    for (int i = 0; i < 50; ++i) instrument->OnTriggerStay2D(*stranger);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false));
}

TEST_F(HoldItemOverItemTest, ADropInInstrumentThatOnlyOpensAPopUpNeverTreatsItsSpotItself) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Otoscope", 1);
    // justOpensPopup makes the difference here: with justDragToAppropriatePlace alone, arriving on
    // a spot treats it at once.
    instrument->justDragToAppropriatePlace = instrument->opensPopup = instrument->justOpensPopup = true;
    instrument->SetItemAwake();
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    EXPECT_THAT(instrument->itemsDone, ElementsAre(false));
    // itemPopup is deliberately left unset, and the arrival has to log that instead of failing.
    EXPECT_TRUE(Logged("no pop-up to show for spot 0")) << "the instrument has no pop-up";
}

TEST_F(HoldItemOverItemTest, ADropInInstrumentTreatsItsSpotOnArrival) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Plaster", 1);
    instrument->justDragToAppropriatePlace = true;
    instrument->SetItemAwake();
    Hold(instrument);
    // A single arrival is enough: no time passes between it and the check, so progressTime plays
    // no part for a drop-in instrument.
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    EXPECT_TRUE(instrument->CheckIfAllItemsAreFinished());
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
}

// A drop-in instrument finished on arrival whose work then waits (its animation calls the wait): the wait
// holds the tray and lets it go again, and finishes nothing a second time.
TEST_F(HoldItemOverItemTest, AWaitAfterTheInstrumentFinishedCelebratesNothingAgain) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Drill", 1);
    instrument->justDragToAppropriatePlace = true;
    instrument->SetItemAwake();
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    // These two calls stand for what the animation triggers: the tray is stopped at once, then the
    // wait of 1 s decides when it is released.
    instrument->DisableMovementForAllItemsAfterTime(0);
    instrument->WaitForItemToFinishWorking(1);
    auto* drag = instrument->GetComponent<ItemDragScript>();
    EXPECT_FALSE(drag->enabled());
    // 0.9 s and 1.1 s bracket the wait, so the drag script must come back because of the wait's
    // end and not earlier.
    Seconds(0.9);
    EXPECT_FALSE(drag->enabled());
    Seconds(0.2);
    EXPECT_TRUE(drag->enabled());
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
    // The instrument was already finished when the wait began, so the end of the wait must not log
    // a second badge.
    EXPECT_EQ(engine::Debug::Count("Badge earned for phase: 0"), 1);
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
    // Pressed again so that the second arrival cannot be ignored merely because the instrument is
    // not held.
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    // 1.1 s after the first arrival its wait of 1 s is over. The spot is then treated, with one
    // quest and one badge in spite of two arrivals.
    Seconds(1.0);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(true));
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
    EXPECT_EQ(engine::Debug::Count("Badge earned for phase: 0"), 1);
}

// The drill put down where it touches two rotten teeth mends the one it arrived on and shows mended; the
// other, touched during the wait, stays to be treated.
TEST_F(HoldItemOverItemTest, ASecondSpotTouchedDuringTheWaitLeavesTheWaitOnTheFirst) {
    StartRun();
    HoldItemOverItem* instrument = Instrument("Drill", 2);
    instrument->targetItemsCountMin = instrument->targetItemsCountMax = 2;
    // It stays in the hand while it works.
    instrument->justDragToAppropriatePlace = instrument->needsWaitTime = instrument->animateWhenJustDragIsTrue = true;
    instrument->waitTime = 1;
    instrument->SetItemAwake();
    Hold(instrument);
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 0));
    // The second contact falls into the first spot's wait. If it redirected the wait, itemsDone
    // would end as false, true instead of true, false.
    instrument->OnTriggerEnter2D(SpotCollider(instrument, 1));
    Seconds(1.1);
    EXPECT_THAT(instrument->itemsDone, ElementsAre(true, false));
    // The quest needs both spots, so one mended tooth counts nothing yet.
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(0));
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
    // The one scripted number picks spot 2 for the first instrument. The second takes over that
    // index for its own spots, which is why it must end up with BandageSpot2. The first is armed
    // before it, so that there is an index to take over.
    engine::Random::ScriptInts({2});
    first->SetItemAwake();
    second->SetItemAwake();
    Frames(2);
    ASSERT_EQ(second->targetItems.size(), 1u);
    EXPECT_EQ(second->targetItems[0]->name, "BandageSpot2");
    Hold(second);
    // 0.3 s is three times the second instrument's progressTime, so only the untreated spot of the
    // first can hold it back. The attempt makes the first one blink to show what is needed.
    Stay(second, 0, 0.3);
    EXPECT_THAT(second->itemsDone, ElementsAre(false));
    EXPECT_TRUE(first->anim->HasPlayed("ItemBlinking"));
    // Set directly instead of treating the spot, which is enough to free the matching spot of the
    // second instrument.
    first->itemsDone[0] = true;
    Stay(second, 0, 0.3);
    EXPECT_THAT(second->itemsDone, ElementsAre(true));
}

// popUp is the object name given to the pop-up, and the outcome depends on it: CheckVisualAcuity
// and CalibrateDevice are shown while the menu manager's popupOpened stays false. With
// shownWithoutBlocking false, popupOpened must become true.
struct GlideCase {
    const char* name;
    const char* popUp;
    bool animated;
    bool shownWithoutBlocking;
};

class GlideTest : public HoldItemOverItemTest, public ::testing::WithParamInterface<GlideCase> {};

// With or without its animation (one clip of 2 s), the instrument rests 0.7 s on the spot before its pop-up.
TEST_P(GlideTest, TheInstrumentGlidesOntoItsSpotRestsSevenTenthsOfASecondAndShowsItsPopUp) {
    StartRun();
    HoldItemOverItem* lamp = Instrument("Lamp", 1);
    lamp->justDragToAppropriatePlace = lamp->opensPopup = lamp->justOpensPopup = true;
    lamp->goesToAppropriatePositionAndAnimate = lamp->returnToStartPositionAfterAnimation = true;
    lamp->itemPopup = PopUp(GetParam().popUp);
    lamp->buttonsHolder = engine::GameObject::Create("Buttons");
    if (GetParam().animated) {
        lamp->itemAnimatedWhenOverItem = true;
        lamp->animationName = "LampActive";
        lamp->anim = lamp->gameObject()->AddComponent<engine::Animator>(
            engine::AnimatorControllerBuilder("Lamp").State("LampIdle", 0.5f).State("LampActive", 2).Build());
    }
    // A second instrument in the same tray shows whether the others are stopped during the glide
    // and released afterwards.
    auto* neighbour = Instrument("Mirror", 1)->GetComponent<ItemDragScript>();
    lamp->SetItemAwake();
    // Moved after arming, because targetItems is empty before, and away from the lamp so that it
    // has a distance to glide.
    lamp->targetItems[0]->transform()->SetLocalPosition({300, 200, 0});
    Hold(lamp);
    lamp->OnTriggerEnter2D(SpotCollider(lamp, 0));
    EXPECT_FALSE(lamp->buttonsHolder->activeSelf());
    EXPECT_FALSE(neighbour->enabled()) << "the other instruments stop at once";
    // 0.65 s and then 0.75 s bracket the rest of 0.7 s. The clip lasts 2 s, so the pop-up must not
    // wait for it to end.
    Seconds(0.65);
    EXPECT_EQ(lamp->transform()->localPosition(), (engine::Vector3{300, 200, 0}));
    EXPECT_FALSE(lamp->itemPopup->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(lamp->itemPopup->activeSelf());
    EXPECT_EQ(menus_->popupOpened, !GetParam().shownWithoutBlocking);
    EXPECT_TRUE(lamp->buttonsHolder->activeSelf());
    EXPECT_TRUE(neighbour->enabled());
    auto* drag = lamp->GetComponent<ItemDragScript>();
    // When the pop-up shows, the lamp is let go and marked to return, so it does not stay on the
    // spot or in the hand behind the pop-up.
    EXPECT_FALSE(drag->isHoldingItem);
    EXPECT_TRUE(drag->returnToStartPosition);
    if (GetParam().animated) {
        EXPECT_TRUE(lamp->anim->HasPlayed("LampActive"));
        // The lamp is put back to its idle state although the 2 s clip has not played to its end.
        EXPECT_EQ(lamp->anim->PlayedStates().back(), "LampIdle");
    }
    EXPECT_THAT(lamp->itemsDone, ElementsAre(false)) << "its pop-up's game treats the spot";
}

INSTANTIATE_TEST_SUITE_P(PopUps, GlideTest,
                         ::testing::Values(GlideCase{"VisualAcuity", "CheckVisualAcuity", true, true},
                                           GlideCase{"Calibration", "CalibrateDevice", false, true},
                                           GlideCase{"OtherAnimated", "PopUpEar", true, false},
                                           GlideCase{"OtherStill", "PopUpEar", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With panel the instrument shows its itemPanel, with onePerSpot the entry of popupItems that
// belongs to the spot, and with neither its itemPopup. instrumentsStopAfter is the delay in
// seconds from the drop until the tray's drag scripts are switched off.
struct PopUpCase {
    const char* name;
    bool panel;
    bool onePerSpot;
    double instrumentsStopAfter;
};

class PopUpTest : public HoldItemOverItemTest, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(PopUpTest, DroppingOnASpotShowsItsPopUpAndStopsTheInstrumentsShortlyAfter) {
    StartRun();
    HoldItemOverItem* otoscope = Instrument("Otoscope", 2);
    otoscope->targetItemsCountMin = otoscope->targetItemsCountMax = 2;
    otoscope->justDragToAppropriatePlace = true;
    engine::GameObject* first = PopUp("PopUpLeftEar");
    engine::GameObject* second = PopUp("PopUpRightEar");
    // In each kind the pop-up named second is the one expected. The first is also filled in only
    // for onePerSpot, where dropping on spot 1 must choose popupItems[1] and leave popupItems[0]
    // closed.
    if (GetParam().panel) {
        otoscope->opensPanel = true;
        otoscope->itemPanel = second;
    } else {
        otoscope->opensPopup = true;
        otoscope->opensAppropriatePanel = GetParam().onePerSpot;
        if (GetParam().onePerSpot)
            otoscope->popupItems = {first, second};
        else
            otoscope->itemPopup = second;
    }
    auto* neighbour = Instrument("Mirror", 1)->GetComponent<ItemDragScript>();
    otoscope->SetItemAwake();
    Hold(otoscope);
    otoscope->OnTriggerEnter2D(SpotCollider(otoscope, 1));
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(menus_->popupOpened);
    EXPECT_EQ(Logged("Target index: 1"), GetParam().onePerSpot);
    EXPECT_EQ(otoscope->CheckIfAppropriatePanelIsOpened(), GetParam().onePerSpot);
    EXPECT_FALSE(otoscope->GetComponent<ItemDragScript>()->isHoldingItem);
    // justOpensPopup is not set here, so the arrival itself treats spot 1, while the quest is
    // still left to the pop-up's game.
    EXPECT_THAT(otoscope->itemsDone, ElementsAre(false, true));
    // The checks lie 0.02 s before and 0.03 s after the delay: 0.03 s and 0.08 s for a pop-up,
    // 0.18 s and 0.23 s for a panel.
    Seconds(GetParam().instrumentsStopAfter - 0.02);
    EXPECT_TRUE(neighbour->enabled());
    Seconds(0.05);
    EXPECT_FALSE(neighbour->enabled());
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(0)) << "the pop-up's game counts the quest";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopUpTest,
                         ::testing::Values(PopUpCase{"PopUp", false, false, 0.05},
                                           PopUpCase{"OnePerSpot", false, true, 0.05},
                                           PopUpCase{"Panel", true, false, 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldItemOverItemTest, ATreatedSpotReopensThePopUpOfAnInstrumentThatOnlyOpensItUnlessItOpensAMiniGame) {
    StartRun();
    for (const bool miniGame : {false, true}) {
        SCOPED_TRACE(miniGame ? "mini-game" : "pop-up");
        HoldItemOverItem* otoscope = Instrument("Otoscope", 1);
        otoscope->justDragToAppropriatePlace = otoscope->opensPopup = otoscope->justOpensPopup = true;
        otoscope->thisItemOpensMiniGame = miniGame;
        otoscope->itemPopup = PopUp("PopUpEar");
        otoscope->buttonsHolder = engine::GameObject::Create("Buttons");
        otoscope->SetItemAwake();
        // Marks the spot directly, so the drop below meets a spot that is already treated.
        ASSERT_TRUE(otoscope->MarkSpotTreated(otoscope->targetItems[0].get()));
        // Hidden after the marking, so that the last check shows what the drop alone does: it
        // brings the buttons back with the pop-up, but leaves them hidden for a mini-game.
        otoscope->buttonsHolder->SetActive(false);
        Hold(otoscope);
        otoscope->OnTriggerEnter2D(SpotCollider(otoscope, 0));
        EXPECT_EQ(otoscope->itemPopup->activeSelf(), !miniGame);
        EXPECT_EQ(otoscope->buttonsHolder->activeSelf(), !miniGame);
    }
}

// A parent instrument's pop-up holds its sub-instruments; each treats its own spots, and the last to finish
// treats the parent's spot.
TEST_F(HoldItemOverItemTest, TheLastSubInstrumentToFinishTreatsTheParentsSpotAndCountsItsQuest) {
    StartRun();
    HoldItemOverItem* mirror = Instrument("Mirror", 1);
    // With justOpensPopup the mirror's own arrival leaves its spot untreated, so that the
    // sub-instruments can finish it later.
    mirror->justDragToAppropriatePlace = mirror->opensPopup = mirror->justOpensPopup = true;
    mirror->finishedUsingItemMarkHolder = engine::GameObject::Create("MirrorDone");
    auto* parentMark = MakeAnimator(mirror->finishedUsingItemMarkHolder.get(), {"ItemNotDone", "ItemDoneAnimation"});
    engine::GameObject* popUp = PopUp("PopUpMouth");
    mirror->itemPopup = popUp;
    engine::Transform* tools = engine::GameObject::Create("Tools", popUp->transform())->transform();
    // The button sits two levels below the pop-up, as Button/Next, and starts hidden so that its
    // appearance can be tied to the last sub-instrument.
    engine::GameObject* next =
        engine::GameObject::Create("Next", engine::GameObject::Create("Button", popUp->transform())->transform());
    next->SetActive(false);
    std::vector<HoldItemOverItem*> subs;
    for (const char* name : {"Pick", "Floss"}) {
        HoldItemOverItem* sub = MakeInstrument<HoldItemOverItem>(name, tools);
        sub->subItem = true;
        sub->parentItem = mirror->gameObject();
        sub->allTargetItems = MakeSpots(std::string(name) + "Spot", 1);
        sub->progressTime = 0.2f;
        subs.push_back(sub);
    }
    // Only the mirror is armed here. The sub-instruments get their spots when its pop-up shows, so
    // their targetItems must not be used before the drop.
    mirror->SetItemAwake();
    Hold(mirror);
    mirror->OnTriggerEnter2D(SpotCollider(mirror, 0));
    ASSERT_TRUE(popUp->activeSelf());
    for (HoldItemOverItem* sub : subs) EXPECT_EQ(sub->targetItems.size(), 1u) << "armed as the pop-up shows";
    Hold(subs[0]);
    // 0.3 s is more than the 0.2 s a sub-instrument needs, so the first one is finished. The
    // parent's spot still waits, because the other is not.
    Stay(subs[0], 0, 0.3);
    EXPECT_TRUE(subs[0]->CheckIfAllItemsAreFinished());
    EXPECT_THAT(mirror->itemsDone, ElementsAre(false));
    EXPECT_FALSE(next->activeSelf());
    Hold(subs[1]);
    Stay(subs[1], 0, 0.3);
    EXPECT_THAT(mirror->itemsDone, ElementsAre(true));
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(parentMark->HasPlayed("ItemDoneAnimation"));
    // Three instruments have finished, but one quest is counted: the sub-instruments add to the
    // parent's and not to the phase.
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
    EXPECT_TRUE(Logged("Badge earned for phase: 0"));
}

TEST_F(HoldItemOverItemTest, TheAdditionalObjectShowsWhileHeldAndHidesOnReleaseOrAfterTheWait) {
    StartRun();
    HoldItemOverItem* thermometer = Instrument("Thermometer", 1);
    thermometer->justDragToAppropriatePlace = thermometer->needsWaitTime = thermometer->showAdditionalItem = true;
    thermometer->waitTime = 1;
    thermometer->additionalObjectHolder = engine::GameObject::Create("Scale");
    auto* shown = MakeAnimator(engine::GameObject::Create("Degrees", thermometer->additionalObjectHolder->transform()),
                               {"ScaleIdle", "ScaleShow", "ScaleHide"});
    // What the object plays after the frame that applies it.
    const auto last = [&] {
        Frames(1);
        return shown->PlayedStates().back();
    };
    // Armed after additionalObjectHolder and its animated child are in place.
    thermometer->SetItemAwake();
    Hold(thermometer);
    EXPECT_EQ(last(), "ScaleShow");
    // Released without having touched a spot, so no wait is running and the object hides at once.
    Release(thermometer);
    EXPECT_EQ(last(), "ScaleHide");
    Hold(thermometer);
    thermometer->OnTriggerEnter2D(SpotCollider(thermometer, 0));
    // The arrival has started the wait of 1 s, so this release must not hide the object. Its end
    // does, and treats the spot as well.
    Release(thermometer);
    EXPECT_EQ(last(), "ScaleShow") << "the object stays while the wait runs";
    Seconds(1.05);
    EXPECT_EQ(last(), "ScaleHide");
    EXPECT_THAT(thermometer->itemsDone, ElementsAre(true));
}

// heldFor is the time in seconds between press and release, and movedBy the sideways distance from
// the start at the release.
struct TapCase {
    const char* name;
    double heldFor;
    float movedBy;
    bool opensSelector;
};

class QuickTapTest : public HoldItemOverItemTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(QuickTapTest, OnlyAQuickTapNearTheStartOpensTheSelector) {
    StartRun();
    auto* drag = Instrument("Plaster", 1)->GetComponent<ItemDragScript>();
    drag->selectorType = true;
    drag->selectorTimeDelay = 0.3f;
    drag->selectorPopup = PopUp("PopUpPlasters");
    drag->ItemDragAwake();
    // Half a second is longer than selectorTimeDelay, so the quick tap passes only if the delay is
    // counted from the press and not from arming.
    Seconds(0.5);
    Press(drag);
    Seconds(GetParam().heldFor);
    // Placed right before the release, with no frame between, so that following the pointer cannot
    // change the distance under test.
    drag->transform()->SetLocalPosition({GetParam().movedBy, 0, 0});
    Release(drag);
    EXPECT_EQ(drag->selectorPopup->activeSelf(), GetParam().opensSelector);
}

// Slow fails on time alone, 0.4 s against 0.3 s without moving. Quick and Far are both held for
// 0.1 s, so distance decides: 100 still counts as near, 260 does not.
INSTANTIATE_TEST_SUITE_P(Taps, QuickTapTest,
                         ::testing::Values(TapCase{"Quick", 0.1, 100, true}, TapCase{"Slow", 0.4, 0, false},
                                           TapCase{"Far", 0.1, 260, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace doctor
