#pragma once

#include <filesystem>
#include <string>

#include "doctor/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Resources.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace doctor {

// A run whose assets folder holds only the "Levels" text the test writes.
class LevelFileTest : public ShellTest {
protected:
    LevelFileTest() : previousRoot_(engine::Resources::Root()) { engine::Resources::SetRoot(folder_.path()); }
    ~LevelFileTest() override { engine::Resources::SetRoot(previousRoot_); }

    void WriteLevels(const std::string& text) { folder_.Write("Levels.xml", text); }

private:
    ScratchFolder folder_;
    std::filesystem::path previousRoot_;
};

// The "Levels" text of one patient (id "1") with the same kept lists as items.
inline std::string OnePatient(const std::string& phases, const std::string& perPhase, const std::string& items) {
    return "<xml><level id=\"1\"><numberOfPhases>" + phases + "</numberOfPhases><itemsPerPhase>" + perPhase +
           "</itemsPerPhase><itemsList>" + items + "</itemsList><itemDependsOnThisItemList>" + items +
           "</itemDependsOnThisItemList><itemThatNeedsToBeDoneBeforeThisOne>" + items +
           "</itemThatNeedsToBeDoneBeforeThisOne></level></xml>";
}

}  // namespace doctor

#include "doctor/ItemDragScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"

namespace doctor {

// Pointer presses and contacts handed straight to a component, as the event system and physics would.
template <class Handler>
void Press(Handler* handler) {
    engine::PointerEventData event;
    handler->OnPointerDown(event);
}
template <class Handler>
void Release(Handler* handler) {
    engine::PointerEventData event;
    handler->OnPointerUp(event);
}

// A spot an instrument can touch: an object with a trigger box.
inline engine::Collider2D* MakeSpot(const std::string& name, engine::Transform* parent = nullptr) {
    auto* box = engine::GameObject::Create(name, parent)->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    return box;
}

// An instrument of kind T with its drag script, below `parent`.
template <class T>
T* MakeInstrument(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<ItemDragScript>();
    return object->AddComponent<T>();
}

// Spot objects for an instrument's allTargetItems.
inline std::vector<engine::Ref<engine::GameObject>> MakeSpots(const std::string& prefix, int count,
                                                              engine::Transform* parent = nullptr) {
    std::vector<engine::Ref<engine::GameObject>> spots;
    for (int i = 0; i < count; ++i) spots.emplace_back(MakeSpot(prefix + std::to_string(i), parent)->gameObject());
    return spots;
}

}  // namespace doctor

#include <initializer_list>

#include "engine/animation/AnimatorControllerBuilder.h"

namespace doctor {

// An animator on the object that knows the named states (the first is where it starts).
inline engine::Animator* MakeAnimator(engine::GameObject* object, std::initializer_list<const char*> states) {
    engine::AnimatorControllerBuilder builder(object->name);
    for (const char* state : states) builder.State(state, 0.5f);
    return object->AddComponent<engine::Animator>(builder.Build());
}

}  // namespace doctor

#include "shell/MenuManager.h"

namespace doctor {

// A doctor controller whose patient has one phase of one quest, the menu manager on "Canvas" that shows the
// instruments' pop-ups, and a tray for the instruments.
class TreatmentTrayTest : public LevelFileTest {
protected:
    void StartRun() {
        WriteLevels(OnePatient("1", "0", ""));
        engine_.Start();
        menus_ = Make<shell::MenuManager>("Canvas");
        tray_ = engine::GameObject::Create("Tray")->transform();
        controller_ = Make<LevelManager>("LevelManager");
        controller_->menuManager = menus_;
        // The menu manager's own start takes two frames.
        Frames(2);
    }
    // A hidden pop-up for the menu manager to show.
    static engine::GameObject* PopUp(const std::string& name) {
        engine::GameObject* popUp = engine::GameObject::Create(name);
        popUp->SetActive(false);
        return popUp;
    }

    engine::Transform* tray_ = nullptr;
    LevelManager* controller_ = nullptr;
    shell::MenuManager* menus_ = nullptr;
};

}  // namespace doctor
