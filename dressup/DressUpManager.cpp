/*
 * Leads a dress-up scene through its two characters and then on to the next scene. DressUpFinished
 * is the single entry point: its first call starts the curtain and schedules SwitchCharacters, and
 * a call after the switch loads the next scene. The static firstCharacterFinished is shared with
 * DressUpLogic, which derives its storage keys from it, so it has to be set before the second
 * character loads its choices.
 */
#include "dressup/DressUpManager.h"

#include "dressup/DressUpLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "shell/AdsManager.h"
#include "shell/MenuManager.h"
#include "shell/Timer.h"

namespace dressup {

namespace {

// Paths below the canvas, and the method that opens the panel a character begins with.
struct Characters {
    const char* first;
    const char* second;
    void (DressUpLogic::*opener)();
};

constexpr Characters kBoys{"Gameplay/AnimationHolder/CharacterBoy", "Gameplay/AnimationHolder/CharacterBoy2",
                           &DressUpLogic::ShowShirts};
constexpr Characters kGirls{"Gameplay/AnimationHolder/CharacterGirl", "Gameplay/AnimationHolder/CharacterGirl2",
                            &DressUpLogic::ShowDresses};

// Tests for the boys' name where DressUpLogic tests for the girls', so the two agree on just these
// two exact scene names.
bool InBoyScene() { return engine::SceneManager::GetActiveScene().name == "DressUpBoy"; }

}  // namespace

void DressUpManager::Start() {
    // A static outlives the scene: without this reset the girl scene would begin on the second
    // character's keys.
    firstCharacterFinished = false;
    canvas = engine::GameObject::Find("Canvas");
    if (shell::AdsManager* ads = shell::AdsManager::Instance())
        ads->IsVideoRewardAvailable();
    else
        engine::Debug::LogWarning("DressUpManager: no AdsManager; locked clothes cannot be offered");
}

void DressUpManager::DressUpFinished() {
    if (switching_) return;
    auto* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    if (!menus) {
        engine::Debug::LogWarning("DressUpManager: no MenuManager on \"Canvas\"");
        return;
    }
    if (!firstCharacterFinished) {
        firstCharacterFinished = true;
        switching_ = true;
        menus->PlayTransitionNoLoadScene();
        // Counted from the first press, the characters change at 1.5 s and the second one's
        // opening panel arrives at 2.5 s.
        shell::Timer::Schedule(this, kSwitchDelay, [this] { SwitchCharacters(); });
    } else if (InBoyScene()) {
        menus->LoadSceneWithTransition("DressUpGirl");
    } else {
        menus->LoadSceneWithNextInterstitial("MapScene");
    }
}

void DressUpManager::SwitchCharacters() {
    // Cleared before the lookups, so a failed switch does not leave the finish button dead: the
    // next press moves on to the next scene.
    switching_ = false;
    const Characters& characters = InBoyScene() ? kBoys : kGirls;
    engine::Transform* first = canvas ? canvas->transform()->Find(characters.first) : nullptr;
    engine::Transform* second = canvas ? canvas->transform()->Find(characters.second) : nullptr;
    auto* firstLogic = first ? first->gameObject()->GetComponent<DressUpLogic>() : nullptr;
    auto* secondLogic = second ? second->gameObject()->GetComponent<DressUpLogic>() : nullptr;
    if (!firstLogic || !secondLogic) {
        engine::Debug::LogWarning(engine::Concat("DressUpManager: no characters \"Canvas/", characters.first,
                                                 "\" and \"Canvas/", characters.second, "\" with their DressUpLogic"));
        return;
    }
    firstLogic->HideAllCategories();
    first->gameObject()->SetActive(false);
    (firstLogic->*characters.opener)();
    second->gameObject()->SetActive(true);
    // The character may be gone within the delay, hence the Ref. `characters` can be captured by
    // reference because it names a namespace constant.
    shell::Timer::Schedule(this, kOpenerDelay, [logic = engine::Ref<DressUpLogic>(secondLogic), &characters] {
        if (logic) (logic.get()->*characters.opener)();
    });
    // The flag is already set, so this reads the second character's keys.
    secondLogic->LoadChoices();
}

void DressUpManager::RegisterMethods(engine::MethodRegistrar<DressUpManager>& m) {
    m.Add("DressUpFinished", &DressUpManager::DressUpFinished);
}

}  // namespace dressup
