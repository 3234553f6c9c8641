#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace dragkit {
class ItemDrag;
}

namespace kitchen {

// On each juice bottle (potion set) and on each mission slot (potion clear). A bottle is dragged by its
// ItemDrag; held, it follows the finger, released, it goes back to its place; on the blender it pours.
class PotionScript : public engine::BehaviourOf<PotionScript> {
public:
    // Within this distance a returning bottle is put on its place.
    static constexpr float kArrivedDistance = 2.0f;

    int potionIndex = 0;
    bool potion = false;
    bool potionUsed = false;
    engine::Vector3 startPosition{};
    bool holdingThisPotion = false;
    float startSpeed = 0;
    bool pouring = false;

    // The share of a return step a screen gets for its density (96 dpi is one); a device that reports no
    // density counts as 96.
    static float DensityFactor(float dpi);

    void Start() override;
    void OnEnable() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void GoToPouringPositionAndPour();
    void ReturnToStartPosition();

    static void RegisterMethods(engine::MethodRegistrar<PotionScript>& m);

private:
    engine::Routine PourSequence();
    engine::Routine ReturnRoutine();
    void Released();
    dragkit::ItemDrag* Drag() const;

    bool started_ = false;
};

}  // namespace kitchen
