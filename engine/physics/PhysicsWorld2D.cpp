/*
 * Keeps the 2D colliders, bodies and joints of a run, answers box queries about the colliders, and
 * reports triggers that begin, last or end. A physics step moves the bodies, solves the joints,
 * finds the touching pairs and merges them with the contacts of the step before; events go out
 * last. Steps and queries share one box index, updated only when asked for: adding or removing a
 * collider voids it, while moved transforms and changed shapes just mark slots stale. Keeping the
 * lists sorted by instance id is what makes the merge and the binary search work.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// When more than one in this many colliders moved since the last query, the query index is sorted all again.
constexpr size_t kSortAllShare = 8;
// Marks the end of an object's chain of slots.
constexpr uint32_t kNoSlot = UINT32_MAX;

// Keeps the list sorted by instance id whatever the order of adding, so something added again
// returns to its old place.
template <class T>
void InsertById(std::vector<T*>& list, T* item) {
    auto at = std::upper_bound(list.begin(), list.end(), item->GetInstanceID(),
                               [](uint64_t id, const T* other) { return id < other->GetInstanceID(); });
    list.insert(at, item);
}

// Compares the first id, then the second: (1, 5) comes before (2, 3). Both lists merged in
// CompareWithContacts must be in this order.
template <class A, class B>
bool KeyLess(const A& a, const B& b) {
    return a.idA < b.idA || (a.idA == b.idA && a.idB < b.idB);
}

// Results keep the order of the intersections, nearest first.
std::vector<RaycastResult> CollidersUnderPointer(const EventSystem::PointerRay& pointer) {
    std::vector<RaycastResult> found;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(Ray(pointer.origin, pointer.direction))) {
        RaycastResult result;
        result.gameObject = hit.collider->gameObject();
        result.worldPosition = pointer.origin + pointer.direction.normalized() * hit.distance;
        found.push_back(result);
    }
    return found;
}

}  // namespace

// From here on the event system can ask for the colliders under a pointer.
PhysicsWorld2D::PhysicsWorld2D() { EventSystem::SetColliderQuery(CollidersUnderPointer); }

// ---- registry --------------------------------------------------------------------------------------

void PhysicsWorld2D::AddCollider(Collider2D* collider) {
    InsertById(colliders_, collider);
    collider->transform()->Watch();
    // Slots are positions in colliders_, and an insertion shifts those behind it, so the whole
    // index is void.
    queryIndex_.whole = false;
}

void PhysicsWorld2D::AddBody(Rigidbody2D* body) {
    InsertById(bodies_, body);
    // With two bodies on one object, the one registered first keeps answering for it.
    bodyOfObject_.try_emplace(body->gameObject(), body);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* body) {
    std::erase(bodies_, body);
    auto it = bodyOfObject_.find(body->gameObject());
    // When another body answers for the object, the map needs no change.
    if (it == bodyOfObject_.end() || it->second != body) return;
    bodyOfObject_.erase(it);
    // A second body on the same object takes over.
    for (Rigidbody2D* other : bodies_) {
        if (other->gameObject() != body->gameObject()) continue;
        bodyOfObject_.emplace(other->gameObject(), other);
        break;
    }
}

void PhysicsWorld2D::AddJoint(HingeJoint2D* joint) { InsertById(joints_, joint); }

void PhysicsWorld2D::RemoveJoint(HingeJoint2D* joint) { std::erase(joints_, joint); }

// Starts at the object itself and climbs through its parents, so the nearest body wins. Null when
// there is none on the way, or when the object is null.
Rigidbody2D* PhysicsWorld2D::BodyAbove(const GameObject* object) const {
    if (bodyOfObject_.empty()) return nullptr;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        auto it = bodyOfObject_.find(t->gameObject());
        if (it != bodyOfObject_.end()) return it->second;
    }
    return nullptr;
}

// Only marks the contacts. The exit events go out in the next step, even if the collider is
// switched on again by then.
void PhysicsWorld2D::ColliderSwitchedOff(Collider2D* collider) {
    const uint64_t id = collider->GetInstanceID();
    for (Contact& c : contacts_)
        if (c.idA == id || c.idB == id) c.pendingExit = true;
}

// Sends the exits at once instead of marking them, because the collider will not be there in the
// next step.
void PhysicsWorld2D::RemoveCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    collider->transform()->Unwatch();
    queryIndex_.whole = false;
    const uint64_t id = collider->GetInstanceID();
    std::vector<Ref<Collider2D>> others;
    // The contacts are all taken out before anything is sent, since a callback may itself change
    // contacts_.
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.idA != id && c.idB != id) return false;
        others.push_back(c.idA == id ? c.b : c.a);
        return true;
    });
    // The dying collider is still whole here; after this it is gone, so its side hears nothing.
    Ref<Collider2D> self(collider);
    for (Ref<Collider2D>& other : others)
        if (other && self) Send(Phase::Exit, *other, *collider);
}

// ---- queries -----------------------------------------------------------------------------------

void PhysicsWorld2D::ShapeChanged(const Collider2D* collider) { MarkStale(collider->gameObject(), collider); }

// Marks the slots of one object for refreshing, or just the given collider's slot. An index that
// is not whole needs no marks, because the next query rebuilds it from scratch.
void PhysicsWorld2D::MarkStale(const GameObject* object, const Collider2D* collider) {
    QueryIndex& index = queryIndex_;
    if (!index.whole) return;
    auto first = index.firstSlotOf.find(object);
    if (first == index.firstSlotOf.end()) return;
    for (uint32_t slot = first->second; slot != kNoSlot; slot = index.nextSlotOnObject[slot]) {
        // The flag keeps a slot from being listed twice when it changes again before the next
        // query.
        if (index.isStale[slot] || (collider && colliders_[slot] != collider)) continue;
        index.isStale[slot] = true;
        index.stale.push_back(slot);
    }
}

// Refreshes a slot's box and depth, and returns whether the box can take part in queries. An empty
// shape gets an inverted box, which cannot overlap anything.
bool PhysicsWorld2D::PlaceInQueryIndex(uint32_t slot) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    QueryIndex& index = queryIndex_;
    const Shape2D& shape = colliders_[slot]->WorldShape(index.z[slot]);
    // An empty outline meets nothing; nor does one that lost its numbers (Broadphase2D leaves it out).
    index.boxes[slot] = shape.kind() == Shape2D::Kind::Empty ? Aabb2D{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}}
                                                             : shape.bounds();
    return Broadphase2D::IsRectangle(index.boxes[slot]);
}

void PhysicsWorld2D::MakeQueryIndexWhole() {
    QueryIndex& index = queryIndex_;
    const auto count = static_cast<uint32_t>(colliders_.size());
    index.boxes.resize(count);
    index.z.resize(count);
    index.isStale.assign(count, false);
    index.stale.clear();
    index.firstSlotOf.clear();
    index.nextSlotOnObject.assign(count, kNoSlot);
    // Walked backwards, each object's list comes out in creation order.
    for (uint32_t slot = count; slot-- > 0;) {
        // If slots 2 and 5 share an object, 5 is entered first; then 2 is linked to 5 and becomes
        // the head, so the chain reads 2, 5.
        auto [first, isNew] = index.firstSlotOf.try_emplace(colliders_[slot]->gameObject(), slot);
        if (!isNew) {
            index.nextSlotOnObject[slot] = first->second;
            first->second = slot;
        }
    }
    // All boxes and depths have to be in place before sorting, which reads them.
    for (uint32_t slot = 0; slot < count; ++slot) PlaceInQueryIndex(slot);
    SortQueryIndex();
    index.whole = true;
}

void PhysicsWorld2D::SortQueryIndex() {
    QueryIndex& index = queryIndex_;
    index.broadphase.Index(index.boxes);
    // The range starts inverted, so the first usable collider sets both ends. Colliders without a
    // usable box must not stretch it.
    index.minZ = std::numeric_limits<float>::infinity();
    index.maxZ = -index.minZ;
    for (size_t slot = 0; slot < index.boxes.size(); ++slot) {
        if (!Broadphase2D::IsRectangle(index.boxes[slot])) continue;
        index.minZ = std::min(index.minZ, index.z[slot]);
        index.maxZ = std::max(index.maxZ, index.z[slot]);
    }
}

// Every reader of the index comes through here, so moves and shape changes are taken in before
// boxes or depths are used.
PhysicsWorld2D::QueryIndex& PhysicsWorld2D::CurrentQueryIndex() {
    QueryIndex& index = queryIndex_;
    // Taken ahead of the rebuild test as well; a rebuild reads every shape anew and has no use for
    // the list.
    Transform::TakeMoved(index.moved);
    if (!index.whole) {
        MakeQueryIndexWhole();
        return index;
    }
    for (const Transform* t : index.moved) MarkStale(t->gameObject());
    if (index.stale.empty()) return index;
    // When many moved, sorting all again costs less than moving each within the sorted list, and it fits the
    // bounds and depths to the colliders again.
    const bool sortAll = index.stale.size() * kSortAllShare > colliders_.size();
    // Of 100 colliders, 13 stale ones make 104 and everything is sorted again; 12 make 96 and are
    // moved one by one.
    for (uint32_t slot : index.stale) {
        index.isStale[slot] = false;
        if (PlaceInQueryIndex(slot) && !sortAll) {
            // Single moves can only widen the depth range. It may end up larger than needed, but
            // it does not leave out a collider; the next full sort tightens it.
            index.minZ = std::min(index.minZ, index.z[slot]);
            index.maxZ = std::max(index.maxZ, index.z[slot]);
        }
        if (!sortAll) index.broadphase.Update(slot, index.boxes[slot]);
    }
    index.stale.clear();
    if (sortAll) SortQueryIndex();
    return index;
}

std::vector<Collider2D*> PhysicsWorld2D::QueryableColliders(int layerMask, const Aabb2D& area) {
    QueryIndex& index = CurrentQueryIndex();
    index.broadphase.Overlapping(area, index.found);
    std::vector<Collider2D*> out;
    // Layer and simulation state are read at query time, so changing them does not make the index
    // stale.
    for (uint32_t i : index.found) {
        Collider2D* c = colliders_[i];
        if (LayerMask::Contains(layerMask, c->gameObject()->layer) && c->IsSimulated()) out.push_back(c);
    }
    return out;
}

// Returns false and leaves the outputs untouched when no collider is indexed. The depth range may
// be wider than the colliders' own after single moves.
bool PhysicsWorld2D::QueryExtent(Aabb2D& area, float& minZ, float& maxZ) {
    const QueryIndex& index = CurrentQueryIndex();
    if (index.broadphase.indexedCount() == 0) return false;
    area = index.broadphase.indexedBounds();
    minZ = index.minZ;
    maxZ = index.maxZ;
    return true;
}

// ---- step ------------------------------------------------------------------------------------------

void PhysicsWorld2D::FixedStep() {
    // The order matters: reference angles need the poses from before the move, joints correct the
    // moved poses, and the boxes are gathered only after both.
    JointSolver2D::TakeReferenceAngles(joints_);
    MoveBodies();
    jointSolver_.Solve(joints_, Time::fixedDeltaTime());
    GatherColliders();
    FindTouchingPairs();
    CompareWithContacts();
    // Events hold references: a callback may switch off or destroy anything, later events then check.
    std::vector<Event> events;
    events.reserve(exits_.size() + enters_.size() + stays_.size());
    // Exits come first, so a pair that was switched off and on again hears its exit before its new
    // enter.
    for (auto* list : {&exits_, &enters_, &stays_}) events.insert(events.end(), list->begin(), list->end());
    Dispatch(events);
}

void PhysicsWorld2D::MoveBodies() {
    const float dt = Time::fixedDeltaTime();
    for (Rigidbody2D* body : bodies_) {
        if (body->gameObject()->activeInHierarchy() && body->simulated())
            body->PhysicsStep(dt, gravity_);
        else
            body->ForgetPose();
    }
}

// Lists the colliders that take part in this step. live_ follows the order of colliders_, by
// instance id, and FindLive searches it on that basis.
void PhysicsWorld2D::GatherColliders() {
    live_.clear();
    boxes_.clear();
    liveOfBox_.clear();
    // The bodies have moved; the index brings the boxes of what moved up to date.
    const QueryIndex& index = CurrentQueryIndex();
    for (size_t slot = 0; slot < colliders_.size(); ++slot) {
        Collider2D* c = colliders_[slot];
        if (!c->isActiveAndEnabled()) continue;
        Rigidbody2D* body = BodyAbove(c->gameObject());
        if (body && !body->simulated()) continue;
        // A collider with no body above it counts as neither movable nor awake.
        bool movable = body && body->bodyType() != RigidbodyType2D::Static;
        live_.push_back({c, body, movable, movable && body->IsAwake()});
        // A collider without a usable box stays in live_ but gets no box, so box numbers and live_
        // positions can drift apart; liveOfBox_ maps one to the other.
        if (!Broadphase2D::IsRectangle(index.boxes[slot])) continue;
        boxes_.push_back(index.boxes[slot]);
        liveOfBox_.push_back(static_cast<uint32_t>(live_.size() - 1));
    }
}

// A pair counts when at least one side is a trigger, at least one can move, and they belong to
// different bodies. Two colliders without bodies already fail on movement.
bool PhysicsWorld2D::CanTouch(const Live& a, const Live& b) {
    return (a.collider->isTrigger() || b.collider->isTrigger()) && (a.movable || b.movable) && a.body != b.body;
}

void PhysicsWorld2D::FindTouchingPairs() {
    touching_.clear();
    for (auto [boxA, boxB] : broadphase_.FindPairs(boxes_)) {
        const Live& a = live_[liveOfBox_[boxA]];
        const Live& b = live_[liveOfBox_[boxB]];
        // The cheap checks run before the exact overlap. Pairs with nobody awake are not tested at
        // all; CompareWithContacts carries their contact over.
        if (!(a.awake || b.awake) || !CanTouch(a, b)) continue;
        if (!a.collider->WorldShape().Overlaps(b.collider->WorldShape())) continue;
        uint64_t idA = a.collider->GetInstanceID(), idB = b.collider->GetInstanceID();
        // The lower id goes first, so a pair has the same key in each step whichever way the
        // broadphase reports it.
        if (idA < idB)
            touching_.push_back({idA, idB, a.collider, b.collider});
        else
            touching_.push_back({idB, idA, b.collider, a.collider});
    }
    std::sort(touching_.begin(), touching_.end(), KeyLess<Touching, Touching>);
}

// Null means the collider takes no part in this step, for instance because it was switched off.
const PhysicsWorld2D::Live* PhysicsWorld2D::FindLive(uint64_t id) const {
    auto it = std::lower_bound(live_.begin(), live_.end(), id,
                               [](const Live& l, uint64_t v) { return l.collider->GetInstanceID() < v; });
    return it != live_.end() && it->collider->GetInstanceID() == id ? &*it : nullptr;
}

// Walks two sorted lists side by side. With old contacts (1,2), (1,5) and touching pairs (1,5),
// (3,4), the pair 1-2 exits, 1-5 stays and 3-4 enters. Contacts are added in key order, so the new
// list is already sorted for the next step.
void PhysicsWorld2D::CompareWithContacts() {
    nextContacts_.clear();
    exits_.clear();
    enters_.clear();
    stays_.clear();
    auto begin = [&](const Touching& t) {
        enters_.push_back({Phase::Enter, t.a, t.b});
        nextContacts_.push_back({t.idA, t.idB, t.a, t.b});
    };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < touching_.size()) {
        // Once one list has run out, the other goes first without a comparison. When neither goes
        // first, the keys are equal and the pair is in both lists.
        const bool contactFirst =
            j == touching_.size() || (i < contacts_.size() && KeyLess(contacts_[i], touching_[j]));
        const bool touchingFirst =
            i == contacts_.size() || (j < touching_.size() && KeyLess(touching_[j], contacts_[i]));
        if (contactFirst) {
            Contact& c = contacts_[i++];
            const Live* a = FindLive(c.idA);
            const Live* b = FindLive(c.idB);
            // Two sleepers keep their contact as it was; anything else that no longer touches has left.
            bool asleep = a && b && CanTouch(*a, *b) && !a->awake && !b->awake;
            // A pending exit outweighs sleep, so a switched-off collider does not keep its
            // contact.
            if (!c.pendingExit && asleep)
                nextContacts_.push_back(std::move(c));
            else
                exits_.push_back({Phase::Exit, c.a, c.b});
        } else if (touchingFirst) {
            begin(touching_[j++]);
        } else {
            Contact& c = contacts_[i++];
            const Touching& t = touching_[j++];
            if (c.pendingExit) {
                // Switched off and on again between two steps: the old contact ends, a new one begins.
                exits_.push_back({Phase::Exit, c.a, c.b});
                begin(t);
            } else {
                stays_.push_back({Phase::Stay, c.a, c.b});
                nextContacts_.push_back(std::move(c));
            }
        }
    }
    // Done before any event is sent, so a callback that removes or switches off a collider acts on
    // the new contacts.
    contacts_.swap(nextContacts_);
}

void PhysicsWorld2D::Dispatch(const std::vector<Event>& events) {
    for (const Event& e : events) {
        if (e.a && e.b) Send(e.phase, *e.a, *e.b);
        // Checked a second time because the first call may have destroyed either collider.
        if (e.a && e.b) Send(e.phase, *e.b, *e.a);
    }
}

// Tells the behaviours on the collider's object, and those on its body's object, about the other
// collider. The receivers are collected before the first call, as a callback may add or remove
// components during the loop.
void PhysicsWorld2D::Send(Phase phase, Collider2D& side, Collider2D& other) {
    std::vector<Ref<Behaviour>> receivers;
    auto collect = [&](GameObject* object) {
        if (!object || !object->activeInHierarchy()) return;
        for (const auto& c : object->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled()) receivers.emplace_back(b);
    };
    collect(side.gameObject());
    // When the body sits on the collider's own object, its behaviours are already collected and
    // must not be told twice.
    if (Rigidbody2D* body = side.attachedRigidbody(); body && body->gameObject() != side.gameObject())
        collect(body->gameObject());

    Ref<Collider2D> otherRef(&other);
    // Indexed by the phase's value, so the names have to stay in the order of the Phase
    // enumerators.
    static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    for (Ref<Behaviour>& r : receivers) {
        Behaviour* b = r.get();
        // An earlier callback may have destroyed or disabled this receiver, or destroyed the other
        // collider.
        if (!b || !otherRef || !b->isActiveAndEnabled()) continue;
        Engine::Current().Guard(b, kNames[static_cast<int>(phase)], [&] {
            switch (phase) {
                case Phase::Enter: b->OnTriggerEnter2D(other); break;
                case Phase::Stay: b->OnTriggerStay2D(other); break;
                case Phase::Exit: b->OnTriggerExit2D(other); break;
            }
        });
    }
}

}  // namespace engine
