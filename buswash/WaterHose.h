#pragma once

#include "buswash/WaterTool.h"
#include "engine/core/Transform.h"

namespace engine {
class CircleCollider2D;
class Image;
class RectTransform;
}  // namespace engine

namespace buswash {

// Washes five dirt spots off the vehicle ("CAR/Mask/Dirt/Dirt1" to "Dirt5", four hits each) and spreads
// the water sheet over it once per scene.
class WaterHose : public engine::BehaviourOf<WaterHose, WaterTool> {
public:
    static constexpr int kSpots = 5;
    static constexpr int kSheetCalls = 72;

    float washedPercent = 0;
    engine::Ref<engine::Transform> testPos;
    int dirt1Status = 0, dirt2Status = 0, dirt3Status = 0, dirt4Status = 0, dirt5Status = 0;
    float maxSpeed = 9;
    float minSpeed = 5;
    engine::Ref<engine::Image> Water;
    engine::Ref<engine::RectTransform> WaterTR;

    WaterHose() { LeftToBeCleaned = "Dirt1,Dirt2,Dirt3,Dirt4,Dirt5,"; }

    void Start() override;
    void TestClean();
    void WashWithWater();
    engine::Routine CleanDirt(std::string name);
    engine::Routine HideWater();

    static void RegisterMethods(engine::MethodRegistrar<WaterHose>& m);

protected:
    float maxSpeedOf() const override { return maxSpeed; }
    float minSpeedOf() const override { return minSpeed; }
    DragLimits MoveLimits() const override { return {1.9f, -DragLimits::kOpen, -2.5f, 8}; }
    DragLimits EndLimits() const override { return {2, -1, -2.5f, 8}; }
    engine::Vector3 RestPosition() const override { return {3.5f, 0.5f, transform()->position().z}; }
    void OnPress() override;
    void OnMoved() override;
    void OnRelease() override;
    void OnSwitchedOff() override;
    void RollBackPieceInHand() override;

private:
    int* StatusOf(int spot);
    // Growing calls of the sheet so far; the sheet is complete after kSheetCalls.
    int sheetCalls_ = 0;
    // The spot whose fourth hit is fading, until its star is given.
    int finishingSpot_ = 0;
};

}  // namespace buswash
