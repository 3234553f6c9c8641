/*
 * Checks the plane geometry functions on small outlines whose answers can be worked out by hand:
 * winding and convexity, triangulation, containment, overlap and ray hits. Most tests walk a table
 * of named cases, and the name is printed on failure to tell which row broke. SignedArea is first
 * checked against known areas and then serves as the measure for triangulation. Throughout,
 * touching counts as overlapping, so several cases sit exactly on a border or just beyond it.
 */
#include "engine/math/Geometry2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using Outline = std::vector<Vector2>;
using namespace Geometry2D;

// Counter-clockwise, which gives a positive area of 4. The same corners in the opposite order
// below give -4.
const Outline kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const Outline kSquareClockwise{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
// An L: the top right quarter of the 2 x 2 square is missing.
const Outline kEll{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// The edges cross, yet the path turns the same way at every corner and goes round twice. Looking
// only at the direction of the turns would call it convex.
const Outline kStar{{0, 3}, {1.76f, -2.43f}, {-2.85f, 0.93f}, {2.85f, 0.93f}, {-1.76f, -2.43f}};

// Adds up the triangles, whose indices point into the outline as it was passed in. Each must have
// a positive area, so a flipped or flat one fails here and cannot cancel out in the sum.
float TrianglesArea(const Outline& outline, const std::vector<std::array<uint32_t, 3>>& triangles) {
    float sum = 0;
    for (const auto& t : triangles) {
        float a = SignedArea(std::vector{outline[t[0]], outline[t[1]], outline[t[2]]});
        EXPECT_GT(a, 0) << "triangles come out counter-clockwise";
        sum += a;
    }
    return sum;
}

TEST(Geometry2D, ConvexityAndWinding) {
    struct Case {
        std::string name;
        Outline outline;
        bool convex;
        float area;
    } cases[] = {
        {"square", kSquare, true, 4},
        {"clockwise square", kSquareClockwise, true, -4},
        {"square with a point on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 4},
        {"ell", kEll, false, 3},
        {"star drawn in one stroke", kStar, false, SignedArea(kStar)},
        {"two points", {{0, 0}, {1, 1}}, false, 0},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}}, false, 0},
    };
    // A point in the middle of an edge leaves an outline convex, but one with no area at all is
    // not convex. The star's expected area is computed by SignedArea itself, so its row tests
    // convexity alone.
    for (const auto& c : cases) {
        EXPECT_EQ(IsConvex(c.outline), c.convex) << c.name;
        EXPECT_FLOAT_EQ(SignedArea(c.outline), c.area) << c.name;
    }
}

TEST(Geometry2D, TriangulationCoversTheOutlineExactly) {
    // A comb: three teeth pointing up, clockwise so the winding gets fixed too.
    Outline comb{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 1}, {4, 1}, {4, 3}, {5, 3}, {5, 0}};
    struct Case {
        std::string name;
        Outline outline;
    } cases[] = {{"ell", kEll},
                 {"comb", comb},
                 {"square", kSquare},
                 {"ell with a repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}}};
    for (const auto& c : cases) {
        std::vector<std::array<uint32_t, 3>> triangles;
        ASSERT_TRUE(Triangulate(c.outline, triangles)) << c.name;
        // The comb has a base of 5 x 1 and three teeth of 1 x 2, 11 in all, but its signed area is
        // -11, hence the absolute value. Repeated points add no area and must not lead to flat
        // triangles.
        EXPECT_NEAR(TrianglesArea(c.outline, triangles), std::fabs(SignedArea(c.outline)), 1e-4f) << c.name;
    }
    // Outlines without area are refused and leave the list empty.
    std::vector<std::array<uint32_t, 3>> none;
    EXPECT_FALSE(Triangulate(Outline{{0, 0}, {1, 0}, {2, 0}}, none));
    EXPECT_FALSE(Triangulate(Outline{{0, 0}, {1, 1}}, none));
    EXPECT_TRUE(none.empty());
}

TEST(Geometry2D, PointInConvexIncludesTheBoundary) {
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{1, 1}, true}, {{2, 1}, true},      {{2, 2}, true},
                 {{0, 0}, true}, {{2.01f, 1}, false}, {{-0.01f, -0.01f}, false},
                 {{1, 3}, false}};
    // The corners and the edge point at (2, 1) count as inside; 0.01 beyond the border is already
    // outside.
    for (const auto& c : cases) EXPECT_EQ(ConvexContains(kSquare, c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(Geometry2D, SeparatingAxes) {
    // Takes the centre and half the side, so a square at (3, 1) with half 1 starts at x 2 and just
    // touches kSquare.
    auto square = [](Vector2 at, float half) {
        return Outline{at + Vector2{-half, -half}, at + Vector2{half, -half}, at + Vector2{half, half},
                       at + Vector2{-half, half}};
    };
    // A diamond whose bounding box overlaps the unit square's corner region but whose edges do not.
    Outline diamond{{3, 1.8f}, {4.2f, 3}, {3, 4.2f}, {1.8f, 3}};
    // The diamond's box starts at 1.8 and so overlaps the square, which ends at 2. Its lower-left
    // edge runs along x + y = 4.8, though, while the square's corner reaches only 4: the gap shows
    // only along the diamond's own edge normal.
    struct Case {
        std::string name;
        Outline other;
        bool overlap;
    } cases[] = {
        {"apart", square({5, 5}, 1), false},
        {"sharing an edge", square({3, 1}, 1), true},
        {"sharing a corner", square({3, 3}, 1), true},
        {"crossing", square({2.5f, 1}, 1), true},
        {"inside", square({1, 1}, 0.2f), true},
        {"around", square({1, 1}, 5), true},
        {"apart only along a diagonal", diamond, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvexOverlap(kSquare, c.other), c.overlap) << c.name;
        // The answer must not depend on which shape comes first, even when only one of them has
        // the separating axis.
        EXPECT_EQ(ConvexOverlap(c.other, kSquare), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Geometry2D, CircleAgainstConvex) {
    struct Case {
        std::string name;
        Vector2 center;
        float radius;
        bool overlap;
    } cases[] = {
        {"centre inside", {1, 1}, 0.1f, true},
        {"reaching an edge", {3, 1}, 1.0f, true},
        {"short of an edge", {3, 1}, 0.9f, false},
        {"reaching a corner", {2.6f, 2.8f}, 1.01f, true},
        {"near a corner, bounding boxes overlap", {2.7f, 2.7f}, 0.95f, false},
        {"zero radius inside", {0.5f, 0.5f}, 0, true},
    };
    // The corner cases measure to the corner (2, 2). From (2.6, 2.8) that is 0.6 and 0.8, so 1.0,
    // within 1.01; from (2.7, 2.7) it is about 0.99, beyond 0.95.
    for (const auto& c : cases) EXPECT_EQ(CircleOverlapsConvex(c.center, c.radius, kSquare), c.overlap) << c.name;

    // Centres exactly the sum of the radii apart still overlap.
    EXPECT_TRUE(CirclesOverlap({0, 0}, 1, {2, 0}, 1));
    EXPECT_FALSE(CirclesOverlap({0, 0}, 1, {2.1f, 0}, 1));
}

TEST(Geometry2D, RaysAgainstConvexAndCircle) {
    struct Case {
        std::string name;
        Vector2 origin, direction;
        float maxDistance;
        bool hit;
        float distance;
        Vector2 normal;
    } cases[] = {
        {"from the left", {-3, 1}, {1, 0}, 100, true, 3, {-1, 0}},
        {"from above", {1, 5}, {0, -1}, 100, true, 3, {0, 1}},
        {"diagonal into a corner", {-1, -1}, Vector2{1, 1}.normalized(), 100, true, std::sqrt(2.0f), {}},
        {"passing over", {-3, 3}, {1, 0}, 100, false, 0, {}},
        {"pointing away", {-3, 1}, {-1, 0}, 100, false, 0, {}},
        {"too short", {-3, 1}, {1, 0}, 2.9f, false, 0, {}},
        {"from inside", {1, 1}, {1, 0}, 100, true, 0, {-1, 0}},
    };
    for (const auto& c : cases) {
        auto hit = RayConvex(c.origin, c.direction, c.maxDistance, kSquare);
        // Stops the test on a mismatch, so the hit read below is there whenever the row expects
        // one.
        ASSERT_EQ(hit.has_value(), c.hit) << c.name;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-5f) << c.name;
        // A zero normal in the table means it is not compared: at a corner, the normal of either
        // edge would do.
        if (c.normal != Vector2{}) {
            EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-5f) << c.name;
            EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-5f) << c.name;
        }
    }

    // From x -5 to the rim at -2 is 3. The misses that follow point away, pass 0.1 above the rim,
    // or stop at 2.5.
    auto circle = RayCircle({-5, 0}, {1, 0}, 100, {0, 0}, 2);
    ASSERT_TRUE(circle);
    EXPECT_FLOAT_EQ(circle->distance, 3);
    EXPECT_EQ(circle->normal, (Vector2{-1, 0}));
    EXPECT_FALSE(RayCircle({-5, 0}, {-1, 0}, 100, {0, 0}, 2));
    EXPECT_FALSE(RayCircle({-5, 2.1f}, {1, 0}, 100, {0, 0}, 2));
    EXPECT_FALSE(RayCircle({-5, 0}, {1, 0}, 2.5f, {0, 0}, 2));
    // A ray that starts inside hits at once, at distance 0, and its normal is the reversed
    // direction, (0, -1), not the one pointing out from the centre. RayConvex does the same in the
    // last row of its table.
    auto inside = RayCircle({0.5f, 0}, {0, 1}, 100, {0, 0}, 2);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0);
    EXPECT_EQ(inside->normal, (Vector2{0, -1}));
}

}  // namespace
}  // namespace engine
