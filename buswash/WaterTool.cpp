/*
 * Gives the hose tools their common handling: a press records the grip, dragging sets a clamped
 * target, and Update moves the tool towards it at a limited speed. Derived tools add their own
 * work through the press, move, release and switch-off hooks. Switching off hides the tool at once
 * and deactivates its object a frame later, where OnDisable ends the drag and rolls back
 * unfinished work.
 */
#include "buswash/WaterTool.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace buswash {

// The table is empty because the derived tools register their own named methods.
const engine::MethodTable& WaterTool::OwnMethods() {
    static const engine::MethodTable none;
    return none;
}

void WaterTool::CollectHosePieces(const char* tag) {
    // Clearing first keeps a repeated call from listing pieces twice.
    spritesCompressor.clear();
    for (engine::GameObject* piece : engine::GameObject::FindGameObjectsWithTag(tag))
        if (auto* sprite = piece->GetComponent<engine::SpriteRenderer>()) spritesCompressor.emplace_back(sprite);
}

void WaterTool::SetVisible(bool visible) {
    for (auto& piece : spritesCompressor)
        if (piece) piece->SetEnabled(visible);
}

bool WaterTool::HoseShown() const {
    for (const auto& piece : spritesCompressor)
        if (piece && piece->enabled()) return true;
    return false;
}

void WaterTool::Update() {
    if (!bDrag) return;
    const float dt = engine::Time::deltaTime();
    // A frame without elapsed time would make the speed below a division by zero.
    if (dt <= 0) return;
    const engine::Vector3 position = transform()->position();
    // The speed comes to 0.8 times the distance left. With the hose's limits of 5 and 9, a target
    // 10 units away gives 8, which is kept, while one 2 units away gives 1.6, which is raised to
    // 5.
    engine::Vector3 step = position + (destinationPos - position) * (dt * 0.8f) - position;
    const float length = step.magnitude();
    const float speed = length / dt;
    // Within 0.125 units of the target the tool rests. This also keeps a zero length out of the
    // divisions below.
    if (speed <= 0.1f) return;
    if (speed > maxSpeedOf()) step = step * (maxSpeedOf() * dt / length);
    if (speed < minSpeedOf()) step = step * (minSpeedOf() * dt / length);
    difVelocity = step;
    transform()->SetPosition(position + step);
}

void WaterTool::OnMouseDown() {
    if (!bEnableDrag) return;
    OnPress();
    bDrag = true;
    PauseHelp();
    // Remembers where the tool was gripped, so it does not jump to centre itself on the pointer.
    diffPos = transform()->position() - PointerWorldPosition(kWaterDepth);
    diffPos.z = 0;
    if (anim) anim->SetBool("clean", true);
}

void WaterTool::OnMouseDrag() {
    if (!bEnableDrag || !bDrag) return;
    destinationPos = MoveLimits().Clamp(PointerWorldPosition(kWaterDepth) + diffPos);
    OnMoved();
}

void WaterTool::OnMouseUp() {
    if (bEnableDrag && bDrag) {
        destinationPos = EndLimits().Clamp(PointerWorldPosition(kWaterDepth) + diffPos);
        ResumeHelp();
    }
    bDrag = false;
    // Runs outside the check, so the repeating calls and the sound from OnPress end even if
    // dragging was disabled during the press.
    OnRelease();
    if (anim) anim->SetBool("clean", false);
}

void WaterTool::Activate() {
    // A switch-off still waiting for its last frame would otherwise deactivate the tool just
    // brought out.
    StopRoutine("DeactivateWaterHose");
    bEnableDrag = true;
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
    SetVisible(true);
    if (auto* collider = gameObject()->GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(true);
}

void WaterTool::Deactivate() {
    engine::Transform* parent = transform()->parent();
    if (!gameObject()->activeInHierarchy() || (parent && !parent->gameObject()->activeInHierarchy())) return;
    StartRoutine("DeactivateWaterHose", DeactivateWaterHose());
}

engine::Routine WaterTool::DeactivateWaterHose() {
    OnSwitchedOff();
    if (anim) anim->SetBool("clean", false);
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    bEnableDrag = false;
    PauseHelp();
    SetVisible(false);
    transform()->SetPosition(RestPosition());
    // bDrag can still be true during the remaining frame; a target equal to the position keeps
    // Update from moving the tool away.
    destinationPos = RestPosition();
    co_await engine::NextFrame();
    gameObject()->SetActive(false);
}

void WaterTool::OnDisable() {
    bDrag = false;
    RollBackPieceInHand();
}

}  // namespace buswash
