// The names under the map's mini-game pictures read on every screen shape: round the letters of each lies
// nothing of the road, its stripes or the pond that the stretched map puts behind one name or another, only a
// colour the dark letters stand out on as text must.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Contrast.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/software/BitmapFont.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/kit/art/Palette.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

// The contrast text needs against what lies behind it: 4.5:1, what accessibility guidelines for screens
// (WCAG 2.1) ask of normal text.
constexpr float kTextContrast = 4.5f;

const char* const kButtons[] = {"ButtonClassroom", "ButtonBusWash",   "ButtonDoctor",      "ButtonPacking",
                                "ButtonKitchen",   "ButtonArtSchool", "ButtonSchoolTests", "ButtonConnectLines"};

class MapLabelsTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(MapLabelsTest, EveryNameLiesOnAColourItsLettersStandOutOn) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("MapScene", 3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "MapScene");
    const engine::FrameBuffer& frame = run.Render();
    const float ink = Luminance(art::palette::Ink);
    for (const char* button : kButtons) {
        const engine::GameObject* label = engine::GameObject::Find(std::string("Canvas/Buttons/") + button + "/Label");
        ASSERT_TRUE(label) << button;
        const auto* text = label->GetComponent<engine::Text>();
        const auto* rect = static_cast<const engine::RectTransform*>(label->transform());
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 min = engine::Canvas::ScreenPointOf(*label->transform(), corners[0]);
        const engine::Vector2 max = engine::Canvas::ScreenPointOf(*label->transform(), corners[2]);
        // The letters' box, centred in the label's rectangle, in screen pixels.
        const float scale = (max.x - min.x) / rect->rect().width;
        const engine::Vector2 inked = engine::BitmapFont::Measure(text->text(), float(text->fontSize)) * scale;
        const engine::Vector2 centre = (min + max) / 2;
        float weakest = 21;
        for (int y = int(centre.y - inked.y / 2); y < int(centre.y + inked.y / 2); ++y)
            for (int x = int(centre.x - inked.x / 2); x < int(centre.x + inked.x / 2); ++x) {
                const engine::Color pixel(frame.GetPixel(x, y));
                const float contrast = ContrastRatio(Luminance(pixel), ink);
                // The letters' own pixels are the ink.
                if (contrast > 1.2f) weakest = std::min(weakest, contrast);
            }
        EXPECT_GE(weakest, kTextContrast) << button << ": the weakest contrast of the letters against behind them";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLabelsTest, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
