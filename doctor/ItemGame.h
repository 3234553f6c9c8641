#pragma once

#include "engine/core/Behaviour.h"

namespace doctor {

// On every mini-game pop-up (the eye tests and the bone puzzle): the game calls GameFinished when it ends.
// A pop-up that belongs to a phase of the patient's treatment counts that phase's quest; in the eye
// examination the next test opens.
class ItemGame : public engine::BehaviourOf<ItemGame> {
public:
    static constexpr const char* kBigParticleSound = "BigParticle";

    // Scene data: true for the pop-ups of the doctor scene, whose end counts a phase quest.
    bool partOfPhase = false;

    void GameFinished();

    static void RegisterMethods(engine::MethodRegistrar<ItemGame>& m);

private:
    void CountPhaseQuest();
};

}  // namespace doctor
