// What a child touches in every scene of the list, on every screen shape, read at a glance: it stands out
// from what lies around it, a button is big enough for a small finger, and nothing to touch lies at the
// screen's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Contrast.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/SceneList.h"

namespace scenes::testing {
namespace {

// The luminance contrast an object must reach against what surrounds it: 3:1, what accessibility guidelines
// for screens (WCAG 2.1, non-text contrast) ask of the parts that show a control, against the colours next
// to them. A dark outline reaches it on any background brighter than a middle grey; on a dark one the
// object's own fill must.
constexpr float kContrast = 3.0f;
// The share of an object's rectangle that must reach that contrast: an outline a few pixels wide round a
// button, a label or a picture on it is that much of it; a flat patch of a background's colour is none.
constexpr float kStandingOutShare = 0.05f;
// Sizes for small fingers, in pixels of the 1920x1080 reference screen: a button's shorter side (about
// 9 mm on a phone) and the margin at the screen's edge, where a hand holding the device rests.
constexpr float kButtonSide = 96.0f;
constexpr float kEdgeMargin = 40.0f;
// Pixels a rectangle's measure may miss by (rounding of the layout to screen pixels).
constexpr float kSlack = 1.0f;
// The ring of pixels round an object that it is compared with, in reference pixels.
constexpr float kRing = 16.0f;

// Seconds of game time from opening a scene to the look that is checked; the splash moves on to the map by
// itself, and is checked as it shows before that.
constexpr float kSettle = 4.0f;
constexpr float kSplashSettle = 1.5f;

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const engine::SceneInfo& s : scenes::GameSceneList()) names.push_back(s.name);
    return names;
}

// Pixels of this screen per pixel of the reference one: the reference screen, turned as this one is
// (a scene may hold the screen upright), fitted inside it.
float ReferenceScale() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    return std::min(std::max(w, h) / 1920.0f, std::min(w, h) / 1080.0f);
}

struct ScreenRect {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    engine::Vector2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    // A rectangle shrunk to nothing (a strip folded away) is not there to touch.
    bool OnScreen() const {
        return x1 > x0 && y1 > y0 && x1 > 0 && y1 > 0 && x0 < float(engine::Screen::width()) &&
               y0 < float(engine::Screen::height());
    }
};

ScreenRect Around(const engine::Transform& transform, const std::vector<engine::Vector3>& corners) {
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 at = engine::Canvas::ScreenPointOf(transform, corner);
        r = {std::min(r.x0, at.x), std::min(r.y0, at.y), std::max(r.x1, at.x), std::max(r.y1, at.y)};
    }
    return r;
}

std::vector<engine::Vector3> CornersOf(const engine::Bounds& b) {
    const engine::Vector3 lo = b.min(), hi = b.max();
    return {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}};
}

// Whether a component takes the pointer: a handler of pointer events, or a world object's collider (its
// behaviours get the mouse callbacks).
bool TakesThePointer(engine::Component* c) {
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(c); behaviour && !behaviour->enabled()) return false;
    return dynamic_cast<engine::IPointerDownHandler*>(c) || dynamic_cast<engine::IPointerClickHandler*>(c) ||
           dynamic_cast<engine::IBeginDragHandler*>(c) || dynamic_cast<engine::IDropHandler*>(c) ||
           dynamic_cast<engine::Collider2D*>(c) || dynamic_cast<engine::Collider*>(c);
}

// Something a child touches, where it shows on the screen.
struct Touchable {
    engine::GameObject* object;
    ScreenRect rect;
    bool button;
    // One cell of a board of cells side by side (a grid to paint on): the board is what a finger aims at,
    // and a cell's neighbours are its surroundings.
    bool cell = false;
};

// A board: a dozen buttons or more under one parent, all of one size.
constexpr size_t kBoardCells = 12;

void MarkBoardCells(std::vector<Touchable>& touchables) {
    for (Touchable& t : touchables) {
        if (!t.button) continue;
        const engine::Transform* parent = t.object->transform()->parent();
        const auto alike = std::count_if(touchables.begin(), touchables.end(), [&](const Touchable& o) {
            return o.button && o.object->transform()->parent() == parent &&
                   std::abs(o.rect.width() - t.rect.width()) < 1 && std::abs(o.rect.height() - t.rect.height()) < 1;
        });
        t.cell = size_t(alike) >= kBoardCells;
    }
}

std::vector<Touchable> Touchables(engine::Engine& engine) {
    std::vector<Touchable> found;
    engine.ForEachObject([&](engine::GameObject* o) {
        if (!o->activeInHierarchy() || o->GetComponent<engine::ScrollRect>()) return;
        const auto& components = o->components();
        if (std::none_of(components.begin(), components.end(), [](const auto& c) { return TakesThePointer(c.get()); }))
            return;
        ScreenRect rect;
        if (const auto* ui = dynamic_cast<const engine::RectTransform*>(o->transform())) {
            const auto corners = ui->GetWorldCorners();
            rect = Around(*ui, {corners.begin(), corners.end()});
        } else if (const auto* renderer = o->GetComponent<engine::Renderer>()) {
            rect = Around(*o->transform(), CornersOf(renderer->bounds()));
        } else if (const auto* collider = o->GetComponent<engine::Collider2D>()) {
            rect = Around(*o->transform(), CornersOf(collider->bounds()));
        } else {
            return;
        }
        found.push_back({o, rect, o->GetComponent<engine::Button>() != nullptr});
    });
    MarkBoardCells(found);
    return found;
}

bool IsWithin(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// The object is the first thing a touch at its centre reaches (it, or a picture of its own on it).
bool ReachableAtItsCentre(const Touchable& t) {
    const auto hits = engine::EventSystem::RaycastAll(t.rect.centre());
    return !hits.empty() && hits.front().gameObject && IsWithin(hits.front().gameObject.get(), t.object);
}

// The screen pixels of a rectangle, within the frame.
struct PixelBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox PixelsOf(const engine::FrameBuffer& frame, const ScreenRect& r) {
    return {std::max(0, int(r.x0)), std::max(0, int(r.y0)), std::min(frame.width(), int(r.x1 + 0.5f)),
            std::min(frame.height(), int(r.y1 + 0.5f))};
}

float LuminanceAt(const engine::FrameBuffer& frame, int x, int y) {
    return Luminance(engine::Color(frame.GetPixel(x, y)));
}

// The median luminance of the ring of pixels round the box, or a negative value where there is no ring.
float AroundIt(const engine::FrameBuffer& frame, const PixelBox& b) {
    const int ring = std::max(2, int(kRing * ReferenceScale()));
    std::vector<float> around;
    for (int y = b.y0 - ring; y < b.y1 + ring; ++y)
        for (int x = b.x0 - ring; x < b.x1 + ring; ++x)
            if (frame.Contains(x, y) && (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1))
                around.push_back(LuminanceAt(frame, x, y));
    if (around.empty()) return -1;
    std::nth_element(around.begin(), around.begin() + long(around.size() / 2), around.end());
    return around[around.size() / 2];
}

// The share of the rectangle's pixels whose contrast with the ring round it (its median luminance) reaches
// kContrast, and that median.
std::pair<float, float> StandingOut(const engine::FrameBuffer& frame, const ScreenRect& r) {
    const PixelBox b = PixelsOf(frame, r);
    const int x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1;
    auto luminanceAt = [&](int x, int y) { return LuminanceAt(frame, x, y); };
    const float median = AroundIt(frame, b);
    if (median < 0 || b.empty()) return {1.0f, 0.0f};
    int standing = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all)
            if (ContrastRatio(luminanceAt(x, y), median) >= kContrast) ++standing;
    return {float(standing) / float(all), median};
}

std::string Describe(const Touchable& t) {
    std::ostringstream out;
    out << t.object->name << " at " << int(t.rect.x0) << "," << int(t.rect.y0) << " " << int(t.rect.width()) << "x"
        << int(t.rect.height());
    return out.str();
}

class PictureLanguageTest : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>> {
protected:
    // The scene opened on its own and settled as a child first plays it: its curtain has lifted and what
    // drives in at the start (the vehicle to wash) has arrived.
    void SetUp() override {
        const auto& [scene, screen] = GetParam();
        run_ = std::make_unique<GameRun>(screen.width, screen.height);
        run_->Open(scene.c_str(), scene == "SplashScene" ? kSplashSettle : kSettle);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene);
        run_->Render();
    }

    std::unique_ptr<GameRun> run_;
};

TEST_P(PictureLanguageTest, WhatAChildTouchesStandsOut) {
    const engine::FrameBuffer& frame = engine::RenderSystem::Current().frame();
    for (const Touchable& t : Touchables(run_->engine())) {
        if (t.cell || !t.rect.OnScreen() || !ReachableAtItsCentre(t)) continue;
        const auto [share, around] = StandingOut(frame, t.rect);
        EXPECT_GE(share, kStandingOutShare) << Describe(t) << ": " << int(share * 100)
                                            << "% of it stands out from the luminance " << around << " round it";
    }
}

// A board's cells are told apart by their rims: each cell stands out from its neighbours round it.
TEST_P(PictureLanguageTest, EveryCellOfABoardStandsOutFromItsNeighbours) {
    const engine::FrameBuffer& frame = engine::RenderSystem::Current().frame();
    for (const Touchable& t : Touchables(run_->engine())) {
        if (!t.cell || !t.rect.OnScreen() || !ReachableAtItsCentre(t)) continue;
        const auto [share, around] = StandingOut(frame, t.rect);
        EXPECT_GE(share, kStandingOutShare) << Describe(t) << ": " << int(share * 100)
                                            << "% of it stands out from the luminance " << around << " round it";
    }
}

TEST_P(PictureLanguageTest, ButtonsAreBigEnoughAndNothingToTouchLiesAtTheEdge) {
    const float scale = ReferenceScale();
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    for (const Touchable& t : Touchables(run_->engine())) {
        if (!t.rect.OnScreen()) continue;
        if (t.button && !t.cell) {
            EXPECT_GE(std::min(t.rect.width(), t.rect.height()), kButtonSide * scale - kSlack)
                << Describe(t) << " is too small for a finger";
        }
        // A surface to rub or paint on is touched in its middle; a scrolled list's items slide under its edge.
        const bool surface = t.rect.width() * t.rect.height() > w * h / 4;
        if (surface || t.object->GetComponentInParent<engine::ScrollRect>()) continue;
        const float margin = kEdgeMargin * scale - kSlack;
        EXPECT_TRUE(t.rect.x0 >= margin && t.rect.y0 >= margin && t.rect.x1 <= w - margin && t.rect.y1 <= h - margin)
            << Describe(t) << " lies within " << kEdgeMargin << " reference pixels of the screen's edge";
    }
}

// How deep inside its rectangle a control's rim lies at most, in reference pixels: a rim at the edge of a
// tile, or round a disc in its square.
constexpr float kRimDepth = 12.0f;

// Whether the control's edge stands out at the middle of each of its four sides: going in from the side,
// some pixel within the rim's depth reaches kContrast against the median of the ring round it. A control
// whose face is of the colour round it and whose picture alone stands out fails.
std::string EdgesNotStandingOut(const engine::FrameBuffer& frame, const ScreenRect& r) {
    const PixelBox b = PixelsOf(frame, r);
    const float around = AroundIt(frame, b);
    if (b.empty() || around < 0) return "not on the screen";
    const int depth = std::max(3, int(kRimDepth * ReferenceScale()));
    const int mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
    const struct {
        const char* side;
        int x, y, dx, dy;
    } kSides[] = {{"left", b.x0, my, 1, 0},
                  {"right", b.x1 - 1, my, -1, 0},
                  {"bottom", mx, b.y0, 0, 1},
                  {"top", mx, b.y1 - 1, 0, -1}};
    std::string missing;
    for (const auto& side : kSides) {
        float best = 1;
        for (int i = 0; i < depth; ++i)
            best =
                std::max(best, ContrastRatio(LuminanceAt(frame, side.x + i * side.dx, side.y + i * side.dy), around));
        if (best < kContrast) missing += std::string(missing.empty() ? "" : ", ") + side.side;
    }
    return missing;
}

// Controls of a scene that must stand out by their edge, and the seconds from the scene's start until they show.
struct RimmedControls {
    const char* scene;
    float shown;
    std::vector<const char*> controls;
};

const RimmedControls kRimmed[] = {
    // The art school's top bar on its cream wall, and its colours on the brown floor, once the teacher is gone.
    {"ArtSchoolScene",
     10,
     {"UI/AnimationHolder/ButtonHome", "UI/AnimationHolder/Undo", "UI/AnimationHolder/Delete",
      "UI/AnimationHolder/NextDrawing", "Shades/Shade0", "Shades/Shade1", "Shades/Shade2", "Shades/Shade3",
      "Shades/Shade4", "Shades/Shade5", "Shades/Shade6", "Shades/Shade7", "Palettes/Palette0", "Palettes/Palette1",
      "Palettes/Palette2"}},
};

class RimmedControlsTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(RimmedControlsTest, TheEdgeOfEachControlStandsOutFromWhatLiesRoundIt) {
    for (const RimmedControls& scene : kRimmed) {
        GameRun run(GetParam().width, GetParam().height);
        run.Open(scene.scene, scene.shown);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene.scene);
        const engine::FrameBuffer& frame = run.Render();
        for (const char* path : scene.controls) {
            const engine::GameObject* control = engine::GameObject::Find(path);
            ASSERT_NE(control, nullptr) << path;
            ASSERT_TRUE(control->activeInHierarchy()) << path;
            const auto* ui = dynamic_cast<const engine::RectTransform*>(control->transform());
            ASSERT_NE(ui, nullptr) << path;
            const auto corners = ui->GetWorldCorners();
            EXPECT_EQ(EdgesNotStandingOut(frame, Around(*ui, {corners.begin(), corners.end()})), "")
                << scene.scene << ": the edges of " << path << " melt into what lies round them";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, RimmedControlsTest, ::testing::ValuesIn(kScreenSizes),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Game, PictureLanguageTest,
                         ::testing::Combine(::testing::ValuesIn(SceneNames()), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) { return SceneOnScreen(info.param); });

}  // namespace
}  // namespace scenes::testing
