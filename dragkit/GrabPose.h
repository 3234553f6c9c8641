#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace dragkit {

// How a grab changes a dragged item, each change only where its flag is set.
struct GrabSettings {
    bool scale = false;
    engine::Vector3 scaleVector{1, 1, 1};
    bool resize = false;
    engine::Vector2 resizeVector{100, 100};
    bool rotate = false;
    engine::Vector3 rotationVector{};
};

// The place and shape of a dragged item before its first grab, and the way there and back: a grab lifts
// the item onto "Canvas" (keeping its world position) and changes it as flagged; a restore puts it back
// under its start parent and undoes those changes.
class GrabPose {
public:
    static constexpr const char* kCanvasPath = "Canvas";

    void Remember(engine::Transform* item);
    void Grab(engine::Transform* item, const GrabSettings& settings) const;
    void ReturnToParent(engine::Transform* item) const;
    void Restore(engine::Transform* item, const GrabSettings& settings) const;

    engine::Vector3 startLocalPosition() const { return startLocalPosition_; }

private:
    engine::Ref<engine::Transform> startParent_;
    engine::Vector3 startLocalPosition_{};
    engine::Vector3 startLocalScale_{1, 1, 1};
    engine::Vector2 startSize_{};
    engine::Quaternion startRotation_{};
};

// Closer than this (in local units) a glide snaps onto its goal.
constexpr float kGlideSnapDistance = 0.2f;

// Glides the item's local position to `goal`: after one fixed step, at every fixed step by the factor
// fixed step time x 30 / 1.5, and exactly onto it once closer than kGlideSnapDistance.
engine::Routine GlideToLocal(engine::Ref<engine::Transform> item, engine::Vector3 goal);

}  // namespace dragkit
