/*
 * Decides what happens when a dragged item meets a place in the suitcase. A place with the item's
 * own tag takes it at once, while it is still being dragged: the item is attached, the suitcase
 * and the level count advance, and both colliders are switched off. Other trigger places are
 * remembered between enter and exit, and EndDragMethod uses them to tell a wrong drop.
 */
#include "dressup/PackingItem.h"

#include <algorithm>

#include "dressup/PackingLevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace dressup {

void PackingItem::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* place = other.gameObject();
    if (place->tag != gameObject()->tag) {
        // Colliders that are not triggers are no places and are ignored.
        if (other.isTrigger()) wrongPlaces_.emplace_back(&other);
        return;
    }
    engine::Transform* anchor = place->transform()->childCount() > 0 ? place->transform()->GetChild(0) : nullptr;
    if (!anchor) {
        engine::Debug::LogWarning(
            engine::Concat("PackingItem ", name(), ": the place ", place->name, " has no anchor; the item sits on it"));
        anchor = place->transform();
    }
    // The zero position is relative to the parent, so the item must be attached first to land
    // exactly on the anchor.
    transform()->SetParent(anchor);
    transform()->SetLocalPosition({0, 0, 0});
    AdvanceSuitcase(place->transform());
    if (engine::GameObject* manager = engine::GameObject::Find(kLevelManagerObject)) {
        if (auto* level = manager->GetComponent<PackingLevelManager>()) level->ItemFound();
    } else {
        engine::Debug::LogWarning(engine::Concat("PackingItem: no \"", kLevelManagerObject, "\" in the scene"));
    }
    if (check) check->SetActive(true);
    // With either collider left on, the same pair could meet again and count the item twice.
    other.SetEnabled(false);
    if (auto* own = gameObject()->GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    // A placed item is done: nothing (a late drop, the application pausing) may take it off its place.
    isDragable = false;
    SetEnabled(false);
}

void PackingItem::OnTriggerExit2D(engine::Collider2D& other) {
    std::erase_if(wrongPlaces_, [&](const engine::Ref<engine::Collider2D>& place) { return place.get() == &other; });
}

void PackingItem::EndDragMethod() {
    // Places filled meanwhile have their collider switched off, and destroyed ones leave an empty
    // Ref. Neither counts as a wrong place.
    const bool overWrongPlace = std::any_of(wrongPlaces_.begin(), wrongPlaces_.end(),
                                            [](const auto& place) { return place && place->isActiveAndEnabled(); });
    if (overWrongPlace) droppedOnWrongPlace.Invoke();
}

void PackingItem::AdvanceSuitcase(engine::Transform* place) {
    engine::Transform* suitcase = place->parent();
    auto* animator = suitcase ? suitcase->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!animator || !animator->controller() || animator->controller()->FindParameter("Phase") < 0) {
        engine::Debug::LogWarning(engine::Concat("PackingItem ", name(),
                                                 ": the suitcase has no animation with \"Phase\"; it stays as it is"));
        return;
    }
    // If the phase reads 2, the item keeps 2 and the suitcase goes to 3.
    currentAnimPhase = animator->GetInteger("Phase");
    animator->SetInteger("Phase", currentAnimPhase + 1);
}

}  // namespace dressup
