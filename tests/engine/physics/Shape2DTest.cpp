/*
 * Checks the shape geometry directly, without game objects. A shape is filled from a transform
 * with a box or a set of convex pieces, or from a plain circle, and is then asked about points,
 * other shapes and rays. Touching counts as overlap. The U-shaped outline recurs because its split
 * into pieces must neither fill the notch nor expose inner edges.
 */
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Scale acts along the shape's own axes before the turn: 90 degrees with scale (2, 3) gives the
// axes (0, 2) and (-3, 0).
Affine2D Transform(Vector2 position, float degrees, Vector2 scale) {
    float r = degrees * Mathf::Deg2Rad;
    Vector2 x{std::cos(r), std::sin(r)}, y{-std::sin(r), std::cos(r)};
    return {position, x * scale.x, y * scale.y};
}

Shape2D Box(const Affine2D& toWorld, Vector2 size, Vector2 center = {}) {
    Shape2D s;
    s.SetBox(toWorld, center, size);
    return s;
}

Shape2D Circle(Vector2 center, float radius) {
    Shape2D s;
    s.SetCircle(center, radius);
    return s;
}

// A U open to the top: 3 wide, 3 high, the notch 1 wide and 2 deep.
Shape2D Cup(const Affine2D& toWorld = {}) {
    ConvexPieces local;
    // The outline has to be accepted here, or the tests that use the cup would examine a shape
    // without its pieces.
    EXPECT_TRUE(local.AddOutline(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}));
    Shape2D s;
    s.SetPolygon(toWorld, local);
    return s;
}

TEST(Shape2D, BoxFollowsPositionRotationAndScale) {
    // 2 x 1 box, scaled by (2, 3), turned 90 degrees: it spans 3 along x and 4 along y around (10, 0).
    Shape2D box = Box(Transform({10, 0}, 90, {2, 3}), {2, 1});
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{10, 0}, true},     {{11.4f, 1.9f}, true}, {{8.6f, -1.9f}, true},
                 {{11.6f, 0}, false}, {{10, 2.1f}, false},   {{12, 1}, false}};
    for (const auto& c : cases) EXPECT_EQ(box.OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
    EXPECT_NEAR(box.bounds().size().x, 3, 1e-3f);
    EXPECT_NEAR(box.bounds().size().y, 4, 1e-3f);
}

TEST(Shape2D, MirroredAndSquashedTransforms) {
    // A negative scale mirrors the outline; containment and overlaps must not care.
    Shape2D mirrored = Box(Transform({0, 0}, 30, {-2, 1}), {1, 1}, {1, 0});
    EXPECT_TRUE(mirrored.OverlapPoint(Transform({0, 0}, 30, {-2, 1}).Apply({1, 0})));
    EXPECT_FALSE(mirrored.OverlapPoint({0.5f, -1.5f}));
    // The local centre (1, 0) lands at -2 x (0.866, 0.5), about (-1.73, -1), so the circle lies
    // within the mirrored box.
    EXPECT_TRUE(mirrored.Overlaps(Circle({-2, -1}, 0.2f)));
    EXPECT_TRUE(Cup(Transform({0, 0}, 0, {-1, 1})).OverlapPoint({-0.5f, 2}));

    // Scaled to nothing: touches nothing at all.
    Shape2D flat = Box(Transform({0, 0}, 0, {0, 1}), {1, 1});
    EXPECT_EQ(flat.kind(), Shape2D::Kind::Empty);
    EXPECT_FALSE(flat.OverlapPoint({0, 0}));
    EXPECT_FALSE(flat.Overlaps(Circle({0, 0}, 10)));
    EXPECT_FALSE(flat.Raycast({-5, 0}, {1, 0}, 100));
}

TEST(Shape2D, ConcaveOutlineLeavesItsNotchFree) {
    Shape2D cup = Cup();
    struct Case {
        std::string name;
        Shape2D other;
        bool overlap;
    } cases[] = {
        {"circle in the notch", Circle({1.5f, 2.5f}, 0.4f), false},
        {"circle touching the notch floor", Circle({1.5f, 1.5f}, 0.5f), true},
        {"box inside the left arm", Box(Transform({0.5f, 2}, 0, {1, 1}), {0.5f, 0.5f}), true},
        {"box across the notch", Box(Transform({1.5f, 2.5f}, 0, {1, 1}), {1.2f, 0.2f}), true},
        {"box within the notch", Box(Transform({1.5f, 2.5f}, 45, {1, 1}), {0.3f, 0.3f}), false},
        {"another cup shifted by its width", Cup(Transform({3, 0}, 0, {1, 1})), true},
        {"another cup well apart", Cup(Transform({3.5f, 0}, 0, {1, 1})), false},
    };
    for (const auto& c : cases) {
        // The circle in the notch covers x 1.1 to 1.9, between walls at 1 and 2, while the 1.2
        // wide box spans 0.9 to 2.1 and enters both arms. The cup shifted by 3 shares just the
        // edge x = 3, which is enough.
        EXPECT_EQ(cup.Overlaps(c.other), c.overlap) << c.name;
        // The answer must not depend on which of the two shapes is asked.
        EXPECT_EQ(c.other.Overlaps(cup), c.overlap) << c.name << " (swapped)";
    }
    EXPECT_FALSE(cup.OverlapPoint({1.5f, 2}));
    EXPECT_TRUE(cup.OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(cup.OverlapPoint({2.5f, 2.9f}));
}

TEST(Shape2D, RaysStopAtTheOutline) {
    Shape2D cup = Cup();
    // Through the notch: the ray enters the left arm, not an inner edge of the split.
    auto across = cup.Raycast({-1, 2}, {1, 0}, 100);
    ASSERT_TRUE(across);
    EXPECT_NEAR(across->distance, 1, 1e-5f);
    EXPECT_NEAR(across->normal.x, -1, 1e-5f);
    // Down into the notch: it meets the notch floor at y = 1.
    auto down = cup.Raycast({1.5f, 5}, {0, -1}, 100);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 4, 1e-5f);
    EXPECT_NEAR(down->normal.y, 1, 1e-5f);
    auto inside = cup.Raycast({2.5f, 2}, {0, 1}, 100);
    ASSERT_TRUE(inside);
    // The start lies within the right arm, so the hit is at the origin and not at the arm's top.
    EXPECT_EQ(inside->distance, 0);
    // After 3.5 units the ray ends at y = 1.5, still in the open notch above the floor.
    EXPECT_FALSE(cup.Raycast({1.5f, 5}, {0, -1}, 3.5f));

    auto circle = Circle({0, 0}, 1).Raycast({0, -4}, {0, 1}, 10);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->distance, 3, 1e-5f);
}

}  // namespace
}  // namespace engine
