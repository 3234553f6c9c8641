#pragma once

#include <memory>
#include <string>

#include "doctor/ItemGame.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"
#include "tests/shell/ShellTestSupport.h"

// A "Canvas" with its MenuManager, and mini-game pop-ups for it.
class EyeExamTest : public ShellTest {
protected:
    void MakeCanvas() {
        engine_.Start();
        canvas_ = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        menus_ = canvas_->AddComponent<shell::MenuManager>();
    }

    // An inactive pop-up below the canvas with its panel animation, its Menu and its ItemGame.
    engine::GameObject* PopUp(const std::string& name) {
        static const auto panel = engine::AnimatorControllerBuilder("Panel")
                                      .Bool("IsOpen")
                                      .State("Closed", 0.25f)
                                      .State("Open", 0.25f)
                                      .Transition("Closed", "Open")
                                      .If("IsOpen")
                                      .Transition("Open", "Closed")
                                      .IfNot("IsOpen")
                                      .Build();
        engine::GameObject* popUp = engine::GameObject::Create<engine::RectTransform>(name, canvas_->transform());
        popUp->SetActive(false);
        popUp->AddComponent<engine::Animator>(panel);
        popUp->AddComponent<shell::Menu>();
        popUp->AddComponent<doctor::ItemGame>();
        return popUp;
    }

    // An animator whose only state lasts `seconds`, for buttons and slots whose animations are waited for.
    static std::shared_ptr<const engine::AnimatorController> Steady(const std::string& state, float seconds) {
        return engine::AnimatorControllerBuilder(state).State(state, seconds).Build();
    }

    engine::GameObject* canvas_ = nullptr;
    shell::MenuManager* menus_ = nullptr;
};
