/*
 * Checks 2D point, circle and ray queries against small scenes that the tests build from game
 * objects. The fixture names two extra layers, and its helpers create an object with one collider
 * and turn a query's result into names, so that expectations compare membership as well as order.
 * Default sizes carry the arithmetic: a box is 1 x 1 and a circle has radius 0.5 until a test
 * changes them. Apart from one explicit frame, scenes change between queries without the engine
 * running, so answers must come from the current transforms and switches.
 */
#include "engine/physics/Physics2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Physics2DTest : public EngineTest {
protected:
    Physics2DTest() {
        LayerMask::SetLayerName(8, "Tool1Interact");
        LayerMask::SetLayerName(9, "Tool2Interact");
    }
    // The names are set through static calls and so outlive the fixture; resetting them keeps one
    // test's layers from reaching the next.
    ~Physics2DTest() override { LayerMask::ResetLayerNames(); }

    template <class C>
    C* Make(const std::string& name, Vector3 at, const std::string& layer = "Default") {
        GameObject* go = GameObject::Create(name);
        // Position and layer are set before the collider is added, so the component starts out in
        // its final place.
        go->transform()->SetPosition(at);
        go->layer = LayerMask::NameToLayer(layer);
        return go->AddComponent<C>();
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
        std::vector<std::string> out;
        for (Collider2D* c : found) out.push_back(c->name());
        return out;
    }
};

TEST_F(Physics2DTest, OverlapsFilterByLayerAndSortByDepth) {
    Make<BoxCollider2D>("dirt1", {0, 0, 5}, "Tool1Interact");
    Make<CircleCollider2D>("dirt2", {0.3f, 0, -1}, "Tool1Interact");
    Make<BoxCollider2D>("stain", {0, 0, 0}, "Tool2Interact");
    Make<BoxCollider2D>("wall", {0, 0, 2});

    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, LayerMask::GetMask("Tool1Interact"))),
                ElementsAre("dirt2", "dirt1"));
    // The depths in creation order are 5, -1, 0 and 2, so this ascending z order cannot be
    // creation order by chance.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), ElementsAre("dirt2", "stain", "wall", "dirt1"));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::GetMask("Tool2Interact"))->name(), "stain");
    EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
    // Radius 0.7 around x = 1.5 reaches x = 0.8, exactly the right edge of dirt2 (0.3 + 0.5),
    // while dirt1 ends at 0.5. Touching counts as overlap, so radius 1.0 below adds dirt1.
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 0.7f, LayerMask::GetMask("Tool1Interact"))),
                ElementsAre("dirt2"));
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.0f, LayerMask::GetMask("Tool1Interact"))),
                ElementsAre("dirt2", "dirt1"));
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 1.0f, LayerMask::GetMask("Tool2Interact"))->name(), "stain");
    // An empty mask matches no layer; it does not mean "no filter".
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 1.0f, 0), nullptr);

    // Moving an object to another layer moves it out of the query at once.
    GameObject::Find("dirt1")->layer = LayerMask::NameToLayer("Tool2Interact");
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, LayerMask::GetMask("Tool1Interact"))),
                ElementsAre("dirt2"));
}

TEST_F(Physics2DTest, QueriesSkipSwitchedOffColliders) {
    auto* off = Make<BoxCollider2D>("off", {0, 0, 0});
    off->SetEnabled(false);
    auto* inactive = Make<BoxCollider2D>("inactive", {0, 0, 0});
    inactive->gameObject()->SetActive(false);
    auto* outOfSimulation = Make<BoxCollider2D>("outOfSimulation", {0, 0, 0});
    // The collider itself stays enabled here; its body leaving the simulation is enough to hide it
    // from the queries.
    outOfSimulation->gameObject()->AddComponent<Rigidbody2D>()->SetSimulated(false);
    auto* ignored = Make<BoxCollider2D>("ignored", {0, 0, 0}, "Ignore Raycast");
    Make<BoxCollider2D>("on", {0, 0, 0});

    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("on"));
    // AllLayers brings back the box on Ignore Raycast, which the default mask leaves out, but not
    // the three switched-off ones. At equal depth the older object comes first.
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers)), ElementsAre("ignored", "on"));
    EXPECT_FALSE(off->OverlapPoint({0, 0}));
    (void)ignored;
}

TEST_F(Physics2DTest, CollidersFollowTheirTransforms) {
    // A 1 x 1 box under a parent scaled (4, 2) and turned 90 degrees: it covers 2 along x and 4 along y.
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({4, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("box", parent->transform());
    auto* box = child->AddComponent<BoxCollider2D>();
    // The offset is local, so the parent's scale and turn apply to it: (0.25, 0) becomes (1, 0),
    // then (0, 1). The box is centred on (10, 1) and spans x 9 to 11 and y -1 to 3.
    box->SetOffset({0.25f, 0});
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{10, 1}, true},      {{10.9f, 2.9f}, true}, {{9.1f, -0.9f}, true},
                 {{10, -1.1f}, false}, {{11.1f, 1}, false},   {{10, 3.1f}, false}};
    for (const auto& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;

    // A circle keeps its shape under a non-uniform scale: radius times the larger scale.
    auto* circle = Make<CircleCollider2D>("circle", {0, 0, 0});
    circle->transform()->SetLocalScale({1, 3, 1});
    circle->SetRadius(0.5f);
    // The world radius is 0.5 x 3 = 1.5 even along x, where the scale is only 1; the two points
    // bracket that edge.
    EXPECT_TRUE(circle->OverlapPoint({1.45f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({1.55f, 0}));

    // Moving the parent moves the shape without a physics step.
    parent->transform()->SetPosition({-10, 0, 0});
    EXPECT_TRUE(box->OverlapPoint({-10, 1}));
    Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.min().x, -11, 1e-4f);
    EXPECT_NEAR(bounds.max().y, 3, 1e-4f);
    EXPECT_NEAR(bounds.size().y, 4, 1e-4f);
    EXPECT_EQ(bounds.size().z, 0);
}

// The queries keep the colliders' places between them and bring up to date only what moved: each change
// shows in the very next answer, and moves of anything else leave the answers as they are.
TEST_F(Physics2DTest, QueriesFindCollidersWhereTheyAreAfterEachChange) {
    Transform* cart = GameObject::Create("cart")->transform();
    auto* crate = Make<BoxCollider2D>("crate", {0, 0, 0});
    crate->transform()->SetParent(cart);
    Transform* ball = Make<CircleCollider2D>("ball", {5, 0, 0})->transform();
    Transform* curtain = GameObject::Create("curtain")->transform();
    // This query comes before any move, so the checks below exercise the updating of known places
    // and not just a first look.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), crate);

    // Every kind of query finds the crate around `centre` (none when it is off), and nothing where it was first.
    auto expectCrate = [&](const char* after, Vector2 centre, bool on = true) {
        SCOPED_TRACE(after);
        const Collider2D* expected = on ? crate : nullptr;
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint(centre), expected);
        // The circle reaches back to 0.45 from `centre`, just inside the crate's half width of
        // 0.5, so a place that is slightly stale would miss. Other colliders must stay clear of
        // these probes.
        EXPECT_EQ(Physics2D::OverlapCircle(centre + Vector2{0.9f, 0}, 0.45f), expected);
        EXPECT_EQ(Physics2D::Raycast(centre - Vector2{0, 20}, {0, 1}).collider.get(), expected);
        const auto hits = Physics2D::GetRayIntersectionAll(Ray({centre.x, centre.y, -10}, {0, 0, 1}));
        EXPECT_EQ(hits.empty() ? nullptr : hits.front().collider.get(), expected);
    };
    cart->SetPosition({2, 0, 0});
    expectCrate("its parent moved", {2, 0});
    // The crate sits at the cart's origin, so this turn leaves its centre at (2, 0). It shows at
    // the next local move: 3 along the cart's x now points up, giving (2, 0) + (0, 3) = (2, 3).
    cart->SetLocalEulerAngles({0, 0, 90});
    curtain->SetPosition({2, 0, 0});
    expectCrate("its parent turned, an unrelated transform moved", {2, 0});
    crate->transform()->SetLocalPosition({3, 0, 0});
    expectCrate("it moved itself, in the same frame", {2, 3});
    Frame();
    expectCrate("a frame passed", {2, 3});

    crate->SetEnabled(false);
    // A move made while the collider is off must not be lost: the crate has to be found at (-4, 3)
    // as soon as it is on again.
    cart->SetPosition({-4, 0, 0});
    expectCrate("its parent moved while it was off", {-4, 3}, false);
    crate->SetEnabled(true);
    expectCrate("it was switched on", {-4, 3});
    crate->gameObject()->SetActive(false);
    cart->SetPosition({-4, -6, 0});
    expectCrate("its parent moved while its object was inactive", {-4, -3}, false);
    crate->gameObject()->SetActive(true);
    expectCrate("its object was activated", {-4, -3});

    // Passing false keeps the local position (3, 0, 0) instead of the world one, so the crate
    // jumps to x = 5 + 3 = 8.
    crate->transform()->SetParent(ball, false);
    expectCrate("it got a new parent", {8, 0});
    ball->SetPosition({5, 5, 0});
    expectCrate("its new parent moved", {8, 5});
    cart->SetPosition({0, 0, 0});
    expectCrate("its old parent moved", {8, 5});
    crate->SetSize({3, 1});
    // Now 3 wide around x = 8, the crate spans 6.5 to 9.5 and the probes around 9 meet it; at its
    // old size it ended at 8.5.
    expectCrate("it grew", {9, 5});
}

TEST_F(Physics2DTest, PolygonPathsWithNotchesAndOffsets) {
    auto* cup = Make<PolygonCollider2D>("cup", {0, 0, 0});
    // The arms cover x 0 to 1 and 2 to 3, the floor reaches up to y = 1, and the notch between the
    // arms must stay empty.
    cup->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    cup->SetPath(1, {{10, 0}, {11, 0}, {11, 1}});
    EXPECT_EQ(cup->pathCount(), 2);
    EXPECT_TRUE(cup->OverlapPoint({0.5f, 2.5f}));
    EXPECT_FALSE(cup->OverlapPoint({1.5f, 2.5f}));
    EXPECT_TRUE(cup->OverlapPoint({10.9f, 0.5f}));
    cup->SetOffset({0, -10});
    EXPECT_TRUE(cup->OverlapPoint({0.5f, -7.5f}));
    EXPECT_FALSE(cup->OverlapPoint({0.5f, 2.5f}));
    // With the offset the notch lies 10 lower; the circle covers x 1.1 to 1.9 and fits between the
    // arms.
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({1.5f, -7.5f}, 0.4f)), IsEmpty());

    Debug::ClearRecord();
    cup->SetPath(0, {{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(cup->OverlapPoint({1, 0}));
    EXPECT_TRUE(Debug::Contains("no area or crosses itself"));
    EXPECT_TRUE(cup->GetPath(5).empty());
    EXPECT_TRUE(Debug::Contains("no path 5"));
}

TEST_F(Physics2DTest, RaycastFindsTheNearestHitOnTheMask) {
    Make<BoxCollider2D>("far", {6, 0, 0});
    Make<CircleCollider2D>("near", {3, 0, 0}, "Tool1Interact");
    struct Case {
        std::string name;
        Vector2 origin, direction;
        float distance;
        int mask;
        std::string hit;
        float hitDistance;
        Vector2 normal;
    } cases[] = {
        {"nearest first", {0, 0}, {1, 0}, 100, Physics2D::DefaultRaycastLayers, "near", 2.5f, {-1, 0}},
        {"mask skips the near one", {0, 0}, {2, 0}, 100, LayerMask::GetMask("Default"), "far", 5.5f, {-1, 0}},
        {"too short", {0, 0}, {1, 0}, 2, Physics2D::DefaultRaycastLayers, "", 0, {}},
        {"starting inside", {6, 0}, {0, 1}, 100, Physics2D::DefaultRaycastLayers, "far", 0, {0, -1}},
        {"from the other side", {10, 0}, {-1, 0}, 100, Physics2D::DefaultRaycastLayers, "far", 3.5f, {1, 0}},
    };
    // The near circle begins at 3 - 0.5 = 2.5 and the far box spans 5.5 to 6.5. The direction (2,
    // 0) still yields 5.5, so distances are in world units whatever the direction's length. A
    // start inside a collider gives distance 0 and a normal against the ray.
    for (const auto& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        ASSERT_EQ(static_cast<bool>(hit), !c.hit.empty()) << c.name;
        if (!hit) continue;
        EXPECT_EQ(hit.collider->name(), c.hit) << c.name;
        EXPECT_EQ(hit.transform()->gameObject()->name, c.hit) << c.name;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-5f) << c.name;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f) << c.name;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f) << c.name;
        Vector2 expectedPoint = c.origin + c.direction.normalized() * c.hitDistance;
        EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-5f) << c.name;
    }
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    EXPECT_TRUE(Debug::Contains("the direction is zero"));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1));
}

TEST_F(Physics2DTest, RaysInSpaceMeetCollidersInTheirObjectsPlanes) {
    Make<BoxCollider2D>("far", {0, 0, 5}, "Tool1Interact");
    Make<CircleCollider2D>("near", {0, 0, 1});
    Make<BoxCollider2D>("aside", {3, 0, 0});
    Make<BoxCollider2D>("ignored", {0, 0, 2}, "Ignore Raycast");
    Make<BoxCollider2D>("behind", {0, 0, -20});

    auto hits = Physics2D::GetRayIntersectionAll(Ray({0.2f, 0, -10}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "near");
    // From z = -10 the near plane at z = 1 is 11 away and the far one at z = 5 is 15, so the limit
    // of 12 below keeps only the near one.
    EXPECT_NEAR(hits[0].distance, 11, 1e-5f);
    EXPECT_EQ(hits[1].collider->name(), "far");
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(Ray({0.2f, 0, -10}, {0, 0, 1}), 12).size(), 1u);
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(Ray({0.2f, 0, -10}, {0, 0, 1}), 100, LayerMask::GetMask("Tool1Interact"))
                  .front()
                  .collider->name(),
              "far");
    // A slanted ray meets each collider in its own plane.
    auto slanted = Physics2D::GetRayIntersectionAll(Ray({-7, 0, -10}, {1, 0, 1}));
    // Ten steps of (1, 0, 1) lead from (-7, 0, -10) to (3, 0, 0), the centre of the aside box. At
    // z = 1 the ray is already at x = 4 and at z = 5 at x = 8, past the others.
    ASSERT_EQ(slanted.size(), 1u);
    EXPECT_EQ(slanted[0].collider->name(), "aside");
    // This ray runs parallel to the objects' planes and stays at z = -10, so it meets none.
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll(Ray({0, 0, -10}, {1, 0, 0})).empty());

    // The pointer events find world objects the same way (here without a camera: straight along +z).
    auto underPointer = EventSystem::QueryColliders({0.2f, 0});
    ASSERT_EQ(underPointer.size(), 2u);
    EXPECT_EQ(underPointer[0].gameObject->name, "near");
    EXPECT_NEAR(underPointer[0].worldPosition.z, 1, 1e-5f);
    EXPECT_EQ(underPointer[1].gameObject->name, "far");
}

TEST_F(Physics2DTest, CopiesOfObjectsBringTheirCollidersAlong) {
    auto* original = Make<BoxCollider2D>("original", {0, 0, 0});
    original->SetSize({2, 2});
    original->SetIsTrigger(true);
    GameObject* copy = engine_.Instantiate(original->gameObject(), nullptr);
    copy->transform()->SetPosition({5, 0, 0});
    auto* copied = copy->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(copied->isTrigger());
    // The point is inside only if the 2 x 2 size was copied; a default box at x = 5 would end at
    // 5.5.
    EXPECT_TRUE(copied->OverlapPoint({5.9f, 0.9f}));
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({5, 0})), ElementsAre("original (Clone)"));
    Object::DestroyImmediate(copy);
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({5, 0})), IsEmpty());
}

}  // namespace
