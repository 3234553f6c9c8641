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
#include "shell/Menu.h"
#include "shell/MenuManager.h"
#include "tests/shell/ShellTestSupport.h"

// Small scenes with the objects the menu manager works with, built the way scene data builds them.
namespace menutest {

inline std::shared_ptr<const engine::AnimatorController> PanelAnimation() {
    return engine::AnimatorControllerBuilder("Panel")
        .Bool("IsOpen")
        .State("Closed", 0.3f)
        .State("Open", 0.3f)
        .Transition("Closed", "Open")
        .If("IsOpen")
        .Transition("Open", "Closed")
        .IfNot("IsOpen")
        .Build();
}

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

inline engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

// An object at the end of a slash path below `root`, creating the missing ones on the way.
inline engine::GameObject* PathObject(engine::Transform* root, const std::string& path) {
    engine::Transform* at = root;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(begin, end - begin);
        engine::Transform* next = at->Find(part);
        at = next ? next : UiObject(part, at)->transform();
        begin = end + 1;
    }
    return at->gameObject();
}

// An inactive animated panel below the canvas.
inline engine::GameObject* Panel(engine::Transform* canvas, const std::string& path) {
    engine::GameObject* panel = PathObject(canvas, path);
    panel->AddComponent<engine::Animator>(PanelAnimation());
    panel->AddComponent<shell::Menu>();
    panel->SetActive(false);
    return panel;
}

inline engine::Text* Label(engine::Transform* canvas, const std::string& path) {
    return PathObject(canvas, path)->AddComponent<engine::Text>();
}

inline engine::Button* ButtonAt(engine::Transform* canvas, const std::string& path) {
    return PathObject(canvas, path)->AddComponent<engine::Button>();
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
    engine::GameObject* holder = UiObject("LoadingHolder", canvas);
    holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    UiObject("Loading", holder->transform())->AddComponent<engine::Animator>(LoadingAnimation());
    return holder;
}

// "Canvas" with its MenuManager, the message pop-up and the dialog with their texts and buttons.
inline shell::MenuManager* MenuCanvas() {
    engine::GameObject* canvas = UiObject("Canvas", nullptr);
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
