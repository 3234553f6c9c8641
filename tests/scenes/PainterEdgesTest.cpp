#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/kit/art/Painter.h"
#include "tests/support/EngineTestSupport.h"

namespace {

using namespace engine;

// A picture of 8 x 8 texels, its lower half rows painted red and its upper half clear, drawn ten
// times its size on a black screen: 200 x 100 pixels, 10 per world unit, the origin in the middle.
class PainterEdgesTest : public EngineTest {
protected:
    PainterEdgesTest() {
        Screen::SetResolution(200, 100);
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }

    const FrameBuffer& Render() {
        engine_.RequestRender();
        Frame();
        return RenderSystem::Current().frame();
    }
};

TEST_F(PainterEdgesTest, APictureDoesNotBleedAcrossToItsOppositeEdge) {
    scenes::art::Painter painter(8, 8);
    painter.FillRect(0, 0, 8, 4, Color::red());
    auto* renderer = GameObject::Create("Picture")->AddComponent<SpriteRenderer>();
    renderer->sprite = painter.ToSprite("Picture", 1.0f);

    // The picture covers rows 10..89 and columns 60..139; one of its outer rows is red, the other is
    // its clear edge and must show the black screen alone.
    const FrameBuffer& frame = Render();
    const Color32 black(0, 0, 0, 255);
    const bool redAtFirstRow = frame.GetPixel(100, 10) != black;
    const int clearRow = redAtFirstRow ? 89 : 10;
    EXPECT_NE(frame.GetPixel(100, redAtFirstRow ? 10 : 89), black);
    for (int x = 60; x < 140; ++x) EXPECT_EQ(frame.GetPixel(x, clearRow), black) << "column " << x;
}

}  // namespace
