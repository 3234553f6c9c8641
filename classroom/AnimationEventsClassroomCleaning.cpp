/*
 * Relays animation events, which arrive by registered name, to whatever must react. Events that
 * concern an ancestor object go out as messages through `SendTo`, while those for a room or home
 * controller go through its `Instance()` and are dropped when there is none. Starting particles is
 * the one reaction handled here, on the object's own children.
 */
#include "classroom/AnimationEventsClassroomCleaning.h"

#include "classroom/Gameplay.h"
#include "classroom/HomeScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace classroom {

void AnimationEventsClassroomCleaning::SendTo(engine::Transform* receiver, const char* method) {
    // A missing ancestor ends the relay silently, and an ancestor without such a method is no
    // error either.
    if (receiver) receiver->gameObject()->SendMessage(method, {}, engine::SendMessageOptions::DontRequireReceiver);
}

// The climb of two levels mirrors `CleaningTool::Start`, which takes its animator from the first
// child of its first child. The message keeps the spelling under which `CleaningTool` registers
// its method; a corrected spelling on one side alone would leave the tool stuck in its cleaning
// state.
void AnimationEventsClassroomCleaning::CleaningAnimationFinished() {
    engine::Transform* parent = transform()->parent();
    SendTo(parent ? parent->parent() : nullptr, "CleaningAnimationFinised");
}

void AnimationEventsClassroomCleaning::StartParticles() {
    if (auto* particles = gameObject()->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void AnimationEventsClassroomCleaning::OpenMoreOptionsMenuAnimationFinished() {
    SendTo(transform()->parent(), "OpenMoreOptionsMenuAnimationFinished");
}

void AnimationEventsClassroomCleaning::CloseMoreOptionsMenuAnimationFinished() {
    SendTo(transform()->parent(), "CloseMoreOptionsMenuAnimationFinished");
}

void AnimationEventsClassroomCleaning::WashingMachineAnimationFinished() {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->WashingMachineAnimationCycleFinished();
}

void AnimationEventsClassroomCleaning::HideDrawer() {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->HideDrawer();
}

void AnimationEventsClassroomCleaning::CarouselSelectedAnimationOver() {
    if (HomeScene* home = HomeScene::Instance()) home->CarouselSelected();
}

void AnimationEventsClassroomCleaning::RegisterMethods(engine::MethodRegistrar<AnimationEventsClassroomCleaning>& m) {
    using Self = AnimationEventsClassroomCleaning;
    m.Add("CleaningAnimationFinished", &Self::CleaningAnimationFinished)
        .Add("StartParticles", &Self::StartParticles)
        .Add("OpenMoreOptionsMenuAnimationFinished", &Self::OpenMoreOptionsMenuAnimationFinished)
        .Add("CloseMoreOptionsMenuAnimationFinished", &Self::CloseMoreOptionsMenuAnimationFinished)
        .Add("WashingMachineAnimationFinished", &Self::WashingMachineAnimationFinished)
        .Add("HideDrawer", &Self::HideDrawer)
        .Add("CarouselSelectedAnimationOver", &Self::CarouselSelectedAnimationOver);
    // These names are bound to an empty method so that their events still find a target.
    for (const char* name : {"WateringCanAnimationFinished", "CarouselSelectRoomShowAnimationEnded",
                             "CarouselSelectRoomHideAnimationEnded", "PlayWinSoundFromAnim", "PlayStarSoundFromAnim"})
        m.Add(name, &Self::Nothing);
}

}  // namespace classroom
