/*
 * Switches drag scripts on and off for groups of instruments: the children of a holder, an
 * instrument's siblings, the level's outer items, or the last two together. The group functions
 * all come down to EnableDragOf and DisableDragOf, which pass over null objects and objects
 * without an ItemDragScript. No state is kept here; the result lives in the scripts themselves.
 */
#include "doctor/InstrumentMovement.h"

#include "doctor/ItemDragScript.h"
#include "doctor/LevelManager.h"
#include "doctor/VideoItem.h"
#include "engine/core/GameObject.h"

namespace doctor {

bool EnableDragOf(engine::GameObject* object, LockedTools locked) {
    auto* drag = object ? object->GetComponent<ItemDragScript>() : nullptr;
    if (!drag) return false;
    // A locked tool is told by its VideoItem and is left as it was, not switched off.
    if (locked == LockedTools::StayOff && object->GetComponent<VideoItem>()) return false;
    drag->SetEnabled(true);
    // Lets the script's Update glide the object home if it was left elsewhere.
    drag->returningToStartPosition = true;
    return true;
}

namespace {
void DisableDragOf(engine::GameObject* object) {
    if (auto* drag = object ? object->GetComponent<ItemDragScript>() : nullptr) drag->SetEnabled(false);
}
}  // namespace

void EnableChildDrags(const engine::GameObject* holder, LockedTools locked) {
    if (!holder) return;
    for (engine::Transform* child : holder->transform()->children()) EnableDragOf(child->gameObject(), locked);
}

void DisableChildDrags(const engine::GameObject* holder) {
    if (!holder) return;
    for (engine::Transform* child : holder->transform()->children()) DisableDragOf(child->gameObject());
}

// The parent's children include the instrument itself, so it is switched along with its siblings.
void EnableSiblingDrags(const engine::Transform& instrument, LockedTools locked) {
    if (instrument.parent()) EnableChildDrags(instrument.parent()->gameObject(), locked);
}

void DisableSiblingDrags(const engine::Transform& instrument) {
    if (instrument.parent()) DisableChildDrags(instrument.parent()->gameObject());
}

void EnableOuterDrags() {
    if (LevelManager* controller = LevelManager::Instance())
        for (const auto& item : controller->outerItems) EnableDragOf(item.get());
}

void DisableOuterDrags() {
    if (LevelManager* controller = LevelManager::Instance())
        for (const auto& item : controller->outerItems) DisableDragOf(item.get());
}

void EnableAllDrags(const engine::Transform& instrument, LockedTools locked) {
    EnableSiblingDrags(instrument, locked);
    // Outer items take the default MoveToo, so the locked argument governs the siblings alone.
    EnableOuterDrags();
}

void DisableAllDrags(const engine::Transform& instrument) {
    DisableSiblingDrags(instrument);
    DisableOuterDrags();
}

// The routine holds a reference across the wait, so the transform must outlive it.
engine::Routine DisableAllDragsAfter(const engine::Transform& instrument, float seconds) {
    co_await engine::Wait(seconds);
    DisableAllDrags(instrument);
}

}  // namespace doctor
