#pragma once

#include "buswash/DragTool.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Image;
}

namespace buswash {

// Blows the vehicle's five leaf clusters away ("CAR/Leaves/Leaves1" to "Leaves5"; "Leaves0" stands in for a
// missing "Leaves2"), one per test while the nozzle is near one.
class LeafBlower : public engine::BehaviourOf<LeafBlower, DragTool> {
public:
    static constexpr int kClusters = 5;
    static constexpr float kReach = 1.3f;

    engine::Ref<engine::ParticleSystem> psLeaves1, psLeaves2, psLeaves3, psLeaves4, psLeaves5;
    bool bLeaves1 = true, bLeaves2 = true, bLeaves3 = true, bLeaves4 = true, bLeaves5 = true;
    engine::Ref<engine::Image> Air;
    engine::Ref<engine::Transform> target;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void TestClean();
    // The first cluster still on the vehicle, for the help pointer.
    engine::ParticleSystem* FirstClusterLeft() const;

    static void RegisterMethods(engine::MethodRegistrar<LeafBlower>& m);

protected:
    DragLimits MoveLimits() const override { return {3}; }
    DragLimits EndLimits() const override { return {3.5f, -3}; }
    void OnDragStarted() override;
    void OnMoved() override;
    void OnDragEnded() override;
};

}  // namespace buswash
