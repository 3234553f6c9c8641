/*
 * Drives a draggable item with simulated touches and placements, then checks which events it
 * raises and how its targets respond. EventItem records the item's events as labels in calls_,
 * while EffectTarget builds trigger areas carrying DragSystemEffects and registers them with the
 * item. The cases that move the item first build it and its targets, run one step so the
 * components can start, and only then touch or place it. The checks read calls_ for the order and
 * number of events, and the components for position, scale, parent and rub count.
 */
#include "dragkit/DragSystemEffects.h"
#include "dragkit/ItemDragEvents.h"
#include "tests/dragkit/DragKitTestSupport.h"

namespace dragkit {
namespace {

using engine::Vector3;

class ItemDragEventsTest : public DragKitTest {
protected:
    ItemDragEvents* EventItem(Vector3 at) {
        auto* item = Item<ItemDragEvents>(at);
        for (auto* event : {&item->itemBeginDrag, &item->itemDrag, &item->itemEndDrag, &item->itemTriggerEnter,
                            &item->itemTriggerStay, &item->itemTriggerExit}) {
            // The label is found by comparing addresses with the item's own members. Each label is
            // a string literal, so the pointer captured by the listener stays valid however long
            // the listener lives.
            const char* label = event == &item->itemBeginDrag      ? "begin"
                                : event == &item->itemDrag         ? "drag"
                                : event == &item->itemEndDrag      ? "end"
                                : event == &item->itemTriggerEnter ? "enter"
                                : event == &item->itemTriggerStay  ? "stay"
                                                                   : "exit";
            event->AddListener([this, label] { calls_.push_back(label); });
        }
        return item;
    }
    // A 100 x 100 trigger target with effects; switched off until an item touches it.
    DragSystemEffects* EffectTarget(Vector3 at, ItemDragEvents* item, const std::string& name = "Target") {
        auto* collider = engine::GameObject::Create<engine::RectTransform>(name, canvas_->transform())
                             ->AddComponent<engine::BoxCollider2D>();
        collider->transform()->SetPosition(at);
        collider->SetSize({100, 100});
        collider->SetIsTrigger(true);
        // Targets are numbered in the order they are added here, so the second one made for an
        // item has currentTargetIndex 1.
        item->targets.emplace_back(collider);
        collider->gameObject()->AddComponent<engine::Image>();
        auto* effects = collider->gameObject()->AddComponent<DragSystemEffects>();
        effects->SetEnabled(false);
        return effects;
    }
    int Count(const std::string& label) const {
        return static_cast<int>(std::count(calls_.begin(), calls_.end(), label));
    }

    std::vector<std::string> calls_;
};

TEST_F(ItemDragEventsTest, ADragReportsGrabStepsAndReleaseAndMovesOnlyWhenDraggable) {
    ItemDragEvents* item = EventItem({300, 300, 0});
    Steps(1);
    engine::Input::TouchBegin(0, {300, 300});
    Steps(1);
    for (float x = 320; x <= 400; x += 20) {
        engine::Input::TouchMove(0, {x, 300});
        Steps(1);
    }
    EXPECT_NEAR(item->transform()->position().x, 400, 0.01f);
    EXPECT_FLOAT_EQ(item->transform()->position().z, 90) << "a dragged item sits in front of the board";
    EXPECT_EQ(item->transform()->parent(), canvas_->transform());
    // Forbidding the drag halfway freezes the item at x 400 although the touch goes on to 600. The
    // release still has to report "end" and put the item back under its holder.
    item->SetItemDraggable(false);
    engine::Input::TouchMove(0, {600, 300});
    Steps(1);
    EXPECT_NEAR(item->transform()->position().x, 400, 0.01f);
    engine::Input::TouchEnd(0);
    Steps(1);
    EXPECT_EQ(item->transform()->parent(), holder_->transform());
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_.front(), "begin");
    EXPECT_EQ(calls_.back(), "end");
    // The loop sends five moves (320, 340, 360, 380, 400). Three is a lower bound, so the exact
    // number of drag reports per move is left open.
    EXPECT_GE(Count("drag"), 3);
}

TEST_F(ItemDragEventsTest, StayWiredToRubbingReportsDoneAtTheFourthStayEvent) {
    ItemDragEvents* item = EventItem({100, 100, 0});
    DragSystemEffects* target = EffectTarget({500, 500, 0}, item);
    int done = 0;
    target->targetDone.AddListener([&] { ++done; });
    item->itemTriggerStay.AddListener([target] { target->Rubbing(3); });
    Steps(1);
    Put(item, {500, 500, 0});
    EXPECT_TRUE(target->enabled()) << "touching a target switches its effects on";
    EXPECT_EQ(Count("enter"), 1);
    // Stays come at 0, 0.2, 0.4 and 0.6 s of contact. Rubbing(3) lets three of them pass and
    // reports done on the fourth, so 0.58 s is just too early and 0.62 s is enough.
    Seconds(0.58);
    EXPECT_EQ(done, 0);
    Seconds(0.04);
    EXPECT_EQ(done, 1) << "the fourth stay comes 0.6 s after contact";
    EXPECT_EQ(engine::Debug::Count("TriggerStay"), 4u);
}

TEST_F(ItemDragEventsTest, LeavingAndTouchingAgainStartsTheRubCountAfresh) {
    ItemDragEvents* item = EventItem({100, 100, 0});
    DragSystemEffects* target = EffectTarget({500, 500, 0}, item);
    item->itemTriggerStay.AddListener([target] { target->Rubbing(10); });
    Steps(1);
    Put(item, {500, 500, 0});
    Seconds(0.3);
    // In 0.3 s there is one stay on contact and one at 0.2 s, and each adds one to the counter.
    EXPECT_EQ(target->rubCounter(), 2);
    Put(item, {100, 100, 0});
    EXPECT_FALSE(target->enabled());
    EXPECT_FALSE(item->onTargetPlace);
    EXPECT_EQ(Count("exit"), 1);
    const int stays = Count("stay");
    Seconds(0.5);
    EXPECT_EQ(Count("stay"), stays) << "no stay events after leaving";
    Put(item, {500, 500, 0});
    // The first stay of the new contact has already been counted. Had the old count of 2 survived
    // the exit, this would be 3.
    EXPECT_EQ(target->rubCounter(), 1);
}

TEST_F(ItemDragEventsTest, ASecondTargetEnteredWhileOnTheFirstKeepsOneStayRoutine) {
    ItemDragEvents* item = EventItem({100, 100, 0});
    EffectTarget({400, 400, 0}, item, "First");
    EffectTarget({560, 400, 0}, item, "Second");
    Steps(1);
    Put(item, {420, 400, 0});
    // First covers x 350 to 450 and Second 510 to 610. At 480 the item bridges the gap and touches
    // both, so Second is entered without First being left.
    Put(item, {480, 400, 0});
    EXPECT_EQ(item->currentTargetIndex, 1);
    // This drops the stays recorded during the two placements, so that only those of the 0.9 s
    // below are counted. That time holds four whole intervals of 0.2 s, while two routines side by
    // side would give about eight.
    calls_.clear();
    Seconds(0.9);
    EXPECT_EQ(Count("stay"), 4) << "one stay event every 0.2 s, not two";
}

TEST_F(ItemDragEventsTest, BackToStartEndsTheDragAndGlidesHomeGoToTargetGlidesOntoIt) {
    ItemDragEvents* item = EventItem({300, 300, 0});
    item->scaleWhenGrabbed = true;
    item->scaleVector = {2, 2, 1};
    DragSystemEffects* target = EffectTarget({800, 400, 0}, item);
    Steps(1);
    engine::Input::TouchBegin(0, {300, 300});
    Steps(1);
    engine::Input::TouchMove(0, {340, 300});
    Steps(1);
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 2);
    // The call restores the scale at once, but the way home is a glide that needs steps to finish.
    // The touch is still down here, so the move to x 600 shows that the drag itself has ended.
    item->BackToStartPosition();
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1);
    engine::Input::TouchMove(0, {600, 300});
    Steps(40);
    EXPECT_EQ(item->transform()->position(), Vector3(300, 300, 0)) << "the finger no longer drags the item";
    EXPECT_EQ(item->transform()->parent(), holder_->transform());
    engine::Input::TouchEnd(0);
    Steps(1);
    // A drag cut short by BackToStartPosition does not report "end", not even when the finger is
    // lifted later.
    EXPECT_EQ(Count("end"), 0);

    // The item must be touching the target before GoToTargetPosition. At (780, 380) it is inside
    // the target but off its centre, so the glide to local zero is a real movement.
    Put(item, {780, 380, 0});
    item->GoToTargetPosition();
    Steps(40);
    EXPECT_EQ(item->transform()->parent(), target->transform());
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(ItemDragEventsTest, FadeStepsTheAlphaLeavesAnOvershootAndReportsAtTheLimit) {
    ItemDragEvents* item = EventItem({100, 100, 0});
    DragSystemEffects* target = EffectTarget({500, 500, 0}, item);
    int done = 0;
    target->targetDone.AddListener([&] { ++done; });
    target->SetEnabled(true);
    target->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0.7f});
    target->FadeImage(0.4f);
    // 0.7 + 0.4 is kept as 1.1 and not cut to 1. The limit is noticed by the next call, which is
    // why done is still 0 here, and every call made at the limit reports again, even one with a
    // step of 0.
    EXPECT_NEAR(target->GetComponent<engine::Image>()->color().a, 1.1f, 1e-5f);
    EXPECT_EQ(done, 0);
    target->FadeImage(0.4f);
    target->FadeImage(0.0f);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(engine::Debug::Contains("Aplha limit reached: "));

    engine::Object::DestroyImmediate(target->GetComponent<engine::Image>());
    // Switching off and on lets the component go through enabling again with the image gone. The
    // fade then logs its message and must not report done, so the count stays at 2.
    target->SetEnabled(false);
    target->SetEnabled(true);
    target->FadeImage(0.1f);
    EXPECT_TRUE(engine::Debug::Contains("Image component missing!"));
    EXPECT_EQ(done, 2);
}

TEST_F(ItemDragEventsTest, EnableTargetShowsTheTarget) {
    ItemDragEvents* item = EventItem({100, 100, 0});
    DragSystemEffects* target = EffectTarget({500, 500, 0}, item);
    target->gameObject()->SetActive(false);
    // The call is made on a component whose object is inactive, so it has to work without help
    // from any step.
    target->EnableTarget();
    EXPECT_TRUE(target->gameObject()->activeSelf());
}

}  // namespace
}  // namespace dragkit
