#include "buswash/Shears.h"

#include "buswash/Branch.h"
#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Time.h"

namespace buswash {

void Shears::Update() {
    if (!bEnableDrag || !bDrag) return;
    engine::Vector3 goal = PointerWorldPosition(kDragDepth) - offPos;
    goal.z = transform()->position().z;
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(MoveLimits().Clamp(at + (goal - at) * (engine::Time::deltaTime() * 5)));
}

void Shears::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other); }
void Shears::OnTriggerStay2D(engine::Collider2D& other) { Touch(other); }

void Shears::Touch(engine::Collider2D& other) {
    if (!bEnableCut || !bDrag) return;
    // Only branches are cut; anything else touching the shears is left alone.
    if (!other.gameObject()->GetComponent<Branch>()) return;
    CarWashSoundManager::Play(&CarWashSoundManager::Shears);
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    if (anim) anim->SetTrigger("Cut");
    bEnableDrag = false;
    StartRoutine("CutBranch", CutBranch(engine::Ref<engine::GameObject>(other.gameObject())));
}

engine::Routine Shears::CutBranch(engine::Ref<engine::GameObject> branch) {
    bEnableCut = false;
    cutting_ = branch;
    const engine::Vector3 from = transform()->position();
    engine::Vector3 to = branch->transform()->position() - offPos2;
    to.z = from.z;
    if (auto* collider = branch->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // Eleven placements, a tenth of the way each.
    for (int tenths = 0; tenths <= 10; ++tenths) {
        transform()->SetPosition(from + (to - from) * (tenths / 10.0f));
        co_await engine::FixedStep();
    }
    co_await engine::Wait(0.2f);
    CarWashSoundManager::Stop(&CarWashSoundManager::Shears);
    CarWashSoundManager::Play(&CarWashSoundManager::Shears);
    cutting_ = {};
    if (branch) {
        if (auto* falling = branch->GetComponent<Branch>()) falling->bCut = true;
        RemoveFromList(BranchesToCut, branch->name);
    }
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarBranch();
    co_await engine::Wait(0.3f);
    bEnableDrag = true;
    bEnableCut = true;
}

void Shears::OnDisable() {
    // Switched off mid-cut: the branch that had not given its star yet stays on and can be cut again.
    if (cutting_)
        if (auto* collider = cutting_->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    cutting_ = {};
    bEnableDrag = true;
    bEnableCut = true;
    bDrag = false;
}

}  // namespace buswash
