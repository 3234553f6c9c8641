#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace shell {
class MenuManager;
class TutorialController;
}  // namespace shell

namespace dressup {

// Runs the packing scene "PackingHome" (played upright): counts the items placed in the suitcase, shows the
// hand dragging the first item 5 s after the start until an item is placed, and opens the done pop-up 1 s
// after the last one. The pop-up's button passes on to the boys' dress-up.
class PackingLevelManager : public engine::BehaviourOf<PackingLevelManager> {
public:
    static constexpr const char* kDonePopUp = "PopUps/PackingDonePopUp";
    static constexpr float kTutorialDelay = 5.0f;
    static constexpr float kDonePopUpDelay = 1.0f;

    engine::Ref<shell::TutorialController> tutorialController;
    int PackingVersion = 0;
    int numberOfItems = 0;
    engine::Ref<shell::MenuManager> menuManager;
    int itemsInPlace = 0;
    engine::Ref<engine::GameObject> canvas;

    void Awake() override;
    void Start() override;

    void ItemFound();
    void AllItemsFound();
    void PackingFinished();

    static void RegisterMethods(engine::MethodRegistrar<PackingLevelManager>& m);
};

}  // namespace dressup
