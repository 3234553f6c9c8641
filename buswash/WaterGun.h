/*
 * Declares the water gun on top of WaterTool, which handles pressing, steering and switching and
 * asks this class for its speeds, limits, rest position and press, release and rollback steps.
 */
#pragma once

#include "buswash/WaterTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace buswash {

// Sprays five stains away ("CAR/Mask/Stains/stain1" to "stain5"), one per hit.
class WaterGun : public engine::BehaviourOf<WaterGun, WaterTool> {
public:
    static constexpr int kStains = 5;

    engine::Ref<engine::Transform> splash2;
    bool bStain1 = false, bStain2 = false, bStain3 = false, bStain4 = false, bStain5 = false;
    engine::Ref<engine::GameObject> Stain1, Stain2, Stain3, Stain4, Stain5;
    float distance = 0.5f;
    // The base class steers at 0.8 times the remaining distance per second, so this cap acts
    // beyond 25 units and the minimum below 6.25.
    float maxSpeed = 20;
    float minSpeed = 5;

    void Start() override;
    void TestClean();
    engine::Routine HideStain(engine::Ref<engine::GameObject> stain, int number);

    static void RegisterMethods(engine::MethodRegistrar<WaterGun>& m);

protected:
    float maxSpeedOf() const override { return maxSpeed; }
    float minSpeedOf() const override { return minSpeed; }
    DragLimits MoveLimits() const override { return {2.5f, -DragLimits::kOpen, -2.5f, 8}; }
    DragLimits EndLimits() const override { return {1.5f, -3, -2.5f, 8}; }
    // Keeps the current depth; only x and y return to the rest point.
    engine::Vector3 RestPosition() const override { return {0, 0, transform()->position().z}; }
    void OnPress() override;
    void OnRelease() override;
    void RollBackPieceInHand() override;

private:
    bool* HitFlag(int number);
    // The stain whose fade is running, until its star is given.
    int fadingStain_ = 0;
};

}  // namespace buswash
