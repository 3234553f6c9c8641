#pragma once

#include <string>

#include "buswash/DragTool.h"
#include "engine/render/ParticleSystem.h"

namespace buswash {

// Polishes waxed spots until they sparkle: four rubs a spot after the cloth last touched it. A status of -1
// means nothing to polish on that spot.
class Polisher : public engine::BehaviourOf<Polisher, DragTool> {
public:
    static constexpr int kSpots = 5;

    engine::Ref<engine::ParticleSystem> psSparkles1, psSparkles2, psSparkles3, psSparkles4, psSparkles5;
    int wax1Status = -1, wax2Status = -1, wax3Status = -1, wax4Status = -1, wax5Status = -1;
    std::string LeftToBeCleaned;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void TestWax();
    engine::Routine CleanWax(std::string name);
    void StopSparcles();
    // Spots polished since their last wax become polishable again (fresh wax took their polish stars).
    void ReopenPolishedSpots();
    int* StatusOf(int spot);

    static void RegisterMethods(engine::MethodRegistrar<Polisher>& m);

protected:
    DragLimits MoveLimits() const override { return {2.5f}; }
    DragLimits EndLimits() const override { return {2.5f, -2}; }
    void OnDragStarted() override;
    void OnDragEnded() override;

private:
    void RebuildList();
    bool polished_[kSpots] = {};
};

}  // namespace buswash
