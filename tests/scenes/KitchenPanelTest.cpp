// The kitchen's plain panels, written straight into their pixels, look as a painter draws the same rounded
// rectangles one over another: the same colour wherever a rectangle covers a pixel whole, the same smoothing
// within a shade at the edges, nothing round the corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kitchen/PanelPicture.h"

namespace {

using engine::Color;
using scenes::art::Painter;
using scenes::art::kitchen::RoundedLayer;
namespace pal = scenes::art::palette;

float Difference(Color a, Color b) {
    // The colour of a pixel hardly seen matters little: channels are compared as they show, times alpha.
    return std::max({std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a), std::abs(a.b * a.a - b.b * b.a),
                     std::abs(a.a - b.a)});
}

struct Panel {
    const char* name;
    int width, height;
    std::vector<RoundedLayer> layers;
};

void PrintTo(const Panel& p, std::ostream* out) { *out << p.name; }

class KitchenPanelTest : public ::testing::TestWithParam<Panel> {};

TEST_P(KitchenPanelTest, LooksAsAPainterDrawsIt) {
    const Panel& panel = GetParam();
    const auto sprite = scenes::art::kitchen::LayeredPanel(panel.name, panel.width, panel.height, panel.layers);
    Painter painter(panel.width, panel.height);
    for (const RoundedLayer& l : panel.layers) painter.FillRoundedRect(l.x0, l.y0, l.x1, l.y1, l.radius, l.color);
    ASSERT_EQ(sprite->texture()->width(), panel.width);
    ASSERT_EQ(sprite->texture()->height(), panel.height);
    for (int y = 0; y < panel.height; ++y)
        for (int x = 0; x < panel.width; ++x) {
            const Color drawn = sprite->texture()->GetPixel(x, y), painted = painter.PixelAt(x, y);
            // Bytes each side of a half-step, and the painter's smoothing counts nine samples a pixel.
            ASSERT_LE(Difference(drawn, painted), 0.2f) << panel.name << " at " << x << ", " << y;
        }
    EXPECT_EQ(sprite->texture()->GetPixel(0, 0).a, 0) << "nothing round a corner";
    EXPECT_EQ(sprite->texture()->GetPixel(panel.width / 2, panel.height / 2),
              Color(engine::Color32(panel.layers.back().color)));
}

INSTANTIATE_TEST_SUITE_P(
    Kitchen, KitchenPanelTest,
    ::testing::Values(
        Panel{"Card", 120, 90, {{0, 0, 120, 90, 20, pal::Outline}, {4, 4, 116, 86, 16, pal::White}}},
        Panel{"PopUp",
              150,
              100,
              {{16, 0, 150, 84, 25, pal::Shadow}, {0, 16, 134, 100, 25, pal::Ink}, {8, 24, 126, 92, 17, pal::White}}},
        Panel{"Odd", 37, 23, {{0.5f, 1.25f, 36.2f, 22, 9.5f, pal::Red}, {3, 3, 33.7f, 20, 6, pal::Yellow}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
