#pragma once

#include <limits>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace doctor {

// Lets the player pick up a doctor instrument (or a juice bottle, a bone part, a sticker or a pair of the
// eye test's glasses) and drag it; released, it glides back to where it started. What happens over a target is the
// business of the instrument's own component. The dragged object never rises above the scene object
// "TopLimit"; a scene without one is logged and has no upper limit.
class ItemDragScript : public engine::BehaviourOf<ItemDragScript>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr float kReturnedDistance = 0.2f;
    static constexpr float kReturnDepth = 10;
    static constexpr float kDragDepth = 100;
    static constexpr float kQuickTapDistance = 250;

    float draggingSpeed = 10;
    bool isHoldingItem = false;
    engine::Vector3 startPosition{};
    engine::Vector3 offsetVector{};
    bool scaleWhenGrabbed = false;
    engine::Vector3 scaleVector{1, 1, 1};
    engine::Vector3 originalScale{1, 1, 1};
    bool returnToStartPosition = true;
    bool returningToStartPosition = false;
    bool selectorType = false;
    float selectorTimeDelay = 0;
    engine::Ref<engine::GameObject> selectorPopup;
    float selectorStartTime = 0;
    std::shared_ptr<engine::Sprite> selectedSprite;
    engine::Ref<engine::Image> selectorImage;
    engine::Vector3 topLimit{0, std::numeric_limits<float>::max(), 0};

    void ItemDragAwake();
    // Lets go as a release does, without the quick-tap pop-up: used on pause and by the instruments.
    void ForceRelease();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnApplicationPause(bool paused) override;

    static void RegisterMethods(engine::MethodRegistrar<ItemDragScript>& m);

private:
    bool CarriesPickableKind() const;
    void ReadTopLimit();
    void FinishReturn();
    engine::Routine FirstFrame();
};

}  // namespace doctor
