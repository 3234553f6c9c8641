#include "engine/physics/Broadphase2D.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    for (int i = 0; i < 300; ++i) {
        Vector2 min{position(random), position(random)};
        // A few far wider than the rest, as a backdrop is.
        const float width = i % 50 == 7 ? wide(random) : extent(random);
        boxes.push_back({min, min + Vector2{width, extent(random)}});
    }
    boxes.push_back({{100, 100}, {101, 101}});
    boxes.push_back({{100.5f, 100.5f}, {100.5f, 100.5f}});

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
        EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(broadphase.indexedBounds().max, Vector2(101, 101));

    broadphase.Index({});
    broadphase.Overlapping(queries[2], found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace engine
