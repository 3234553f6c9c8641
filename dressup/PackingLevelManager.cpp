/*
 * Counts packed items and ends the packing level. Each placed item calls ItemFound, which stops
 * the tutorial and, when the count reaches numberOfItems, schedules AllItemsFound to open the done
 * pop-up. PackingFinished then loads the next scene.
 */
#include "dressup/PackingLevelManager.h"

#include "dressup/SoundManagerPackingAndDressUp.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"
#include "shell/TutorialController.h"

namespace dressup {

void PackingLevelManager::Awake() { shell::GlobalVariables::FixPortrait(); }

void PackingLevelManager::Start() {
    canvas = engine::GameObject::Find("Canvas");
    // Depends on the canvas found just before; without it the level still counts, but can neither
    // show the pop-up nor leave.
    menuManager = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    itemsInPlace = 0;
    if (tutorialController)
        tutorialController->DragItemToTarget(0, kTutorialDelay);
    else
        engine::Debug::LogWarning("PackingLevelManager: no tutorial controller; no hand is shown");
}

void PackingLevelManager::ItemFound() {
    itemsInPlace += 1;
    // Equality makes the pop-up come once: with 6 items, the sixth call schedules it and a seventh
    // would not. With numberOfItems at 0 it never comes.
    if (itemsInPlace == numberOfItems) Invoke("AllItemsFound", kDonePopUpDelay);
    if (tutorialController) tutorialController->StopTutorial();
    if (SoundManagerPackingAndDressUp* sound = SoundManagerPackingAndDressUp::Instance()) sound->Play_ItemInPlace();
}

void PackingLevelManager::AllItemsFound() {
    engine::Transform* popUp = canvas ? canvas->transform()->Find(kDonePopUp) : nullptr;
    if (menuManager && popUp)
        menuManager->ShowPopUpMenu(popUp->gameObject());
    else
        engine::Debug::LogWarning(engine::Concat("PackingLevelManager: no \"Canvas/", kDonePopUp, "\" to show"));
    // Plays even when the pop-up could not be shown.
    if (SoundManagerPackingAndDressUp* sound = SoundManagerPackingAndDressUp::Instance()) sound->Play_LevelFinished();
}

void PackingLevelManager::PackingFinished() {
    if (menuManager)
        menuManager->LoadSceneWithTransition("DressUpBoy");
    else
        engine::Debug::LogWarning("PackingLevelManager: no MenuManager on \"Canvas\"");
}

void PackingLevelManager::RegisterMethods(engine::MethodRegistrar<PackingLevelManager>& m) {
    // ItemFound starts AllItemsFound by this name, so the two strings must stay equal.
    m.Add("ItemFound", &PackingLevelManager::ItemFound)
        .Add("AllItemsFound", &PackingLevelManager::AllItemsFound)
        .Add("PackingFinished", &PackingLevelManager::PackingFinished);
}

}  // namespace dressup
