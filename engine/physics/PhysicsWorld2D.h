#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Aabb2D.h"
#include "engine/math/Vector.h"
#include "engine/physics/Broadphase2D.h"
#include "engine/physics/JointSolver2D.h"

namespace engine {

class Collider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class Transform;

// The 2D physics of one run: every 2D collider and body, the trigger contacts between them, and the step
// that the engine runs after the FixedUpdates of each fixed step.
//
// A step moves the bodies, then holds the hinge joints (JointSolver2D), then finds the touching pairs: at least one of
// the two colliders a trigger, at least one on a simulated dynamic or kinematic body, not both on the same body, and at
// least one body awake. Then it sends, to the enabled behaviours of each collider's object (and of its body's object,
// when that is another one): first the exits, then the enters, then the stays, each in creation order of the pairs.
// - Enter in the first step in which a pair touches.
// - Stay in each later step while it touches and a body is awake.
// - Exit in the first step in which it no longer touches (with a body awake), or after a collider of it was
//   switched off or its object deactivated, or its body stopped being simulated or was removed.
// A collider that is destroyed sends its exits at once, while it still exists, to the other side only.
//
// While the world exists, the pointer events and OnMouse callbacks find world objects through it: the
// colliders under the pointer's ray (GetRayIntersectionAll on the raycast layers), nearest first.
class PhysicsWorld2D : public EngineSystem {
public:
    PhysicsWorld2D();
    void FixedStep() override;

    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 g) { gravity_ = g; }

    // Called by the components.
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void ColliderSwitchedOff(Collider2D* collider);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddJoint(HingeJoint2D* joint);
    void RemoveJoint(HingeJoint2D* joint);
    // The body on the object or the nearest above it.
    Rigidbody2D* BodyAbove(const GameObject* object) const;

    // Every collider that takes part in queries, is on a layer of `layerMask` and whose outline's bounds
    // overlap `area`, in creation order: found through the broad phase over the outlines as they stand now.
    std::vector<Collider2D*> QueryableColliders(int layerMask, const Aabb2D& area);
    // The bounds around every collider's outline and the range of their objects' z, as they stand now;
    // false when no collider has an outline.
    bool QueryExtent(Aabb2D& area, float& minZ, float& maxZ);
    // Colliders call this when their outline changes other than by moving.
    void ShapeChanged(const Collider2D* collider);
    // The number of touching pairs remembered from the last step.
    size_t contactCount() const { return contacts_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Live {
        Collider2D* collider;
        Rigidbody2D* body;
        bool movable;  // on a dynamic or kinematic body
        bool awake;
    };
    struct Touching {
        uint64_t idA, idB;
        Collider2D* a;
        Collider2D* b;
    };
    struct Contact {
        uint64_t idA, idB;
        Ref<Collider2D> a, b;
        bool pendingExit = false;
    };
    struct Event {
        Phase phase;
        Ref<Collider2D> a, b;
    };

    void MoveBodies();
    void GatherColliders();
    void FindTouchingPairs();
    void CompareWithContacts();
    void Dispatch(const std::vector<Event>& events);
    const Live* FindLive(uint64_t id) const;
    static bool CanTouch(const Live& a, const Live& b);
    static void Send(Phase phase, Collider2D& side, Collider2D& other);

    // The outlines' bounds for the queries and the step, one slot for each collider of `colliders_`. Made
    // whole again when colliders come or go; otherwise only the slots of the colliders whose object or a
    // parent of it moved, or whose outline changed, are brought up to date. Every collider has a slot,
    // switched on or not: whether one takes part is asked of the few a query meets.
    struct QueryIndex {
        bool whole = false;
        std::vector<Aabb2D> boxes;  // no rectangle (min above max) for an outline that meets nothing
        std::vector<float> z;       // of each collider's object
        float minZ = 0, maxZ = 0;   // around the z of the boxes; after updates it may be wider
        std::unordered_map<const GameObject*, uint32_t> firstSlotOf;  // of each object with colliders
        std::vector<uint32_t> nextSlotOnObject;                       // kNoSlot after the last
        std::vector<uint32_t> stale;
        std::vector<bool> isStale;
        std::vector<Transform*> moved;
        Broadphase2D broadphase;
        std::vector<uint32_t> found;
    };
    QueryIndex& CurrentQueryIndex();
    void MakeQueryIndexWhole();
    void SortQueryIndex();
    // Marks the slots of the object's colliders, or only of `collider` when given.
    void MarkStale(const GameObject* object, const Collider2D* collider = nullptr);
    // Brings the slot's box and z up to date; true when it holds a rectangle.
    bool PlaceInQueryIndex(uint32_t slot);

    Vector2 gravity_{0, -9.81f};
    std::vector<Collider2D*> colliders_;                                // by instance id
    std::vector<Rigidbody2D*> bodies_;                                  // by instance id
    std::vector<HingeJoint2D*> joints_;                                 // by instance id
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOfObject_;  // the first body of each object
    std::vector<Contact> contacts_;                                     // by (idA, idB), idA < idB
    QueryIndex queryIndex_;

    // Per-step scratch, kept to reuse the buffers.
    std::vector<Live> live_;
    std::vector<uint32_t> liveOfBox_;
    std::vector<Aabb2D> boxes_;
    JointSolver2D jointSolver_;
    Broadphase2D broadphase_;
    std::vector<Touching> touching_;
    std::vector<Contact> nextContacts_;
    std::vector<Event> exits_, enters_, stays_;
};

}  // namespace engine
