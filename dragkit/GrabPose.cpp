/*
 * Stores an item's parent and pose, applies the flagged grab changes and writes the stored values
 * back. Remember must run before a restore, and one GrabPose holds the values of a single item.
 * Restore leaves the position alone; callers cover that distance by starting GlideToLocal
 * afterwards.
 */
#include "dragkit/GrabPose.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Time.h"
#include "engine/ui/RectTransform.h"

namespace dragkit {

namespace {
engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }
}  // namespace

void GrabPose::Remember(engine::Transform* item) {
    startParent_ = engine::Ref<engine::Transform>(item->parent());
    startLocalPosition_ = item->localPosition();
    startLocalScale_ = item->localScale();
    if (auto* rect = RectOf(item)) startSize_ = rect->sizeDelta();
    startRotation_ = item->rotation();
}

void GrabPose::Grab(engine::Transform* item, const GrabSettings& settings) const {
    if (settings.scale) item->SetLocalScale(settings.scaleVector);
    if (settings.resize)
        if (auto* rect = RectOf(item)) rect->SetSizeDelta(settings.resizeVector);
    if (settings.rotate) item->SetRotation(engine::Quaternion::Euler(settings.rotationVector));
    // Without a canvas object the item keeps its parent, but the changes above still apply.
    if (engine::GameObject* canvas = engine::GameObject::Find(kCanvasPath)) item->SetParent(canvas->transform(), true);
}

void GrabPose::ReturnToParent(engine::Transform* item) const {
    if (startParent_) item->SetParent(startParent_.get(), true);
}

void GrabPose::Restore(engine::Transform* item, const GrabSettings& settings) const {
    // Reparenting comes first because the stored scale is local to the start parent.
    ReturnToParent(item);
    if (settings.scale) item->SetLocalScale(startLocalScale_);
    if (settings.resize)
        if (auto* rect = RectOf(item)) rect->SetSizeDelta(startSize_);
    if (settings.rotate) item->SetRotation(startRotation_);
}

engine::Routine GlideToLocal(engine::Ref<engine::Transform> item, engine::Vector3 goal) {
    co_await engine::FixedStep();
    // Worked out once for the whole glide. A fixed step of 0.02 s gives 0.4, so a gap of 1 shrinks
    // to 0.6, 0.36, 0.216 and 0.13, where it snaps.
    const float factor = engine::Time::fixedDeltaTime() * 30.0f / 1.5f;
    // Tested again after each wait, so the glide ends if the item is gone by then.
    while (item) {
        item->SetLocalPosition(engine::Vector3::Lerp(item->localPosition(), goal, factor));
        if (engine::Vector3::Distance(item->localPosition(), goal) < kGlideSnapDistance) {
            item->SetLocalPosition(goal);
            co_return;
        }
        co_await engine::FixedStep();
    }
}

}  // namespace dragkit
