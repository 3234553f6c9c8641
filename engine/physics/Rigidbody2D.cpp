/*
 * Moves an object's transform by velocity and decides when the body sleeps. PhysicsStep applies
 * the poses queued by MovePosition and MoveRotation, integrates, then records the final pose;
 * comparing that record with the transform in the next step reveals moves made from outside.
 * TakeJointPose refreshes the same record, so a joint's correction is not taken for such a move.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// Members left out of this list take their defaults: with hasPose_ false, a copy placed elsewhere
// does not count as moved in its first step. A new setting must be added here, or copies lose it.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentOf(other),
      bodyType_(other.bodyType_),
      simulated_(other.simulated_),
      sleepMode_(other.sleepMode_),
      awake_(other.sleepMode_ != RigidbodySleepMode2D::StartAsleep),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      gravityScale_(other.gravityScale_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      mass_(other.mass_),
      inertia_(other.inertia_) {}

void Rigidbody2D::OnAttached() { Engine::Current().System<PhysicsWorld2D>().AddBody(this); }

void Rigidbody2D::OnDetaching() { Engine::Current().System<PhysicsWorld2D>().RemoveBody(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    // Clears the speed so that it does not come back when the body later turns dynamic or
    // kinematic.
    if (type == RigidbodyType2D::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
    WakeUp();
}

void Rigidbody2D::SetSimulated(bool on) {
    if (on == simulated_) return;
    simulated_ = on;
    if (on) WakeUp();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (mode == RigidbodySleepMode2D::NeverSleep) WakeUp();
    if (mode == RigidbodySleepMode2D::StartAsleep && !stepped_) Sleep();
}

void Rigidbody2D::Sleep() {
    awake_ = false;
    sleepTime_ = 0;
    velocity_ = {};
    angularVelocity_ = 0;
}

void Rigidbody2D::WakeUp() {
    awake_ = true;
    sleepTime_ = 0;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    velocity_ = v;
    // Setting a zero velocity on a sleeping body leaves it asleep.
    if (v != Vector2{}) WakeUp();
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (degreesPerSecond != 0) WakeUp();
}

Vector2 Rigidbody2D::position() const { return transform()->position(); }

float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::MovePosition(Vector2 position) { pendingPosition_ = position; }

void Rigidbody2D::MoveRotation(float degrees) { pendingRotation_ = degrees; }

void Rigidbody2D::PhysicsStep(float dt, Vector2 gravity) {
    Transform* t = transform();
    Vector3 position = t->position();
    Quaternion rotation = t->rotation();
    bool moved = hasPose_ && (position != lastPosition_ || rotation != lastRotation_);
    if (pendingPosition_) {
        position = {pendingPosition_->x, pendingPosition_->y, position.z};
        t->SetPosition(position);
        pendingPosition_.reset();
        moved = true;
    }
    if (pendingRotation_) {
        Vector3 euler = rotation.eulerAngles();
        rotation = Quaternion::Euler(euler.x, euler.y, *pendingRotation_);
        t->SetRotation(rotation);
        pendingRotation_.reset();
        moved = true;
    }
    if (moved) WakeUp();

    if (IsAwake()) {
        // Gravity goes into the velocity before the position is advanced, so a body starting at
        // rest already moves in this step.
        if (bodyType_ == RigidbodyType2D::Dynamic) velocity_ += gravity * gravityScale_ * dt;
        // Dividing cannot reverse the velocity, however large the drag: drag 100 with a step of
        // 0.02 s divides it by 3.
        if (drag_ > 0) velocity_ = velocity_ / (1 + drag_ * dt);
        if (angularDrag_ > 0) angularVelocity_ /= 1 + angularDrag_ * dt;
        if (velocity_ != Vector2{}) t->SetPosition(t->position() + Vector3(velocity_ * dt));
        if (angularVelocity_ != 0)
            t->SetRotation(Quaternion::AngleAxis(angularVelocity_ * dt, Vector3::forward()) * t->rotation());
        bool resting =
            velocity_.magnitude() <= kLinearSleepTolerance && std::fabs(angularVelocity_) <= kAngularSleepTolerance;
        if (sleepMode_ != RigidbodySleepMode2D::NeverSleep && resting && !moved) {
            sleepTime_ += dt;
            // Twenty-five steps of 0.02 s should add up to 0.5; the small margin keeps float
            // rounding from costing one more step.
            if (sleepTime_ >= kTimeToSleep - 1e-6f) Sleep();
        } else {
            sleepTime_ = 0;
        }
    }
    // Read from the transform again, since the local position and rotation still hold the pose
    // from before the integration and would make a moving body look moved from outside.
    lastPosition_ = t->position();
    lastRotation_ = t->rotation();
    hasPose_ = true;
    stepped_ = true;
}

void Rigidbody2D::TakeJointPose(Vector2 position, float degrees, float dt) {
    Transform* t = transform();
    const Vector3 before = t->position();
    // Takes the short way round: from 350 to 10 degrees the difference of -340 becomes 20.
    const float turned = std::remainder(degrees - rotation(), 360.0f);
    if (dt > 0) {
        velocity_ += (position - Vector2(before)) / dt;
        angularVelocity_ += turned / dt;
    }
    t->SetPosition({position.x, position.y, before.z});
    const Vector3 euler = t->eulerAngles();
    t->SetRotation(Quaternion::Euler(euler.x, euler.y, degrees));
    // Also restarts the sleep timer, so a body given a joint pose in every step stays awake.
    WakeUp();
    lastPosition_ = t->position();
    lastRotation_ = t->rotation();
}

}  // namespace engine
