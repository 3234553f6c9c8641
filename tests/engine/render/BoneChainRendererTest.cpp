/*
 * Renders a textured line through a chain of bones and checks it by reading pixels of the finished
 * frame. The fixture builds the camera and the chain once per test; a test then changes bones or
 * material, calls Render and looks at chosen pixels. World points turn into pixels as (100 + 10x,
 * 50 + 10y), counted from the bottom left.
 */
#include "engine/render/BoneChainRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

// A 200 x 100 screen seen by an orthographic camera of half height 5: 10 pixels per world unit, the world
// origin at pixel (100, 50). A chain of three bones: (-5, 0), (0, 0) and, bent upwards, (0, 3).
class BoneChainRendererTest : public EngineTest {
protected:
    BoneChainRendererTest() {
        Screen::SetResolution(200, 100);
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        // A solid black background makes every colour channel 0 wherever the line does not reach.
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
        chain = GameObject::Create("Cable")->AddComponent<BoneChainRenderer>();
        const Vector3 points[] = {{-5, 0, 0}, {0, 0, 0}, {0, 3, 0}};
        for (const Vector3& p : points) {
            GameObject* bone = GameObject::Create("Bone");
            bone->transform()->SetPosition(p);
            chain->bones.emplace_back(bone->transform());
        }
        // At 10 pixels per unit the line is 4 pixels thick, so a pixel on its centre line is well
        // covered.
        chain->width = 0.4f;
    }

    const FrameBuffer& Render() {
        // The request comes before the frame is run, so that a changed scene is drawn before its
        // pixels are read.
        engine_.RequestRender();
        Frame();
        return RenderSystem::Current().frame();
    }

    // Four rows, bottom to top: red, green, blue, white.
    static std::shared_ptr<Texture2D> Bands() {
        auto texture = Texture2D::Create(1, 4);
        texture->SetPixels(std::vector<Color>{Color::red(), Color::green(), Color::blue(), Color::white()});
        texture->Apply();
        return texture;
    }

    BoneChainRenderer* chain = nullptr;
};

TEST_F(BoneChainRendererTest, TheLineRunsThroughTheBonesWhereverTheyAre) {
    chain->material().SetColor(Color::green());
    const FrameBuffer& frame = Render();
    EXPECT_GT(frame.GetPixel(70, 50).g, 200);   // on the first segment
    EXPECT_GT(frame.GetPixel(100, 70).g, 200);  // on the bent one
    // This pixel is world (-3, 2), beside both segments, while the two above are (-3, 0) and (0,
    // 2).
    EXPECT_EQ(frame.GetPixel(70, 70).g, 0);
    chain->bones[2]->SetPosition({3, 0, 0});
    const FrameBuffer& moved = Render();
    // The last bone now lies on the x axis, so the old bent segment must be gone and (2, 0)
    // covered instead.
    EXPECT_EQ(moved.GetPixel(100, 70).g, 0);
    EXPECT_GT(moved.GetPixel(120, 50).g, 200);
    // The bones span -5 to 3, which is 8 units, and half the width is added at each end: 8 + 0.4.
    EXPECT_NEAR(chain->bounds().size().x, 8.4f, 1e-4f);
}

TEST_F(BoneChainRendererTest, TheColourIsTheTextureWhereTheChainLiesMovedByTheOffset) {
    chain->material().SetMainTexture(Bands());
    // Each band covers a quarter of the height, so 0.125 is the middle of the red one.
    chain->textureCoord = {0.5f, 0.125f};
    // The offset is added to 0.125 and wraps round: 1.25 gives 1.375, read as 0.375, and -0.75
    // gives -0.625, also 0.375. Both land in the green band.
    const float offsets[] = {0, 0.25f, 0.5f, 1.25f, -0.75f};
    const Color expected[] = {Color::red(), Color::green(), Color::blue(), Color::green(), Color::green()};
    for (int i = 0; i < 5; ++i) {
        chain->material().SetMainTextureOffset({0, offsets[i]});
        EXPECT_EQ(chain->LineColor(), expected[i]) << offsets[i];
    }
    chain->material().SetMainTextureOffset({});
    EXPECT_GT(Render().GetPixel(70, 50).r, 200);
}

TEST_F(BoneChainRendererTest, BonesThatAreGoneAreLeftOut) {
    // The entry stays in the bones list while its object is gone, so the renderer has to skip it.
    Object::DestroyImmediate(chain->bones[1]->gameObject());
    chain->material().SetColor(Color::green());
    const FrameBuffer& frame = Render();
    EXPECT_EQ(frame.GetPixel(100, 50).g, 0);  // the line now runs straight from (-5, 0) to (0, 3)
    // This pixel is world (-2.5, 1.5), the midpoint between the two bones that remain.
    EXPECT_GT(frame.GetPixel(75, 65).g, 0);
}

}  // namespace
