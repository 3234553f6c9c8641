/*
 * Plays the opening of the art school scene as one coroutine, started in Start, and shows the
 * finish button on the first paint notice. Painting code reaches the manager through a hook
 * installed in Awake, which looks the manager up in Instance at each call. Missing scene objects
 * are logged or skipped, so the introduction still runs to its end.
 */
#include "artschool/ArtSchoolGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "paint/ArtSchoolHooks.h"
#include "shell/GlobalVariables.h"

namespace artschool {

using engine::Debug;

void ArtSchoolGameManager::RegisterMethods(engine::MethodRegistrar<ArtSchoolGameManager>& m) {
    m.Add("Painted", &ArtSchoolGameManager::Painted);
}

void ArtSchoolGameManager::Awake() {
    // A manager already stored keeps its place. The hook captures nothing and tests Instance when
    // called, so a notice that arrives with no manager does nothing.
    if (!Instance.get()) Instance = engine::Ref<ArtSchoolGameManager>(this);
    paint::ArtSchoolHooks::painted = [] {
        if (ArtSchoolGameManager* manager = Instance.get().get()) manager->Painted();
    };
    FixPortrait();
}

void ArtSchoolGameManager::FixPortrait() { shell::GlobalVariables::FixPortrait(); }

void ArtSchoolGameManager::Start() { StartRoutine("Introduction", Introduction()); }

void ArtSchoolGameManager::Painted() {
    if (finishButton) finishButton->SetActive(true);
}

void ArtSchoolGameManager::PlayTeacher(const char* state, const char* innerState) const {
    if (!teacher) {
        Debug::LogWarning("ArtSchoolGameManager: no teacher to introduce the colouring book");
        return;
    }
    if (auto* animator = teacher->GetComponent<engine::Animator>()) animator->Play(state);
    if (!innerState) return;
    engine::Transform* inner = teacher->transform()->Find(kTeacherInner);
    // A missing inner object leaves animator null, and only the inner animation is skipped.
    if (auto* animator = inner ? inner->gameObject()->GetComponent<engine::Animator>() : nullptr)
        animator->Play(innerState);
}

engine::Routine ArtSchoolGameManager::Introduction() {
    paintMenu = engine::GameObject::Find(kPaintMenuPath);
    co_await engine::Wait(0.5f);
    PlayTeacher("ShowStewardess", "CharacterIdle_Pointing");
    co_await engine::Wait(3);
    PlayTeacher("HideStewardess", nullptr);
    co_await engine::Wait(1);

    engine::CanvasGroup* group = paintMenu ? paintMenu->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        Debug::LogWarning(engine::Concat("ArtSchoolGameManager: no panel group on \"", kPaintMenuPath,
                                         "\"; the menu is not faded in"));
    } else {
        // Starting at 0.01 and adding 0.01 after each 0.01 second wait, the fade needs about 99
        // steps, roughly a second or more of game time.
        group->alpha = kOpacityStep;
        while (group->alpha < 1) {
            co_await engine::Wait(kOpacityStep);
            // group is a plain pointer into the menu, so the menu must be tested after each wait
            // before group is touched again.
            if (!paintMenu) break;
            group->alpha += kOpacityStep;
        }
        // Repeated float addition may end slightly above 1, so the final opacity is set exactly.
        if (paintMenu) group->alpha = 1;
    }
    // Reached with or without a fade, so a missing menu does not leave the block object active.
    if (block) block->SetActive(false);
}

}  // namespace artschool
