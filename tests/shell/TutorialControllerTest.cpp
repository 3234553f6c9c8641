/*
 * Drives the tutorial's pointing hand through its drag and tap demonstrations and checks where it
 * is at chosen moments. The fixture builds a controller with one item-target pair and one tap
 * point, then the tests start a demonstration with an index and a delay and step game time. A new
 * demonstration takes over from the one before it, whether that is still waiting or already
 * moving, and stopping hides the hand until the next one.
 */
#include "shell/TutorialController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using shell::TutorialController;

// A hand that carries an item at the origin to a target 10 units to the right (a trip of 1 s), and can tap
// a point above.
class TutorialControllerTest : public ShellTest {
protected:
    TutorialControllerTest() {
        tutorial = Make<TutorialController>("Tutorial");
        hand = GameObject::Create("Hand", tutorial->transform());
        handAnimator = hand->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Hand")
                                                                .State("Idle")
                                                                .State("TutorialTapOnItem")
                                                                .Loop()
                                                                .State("TutorialDragItem", 2.4f)
                                                                .Build());
        GameObject* item = GameObject::Create("Item");
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition({10, 0, 0});
        GameObject* tapTarget = GameObject::Create("TapTarget");
        tapTarget->transform()->SetPosition({0, 5, 0});
        // The demonstrations take an index into these lists; each list has one entry, so the tests
        // pass 0.
        tutorial->itemTargetPair = {{item, target}};
        tutorial->tapTargets = {tapTarget};
        Frames(1);  // the controller's first frame hides the hand
    }

    Vector3 HandAt() const { return hand->transform()->position(); }

    TutorialController* tutorial = nullptr;
    GameObject* hand = nullptr;
    engine::Animator* handAnimator = nullptr;
};

TEST_F(TutorialControllerTest, TheDragShowsAfterItsDelayPausesThenCarriesTheHandToTheTargetInAboutASecond) {
    EXPECT_FALSE(hand->activeSelf());
    tutorial->DragItemToTarget(0, 5);
    // The waits add up from the call: 4.9 s is just short of the 5 s delay and the next 0.2 s
    // passes it.
    Seconds(4.9);
    EXPECT_FALSE(hand->activeSelf());
    Seconds(0.2);
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_TRUE(handAnimator->HasPlayed("TutorialDragItem"));
    EXPECT_FLOAT_EQ(HandAt().x, 0);
    Seconds(0.4);  // 5.5 s: still in the first pause
    EXPECT_FLOAT_EQ(HandAt().x, 0);
    Seconds(0.3);  // 5.8 s: on its way
    EXPECT_GT(HandAt().x, 0);
    EXPECT_LT(HandAt().x, 10);
    Seconds(0.9);  // 6.7 s: arrived
    EXPECT_FLOAT_EQ(HandAt().x, 10);
    Seconds(0.8);  // back at the item for the next trip
    EXPECT_FLOAT_EQ(HandAt().x, 0);
}

TEST_F(TutorialControllerTest, ALaterDemonstrationReplacesOneThatIsStillWaiting) {
    tutorial->DragItemToTarget(0, 2);
    Seconds(1);
    tutorial->TapTheTarget(0, 2);
    // 2.5 s after the start the drag would have been showing since 2 s. The tap was asked for at 1
    // s with a delay of 2 s, so it is due at 3 s, and the next wait ends at 3.1 s.
    Seconds(1.5);
    EXPECT_FALSE(hand->activeSelf());
    Seconds(0.6);
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_FLOAT_EQ(HandAt().y, 5);
    EXPECT_FALSE(handAnimator->HasPlayed("TutorialDragItem"));
    Seconds(3);
    EXPECT_FLOAT_EQ(HandAt().y, 5);
}

TEST_F(TutorialControllerTest, ATapAfterADragStopsTheMovingHand) {
    tutorial->DragItemToTarget(0, 0);
    Seconds(1.0);  // moving towards the target
    ASSERT_GT(HandAt().x, 0);
    tutorial->TapTheTarget(0, 1);
    // The hand freezes where the tap request caught it and jumps to the tap point only once the 1
    // s delay is over.
    const Vector3 stopped = HandAt();
    Seconds(0.5);
    EXPECT_EQ(HandAt(), stopped);
    Seconds(0.6);
    EXPECT_EQ(HandAt(), Vector3(0, 5, 0));
}

TEST_F(TutorialControllerTest, StopDuringThePauseAtTheTargetHidesTheHandForGoodAndALaterDemonstrationAnimatesAgain) {
    tutorial->DragItemToTarget(0, 0);
    // With no delay this matches 6.9 s in the first test, between the arrival seen at 6.7 s and
    // the return seen by 7.5 s.
    Seconds(1.9);  // at the target, pausing
    ASSERT_FLOAT_EQ(HandAt().x, 10);
    tutorial->StopTutorial();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(handAnimator->enabled());
    Seconds(3);
    EXPECT_FALSE(hand->activeSelf());
    // Still at the target, so the stopped loop did not carry on unseen and take the hand back to
    // the item.
    EXPECT_FLOAT_EQ(HandAt().x, 10);

    tutorial->TapTheTarget(0, 0.5f);
    Seconds(0.6);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(handAnimator->enabled());
}

}  // namespace
