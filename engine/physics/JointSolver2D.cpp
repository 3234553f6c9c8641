/*
 * Settles hinge joints by shifting and turning working copies of the bodies' poses. Solve collects
 * one pose per body and one link per joint taking part, sweeps the links with Limit and Pin, and
 * then hands back the poses that changed. Joints that share a body share its pose, so each
 * correction builds on the ones before it. A joint is skipped until TakeReferenceAngles has given
 * it a reference angle.
 */
#include "engine/physics/JointSolver2D.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Degrees per radian: multiply by it to get degrees, divide by it to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

Vector2 Rotated(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The angle brought into [-pi, pi).
float Wrapped(float radians) { return std::remainder(radians, 2 * std::numbers::pi_v<float>); }

bool InSimulation(const Rigidbody2D* body) {
    return body && body->simulated() && body->gameObject()->activeInHierarchy();
}

// A missing connected body is fine, since it stands for a world point, but a joint from a body to
// itself is left out.
bool TakesPart(const HingeJoint2D& joint) {
    const Rigidbody2D* own = joint.attachedRigidbody();
    const Rigidbody2D* other = joint.connectedBody();
    return joint.isActiveAndEnabled() && InSimulation(own) && own != other && (!other || InSimulation(other));
}

// The remainder takes the short way round: rotations of 350 and 10 degrees differ by -20, not 340.
float RelativeDegrees(const HingeJoint2D& joint) {
    const Rigidbody2D* other = joint.connectedBody();
    return std::remainder(joint.attachedRigidbody()->rotation() - (other ? other->rotation() : 0), 360.0f);
}

}  // namespace

void JointSolver2D::TakeReferenceAngles(const std::vector<HingeJoint2D*>& joints) {
    for (HingeJoint2D* joint : joints)
        if (!joint->referenceAngle_ && TakesPart(*joint)) joint->referenceAngle_ = RelativeDegrees(*joint);
}

// Returns an index, not a pointer, because poses_ may reallocate while links are still being
// gathered. Inverse mass and inertia of 0 make a body that is not dynamic immovable in the
// formulas below.
int JointSolver2D::PoseOf(Rigidbody2D* body) {
    auto [it, added] = poseOfBody_.try_emplace(body, static_cast<int>(poses_.size()));
    if (added) {
        const bool free = body->bodyType() == RigidbodyType2D::Dynamic;
        poses_.push_back({body, body->position(), body->rotation() / kDegrees, free ? 1 / body->mass() : 0,
                          free ? 1 / body->inertia() : 0});
    }
    return it->second;
}

void JointSolver2D::Solve(const std::vector<HingeJoint2D*>& joints, float dt) {
    poses_.clear();
    poseOfBody_.clear();
    links_.clear();
    for (HingeJoint2D* joint : joints) {
        if (!joint->referenceAngle_ || !TakesPart(*joint)) continue;
        Rigidbody2D* other = joint->connectedBody();
        links_.push_back({joint, PoseOf(joint->attachedRigidbody()), other ? PoseOf(other) : -1,
                          *joint->referenceAngle_ / kDegrees});
    }
    if (links_.empty()) return;

    for (int round = 0; round < kRounds; ++round) {
        const bool forwards = round % 2 == 0;
        for (size_t i = 0; i < links_.size(); ++i) {
            const Link& link = links_[forwards ? i : links_.size() - 1 - i];
            // Turning a body swings its anchor away, so the limit goes first and Pin closes the
            // gap it leaves.
            if (link.joint->useLimits()) Limit(link);
            Pin(link);
        }
    }
    for (const Pose& pose : poses_)
        if (pose.moved) pose.body->TakeJointPose(pose.position, pose.radians * kDegrees, dt);
}

// Splits the gap by how freely each body gives way at its anchor. With masses 1 and 3, both
// anchors at the centres and a gap of 4, the pull is 4 / (1 + 1/3) = 3, so the first body moves 3
// and the second 1.
void JointSolver2D::Pin(const Link& link) {
    Pose& a = poses_[link.a];
    Pose* b = link.b >= 0 ? &poses_[link.b] : nullptr;
    const Vector2 leverA = Rotated(link.joint->anchor(), a.radians);
    const Vector2 target = link.joint->connectedAnchor();
    const Vector2 leverB = b ? Rotated(target, b->radians) : Vector2{};
    const Vector2 gap = (b ? b->position + leverB : target) - (a.position + leverA);
    const float length = gap.magnitude();
    // Also keeps the division below away from a zero length.
    if (length < kSlop) return;
    const Vector2 n = gap / length;
    const float freeA = a.inverseMass + a.inverseInertia * Cross(leverA, n) * Cross(leverA, n);
    const float freeB = b ? b->inverseMass + b->inverseInertia * Cross(leverB, n) * Cross(leverB, n) : 0;
    if (freeA + freeB <= 0) return;
    const Vector2 pull = n * (length / (freeA + freeB));
    if (freeA > 0) {
        a.position += pull * a.inverseMass;
        a.radians += a.inverseInertia * Cross(leverA, pull);
        a.moved = true;
    }
    if (b && freeB > 0) {
        b->position -= pull * b->inverseMass;
        b->radians -= b->inverseInertia * Cross(leverB, pull);
        b->moved = true;
    }
}

// Shares the excess turn by inverse inertia. At 50 degrees with limits of -30 to 30 and equal
// inertias, the correction is -20: this body turns by -10 and the other by 10.
void JointSolver2D::Limit(const Link& link) {
    Pose& a = poses_[link.a];
    Pose* b = link.b >= 0 ? &poses_[link.b] : nullptr;
    // Wrapped, because the bodies' rotations may differ by whole turns that the limits should not
    // see.
    const float turn = Wrapped(a.radians - (b ? b->radians : 0) - link.reference);
    const JointAngleLimits2D limits = link.joint->limits();
    const float low = limits.min / kDegrees, high = limits.max / kDegrees;
    const float wanted = turn < low ? low : turn > high ? high : turn;
    const float correction = wanted - turn;
    if (std::fabs(correction) * kDegrees < kSlop) return;
    const float freeB = b ? b->inverseInertia : 0;
    const float free = a.inverseInertia + freeB;
    if (free <= 0) return;
    if (a.inverseInertia > 0) {
        a.radians += correction * a.inverseInertia / free;
        a.moved = true;
    }
    if (b && freeB > 0) {
        b->radians -= correction * freeB / free;
        b->moved = true;
    }
}

}  // namespace engine
