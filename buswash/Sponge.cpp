#include "buswash/Sponge.h"

#include "buswash/CarWashSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace buswash {

void Sponge::Awake() { anim = gameObject()->GetComponent<engine::Animator>(); }

void Sponge::OnDragStarted() {
    if (anim) anim->SetBool("clean", true);
    CarWashSoundManager::Play(&CarWashSoundManager::Sponge);
}

void Sponge::OnMoved() {
    const engine::Vector3 at = transform()->position();
    transform()->SetEulerAngles({0, 0, (at.y - 2) * 15 + at.x * 5});
}

void Sponge::OnDragEnded() {
    if (anim) anim->SetBool("clean", false);
    CarWashSoundManager::Stop(&CarWashSoundManager::Sponge);
}

void Sponge::OnDisable() { bDrag = false; }

}  // namespace buswash
