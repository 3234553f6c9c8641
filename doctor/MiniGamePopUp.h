#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// What the mini-game pop-ups of the doctor and the eye examination share.
namespace doctor::minigame {

// Closes the pop-up through the MenuManager on "Canvas"; a scene without one is logged.
void ClosePopUp(engine::GameObject* popUp);
// Reports the end of the game to the pop-up's ItemGame; a pop-up without one is logged.
void ReportFinished(engine::GameObject* popUp);
// Seconds one pass of the animator's current state on `layer` takes; 0 without an animator.
float CurrentStateLength(const engine::Animator* animator, int layer = 0);

}  // namespace doctor::minigame
