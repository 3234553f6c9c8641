/*
 * Renders small scenes through the engine and checks pixels of the frame against positions worked
 * out by hand. RenderTest's constructor sets up the screen and camera, the Make helpers add
 * sprites, canvases and images, and Render asks for one frame, runs it and hands back the render
 * system's picture. Because the view has 10 pixels per unit around (100, 50), a one unit sprite at
 * the origin covers pixels 95 to 104 by 45 to 54, and many tests read the point (100, 50) inside
 * it. Screenshots, particle effects and the OnPostRender callback go through the same frame step.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SortingLayer.h"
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

const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

std::shared_ptr<Texture2D> Solid(Color32 color, int w = 20, int h = 20) {
    auto tex = Texture2D::Create(w, h);
    tex->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, color));
    tex->SetFilterMode(FilterMode::Point);
    // The pixels must be applied before use, since drawing reads the last applied contents, which
    // start out transparent.
    tex->Apply();
    return tex;
}

// Reads the frame in OnPostRender, as the shape grid's capture does.
class FrameReader : public BehaviourOf<FrameReader> {
public:
    std::shared_ptr<Texture2D> copy = Texture2D::Create(4, 4);
    int calls = 0;
    void OnPostRender() override {
        ++calls;
        // Copies frame pixels 98 to 101 by 48 to 51. Index 5 of the copy is texel (1, 1), hence
        // frame pixel (99, 49), inside a sprite at the origin. No Apply is needed because the
        // tests read the texture's own pixels.
        copy->ReadPixels(Rect(98, 48, 4, 4), 0, 0);
    }
};

// A 200 x 100 screen seen by an orthographic camera of half height 5: 10 pixels per world unit, the
// world origin at pixel (100, 50).
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetResolution(200, 100);
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        // The view's half height is left at the component's default, so the scale of 10 pixels per
        // unit rests on that default being 5.
        camera = go->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }

    // A sprite of 20 x 20 texels at 20 per unit: one unit (10 pixels) square, centred on its position.
    SpriteRenderer* MakeSprite(const std::string& name, Color32 color, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(Solid(color), Rect(0, 0, 20, 20), {0.5f, 0.5f}, 20);
        return sr;
    }

    // A canvas covering the screen, and an image on it at (x, y) from its lower-left corner.
    Canvas* MakeCanvas(RenderMode mode) {
        auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
        canvas->renderMode = mode;
        return canvas;
    }
    Image* MakeImage(Canvas* canvas, Rect r, Color color) {
        GameObject* go = GameObject::Create<RectTransform>("Image", canvas->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        // With both anchors and the pivot at the lower-left corner, the anchored position is the
        // image's corner and the size delta its full size, both in screen pixels.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        auto* image = go->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // Frames draw nothing unless asked, so the request must come before Frame. The result refers
    // to the render system's frame rather than a copy; the tests read its pixels before they
    // render again.
    const FrameBuffer& Render() {
        engine_.RequestRender();
        Frame();
        return RenderSystem::Current().frame();
    }

    Camera* camera = nullptr;
};

}  // namespace

TEST_F(RenderTest, SpriteCoversItsWorldRectangle) {
    MakeSprite("Box", kRed, {1, 0.5f, 0});
    const FrameBuffer& frame = Render();
    ASSERT_EQ(frame.width(), 200);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // The centre is at pixel (110, 55) and the sprite is 10 pixels wide, so the upper
            // edges 115 and 60 are already outside. Checking the whole screen also catches stray
            // pixels.
            bool inside = x >= 105 && x < 115 && y >= 50 && y < 60;
            EXPECT_EQ(frame.GetPixel(x, y), inside ? kRed : Color32(0, 0, 0, 255)) << x << "," << y;
        }
}

TEST_F(RenderTest, FramesAreDrawnOnlyWhenWanted) {
    MakeSprite("Box", kRed, {});
    RenderSystem& renderer = RenderSystem::Current();
    // No request was made, so this frame runs without drawing; the plain Frame after Render shows
    // that a request serves one frame.
    Frame();
    EXPECT_EQ(renderer.renderCount(), 0);
    Render();
    Frame();
    EXPECT_EQ(renderer.renderCount(), 1);
}

// Draws a red and a blue sprite on the same spot and varies what decides between them. From the
// second case on, the rule under test is set against a weaker one that would give the other
// colour.
TEST_F(RenderTest, SortingLayerThenOrderThenDistanceThenCreation) {
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    struct Case {
        const char* what;
        void (*arrange)(SpriteRenderer& first, SpriteRenderer& second);
        Color32 expected;
    };
    // clang-format off
    const Case cases[] = {
        {"creation order", [](SpriteRenderer&, SpriteRenderer&) {}, kBlue},
        {"nearer on top",
         [](SpriteRenderer& a, SpriteRenderer&) {
             // The camera stands at z -10, so this brings red from 10 to 9 units away, which
             // outweighs blue's later creation.
             a.transform()->SetPosition({0, 0, -1});
         },
         kRed},
        {"order beats distance",
         [](SpriteRenderer& a, SpriteRenderer& b) {
             a.transform()->SetPosition({0, 0, -1});
             b.sortingOrder = 1;
         },
         kBlue},
        {"layer beats order",
         [](SpriteRenderer& a, SpriteRenderer& b) {
             a.sortingLayerName = "Front";
             b.sortingOrder = 50;
         },
         kRed},
        {"back layer under default", [](SpriteRenderer&, SpriteRenderer& b) { b.sortingLayerName = "Back"; },
         kRed},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh pair for each case, since creation order is the last tie-break and the cases
        // change the sprites.
        SpriteRenderer* first = MakeSprite("First", kRed, {});
        SpriteRenderer* second = MakeSprite("Second", kBlue, {});
        c.arrange(*first, *second);
        EXPECT_EQ(Render().GetPixel(100, 50), c.expected) << c.what;
        // Destroyed at once, so that neither is left on the spot when the next case renders.
        Object::DestroyImmediate(first->gameObject());
        Object::DestroyImmediate(second->gameObject());
    }
}

// Hides four sprites in four ways: component disabled, object inactive, layer masked out and
// position behind the camera. They stand at different x, pixels 70, 90, 110 and 130, so a wrongly
// drawn one is named in the message.
TEST_F(RenderTest, HiddenRenderersAreLeftOut) {
    SpriteRenderer* off = MakeSprite("Off", kRed, {-3, 0, 0});
    off->SetEnabled(false);
    SpriteRenderer* inactive = MakeSprite("Inactive", kRed, {-1, 0, 0});
    inactive->gameObject()->SetActive(false);
    SpriteRenderer* culled = MakeSprite("Culled", kRed, {1, 0, 0});
    culled->gameObject()->layer = 5;
    camera->cullingMask = ~(1 << 5);
    SpriteRenderer* behind = MakeSprite("Behind", kRed, {3, 0, -20});
    const FrameBuffer& frame = Render();
    for (SpriteRenderer* sr : {off, inactive, culled, behind}) {
        Vector3 p = camera->WorldToScreenPoint(sr->transform()->position());
        EXPECT_EQ(frame.GetPixel(static_cast<int>(p.x), 50), Color32(0, 0, 0, 255)) << sr->name();
    }
}

TEST_F(RenderTest, SpriteTransformColourAndFlip) {
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixels32(std::vector<Color32>{kRed, kBlue});
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    GameObject* go = GameObject::Create("Halves");
    // With the pivot at the corner the sprite reaches from pixel (100, 50) to (180, 70): 40 pixels
    // of red, then 40 of blue.
    go->transform()->SetLocalScale({4, 2, 1});  // 2 x 1 texels at 1 per unit: 8 x 2 units
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(tex, Rect(0, 0, 2, 1), {0, 0}, 1);
    sr->color = Color(1, 1, 1, 0.5f);
    const FrameBuffer& plain = Render();
    // Half of 255 over black is 127.5, which rounds up to 128.
    EXPECT_EQ(plain.GetPixel(101, 51), Color32(128, 0, 0, 255));
    EXPECT_EQ(plain.GetPixel(179, 69), Color32(0, 0, 128, 255));
    EXPECT_EQ(plain.GetPixel(181, 51), Color32(0, 0, 0, 255));
    // The flip swaps the halves inside the same rectangle, even though the pivot lies at its
    // corner.
    sr->flipX = true;
    sr->color = Color::white();
    const FrameBuffer& flipped = Render();
    EXPECT_EQ(flipped.GetPixel(101, 51), kBlue);
    EXPECT_EQ(flipped.GetPixel(179, 69), kRed);
}

TEST_F(RenderTest, RendererMaterialIsAPerRendererCopy) {
    auto shared = std::make_shared<Material>("Sprites/Default");
    shared->SetName("Tint");
    shared->SetColor(Color::white());
    SpriteRenderer* a = MakeSprite("A", Color32(255, 255, 255, 255), {-2, 0, 0});
    SpriteRenderer* b = MakeSprite("B", Color32(255, 255, 255, 255), {2, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call to material() gives this renderer a copy of its own and puts it in place of
    // the shared one, so the tint reaches neither b nor the original.
    a->material().SetColor(Color::green());
    EXPECT_EQ(a->sharedMaterial()->name(), "Tint (Instance)");
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), Color::white());
    const FrameBuffer& frame = Render();
    EXPECT_EQ(frame.GetPixel(80, 50), kGreen);
    EXPECT_EQ(frame.GetPixel(120, 50), Color32(255, 255, 255, 255));
    Material& again = a->material();
    EXPECT_EQ(&again, a->sharedMaterial().get());  // made once
}

TEST_F(RenderTest, MeshRendererDrawsTheMainTextureWithItsOffset) {
    auto tex = Texture2D::Create(4, 1);
    tex->SetPixels32(std::vector<Color32>{kRed, kGreen, kBlue, Color32(255, 255, 0, 255)});
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    auto mesh = std::make_shared<Mesh>();
    // Two triangles sharing the diagonal from 0 to 2, 4 x 2 units in size, or pixels 80 to 119 by
    // 40 to 59.
    mesh->SetVertices({{-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {2, -1, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {0.25f, 1}, {0.25f, 0}});  // the first band only
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject* go = GameObject::Create("Cable");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* mr = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(Render().GetPixel(100, 50), Color32(0, 0, 0, 255));  // no material, nothing drawn

    auto material = std::make_shared<Material>("Unlit/Texture");
    material->SetMainTexture(tex);
    mr->SetSharedMaterial(material);
    EXPECT_EQ(Render().GetPixel(100, 50), kRed);
    // The middle has u = 0.125; with the offset it is 0.625, and 0.625 x 4 = 2.5 falls in the
    // third band, blue.
    mr->material().SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(Render().GetPixel(100, 50), kBlue);
    EXPECT_EQ(Render().GetPixel(125, 50), Color32(0, 0, 0, 255));
    EXPECT_NEAR(mr->bounds().size().x, 4.0f, 1e-5);
}

TEST_F(RenderTest, LineRendererWidthIsInWorldUnits) {
    GameObject* go = GameObject::Create("Line");
    go->transform()->SetPosition({0, 1, 0});
    auto* line = go->AddComponent<LineRenderer>();
    // Local positions put the line at the object's height, y = 1 or pixel row 60, from column 70
    // to 130.
    line->useWorldSpace = false;
    line->SetPositionCount(2);
    line->SetPosition(0, {-3, 0, 0});
    line->SetPosition(1, {3, 0, 0});
    line->startWidth = line->endWidth = 0.4f;  // 4 pixels
    line->startColor = Color::red();
    line->endColor = Color::blue();
    // An index equal to the count is out of range and is reported.
    line->SetPosition(2, {});
    EXPECT_TRUE(Debug::Contains("index 2 is outside the 2 positions"));
    const FrameBuffer& frame = Render();
    int lit = 0;
    // Counts the rows of column 100 that hold some red or blue; the sum is compared with 0 before
    // it is added.
    for (int y = 50; y < 70; ++y) lit += frame.GetPixel(100, y).r + frame.GetPixel(100, y).b > 0;
    EXPECT_EQ(lit, 4);
    EXPECT_GT(frame.GetPixel(72, 60).r, frame.GetPixel(72, 60).b);
    EXPECT_GT(frame.GetPixel(128, 60).b, frame.GetPixel(128, 60).r);
}

TEST_F(RenderTest, OnPostRenderReadsTheDrawnFrame) {
    MakeSprite("Box", kGreen, {});
    auto* reader = camera->gameObject()->AddComponent<FrameReader>();
    Frame();
    EXPECT_EQ(reader->calls, 0);
    Render();
    EXPECT_EQ(reader->calls, 1);
    EXPECT_EQ(reader->copy->GetPixels32()[5], kGreen);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    MakeSprite("Box", kRed, {});
    MakeSprite("Corner", kGreen, {-9.5f, -4.5f, 0});  // main view pixel (5, 5), outside the inset's view
    GameObject* go = GameObject::Create("Inset");
    go->transform()->SetPosition({0, 0, -10});
    auto* inset = go->AddComponent<Camera>();
    inset->depth = 0;  // after the main camera (-1)
    // The lower-left 50 x 50 pixels of the screen. With a half height of 1 that makes 25 pixels
    // per unit, so the box spans 12.5 to 37.5.
    inset->rect = Rect(0, 0, 0.25f, 0.5f);
    inset->clearFlags = CameraClearFlags::SolidColor;
    inset->backgroundColor = Color::blue();
    inset->orthographicSize = 1;  // the box covers the inset's middle half
    const FrameBuffer& frame = Render();
    EXPECT_EQ(frame.GetPixel(25, 25), kRed);   // inset centre
    EXPECT_EQ(frame.GetPixel(100, 50), kRed);  // main view
    EXPECT_EQ(frame.GetPixel(60, 10), Color32(0, 0, 0, 255));
    EXPECT_EQ(frame.GetPixel(5, 5), kBlue);       // the inset's background
    inset->clearFlags = CameraClearFlags::Depth;  // draws over the main view without clearing
    // Now 5 pixels per unit: the box shrinks to about 22 to 28, so (20, 20) misses it and shows
    // the main view's black.
    inset->orthographicSize = 5;
    const FrameBuffer& overlaid = Render();
    EXPECT_EQ(overlaid.GetPixel(25, 25), kRed);  // the inset's small box
    EXPECT_EQ(overlaid.GetPixel(20, 20), Color32(0, 0, 0, 255));
    EXPECT_EQ(overlaid.GetPixel(5, 5), kGreen);  // the main view shows through
}

TEST_F(RenderTest, OverlayCanvasesDrawOverEverythingAfterOnPostRender) {
    MakeSprite("Box", kRed, {});
    auto* reader = camera->gameObject()->AddComponent<FrameReader>();
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceOverlay);
    MakeImage(canvas, Rect(95, 45, 10, 10), Color::green());
    Image* later = MakeImage(canvas, Rect(90, 40, 5, 5), Color::blue());
    const FrameBuffer& frame = Render();
    EXPECT_EQ(frame.GetPixel(100, 50), kGreen);
    EXPECT_EQ(frame.GetPixel(92, 42), kBlue);
    EXPECT_EQ(frame.GetPixel(110, 50), Color32(0, 0, 0, 255));
    EXPECT_EQ(reader->copy->GetPixels32()[5], kRed);  // the overlay was not drawn yet
    later->SetEnabled(false);
    EXPECT_EQ(Render().GetPixel(92, 42), Color32(0, 0, 0, 255));
}

TEST_F(RenderTest, CameraCanvasSortsAmongSpritesByDistanceAndOrder) {
    MakeSprite("Box", kRed, {});  // 10 units in front of the camera
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    // Ten times as far away as the sprite. The distance affects sorting, not the image's size or
    // place on screen.
    canvas->planeDistance = 100;
    MakeImage(canvas, Rect(90, 40, 20, 20), Color::blue());
    const FrameBuffer& behind = Render();
    EXPECT_EQ(behind.GetPixel(100, 50), kRed);  // the nearer sprite is on top
    EXPECT_EQ(behind.GetPixel(91, 41), kBlue);  // the image shows where its rectangle is on screen
    canvas->sortingOrder = 1;
    EXPECT_EQ(Render().GetPixel(100, 50), kBlue);
}

TEST_F(RenderTest, NestedCanvasOverridingTheSortingDrawsOverALaterCanvas) {
    Canvas* lower = MakeCanvas(RenderMode::ScreenSpaceOverlay);
    Image* bowl = MakeImage(lower, Rect(90, 40, 20, 20), Color::green());
    Canvas* upper = MakeCanvas(RenderMode::ScreenSpaceOverlay);
    upper->sortingOrder = 1;
    MakeImage(upper, Rect(90, 40, 20, 20), Color::blue());
    EXPECT_EQ(Render().GetPixel(100, 50), kBlue);
    // Added to the image's own object inside the lower canvas. With the override its order 2
    // counts against the other canvases, past upper's 1, instead of following the parent's 0.
    auto* nested = bowl->gameObject()->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 2;
    EXPECT_EQ(Render().GetPixel(100, 50), kGreen);
}

TEST_F(RenderTest, ImagesShowTheirSpriteAndTextShowsInk) {
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceOverlay);
    auto tex = Texture2D::Create(4, 1);
    tex->SetPixels32(std::vector<Color32>{kRed, kRed, kGreen, kGreen});
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    Image* image = MakeImage(canvas, Rect(0, 0, 20, 10), Color::white());
    image->SetSprite(Sprite::Create(tex, Rect(2, 0, 2, 1)));  // the green half only
    GameObject* label = GameObject::Create<RectTransform>("Label", canvas->transform());
    auto* rt = static_cast<RectTransform*>(label->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({100, 50});
    rt->SetSizeDelta({80, 30});
    auto* text = label->AddComponent<Text>();
    text->SetText("Hi");
    text->fontSize = 20;
    text->alignment = TextAnchor::MiddleCenter;
    const FrameBuffer& frame = Render();
    // Near opposite corners of the 20 x 10 image: both are green if the sprite's two texels
    // stretch over the whole rectangle and no red from outside them gets in.
    EXPECT_EQ(frame.GetPixel(1, 1), kGreen);
    EXPECT_EQ(frame.GetPixel(18, 8), kGreen);
    int ink = 0;
    // Counts full red pixels on black inside the label's 80 x 30 box. A lower bound keeps the test
    // free of the font's exact shapes.
    for (int y = 50; y < 80; ++y)
        for (int x = 100; x < 180; ++x) ink += frame.GetPixel(x, y).r == 255;
    EXPECT_GT(ink, 20);
}

TEST_F(RenderTest, ScreenshotWritesThisFrameAsPng) {
    MakeSprite("Box", kRed, {});
    std::filesystem::path path = std::filesystem::temp_directory_path() / "schoolday_render_shot.png";
    // A file left by an earlier run could otherwise be read in place of this frame's.
    std::filesystem::remove(path);
    ScreenCapture::CaptureScreenshot(path);
    // No render is requested here: the pending screenshot makes this frame draw, and the file can
    // be read once Frame returns.
    Frame();
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::shared_ptr<Texture2D> shot = Png::Decode(bytes);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetPixels32(), RenderSystem::Current().frame().pixels());
    EXPECT_EQ(Color32(shot->GetPixel(100, 50)), kRed);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, UnknownSortingLayerIsLoggedOnce) {
    SpriteRenderer* sr = MakeSprite("Box", kRed, {});
    sr->sortingLayerName = "Foreground";
    Render();
    Render();
    // Two frames yield one message, and the sprite is drawn all the same.
    EXPECT_EQ(Debug::Count("unknown sorting layer 'Foreground'"), 1u);
    EXPECT_EQ(RenderSystem::Current().frame().GetPixel(100, 50), kRed);
}

TEST_F(RenderTest, NoCameraGivesABlackFrame) {
    MakeSprite("Box", kRed, {});
    // With no camera left to clear or draw, a requested render still has to give a frame, in
    // opaque black.
    camera->SetEnabled(false);
    EXPECT_EQ(Render().GetPixel(100, 50), Color32(0, 0, 0, 255));
}

TEST_F(RenderTest, AParticleEffectDrawsWhileAliveByItsSortingLayerOverACameraCanvas) {
    SortingLayer::SetLayers({"Default", "UI"});
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    // Nearer than the effect, so that on one layer and order the canvas covers it.
    canvas->planeDistance = 5;
    MakeImage(canvas, {0, 0, 200, 100}, Color(0, 0, 1, 1));
    GameObject* go = GameObject::Create("Burst");
    // Kept inactive until playOnAwake is off, so waking does not start the effect.
    go->SetActive(false);
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 1;
    burst->startLifetime = 0.5f;
    burst->material().SetColor(Color(1, 0, 0, 1));
    go->SetActive(true);
    // The first fleck of the ring lies to the right of the effect's position at the start of a cycle.
    const auto fleck = [&] { return Render().GetPixel(102, 50); };

    EXPECT_EQ(fleck(), kBlue) << "a stopped effect shows nothing";
    burst->Play();
    EXPECT_EQ(fleck(), kBlue) << "on the Default layer the canvas, nearer, covers it";
    burst->sortingLayerName = "UI";
    EXPECT_EQ(fleck(), kRed);
    // Yellow times the red material is still (1, 0, 0), so the tint cannot be seen until the
    // material turns white below.
    burst->main.startColor = Color(1, 1, 0, 1);
    EXPECT_EQ(fleck(), kRed) << "the start colour tints the material's";
    burst->material().SetColor(Color::white());
    EXPECT_EQ(fleck(), Color32(255, 255, 0, 255));
    // A plain stop would let the flecks already out live on; clearing removes them before the next
    // frame.
    burst->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(fleck(), kBlue);
}

TEST_F(RenderTest, AParticleEffectWithAPictureDrawsEachFleckAsThePicture) {
    SortingLayer::SetLayers({"Default", "UI"});
    MakeImage(MakeCanvas(RenderMode::ScreenSpaceCamera), {0, 0, 200, 100}, Color(0, 0, 1, 1));
    GameObject* go = GameObject::Create("Burst");
    // Ten times larger: the first fleck, 12 pixels wide, centred 20 pixels right of the middle.
    go->transform()->SetLocalScale({10, 10, 1});
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->loop = false;
    burst->duration = 1;
    burst->sortingOrder = 1;
    burst->sortingLayerName = "UI";
    // Half green, half clear: the left of each fleck shows green and its right the blue behind.
    auto picture = Texture2D::Create(2, 1);
    picture->SetPixels32(std::vector<Color32>{kGreen, Color32(0, 0, 0, 0)});
    picture->SetFilterMode(FilterMode::Point);
    picture->Apply();
    burst->material().SetMainTexture(picture);
    burst->Play();
    const FrameBuffer& frame = Render();
    int green = 0, blue = 0;
    // The fleck is centred on column 120 and 12 wide, about 114 to 126, so these 20 columns take
    // it in whole.
    for (int x = 110; x < 130; ++x) {
        green += frame.GetPixel(x, 50) == kGreen;
        blue += frame.GetPixel(x, 50) == kBlue;
    }
    EXPECT_GT(green, 0);
    EXPECT_GT(blue, 0);
    EXPECT_EQ(frame.GetPixel(50, 50), kBlue);
}
