#include <gtest/gtest.h>

#include <functional>

#include "engine/render/software/SampleCache.h"

using namespace engine;

namespace {

SampleCache::Key KeyOf(uint64_t content) {
    SampleCache::Key key;
    key.content = content;
    key.right = 256 * 8;
    key.top = 256 * 4;
    key.frameWidth = 8;
    key.frameHeight = 4;
    return key;
}

// Sizes the samples, counting the calls.
struct Sizing {
    int width = 8, height = 4;
    int calls = 0;
    bool operator()(KeptSamples& samples) {
        ++calls;
        samples.columns.width = width;
        samples.height = height;
        return true;
    }
};

}  // namespace

TEST(SampleCacheTest, KeepsArtFromItsSecondFrameAndDropsItOnceUnused) {
    SampleCache cache;
    Sizing sizing;
    auto find = [&](uint64_t content) { return cache.Find(KeyOf(content), std::ref(sizing)); };
    EXPECT_EQ(find(1), nullptr);  // first seen: not worth a copy yet
    EXPECT_EQ(find(1), nullptr);  // nor in the same frame
    cache.NextFrame();
    KeptSamples* kept = find(1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->rows, std::vector<KeptSamples::Row>(4, KeptSamples::Row::Unfilled));
    EXPECT_EQ(find(1), kept);
    EXPECT_EQ(sizing.calls, 1);
    EXPECT_GT(cache.bytes(), 8u * 4u * 4u);
    // Other contents of the texture are other entries.
    EXPECT_EQ(find(2), nullptr);

    for (uint64_t frame = 0; frame < SampleCache::kMaxAge; ++frame) cache.NextFrame();
    EXPECT_EQ(find(1), kept);  // still in use
    for (uint64_t frame = 0; frame <= SampleCache::kMaxAge; ++frame) cache.NextFrame();
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(find(1), nullptr);  // dropped: seen afresh
    EXPECT_EQ(sizing.calls, 1);
}

TEST(SampleCacheTest, TheBudgetDropsTheLeastRecentlyUsedArt) {
    SampleCache cache;
    // Each picture takes about two fifths of the budget.
    Sizing sizing{.width = 4096, .height = static_cast<int>(SampleCache::kBudgetBytes * 2 / 5 / 4 / 4096)};
    auto find = [&](uint64_t content) { return cache.Find(KeyOf(content), std::ref(sizing)); };
    find(1), find(2);
    cache.NextFrame();
    EXPECT_NE(find(1), nullptr);
    EXPECT_NE(find(2), nullptr);
    cache.NextFrame();
    find(3);
    cache.NextFrame();
    EXPECT_NE(find(2), nullptr);
    EXPECT_NE(find(3), nullptr);  // room made by dropping 1, the one not used for longest
    EXPECT_LE(cache.bytes(), SampleCache::kBudgetBytes);
    EXPECT_EQ(find(1), nullptr);
    // Art used in this frame is never dropped, so the fourth does not fit.
    find(4);
    cache.NextFrame();
    EXPECT_NE(find(2), nullptr);
    EXPECT_NE(find(3), nullptr);
    EXPECT_EQ(find(4), nullptr);

    // Nor does art larger than the whole budget, which is decided once.
    Sizing huge{.width = 1 << 14, .height = 1 << 14};
    EXPECT_EQ(cache.Find(KeyOf(5), std::ref(huge)), nullptr);
    cache.NextFrame();
    EXPECT_EQ(cache.Find(KeyOf(5), std::ref(huge)), nullptr);
    cache.NextFrame();
    EXPECT_EQ(cache.Find(KeyOf(5), std::ref(huge)), nullptr);
    EXPECT_EQ(huge.calls, 1);
}

// Asking for kept art keeps none.
TEST(SampleCacheTest, AskingForKeptArtKeepsNone) {
    SampleCache cache;
    Sizing sizing;
    EXPECT_EQ(cache.Kept(KeyOf(1)), nullptr);
    cache.NextFrame();
    EXPECT_EQ(cache.Kept(KeyOf(1)), nullptr);
    EXPECT_EQ(cache.Find(KeyOf(1), std::ref(sizing)), nullptr);  // the first frame that shows it
    cache.NextFrame();
    EXPECT_EQ(cache.Kept(KeyOf(1)), nullptr);
    KeptSamples* kept = cache.Find(KeyOf(1), std::ref(sizing));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(cache.Kept(KeyOf(1)), kept);
    // Asking keeps it in use.
    for (uint64_t frame = 0; frame < 2 * SampleCache::kMaxAge; ++frame) {
        cache.NextFrame();
        EXPECT_EQ(cache.Kept(KeyOf(1)), kept);
    }
}

// A picture's column taps are worked out by the first draw that asks and are the same for every
// later one, until they go unused for a few frames.
TEST(SampleCacheTest, WorksOutColumnTapsOnceWhileTheyAreUsed) {
    SampleCache cache;
    int calls = 0;
    auto columns = [&](int frameWidth) -> const ColumnTaps& {
        return cache.Columns({.textureWidth = 4, .right = 256 * 8, .uRight = 1, .frameWidth = frameWidth},
                             [&](ColumnTaps& c) { c.width = 8, ++calls; });
    };
    const ColumnTaps* first = &columns(8);
    EXPECT_EQ(first->width, 8);
    cache.NextFrame();
    EXPECT_EQ(&columns(8), first);
    EXPECT_EQ(calls, 1);
    columns(16);  // another frame width: other taps
    EXPECT_EQ(calls, 2);
    for (uint64_t frame = 0; frame <= SampleCache::kMaxAge; ++frame) cache.NextFrame();
    columns(8);
    EXPECT_EQ(calls, 3);
}
