#pragma once

#include "buswash/DragTool.h"

namespace engine {
class RectTransform;
}

namespace buswash {

// Fills the tank: dragged until its nozzle tip reaches "FuelTank", it docks, pushes the nozzle in and earns
// a star a second; dragging it while it tanks pulls the nozzle out again.
class GasPump : public engine::BehaviourOf<GasPump, DragTool> {
public:
    static constexpr int kStars = 5;
    static constexpr float kDockReach = 0.3f;

    bool bTanking = false;
    engine::Ref<engine::GameObject> NozzleTip;
    engine::Ref<engine::GameObject> FuelTank;
    engine::Ref<engine::RectTransform> NozzleMask;
    engine::Ref<engine::RectTransform> Nozzle;
    int fuel = 0;

    void Start() override;
    void Update() override;
    void DisableGasPump();
    engine::Routine Insert();
    engine::Routine Remove();
    engine::Routine CountTime();

    static void RegisterMethods(engine::MethodRegistrar<GasPump>& m);

protected:
    DragLimits MoveLimits() const override { return {2.2f, -DragLimits::kOpen, -4.5f, 4.5f}; }
    DragLimits EndLimits() const override { return {2.2f, -1, -4.5f, 4.5f}; }
    bool PlacedByPointer() const override { return false; }
    bool ResumesHelpAtEnd() const override { return !bTanking; }
    void OnBeginDrag(engine::PointerEventData& eventData) override;

private:
    void SlideNozzle(int i, engine::Vector3 from, engine::Vector3 to);
    engine::Vector3 NozzleLength() const;
};

}  // namespace buswash
