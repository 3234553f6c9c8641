#pragma once

#include <limits>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Affine3D.h"
#include "engine/math/Ray.h"

namespace engine {

struct RaycastHit;

// Base of the 3D colliders, which serve ray casts only (the painting canvas, grid cells, stickers).
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other), enabled_(other.enabled_), isTrigger_(other.isTrigger_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }

    // True while ray casts can hit it: enabled, on an active object.
    bool IsQueryable() const;
    // This collider alone: the nearest hit within `maxDistance`, if it is queryable.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity()) const;

protected:
    void OnAttached() override;
    void OnDetaching() override;
    // The hit of a ray with a direction, on the collider in its current place.
    virtual std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) const = 0;
    Affine3D LocalToWorld() const;

private:
    friend class Physics;
    bool enabled_ = true;
    bool isTrigger_ = false;
};

}  // namespace engine
