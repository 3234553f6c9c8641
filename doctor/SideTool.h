#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}

namespace doctor {

// A tool with one target: dropped on it, it flies there, plays its work animation for a fixed time and flies
// back. It counts no quest.
class SideTool : public engine::BehaviourOf<SideTool>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    engine::Ref<engine::GameObject> buttonsHolder;
    engine::Ref<engine::Animator> anim;
    float activeAnimationLength = 1;
    engine::Ref<engine::GameObject> itemsHolder;
    engine::Ref<engine::GameObject> target;
    bool doingWork = false;
    engine::Ref<engine::GameObject> indicator;
    std::string soundName;
    bool playTargetAnimation = false;

    void EnableMovementForAllItems();
    void DisableMovementForAllItemsAfterTime(float seconds);

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void RegisterMethods(engine::MethodRegistrar<SideTool>& m);

private:
    engine::Routine Work();
    engine::Routine DisableLater(float seconds);
    void DisableAll();
};

}  // namespace doctor
