// The five colouring pages of room 5, read as the panel reads them: each must be an outline drawing a tap
// fill can colour, black lines on opaque white paper in the canvas's proportions, with areas to fill.
#include <gtest/gtest.h>

#include <vector>

#include "classroom/MiniGamePainting.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture2D.h"

namespace classroom {
namespace {

// Areas of white bounded by the lines (4-connected), the paper around the drawing among them.
int WhiteAreas(const engine::Texture2D& page) {
    const int w = page.width(), h = page.height();
    const std::vector<engine::Color32> pixels = page.GetPixels32();
    std::vector<bool> seen(pixels.size(), false);
    int areas = 0;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || pixels[start].r != 255) continue;
        ++areas;
        stack.assign(1, start);
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            for (const int next :
                 {x > 0 ? at - 1 : -1, x + 1 < w ? at + 1 : -1, y > 0 ? at - w : -1, y + 1 < h ? at + w : -1}) {
                if (next < 0 || seen[next] || pixels[next].r != 255) continue;
                seen[next] = true;
                stack.push_back(next);
            }
        }
    }
    return areas;
}

TEST(ColouringPagesTest, EveryPageIsAnOpaqueOutlineDrawingWithAreasToFill) {
    engine::Resources::SetRoot(SCHOOLDAY_SOURCE_DIR "/assets");
    for (int page = 1; page <= MiniGamePainting::kPageCount; ++page) {
        const std::string path = MiniGamePainting::PagePath(page);
        const auto texture = engine::Resources::LoadTexture(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_NEAR(static_cast<float>(texture->width()) / texture->height(), 1200.0f / 686, 0.01f) << path;
        int ink = 0;
        for (const engine::Color32& p : texture->GetPixels32()) {
            ASSERT_EQ(p.a, 255) << path;
            ASSERT_TRUE((p.r == 0 || p.r == 255) && p.g == p.r && p.b == p.r) << path << ": only black and white";
            ink += p.r == 0;
        }
        EXPECT_GT(ink, 10000) << path;
        EXPECT_GE(WhiteAreas(*texture), 8) << path;
    }
    EXPECT_EQ(MiniGamePainting::PagePath(1), "Bojanka/01");
    EXPECT_EQ(MiniGamePainting::ColorButtonPath(9), "Colors/Color10");
}

}  // namespace
}  // namespace classroom
