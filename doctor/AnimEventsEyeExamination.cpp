/*
 * Passes calls from animation events on to the sound manager, the shared relay helpers and the
 * doctor controller's menus. The methods hold almost no logic: sounds go out by name, and pop-ups
 * are looked up by index through PopupAt before they are shown or closed. The state kept here is
 * the thermometer's value and the scene objects whose text or sprite is changed.
 */
#include "doctor/AnimEventsEyeExamination.h"

#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/AnimEventRelays.h"
#include "shell/MenuManager.h"

namespace doctor {

void AnimEventsEyeExamination::LoadScene() { shell::relays::LoadLoadingScene(); }

void AnimEventsEyeExamination::AddValueToThemometer() {
    // The next reading is requested even when no text is assigned; only showing it depends on
    // thermometerText.
    const std::string reading = shell::relays::NextThermometerReading(thermometerValue);
    if (thermometerText) thermometerText->SetText(reading);
}

void AnimEventsEyeExamination::PlaySound(const std::string& name) { SoundManagerEyeExamination::PlaySound(name); }

void AnimEventsEyeExamination::SetOrderInLayer() {
    shell::relays::RaiseParentSorting(*transform(), kRaisedSortingOrder);
}

// Every link is checked in turn: controller, menu manager, then index. With three entries, 0 to 2
// are valid, and -1 or 3 is logged. A valid index whose entry is empty also gives nullptr, but
// without a warning.
engine::GameObject* AnimEventsEyeExamination::PopupAt(int index) {
    LevelManager* controller = LevelManager::Instance();
    shell::MenuManager* menus = controller ? controller->menuManager.get() : nullptr;
    if (!menus || index < 0 || index >= static_cast<int>(menus->disabledObjects.size())) {
        engine::Debug::LogWarning(engine::Concat("AnimEventsEyeExamination: no doctor pop-up ", index));
        return nullptr;
    }
    return menus->disabledObjects[index].get();
}

void AnimEventsEyeExamination::OpenPopup(int index) {
    // Instance() and menuManager are used unchecked here because a non-null pop-up means PopupAt
    // has just found both.
    if (engine::GameObject* popUp = PopupAt(index)) LevelManager::Instance()->menuManager->ShowPopUpMenu(popUp);
}

void AnimEventsEyeExamination::ClosePopup(int index) {
    if (engine::GameObject* popUp = PopupAt(index)) LevelManager::Instance()->menuManager->ClosePopUpMenu(popUp);
}

void AnimEventsEyeExamination::SetImageToBeTransparent() {
    // Only the sprite is swapped; the image's object stays active.
    if (objectImage) objectImage->SetSprite(transparentSprite);
}

// The start and stop methods must name the same sound, or the stop would miss the one that is
// playing.
void AnimEventsEyeExamination::PlayBurgijaSound() { SoundManagerEyeExamination::PlaySound("BlanketSound"); }
void AnimEventsEyeExamination::StopBurgijaSound() { SoundManagerEyeExamination::StopSound("BlanketSound"); }
void AnimEventsEyeExamination::PlayVadjenjeZuba() { SoundManagerEyeExamination::PlaySound("ThermometerSound"); }
void AnimEventsEyeExamination::PlayBadgeSound() { SoundManagerEyeExamination::PlaySound("BadgeEarned"); }

void AnimEventsEyeExamination::RegisterMethods(engine::MethodRegistrar<AnimEventsEyeExamination>& m) {
    using Self = AnimEventsEyeExamination;
    // PlayButtonClickSound is registered although its body is empty, so a call by that name still
    // finds a method.
    m.Add("LoadScene", &Self::LoadScene)
        .Add("PlayButtonClickSound", &Self::PlayButtonClickSound)
        .Add("AddValueToThemometer", &Self::AddValueToThemometer)
        .Add("PlaySound", &Self::PlaySound)
        .Add("SetOrderInLayer", &Self::SetOrderInLayer)
        .Add("OpenPopup", &Self::OpenPopup)
        .Add("ClosePopup", &Self::ClosePopup)
        .Add("SetImageToBeTransparent", &Self::SetImageToBeTransparent)
        .Add("PlayBurgijaSound", &Self::PlayBurgijaSound)
        .Add("StopBurgijaSound", &Self::StopBurgijaSound)
        .Add("PlayVadjenjeZuba", &Self::PlayVadjenjeZuba)
        .Add("PlayBadgeSound", &Self::PlayBadgeSound);
}

}  // namespace doctor
