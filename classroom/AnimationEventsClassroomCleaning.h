#pragma once

#include "engine/core/Behaviour.h"

namespace classroom {

// Sits on animated objects of the classroom scenes; their animation events call it by name and it passes
// the moment on to the component that handles it.
class AnimationEventsClassroomCleaning : public engine::BehaviourOf<AnimationEventsClassroomCleaning> {
public:
    void CleaningAnimationFinished();
    void StartParticles();
    void OpenMoreOptionsMenuAnimationFinished();
    void CloseMoreOptionsMenuAnimationFinished();
    void WashingMachineAnimationFinished();
    // Room 5: the drawer has done its work once the tool menu is in; it fades away.
    void HideDrawer();
    void CarouselSelectedAnimationOver();
    // Event names the animations carry with nothing to do.
    void Nothing() {}

    static void RegisterMethods(engine::MethodRegistrar<AnimationEventsClassroomCleaning>& m);

private:
    void SendTo(engine::Transform* receiver, const char* method);
};

}  // namespace classroom
