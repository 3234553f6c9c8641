#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

struct JointAngleLimits2D {
    float min = 0;
    float max = 0;
};

// A pin between this object's body and another. It holds its settings only and applies no forces: the
// chain links that use one keep themselves in place by their own code.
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

private:
    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_{};
    Vector2 connectedAnchor_{};
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};

}  // namespace engine
