#pragma once

#include <string>

#include "buswash/DragTool.h"
#include "engine/render/ParticleSystem.h"

namespace buswash {

// Scrubs the dirt off each wheel ("WheelDirt01" to "WheelDirt03", four levels below "Wheel1" to "Wheel3"):
// eight strokes a wheel, the first seven fading it by a seventh, the eighth removing it.
class WheelBrush : public engine::BehaviourOf<WheelBrush, DragTool> {
public:
    static constexpr int kWheels = 3;
    static constexpr int kFinalStatus = 7;

    bool bCleaning = false;
    engine::Ref<engine::ParticleSystem> psDirt1, psDirt2, psDirt3;
    int dirtWheel1Status = 0, dirtWheel2Status = 0, dirtWheel3Status = 0;
    std::string LeftToBeCleaned;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void TestWheel();
    engine::Routine CleanDirt(engine::Ref<engine::GameObject> dirt);

    static void RegisterMethods(engine::MethodRegistrar<WheelBrush>& m);

protected:
    DragLimits MoveLimits() const override { return {2.5f, -2}; }
    DragLimits EndLimits() const override { return {3, -2}; }
    void OnDragStarted() override;
    void OnDragEnded() override;

private:
    int* StatusOf(int wheel);
    void StopEffects(int except = 0);
    void FinishStroke(engine::GameObject* dirt);
    // The last stroke of a wheel in progress, so that a switch-off cannot leave its dirt half done.
    engine::Ref<engine::GameObject> finishing_;
};

}  // namespace buswash
