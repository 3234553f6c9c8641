// The car choice's cards on every screen shape: each light card has a dark rim round it, where it meets the
// hall's light wall or its dark floor.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Contrast.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "buswash/MoveVehicle.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/art/Palette.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

// A rim pixel against the card's light fill: 3:1, as for a control's outline.
constexpr float kRimContrast = 3.0f;
// How far inside the card's edge its rim is looked for, in pixels of the 1920x1080 screen.
constexpr float kRimDepth = 2.5f;

class SelectCarCardsTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(SelectCarCardsTest, EveryCardHasADarkRimOnEachSide) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("SelectCar", 2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "SelectCar");
    const engine::FrameBuffer& frame = run.Render();
    const float card = Luminance(art::palette::Cream);
    const float depth = kRimDepth * static_cast<float>(GetParam().height) / 1080;
    for (int i = 1; i <= buswash::MoveVehicle::kVehicles; ++i) {
        const std::string name = engine::Concat("ButtonVehicle", i);
        const engine::GameObject* button = engine::GameObject::Find(name);
        ASSERT_TRUE(button) << name;
        const auto corners = static_cast<const engine::RectTransform*>(button->transform())->GetWorldCorners();
        const engine::Vector2 min = engine::Canvas::ScreenPointOf(*button->transform(), corners[0]);
        const engine::Vector2 max = engine::Canvas::ScreenPointOf(*button->transform(), corners[2]);
        const engine::Vector2 mid = (min + max) / 2;
        const std::array<engine::Vector2, 4> rims = {{
            {min.x + depth, mid.y},
            {max.x - depth, mid.y},
            {mid.x, min.y + depth},
            {mid.x, max.y - depth},
        }};
        for (const engine::Vector2 rim : rims) {
            const float at = Luminance(engine::Color(frame.GetPixel(int(rim.x), int(rim.y))));
            EXPECT_GE(ContrastRatio(at, card), kRimContrast)
                << name << " at " << int(rim.x) << ", " << int(rim.y) << ": no dark rim against the card";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SelectCarCardsTest, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
