/*
 * Checks the target conditions that need lasting contact: fading, a total period, and a time
 * window judged on leaving. Each case makes an item with SetUpItem, attaches a condition at
 * kOnTarget and runs a step to start it. Put then moves the item on or off the target, and the
 * passing steps advance the condition. Results are read from the item's targetsDone, from the
 * condition's own events and state, and from logged messages.
 */
#include "dragkit/TargetCondition_FadeIn.h"
#include "dragkit/TargetCondition_FadeOut.h"
#include "dragkit/TargetCondition_FinishAfterPeriodOfTime.h"
#include "dragkit/TargetCondition_RightAmountOfTime.h"
#include "tests/dragkit/DragKitTestSupport.h"

namespace dragkit {
namespace {

using engine::Vector3;

// The two points are far enough apart that an item at kAway does not touch a target at kOnTarget.
constexpr Vector3 kAway{100, 100, 0};
constexpr Vector3 kOnTarget{400, 400, 0};

class TargetConditionTest : public DragKitTest {
protected:
    ItemDrag* item_ = nullptr;

    // The default of 5 is more than a case here completes. The item therefore stays draggable and
    // keeps its collider after one done target, which the second contacts below rely on.
    void SetUpItem(int targetsToBeDone = 5) {
        item_ = Item(kAway);
        item_->targetsToBeDone = targetsToBeDone;
    }
};

// Fades of 10 / 1000 of alpha per fixed step take 100 steps, 2 s of contact.
struct FadeCase {
    const char* name;
    float startAlpha;
    bool fadeIn;
};

class FadeConditionTest : public TargetConditionTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeConditionTest, FadesOverTwoSecondsOfContactThenSwitchesItsColliderOff) {
    SetUpItem();
    const FadeCase& c = GetParam();
    TargetConditionBase* condition = nullptr;
    // fadeAmount is set through the concrete type. What follows is the same for both directions
    // and goes through the base pointer.
    if (c.fadeIn) {
        auto* fade = Target<TargetCondition_FadeIn>(kOnTarget, item_);
        fade->fadeAmount = 10;
        condition = fade;
    } else {
        auto* fade = Target<TargetCondition_FadeOut>(kOnTarget, item_);
        fade->fadeAmount = 10;
        condition = fade;
    }
    condition->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
    // The image must be there before the first step, since a fade that starts without one stops
    // with an error, as a case below shows.
    auto* image = condition->gameObject()->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, c.startAlpha});
    Steps(1);

    Put(item_, kOnTarget);
    // 1.9 s are 95 steps of 0.01, giving an alpha of 0.95 or 0.05. The tolerance of 0.02 allows
    // for two more steps spent while placing the item. The 0.2 s below then pass the 100 steps
    // with some to spare.
    Seconds(1.9);
    EXPECT_EQ(item_->targetsDone, 0);
    EXPECT_NEAR(image->color().a, c.fadeIn ? 0.95f : 0.05f, 0.02f);
    Seconds(0.2);
    EXPECT_EQ(item_->targetsDone, 1);
    EXPECT_TRUE(engine::Debug::Contains("Aplha limit reached: "));
    EXPECT_FALSE(condition->GetComponent<engine::BoxCollider2D>()->enabled());

    // The collider is off by now, so coming back makes no new contact.
    Put(item_, kAway);
    Put(item_, kOnTarget);
    Seconds(0.5);
    EXPECT_EQ(item_->targetsDone, 1) << "a faded target can't be counted again";
}

INSTANTIATE_TEST_SUITE_P(Directions, FadeConditionTest,
                         ::testing::Values(FadeCase{"In", 0, true}, FadeCase{"Out", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetConditionTest, AFadeWithoutAnImageStopsWithItsMessage) {
    SetUpItem();
    Target<TargetCondition_FadeIn>(kOnTarget, item_);
    Steps(1);
    EXPECT_EQ(Errors("Image component is missing!"), 1u);
}

TEST_F(TargetConditionTest, APeriodOfContactFinishesTheTargetOnceOnly) {
    SetUpItem();
    auto* period = Target<TargetCondition_FinishAfterPeriodOfTime>(kOnTarget, item_);
    period->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
    period->periodOfTime = 0.5f;
    Steps(1);

    Put(item_, kOnTarget);
    Seconds(0.3);
    // 0.3 s is short of the 0.5 s period. Leaving must keep the timer, so that the next 0.3 s
    // bring it to 0.6 s and complete the target.
    Put(item_, kAway);
    EXPECT_EQ(item_->targetsDone, 0);
    Put(item_, kOnTarget);
    Seconds(0.3);
    EXPECT_EQ(item_->targetsDone, 1) << "the time of both contacts adds up";

    Put(item_, kAway);
    Put(item_, kOnTarget);
    // Twice the period in renewed contact: a timer that started over would count the target again.
    Seconds(1);
    EXPECT_EQ(item_->targetsDone, 1);
}

TEST_F(TargetConditionTest, TimedConditionsRefuseToBeCalledOnlyOnContact) {
    SetUpItem();
    // Neither target sets effectTriggerEnum, so both start with the default and each logs the
    // message once, which makes two.
    Target<TargetCondition_FinishAfterPeriodOfTime>(kOnTarget, item_, "Period");
    Target<TargetCondition_RightAmountOfTime>(kOnTarget, item_, "RightAmount");
    Steps(1);
    EXPECT_EQ(Errors("effectTriggerEnum should be set OnTriggerStay or OnRub for this effect"), 2u);
}

// A contact of `seconds` on a target that wants more than 0.3 s and less than 1 s.
struct RightAmountCase {
    const char* name;
    double seconds;
    int counted;
    int failed;
    // The state expected at the end of the contact, just before the item leaves.
    ETargetDoneGood whileOn;
};

class RightAmountTest : public TargetConditionTest, public ::testing::WithParamInterface<RightAmountCase> {};

TEST_P(RightAmountTest, IsJudgedWhenTheItemLeaves) {
    const RightAmountCase& c = GetParam();
    SetUpItem();
    auto* target = Target<TargetCondition_RightAmountOfTime>(kOnTarget, item_);
    target->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
    target->minTime = 0.3f;
    target->maxTime = 1.0f;
    int failed = 0;
    int good = 0;
    int over = 0;
    target->event_TargetFail.AddListener([&failed] { ++failed; });
    target->event_BecameGoodDone.AddListener([&good] { ++good; });
    target->event_BecameOverDone.AddListener([&over] { ++over; });
    Steps(1);

    Put(item_, kOnTarget);
    Seconds(c.seconds);
    EXPECT_EQ(target->tgd, c.whileOn);
    // The too long contact expects this event as well, because on its way to 1.3 s the timer
    // crosses the good range between 0.3 and 1 s. The event must not repeat on each step inside
    // that range.
    EXPECT_EQ(good, c.whileOn == ETargetDoneGood::UnderDone ? 0 : 1) << "announced once, on the way";
    EXPECT_EQ(over, c.whileOn == ETargetDoneGood::OverDone ? 1 : 0);
    Put(item_, kAway);
    // Too short is neither counted nor failed, so the item may try again. Only staying too long
    // fails.
    EXPECT_EQ(item_->targetsDone, c.counted);
    EXPECT_EQ(failed, c.failed);
    // Leaving resets state and timer whatever the verdict, so contacts do not add up as they do
    // for the plain period.
    EXPECT_EQ(target->tgd, ETargetDoneGood::UnderDone);
    EXPECT_FLOAT_EQ(target->timer, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, RightAmountTest,
                         ::testing::Values(RightAmountCase{"TooShort", 0.2, 0, 0, ETargetDoneGood::UnderDone},
                                           RightAmountCase{"Right", 0.6, 1, 0, ETargetDoneGood::DoneGood},
                                           RightAmountCase{"TooLong", 1.3, 0, 1, ETargetDoneGood::OverDone}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetConditionTest, RubbingCountsOnlyStepsInWhichThePointerMoved) {
    SetUpItem();
    auto* rub = Target<TargetCondition_FinishAfterPeriodOfTime>(kOnTarget, item_);
    rub->effectTriggerEnum = EEffectTriggerEnum::OnRub;
    rub->periodOfTime = 0.2f;
    Steps(1);
    // The touch begins far from the item and target. The pointer can then move without grabbing
    // the item, which stays on the target.
    engine::Input::TouchBegin(0, {1800, 100});
    Steps(1);

    Put(item_, kOnTarget);
    Seconds(1);
    // One step of 0.02 s is tolerated, although the contact lasts a whole second.
    EXPECT_LE(rub->timer, 0.02f) << "a resting pointer makes no progress";

    // Each pass moves the pointer by 2 px, so every step counts as rubbing. 0.2 s need about ten
    // such steps, and twenty leave a margin; the loop ends as soon as the target is counted.
    for (int i = 1; i <= 20 && item_->targetsDone == 0; ++i) {
        engine::Input::TouchMove(0, {1800, 100.0f + 2 * i});
        Steps(1);
    }
    EXPECT_EQ(item_->targetsDone, 1);
}

}  // namespace
}  // namespace dragkit
