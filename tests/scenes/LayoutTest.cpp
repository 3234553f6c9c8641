// The layout of every scene of the list on every screen shape: the curtain, down, covers the whole screen;
// the scene's pictures leave no pixel of the cameras' clear colour showing; no button is cut by the screen's
// edge; and a button's label keeps clear of its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/software/BitmapFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/SceneList.h"

namespace scenes::testing {
namespace {

// A colour no picture of the game uses: the cameras clear with it, so any pixel of it is uncovered.
constexpr engine::Color32 kUncovered{255, 0, 255, 255};
// Screen pixels a rectangle may reach past the edge unseen (rounding, a rounded corner's transparent edge).
constexpr float kSlack = 4.0f;
// The room a button's label leaves at each side of it, in the button's own units (reference pixels): more
// than its rim, so that the letters never touch it.
constexpr float kLabelMargin = 12.0f;
// Scenes drawn on their camera's own colour, with no background picture.
const std::set<std::string> kOnTheCameraColour = {"ConnectLinesScene", "ClassroomShapeGridScene"};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const engine::SceneInfo& s : scenes::GameSceneList()) names.push_back(s.name);
    return names;
}

bool IsUncovered(engine::Color32 c) { return c.r == kUncovered.r && c.g == kUncovered.g && c.b == kUncovered.b; }

bool OnScreen(engine::Vector2 p) {
    return p.x >= -kSlack && p.y >= -kSlack && p.x <= float(engine::Screen::width()) + kSlack &&
           p.y <= float(engine::Screen::height()) + kSlack;
}

// A button in a scrolled list may lie off the screen until the list scrolls to it.
bool InAScrollView(const engine::GameObject& object) {
    return object.GetComponentInParent<engine::ScrollRect>() != nullptr;
}

class LayoutTest : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>> {
protected:
    // The scene opened on its own and settled: its curtain has lifted.
    void SetUp() override {
        const auto& [scene, screen] = GetParam();
        run_ = std::make_unique<GameRun>(screen.width, screen.height);
        run_->Open(scene.c_str(), 1.5f);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    }

    std::unique_ptr<GameRun> run_;
};

TEST_P(LayoutTest, TheCurtainDownCoversTheScreen) {
    engine::GameObject* curtain = engine::GameObject::Find("Transition");
    engine::GameObject* cameraObject = engine::GameObject::Find("TransitionCamera");
    if (!curtain) GTEST_SKIP() << "no curtain in this scene";
    ASSERT_NE(cameraObject, nullptr);
    const engine::Camera* camera = cameraObject->GetComponent<engine::Camera>();
    curtain->transform()->SetLocalPosition({0, 0, 0});  // where it comes down to
    const engine::Bounds drawn = curtain->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 10});
    const engine::Vector3 high =
        camera->ScreenToWorldPoint({float(engine::Screen::width()), float(engine::Screen::height()), 10});
    EXPECT_LE(drawn.min().x, low.x) << "the left edge shows";
    EXPECT_GE(drawn.max().x, high.x) << "the right edge shows";
    EXPECT_LE(drawn.min().y, low.y) << "the bottom edge shows";
    EXPECT_GE(drawn.max().y, high.y) << "the top edge shows";
}

TEST_P(LayoutTest, ThePicturesCoverTheScreen) {
    if (kOnTheCameraColour.count(std::get<0>(GetParam()))) GTEST_SKIP() << "drawn on the camera's colour";
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->backgroundColor = kUncovered;
    const engine::FrameBuffer& frame = run_->Render();
    ASSERT_EQ(frame.width(), engine::Screen::width());
    int uncovered = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (IsUncovered(frame.GetPixel(x, y)) && uncovered++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(uncovered, 0) << "pixels show the clear colour, the first at " << firstX << ", " << firstY;
}

// A button wholly off the screen is parked there (a closed pop-up's); one partly on it must lie wholly on it.
TEST_P(LayoutTest, NoButtonIsCutByTheScreensEdge) {
    std::vector<engine::GameObject*> buttons;
    run_->engine().ForEachObject([&](engine::GameObject* o) {
        if (o->activeInHierarchy() && o->GetComponent<engine::Button>() && !InAScrollView(*o)) buttons.push_back(o);
    });
    for (engine::GameObject* button : buttons) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
        if (!rect) continue;
        std::vector<engine::Vector2> corners;
        for (const engine::Vector3& corner : rect->GetWorldCorners())
            corners.push_back(engine::Canvas::ScreenPointOf(*rect, corner));
        const auto on = std::count_if(corners.begin(), corners.end(), OnScreen);
        if (on == 0) continue;
        for (const engine::Vector2& at : corners)
            EXPECT_TRUE(OnScreen(at)) << button->name << " reaches " << at.x << ", " << at.y;
    }
}

// A label written on its button: a name under or beside one is not.
const engine::Text* LabelOn(const engine::RectTransform& button) {
    const auto* label = dynamic_cast<const engine::RectTransform*>(button.Find("Label"));
    const auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text || text->text().empty()) return nullptr;
    const engine::Rect on = button.rect(), own = label->rect();
    return std::abs(on.width - own.width) < 1 && std::abs(on.height - own.height) < 1 ? text : nullptr;
}

TEST_P(LayoutTest, EveryLabelLiesInsideItsButtonWithAMargin) {
    run_->engine().ForEachObject([&](engine::GameObject* o) {
        const auto* button = dynamic_cast<const engine::RectTransform*>(o->transform());
        if (!o->activeInHierarchy() || !o->GetComponent<engine::Button>() || !button) return;
        const engine::Text* text = LabelOn(*button);
        if (!text) return;
        const engine::Vector2 letters = engine::BitmapFont::Measure(text->text(), float(text->fontSize));
        EXPECT_LE(letters.x + 2 * kLabelMargin, button->rect().width)
            << o->name << ": \"" << text->text() << "\" is " << letters.x << " wide";
        EXPECT_LE(letters.y + 2 * kLabelMargin, button->rect().height)
            << o->name << ": \"" << text->text() << "\" is " << letters.y << " high";
    });
}

INSTANTIATE_TEST_SUITE_P(Game, LayoutTest,
                         ::testing::Combine(::testing::ValuesIn(SceneNames()), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) { return SceneOnScreen(info.param); });

}  // namespace
}  // namespace scenes::testing
