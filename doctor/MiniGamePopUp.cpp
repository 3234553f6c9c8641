/*
 * Connects a finished mini-game pop-up to the scene around it, turning a missing object or
 * component into a warning or a zero instead of a null access.
 */
#include "doctor/MiniGamePopUp.h"

#include "doctor/ItemGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "shell/MenuManager.h"

namespace doctor::minigame {

using engine::Debug;
using engine::GameObject;

void ClosePopUp(GameObject* popUp) {
    GameObject* canvas = GameObject::Find("Canvas");
    // A scene without "Canvas" and a "Canvas" without a MenuManager both give null here, so one
    // warning covers both cases.
    shell::MenuManager* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    if (!menus) {
        Debug::LogWarning("No MenuManager on \"Canvas\" to close the mini-game pop-up");
        return;
    }
    menus->ClosePopUpMenu(popUp);
}

void ReportFinished(GameObject* popUp) {
    // A null pop-up takes the same path as one without an ItemGame and is logged under the name
    // "?".
    ItemGame* game = popUp ? popUp->GetComponent<ItemGame>() : nullptr;
    if (!game) {
        Debug::LogWarning(engine::Concat("The mini-game pop-up ", popUp ? popUp->name : std::string("?"),
                                         " has no ItemGame to report its end to"));
        return;
    }
    game->GameFinished();
}

float CurrentStateLength(const engine::Animator* animator, int layer) {
    return animator ? animator->GetCurrentAnimatorStateInfo(layer).length : 0.0f;
}

}  // namespace doctor::minigame
