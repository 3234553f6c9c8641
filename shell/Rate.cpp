/*
 * Drives the rating pop-up from a tap to its closing. A star tap stores the choice first, then
 * starts a routine that lights stars, opens the store page and closes the pop-up; declining stores
 * and closes at once. Closing goes through the MenuManager on "Canvas", so without that component
 * the pop-up stays open and a warning is logged.
 */
#include "shell/Rate.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "shell/MenuManager.h"

namespace shell {

void Rate::Start() { rateURL = std::string(kStoreDetailsAddress) + engine::Application::identifier(); }

void Rate::ShowRateMenu() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Open");
}

void Rate::HideRateMenu(engine::GameObject* popUp) { ClosePopUp(popUp); }

// Only the first tap counts: the flag stays set, so further taps cannot start a second routine.
// Storing comes before the routine, so the choice does not depend on the routine reaching its end.
void Rate::RateClicked(int stars) {
    if (rateClicked) return;
    StoreRated();
    rateClicked = true;
    StartRoutine("ActivateStars", ActivateStars(stars));
}

void Rate::NoThanks() {
    StoreRated();
    ClosePopUp(engine::GameObject::Find(kPopUpName));
}

// Four and five stars stay lit for half a second before the pop-up closes.
engine::Routine Rate::ActivateStars(int stars) {
    // A number outside 1 to 5 lights nothing, opens no page and leaves the pop-up open.
    if (stars >= 1 && stars <= kStars) {
        LightStars(stars);
        engine::Application::OpenURL(rateURL);
        const bool linger = stars >= 4;
        if (linger) co_await engine::Wait(0.5);
        ClosePopUp(engine::GameObject::Find(kPopUpName));
        if (linger) co_await engine::Wait(0.5);
    }
    co_await engine::NextFrame();
    StoreRated();
}

void Rate::LightStars(int stars) {
    for (int i = 1; i <= stars; ++i) {
        // The number appears twice in the path: for i = 2 it ends in "StarBG2/Star2".
        const std::string path = engine::Concat(kStarPath, i, "/Star", i);
        engine::GameObject* star = engine::GameObject::Find(path);
        engine::Image* image = star ? star->GetComponent<engine::Image>() : nullptr;
        if (image)
            image->SetEnabled(true);
        else
            engine::Debug::LogWarning(engine::Concat("Rate: no star image at ", path));
    }
}

void Rate::StoreRated() {
    alreadyRated = 1;
    engine::Settings::SetInt("alreadyRated", 1);
    engine::Settings::Save();
}

void Rate::ClosePopUp(engine::GameObject* popUp) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
    if (!menus) {
        engine::Debug::LogWarning("Rate: no MenuManager on \"Canvas\"");
        return;
    }
    menus->ClosePopUpMenu(popUp);
}

void Rate::RegisterMethods(engine::MethodRegistrar<Rate>& m) {
    m.Add("ShowRateMenu", &Rate::ShowRateMenu)
        .Add("HideRateMenu", &Rate::HideRateMenu)
        .Add("RateClicked", &Rate::RateClicked)
        .Add("NoThanks", &Rate::NoThanks);
}

}  // namespace shell
