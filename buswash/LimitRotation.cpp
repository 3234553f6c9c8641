/*
 * On every fixed step, clamps the link's z angle and puts the link back on its joint's connected
 * body when it has drifted away.
 */
#include "buswash/LimitRotation.h"

#include <algorithm>

#include "buswash/ToolDrag.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"

namespace buswash {

void LimitRotation::FixedUpdate() {
    auto* joint = gameObject()->GetComponent<engine::HingeJoint2D>();
    engine::Vector3 angles = transform()->eulerAngles();
    angles.z = std::clamp(angles.z, 160.0f, 200.0f);
    transform()->SetEulerAngles(angles);
    engine::Rigidbody2D* body = joint ? joint->connectedBody() : nullptr;
    if (!body) return;
    const engine::Vector3 anchor = body->transform()->position();
    // Drift up to 0.1 is left to the joint; the link keeps its own z.
    if (PlanarDistance(transform()->position(), anchor) > 0.1f)
        transform()->SetPosition({anchor.x, anchor.y, transform()->position().z});
}

}  // namespace buswash
