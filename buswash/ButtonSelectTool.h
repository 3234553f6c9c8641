#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace buswash {

// On each task button: the task's row of five stars ("HolderStars/Star1" to "Star5", each with the bool
// "starAchieved"), a sound per star, the finished look at five, and the press animation ("bPointerIn").
class ButtonSelectTool : public engine::BehaviourOf<ButtonSelectTool>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    static constexpr int kStars = 5;

    bool changeInteractable = true;
    bool bPointerIn = false;
    bool bPointerUp = true;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Button> btn;
    int stars = 0;

    void Awake() override;

    // Shows star n (1 to 5); other values change nothing.
    void AddStar(int n);
    void ResetAllStars();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    engine::Animator* StarAnimator(int n) const;
};

}  // namespace buswash
