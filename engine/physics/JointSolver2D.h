#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class HingeJoint2D;
class Rigidbody2D;

// Holds the hinge joints after the bodies have moved: each round corrects every joint in turn, moving
// the two bodies' anchors together in proportion to how freely each moves there (mass, and inertia times
// the lever), then keeping the turn within the limits. Rounds go forwards and backwards through the joints,
// so a long chain settles from both ends. The solved poses are handed to the bodies with the change as
// velocity.
class JointSolver2D {
public:
    static constexpr int kRounds = 12;
    // Anchors closer than this (world units) and turns smaller than this (degrees) count as met.
    static constexpr float kSlop = 1e-4f;

    // Before the bodies move: a joint taking part for the first time takes the turn between its bodies as
    // the one its limits count from.
    static void TakeReferenceAngles(const std::vector<HingeJoint2D*>& joints);
    // After the bodies moved: `joints` in creation order; `dt` is the physics step.
    void Solve(const std::vector<HingeJoint2D*>& joints, float dt);

private:
    struct Pose {
        Rigidbody2D* body;
        Vector2 position;
        float radians;
        float inverseMass;  // 0 for bodies joints do not move
        float inverseInertia;
        bool moved = false;
    };
    struct Link {
        HingeJoint2D* joint;
        int a;            // pose of the joint's own body
        int b;            // pose of the connected body, or -1 for a world point
        float reference;  // radians
    };

    int PoseOf(Rigidbody2D* body);
    void Pin(const Link& link);
    void Limit(const Link& link);

    std::vector<Pose> poses_;
    std::unordered_map<Rigidbody2D*, int> poseOfBody_;
    std::vector<Link> links_;
};

}  // namespace engine
