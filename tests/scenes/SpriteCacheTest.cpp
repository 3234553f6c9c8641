// Pictures drawn together on worker threads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/SpriteCache.h"

namespace {

using engine::Color;
using scenes::art::Painter;

constexpr int kPictures = 12;

std::shared_ptr<engine::Sprite> Picture(int i) {
    Painter p(60 + 7 * i, 50);
    p.FillCircle(30, 25, 8.0f + float(i), {0.2f, 0.1f * float(i % 10), 0.9f, 1});
    p.Line(2, 3, 55, 40, 5, {1, 0.5f, 0, 0.7f});
    scenes::art::OutlineEdges(p);
    return p.ToSprite("Together");
}

// Each key is drawn and kept once however many draws ask for it at the same time, every draw has returned
// when DrawTogether does, and each picture, also its outlined copy, is the one drawn alone.
TEST(SpriteCacheTest, PicturesDrawnTogetherAreKeptOnceAndAsDrawnAlone) {
    auto key = [](int i) { return "SpriteCacheTest" + std::to_string(i); };
    std::vector<std::shared_ptr<engine::Sprite>> seen(3 * kPictures), outlined(3 * kPictures);
    std::vector<std::function<void()>> draws;
    for (int d = 0; d < 3 * kPictures; ++d)
        draws.push_back([&, d] {
            seen[size_t(d)] = scenes::art::Cached(key(d % kPictures), [d] { return Picture(d % kPictures); });
            outlined[size_t(d)] = scenes::art::Outlined(seen[size_t(d)]);
        });
    scenes::art::DrawTogether(draws);
    for (int d = 0; d < 3 * kPictures; ++d) {
        const int i = d % kPictures;
        const auto kept = scenes::art::Cached(key(i), [] { return std::shared_ptr<engine::Sprite>(); });
        ASSERT_NE(kept, nullptr) << "picture " << i;
        EXPECT_EQ(seen[size_t(d)], kept) << "picture " << i << " kept twice";
        EXPECT_EQ(outlined[size_t(d)], scenes::art::Outlined(kept)) << "picture " << i << " outlined twice";
        if (d >= kPictures) continue;
        EXPECT_EQ(kept->texture()->uploaded(), Picture(i)->texture()->uploaded()) << "picture " << i;
        EXPECT_EQ(outlined[size_t(d)]->texture()->uploaded(), scenes::art::Outlined(Picture(i))->texture()->uploaded())
            << "picture " << i;
    }
}

// A picture drawn together with others may draw its own parts together too.
TEST(SpriteCacheTest, PicturesDrawnTogetherMayDrawTheirPartsTogether) {
    std::vector<std::shared_ptr<engine::Sprite>> parts(16);
    std::vector<std::function<void()>> draws;
    for (int d = 0; d < 4; ++d)
        draws.push_back([&parts, d] {
            std::vector<std::function<void()>> inner;
            for (int k = 0; k < 4; ++k) inner.push_back([&parts, d, k] { parts[size_t(4 * d + k)] = Picture(k); });
            scenes::art::DrawTogether(inner);
        });
    scenes::art::DrawTogether(draws);
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_NE(parts[i], nullptr) << "part " << i;
}

}  // namespace
