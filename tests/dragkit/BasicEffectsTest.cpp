/*
 * Checks the ready-made drag kit effects: fades, switching items off, animator control, trigger
 * events and showing or hiding a group of items in turn. The tests call the effects directly and
 * then run fixed steps, since fades, physics contacts and destruction need time to show. Results
 * are read from the components, from listeners that record calls, and from the error log. The
 * group tests share a fixture with three items and a count of how often the end was reported.
 */
#include "dragkit/BasicEffects_AnimatorStateManager.h"
#include "dragkit/BasicEffects_ExposeTriggerEvents.h"
#include "dragkit/BasicEffects_ItemGroupManager.h"
#include "dragkit/OtherBasicEffects.h"
#include "dragkit/TargetCondition_DragToPlace.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "tests/dragkit/DragKitTestSupport.h"

namespace dragkit {
namespace {

class BasicEffectsTest : public DragKitTest {
protected:
    // The controller needs the Counter parameter because OtherBasicEffects and the state manager
    // both change it.
    static engine::Animator* Animated(engine::GameObject* go) {
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(
            engine::AnimatorControllerBuilder("Effects").Int("Counter").State("Idle").State("Wave").Build());
        return animator;
    }
    // Needs an Image on the object, which Item() adds.
    float Alpha(engine::GameObject* go) const { return go->GetComponent<engine::Image>()->color().a; }
};

TEST_F(BasicEffectsTest, SoftAppearWithAStepOfOneTwentiethIsOpaqueAfterTwentyFixedSteps) {
    auto* effects = Item({300, 300, 0})->gameObject()->AddComponent<OtherBasicEffects>();
    effects->gameObject()->SetActive(false);
    effects->Effect_SoftAppear(0.05f);
    EXPECT_TRUE(effects->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(effects->gameObject()), 0);
    // 18 steps of 0.05 bring the alpha to about 0.9, still short of 1; the last two complete it.
    Steps(18);
    EXPECT_LT(Alpha(effects->gameObject()), 1);
    Steps(2);
    EXPECT_FLOAT_EQ(Alpha(effects->gameObject()), 1);
}

TEST_F(BasicEffectsTest, ASecondFadeReplacesTheRunningOne) {
    auto* effects = Item({300, 300, 0})->gameObject()->AddComponent<OtherBasicEffects>();
    effects->Effect_SoftAppear(0.05f);
    Steps(5);
    // Were the appear still running, the two steps would cancel out and the fade never end.
    effects->Effect_SoftDisappear(0.05f);
    // A full fade at 0.05 a step takes 20 steps, so 22 are enough wherever the first fade left the
    // alpha.
    Steps(22);
    EXPECT_FALSE(effects->gameObject()->activeSelf()) << "the appear no longer pulls the alpha up";
    EXPECT_FLOAT_EQ(Alpha(effects->gameObject()), 1) << "the image is opaque again for the next showing";
}

TEST_F(BasicEffectsTest, AFadeWithoutAStepFinishesAtOnce) {
    auto* effects = Item({300, 300, 0})->gameObject()->AddComponent<OtherBasicEffects>();
    // Adding 0 would never bring the alpha to its goal, so a step of 0 must end the fade instead
    // of running forever.
    effects->Effect_SoftAppear(0);
    Steps(1);
    EXPECT_FLOAT_EQ(Alpha(effects->gameObject()), 1);
    effects->Effect_SoftDisappear(0);
    Steps(1);
    EXPECT_FALSE(effects->gameObject()->activeSelf());
}

TEST_F(BasicEffectsTest, SwitchingADragItemOffAlsoSwitchesItsTargetsOff) {
    ItemDrag* item = Item({100, 100, 0});
    // Target() enters its collider in item->targets, and this list links the target to the item
    // that is switched off.
    auto* target = Target<TargetCondition_DragToPlace>({500, 500, 0}, item);
    auto* effects = item->gameObject()->AddComponent<OtherBasicEffects>();
    effects->Effect_EnableDragableItem(false);
    EXPECT_FALSE(item->isDraggable);
    EXPECT_FALSE(item->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(item->GetComponent<engine::Rigidbody2D>()->simulated());
    EXPECT_FALSE(target->GetComponent<engine::BoxCollider2D>()->enabled());
    effects->Effect_EnableDragableItem(true);
    EXPECT_TRUE(item->isDraggable);
    EXPECT_TRUE(target->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(BasicEffectsTest, AnimationEffectsPlayStopAndCount) {
    engine::GameObject* go = engine::GameObject::Create("Dancer");
    engine::Animator* animator = Animated(go);
    auto* effects = go->AddComponent<OtherBasicEffects>();
    auto* manager = go->AddComponent<BasicEffects_AnimatorStateManager>();
    Steps(1);
    effects->Effect_PlayAnimation("Wave");
    Steps(1);
    EXPECT_TRUE(animator->HasPlayed("Wave"));
    // Both components work on the same animator parameter, so their changes add up: 1 + 1 + 1 - 1
    // = 2.
    effects->IncreaseAnimatorCounter();
    manager->Effect_IncreaseStateCounter();
    manager->Effect_IncreaseStateCounter();
    manager->Effect_DecreaseStateCounter();
    EXPECT_EQ(animator->GetInteger("Counter"), 2);
    effects->Effect_StopAnimation();
    EXPECT_FALSE(animator->enabled());
}

TEST_F(BasicEffectsTest, MissingAnimatorOrColliderStopsWithAClearError) {
    engine::GameObject::Create("Bare")->AddComponent<BasicEffects_AnimatorStateManager>();
    engine::GameObject::Create("Ghost")->AddComponent<BasicEffects_ExposeTriggerEvents>();
    Steps(1);
    EXPECT_EQ(Errors("No animator is set or attached to the game object Bare"), 1u);
    EXPECT_EQ(Errors("No 2D collider is attached to the game object Ghost"), 1u);
}

TEST_F(BasicEffectsTest, TriggerContactsBecomeEventsAndTheLastContactCanBeDestroyed) {
    ItemDrag* item = Item({100, 100, 0});
    // Without an item, the collider isn't entered in the item's targets; the contact is used for
    // the events alone.
    auto* target = Target<TargetCondition_DragToPlace>({500, 500, 0}, nullptr);
    auto* exposed = target->gameObject()->AddComponent<BasicEffects_ExposeTriggerEvents>();
    std::vector<std::string> calls;
    exposed->triggerEnter.AddListener([&] { calls.push_back("enter"); });
    exposed->triggerStay.AddListener([&] { calls.push_back("stay"); });
    exposed->triggerExit.AddListener([&] { calls.push_back("exit"); });
    Steps(1);
    // Put runs one step itself, which brings the enter; the two further steps bring stays, and
    // moving 400 units away on both axes ends the overlap of the 100-unit boxes.
    Put(item, {500, 500, 0});
    Steps(2);
    Put(item, {100, 100, 0});
    // Has to stop the test on failure, because the lines below read the first two entries.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "enter");
    EXPECT_EQ(calls[1], "stay");
    EXPECT_EQ(calls.back(), "exit");
    exposed->Effect_DestroyOther();
    Steps(1);
    EXPECT_TRUE(engine::GameObject::Find("Canvas/Shelf/Item")) << "nothing is remembered after the exit";
    // This time the item stays on the target, so there is a current contact to destroy. The object
    // is looked up only after another step, when the destruction has taken effect.
    Put(item, {500, 500, 0});
    exposed->Effect_DestroyOther();
    Steps(1);
    EXPECT_FALSE(engine::GameObject::Find("Canvas/Shelf/Item"));
}

class ItemGroupTest : public BasicEffectsTest {
protected:
    ItemGroupTest() {
        group = engine::GameObject::Create("Group")->AddComponent<BasicEffects_ItemGroupManager>();
        for (const char* name : {"A", "B", "C"}) {
            engine::GameObject* item = engine::GameObject::Create(name);
            // Only A starts active, so the first reveal concerns B.
            item->SetActive(name[0] == 'A');
            group->items.emplace_back(item);
        }
        group->finishedGroupOfItems.AddListener([this] { ++finished; });
        Steps(1);
    }
    // An entry tests false once its object is destroyed, so it is checked before it is used.
    bool Active(int i) const { return group->items[i] && group->items[i]->activeSelf(); }

    BasicEffects_ItemGroupManager* group = nullptr;
    int finished = 0;
};

TEST_F(ItemGroupTest, RevealingOneByOneShowsEachNextItemThenReportsTheEnd) {
    group->Effect_ActivateOneByOneForward(false);
    EXPECT_TRUE(Active(1));
    EXPECT_FALSE(Active(2));
    group->Effect_ActivateOneByOneForward(false);
    EXPECT_TRUE(Active(2));
    EXPECT_EQ(finished, 0);
    // With three items, two calls have shown B and C, so the third finds no next item and reports
    // the end.
    group->Effect_ActivateOneByOneForward(false);
    EXPECT_EQ(finished, 1);
    group->Effect_ActivateOneByOneForward(true);
    EXPECT_EQ(finished, 2) << "calls past the end touch no item and report the end again";
    EXPECT_TRUE(engine::Debug::Contains("Counter: 3 List count: 3"));
}

TEST_F(ItemGroupTest, RevealingWithDestroyRemovesThePreviousItem) {
    group->Effect_ActivateOneByOneForward(true);
    Steps(1);
    EXPECT_FALSE(group->items[0]);
    EXPECT_TRUE(Active(1));
}

TEST_F(ItemGroupTest, HidingOneByOneReportsTheEndOnceAndTheCounterCanBeReset) {
    // The maximum is the last index, 3 - 1 = 2, not the number of items. Going back to zero lets
    // the three calls below start from A.
    group->SetCounterToMax();
    EXPECT_EQ(group->counter, 2);
    group->SetCounterToZero();
    for (int i = 0; i < 3; ++i) group->Effect_DeactivateOneByOneForward(false);
    EXPECT_FALSE(Active(0));
    EXPECT_EQ(finished, 1);
    // Unlike revealing, hiding past the end doesn't report it again.
    group->Effect_DeactivateOneByOneForward(false);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace dragkit
