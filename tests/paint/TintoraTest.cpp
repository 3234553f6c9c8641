// Set-up, configuration and the tap fill of the painting component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CanvasScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/PaintUtils.h"
#include "tests/support/LogSupport.h"

namespace paint {
namespace {

using engine::Color;
using engine::Color32;
using testing::CanvasScene;

const Color32 kWhite{255, 255, 255, 255};
// Opaque black. Laid as an outline it gives the mask bytes 0, 0, 0, 255, since only its alpha
// passes the 0.3 limit of SetMandalaMask.
const Color32 kInk{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kClear{0, 0, 0, 0};

// The float format lets a test hand over channel values such as 0.999 that no byte can hold, so
// the conversion to bytes is the component's own work.
std::shared_ptr<engine::Texture2D> FloatTexture(int width, int height, Color colour) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBAFloat);
    texture->SetPixels(std::vector<Color>(size_t(width * height), colour));
    return texture;
}

// Does not set the canvas up by itself, so a test can change fields or the material before its
// first Frame() or SetUpCanvas() call.
class TintoraSetUp : public CanvasScene {};

TEST_F(TintoraSetUp, CompleteCanvasSetsUpQuietly) {
    SetUpCanvas();
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
    EXPECT_EQ(tintora_->pixelUVs.size(), 20u);
    EXPECT_EQ(tintora_->texWidth, kSize);
    auto* renderer = canvasObject_->GetComponent<engine::MeshRenderer>();
    // The material has to hold the very texture object the component paints into. With a mere copy
    // there, later strokes would not reach the screen.
    EXPECT_EQ(renderer->material().GetTexture("_MainTex"), tintora_->tex);
    EXPECT_EQ(tintora_->tex->format(), engine::TextureFormat::RGBA32);
}

TEST_F(TintoraSetUp, MissingPartsAreLogged) {
    // Neither a collider nor a renderer is added next to the component, and each of the two gaps
    // has its own message in the log.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<Tintora>();
    Frame();
    EXPECT_TRUE(engine::Debug::Contains("ray casts to the canvas will fail"));
    EXPECT_TRUE(engine::Debug::Contains("the canvas will not be visible"));
}

TEST_F(TintoraSetUp, ShaderWithoutTheTargetPropertyIsFatalInTheLog) {
    tintora_->targetTexture = "_PaintTex";
    Frame();
    EXPECT_TRUE(engine::Debug::Contains("Fatal error: Current shader doesn't have a property: '_PaintTex'"));
}

// The canvas takes its 8 × 4 size from the texture found on the material, then swaps its own
// painting texture in under the same property. The image must therefore be remembered apart from
// the material, or ClearImage would have nothing to restore.
TEST_F(TintoraSetUp, TextureOnTheMaterialBecomesTheClearingImage) {
    auto& material = canvasObject_->GetComponent<engine::MeshRenderer>()->material();
    material.SetTexture("_MainTex", Solid(8, 4, {10, 20, 30, 255}));
    Frame();
    EXPECT_TRUE(tintora_->usingClearingImage);
    EXPECT_EQ(tintora_->texWidth, 8);
    EXPECT_EQ(tintora_->texHeight, 4);
    EXPECT_EQ(PixelAt(3, 3), (Color32{10, 20, 30, 255}));
    // 99 occurs in no channel of the image, so the match after ClearImage can only come from
    // restored pixels.
    tintora_->pixels.assign(tintora_->pixels.size(), 99);
    tintora_->ClearImage();
    EXPECT_EQ(PixelAt(3, 3), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(material.GetTexture("_MainTex"), tintora_->tex);
}

// Reading a clearing image does not make ClearImage use it. Here pixel (5, 5) ends as clearColor
// {1, 2, 3, 4} and not as the {10, 20, 30, 255} given at set-up.
TEST_F(TintoraSetUp, WithoutAClearingImageClearPaintsClearColourEvenAfterReadingOne) {
    SetUpCanvas({10, 20, 30, 255});
    tintora_->ReadClearingImage();
    tintora_->clearColor = {1, 2, 3, 4};
    tintora_->ClearImage();
    EXPECT_EQ(PixelAt(5, 5), (Color32{1, 2, 3, 4}));
}

TEST_F(TintoraSetUp, MaskImageSwitchesOffWhenMissingOrUnsupported) {
    // First case: the switch is on but no mask texture was assigned, so set-up turns the switch
    // off and logs it.
    tintora_->useMaskImage = true;
    Frame();
    EXPECT_FALSE(tintora_->useMaskImage);
    EXPECT_TRUE(engine::Debug::Contains("maskImage is not assigned. Setting 'useMaskImage' to false"));

    // Second case: a mask texture is assigned, but this material has no _MaskTex set. Set-up then
    // drops all three settings together, so no later step finds a switch on without its mask.
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto material = std::make_shared<engine::Material>();
    material->SetName("CanvasWithAlpha");
    material->SetTexture("_MainTex", nullptr);
    other->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    Tintora* withAlpha = other->AddComponent<Tintora>();
    withAlpha->useMaskImage = withAlpha->useMaskLayerOnly = true;
    withAlpha->maskTex = Solid(4, 4, kWhite);
    Frame();
    EXPECT_FALSE(withAlpha->useMaskImage);
    EXPECT_FALSE(withAlpha->useMaskLayerOnly);
    EXPECT_FALSE(withAlpha->maskTex);
    EXPECT_TRUE(engine::Debug::Contains("Disabling 'useMaskLayerOnly'"));
}

// The mask decides the canvas size here: 6 × 5 pixels at four bytes each make 120 mask bytes. The
// material must receive the same texture object.
TEST_F(TintoraSetUp, MaskImageGivesTheCanvasItsSizeAndMask) {
    tintora_->useMaskImage = true;
    tintora_->maskTex = Solid(6, 5, {0, 0, 0, 255});
    Frame();
    EXPECT_EQ(tintora_->texWidth, 6);
    EXPECT_EQ(tintora_->texHeight, 5);
    EXPECT_EQ(tintora_->maskPixels.size(), size_t(6 * 5 * 4));
    EXPECT_EQ(canvasObject_->GetComponent<engine::MeshRenderer>()->material().GetTexture("_MaskTex"),
              tintora_->maskTex);
}

TEST_F(TintoraSetUp, BuildsItsQuadFromTheRectangle) {
    engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>("Panel");
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    // Half the canvas size times the local scale of 2 gives the full kSize × kScale, and the
    // position is the middle of that square. The panel so covers the area that ScreenAt() maps,
    // and pixel coordinates keep their meaning.
    rect->SetSizeDelta({kSize * kScale / 2, kSize * kScale / 2});
    panel->transform()->SetLocalScale({2, 2, 1});
    panel->transform()->SetPosition({kOrigin + kSize * kScale / 2, kOrigin + kSize * kScale / 2, 0});
    auto material = std::make_shared<engine::Material>();
    material->SetTexture("_MainTex", nullptr);
    panel->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    Tintora* built = panel->AddComponent<Tintora>();
    built->createCanvasMesh = true;
    // The fixture's canvas is switched off so that the tap goes to the panel and not to a second
    // canvas.
    canvasObject_->SetActive(false);
    Frame();
    // The test added no collider, so finding one shows that the component built it along with the
    // quad. The tap below depends on it.
    ASSERT_TRUE(panel->GetComponent<engine::MeshCollider>());
    const auto& mesh = panel->GetComponent<engine::MeshFilter>()->sharedMesh();
    EXPECT_EQ(mesh->tangents(), std::vector<engine::Vector4>(4, engine::Vector4{1, 0, 0, -1}));

    built->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    built->SetFloodFIllBrush(Color(0, 0, 1, 1), false);
    // Both flags have to be on for a tap to fill. They are set directly because this component is
    // not the fixture's tintora_.
    built->drawEnabled = built->drawIntended = true;
    engine::Input::TouchBegin(0, ScreenAt(10, 10));
    Frame();
    built->DrawOnPointerUp();
    const size_t i = built->ByteIndex(10, 10);
    EXPECT_EQ(built->pixels[i + 2], 255);
    // This is the telling check: on a white page the blue byte is 255 before the tap as well,
    // while red falls to 0 only through the fill.
    EXPECT_EQ(built->pixels[i], 0);
}

class TintoraConfiguration : public CanvasScene {
protected:
    // Set-up runs in the constructor, so each test body starts on a finished canvas and its calls
    // act as changes to one already in use.
    TintoraConfiguration() { SetUpCanvas(); }
};

TEST_F(TintoraConfiguration, TextureChannelsBecomeTruncatedBytes) {
    tintora_->SetDrawingTexture(FloatTexture(2, 2, Color(0.5f, 1.0f, 0.999f, 0)));
    EXPECT_EQ(PixelAt(1, 1), (Color32{127, 255, 254, 0}));
}

// A new page of the same size is laid into the textures the canvas already shows, which read as new ones.
TEST_F(TintoraConfiguration, ANewPageOfTheSameSizeKeepsItsTexturesAndShowsTheNewPixels) {
    ASSERT_TRUE(tintora_->SetMandalaTexture(Solid(kSize, kSize, kWhite), engine::FilterMode::Point));
    ASSERT_TRUE(tintora_->SetMandalaMask(Solid(kSize, kSize, kInk), engine::FilterMode::Point));
    // These are kept to compare object identity later. Equal pixels alone would not show whether
    // the textures were reused or replaced.
    const auto picture = tintora_->tex, outline = tintora_->maskToShow;
    // Clamp, like the Point filter above, differs from what a new page gets, so the checks below
    // can see both settings being reset on the reused texture.
    picture->SetWrapMode(engine::TextureWrapMode::Clamp);

    ASSERT_TRUE(tintora_->SetDrawingTexture(Solid(kSize, kSize, kRed)));
    ASSERT_TRUE(tintora_->SetMandalaMask(Solid(kSize, kSize, kClear), engine::FilterMode::Bilinear));
    EXPECT_EQ(tintora_->tex, picture);
    EXPECT_EQ(tintora_->maskToShow, outline);
    EXPECT_EQ(picture->filterMode(), engine::FilterMode::Bilinear);
    EXPECT_EQ(picture->wrapMode(), engine::TextureWrapMode::Repeat);
    // This reads the uploaded copy, the one that is shown. The reused texture must be uploaded
    // again, not just changed in memory.
    EXPECT_EQ(picture->uploaded()[0], kRed);
    EXPECT_EQ(outline->uploaded()[0], kClear);

    // At half the width the old texture no longer fits, so a new one takes its place.
    ASSERT_TRUE(tintora_->SetDrawingTexture(Solid(kSize / 2, kSize, kBlue)));
    EXPECT_NE(tintora_->tex, picture);
    EXPECT_EQ(tintora_->tex->width(), kSize / 2);
}

TEST_F(TintoraConfiguration, MandalaMaskBinarisesEveryChannelAtPointThree) {
    // A RawImage on a child of the canvas object is expected to receive the mask texture without
    // being passed to SetMandalaMask.
    engine::GameObject* outline =
        engine::GameObject::Create<engine::RectTransform>("Outline", canvasObject_->transform());
    auto* image = outline->AddComponent<engine::RawImage>();
    // The limit is exclusive and applies to each channel alone: 0.3 gives 0 and 0.31 gives 255,
    // while 0.0 and 1.0 go to 0 and 255.
    ASSERT_TRUE(tintora_->SetMandalaMask(FloatTexture(kSize, kSize, Color(0.3f, 0.31f, 0.0f, 1.0f)),
                                         engine::FilterMode::Bilinear));
    const size_t i = tintora_->ByteIndex(7, 7);
    EXPECT_EQ(tintora_->maskPixels[i], 0);
    EXPECT_EQ(tintora_->maskPixels[i + 1], 255);
    EXPECT_EQ(tintora_->maskPixels[i + 2], 0);
    EXPECT_EQ(tintora_->maskPixels[i + 3], 255);
    EXPECT_EQ(image->texture(), tintora_->maskToShow);
    EXPECT_EQ(tintora_->maskToShow->filterMode(), engine::FilterMode::Bilinear);

    // A byte drawing gives the same mask: a byte is above 0.3 from 77 on.
    ASSERT_TRUE(tintora_->SetMandalaMask(Solid(kSize, kSize, {76, 77, 0, 255}), engine::FilterMode::Point));
    EXPECT_EQ(tintora_->maskPixels[i], 0);
    EXPECT_EQ(tintora_->maskPixels[i + 1], 255);
    EXPECT_EQ(tintora_->maskPixels[i + 2], 0);
    EXPECT_EQ(tintora_->maskPixels[i + 3], 255);

    // Emptied so that the message looked for below must come from the refused call.
    engine::Debug::ClearRecord();
    const auto mask = tintora_->maskPixels;
    // A mask of another size than the canvas is refused as a whole: the call returns false and
    // logs, and the previous mask stays byte for byte.
    EXPECT_FALSE(tintora_->SetMandalaMask(Solid(kSize, kSize / 2, kWhite), engine::FilterMode::Point));
    EXPECT_EQ(tintora_->maskPixels, mask);
    EXPECT_TRUE(engine::Debug::Contains("SetMandalaMask"));
}

// Drawn art and the paper are kept as uploaded copies alone: reading them as a page or an outline makes them
// take no copy of their own back. A texture with pixels set and not yet applied gives those pixels.
TEST_F(TintoraConfiguration, PagesAndOutlinesAreReadWhereTheirTexturesKeepThem) {
    const size_t count = size_t(kSize) * size_t(kSize);
    const auto page = engine::Texture2D::CreateUploaded(kSize, kSize, std::vector<Color32>(count, kRed));
    // Alpha 200 is about 0.78 and becomes 255 in the mask, while the black colour channels become
    // 0.
    const auto drawing = engine::Texture2D::CreateUploaded(kSize, kSize, std::vector<Color32>(count, {0, 0, 0, 200}));
    // Measured before the textures are read, so a pixel copy left behind by reading would show as
    // growth.
    const size_t pageBytes = page->MemoryBytes(), drawingBytes = drawing->MemoryBytes();
    ASSERT_TRUE(tintora_->SetDrawingTexture(page));
    ASSERT_TRUE(tintora_->SetMandalaMask(drawing, engine::FilterMode::Point));
    EXPECT_EQ(PixelAt(3, 4), kRed);
    EXPECT_EQ(tintora_->maskPixels[tintora_->ByteIndex(3, 4) + 3], 255);
    EXPECT_EQ(tintora_->maskPixels[tintora_->ByteIndex(3, 4)], 0);
    EXPECT_EQ(page->MemoryBytes(), pageBytes);
    EXPECT_EQ(drawing->MemoryBytes(), drawingBytes);

    const auto edited = Solid(kSize, kSize, kRed);
    // Not applied before it is read. The pixel turns from red to blue, so in the mask its blue
    // byte must be 255 and its red byte 0, the reverse of its neighbours.
    edited->SetPixel(3, 4, Color(0, 0, 1, 1));
    ASSERT_TRUE(tintora_->SetDrawingTexture(edited));
    ASSERT_TRUE(tintora_->SetMandalaMask(edited, engine::FilterMode::Point));
    EXPECT_EQ(PixelAt(3, 4), kBlue);
    EXPECT_EQ(tintora_->maskPixels[tintora_->ByteIndex(3, 4) + 2], 255);
    EXPECT_EQ(tintora_->maskPixels[tintora_->ByteIndex(3, 4)], 0);
}

// A page or an outline laid again from the same drawn picture, onto a canvas that nothing changed since, is
// there already and is not laid again; painted, uploaded or written over since, it is laid again.
TEST_F(TintoraConfiguration, APageOrOutlineLaidAgainIsKeptUntilSomethingChangesIt) {
    const size_t count = size_t(kSize) * size_t(kSize);
    const auto page = engine::Texture2D::CreateUploaded(kSize, kSize, std::vector<Color32>(count, kWhite));
    const auto drawing = engine::Texture2D::CreateUploaded(kSize, kSize, std::vector<Color32>(count, kInk));
    ASSERT_TRUE(tintora_->SetDrawingTexture(page));
    ASSERT_TRUE(tintora_->SetMandalaMask(drawing, engine::FilterMode::Point));
    // Equal content ids after the second laying show that neither texture was written again.
    // Comparing pixels could not show this, as they would be equal either way.
    const uint64_t shown = tintora_->tex->contentId(), outline = tintora_->maskToShow->contentId();
    ASSERT_TRUE(tintora_->SetDrawingTexture(page));
    // The filter is the one thing that differs from the first call. It must take effect even
    // though the content is left alone.
    ASSERT_TRUE(tintora_->SetMandalaMask(drawing, engine::FilterMode::Bilinear));
    EXPECT_EQ(tintora_->tex->contentId(), shown);
    EXPECT_EQ(tintora_->maskToShow->contentId(), outline);
    EXPECT_EQ(tintora_->maskToShow->filterMode(), engine::FilterMode::Bilinear);

    // Painted and not yet uploaded; painted and uploaded: the page comes back.
    tintora_->SetFloodFIllBrush(Color(1, 0, 0, 1), false);
    for (bool upload : {false, true}) {
        tintora_->FillAt(1, 1);
        // Without this guard a fill that did nothing would let the checks for white below pass for
        // no reason.
        ASSERT_NE(PixelAt(1, 1), kWhite);
        if (upload) tintora_->UploadPainted();
        ASSERT_TRUE(tintora_->SetDrawingTexture(page));
        EXPECT_EQ(PixelAt(1, 1), kWhite) << upload;
        // Index kSize + 1 is pixel (1, 1), one full row and one pixel in. The shown copy must be
        // white again too, also when the red had been uploaded.
        EXPECT_EQ(tintora_->tex->uploaded()[size_t(kSize) + 1], kWhite) << upload;
    }
    // A mask written over by another writer, which forgets what the fills knew of it.
    tintora_->maskPixels.assign(tintora_->BufferSize(), 0);
    // Whoever writes maskPixels directly has to announce it this way. The drawing is the same as
    // before, so nothing about it hints at the change.
    tintora_->fillScratch.ForgetMask();
    ASSERT_TRUE(tintora_->SetMandalaMask(drawing, engine::FilterMode::Point));
    // Byte 3 is the alpha of the first pixel: 255 from the ink drawing, 0 from the overwriting.
    EXPECT_EQ(tintora_->maskPixels[3], 255);
    // A picture that keeps pixels of its own is read afresh each time.
    const auto own = Solid(kSize, kSize, kWhite);
    ASSERT_TRUE(tintora_->SetDrawingTexture(own));
    // The texture object stays the same and only its content changes, so being handed the same
    // object must not count as being unchanged.
    own->SetPixel(2, 2, Color(0, 0, 1, 1));
    ASSERT_TRUE(tintora_->SetDrawingTexture(own));
    EXPECT_EQ(PixelAt(2, 2), kBlue);
}

// A page laid on a canvas of a new size takes the memory of the fills and the lock at once, and leaves the
// canvas without a lock: a locked brush still paints everywhere.
TEST_F(TintoraConfiguration, APageTakesTheFillsMemoryAndLeavesNoLock) {
    // Capacity is compared and not size: the memory must be reserved already after the fixture's
    // set-up, before any fill or lock has used it.
    EXPECT_GE(tintora_->lockMaskPixels.capacity(), tintora_->LockSize());
    EXPECT_GE(tintora_->fillScratch.state.capacity(), tintora_->PixelCount());
    EXPECT_GE(tintora_->fillScratch.maskIndex.capacity(), tintora_->PixelCount());
    EXPECT_FALSE(tintora_->HasLock());
    UsePixelBrush(Color(0, 0, 1, 1), 1);
    tintora_->useLockArea = true;
    Arm();
    Press(5, 6);
    Release();
    EXPECT_EQ(PixelAt(5, 6), kBlue);
}

TEST_F(TintoraConfiguration, ToolSelection) {
    // Starts from another mode so that the switch back to Default is visible.
    tintora_->drawMode = DrawMode::CustomBrush;
    tintora_->SetVectorBrush(VectorBrush::Circle, 8, 8, Color(0, 1, 0, 1), nullptr, false, true, false, false);
    EXPECT_EQ(tintora_->drawMode, DrawMode::Default);
    EXPECT_EQ(tintora_->brushSize, 8);
    EXPECT_EQ(tintora_->brushMode, BrushProperties::Default);
    EXPECT_EQ(tintora_->paintColor, (Color32{0, 255, 0, 255}));

    // With unequal sides the checks can tell the two apart: brushSize takes the width 5, and the
    // brush bytes number 5 × 3 × 4 = 60.
    auto brush = Solid(5, 3, {0, 0, 0, 255});
    tintora_->SetBitmapBrush(brush, BrushProperties::Default, false, false, Color(0.5f, 0, 0, 1), true, true, nullptr);
    EXPECT_TRUE(tintora_->useLockArea);
    EXPECT_TRUE(tintora_->useMaskLayerOnly);
    EXPECT_TRUE(tintora_->useThreshold);
    EXPECT_EQ(tintora_->brushSize, 5);
    EXPECT_EQ(tintora_->customBrushWidth, 5);
    EXPECT_EQ(tintora_->customBrushHeight, 3);
    EXPECT_EQ(tintora_->customBrushBytes.size(), size_t(5 * 3 * 4));
    EXPECT_EQ(tintora_->paintColor, (Color32{127, 0, 0, 255}));
    EXPECT_EQ(tintora_->drawMode, DrawMode::Default) << "the caller picks CustomBrush or Stamp";

    tintora_->SetFloodFIllBrush(Color(0, 0, 1, 1), true);
    EXPECT_EQ(tintora_->drawMode, DrawMode::FloodFill);
    EXPECT_TRUE(tintora_->useLockArea);

    // Null patterns lead to a message but not to a refusal: the line brush is still selected, with
    // a width of 6.
    tintora_->SetLineBrush(6, 2, Color(1, 1, 1, 1), nullptr, nullptr);
    EXPECT_TRUE(tintora_->isLinePaint);
    EXPECT_TRUE(engine::Debug::Contains("Line edge set, but no pattern for line edge assigned!"));
    EXPECT_EQ(tintora_->customBrushWidth, 6);
}

TEST_F(TintoraConfiguration, SmallHelpers) {
    tintora_->paintThreshold = 10;
    // The threshold is inclusive: with 10, a difference of 10 still counts as equal and one of 11
    // does not.
    EXPECT_TRUE(tintora_->CompareThreshold(20, 30));
    EXPECT_FALSE(tintora_->CompareThreshold(20, 31));
    std::vector<uint8_t> copy;
    // Undo pixels are kept packed, and CopyUndoPixels must give back the exact bytes. Five bytes
    // also cover a length that is not a multiple of four.
    tintora_->undoPixels = PackedPicture({1, 2, 3, 4, 5});
    tintora_->CopyUndoPixels(copy);
    EXPECT_EQ(copy, (std::vector<uint8_t>{1, 2, 3, 4, 5}));

    auto sheet = Solid(8, 8, {1, 2, 3, 255});
    // The fractional size is cut off, not rounded: 4.9 × 3.2 gives a brush of 4 × 3.
    auto sprite = engine::Sprite::Create(sheet, engine::Rect(2, 2, 4.9f, 3.2f));
    auto brush = PaintUtils::ConvertSpriteToTexture2DForBmp(sprite);
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->width(), 4);
    EXPECT_EQ(brush->height(), 3);
    EXPECT_EQ(brush->format(), engine::TextureFormat::ARGB32);
    // The first byte is red although the texture format is ARGB32, so callers get the channels in
    // RGBA order whatever the format.
    EXPECT_EQ(PaintUtils::TextureToBytes(*brush)[0], 1);
    EXPECT_FALSE(PaintUtils::ConvertSpriteToTexture2DForBmp(nullptr));
}

// The tap fill.
class TapFill : public CanvasScene {
protected:
    // The scene name is a parameter because what happens to the arming after a fill depends on it;
    // TentAssemblyTapFill passes another one.
    explicit TapFill(std::string scene = "ArtSchoolScene") : CanvasScene(std::move(scene)) {
        SetUpCanvas();
        ArtSchoolHooks::painted = [this] { ++notices_; };
        tintora_->SetFloodFIllBrush(Color(0, 0, 1, 1), false);
    }
    // One whole tap. DrawOnPointerUp() is called by hand after a frame has passed with the touch
    // down and before the touch ends. Keep this order when changing the helper, as the tests below
    // rely on it.
    void TapAt(engine::Vector2 screen) {
        engine::Input::TouchBegin(0, screen);
        Frame();
        tintora_->DrawOnPointerUp();
        engine::Input::TouchEnd(0);
        Frame();
        Frame();
    }
    int notices_ = 0;
};

TEST_F(TapFill, FillsTheRegionRecordsAStepAndDisarms) {
    PaintUndoManager* undo = AddUndo();
    tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    Arm();
    TapAt(ScreenAt(3, 3));
    // The tap was at (3, 3). On a plain white page everything is one region, so a pixel far away
    // must be blue as well.
    EXPECT_EQ(PixelAt(40, 40), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(notices_, 1);
    ASSERT_EQ(undo->steps.size(), 1u);
    EXPECT_EQ(undo->steps[0]->type, UStep::kFill);
    // The step records the point in pixel units, and 3.5 is the middle of pixel 3.
    EXPECT_EQ(undo->steps[0]->drawCoordinates, (std::vector<engine::Vector2>{{3.5f, 3.5f}}));
    // A finished fill uses up the arming, so a second tap would need Arm() again.
    EXPECT_FALSE(tintora_->drawEnabled);
    EXPECT_FALSE(tintora_->drawIntended);
    EXPECT_FALSE(tintora_->floodFillDrawn);
}

TEST_F(TapFill, InBrushModeOnlyNotifies) {
    tintora_->drawMode = DrawMode::CustomBrush;
    Arm();
    // The pointer only moves and no press begins, so no brush stroke can touch the pixel checked
    // below.
    engine::Input::MouseMove(ScreenAt(3, 3));
    Frame();
    tintora_->DrawOnPointerUp();
    EXPECT_EQ(PixelAt(3, 3), kWhite);
    EXPECT_EQ(notices_, 1);
    EXPECT_TRUE(tintora_->drawEnabled);
    EXPECT_TRUE(tintora_->drawIntended);
}

TEST_F(TapFill, OnTheOutlineOrOffTheCanvasFillsNothingAndKeepsTheArming) {
    PaintUndoManager* undo = AddUndo();
    tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    tintora_->maskPixels.assign(tintora_->BufferSize(), 0);
    // Only the alpha byte of this one pixel is set, which is enough to make it outline. All other
    // pixels stay open.
    tintora_->maskPixels[tintora_->ByteIndex(3, 3) + 3] = 255;
    tintora_->useMaskLayerOnly = true;
    Arm();
    TapAt(ScreenAt(3, 3));
    TapAt(OffCanvas());
    // This pixel is not outline and belongs to the white area around (3, 3), so a fill from there
    // would have reached it.
    EXPECT_EQ(PixelAt(10, 10), kWhite);
    EXPECT_TRUE(undo->steps.empty());
    EXPECT_TRUE(tintora_->wentOutside);
    EXPECT_TRUE(tintora_->drawEnabled);
    // Each tap notifies once, even when it fills nothing.
    EXPECT_EQ(notices_, 2);
}

TEST_F(TapFill, WithoutAnArtSchoolNothingIsCalled) {
    // An empty hook must be skipped and not called, and the fill must work without it.
    ArtSchoolHooks::painted = nullptr;
    Arm();
    TapAt(ScreenAt(3, 3));
    EXPECT_EQ(PixelAt(3, 3), (Color32{0, 0, 255, 255}));
}

TEST_F(TapFill, HitOnTheFarEdgeIsPulledOntoTheLastPixel) {
    // A one-pixel column at the right edge: only a tap that lands in it can fill it.
    tintora_->pixels.assign(tintora_->BufferSize(), 255);
    for (int y = 0; y < kSize; ++y) {
        const size_t wall = tintora_->ByteIndex(kSize - 2, y), edge = tintora_->ByteIndex(kSize - 1, y);
        tintora_->pixels[wall] = tintora_->pixels[wall + 1] = tintora_->pixels[wall + 2] = 0;
        // A red value of 9 sets the edge column apart from the white page, and the black wall next
        // to it keeps fills from crossing over.
        tintora_->pixels[edge] = 9;
    }
    Arm();
    // This x lies exactly on the right border, which is pixel coordinate kSize, one past the last
    // column. It has to be pulled back to kSize - 1. The y value is the middle of row 10.
    TapAt({kOrigin + kSize * kScale, kOrigin + 10.5f * kScale});
    EXPECT_EQ(tintora_->pixelUV.x, float(kSize - 1));
    // Row 30 is 20 rows from the tap, so the fill must have run along the column.
    EXPECT_EQ(PixelAt(kSize - 1, 30), (Color32{0, 0, 255, 255}));
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

class TentAssemblyTapFill : public TapFill {
protected:
    TentAssemblyTapFill() : TapFill("TentAssembly") {}
};

// In this scene a fill leaves both flags on, so one arming serves many taps, unlike in the default
// scene of TapFill.
TEST_F(TentAssemblyTapFill, StaysArmed) {
    Arm();
    TapAt(ScreenAt(3, 3));
    EXPECT_EQ(PixelAt(3, 3), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(tintora_->drawEnabled);
    EXPECT_TRUE(tintora_->drawIntended);
}

}  // namespace
}  // namespace paint
