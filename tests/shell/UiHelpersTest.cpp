/*
 * Tests four small UI behaviours on a simulated canvas: one that nudges a scroll view, one that
 * tracks presses on a button, one that sizes a list to its children, and a frame rate display.
 * Each fixture builds its elements through UITest. The scroll and button tests then send touches,
 * the layout tests call the layout directly, and the frame rate tests step the engine with chosen
 * frame times. Results are read back from the engine components the behaviours act on.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/ButtonControll.h"
#include "shell/DynamicContentSize.h"
#include "shell/FPS_Counter.h"
#include "shell/ScrollMover.h"
#include "tests/support/UITestSupport.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::RectTransform;

// The cast is unchecked, so it is valid only for objects created with a RectTransform, as those
// from Element are.
RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

class UiHelpersTest : public UITest {};

TEST_F(UiHelpersTest, ScrollMoverNudgesByAFifthEitherWayWithoutClamping) {
    GameObject* view = Element("Scroll", {0, 0, 400, 400});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(Element("Content", {0, 0, 1400, 1400}, view->transform()));
    // Unrestricted keeps the scroll view from pulling the content back into range, which would
    // hide the mover's own lack of a limit.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto* forward = Element("Forward", {500, 0, 100, 100})->AddComponent<ScrollMover>();
    forward->scroll = scroll;
    auto* up = Element("Up", {700, 0, 100, 100})->AddComponent<ScrollMover>();
    up->scroll = scroll;
    up->vertical = true;
    up->decrement = true;
    Frame();
    // Six steps of 0.2 from 0 give 1.2, past the normal end at 1. The single tap on the other
    // mover goes from 0 to -0.2, past the opposite end.
    for (int i = 0; i < 6; ++i) Tap({550, 50});
    Tap({750, 50});
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.2f, 1e-4f) << "the mover itself does not clamp";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), -0.2f, 1e-4f);
}

class ButtonControllTest : public UiHelpersTest {
protected:
    ButtonControllTest() {
        // Covers 100 to 300 both ways, so a touch at (200, 200) is in the middle and one at (600,
        // 600) is well outside.
        GameObject* go = Element("Button", {100, 100, 200, 200});
        button = go->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        animator = go->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Press")
                                                          .Bool("bPointerIn")
                                                          .Trigger("Highlighted")
                                                          .State("Normal")
                                                          .Build());
        control = go->AddComponent<ButtonControll>();
        Frame();
    }
    engine::Button* button = nullptr;
    engine::Animator* animator = nullptr;
    ButtonControll* control = nullptr;
    int clicks = 0;
};

TEST_F(ButtonControllTest, APressShowsThePressedStateAndAReleaseOnTheButtonClicks) {
    Press({200, 200});
    EXPECT_TRUE(control->bPointerIn);
    EXPECT_TRUE(animator->GetBool("bPointerIn"));
    Release();
    EXPECT_FALSE(animator->GetBool("bPointerIn"));
    EXPECT_TRUE(control->bPointerUp);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonControllTest, AFingerThatSlidesOffGivesNoClickAndTheNextPressWorksAgain) {
    Press({200, 200});
    // Leaving the button while pressed makes it not interactable. Coming back with the same finger
    // does not undo that, so the release gives no click; only a new press restores it.
    MoveTo({600, 600});
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(animator->GetBool("bPointerIn"));
    MoveTo({200, 200});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(control->bPointerUp);
    Press({200, 200});
    EXPECT_TRUE(button->interactable()) << "the next press makes it pressable again";
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonControllTest, WithoutChangeInteractableAnUnpressableButtonStaysUnpressable) {
    // With the flag on, a press makes the button interactable again, as the test above relies on.
    // With it off, the press leaves the button as it was and is not counted as a pointer inside.
    control->changeInteractable = false;
    button->SetInteractable(false);
    Press({200, 200});
    EXPECT_FALSE(control->bPointerIn);
    EXPECT_FALSE(button->interactable());
    Release();
}

class DynamicContentSizeTest : public UiHelpersTest {
protected:
    DynamicContentSizeTest() {
        content = Element("Content", {0, 0, 300, 50});
        layout = content->AddComponent<DynamicContentSize>();
    }
    // The centred pivot makes a child's local position that of its middle. The scale of 0.5 is
    // there to be noticed: the layout has to set it back to 1.
    RectTransform* Child(const std::string& name, float w, float h) {
        RectTransform* child = RectOf(Element(name, {0, 0, w, h}, content->transform()));
        child->SetPivot({0.5f, 0.5f});
        child->SetLocalScale({0.5f, 0.5f, 1});
        return child;
    }
    void LayOut() {
        layout->SetSizeAndChildern();
        Frame();
    }
    GameObject* content = nullptr;
    DynamicContentSize* layout = nullptr;
};

TEST_F(DynamicContentSizeTest, WithoutChildrenNothingChanges) {
    LayOut();
    EXPECT_EQ(RectOf(content)->sizeDelta(), engine::Vector2(300, 50));
}

TEST_F(DynamicContentSizeTest, OneChildOfHeightHundredMakesAColumnOf120WithTheChildInTheMiddle) {
    RectTransform* only = Child("Only", 80, 100);
    LayOut();
    // One child of 100 with a gap of 10 on each side gives 10 * 2 + 100 = 120. The column keeps
    // its own width of 300 and stretches the child to it.
    EXPECT_FLOAT_EQ(RectOf(content)->sizeDelta().y, 120);
    EXPECT_FLOAT_EQ(RectOf(content)->sizeDelta().x, 300);
    EXPECT_FLOAT_EQ(only->localPosition().y, 0);
    EXPECT_EQ(only->sizeDelta(), engine::Vector2(300, 100));
    EXPECT_FLOAT_EQ(only->localScale().x, 1);
}

TEST_F(DynamicContentSizeTest, ARowTakesTheFirstWidthAndRunsFromTheRightEnd) {
    layout->isVertical = false;
    RectTransform* a = Child("A", 60, 30);
    RectTransform* b = Child("B", 90, 30);
    RectTransform* c = Child("C", 40, 30);
    LayOut();
    // Three children have four gaps, and the first child's width of 60 counts for all of them: 40
    // + 180 = 220. The first middle is at 220 / 2 - 10 - 60 / 2 = 70, and each further one lies 60
    // + 10 lower: 0, then -70. B shrinks from 90 to 60 and takes the row's height of 50.
    EXPECT_FLOAT_EQ(RectOf(content)->sizeDelta().x, 10 * 4 + 60 * 3);
    EXPECT_FLOAT_EQ(a->localPosition().x, 70);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0);
    EXPECT_FLOAT_EQ(c->localPosition().x, -70);
    EXPECT_EQ(b->sizeDelta(), engine::Vector2(60, 50));
}

class FpsCounterTest : public UiHelpersTest {
protected:
    FpsCounterTest() {
        GameObject* go = Element("Fps", {0, 0, 200, 50});
        text = go->AddComponent<engine::Text>();
        go->AddComponent<FPS_Counter>();
    }
    void Run(float frameTime, int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(frameTime);
    }
    engine::Text* text = nullptr;
};

TEST_F(FpsCounterTest, ShowsTheRateWithTwoDecimalsInGreenOrYellow) {
    // 26 frames of 0.02 s make 0.52 s, long enough for the text to be refreshed, and 1 / 0.02 =
    // 50. The slower run lasts 1.5 s at 1 / 0.05 = 20, and the colour changes somewhere between
    // these two rates.
    Run(0.02f, 26);
    EXPECT_EQ(text->text(), "50.00 FPS");
    EXPECT_EQ(text->color(), engine::Color::green());
    Run(0.05f, 30);
    EXPECT_EQ(text->text(), "20.00 FPS");
    EXPECT_EQ(text->color(), engine::Color::yellow());
}

TEST_F(FpsCounterTest, APausedGameStillShowsItsFrameRate) {
    // Scaled time stands still here, so the counter can get 50 only from unscaled frame time.
    engine::Time::SetTimeScale(0);
    Run(0.02f, 26);
    EXPECT_EQ(text->text(), "50.00 FPS");
}

}  // namespace
}  // namespace shell
