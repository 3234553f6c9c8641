#include "doctor/AnimEventsEyeExamination.h"

#include <cmath>
#include <exception>

#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MenuManager.h"

namespace doctor {

void AnimEventsEyeExamination::LoadScene() {
    try {
        engine::SceneManager::LoadScene("Loading");
    } catch (const std::exception& e) {
        engine::Debug::Log(engine::Concat("Can't load scene: ", e.what()));
    }
}

void AnimEventsEyeExamination::AddValueToThemometer() {
    thermometerValue += 0.2;
    // The reading runs one step ahead of the value, and always writes its decimals after a ".".
    if (thermometerText) thermometerText->SetText(engine::Concat(std::round((thermometerValue + 0.2) * 10.0) / 10.0));
}

void AnimEventsEyeExamination::PlaySound(const std::string& name) { SoundManagerEyeExamination::PlaySound(name); }

void AnimEventsEyeExamination::SetOrderInLayer() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    // The parent draws over its neighbours from now on; without a sorting canvas of its own it gets one.
    auto* sorting = parent->gameObject()->GetComponent<engine::Canvas>();
    if (!sorting) sorting = parent->gameObject()->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kRaisedSortingOrder;
}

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
    if (engine::GameObject* popUp = PopupAt(index)) LevelManager::Instance()->menuManager->ShowPopUpMenu(popUp);
}

void AnimEventsEyeExamination::ClosePopup(int index) {
    if (engine::GameObject* popUp = PopupAt(index)) LevelManager::Instance()->menuManager->ClosePopUpMenu(popUp);
}

void AnimEventsEyeExamination::SetImageToBeTransparent() {
    if (objectImage) objectImage->SetSprite(transparentSprite);
}

void AnimEventsEyeExamination::PlayBurgijaSound() { SoundManagerEyeExamination::PlaySound("BlanketSound"); }
void AnimEventsEyeExamination::StopBurgijaSound() { SoundManagerEyeExamination::StopSound("BlanketSound"); }
void AnimEventsEyeExamination::PlayVadjenjeZuba() { SoundManagerEyeExamination::PlaySound("ThermometerSound"); }
void AnimEventsEyeExamination::PlayBadgeSound() { SoundManagerEyeExamination::PlaySound("BadgeEarned"); }

void AnimEventsEyeExamination::RegisterMethods(engine::MethodRegistrar<AnimEventsEyeExamination>& m) {
    using Self = AnimEventsEyeExamination;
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
