/*
 * Checks how ItemDrag follows the pointer, glides home, and finishes once enough of its targets
 * are done. DragTo and Release play a finger through the input system, one step per move, whereas
 * Put places the item directly where only the contact matters. Targets are built with a
 * TargetCondition component that tells the item when it is done, and the item counts those reports
 * in targetsDone. Items and targets have to exist and be configured before the first step, because
 * that is when the components start.
 */
#include <stdexcept>

#include "dragkit/TargetCondition_DragToPlace.h"
#include "dragkit/TargetCondition_FinishAfterPeriodOfTime.h"
#include "dragkit/TargetCondition_RightAmountOfTime.h"
#include "tests/dragkit/DragKitTestSupport.h"

namespace dragkit {
namespace {

using engine::Vector2;
using engine::Vector3;

class ItemDragTest : public DragKitTest {
protected:
    // Presses the item's centre and drags the pointer to `to` in 20 px moves (one per step).
    void DragTo(Vector2 from, Vector2 to) {
        engine::Input::TouchBegin(0, from);
        Steps(1);
        // Rounding down and adding one keeps each move at 20 px or less and gives at least one
        // move when both points are equal. From (300, 300) to (700, 400) is about 412 px, so 20 +
        // 1 = 21 moves. The last one has a fraction of 1 and ends on the target point. The touch
        // stays down until Release.
        const int moves = static_cast<int>((to - from).magnitude() / 20) + 1;
        for (int i = 1; i <= moves; ++i) {
            engine::Input::TouchMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / moves));
            Steps(1);
        }
    }
    void Release() {
        engine::Input::TouchEnd(0);
        Steps(1);
    }
    int itemDoneCount_ = 0;
};

TEST_F(ItemDragTest, FollowsThePointerButNeverAboveTheTopLimit) {
    ItemDrag* item = Item({300, 300, 0});
    item->Offset = {0, 20, 0};
    Steps(1);
    DragTo({300, 300}, {500, 600});
    EXPECT_NEAR(item->transform()->position().x, 500, 0.01f);
    EXPECT_NEAR(item->transform()->position().y, 620, 0.01f);
    EXPECT_EQ(item->transform()->parent(), canvas_->transform()) << "a grabbed item is lifted onto the canvas";
    // With the offset of 20 this pointer would carry the item to y 1090, which is beyond the limit
    // of 1000.
    engine::Input::TouchMove(0, {500, 1070});
    Steps(1);
    // The target point stops 20 below the limit, so the item itself stops at the limit.
    EXPECT_NEAR(item->transform()->position().y, 1000, 0.01f);
}

// backToStartPosition is not set here. The drop still moves the item from the canvas back to its
// holder, and its place on the screen must survive that change of parent.
TEST_F(ItemDragTest, ReleasedWithoutReturnStaysWhereDroppedUnderItsShelf) {
    ItemDrag* item = Item({300, 300, 0});
    Steps(1);
    DragTo({300, 300}, {700, 400});
    Release();
    EXPECT_NEAR(item->transform()->position().x, 700, 0.01f);
    EXPECT_EQ(item->transform()->parent(), holder_->transform());
}

TEST_F(ItemDragTest, ReleasedWithReturnGlidesBackToItsStartAndRestoresTheGrab) {
    ItemDrag* item = Item({300, 300, 0});
    item->backToStartPosition = true;
    item->scaleWhenGrabbed = true;
    item->scaleVector = {1.5f, 1.5f, 1};
    Steps(1);
    DragTo({300, 300}, {700, 400});
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.5f);
    Release();
    // The scale is back one step after the release, while the position needs the glide of the
    // following steps.
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.0f);
    Steps(30);
    EXPECT_EQ(item->transform()->position(), Vector3(300, 300, 0));
    EXPECT_EQ(item->transform()->parent(), holder_->transform());
}

TEST_F(ItemDragTest, CaughtWhileGlidingHomeTheItemFollowsTheFingerAloneAndStaysWhereItIsHeld) {
    ItemDrag* item = Item({300, 300, 0});
    item->backToStartPosition = true;
    Steps(1);
    DragTo({300, 300}, {700, 400});
    Release();
    Steps(3);  // on its way back
    const Vector3 caught = item->transform()->position();
    // These two bounds make sure the item is really between the drop point and its start. Outside
    // them the grab below would not interrupt a glide and the case would prove nothing.
    ASSERT_GT(caught.x, 320);
    ASSERT_LT(caught.x, 690);
    DragTo({caught.x, caught.y}, {900, 500});
    // Thirty steps are enough for a whole glide home, as the case above shows. A glide still
    // running beside the drag would therefore have pulled the item away from the finger by now.
    Steps(30);
    EXPECT_EQ(item->transform()->position(), Vector3(900, 500, 0));
    Release();
    Steps(60);
    // Home is still the first position, not the point where the item was caught.
    EXPECT_EQ(item->transform()->position(), Vector3(300, 300, 0));
}

TEST_F(ItemDragTest, AnUncountedTargetIsLeftButOnlyCountedOnesFinishTheItem) {
    ItemDrag* item = Item({100, 100, 0});
    item->targetsToBeDone = 1;
    item->itemDone.AddListener([this] { ++itemDoneCount_; });
    Target<TargetCondition_DragToPlace>({400, 400, 0}, item, "Uncounted")->countTarget = false;
    Target<TargetCondition_DragToPlace>({800, 400, 0}, item, "Counted");
    Steps(1);

    Put(item, {400, 400, 0});
    // The uncounted target completes and lets go of the item, but it adds nothing to targetsDone,
    // so the item can go on to the next one.
    EXPECT_EQ(item->targetsDone, 0);
    EXPECT_FALSE(item->currentTarget) << "a done target is disconnected";
    EXPECT_TRUE(item->isDraggable);

    Put(item, {800, 400, 0});
    EXPECT_EQ(item->targetsDone, 1);
    // One counted target reaches targetsToBeDone. The item is then locked at once: no dragging, no
    // collider and no simulation.
    EXPECT_FALSE(item->isDraggable);
    EXPECT_FALSE(item->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(item->GetComponent<engine::Rigidbody2D>()->simulated());
    // itemDone follows the lock by about a second, so it is absent after 0.9 s and has come
    // exactly once after 1.1 s.
    Seconds(0.9);
    EXPECT_EQ(itemDoneCount_, 0);
    Seconds(0.2);
    EXPECT_EQ(itemDoneCount_, 1);
}

TEST_F(ItemDragTest, WithNothingToBeDoneOnlyLoweringTheCountFinishesTheItem) {
    ItemDrag* item = Item({100, 100, 0});
    item->targetsToBeDone = 0;
    Target<TargetCondition_DragToPlace>({400, 400, 0}, item)->countTarget = false;
    Steps(1);
    Put(item, {400, 400, 0});
    // 0 done of 0 would satisfy a plain comparison, but an uncounted target does not lead to that
    // check, so the item stays draggable.
    EXPECT_TRUE(item->isDraggable);

    item->targetsToBeDone = 2;
    item->targetsDone = 1;
    // One done of two is not enough. Lowering the demand makes the one sufficient, so this call
    // has to compare the counts itself, without a target reporting.
    item->DecreseTargetsToBeDone();
    EXPECT_FALSE(item->isDraggable);
}

TEST_F(ItemDragTest, ASecondTargetEnteredWhileOnTheFirstTakesOverItsListener) {
    ItemDrag* item = Item({100, 100, 0});
    item->targetsToBeDone = 5;
    auto* first = Target<TargetCondition_FinishAfterPeriodOfTime>({400, 400, 0}, item, "First");
    auto* second = Target<TargetCondition_FinishAfterPeriodOfTime>({560, 400, 0}, item, "Second");
    first->effectTriggerEnum = second->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
    // A period of 100 s keeps both targets from completing by themselves, so the reports below
    // come only from the hand-made Invoke calls. The demand of 5 likewise keeps the item from
    // finishing.
    first->periodOfTime = second->periodOfTime = 100;
    Steps(1);

    Put(item, {420, 400, 0});
    EXPECT_EQ(item->GetCurrentTargetIndex(), 0);
    Put(item, {480, 400, 0});
    EXPECT_EQ(item->GetCurrentTargetIndex(), 1);
    // Read after the change of target, so even a few further steps of the first routine would show
    // as a difference.
    const float firstTimer = first->timer;
    Steps(5);
    EXPECT_FLOAT_EQ(first->timer, firstTimer) << "the first target's routine stopped";

    first->event_TargetDone.Invoke();
    EXPECT_EQ(item->targetsDone, 0) << "the first target no longer reports to the item";
    second->event_TargetDone.Invoke();
    EXPECT_EQ(item->targetsDone, 1);
}

TEST_F(ItemDragTest, LeavingATargetThatCompletesOnLeavingCountsItOnceWithoutError) {
    ItemDrag* item = Item({100, 100, 0});
    item->targetsToBeDone = 3;
    auto* target = Target<TargetCondition_RightAmountOfTime>({400, 400, 0}, item);
    target->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
    target->minTime = 0.1f;
    target->maxTime = 1.0f;
    Steps(1);
    Put(item, {400, 400, 0});
    Seconds(0.3);
    // This target decides on leaving, so its done report arrives while the item is still handling
    // the exit. Reporting clears currentTarget in the middle of that work, and the item must
    // neither use it afterwards nor count the target twice.
    Put(item, {100, 100, 0});
    EXPECT_EQ(item->targetsDone, 1);
    EXPECT_FALSE(item->currentTarget);
    EXPECT_EQ(Errors(""), 0u);
}

TEST_F(ItemDragTest, PauseSendsADraggedItemBackButLeavesADoneOneWhereItIs) {
    ItemDrag* item = Item({300, 300, 0});
    item->targetsToBeDone = 1;
    Target<TargetCondition_DragToPlace>({800, 400, 0}, item);
    Steps(1);
    DragTo({300, 300}, {500, 300});
    // The finger is still down when the pause comes. The pause has to end the drag as well as
    // start the glide, or the held touch would keep the item at x 500.
    item->OnApplicationPause(true);
    Steps(30);
    EXPECT_EQ(item->transform()->position(), Vector3(300, 300, 0));
    Release();

    Put(item, {800, 400, 0});
    ASSERT_FALSE(item->isDraggable);
    // A finished item belongs to its target, so the same call must not send it home.
    item->OnApplicationPause(true);
    Steps(30);
    EXPECT_EQ(item->transform()->position(), Vector3(800, 400, 0));
}

TEST_F(ItemDragTest, MissingSceneDataStopsWithTheFixedMessages) {
    ItemDrag* item = Item({100, 100, 0});
    auto* plain = engine::GameObject::Create<engine::RectTransform>("Plain", canvas_->transform());
    plain->transform()->SetPosition({400, 400, 0});
    auto* collider = plain->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({100, 100});
    collider->SetIsTrigger(true);
    // Registered by hand, because this target must have a collider but no condition, which the
    // Target helper would add.
    item->targets.emplace_back(collider);
    Steps(1);
    Put(item, {400, 400, 0});
    EXPECT_EQ(Errors("You are missing a TargetCondition component"), 1u);

    // Destroyed at once and before the second item is made, so that item already finds no limit
    // when it starts. The first item started with the limit present, hence a single message.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Canvas/TopLimit"));
    Item({100, 100, 0}, "Late");
    Steps(1);
    EXPECT_EQ(Errors("There is no 'TopLimit' game object on the scene!"), 1u);
}

}  // namespace
}  // namespace dragkit
