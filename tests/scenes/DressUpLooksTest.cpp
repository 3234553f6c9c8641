// The upright rooms as a child first sees them, on every screen shape: in dress-up the child stands on the
// floor with its tabs below its feet, free to touch, and a whole shadow round its soles, and each scene's title
// keeps clear of the buttons beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FloorLine.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes::testing {
namespace {

// Seconds of game time from opening a scene to the look that is checked: its curtain lifted, its first panel in.
constexpr float kSettle = 4.0f;
constexpr float kPackingSettle = 0.5f;
// How far below the floor line the soles may stand, as a share of the screen's height: on the floor near the
// wall, not out in the room.
constexpr float kSolesBelowLineShare = 0.04f;
// The gap a title keeps from a button beside it, as a share of the screen's shorter side.
constexpr float kTitleGapShare = 0.02f;

struct Box {
    float x0, y0, x1, y1;
};

Box ScreenBoxOf(const engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const engine::Vector2 at = engine::Canvas::ScreenPointOf(*rect, corner);
        box = {std::min(box.x0, at.x), std::min(box.y0, at.y), std::max(box.x1, at.x), std::max(box.y1, at.y)};
    }
    return box;
}

// The pixels where two frames differ: what the objects shown in one and hidden in the other draw. Empty
// (x1 < x0) when they are the same.
Box ChangedPixels(const engine::FrameBuffer& a, const engine::FrameBuffer& b) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            box = {std::min(box.x0, float(x)), std::min(box.y0, float(y)), std::max(box.x1, float(x + 1)),
                   std::max(box.y1, float(y + 1))};
        }
    return box;
}

class UprightRoom : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>> {
protected:
    void SetUp() override {
        const auto& [scene, screen] = GetParam();
        run_ = std::make_unique<GameRun>(screen.width, screen.height);
        // As the game comes here: by the packing, which turns the screen upright.
        run_->Open("PackingHome", kPackingSettle);
        ASSERT_LT(engine::Screen::width(), engine::Screen::height());
        run_->Open(scene.c_str(), kSettle);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    }
    // The frame drawn with these pictures see-through (hidden so, they leave the rest of the scene as it is).
    engine::FrameBuffer RenderWithout(const std::vector<engine::Graphic*>& hidden) {
        std::vector<engine::Color> colours;
        for (engine::Graphic* g : hidden) {
            colours.push_back(g->color());
            g->SetColor({0, 0, 0, 0});
        }
        engine::FrameBuffer frame = run_->Render();
        for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->SetColor(colours[i]);
        return frame;
    }

    std::unique_ptr<GameRun> run_;
};

class DressUpFloor : public UprightRoom {
protected:
    static std::string Character() {
        return std::get<0>(GetParam()) == "DressUpBoy" ? "Canvas/Gameplay/AnimationHolder/CharacterBoy"
                                                       : "Canvas/Gameplay/AnimationHolder/CharacterGirl";
    }
};

TEST_P(DressUpFloor, TheChildStandsOnTheFloorAboveItsTabsWithItsWholeShadowOnTheScreen) {
    engine::GameObject* figure = engine::GameObject::Find(Character() + "/Figure");
    ASSERT_TRUE(figure);
    std::vector<engine::Graphic*> pictures, all;
    for (int i = 0; i < figure->transform()->childCount(); ++i) {
        auto* picture = figure->transform()->GetChild(i)->gameObject()->GetComponent<engine::Graphic>();
        ASSERT_TRUE(picture) << "the figure holds pictures only";
        all.push_back(picture);
        if (picture->gameObject()->name != "Shadow") pictures.push_back(picture);
    }
    ASSERT_EQ(pictures.size() + 1, all.size()) << "the figure has its shadow";

    const engine::FrameBuffer whole = RenderWithout({});
    const engine::FrameBuffer shadowOnly = RenderWithout(pictures);
    const engine::FrameBuffer empty = RenderWithout(all);
    const Box child = ChangedPixels(whole, shadowOnly);
    const Box shadow = ChangedPixels(shadowOnly, empty);
    ASSERT_LT(child.x0, child.x1);
    ASSERT_LT(shadow.x0, shadow.x1);

    const DarkRow line = WidestDarkRowBetween(empty, 0, empty.height() - 1);
    EXPECT_GE(line.share, 0.5f) << "the floor line runs across the room behind the child";
    EXPECT_LE(child.y0, float(line.row)) << "the soles stand above the floor line, at row " << line.row;
    EXPECT_GE(child.y0, float(line.row) - kSolesBelowLineShare * float(empty.height()))
        << "the soles stand far out on the floor below the line at row " << line.row;
    EXPECT_GT(shadow.y0, 0.0f) << "the shadow is cut by the screen's foot";
    EXPECT_LT(shadow.y0, child.y0) << "the shadow lies round the soles";

    // The tabs lie on the floor below the feet, each the first thing a touch at its middle reaches.
    engine::Transform* tabs = engine::GameObject::Find(Character() + "/Tabs")->transform();
    for (int i = 0; i < tabs->childCount(); ++i) {
        engine::Transform* tab = tabs->GetChild(i);
        const Box box = ScreenBoxOf(*tab->gameObject());
        EXPECT_LT(box.y1, child.y0) << tab->gameObject()->name << " lies over the child's feet";
        const auto hits = engine::EventSystem::RaycastAll({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2});
        ASSERT_FALSE(hits.empty()) << tab->gameObject()->name;
        const engine::Transform* hit = hits.front().gameObject ? hits.front().gameObject->transform() : nullptr;
        while (hit && hit != tab) hit = hit->parent();
        EXPECT_EQ(hit, tab) << tab->gameObject()->name << " is not the first thing a touch on it reaches";
    }
}

// The pictures under the child are not cut along their foot: the body's bottom row is clear, and its shadow
// fades out on every side, from its darkest middle.
TEST_P(DressUpFloor, TheShadowRoundTheSolesFadesOutOnEverySide) {
    const auto texture = [](const std::string& path) {
        return engine::GameObject::Find(path)->GetComponent<engine::Image>()->sprite()->texture();
    };
    const auto body = texture(Character() + "/Figure/Body");
    for (int x = 0; x < body->width(); ++x) ASSERT_LT(body->GetPixel(x, 0).a, 0.01f) << "body, column " << x;

    const auto shadow = texture(Character() + "/Figure/Shadow");
    const int w = shadow->width(), h = shadow->height();
    for (int x = 0; x < w; ++x) {
        EXPECT_LT(shadow->GetPixel(x, 0).a, 0.01f) << "foot, column " << x;
        EXPECT_LT(shadow->GetPixel(x, h - 1).a, 0.01f) << "top, column " << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_LT(shadow->GetPixel(0, y).a, 0.01f) << "left, row " << y;
        EXPECT_LT(shadow->GetPixel(w - 1, y).a, 0.01f) << "right, row " << y;
    }
    for (int y = 1; y <= h / 2; ++y)
        EXPECT_GE(shadow->GetPixel(w / 2, y).a, shadow->GetPixel(w / 2, y - 1).a) << "row " << y;
    EXPECT_GE(shadow->GetPixel(w / 2, h / 2).a, 0.2f) << "the shadow's middle";
}

INSTANTIATE_TEST_SUITE_P(Children, DressUpFloor,
                         ::testing::Combine(::testing::Values("DressUpBoy", "DressUpGirl"),
                                            ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) { return SceneOnScreen(info.param); });

using UprightTitle = UprightRoom;

TEST_P(UprightTitle, TheTitleKeepsClearOfTheButtonsBesideIt) {
    engine::GameObject* title = engine::GameObject::Find("Canvas/Title");
    ASSERT_TRUE(title);
    const engine::FrameBuffer with = RenderWithout({});
    const Box drawn = ChangedPixels(with, RenderWithout({title->GetComponent<engine::Graphic>()}));
    ASSERT_LT(drawn.x0, drawn.x1);
    const float gap = kTitleGapShare * float(std::min(with.width(), with.height()));
    for (const char* name : {"Canvas/ButtonHome", "Canvas/ButtonFinish"}) {
        engine::GameObject* button = engine::GameObject::Find(name);
        if (!button) continue;
        const Box b = ScreenBoxOf(*button);
        const float apart = std::max({b.x0 - drawn.x1, drawn.x0 - b.x1, b.y0 - drawn.y1, drawn.y0 - b.y1});
        EXPECT_GE(apart, gap) << "the title's letters lie " << apart << " px from " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, UprightTitle,
                         ::testing::Combine(::testing::Values("PackingHome", "DressUpBoy", "DressUpGirl"),
                                            ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) { return SceneOnScreen(info.param); });

}  // namespace
}  // namespace scenes::testing
