/*
 * Moves one loose piece of the bone puzzle and decides when it is placed. Pressing a part turns
 * its box collider on, contact with a slot of the same boneIndex starts GlideInto, and letting go
 * without a match starts Return. The flags boneMatched, matching_ and holdingThisPart decide which
 * of these may run, so the two movement routines do not pull on the position at the same time. A
 * completed glide reports to BonePuzzleManager, which counts it.
 */
#include "doctor/BonePartScript.h"

#include "doctor/BonePuzzleManager.h"
#include "doctor/ItemDragScript.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "kitchen/PotionScript.h"

namespace doctor {

ItemDragScript* BonePartScript::Drag() const { return GetComponent<ItemDragScript>(); }

void BonePartScript::SetBoxCollider(bool on) {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void BonePartScript::Start() {
    boneMatched = false;
    // Return and ResetPart both aim for this point. It is a local position, so it stays valid when
    // the parent moves.
    startPosition = transform()->localPosition();
}

void BonePartScript::OnEnable() {
    if (ItemDragScript* drag = Drag()) drag->originalScale = transform()->localScale();
}

void BonePartScript::ResetPart(float draggingSpeed) {
    // Routines stop before the flags are cleared; a glide still running would otherwise go on
    // pulling the part to its slot and mark it matched after the reset.
    StopAllRoutines();
    matching_ = false;
    boneMatched = false;
    holdingThisPart = false;
    transform()->SetLocalPosition(startPosition);
    if (ItemDragScript* drag = Drag()) {
        // GlideInto switches dragging off, so a part stopped halfway into its slot needs it
        // switched on again here.
        drag->SetEnabled(true);
        drag->draggingSpeed = draggingSpeed;
    }
}

void BonePartScript::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!part || boneMatched || matching_) return;
    holdingThisPart = true;
    // A part caught on its way home must stop returning, or Return would keep pulling it away from
    // the finger.
    StopRoutine("Return");
    SetBoxCollider(true);
}

void BonePartScript::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // A part gliding into its slot is no longer the player's: its release starts no return.
    if (!part || boneMatched || matching_) return;
    // Must be cleared before ReturnToStartPosition, which does nothing while the part counts as
    // held.
    holdingThisPart = false;
    SetBoxCollider(false);
    ReturnToStartPosition();
}

// A part in its slot, gliding into it or in the child's hand stays there.
void BonePartScript::ReturnToStartPosition() {
    if (boneMatched || matching_ || holdingThisPart) return;
    StartRoutine("Return", Return());
}

engine::Routine BonePartScript::Return() {
    BonePuzzleManager* puzzle = BonePuzzleManager::Instance();
    const float speed = puzzle ? puzzle->bonePartsReturningSpeed : 0;
    // A screen that reports no density counts as 96 dpi, so parts always come back.
    const float step = speed * kitchen::PotionScript::DensityFactor(engine::Screen::dpi());
    while (engine::Vector3::Distance(transform()->localPosition(), startPosition) >= kReturnedDistance) {
        transform()->SetLocalPosition(engine::Vector3::MoveTowards(transform()->localPosition(), startPosition, step));
        co_await engine::Wait(kReturnStep);
    }
    // The loop may end up to kReturnedDistance short of the start, so the last bit is set exactly.
    transform()->SetLocalPosition(startPosition);
}

void BonePartScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!part || boneMatched || matching_) return;
    auto* slot = other.gameObject()->GetComponent<BonePartScript>();
    // Two loose parts with the same index do not match each other: the other object must be a
    // slot. Contact is enough, so the glide can begin while the finger is still down.
    if (!slot || slot->part || slot->boneIndex != boneIndex) return;
    // Set before the routine starts, so a second contact or the coming release finds the part
    // already taken.
    matching_ = true;
    StopRoutine("Return");
    StartRoutine("GlideInto", GlideInto(engine::Ref<BonePartScript>(slot)));
}

engine::Routine BonePartScript::GlideInto(engine::Ref<BonePartScript> slot) {
    if (ItemDragScript* drag = Drag()) drag->SetEnabled(false);
    // Depth is left out of the glide: a part and a slot at different z would otherwise never come
    // within kMatchedDistance.
    const auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, v.y, 0}; };
    while (slot && engine::Vector3::Distance(flat(transform()->localPosition()),
                                             flat(slot->transform()->localPosition())) > kMatchedDistance) {
        // Each step covers a share of the remaining way, so the glide slows down near the slot. A
        // deltaTime of 0.02 gives 0.02 * 15 = 0.3, and a gap of 10 shrinks to 7, then 4.9.
        transform()->SetLocalPosition(engine::Vector3::Lerp(flat(transform()->localPosition()),
                                                            flat(slot->transform()->localPosition()),
                                                            engine::Time::deltaTime() * kMatchBlend));
        co_await engine::Wait(kMatchStep);
    }
    if (!slot) co_return;
    // Closes the last gap and also takes over the slot's z, which the glide had held at 0.
    transform()->SetLocalPosition(slot->transform()->localPosition());
    boneMatched = true;
    matching_ = false;
    holdingThisPart = false;
    if (ItemDragScript* drag = Drag()) {
        drag->draggingSpeed = 0;
        drag->scaleWhenGrabbed = false;
    }
    SetBoxCollider(false);
    SoundManagerEyeExamination::PlaySound("BoneMatchedSound");
    if (auto* animator = slot->GetComponent<engine::Animator>()) animator->Play("BonesSuccess");
    if (BonePuzzleManager* puzzle = BonePuzzleManager::Instance()) puzzle->UpdateProgressBar(boneIndex);
}

void BonePartScript::RegisterMethods(engine::MethodRegistrar<BonePartScript>& m) {
    // The string is the name under which the method can be called, so it has to change together
    // with its callers.
    m.Add("ReturnToStartPosition", &BonePartScript::ReturnToStartPosition);
}

}  // namespace doctor
