#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"

#include <string>

namespace engine {
class GameObject;
}

namespace shell {

// The rating pop-up "PopUpRate": five star buttons and a decline button, bound in scene data. A star
// lights the stars up to it, opens the store's page of the game and closes the pop-up; either choice is
// stored so the menu manager's rating check does not offer the pop-up again.
class Rate : public engine::BehaviourOf<Rate> {
public:
    static constexpr const char* kPopUpName = "PopUpRate";
    static constexpr const char* kStarPath = "PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";
    // The store's public page for an application; the game's identifier follows it.
    static constexpr const char* kStoreDetailsAddress = "https://store.schoolday.example/apps/details?id=";
    static constexpr int kStars = 5;

    static inline engine::RunStatic<int> alreadyRated{0};
    static inline engine::RunStatic<int> appStartedNumber{0};
    std::string rateURL;
    bool rateClicked = false;

    void Start() override;
    void ShowRateMenu();
    void HideRateMenu(engine::GameObject* popUp);
    void RateClicked(int stars);
    void NoThanks();

    static void RegisterMethods(engine::MethodRegistrar<Rate>& m);

private:
    engine::Routine ActivateStars(int stars);
    void LightStars(int stars);
    static void StoreRated();
    static void ClosePopUp(engine::GameObject* popUp);
};

}  // namespace shell
