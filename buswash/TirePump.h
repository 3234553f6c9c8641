#pragma once

#include <string>

#include "buswash/DragTool.h"

namespace buswash {

// Docks on a wheel's valve ("Wheel1/Valwe" to "Wheel3/Valwe") and inflates the flat tyre in eight steps.
class TirePump : public engine::BehaviourOf<TirePump, DragTool> {
public:
    static constexpr int kWheels = 3;
    static constexpr int kFull = 8;
    static constexpr float kDockReach = 0.75f;

    bool bPumping = false;
    engine::Ref<engine::GameObject> PumpTip;
    engine::Ref<engine::GameObject> Wheel1, Wheel2, Wheel3;
    int Wheel1Inflated = 0, Wheel2Inflated = 0, Wheel3Inflated = 0;
    float wheelOffsetYScale = 0.5f;
    std::string LeftToBeCleaned;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void DisableTirePump();
    void PlayTireSound();
    engine::Routine StartP(engine::Ref<engine::GameObject> valve);
    engine::Routine InflateTyre(engine::Ref<engine::GameObject> wheel);
    engine::Routine Remove();

    static void RegisterMethods(engine::MethodRegistrar<TirePump>& m);

protected:
    DragLimits MoveLimits() const override { return {2, -2}; }
    DragLimits EndLimits() const override { return {2.5f, -2}; }
    bool ResumesHelpAtEnd() const override { return !bPumping; }
    void OnBeginDrag(engine::PointerEventData& eventData) override;

private:
    int* InflatedOf(int wheel);
    // Puts a wheel's pictures at the look of its inflation count.
    void ShowInflation(engine::GameObject* wheel, int count) const;
};

}  // namespace buswash
