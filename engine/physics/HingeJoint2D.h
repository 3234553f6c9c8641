#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

struct JointAngleLimits2D {
    float min = 0;
    float max = 0;
};

// A pin between the body on this object and the connected body (or, without one, a fixed point of the
// world): after the bodies move in each physics step, the world moves and turns the dynamic bodies so that
// `anchor` on this body meets `connectedAnchor` on the other, and, with limits on, so that this body's
// turn relative to the other stays within `limits` (degrees, from the turn between them at the start of the
// first physics step the joint took part in). Kinematic and static bodies are not moved by a joint; they pull what
// hangs on them.
//
// Anchors are offsets in the bodies' own frames: they turn with the body but do not grow with its scale (a
// chain link that stretches its picture keeps its pins). Without a connected body, `connectedAnchor` is a
// world point. A joint that is switched off, whose object has no body, or whose connected body is out of
// the simulation (switched off, or its object inactive) does nothing.
class HingeJoint2D : public BehaviourOf<HingeJoint2D> {
public:
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body) { connectedBody_ = body; }
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 a) { anchor_ = a; }
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 a) { connectedAnchor_ = a; }
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on) { useLimits_ = on; }
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D l) { limits_ = l; }
    // The body on this object.
    Rigidbody2D* attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    friend class JointSolver2D;

    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_{};
    Vector2 connectedAnchor_{};
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    // The turn (degrees) of this body relative to the connected one that the limits count from.
    std::optional<float> referenceAngle_;
};

}  // namespace engine
