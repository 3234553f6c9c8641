// One small scene (sprites, an image, text) rendered and compared pixel by pixel with a committed picture.
// Set SCHOOLDAY_UPDATE_GOLDEN=1 to write the picture anew after a deliberate change of the renderer.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/software/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

// Joined from two string literals, so SCHOOLDAY_SOURCE_DIR must be a macro that expands to one.
// The path leads into the source tree, and an update overwrites the committed picture itself.
const char* kGolden = SCHOOLDAY_SOURCE_DIR "/tests/engine/render/golden/small_scene.png";

// Builds a 4 x 4 texture whose texels alternate between two colours, shown at 4 texels per unit,
// so the sprite is one unit square with its pivot in the middle. Texel (0, 0) has an even sum and
// takes b; (1, 0) takes a.
std::shared_ptr<Sprite> Checker(Color32 a, Color32 b) {
    auto tex = Texture2D::Create(4, 4);
    std::vector<Color32> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) pixels.push_back(((x + y) % 2) ? a : b);
    tex->SetPixels32(pixels);
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4);
}

void BuildSmallScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Half the view's height: 6 units over 64 pixels, about 10.7 pixels per unit, and 9 units
    // across the 96 pixels.
    camera->orthographicSize = 3;
    camera->backgroundColor = Color(0.2f, 0.3f, 0.4f);

    GameObject* left = GameObject::Create("Left");
    left->transform()->SetPosition({-2, 0.5f, 0});
    left->AddComponent<SpriteRenderer>()->sprite = Checker({255, 200, 0, 255}, {200, 50, 0, 255});
    GameObject* right = GameObject::Create("Right");
    right->transform()->SetPosition({1.5f, -0.5f, 0});
    // The turn and the 1.5 scale put texel edges between pixels, and the alpha below blends, so
    // sampling and blending both leave their mark on the picture.
    right->transform()->SetEulerAngles({0, 0, 30});
    right->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* sr = right->AddComponent<SpriteRenderer>();
    sr->sprite = Checker({40, 160, 60, 255}, {230, 230, 230, 255});
    sr->color = Color(1, 1, 1, 0.75f);

    auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    GameObject* panel = GameObject::Create<RectTransform>("Panel", canvas->transform());
    auto* rt = static_cast<RectTransform*>(panel->transform());
    // Anchored along the bottom edge: 96 - 8 = 88 pixels wide and 14 high, lifted by 3, so it
    // covers x 4 to 92 and y 3 to 17.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({-8, 14});
    rt->SetAnchoredPosition({0, 3});
    panel->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.6f));
    GameObject* label = GameObject::Create<RectTransform>("Label", panel->transform());
    auto* lt = static_cast<RectTransform*>(label->transform());
    lt->SetAnchorMin({0, 0});
    lt->SetAnchorMax({1, 1});
    lt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("School 123");
    text->fontSize = 10;
    text->alignment = TextAnchor::MiddleCenter;
    text->SetColor(Color(0.1f, 0.1f, 0.5f));
}

class GoldenImageTest : public EngineTest {};

TEST_F(GoldenImageTest, SmallSceneMatchesTheCommittedPicture) {
    Screen::SetResolution(96, 64);
    BuildSmallScene();
    engine_.RequestRender();
    Frame();
    const FrameBuffer& frame = RenderSystem::Current().frame();

    // The variable's presence decides, not its value. Skipping after the write keeps a run that
    // compared nothing from counting as a pass.
    if (std::getenv("SCHOOLDAY_UPDATE_GOLDEN")) {
        ASSERT_TRUE(Png::Write(kGolden, frame));
        GTEST_SKIP() << "wrote " << kGolden;
    }
    std::ifstream in(kGolden, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << kGolden;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Texture2D> golden = Png::Decode(bytes);
    ASSERT_TRUE(golden);
    // The sizes must agree before the loop, which indexes the expected pixels by the frame's width
    // and would read out of range in a smaller picture.
    ASSERT_EQ(golden->width(), frame.width());
    ASSERT_EQ(golden->height(), frame.height());
    std::vector<Color32> expected = golden->GetPixels32();
    // One count gives a single failure instead of up to 96 x 64 = 6144 messages.
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!(frame.GetPixel(x, y) == expected[static_cast<size_t>(y) * frame.width() + x])) ++differing;
    EXPECT_EQ(differing, 0) << "pixels differ from " << kGolden;
}

}  // namespace
