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

}  // namespace
}  // namespace engine
