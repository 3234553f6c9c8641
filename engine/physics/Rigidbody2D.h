#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// A 2D body: it moves its object's transform and lets the colliders on the object and below it take part in
// trigger contacts. Dynamic bodies fall with gravity, kinematic ones move only by their velocity, static
// ones not at all; colliders push nothing, the game moves objects by their transforms. Hinge joints pull
// dynamic bodies along (see HingeJoint2D); mass and inertia share a joint's pull between two dynamic bodies.
//
// Sleeping: a body that is not NeverSleep falls asleep after 0.5 s in which it did not move. Moving its
// transform, MovePosition, a velocity, WakeUp or switching to NeverSleep wakes it. Contacts between two
// bodies that are both asleep (or static) are not looked at: no stay, and no enter or exit until one of
// them wakes. A static body never counts as awake.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
public:
    static constexpr float kTimeToSleep = 0.5f;

    Rigidbody2D() = default;
    // A copy starts fresh: awake or asleep by its sleep mode, with no pending move.
    Rigidbody2D(const Rigidbody2D& other);

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // A body that is not simulated takes its colliders out of contacts and queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    void Sleep();
    void WakeUp();
    bool IsAwake() const { return awake_ && bodyType_ != RigidbodyType2D::Static; }
    bool IsSleeping() const { return !IsAwake(); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v);
    // Degrees per second about z.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    // Velocity lost per second, as a fraction: v' = v / (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag > 0 ? drag : 0; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag > 0 ? drag : 0; }
    // Below a tiny floor a mass or inertia is taken as the floor: a joint never divides by zero.
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass > kMinimumMass ? mass : kMinimumMass; }
    // About the body's position, in mass times world units squared.
    float inertia() const { return inertia_; }
    void SetInertia(float inertia) { inertia_ = inertia > kMinimumMass ? inertia : kMinimumMass; }

    Vector2 position() const;
    // Degrees about z.
    float rotation() const;
    // Moves the body (and its transform) there in the next physics step.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // One physics step: applies pending moves, integrates the velocity, tracks sleeping. Called by the
    // physics world.
    void PhysicsStep(float dt, Vector2 gravity);
    // The pose the joints solved for this step: set without counting as a move, and the change turned into
    // velocity, so a body pulled along keeps its swing. Called by the physics world.
    void TakeJointPose(Vector2 position, float degrees, float dt);
    // The world stops watching the pose while the body is out of the simulation; it picks it up again
    // without counting that as a move.
    void ForgetPose() { hasPose_ = false; }

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    // Below these speeds a body counts as resting.
    static constexpr float kLinearSleepTolerance = 0.01f;
    static constexpr float kAngularSleepTolerance = 2.0f;
    static constexpr float kMinimumMass = 1e-4f;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    bool awake_ = true;
    float sleepTime_ = 0;
    Vector2 velocity_{};
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0;
    float mass_ = 1;
    float inertia_ = 1;
    std::optional<Vector2> pendingPosition_;
    std::optional<float> pendingRotation_;
    bool stepped_ = false;  // StartAsleep set before the first step still starts the body asleep
    bool hasPose_ = false;
    Vector3 lastPosition_{};
    Quaternion lastRotation_{};
};

}  // namespace engine
