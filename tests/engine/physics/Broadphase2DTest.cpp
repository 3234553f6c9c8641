/*
 * Checks the broad phase against plain loops that test every box with Overlaps, so the loops
 * define the right answer. Boxes come from seeded generators, with touching, empty or very wide
 * ones mixed in. One test asks for all overlapping pairs, one indexes a set of boxes and queries
 * it, and the last changes indexed boxes one at a time and expects the answers to follow.
 */
#include "engine/physics/Broadphase2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace engine {
namespace {

TEST(Broadphase2D, FindsExactlyThePairsThatAllPairsTestingFinds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-20, 20), extent(0, 3);
    std::vector<Aabb2D> boxes;
    for (int i = 0; i < 300; ++i) {
        Vector2 min{position(random), position(random)};
        boxes.push_back({min, min + Vector2{extent(random), extent(random)}});
    }
    // Edge cases: boxes that only touch, identical boxes, a box of no size.
    boxes.push_back({{100, 100}, {101, 101}});
    boxes.push_back({{101, 100}, {102, 101}});
    boxes.push_back({{100, 100}, {101, 101}});
    boxes.push_back({{100.5f, 100.5f}, {100.5f, 100.5f}});

    // Each pair is listed once with the lower index first, in ascending order. FindPairs must
    // therefore give its pairs the same way round and without repeats; only their order is left
    // free, by the sort below.
    std::vector<Broadphase2D::Pair> expected;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Overlaps(boxes[j])) expected.emplace_back(i, j);

    Broadphase2D broadphase;
    auto sortedPairs = [&] {
        auto found = broadphase.FindPairs(boxes);
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(sortedPairs(), expected);
    // Reusing the buffers gives the same answer.
    EXPECT_EQ(sortedPairs(), expected);
    EXPECT_TRUE(broadphase.FindPairs({}).empty());
}

TEST(Broadphase2D, AnIndexFindsExactlyTheBoxesThatOverlapAQuery) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> position(-20, 20), extent(0, 3), wide(60, 80);
    std::vector<Aabb2D> boxes;
    // Boxes 7, 57, 107, 157, 207 and 257 become 60 to 80 wide, against at most 3 for the others.
    for (int i = 0; i < 300; ++i) {
        Vector2 min{position(random), position(random)};
        // A few far wider than the rest, as a backdrop is.
        const float width = i % 50 == 7 ? wide(random) : extent(random);
        boxes.push_back({min, min + Vector2{width, extent(random)}});
    }
    boxes.push_back({{100, 100}, {101, 101}});
    boxes.push_back({{100.5f, 100.5f}, {100.5f, 100.5f}});

    // The first query only touches a corner of the box at (100, 100), the second is a point equal
    // to the box of no size, and the third covers all the scattered boxes but neither of the two
    // far ones.
    std::vector<Aabb2D> queries{{{101, 101}, {102, 102}}, {{100.5f, 100.5f}, {100.5f, 100.5f}}, {{-30, -30}, {30, 30}}};
    for (int i = 0; i < 200; ++i) {
        Vector2 min{position(random), position(random)};
        queries.push_back({min, min + Vector2{extent(random), extent(random)}});
    }

    Broadphase2D broadphase;
    broadphase.Index(boxes);
    std::vector<uint32_t> found;
    for (const Aabb2D& query : queries) {
        std::vector<uint32_t> expected;
        for (uint32_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].Overlaps(query)) expected.push_back(i);
        broadphase.Overlapping(query, found);
        // The vector is reused from query to query, so Overlapping has to replace its contents.
        // The comparison also requires ascending box indices.
        EXPECT_EQ(found, expected);
    }
    // Scattered boxes reach at most x = 20 + 80 = 100 and y = 20 + 3 = 23, so the box ending at
    // (101, 101) sets both maxima.
    EXPECT_EQ(broadphase.indexedBounds().max, Vector2(101, 101));

    broadphase.Index({});
    broadphase.Overlapping(queries[2], found);
    EXPECT_TRUE(found.empty());
}

TEST(Broadphase2D, AnIndexKeptUpToDateAnswersAsIndexingAllAgain) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> position(-20, 20), extent(0, 3), wide(60, 80);
    // Kinds 0 to 3 are the special outlines and any other number gives an ordinary box up to 3
    // wide.
    auto make = [&](int kind) -> Aabb2D {
        const Vector2 min{position(random), position(random)};
        switch (kind) {
            case 0: return {min, min + Vector2{wide(random), extent(random)}};
            case 1: return {{1, 1}, {0, 0}};  // an outline of nothing
            case 2: return {{NAN, 0}, {NAN, 1}};
            case 3: return {min, min + Vector2{3 + extent(random), extent(random)}};  // wider than any at first
            default: return {min, min + Vector2{extent(random), extent(random)}};
        }
    };
    std::vector<Aabb2D> boxes;
    // Kind 3 is swapped for an ordinary box here, so boxes 3 to 6 wide first turn up through
    // Update. Kinds 0, 1 and 2 get five boxes each.
    for (int i = 0; i < 200; ++i) boxes.push_back(make(i % 40 == 3 ? 4 : i % 40));
    Broadphase2D broadphase;
    broadphase.Index(boxes);

    std::vector<uint32_t> found;
    for (int round = 0; round < 60; ++round) {
        // A few move, among them ones that turn wide, narrow, empty or whole again.
        for (int k = 0; k < 5; ++k) {
            const auto i = std::uniform_int_distribution<uint32_t>(0, 199)(random);
            boxes[i] = make(std::uniform_int_distribution<int>(0, 9)(random));
            // The local array changes together with the index, since the expected answers below
            // are computed from it.
            broadphase.Update(i, boxes[i]);
        }
        size_t rectangles = 0;
        for (const Aabb2D& box : boxes) rectangles += Broadphase2D::IsRectangle(box);
        // Inverted and NaN outlines must drop out of the count, and come back in once an update
        // makes them rectangles again.
        EXPECT_EQ(broadphase.indexedCount(), rectangles);
        for (int q = 0; q < 10; ++q) {
            const Aabb2D query = make(4);
            std::vector<uint32_t> expected;
            for (uint32_t i = 0; i < boxes.size(); ++i)
                if (Broadphase2D::IsRectangle(boxes[i]) && boxes[i].Overlaps(query)) expected.push_back(i);
            broadphase.Overlapping(query, found);
            ASSERT_EQ(found, expected) << "round " << round;
        }
        // The bounds have to contain every rectangle but need not be tight, so they may stay large
        // after an outer box moves inwards.
        const Aabb2D& bounds = broadphase.indexedBounds();
        for (const Aabb2D& box : boxes) {
            if (!Broadphase2D::IsRectangle(box)) continue;
            EXPECT_TRUE(bounds.min.x <= box.min.x && bounds.min.y <= box.min.y);
            EXPECT_TRUE(box.max.x <= bounds.max.x && box.max.y <= bounds.max.y);
        }
    }
}

}  // namespace
}  // namespace engine
