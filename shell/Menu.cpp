/*
 * Drives a panel's animations through one bool and offers methods that switch the panel or a named
 * object off. Awake fetches the animator that IsOpen and SetIsOpen use, so it has to run before
 * them.
 */
#include "shell/Menu.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/RectTransform.h"

namespace shell {

void Menu::Awake() {
    animator_ = GetComponent<engine::Animator>();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        // Zero offsets put the panel's edges on its anchors, wherever it was left in the scene.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

bool Menu::IsOpen() const { return animator_ && animator_->GetBool("IsOpen"); }

void Menu::SetIsOpen(bool open) {
    if (!animator_) {
        engine::Debug::LogWarning(engine::Concat("Menu \"", name(), "\" has no animator to open or close it"));
        return;
    }
    animator_->SetBool("IsOpen", open);
}

void Menu::ResetObject() { gameObject()->SetActive(false); }

void Menu::DisableObject(const std::string& objectName) {
    // An unknown name is ignored without a warning.
    if (engine::GameObject* object = engine::GameObject::Find(objectName)) object->SetActive(false);
}

void Menu::RegisterMethods(engine::MethodRegistrar<Menu>& m) {
    m.Add("ResetObject", &Menu::ResetObject).Add("DisableObject", &Menu::DisableObject);
}

}  // namespace shell
