// The 2D queries find their candidates through the broad phase: on any scene, after any change, they must
// answer exactly what testing every collider answers, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

// What every query answered before it had a broad phase: each collider tested, in creation order.
struct FullScan {
    // Refers to the caller's list without copying it, so the list must outlive the scan, and later
    // additions or removals show up here. Its order decides ties.
    const std::vector<Collider2D*>& colliders;

    // Leaves out colliders on other layers and those that are not simulated. Triggers are kept, so
    // the engine's queries have to return them too.
    std::vector<Collider2D*> Queryable(int mask) const {
        std::vector<Collider2D*> out;
        for (Collider2D* c : colliders)
            if (LayerMask::Contains(mask, c->gameObject()->layer) && c->IsSimulated()) out.push_back(c);
        return out;
    }
    // Applies the test to the world shape of each candidate and orders the matches by depth,
    // lowest z first. The sort is stable: depths 2, 0, 0 for c1, c2, c3 give c2, c3, c1.
    template <class Test>
    std::vector<Collider2D*> Overlapping(int mask, Test&& test) const {
        std::vector<Collider2D*> found;
        for (Collider2D* c : Queryable(mask))
            if (test(c->WorldShape())) found.push_back(c);
        std::stable_sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
            return a->transform()->position().z < b->transform()->position().z;
        });
        return found;
    }
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int mask) const {
        // With a unit direction, distances are world units and the hit point is the origin plus
        // unit times distance.
        const Vector2 unit = direction.normalized();
        RaycastHit2D nearest;
        for (Collider2D* c : Queryable(mask)) {
            // Once something is hit, its distance becomes the limit for the colliders still to
            // come.
            auto hit = c->WorldShape().Raycast(origin, unit, nearest ? nearest.distance : distance);
            // A hit at the same distance as the nearest so far is dropped, so of two equal ones
            // the collider created first wins.
            if (!hit || (nearest && hit->distance >= nearest.distance)) continue;
            nearest = {Ref<Collider2D>(c), origin + unit * hit->distance, hit->normal, hit->distance};
        }
        return nearest;
    }
    std::vector<RaycastHit2D> RayIntersections(const Ray& ray, float distance, int mask) const {
        std::vector<RaycastHit2D> hits;
        // A ray running along the depth planes would cross none of them, and the division below
        // would be by nearly zero.
        if (std::fabs(ray.direction.z) < 1e-6f) return hits;
        for (Collider2D* c : Queryable(mask)) {
            // How far along the ray the plane at the collider's depth is met: from z = -10
            // straight ahead, a collider at z = 1 is met at 11. Planes behind the origin or past
            // the limit are skipped.
            const float along = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
            if (along < 0 || along > distance) continue;
            const Vector3 at = ray.GetPoint(along);
            if (c->WorldShape().OverlapPoint(at)) hits.push_back({Ref<Collider2D>(c), at, {}, along});
        }
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
        return hits;
    }
};

// Names stand in for pointers so that a failed comparison is readable. They are unique because Add
// numbers them by the list's size and nothing is added after the first removal.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (const Collider2D* c : found) out.push_back(c->name());
    return out;
}

// Distances and points are compared as std::to_string prints them, and the order of the hits
// counts as well.
std::vector<std::string> Described(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : hits)
        out.push_back(h.collider->name() + "@" + std::to_string(h.distance) + "," + std::to_string(h.point.x) + "," +
                      std::to_string(h.point.y));
    return out;
}

class Physics2DQueryIndexTest : public EngineTest {
protected:
    Physics2DQueryIndexTest() : random_(11) {
        LayerMask::SetLayerName(8, "Tools");
        // A backdrop wider than everything else, and one collider scaled to nothing.
        Add(0, {0, 0, 0}, 0, 1)->GetComponent<BoxCollider2D>()->SetSize({60, 30});
        // This one is a circle on the Tools layer, because 1 % 3 and 1 % 5 are both 1.
        Add(1, {2, 2, 0}, 0, 0);
        for (int i = 0; i < 400; ++i) Add(i, Scattered(), Uniform(0, 360), Uniform(0.2f, 1.5f));
    }
    // The layer names are set through static calls, so they would otherwise stay in place for
    // later tests.
    ~Physics2DQueryIndexTest() override { LayerMask::ResetLayerNames(); }

    // Scene building and queries draw from the same generator, so an extra draw anywhere changes
    // all the values after it.
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // Depths come in few values, so that ties keep creation order.
    Vector3 Scattered() { return {Uniform(-20, 20), Uniform(-12, 12), static_cast<float>(Pick(3))}; }

    // Boxes, circles and concave cups; some triggers, some on another layer, a few on bodies, some parented.
    GameObject* Add(int i, Vector3 at, float angle, float scale) {
        // Any earlier collider may become the parent, so chains several levels deep can arise. The
        // check for an empty list keeps Pick from being asked for a number below 0.
        GameObject* parent = !colliders_.empty() && i % 7 == 3
                                 ? colliders_[Pick(static_cast<int>(colliders_.size()))]->gameObject()
                                 : nullptr;
        GameObject* go =
            GameObject::Create("c" + std::to_string(colliders_.size()), parent ? parent->transform() : nullptr);
        // The position is set in the world, so a child lands at `at` wherever its parent is, while
        // the angle and scale below are local and combine with the parent's.
        go->transform()->SetPosition(at);
        go->transform()->SetLocalEulerAngles({0, 0, angle});
        go->transform()->SetLocalScale({scale, scale * Uniform(0.5f, 1.5f), 1});
        go->layer = i % 5 == 1 ? 8 : 0;
        Collider2D* collider = nullptr;
        switch (i % 3) {
            case 0: collider = go->AddComponent<BoxCollider2D>(); break;
            case 1: collider = go->AddComponent<CircleCollider2D>(); break;
            default: {
                auto* cup = go->AddComponent<PolygonCollider2D>();
                // A 3 by 3 cup open at the top between x = 1 and x = 2. The point (1.5, 2) is
                // inside its bounding box but outside its outline, so a candidate from the broad
                // phase still needs the exact test.
                cup->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
                collider = cup;
            }
        }
        collider->SetOffset({Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f)});
        collider->SetIsTrigger(i % 2 == 0);
        if (i % 11 == 4) go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        // Appending keeps the list in creation order, which the full scan relies on for ties.
        colliders_.push_back(collider);
        return go;
    }

    // Asks every kind of query at random places, with a broad and a narrow mask, of both answerers.
    void ExpectSameAnswers(const std::string& when) {
        SCOPED_TRACE(when);
        const FullScan scan{colliders_};
        for (int q = 0; q < 150; ++q) {
            // Every third round asks for the Tools layer alone.
            const int mask = q % 3 == 0 ? LayerMask::GetMask("Tools") : Physics2D::DefaultRaycastLayers;
            const Vector2 p = Scattered();
            // Every tenth circle has radius 0 and shrinks to a point.
            const float radius = q % 10 == 0 ? 0 : Uniform(0.01f, 4);
            ASSERT_EQ(Names(Physics2D::OverlapPointAll(p, mask)),
                      Names(scan.Overlapping(mask, [&](const Shape2D& s) { return s.OverlapPoint(p); })));
            ASSERT_EQ(Names(Physics2D::OverlapCircleAll(p, radius, mask)),
                      Names(scan.Overlapping(mask, [&](const Shape2D& s) { return s.OverlapsCircle(p, radius); })));

            const Vector2 direction{Uniform(-1, 1), Uniform(-1, 1)};
            // A ray without direction cannot be normalised, so such a round ends after the overlap
            // queries.
            if (direction == Vector2{}) continue;
            const float distance = q % 4 == 0 ? std::numeric_limits<float>::infinity() : Uniform(0, 30);
            const RaycastHit2D hit = Physics2D::Raycast(p, direction, distance, mask);
            const RaycastHit2D expected = scan.Raycast(p, direction, distance, mask);
            // Collider, distance and point have to be equal, not merely close, so the engine must
            // arrive at the hit by the same arithmetic as the scan.
            ASSERT_EQ(hit.collider.get(), expected.collider.get());
            ASSERT_EQ(hit.distance, expected.distance);
            ASSERT_EQ(hit.point, expected.point);

            // The pointer's ray: straight into the screen, or slanted as a perspective camera casts it.
            const Ray ray({p.x, p.y, -10}, q % 2 == 0 ? Vector3{0, 0, 1} : Vector3{Uniform(-1, 1), Uniform(-1, 1), 1});
            // A straight ray from z = -10 meets depths 0, 1 and 2 at 10, 11 and 12, so the limit
            // of 11 falls exactly on the middle depth and cuts off the last.
            ASSERT_EQ(Described(Physics2D::GetRayIntersectionAll(ray, q % 5 == 0 ? 11.0f : 100.0f, mask)),
                      Described(scan.RayIntersections(ray, q % 5 == 0 ? 11.0f : 100.0f, mask)));
        }
    }

    std::mt19937 random_;
    std::vector<Collider2D*> colliders_;  // in creation order
};

TEST_F(Physics2DQueryIndexTest, AnswersAsTestingEveryColliderDoes) {
    ExpectSameAnswers("as built");

    // Changes between two queries of one frame, each kind on its own: moves and turns, new outlines, then
    // switches, layers, bodies, parents and new colliders.
    for (size_t i = 0; i < colliders_.size(); i += 3) {
        // Starts at 0, so the backdrop is among those moved, and as 0 is even it also grows by
        // half.
        Transform* t = colliders_[i]->transform();
        t->SetPosition(t->position() + Vector3{Uniform(-3, 3), Uniform(-3, 3), 0});
        t->SetLocalEulerAngles({0, 0, Uniform(0, 360)});
        if (i % 2 == 0) t->SetLocalScale(t->localScale() * 1.5f);
    }
    ExpectSameAnswers("after moves");

    // Changes the outline while the transform stays as it is, so watching transforms alone would
    // miss it.
    for (size_t i = 5; i < colliders_.size(); i += 9) colliders_[i]->SetOffset({Uniform(-2, 2), Uniform(-2, 2)});
    for (Collider2D* c : colliders_)
        if (auto* box = dynamic_cast<BoxCollider2D*>(c); box && c->GetInstanceID() % 4 == 0) box->SetSize({2, 0.5f});
    ExpectSameAnswers("after new outlines");

    for (size_t i = 1; i < colliders_.size(); i += 10) colliders_[i]->SetEnabled(false);
    for (size_t i = 2; i < colliders_.size(); i += 13) colliders_[i]->gameObject()->SetActive(false);
    for (size_t i = 4; i < colliders_.size(); i += 17) colliders_[i]->gameObject()->layer = 8;
    for (size_t i = 6; i < colliders_.size(); i += 19)
        if (!colliders_[i - 1]->transform()->IsChildOf(colliders_[i]->transform()))
            colliders_[i]->transform()->SetParent(colliders_[i - 1]->transform(), false);
    for (Collider2D* c : colliders_)
        if (Rigidbody2D* body = c->attachedRigidbody()) body->SetSimulated(c->GetInstanceID() % 2 == 0);
    // Counting i from 0 to 19 again brings in each shape, both layers, parented colliders and ones
    // with bodies, all after earlier queries have been answered.
    for (int i = 0; i < 20; ++i) Add(i, Scattered(), 0, 1);
    ExpectSameAnswers("after switches, parents and new colliders");

    // Destroyed ones leave the answers; the physics steps move the bodies.
    std::vector<Collider2D*> leaving;
    // Collected first, because erasing while stepping through the list by index would shift the
    // colliders still to be chosen.
    for (size_t i = 8; i < colliders_.size(); i += 23) leaving.push_back(colliders_[i]);
    for (Collider2D* c : leaving) {
        // Removed from the list before it is destroyed, so that the scan never reads a dead
        // pointer. Only the collider goes; its object and any children stay.
        std::erase(colliders_, c);
        Object::DestroyImmediate(c);
    }
    for (Collider2D* c : colliders_)
        if (Rigidbody2D* body = c->attachedRigidbody()) body->SetVelocity({3, -1});
    // At velocity (3, -1) a simulated body moves about 0.3 right and 0.1 down in this frame. No
    // transform is set by the test itself, so the queries have to notice what the physics moved.
    Frame(0.1f);
    ExpectSameAnswers("after destruction and steps");
}

}  // namespace
