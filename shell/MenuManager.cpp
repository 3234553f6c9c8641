/*
 * Runs a scene's menus, pop-ups, loading screen and curtain, mostly through methods called by
 * name. Menus and pop-ups are switched on and then told to open through their Menu component; a
 * pop-up closes in a delayed routine that reopening cancels. Scene changes with a loading screen
 * or curtain first claim sceneChangePending_, wait for the animation and then load through
 * TryLoad. The static playLoadingDepart carries over to the next scene's manager whether it should
 * play the departing half of the loading screen.
 */
#include "shell/MenuManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/AdsManager.h"
#include "shell/GlobalVariables.h"
#include "shell/Rate.h"
#include "shell/SoundManager.h"
#include "shell/SpriteDrawing.h"
#include "shell/Timer.h"

namespace shell {

using engine::Concat;
using engine::Debug;
using engine::GameObject;
using engine::Settings;

namespace {
// The paths here start below the manager's own object and are resolved through Child, so renaming
// an object along the way breaks the lookup.
constexpr std::string_view kMessagePopUp = "PopUps/PopUpMessage";
constexpr std::string_view kMessageTitle = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
constexpr std::string_view kMessageText = "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
constexpr std::string_view kDialogPopUp = "PopUps/PopUpDialog";
constexpr std::string_view kDialogNo = "PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo";
constexpr std::string_view kDialogText = "PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
constexpr std::string_view kSoundOffIcon =
    "Menus/MainMenu/ButtonsHolder/AnimationHolder/SettingsMenuHomeScene/ButtonSound/SoundOffIcon";
constexpr std::string_view kRatePopUp = "PopUps/PopUpRate";

std::string OpenScene() { return engine::SceneManager::GetActiveScene().name; }

// Runs the button's click handlers directly, so the back key does whatever the scene data bound to
// that button.
void ClickButton(GameObject* object, std::string_view what) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        Debug::LogWarning(Concat("MenuManager: no button \"", what, "\" to press"));
        return;
    }
    button->onClick.Invoke();
}
}  // namespace

// ---- scene start ---------------------------------------------------------------------------------

void MenuManager::Awake() { StartRoutine(LoadingDeparting()); }

// Runs beside the routine begun in Awake; the two share no state.
void MenuManager::Start() { StartRoutine(SceneStart()); }

// With the flag still set, BeginSceneChange would refuse every change after the component is
// enabled again.
void MenuManager::OnDisable() { sceneChangePending_ = false; }

engine::Routine MenuManager::LoadingDeparting() {
    // The flag is only read here. HomeButtonPressed and GoToNextPatient set it; PlayButtonPressed
    // and one case in LoadScene clear it.
    if (!loadingHolder || !GlobalVariables::playLoadingDepart()) co_return;
    // Input is blocked for the one second that the departing animation is given, so taps do not
    // reach the scene behind it.
    if (engine::CanvasGroup* group = LoadingGroup()) group->blocksRaycasts = true;
    PlayLoadingState("LoadingDeparting");
    co_await engine::Wait(1.0);
    // Looked up again instead of kept across the wait, since the holder may have gone in the
    // meantime.
    if (engine::CanvasGroup* group = LoadingGroup()) group->blocksRaycasts = false;
}

engine::Routine MenuManager::SceneStart() {
    FindTransition();
    const bool mainScene = OpenScene() == "MainScene";
    if (mainScene) {
        // Tried quietly below the manager first, then by the same path across the scene. This
        // happens before disabledObjects are switched off.
        GameObject* rate = Child(kRatePopUp, false);
        ratePopUp = rate ? rate : GameObject::Find(kRatePopUp);
    }
    // The objects in disabledObjects stay active for the first frame and are switched off only
    // after it.
    co_await engine::NextFrame();
    for (const auto& object : disabledObjects)
        if (object) object->SetActive(false);
    if (mainScene) RateCheck();
    popupOpened = false;
    popupFullyOpened = false;
}

// Shows the rate pop-up when the app has not been rated and the stored start count is above 5. The
// count is only read and reset here, not raised. A stored 5 returns early; a stored 6 shows the
// pop-up and stores 0, so the next showing needs six more counts.
void MenuManager::RateCheck() {
    Rate::alreadyRated = Settings::HasKey("alreadyRated") ? Settings::GetInt("alreadyRated") : 0;
    if (Rate::alreadyRated != 0) return;
    Rate::appStartedNumber = Settings::GetInt("appStartedNumber", 0);
    Debug::Log(Concat("appStartedNumber ", Rate::appStartedNumber.get()));
    if (Rate::appStartedNumber <= 5) return;
    // Reset and saved before the pop-up opens, so the count starts again however the pop-up is
    // left.
    Rate::appStartedNumber = 0;
    Settings::SetInt("appStartedNumber", 0);
    Settings::Save();
    ShowPopUpMenu(ratePopUp.get());
}

// ---- back key ------------------------------------------------------------------------------------

void MenuManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKey();
}

// An open dialog takes the key first and is answered with its No button; otherwise the home button
// is pressed if the scene has one. The dialog is looked up quietly because a scene may do without
// it.
void MenuManager::BackKey() {
    GameObject* dialog = Child(kDialogPopUp, false);
    if (dialog && dialog->activeInHierarchy())
        ClickButton(Child(kDialogNo), "ButtonNo");
    else if (GameObject* home = GameObject::Find("ButtonHome"))
        ClickButton(home, "ButtonHome");
    // Not part of the chain above: on the map the key also quits the app, whichever branch ran.
    if (OpenScene() == "MapScene") engine::Application::Quit();
}

// ---- menus ---------------------------------------------------------------------------------------

void MenuManager::ShowMenu(GameObject* menu) {
    if (!menu) {
        Debug::LogWarning("ShowMenu: no menu given");
        return;
    }
    Debug::Log(Concat("ShowMwnu   ", menu->name));
    // Only one menu is current. The old one is switched off at once, without time for a closing
    // animation; if it is the menu being shown, it goes off and comes on again.
    if (currentMenu) {
        currentMenu->SetIsOpen(false);
        currentMenu->gameObject()->SetActive(false);
    }
    // SetIsOpen needs the animator that Menu::Awake fetches, so the object is switched on before
    // it is told to open.
    menu->SetActive(true);
    // An object without a Menu still becomes visible, but currentMenu then keeps pointing to the
    // previous menu.
    if (Menu* opened = MenuOf(menu, "ShowMenu")) {
        currentMenu = opened;
        opened->SetIsOpen(true);
    }
}

// Switches the menu off in the same call, unlike ClosePopUpMenu, which leaves time for the
// animation. currentMenu is not cleared.
void MenuManager::CloseMenu(GameObject* menu) {
    Debug::Log("CloseMenu");
    if (!menu) return;
    if (Menu* closed = MenuOf(menu, "CloseMenu")) closed->SetIsOpen(false);
    menu->SetActive(false);
}

void MenuManager::EnableObject(GameObject* object) {
    // Looks at the object's own switch, not at its parents: an object that is on below a parent
    // that is off is left alone.
    if (object && !object->activeSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(GameObject* object) {
    Debug::Log("Disable Object");
    if (object && object->activeSelf()) object->SetActive(false);
}

// ---- pop-ups -------------------------------------------------------------------------------------

void MenuManager::ShowPopUpMenu(GameObject* popUp) {
    if (!popUp) {
        Debug::LogWarning("ShowPopUpMenu: no pop-up given");
        return;
    }
    Debug::Log(popUp->name);
    Debug::Log(Concat("popupOpened: ", popupOpened));
    Debug::Log(Concat("popupFullyOpened: ", popupFullyOpened));
    // This flag is the difference from JustShowPopUpMenu, which opens a pop-up without marking one
    // as open.
    popupOpened = true;
    OpenPopUp(popUp, "ShowPopUpMenu");
}

void MenuManager::JustShowPopUpMenu(GameObject* popUp) {
    if (!popUp) {
        Debug::LogWarning("JustShowPopUpMenu: no pop-up given");
        return;
    }
    OpenPopUp(popUp, "JustShowPopUpMenu");
}

// The shared part of both ways to show a pop-up. The pending close must be cancelled first: a
// pop-up closed at 0 s and reopened at 0.1 s would otherwise be switched off at 0.3 s by the old
// routine. The operation name serves only the warning in MenuOf.
void MenuManager::OpenPopUp(GameObject* popUp, const char* operation) {
    CancelPendingClose(popUp);
    popUp->SetActive(true);
    if (Menu* menu = MenuOf(popUp, operation)) {
        currentPopUpMenu = menu;
        menu->SetIsOpen(true);
    }
}

void MenuManager::ClosePopUpMenu(GameObject* popUp) {
    Debug::Log("ClosePopUpMenu");
    if (!popUp) {
        Debug::LogWarning("ClosePopUpMenu: no pop-up given");
        return;
    }
    // The routine needs a way to find its own entry in pendingCloses_, but its handle is known
    // only once it has started. A ticket drawn beforehand solves this and also tells apart two
    // closes of the same pop-up.
    const uint64_t ticket = ++lastCloseTicket_;
    engine::RoutineHandle routine = StartRoutine("HidePopUp", HidePopUp(popUp, ticket));
    if (routine) pendingCloses_.push_back({popUp, routine, ticket});
}

// Stops every waiting close of this pop-up, as there can be several, and drops their entries.
// Closes of other pop-ups go on.
void MenuManager::CancelPendingClose(const GameObject* popUp) {
    std::erase_if(pendingCloses_, [&](const PendingClose& close) {
        if (close.popUp.get() != popUp) return false;
        StopRoutine(close.routine);
        return true;
    });
}

// Starts the closing animation, waits for it and then switches the pop-up off. Both parameters are
// held by value because they are used again after the wait, when the caller has long returned.
engine::Routine MenuManager::HidePopUp(engine::Ref<GameObject> popUp, uint64_t ticket) {
    if (Menu* menu = MenuOf(popUp.get(), "ClosePopUpMenu")) menu->SetIsOpen(false);
    // Any name containing "NailPanel" gets the shorter wait, so "NailPanelLeft" takes 0.2 s and
    // "PopUpRate" 0.3 s.
    co_await engine::Wait(popUp->name.find("NailPanel") != std::string::npos ? 0.2 : 0.3);
    // Comes before the check below, so the entry is removed even when the pop-up was destroyed
    // during the wait.
    std::erase_if(pendingCloses_, [ticket](const PendingClose& close) { return close.ticket == ticket; });
    if (!popUp) co_return;
    Debug::Log(popUp->name);
    const bool videoPopUp = popUp->name == "VideoNotAvailable" || popUp->name == "WatchVideoDialog";
    // A video pop-up can lie over the plasters pop-up in "Level". When it closes, the plasters
    // pop-up is still open, so it becomes the current one again and the open flags stay as they
    // are.
    if (OpenScene() == "Level" && videoPopUp && plastersPopup && plastersPopup->activeInHierarchy()) {
        if (Menu* plasters = plastersPopup->GetComponent<Menu>()) currentPopUpMenu = plasters;
    } else {
        popupOpened = false;
        popupFullyOpened = false;
    }
    popUp->SetActive(false);
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& message) {
    // The texts are written before the pop-up is shown, so it does not appear with the previous
    // message.
    WriteText(kMessageTitle, title);
    WriteText(kMessageText, message);
    ShowPopUpMenu(Child(kMessagePopUp));
}

// Leaves the pop-up closed; ShowPopUpMessageCustomMessageText opens it, so the title has to be set
// before that call.
void MenuManager::ShowPopUpMessageTitleText(const std::string& title) { WriteText(kMessageTitle, title); }

void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& message) {
    WriteText(kMessageText, message);
    ShowPopUpMenu(Child(kMessagePopUp));
}

void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& message) {
    ShowPopUpMessage(title, message);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& title) { ShowPopUpMessageTitleText(title); }

// Fills and opens the dialog whose ButtonNo the back key presses while it is visible.
void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& message) {
    WriteText(kDialogText, message);
    ShowPopUpMenu(Child(kDialogPopUp));
}

void MenuManager::ShowMessage(const std::string& text) { Debug::Log(text); }

void MenuManager::WriteText(std::string_view path, const std::string& text) {
    GameObject* object = Child(path);
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        // Child has already warned about a missing object, so this warning is kept for an object
        // without a text, and each failure is logged once.
        if (object) Debug::LogWarning(Concat("MenuManager: \"", path, "\" has no text"));
        return;
    }
    label->SetText(text);
}

// ---- scene changes -------------------------------------------------------------------------------

bool MenuManager::TryLoad(const std::string& scene) {
    // Turns a scene load error into a warning and false, so that callers can release the pending
    // flag or take the loading screen away. Other exceptions pass through.
    try {
        engine::SceneManager::LoadScene(scene);
        return true;
    } catch (const engine::SceneLoadError& e) {
        Debug::LogWarning(Concat("Can't load scene: ", e.what()));
        return false;
    }
}

void MenuManager::LoadScene(const std::string& name) {
    if (name.empty()) {
        Debug::LogWarning("Can't load scene: Level name to set");
        return;
    }
    // Going back from character selection shows no loading screen, so the main scene must not play
    // its departing half.
    if (name == "MainScene" && OpenScene() == "CharacterSelect") GlobalVariables::SetPlayLoadingDepart(false);
    TryLoad(name);
}

void MenuManager::LoadSceneAsync(const std::string& name) {
    if (name.empty()) {
        Debug::LogWarning("Can't load scene: Level name to set");
        return;
    }
    // Catches only what the call itself throws while starting the load.
    try {
        engine::SceneManager::LoadSceneAsync(name);
    } catch (const engine::SceneLoadError& e) {
        Debug::LogWarning(Concat("Can't load scene: ", e.what()));
    }
}

void MenuManager::OpenLevelScene(const std::string& name) { TryLoad(name); }

// Claims the single place for a delayed scene change: the first request wins and later ones are
// refused with a warning. A caller that got true must clear the flag if its load fails, or no
// further change can begin.
bool MenuManager::BeginSceneChange(std::string_view scene) {
    if (sceneChangePending_) {
        Debug::LogWarning(Concat("MenuManager: a scene change is under way; \"", scene, "\" is not loaded"));
        return false;
    }
    sceneChangePending_ = true;
    return true;
}

void MenuManager::LoadSceneWithLoading(const std::string& name) {
    // Checked before the flag is claimed, so a missing holder does not block later changes.
    if (!loadingHolder) {
        Debug::LogWarning(Concat("MenuManager: no loading holder; \"", name, "\" is not loaded"));
        return;
    }
    if (BeginSceneChange(name)) StartRoutine(LoadingScreenChange(name));
}

// The scene name is taken by value because the routine uses it after its waits, when the caller's
// string may be gone.
engine::Routine MenuManager::LoadingScreenChange(std::string scene) {
    // Character selection waits 0.1 s longer in all: 2.1 s from the call to the load instead of
    // 2.0 s.
    if (scene == "CharacterSelect") co_await engine::Wait(0.1);
    if (engine::CanvasGroup* group = LoadingGroup()) group->blocksRaycasts = true;
    PlayLoadingState("LoadingArriving");
    co_await engine::Wait(2.0);
    // On success the flag stays set, which refuses further changes until OnDisable clears it.
    if (TryLoad(scene)) co_return;
    // Nothing arrives to lift the loading screen, so it goes away here.
    sceneChangePending_ = false;
    PlayLoadingState("LoadingDeparting");
    if (engine::CanvasGroup* group = LoadingGroup()) group->blocksRaycasts = false;
}

// Looks the group up at each call and may return null, so callers check the result before use.
engine::CanvasGroup* MenuManager::LoadingGroup() const {
    auto* group = loadingHolder ? loadingHolder->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) Debug::LogWarning("MenuManager: the loading holder has no panel group");
    return group;
}

void MenuManager::PlayLoadingState(const char* state) {
    engine::Transform* holder = loadingHolder ? loadingHolder->transform() : nullptr;
    // The animator sits on the holder's first child, while the group that blocks input sits on the
    // holder itself; the child order in the scene therefore matters.
    auto* animator = holder && holder->childCount() > 0
                         ? holder->GetChild(0)->gameObject()->GetComponent<engine::Animator>()
                         : nullptr;
    if (!animator) {
        Debug::LogWarning(Concat("MenuManager: the loading holder has no animated first child for ", state));
        return;
    }
    // Layer 0 at time 0: the state starts from its beginning even if it was playing already.
    animator->Play(state, 0, 0.0f);
}

void MenuManager::LoadSceneWithTransition(const std::string& scene) { LoadSceneWithTransition(scene, 2.0f); }

void MenuManager::LoadSceneWithTransition(const std::string& scene, float delay) { CurtainChange(scene, delay, false); }

void MenuManager::LoadSceneWithNextInterstitial(const std::string& scene) {
    LoadSceneWithTransitionAndInterstitial(scene, 2.0f);
}

void MenuManager::LoadSceneWithTransitionAndInterstitial(const std::string& scene, float delay) {
    CurtainChange(scene, delay, true);
}

// Common path of the four curtain methods: claim the change, play the curtain, and load the scene
// after the delay. A missing curtain is only logged, and the load still takes place.
void MenuManager::CurtainChange(const std::string& scene, float delay, bool withInterstitial) {
    if (!BeginSceneChange(scene)) return;
    PlayTransitionNoLoadScene();
    // The name is captured by value, since the reference does not outlive this call.
    Timer::Schedule(this, delay, [this, scene, withInterstitial] {
        if (withInterstitial) {
            // Asked for right before the load. Without an AdsManager the scene change goes on
            // regardless.
            if (AdsManager* ads = AdsManager::Instance())
                ads->ShowInterstitial();
            else
                Debug::LogWarning("MenuManager: no AdsManager, so no interstitial");
        }
        if (!TryLoad(scene)) sceneChangePending_ = false;
    });
}

bool MenuManager::FindTransition() {
    // The search runs only while no curtain is held; a curtain already assigned is kept.
    if (!transition) transition = GameObject::Find("Transition");
    return bool(transition);
}

void MenuManager::PlayTransitionNoLoadScene() {
    if (!FindTransition()) {
        Debug::LogWarning("MenuManager: no curtain \"Transition\" in the scene");
        return;
    }
    engine::Transform* curtain = transition->transform();
    // MapScene switches the drawing of the curtain and its logo off on the first visit, so both
    // are switched back on before the animation starts.
    SetSpriteDrawing(transition.get(), true, "Transition");
    SetSpriteDrawing(curtain->childCount() > 0 ? curtain->GetChild(0)->gameObject() : nullptr, true,
                     "Transition's first child");
    if (auto* animator = transition->GetComponent<engine::Animator>())
        animator->SetTrigger("arrive");
    else
        Debug::LogWarning("MenuManager: the curtain \"Transition\" has no animator");
}

void MenuManager::HomeButtonPressed() {
    // Set before the load so that the next scene's manager finds it in Awake. Outside "Level" the
    // flag is still set, but no scene is loaded.
    GlobalVariables::SetPlayLoadingDepart(true);
    Debug::Log("We call interstitial: Home");
    if (OpenScene() == "Level") LoadSceneWithLoading("MainScene");
}

void MenuManager::GoToNextPatient() {
    GlobalVariables::SetPlayLoadingDepart(true);
    if (OpenScene() == "Level") LoadSceneWithLoading("CharacterSelect");
}

void MenuManager::PlayButtonPressed() {
    // This change plays no arriving animation, so the next scene must not play the departing one.
    // Input is blocked to keep further taps from the menu while the scene loads.
    GlobalVariables::SetPlayLoadingDepart(false);
    if (engine::CanvasGroup* group = LoadingGroup()) group->blocksRaycasts = true;
    TryLoad("CharacterSelect");
}

// ---- other ---------------------------------------------------------------------------------------

void MenuManager::ToggleSound() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) {
        Debug::LogWarning("MenuManager: no SoundManager to toggle the sound");
        return;
    }
    // The result is the new state, and the icon marks sound off, hence the negation.
    const bool on = sound->ToggleSound();
    if (GameObject* icon = Child(kSoundOffIcon)) icon->SetActive(!on);
}

void MenuManager::OpenPPLink() {
    AdsManager* ads = AdsManager::Instance();
    // One warning tells the two causes apart: no manager, or a manager whose link is empty.
    if (!ads || ads->privacyPolicyLink.empty()) {
        Debug::LogWarning(ads ? "MenuManager: the privacy-policy link is empty"
                              : "MenuManager: no AdsManager with a privacy-policy link");
        return;
    }
    engine::Application::OpenURL(ads->privacyPolicyLink);
}

void MenuManager::PlayButtonClickSound() {}

// ---- helpers -------------------------------------------------------------------------------------

GameObject* MenuManager::Child(std::string_view path, bool required) const {
    // With required set to false a missing object gives null without a warning, for callers that
    // have a fallback or can do without it.
    engine::Transform* found = transform()->Find(path);
    if (!found && required) Debug::LogWarning(Concat("MenuManager: no \"", path, "\" below \"", name(), "\""));
    return found ? found->gameObject() : nullptr;
}

// Returns null both for no object and for an object without a Menu, but warns only in the second
// case, where the object's name can be given.
Menu* MenuManager::MenuOf(GameObject* object, std::string_view operation) {
    Menu* menu = object ? object->GetComponent<Menu>() : nullptr;
    if (!menu && object) Debug::LogWarning(Concat(operation, ": \"", object->name, "\" has no Menu"));
    return menu;
}

void MenuManager::RegisterMethods(engine::MethodRegistrar<MenuManager>& m) {
    using Self = MenuManager;
    // The strings are the names by which these methods are called, so they must stay as they are
    // when a method is renamed. LoadSceneWithTransition has two overloads, and the cast picks the
    // one that takes just the scene name.
    m.Add("ShowMenu", &Self::ShowMenu)
        .Add("CloseMenu", &Self::CloseMenu)
        .Add("EnableObject", &Self::EnableObject)
        .Add("DisableObject", &Self::DisableObject)
        .Add("ShowPopUpMenu", &Self::ShowPopUpMenu)
        .Add("JustShowPopUpMenu", &Self::JustShowPopUpMenu)
        .Add("ClosePopUpMenu", &Self::ClosePopUpMenu)
        .Add("ShowPopUpMessageTitleText", &Self::ShowPopUpMessageTitleText)
        .Add("ShowPopUpMessageCustomMessageText", &Self::ShowPopUpMessageCustomMessageText)
        .Add("ShowPopUpDialogTitleText", &Self::ShowPopUpDialogTitleText)
        .Add("ShowPopUpDialogCustomMessageText", &Self::ShowPopUpDialogCustomMessageText)
        .Add("ShowMessage", &Self::ShowMessage)
        .Add("LoadScene", &Self::LoadScene)
        .Add("LoadSceneAsync", &Self::LoadSceneAsync)
        .Add("OpenLevelScene", &Self::OpenLevelScene)
        .Add("LoadSceneWithLoading", &Self::LoadSceneWithLoading)
        .Add("LoadSceneWithTransition", static_cast<void (Self::*)(const std::string&)>(&Self::LoadSceneWithTransition))
        .Add("LoadSceneWithNextInterstitial", &Self::LoadSceneWithNextInterstitial)
        .Add("PlayTransitionNoLoadScene", &Self::PlayTransitionNoLoadScene)
        .Add("HomeButtonPressed", &Self::HomeButtonPressed)
        .Add("GoToNextPatient", &Self::GoToNextPatient)
        .Add("PlayButtonPressed", &Self::PlayButtonPressed)
        .Add("ToggleSound", &Self::ToggleSound)
        .Add("OpenPPLink", &Self::OpenPPLink)
        .Add("PlayButtonClickSound", &Self::PlayButtonClickSound);
}

}  // namespace shell
