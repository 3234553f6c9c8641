#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace shell {

// A button that stays pressable only while the finger is on it: sliding off makes it unpressable, so
// lifting the finger elsewhere gives no click; the next press makes it pressable again. Its animation
// shows the pressed state through the bool "bPointerIn".
class ButtonControll : public engine::BehaviourOf<ButtonControll>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    static constexpr const char* kPressedParameter = "bPointerIn";
    static constexpr const char* kHighlightedTrigger = "Highlighted";

    bool changeInteractable = true;
    bool bPointerIn = false;
    bool bPointerUp = true;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void ShowPressed(bool pressed);

    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace shell
