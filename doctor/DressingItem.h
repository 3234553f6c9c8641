#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace doctor {

// On an instrument that dresses the patient: once the instruments of lastTwoItems are finished, bringing it to
// "DressingPlace" puts the patient's clothes on, and the instruments stop changing the patient's mood.
class DressingItem : public engine::BehaviourOf<DressingItem> {
public:
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::Image> itemImageHolder;
    bool alreadyDressed = false;
    std::vector<engine::Ref<engine::GameObject>> lastTwoItems;

    bool CheckIfLastTwoItemsAreFinished() const;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace doctor
