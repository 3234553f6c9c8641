/*
 * Fires rays at a single triangle, at a small mesh and at an axis-aligned box, and compares the
 * optional hit that comes back with values worked out by hand. Most checks run from tables whose
 * rows carry a name or position that is printed on failure. The mesh checks share one quad, so
 * texture coordinates, distances and triangle numbers can be derived from its corners. Faulty mesh
 * data and rays without direction are expected to leave a message in the debug record, which is
 * cleared before those checks.
 */
#include "engine/math/Geometry3D.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

using namespace Geometry3D;

// As a maximum distance, infinity puts no limit on the ray's length.
constexpr float kFar = std::numeric_limits<float>::infinity();

// A quad built like the painting canvas: corners bottom-left, top-left, top-right, bottom-right, texture
// coordinates (0, 0), (0, 1), (1, 1), (1, 0), triangles 0-1-2 and 0-2-3. It spans x 2..6, y -1..1 at z = 5
// and faces a camera looking along +z.
struct Quad {
    std::vector<Vector3> vertices{{2, -1, 5}, {2, 1, 5}, {6, 1, 5}, {6, -1, 5}};
    std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<int> triangles{0, 1, 2, 0, 2, 3};
};

TEST(Geometry3D, RayAgainstOneTriangle) {
    Vector3 p0{0, 0, 0}, p1{0, 1, 0}, p2{1, 0, 0};  // clockwise seen from -z: the front faces -z
    struct Case {
        std::string name;
        Ray ray;
        float maxDistance;
        bool hitBackFaces;
        bool hit;
        // Weights of p0, p1 and p2 in x, y and z, adding up to 1. The point (0.25, 0.5) needs 0.25
        // of p2 for its x and 0.5 of p1 for its y, which leaves 0.25 for p0.
        Vector3 barycentric;
    } cases[] = {
        {"front, at corner a", Ray({0, 0, -2}, {0, 0, 1}), kFar, false, true, {1, 0, 0}},
        {"front, at corner b", Ray({0, 1, -2}, {0, 0, 1}), kFar, false, true, {0, 1, 0}},
        {"front, inside", Ray({0.25f, 0.5f, -2}, {0, 0, 1}), kFar, false, true, {0.25f, 0.5f, 0.25f}},
        {"back face", Ray({0.25f, 0.25f, 2}, {0, 0, -1}), kFar, false, false, {}},
        {"back face when asked for", Ray({0.25f, 0.25f, 2}, {0, 0, -1}), kFar, true, true, {0.5f, 0.25f, 0.25f}},
        {"beside it", Ray({0.8f, 0.8f, -2}, {0, 0, 1}), kFar, false, false, {}},
        {"behind the origin", Ray({0.25f, 0.25f, 2}, {0, 0, 1}), kFar, true, false, {}},
        {"too short", Ray({0.25f, 0.25f, -2}, {0, 0, 1}), 1.9f, false, false, {}},
        {"parallel", Ray({-1, 0.25f, 0}, {1, 0, 0}), kFar, true, false, {}},
        {"no direction", Ray({0.25f, 0.25f, -2}, {0, 0, 0}), kFar, true, false, {}},
    };
    for (const auto& c : cases) {
        auto hit = RayTriangle(c.ray, p0, p1, p2, c.maxDistance, c.hitBackFaces);
        ASSERT_EQ(hit.has_value(), c.hit) << c.name;
        // A miss carries no distance or weights, so the optional must not be dereferenced below.
        if (!hit) continue;
        // One number serves all hits because each of those rays starts at z = -2 or z = 2 and runs
        // straight to the plane z = 0.
        EXPECT_NEAR(hit->distance, 2, 1e-5f) << c.name;
        EXPECT_NEAR(hit->barycentric.x, c.barycentric.x, 1e-5f) << c.name;
        EXPECT_NEAR(hit->barycentric.y, c.barycentric.y, 1e-5f) << c.name;
        EXPECT_NEAR(hit->barycentric.z, c.barycentric.z, 1e-5f) << c.name;
    }
}

TEST(Geometry3D, QuadTextureCoordinateAtCornersAndCentre) {
    Quad quad;
    // Across the quad u is (x - 2) / 4 and v is (y + 1) / 2, so (3, 0.5) gives (0.25, 0.75). That
    // point lies in triangle 0-1-2 and (5, -0.5) in 0-2-3, while the centre (4, 0) lies on the
    // diagonal both share.
    struct Case {
        Vector2 at;
        Vector2 uv;
    } cases[] = {{{2, -1}, {0, 0}},           {{2, 1}, {0, 1}},       {{6, 1}, {1, 1}},
                 {{6, -1}, {1, 0}},           {{4, 0}, {0.5f, 0.5f}}, {{3, 0.5f}, {0.25f, 0.75f}},
                 {{5, -0.5f}, {0.75f, 0.25f}}};
    for (const auto& c : cases) {
        auto hit =
            RaycastMesh(Ray({c.at.x, c.at.y, -5}, {0, 0, 1}), quad.vertices, quad.triangles, quad.uv, kFar, false);
        ASSERT_TRUE(hit) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-5f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-5f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(hit->distance, 10, 1e-4f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-5f) << "the front faces the camera";
    }
    // A slanted ray from a camera off to the side lands on the same texel as a straight one.
    auto slanted =
        RaycastMesh(Ray({0, 0, -5}, Vector3{3, 0.5f, 10}), quad.vertices, quad.triangles, quad.uv, kFar, false);
    // From (0, 0, -5) along (3, 0.5, 10) the ray meets z = 5 at (3, 0.5), a point the table above
    // also asks for.
    ASSERT_TRUE(slanted);
    EXPECT_NEAR(slanted->textureCoord.x, 0.25f, 1e-5f);
    EXPECT_NEAR(slanted->textureCoord.y, 0.75f, 1e-5f);
    // x = 7 is past the right edge at 6; the next ray meets the quad from behind with back faces
    // off.
    EXPECT_FALSE(RaycastMesh(Ray({7, 0, -5}, {0, 0, 1}), quad.vertices, quad.triangles, quad.uv, kFar, false));
    EXPECT_FALSE(RaycastMesh(Ray({4, 0, 10}, {0, 0, -1}), quad.vertices, quad.triangles, quad.uv, kFar, false));
}

TEST(Geometry3D, MeshRaycastTakesTheNearestTriangleAndSurvivesBadData) {
    Quad near, far;
    for (auto& v : far.vertices) v.z = 8;
    Quad both = far;
    // The far quad keeps triangles 0 and 1 and the near one becomes 2 and 3, so stopping at the
    // first hit in list order would report distance 8, not 5. Adding 4 skips the far quad's four
    // vertices.
    for (int i : near.triangles) both.triangles.push_back(i + 4);
    both.vertices.insert(both.vertices.end(), near.vertices.begin(), near.vertices.end());
    both.uv.insert(both.uv.end(), near.uv.begin(), near.uv.end());
    auto hit = RaycastMesh(Ray({4, 0, 0}, {0, 0, 1}), both.vertices, both.triangles, both.uv, kFar, false);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5, 1e-5f);
    // (4, 0) is on the diagonal, so either near triangle, 2 or 3, is a right answer.
    EXPECT_GE(hit->triangleIndex, 2);

    Debug::ClearRecord();
    EXPECT_FALSE(RaycastMesh(Ray({4, 0, 0}, {0, 0, 0}), near.vertices, near.triangles, near.uv, kFar, false));
    EXPECT_TRUE(Debug::Contains("the ray has no direction"));

    Quad broken;
    broken.triangles = {0, 1, 9, 0, 2, 3, 1};  // one index out of range, one left over
    auto survived =
        RaycastMesh(Ray({5.5f, -0.5f, 0}, {0, 0, 1}), broken.vertices, broken.triangles, broken.uv, kFar, false);
    ASSERT_TRUE(survived);
    // (5.5, -0.5) lies in 0-2-3, the second triple. The number stays 1 although the triple before
    // it is unusable, so skipped triangles still count.
    EXPECT_EQ(survived->triangleIndex, 1);
    EXPECT_TRUE(Debug::Contains("out of range"));
    EXPECT_TRUE(Debug::Contains("not a multiple of 3"));

    Quad noUv;
    // A mesh without texture coordinates can still be hit; the hit then reports (0, 0).
    noUv.uv.clear();
    auto plain = RaycastMesh(Ray({4, 0, 0}, {0, 0, 1}), noUv.vertices, noUv.triangles, noUv.uv, kFar, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->textureCoord, Vector2{});
}

TEST(Geometry3D, RayAgainstBox) {
    Vector3 min{-1, -1, -1}, max{1, 1, 1};
    struct Case {
        std::string name;
        Ray ray;
        float maxDistance;
        bool hit;
        // Measured in world units, not in multiples of the direction given. The slanted ray falls
        // from y = 3 to the top at y = 1 in 2 lengths of (0.1, -1, 0), about 2.01 units.
        float distance;
        Vector3 normal;
    } cases[] = {
        {"from -x", Ray({-5, 0, 0}, {1, 0, 0}), kFar, true, 4, {-1, 0, 0}},
        {"from +z", Ray({0.5f, 0.5f, 4}, {0, 0, -1}), kFar, true, 3, {0, 0, 1}},
        {"slanted into the top",
         Ray({0, 3, 0}, Vector3{0.1f, -1, 0}),
         kFar,
         true,
         2 * Vector3{0.1f, -1, 0}.magnitude(),
         {0, 1, 0}},
        {"from inside", Ray({0, 0, 0}, {1, 0, 0}), kFar, false, 0, {}},
        {"missing", Ray({-5, 2, 0}, {1, 0, 0}), kFar, false, 0, {}},
        {"pointing away", Ray({-5, 0, 0}, {-1, 0, 0}), kFar, false, 0, {}},
        {"too short", Ray({-5, 0, 0}, {1, 0, 0}), 3.5f, false, 0, {}},
        {"no direction", Ray({-5, 0, 0}, {0, 0, 0}), kFar, false, 0, {}},
    };
    for (const auto& c : cases) {
        auto hit = RayAabb(c.ray, min, max, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.hit) << c.name;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-5f) << c.name;
        EXPECT_EQ(hit->normal, c.normal) << c.name;
    }
}

}  // namespace
}  // namespace engine
