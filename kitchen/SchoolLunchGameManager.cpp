/*
 * Prepares the screen and then, after a delay, fades in the food shop under the canvas. Start
 * fixes the allowed orientations, finds the canvas and sets a timer; the timer starts a routine
 * that raises the canvas group's alpha step by step.
 */
#include "kitchen/SchoolLunchGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GlobalVariables.h"
#include "shell/Timer.h"

namespace kitchen {

using engine::Screen;
using engine::ScreenOrientation;

void SchoolLunchGameManager::Start() {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortrait(true);
    Screen::SetAutorotateToPortraitUpsideDown(true);
    // With both landscape directions off, autorotation can only choose between the two upright
    // ones.
    Screen::SetAutorotateToLandscapeLeft(false);
    Screen::SetAutorotateToLandscapeRight(false);
    const ScreenOrientation last = shell::GlobalVariables::lastScreenOrientation;
    // A remembered upright orientation is kept; a different one is replaced by the current screen
    // orientation.
    if (last != ScreenOrientation::Portrait && last != ScreenOrientation::PortraitUpsideDown)
        shell::GlobalVariables::lastScreenOrientation = Screen::orientation();

    canvas = engine::Ref<engine::GameObject>(engine::GameObject::Find("Canvas"));
    // The callback holds a handle, so a manager destroyed within the three seconds is not called.
    shell::Timer::Schedule(engine::Ref<engine::Behaviour>(this), kFadeInDelay,
                           [self = engine::Ref<SchoolLunchGameManager>(this)] {
                               if (self) self->ShowFoodMakerScene();
                           });
}

void SchoolLunchGameManager::ShowFoodMakerScene() { StartRoutine("ShowFoodMakerScene", FadeInFoodShop()); }

engine::Routine SchoolLunchGameManager::FadeInFoodShop() {
    engine::Transform* shop = canvas ? canvas->transform()->Find(kFoodShopPath) : nullptr;
    auto* group = shop ? shop->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    // A missing canvas, shop or canvas group ends up here, and the shop's alpha is left as it was.
    if (!group) {
        engine::Debug::LogWarning("SchoolLunchGameManager: no \"Canvas/FoodShop\" with a canvas group to fade in");
        co_return;
    }
    const engine::Ref<engine::CanvasGroup> fading(group);
    float a = 0;
    do {
        a += 0.01f;
        fading->alpha = a;
        co_await engine::Wait(0.01);
        // The group can be destroyed during the wait, so it is tested before the next write.
        if (!fading) co_return;
    } while (a < 1);
    // Repeated additions of 0.01 need not land on exactly 1, so the final alpha is set outright.
    fading->alpha = 1;
}

void SchoolLunchGameManager::RegisterMethods(engine::MethodRegistrar<SchoolLunchGameManager>& m) {
    m.Add("ShowFoodMakerScene", &SchoolLunchGameManager::ShowFoodMakerScene);
}

}  // namespace kitchen
