#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace doctor {

class ItemDragScript;

// On every loose bone part (part) and on every slot (not part) of the x-ray puzzle. A part dropped on the slot
// of its bone index glides into it and stays; released anywhere else it goes back to its start.
class BonePartScript : public engine::BehaviourOf<BonePartScript>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr float kReturnStep = 0.01f;
    static constexpr float kReturnedDistance = 2;
    static constexpr float kMatchStep = 0.02f;
    static constexpr float kMatchedDistance = 0.02f;
    static constexpr float kMatchBlend = 15;

    int boneIndex = 0;
    bool boneMatched = false;
    engine::Vector3 startPosition{};
    bool holdingThisPart = false;
    bool part = true;

    void ReturnToStartPosition();
    // Puts the part back at its start, unmatched, ready to be dragged (a new puzzle).
    void ResetPart(float draggingSpeed);

    void Start() override;
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void RegisterMethods(engine::MethodRegistrar<BonePartScript>& m);

private:
    ItemDragScript* Drag() const;
    void SetBoxCollider(bool on);
    engine::Routine Return();
    engine::Routine GlideInto(engine::Ref<BonePartScript> slot);

    bool matching_ = false;
};

}  // namespace doctor
