// Painting and testing the area lock along rays that callers aim themselves.
#include <gtest/gtest.h>

#include "CanvasScene.h"
#include "engine/core/GameObject.h"
#include "paint/FloodFillTools.h"

namespace paint {
namespace {

using engine::Color32;
using testing::CanvasScene;

const Color32 kWhite{255, 255, 255, 255};
const Color32 kInk{0, 0, 255, 255};

class RayPainting : public CanvasScene {
protected:
    RayPainting() {
        SetUpCanvas();
        pointer_ = engine::GameObject::Create("Pointer");
    }
    // The pointer in front of the canvas pixel, looking at the canvas (its forward is +z) or away from it.
    void PointAt(float x, float y, bool towardsCanvas = true) {
        const engine::Vector2 screen = ScreenAt(x, y);
        pointer_->transform()->SetPosition({screen.x, screen.y, -5});
        pointer_->transform()->SetEulerAngles({0, towardsCanvas ? 0.0f : 180.0f, 0});
    }
    std::vector<uint8_t> WhitePicture() const {
        std::vector<uint8_t> white;
        for (int i = 0; i < kSize * kSize; ++i) white.insert(white.end(), {255, 255, 255, 255});
        return white;
    }

    engine::GameObject* pointer_ = nullptr;
};

TEST_F(RayPainting, ImmediateDrawPaintsOnceWhereTheRayHitsAndUploads) {
    UsePixelBrush({0, 0, 1, 1}, 24);
    PointAt(20, 30);
    const int uploads = tintora_->tex->uploadCount();
    tintora_->ImmediateDraw(pointer_);
    EXPECT_EQ(PixelAt(20, 30), kInk);
    EXPECT_EQ(ColumnsIn(30, kInk), (std::vector<int>{20}));
    EXPECT_EQ(tintora_->tex->uploadCount(), uploads + 1);
    EXPECT_FALSE(tintora_->textureNeedsUpdate);
    // Painting is not armed, and the per-frame step does not paint it again.
    Frame();
    EXPECT_EQ(ColumnsIn(30, kInk), (std::vector<int>{20}));
}

TEST_F(RayPainting, ImmediateDrawAlongAMissOrWithoutASourcePaintsNothing) {
    UsePixelBrush({0, 0, 1, 1}, 24);
    const std::vector<uint8_t> before = tintora_->pixels;
    PointAt(20, 30, false);  // looking away from the canvas
    tintora_->ImmediateDraw(pointer_);
    PointAt(-40, 30);  // beside the canvas
    tintora_->ImmediateDraw(pointer_);
    tintora_->ImmediateDraw(nullptr);
    EXPECT_EQ(tintora_->pixels, before);
    EXPECT_TRUE(engine::Debug::Contains("ImmediateDraw without a ray source"));
}

TEST_F(RayPainting, ImmediateDrawIsUndoneLikeAnyStep) {
    PaintUndoManager* undo = AddUndo();
    tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    UsePixelBrush({0, 0, 1, 1}, 24);
    PointAt(20, 30);
    tintora_->ImmediateDraw(pointer_);
    ASSERT_EQ(undo->steps.size(), 1u);
    EXPECT_EQ(undo->steps[0]->type, UStep::kBitmap);
    EXPECT_EQ(undo->steps[0]->drawCoordinates, (std::vector<engine::Vector2>{{20.5f, 30.5f}}));

    // A later step undone keeps the drawn pixel; undoing the draw itself removes it.
    PointAt(40, 30);
    tintora_->ImmediateDraw(pointer_);
    undo->UndoLastStep();
    EXPECT_EQ(ColumnsIn(30, kInk), (std::vector<int>{20}));
    undo->UndoLastStep();
    EXPECT_EQ(tintora_->pixels, WhitePicture());
}

TEST_F(RayPainting, RaycastInsideMaskFollowsTheAreaLock) {
    // A black line at x = 20; the lock fill from (5, 5) marks the part left of it.
    for (int y = 0; y < kSize; ++y) {
        const size_t i = tintora_->ByteIndex(20, y);
        tintora_->pixels[i] = tintora_->pixels[i + 1] = tintora_->pixels[i + 2] = 0;
    }
    EXPECT_FALSE(tintora_->IsRaycastInsideMask(ScreenAt(5, 5)));  // no lock yet
    FloodFillTools::LockAreaFill(5, 5, *tintora_);
    EXPECT_TRUE(tintora_->IsRaycastInsideMask(ScreenAt(5, 5)));
    EXPECT_TRUE(tintora_->IsRaycastInsideMask(ScreenAt(19, 63)));
    EXPECT_FALSE(tintora_->IsRaycastInsideMask(ScreenAt(20, 5)));  // the line
    EXPECT_FALSE(tintora_->IsRaycastInsideMask(ScreenAt(40, 5)));
    EXPECT_FALSE(tintora_->IsRaycastInsideMask(OffCanvas()));
}

}  // namespace
}  // namespace paint
