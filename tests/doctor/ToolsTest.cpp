/*
 * Tries out the tools in the instrument tray: taping, side tool, dressing, locked tool and sticker
 * tool. They share one gesture, in which the tool's drag handle is pressed, the tool touches a
 * target's collider and the handle is released. Press, Release and OnTriggerEnter2D stand in for
 * the player's hand and for the physics. Tests then let simulated seconds pass and check the tool,
 * the target and the quest count of the controller's one phase. Some tools finish a quest and
 * others must leave that count at 0.
 */
#include "doctor/DressingItem.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/SideTool.h"
#include "doctor/StickerTool.h"
#include "doctor/TapingItem.h"
#include "doctor/VideoItem.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

using ::testing::ElementsAre;

// Tools in a tray beside a doctor controller whose one phase needs one quest.
class ToolsTest : public TreatmentTrayTest {
protected:
    // Starts the run in the constructor, so the tray and the controller are ready before a test
    // body creates its first tool.
    ToolsTest() { StartRun(); }
    TapingItem* Tape(int spots, int taps) {
        TapingItem* tape = MakeInstrument<TapingItem>("Tape", tray_);
        tape->allTargetItems = MakeSpots("Cut", spots);
        // With minimum and maximum both equal to the number of spots, the tool uses all of them
        // and the number is not left to chance.
        tape->targetItemsCountMin = tape->targetItemsCountMax = spots;
        tape->tapsNeeded = taps;
        tape->animationName = "TapeTap";
        tape->anim = MakeAnimator(tape->gameObject(), {"TapeIdle", "TapeTap", "TapeTapingFinal"});
        // Comes last, because it arms the tool with the spots and counts set above; targetItems,
        // which SnapOnto indexes, is filled from them.
        tape->SetItemAwake();
        return tape;
    }
    // Drags the tape onto spot `index` and waits for it to snap there.
    void SnapOnto(TapingItem* tape, int index) {
        // The touch has to happen while the tool is held, so the release comes after the trigger
        // and the wait.
        Press(tape->GetComponent<ItemDragScript>());
        Press(tape);
        tape->OnTriggerEnter2D(*tape->targetItems[index]->GetComponent<engine::Collider2D>());
        Seconds(0.1);
        Release(tape->GetComponent<ItemDragScript>());
    }
    void TapOnce(TapingItem* tape) {
        Press(tape);
        // Long enough for a tap, or for the final animation and the return to idle, to run out. A
        // press made earlier would be ignored.
        Seconds(0.75);
    }
};

TEST_F(ToolsTest, ATapingToolPlaysItsTapTwiceAndItsFinalOnTheThirdTap) {
    TapingItem* tape = Tape(1, 3);
    SnapOnto(tape, 0);
    ASSERT_TRUE(tape->readyForTapping);
    std::vector<std::string> played;
    for (int tap = 0; tap < 3; ++tap) {
        TapOnce(tape);
        played.push_back(tape->anim->PlayedStates().back());
    }
    // The last tap plays the final animation and then falls back to idle within the wait, so
    // "TapeIdle" is the latest state after it. That the final ran at all is checked separately
    // below.
    EXPECT_THAT(played, ElementsAre("TapeTap", "TapeTap", "TapeIdle"));
    EXPECT_TRUE(tape->anim->HasPlayed("TapeTapingFinal"));
    EXPECT_THAT(tape->itemsDone, ElementsAre(true));
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
}

TEST_F(ToolsTest, APressDuringATapIsIgnored) {
    TapingItem* tape = Tape(1, 2);
    SnapOnto(tape, 0);
    Press(tape);
    Seconds(0.3);
    // Comes 0.3 s into the first tap. Two taps are needed, so counting this press would have
    // finished the spot; after 0.8 s the count has to be 1.
    Press(tape);
    Seconds(0.5);
    EXPECT_EQ(tape->tapsOnItem, 1);
}

TEST_F(ToolsTest, TheSecondSpotOfATapingToolIsTappedToTheEndToo) {
    TapingItem* tape = Tape(2, 2);
    SnapOnto(tape, 0);
    TapOnce(tape);
    TapOnce(tape);
    EXPECT_THAT(tape->itemsDone, ElementsAre(true, false));
    // Finishing a spot ends the tapping until the tool has snapped onto the next one. The tap
    // count must start afresh there, or the second spot would not take its own two taps.
    EXPECT_FALSE(tape->readyForTapping);
    SnapOnto(tape, 1);
    TapOnce(tape);
    TapOnce(tape);
    EXPECT_THAT(tape->itemsDone, ElementsAre(true, true));
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(1));
}

TEST_F(ToolsTest, ASideToolFliesToItsTargetWorksAndComesBackWithoutCountingAQuest) {
    SideTool* tool = MakeInstrument<SideTool>("WaterRemovalTool", tray_);
    engine::Collider2D* target = MakeSpot("Mouth");
    // Placed away from the tray, so that x = 300 proves the tool reached the target without being
    // dragged there.
    target->transform()->SetLocalPosition({300, 200, 0});
    tool->target = target->gameObject();
    // The tool works for 0.5 s. It is still at the target 0.1 s after the release and has finished
    // by 0.7 s.
    tool->activeAnimationLength = 0.5f;
    Frames(1);
    auto* drag = tool->GetComponent<ItemDragScript>();
    Press(drag);
    tool->OnTriggerEnter2D(*target);
    Release(drag);
    EXPECT_TRUE(tool->doingWork);
    Seconds(0.1);
    EXPECT_EQ(tool->transform()->localPosition().x, 300) << "a side tool at work flies on by itself";
    EXPECT_FALSE(target->enabled()) << "the water is off once the tool is on its way";
    Seconds(0.6);
    EXPECT_FALSE(tool->doingWork);
    EXPECT_TRUE(drag->enabled());
    // Unlike the tape, a side tool leaves the phase's count untouched when its work is done.
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(0));
}

TEST_F(ToolsTest, DressingBeforeTheLastInstrumentsAreFinishedMakesThemBlinkAndDressesNobody) {
    HoldItemOverItem* needed = MakeInstrument<HoldItemOverItem>("Cast", tray_);
    needed->allTargetItems = MakeSpots("Arm", 1);
    needed->SetItemAwake();
    auto* blink = MakeAnimator(needed->gameObject(), {"CastIdle", "ItemBlinking"});
    auto* dressing = MakeInstrument<HoldItemOverItem>("Shirt", tray_)->gameObject()->AddComponent<DressingItem>();
    dressing->lastTwoItems = {needed->gameObject()};
    engine::Collider2D* place = MakeSpot("DressingPlace");
    Frames(1);
    // The cast has its spot still open, so the touch is refused and the unfinished cast blinks to
    // point the player to it.
    dressing->OnTriggerEnter2D(*place);
    Frames(1);
    EXPECT_TRUE(blink->HasPlayed("ItemBlinking"));
    EXPECT_FALSE(dressing->alreadyDressed);
    // Marks the cast as done directly instead of playing it through, since only its itemsDone list
    // matters to the dressing. The same touch then succeeds.
    needed->itemsDone = {true};
    dressing->OnTriggerEnter2D(*place);
    EXPECT_TRUE(dressing->alreadyDressed);
    // This flag is static, so it belongs to the class and not to one controller.
    EXPECT_TRUE(LevelManager::allItemsDone);
}

TEST_F(ToolsTest, ALockedToolStaysStillUntilItsVideoUnlocksIt) {
    HoldItemOverItem* opener = MakeInstrument<HoldItemOverItem>("Drops", tray_);
    HoldItemOverItem* locked = MakeInstrument<HoldItemOverItem>("Laser", tray_);
    auto* lock = locked->gameObject()->AddComponent<VideoItem>();
    lock->toolIndex = 4;
    // The lock itself does not switch dragging off here, so the test does. The call below, which
    // frees the other tools, must then pass over a tool that carries a VideoItem.
    locked->GetComponent<ItemDragScript>()->SetEnabled(false);
    opener->EnableMovementForAllItems();
    EXPECT_FALSE(locked->GetComponent<ItemDragScript>()->enabled());
    Press(lock);
    // A press blocks further presses for a while, so quick taps do not ask for the video twice;
    // after 1.5 s it can be pressed again.
    EXPECT_FALSE(lock->canClickOnVideoItem);
    Seconds(1.5);
    EXPECT_TRUE(lock->canClickOnVideoItem);
    // Unlocking stores the result under "Tool" plus the tool index, here "Tool4", and removes the
    // VideoItem from its object. `lock` must not be used after the next frame.
    lock->UnlockVideoItem();
    Frames(1);
    EXPECT_TRUE(locked->GetComponent<ItemDragScript>()->enabled());
    EXPECT_EQ(engine::Settings::GetString("Tool4", ""), "Raspakovka");
    EXPECT_EQ(locked->GetComponent<VideoItem>(), nullptr);
}

// A sticker tool keeps no instrument of its own: it places stickers and colours teeth, and counts no quest.
TEST_F(ToolsTest, AStickerGoesOnlyOnStickerPlacesAndAToothToolOnlyWhitensTeethWhileHeld) {
    // Makes a new sprite on each call, so comparing pointers tells one picture from another
    // although they all look alike.
    const auto picture = [] { return engine::Sprite::Create(engine::Texture2D::Create(2, 2), {0, 0, 2, 2}); };
    const auto place = [](const std::string& name, const std::string& tag) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
        object->tag = tag;
        // Gray is neither the white a tooth tool paints nor the red given to the tools, so any
        // change of colour can be recognised.
        object->AddComponent<engine::Image>()->SetColor(engine::Color::gray());
        object->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        return object->GetComponent<engine::Image>();
    };
    const auto tool = [&](const std::string& name, bool sticker) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, tray_);
        object->AddComponent<ItemDragScript>();
        // Added first on purpose: the sticker tool has to remove this component from its object,
        // which is checked after the first frame.
        object->AddComponent<HoldItemOverItem>();
        auto* made = object->AddComponent<StickerTool>();
        made->isStickerTool = sticker;
        // Red is set to show that it is not used: the tooth below ends up white.
        made->toothColor = engine::Color::red();
        made->stickerImageHolder = object->AddComponent<engine::Image>();
        made->stickerImageHolder->SetSprite(picture());
        return made;
    };
    StickerTool* star = tool("Star", true);
    StickerTool* whitener = tool("Whitener", false);
    engine::Image* badge = place("Badge", "Sticker");
    engine::Image* tooth = place("Tooth0", "Tooth");
    engine::Image* cheek = place("Cheek", "Untagged");
    const std::shared_ptr<engine::Sprite> untouched = picture();
    for (engine::Image* image : {badge, tooth, cheek}) image->SetSprite(untouched);
    Frames(1);
    EXPECT_EQ(star->GetComponent<HoldItemOverItem>(), nullptr);
    const auto touch = [](StickerTool* sticker, engine::Image* image) {
        sticker->OnTriggerEnter2D(*image->GetComponent<engine::Collider2D>());
    };
    // The star has not been pressed yet, so even a touch on a proper sticker place must change
    // nothing.
    touch(star, badge);
    EXPECT_EQ(badge->sprite(), untouched) << "not held";
    Press(star->GetComponent<ItemDragScript>());
    Press(whitener->GetComponent<ItemDragScript>());
    // Both tools are held and both touch all three places, so the place's tag and the kind of tool
    // decide the outcome. The badge gets the star's sprite and keeps its gray, the tooth keeps its
    // sprite and turns white, and the untagged cheek keeps both.
    for (engine::Image* image : {badge, tooth, cheek}) {
        touch(star, image);
        touch(whitener, image);
    }
    EXPECT_EQ(badge->sprite(), star->stickerImageHolder->sprite());
    EXPECT_EQ(badge->color(), engine::Color::gray());
    EXPECT_EQ(tooth->sprite(), untouched);
    EXPECT_EQ(tooth->color(), engine::Color::white()) << "a tooth tool always whitens";
    EXPECT_EQ(cheek->sprite(), untouched);
    EXPECT_EQ(cheek->color(), engine::Color::gray());
    EXPECT_THAT(controller_->phaseQuestsCompleted, ElementsAre(0));
}

}  // namespace
}  // namespace doctor
