#pragma once

#include "buswash/DragTool.h"

namespace buswash {

// Soaps the vehicle; the controller counts the bubble points it passes over while it is dragged.
class Sponge : public engine::BehaviourOf<Sponge, DragTool> {
public:
    void Awake() override;
    void OnDisable() override;

protected:
    DragLimits MoveLimits() const override { return {3}; }
    DragLimits EndLimits() const override { return {3.2f, -2}; }
    void OnDragStarted() override;
    void OnMoved() override;
    void OnDragEnded() override;
};

}  // namespace buswash
