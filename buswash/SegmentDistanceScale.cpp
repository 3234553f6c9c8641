#include "buswash/SegmentDistanceScale.h"

#include "buswash/ToolDrag.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"

namespace buswash {

void SegmentDistanceScale::Update() {
    auto* joint = gameObject()->GetComponent<engine::HingeJoint2D>();
    engine::Rigidbody2D* body = joint ? joint->connectedBody() : nullptr;
    if (!body) return;
    const float d = PlanarDistance(transform()->position(), body->transform()->position());
    const float stretch = d > 0.3f ? 3 : d > 0.1f ? 10 * d : 1;
    transform()->SetLocalScale({stretch, 1, 1});
}

}  // namespace buswash
