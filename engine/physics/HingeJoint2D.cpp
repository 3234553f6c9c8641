/*
 * Enters the joint in the current run's 2D physics world when attached, and takes it out when
 * detaching.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

void HingeJoint2D::OnAttached() { Engine::Current().System<PhysicsWorld2D>().AddJoint(this); }

void HingeJoint2D::OnDetaching() { Engine::Current().System<PhysicsWorld2D>().RemoveJoint(this); }

}  // namespace engine
