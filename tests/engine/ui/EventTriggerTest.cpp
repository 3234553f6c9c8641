/*
 * Drives an EventTrigger with simulated pointer input and checks the order in which its events
 * reach a listener. The fixture binds the events to TriggerListener methods by name, and each
 * method appends its own name to the one journal the fixture owns. A test then compares that
 * journal with the sequence it expects, so a missing, extra or misplaced event shows up as a
 * difference.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/GameObject.h"
#include "tests/support/UITestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Listens to a trigger's events by name, as scene data binds them.
class TriggerListener : public BehaviourOf<TriggerListener> {
public:
    // Must be set before an event fires, because the handlers use it without a check.
    std::vector<std::string>* journal = nullptr;
    void Pressed() { journal->push_back("Pressed"); }
    void Released() { journal->push_back("Released"); }
    void Entered() { journal->push_back("Entered"); }
    void Left() { journal->push_back("Left"); }
    void Clicked() { journal->push_back("Clicked"); }
    static void RegisterMethods(MethodRegistrar<TriggerListener>& m) {
        // These names must match the strings the fixture passes to AddPersistentListener.
        m.Add("Pressed", &TriggerListener::Pressed)
            .Add("Released", &TriggerListener::Released)
            .Add("Entered", &TriggerListener::Entered)
            .Add("Left", &TriggerListener::Left)
            .Add("Clicked", &TriggerListener::Clicked);
    }
};

class EventTriggerTest : public UITest {
protected:
    EventTriggerTest() {
        trigger_ = Element("Pedal", {100, 100, 200, 200})->AddComponent<EventTrigger>();
        auto* listener = GameObject::Create("Listener")->AddComponent<TriggerListener>();
        listener->journal = &journal_;
        trigger_->pointerDown.AddPersistentListener(listener, "Pressed");
        trigger_->pointerUp.AddPersistentListener(listener, "Released");
        trigger_->pointerEnter.AddPersistentListener(listener, "Entered");
        trigger_->pointerExit.AddPersistentListener(listener, "Left");
        trigger_->pointerClick.AddPersistentListener(listener, "Clicked");
    }
    EventTrigger* trigger_;
};

TEST_F(EventTriggerTest, ATapRaisesEnterPressReleaseClickAndExitInTheirOrder) {
    Press({150, 150});
    EXPECT_THAT(journal_, ElementsAre("Entered", "Pressed"));
    Release();
    EXPECT_THAT(journal_, ElementsAre("Entered", "Pressed", "Released", "Clicked", "Left"));
}

TEST_F(EventTriggerTest, AReleaseAfterSlidingOffStillReachesThePressedObjectButGivesNoClick) {
    Press({150, 150});
    // The element spans 100 to 300 on both axes, so this point is outside it and the exit comes
    // before the release.
    MoveTo({600, 600});
    Release();
    EXPECT_THAT(journal_, ElementsAre("Entered", "Pressed", "Left", "Released"));
}

TEST_F(EventTriggerTest, ASwitchedOffTriggerRaisesNothing) {
    trigger_->SetEnabled(false);
    Tap({150, 150});
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
