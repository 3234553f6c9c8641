// The art school scene as the player meets it: colouring through its menus with touches, and its layout on
// the screens it must fit.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "paint/PaintUndoManager.h"
#include "paint/Tintora.h"
#include "scenes/artschool/ArtSchoolScenes.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::Vector2;

class ArtSchoolSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    explicit ArtSchoolSceneTest(int width = 1920, int height = 1080) {
        engine::Screen::SetResolution(width, height);
        engine::EngineOptions options;
        options.scenes = {{"ArtSchoolScene", scenes::BuildArtSchoolScene}};
        options.dataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::Screen::SetResolution(width, height);
        engine_->Start();
        Seconds(7);  // the introduction and the fade
        tintora_ = engine::GameObject::Find("PaintCanvas")->GetComponent<paint::Tintora>();
    }

    void Seconds(float seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine_->Step(kFrame);
    }
    void Play(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 300 && engine::Input::isPlaying(); ++i) engine_->Step(kFrame);
        Seconds(0.1f);
    }
    // The screen point of a point of the drawing (0..1000 on each side of the canvas).
    static Vector2 OnCanvas(float x, float y) {
        const auto* panel = engine::GameObject::Find("PaintPanel")->transform();
        const Vector2 centre = engine::Canvas::ScreenPointOf(*panel);
        const float side = 960 * float(engine::Screen::width()) / 1080;
        return {centre.x + (x / 1000 - 0.5f) * side, centre.y + (y / 1000 - 0.5f) * side};
    }
    Color32 PixelAt(float x, float y) const {
        const size_t i = tintora_->ByteIndex(int(x * 1.024f), int(y * 1.024f));
        return {tintora_->pixels[i], tintora_->pixels[i + 1], tintora_->pixels[i + 2], tintora_->pixels[i + 3]};
    }

    ScratchFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    paint::Tintora* tintora_ = nullptr;
};

constexpr Color32 kPaper{245, 236, 227, 255};

TEST_F(ArtSchoolSceneTest, ATapFillsAnAreaUpToItsOutlineAndUndoTakesItBack) {
    Play(engine::InputScript().TapObject("Shades/Shade1").NextFrame().Tap(OnCanvas(300, 300)));
    const Color32 red = PixelAt(300, 300);
    EXPECT_NE(red, kPaper);
    EXPECT_EQ(PixelAt(700, 300), red);     // the same wall
    EXPECT_EQ(PixelAt(500, 300), kPaper);  // the door
    EXPECT_EQ(PixelAt(500, 700), kPaper);  // the roof
    EXPECT_TRUE(engine::GameObject::Find("PaintMenu/UI/AnimationHolder/Finish"));
    Play(engine::InputScript().TapObject("Undo"));
    Seconds(1.2f);
    EXPECT_EQ(PixelAt(300, 300), kPaper);
}

TEST_F(ArtSchoolSceneTest, ABrushStrokeChosenInTheMenusPaintsAlongTheFingerButNotTheOutline) {
    Play(engine::InputScript()
             .TapObject("ButtonBrush")
             .NextFrame()
             .TapObject("Brush6")
             .NextFrame()
             .TapObject("Shades/Shade6")
             .NextFrame()
             .Drag(OnCanvas(100, 600), OnCanvas(400, 600), 0.5f));
    EXPECT_EQ(tintora_->drawMode, paint::DrawMode::CustomBrush);
    EXPECT_NE(PixelAt(150, 600), kPaper);
    EXPECT_NE(PixelAt(350, 600), kPaper);
    EXPECT_EQ(PixelAt(350, 600), PixelAt(150, 600));
    EXPECT_EQ(PixelAt(100, 300), kPaper);
}

class ArtSchoolLayoutTest : public ArtSchoolSceneTest, public ::testing::WithParamInterface<Vector2> {
protected:
    ArtSchoolLayoutTest() : ArtSchoolSceneTest(int(GetParam().x), int(GetParam().y)) {}
};

// The stickers panel waits below the screen until its mode is chosen.
bool InStickersPanel(const engine::GameObject& o) {
    for (const engine::Transform* t = o.transform(); t; t = t->parent())
        if (t->gameObject()->name == "Stickers") return true;
    return false;
}

TEST_P(ArtSchoolLayoutTest, EveryButtonAndTheCanvasAreOnTheScreen) {
    EXPECT_LT(engine::Screen::width(), engine::Screen::height());
    std::vector<engine::GameObject*> shown;
    engine_->ForEachObject([&](engine::GameObject* o) {
        if (o->activeInHierarchy() && o->GetComponent<engine::Button>() && !InStickersPanel(*o)) shown.push_back(o);
    });
    ASSERT_GT(shown.size(), 20u);
    shown.push_back(engine::GameObject::Find("PaintPanel"));
    for (engine::GameObject* o : shown) {
        const Vector2 at = engine::Canvas::ScreenPointOf(*o->transform());
        EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x < float(engine::Screen::width()) &&
                    at.y < float(engine::Screen::height()))
            << o->name << " at " << at.x << ", " << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtSchoolLayoutTest,
                         ::testing::Values(Vector2{1920, 1080}, Vector2{2048, 1536}, Vector2{2400, 1080}),
                         [](const ::testing::TestParamInfo<Vector2>& info) {
                             return "Screen" + std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

}  // namespace
