#pragma once

#include "engine/core/Behaviour.h"

namespace kitchen {

// Animation events of the food maker's animated objects, turned into sounds, object switches and camera
// animations.
class AnimEventsFoodMaker : public engine::BehaviourOf<AnimEventsFoodMaker> {
public:
    bool soundPlayed = false;
    bool visible = false;

    void PlayMixer();
    void FoodExitsMixer();
    void PlayLogoSound();
    void TurnOffGameLoadingHolder();
    void DisablePopup();
    void EnableGestureBlocker();
    void DisableGestureBlocker();
    void EnableBall();
    void DisableBall();
    void WaterDrops();

    static void RegisterMethods(engine::MethodRegistrar<AnimEventsFoodMaker>& m);

private:
    void SetGestureBlocker(bool on);
    void SetBall(bool on);
};

}  // namespace kitchen
