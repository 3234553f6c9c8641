#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "shell/MenuManager.h"
#include "tests/shell/ShellTestSupport.h"

// Small scenes with the objects the menu manager works with, built the way scene data builds them.
namespace menutest {

inline std::shared_ptr<const engine::AnimatorController> CurtainAnimation() {
    return engine::AnimatorControllerBuilder("Curtain")
        .Trigger("arrive")
        .State("Idle", 1.0f)
        .Loop()
        .State("Arriving", 1.0f)
        .FromAnyState("Arriving")
        .If("arrive")
        .Build();
}

inline std::shared_ptr<const engine::AnimatorController> LoadingAnimation() {
    return engine::AnimatorControllerBuilder("Loading")
        .State("Idle", 1.0f)
        .Loop()
        .State("LoadingArriving", 1.0f)
        .State("LoadingDeparting", 1.0f)
        .Build();
}

// An inactive pop-up (or menu) below the canvas, as the scene kit makes it.
inline engine::GameObject* Panel(engine::Transform* canvas, const std::string& path) {
    const size_t slash = path.rfind('/');
    engine::Transform* parent =
        slash == std::string::npos ? canvas : scenes::UiPath(canvas, path.substr(0, slash))->transform();
    return scenes::MenuPopUp(parent, path.substr(slash + 1), {}).popUp;
}

inline engine::Text* Label(engine::Transform* canvas, const std::string& path) {
    return scenes::UiPath(canvas, path)->AddComponent<engine::Text>();
}

inline engine::Button* ButtonAt(engine::Transform* canvas, const std::string& path) {
    return scenes::UiPath(canvas, path)->AddComponent<engine::Button>();
}

// "Transition" with its "Logo", both drawing sprites that start switched off.
inline engine::GameObject* Curtain() {
    engine::GameObject* curtain = engine::GameObject::Create("Transition");
    curtain->AddComponent<engine::SpriteRenderer>()->SetEnabled(false);
    curtain->AddComponent<engine::Animator>(CurtainAnimation());
    engine::GameObject::Create("Logo", curtain->transform())->AddComponent<engine::SpriteRenderer>()->SetEnabled(false);
    return curtain;
}

// A loading holder: a panel group with an animated first child.
inline engine::GameObject* LoadingHolder(engine::Transform* canvas) {
    engine::GameObject* holder = scenes::UiObject("LoadingHolder", canvas, scenes::Place::Fill());
    holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    scenes::UiObject("Loading", holder->transform(), scenes::Place::Fill())
        ->AddComponent<engine::Animator>(LoadingAnimation());
    return holder;
}

// "Canvas" with its MenuManager, the message pop-up and the dialog with their texts and buttons.
inline shell::MenuManager* MenuCanvas() {
    engine::GameObject* canvas = scenes::UiObject("Canvas", nullptr, scenes::Place::Fill());
    auto* manager = canvas->AddComponent<shell::MenuManager>();
    engine::Transform* t = canvas->transform();
    Panel(t, "PopUps/PopUpMessage");
    Label(t, "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader");
    Label(t, "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage");
    Panel(t, "PopUps/PopUpDialog");
    Label(t, "PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextMessage");
    ButtonAt(t, "PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo")
        ->onClick.AddPersistentListener(
            manager, "ClosePopUpMenu",
            engine::Value(engine::Ref<engine::Object>(t->Find("PopUps/PopUpDialog")->gameObject())));
    return manager;
}

}  // namespace menutest
