// Light cards a child chooses from, on every screen shape: each has a dark rim on every side, where it meets
// the wall, the floor or the sky behind it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "Contrast.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "buswash/MoveVehicle.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::testing {
namespace {

// A rim pixel against the card's fill: 3:1, as for a control's outline.
constexpr float kRimContrast = 3.0f;
// How far inside the card's edge its rim is looked for, in pixels of the 1920x1080 screen.
constexpr float kRimDepth = 2.5f;

// A scene's cards and the colour they are filled with, shown after a tap on `tapFirst` when there is one.
struct Cards {
    const char* scene;
    std::vector<std::string> paths;
    engine::Color fill;
    const char* tapFirst = nullptr;
};

std::vector<std::string> VehicleCards() {
    std::vector<std::string> paths;
    for (int i = 1; i <= buswash::MoveVehicle::kVehicles; ++i) paths.push_back(engine::Concat("ButtonVehicle", i));
    return paths;
}

const Cards kCards[] = {
    {"SelectCar", VehicleCards(), art::palette::Cream},
    // The centred child on the children's carousel.
    {"HomeScene", {"Panel01/Child"}, art::palette::Orange},
    // The first room, once the first child is chosen.
    {"HomeScene", {"RoomCarousel/PanelCentre/Room"}, art::palette::Cream, "Panel01/Child"},
};
void PrintTo(const Cards& c, std::ostream* out) { *out << c.scene; }

class CardRimsTest : public ::testing::TestWithParam<std::tuple<Cards, ScreenSize>> {};

TEST_P(CardRimsTest, EveryCardHasADarkRimOnEachSide) {
    const auto& [cards, screen] = GetParam();
    GameRun run(screen.width, screen.height);
    run.Open(cards.scene, 3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, cards.scene);
    if (cards.tapFirst) {
        engine::Input::TapObject(cards.tapFirst);
        run.Play(6);
    }
    const engine::FrameBuffer& frame = run.Render();
    const float fill = Luminance(cards.fill);
    const float depth = kRimDepth * static_cast<float>(screen.height) / 1080;
    for (const std::string& path : cards.paths) {
        const engine::GameObject* card = engine::GameObject::Find(path);
        ASSERT_TRUE(card) << path;
        const auto corners = static_cast<const engine::RectTransform*>(card->transform())->GetWorldCorners();
        const engine::Vector2 min = engine::Canvas::ScreenPointOf(*card->transform(), corners[0]);
        const engine::Vector2 max = engine::Canvas::ScreenPointOf(*card->transform(), corners[2]);
        const engine::Vector2 mid = (min + max) / 2;
        const std::array<engine::Vector2, 4> rims = {{
            {min.x + depth, mid.y},
            {max.x - depth, mid.y},
            {mid.x, min.y + depth},
            {mid.x, max.y - depth},
        }};
        for (const engine::Vector2 rim : rims) {
            const float at = Luminance(engine::Color(frame.GetPixel(int(rim.x), int(rim.y))));
            EXPECT_GE(ContrastRatio(at, fill), kRimContrast)
                << path << " at " << int(rim.x) << ", " << int(rim.y) << ": no dark rim against the card";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CardRimsTest,
                         ::testing::Combine(::testing::ValuesIn(kCards), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             const Cards& cards = std::get<0>(info.param);
                             return std::string(cards.scene) + (cards.tapFirst ? "Chosen" : "") + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace scenes::testing
