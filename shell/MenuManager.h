#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "shell/Menu.h"

namespace engine {
class CanvasGroup;
}

namespace shell {

// The scene's menu manager, on its object "Canvas": opens and closes the scene's menus and pop-ups, changes
// scenes (plain, asynchronous, behind the loading screen, behind the transition curtain, with an interstitial
// advert), plays the loading screen's departing half when a scene starts, answers the back key and runs the
// rating check in "MainScene".
class MenuManager : public engine::BehaviourOf<MenuManager> {
public:
    engine::Ref<Menu> currentMenu;
    engine::Ref<Menu> currentPopUpMenu;
    // Switched off one frame after the scene starts.
    std::vector<engine::Ref<engine::GameObject>> disabledObjects;
    bool popupOpened = false;
    bool popupFullyOpened = false;
    engine::Ref<engine::GameObject> soundButton;
    // The loading screen: a panel group whose first child animates "LoadingArriving" and "LoadingDeparting".
    engine::Ref<engine::GameObject> loadingHolder;
    engine::Ref<engine::GameObject> plastersPopup;
    // Found by name on the first frame: the curtain "Transition".
    engine::Ref<engine::GameObject> transition;
    // Found on the first frame in "MainScene" only.
    engine::Ref<engine::GameObject> ratePopUp;

    // Nothing sets it; the classroom's room carousel ignores input while it is not empty.
    static inline engine::RunStatic<std::string> activeMenu{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Menus.
    void ShowMenu(engine::GameObject* menu);
    void CloseMenu(engine::GameObject* menu);
    void EnableObject(engine::GameObject* object);
    void DisableObject(engine::GameObject* object);

    // Pop-ups.
    void ShowPopUpMenu(engine::GameObject* popUp);
    void JustShowPopUpMenu(engine::GameObject* popUp);
    // Closes the pop-up; it stays active for 0.2 s ("NailPanel") or 0.3 s. Showing it again meanwhile
    // cancels the close.
    void ClosePopUpMenu(engine::GameObject* popUp);
    void ShowPopUpMessage(const std::string& title, const std::string& message);
    void ShowPopUpMessageTitleText(const std::string& title);
    void ShowPopUpMessageCustomMessageText(const std::string& message);
    void ShowPopUpDialog(const std::string& title, const std::string& message);
    void ShowPopUpDialogTitleText(const std::string& title);
    // Fills the dialog's message and opens the dialog.
    void ShowPopUpDialogCustomMessageText(const std::string& message);
    void ShowMessage(const std::string& text);

    // Scene changes. While a delayed change (loading screen or curtain) is under way, further delayed
    // changes are ignored; a failed load ends it.
    void LoadScene(const std::string& name);
    void LoadSceneAsync(const std::string& name);
    void OpenLevelScene(const std::string& name);
    void LoadSceneWithLoading(const std::string& name);
    void LoadSceneWithTransition(const std::string& scene);
    void LoadSceneWithTransition(const std::string& scene, float delay);
    void LoadSceneWithNextInterstitial(const std::string& scene);
    void LoadSceneWithTransitionAndInterstitial(const std::string& scene, float delay);
    void PlayTransitionNoLoadScene();
    void HomeButtonPressed();
    void GoToNextPatient();
    void PlayButtonPressed();

    // Other.
    void ToggleSound();
    void OpenPPLink();
    void PlayButtonClickSound();

    static void RegisterMethods(engine::MethodRegistrar<MenuManager>& m);

private:
    struct PendingClose {
        engine::Ref<engine::GameObject> popUp;
        engine::RoutineHandle routine;
        uint64_t ticket;
    };

    engine::Routine HidePopUp(engine::Ref<engine::GameObject> popUp, uint64_t ticket);
    engine::Routine LoadingScreenChange(std::string scene);
    engine::Routine LoadingDeparting();
    engine::Routine SceneStart();

    void OpenPopUp(engine::GameObject* popUp, const char* operation);
    void CancelPendingClose(const engine::GameObject* popUp);
    void WriteText(std::string_view path, const std::string& text);
    // A descendant of the canvas by path; a missing required one is logged.
    engine::GameObject* Child(std::string_view path, bool required = true) const;
    static Menu* MenuOf(engine::GameObject* object, std::string_view operation);
    engine::CanvasGroup* LoadingGroup() const;
    void PlayLoadingState(const char* state);
    bool FindTransition();
    void CurtainChange(const std::string& scene, float delay, bool withInterstitial);
    // False (logged) when a delayed change is already under way; otherwise marks one.
    bool BeginSceneChange(std::string_view scene);
    // A plain load; a failure is logged as "Can't load scene: " with its reason.
    bool TryLoad(const std::string& scene);
    void RateCheck();
    void BackKey();

    std::vector<PendingClose> pendingCloses_;
    uint64_t lastCloseTicket_ = 0;
    bool sceneChangePending_ = false;
};

}  // namespace shell
