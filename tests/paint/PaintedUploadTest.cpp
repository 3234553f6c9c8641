// The canvas texture after painted frames: it shows the picture, and a frame uploads only what its tools
// painted.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "CanvasScene.h"

namespace paint {
namespace {

using engine::Color;
using engine::Color32;
using testing::CanvasScene;

class PaintedUpload : public CanvasScene {
protected:
    PaintedUpload() { SetUpCanvas(); }

    // The number of pixels where the texture's uploaded copy differs from the picture.
    int Differing() const {
        const auto& shown = tintora_->tex->uploaded();
        int differing = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            if (std::memcmp(&shown[i], &tintora_->pixels[i * 4], 4) != 0) ++differing;
        return differing;
    }
};

// Each brush painted by strokes that run over the canvas's edges, and the tap fill: after every frame the texture
// equals the picture everywhere.
TEST_F(PaintedUpload, AfterEveryPaintedFrameTheTextureEqualsThePicture) {
    struct Tool {
        std::string name;
        std::function<void(Tintora&)> use;
    };
    const Tool tools[] = {
        {"pixel brush", [this](Tintora&) { UsePixelBrush(Color(0, 0, 1, 1), 24); }},
        {"wide bitmap brush",
         [](Tintora& t) {
             t.SetBitmapBrush(Solid(9, 5, {0, 0, 0, 200}), BrushProperties::Default, true, true, Color(1, 0, 0, 1),
                              false, true, nullptr);
             t.drawMode = DrawMode::CustomBrush;
         }},
        {"vector circle",
         [](Tintora& t) {
             t.SetVectorBrush(VectorBrush::Circle, 7, 7, Color(0, 1, 0, 1), nullptr, false, true, false, false);
         }},
        {"vector rectangle",
         [](Tintora& t) {
             t.SetVectorBrush(VectorBrush::Rectangular, 6, 11, Color(1, 1, 0, 1), nullptr, false, true, false, false);
         }},
        {"line brush", [](Tintora& t) { t.SetLineBrush(6, 2, Color(0.5f, 0, 1, 1), nullptr, nullptr); }},
    };
    for (const Tool& tool : tools) {
        SetUpCanvas();
        tool.use(*tintora_);
        Arm();
        Press(2, 60);
        EXPECT_EQ(Differing(), 0) << tool.name << " at the press";
        for (const auto& [x, y] : {std::pair{-3.0f, 30.0f}, {20, 1}, {40, 40}, {63, 2}, {66, 64}}) {
            MoveTo(x, y);
            EXPECT_EQ(Differing(), 0) << tool.name << " after the move to " << x << ", " << y;
        }
        Release();
        EXPECT_EQ(Differing(), 0) << tool.name << " after the release";
        EXPECT_NE(PixelAt(20, 1), Color32(255, 255, 255, 255)) << tool.name << " painted nothing";
    }

    SetUpCanvas();
    tintora_->SetFloodFIllBrush(Color(0, 1, 1, 1), false);
    Arm();
    Press(30, 30);
    tintora_->DrawOnPointerUp();
    EXPECT_EQ(PixelAt(0, 63), Color32(0, 255, 255, 255)) << "the tap fill painted nothing";
    EXPECT_EQ(Differing(), 0) << "after the tap fill";
}

TEST_F(PaintedUpload, AFrameUploadsOnlyWhatItsToolsPainted) {
    UsePixelBrush(Color(0, 0, 1, 1), 24);
    Arm();
    Press(10, 10);
    Release();
    const int uploads = tintora_->tex->uploadCount();

    // Nothing painted: an armed frame without a touch, and an upload asked for, upload nothing.
    Arm();
    Frame();
    tintora_->textureNeedsUpdate = true;
    tintora_->UpdateTexture();
    EXPECT_EQ(tintora_->tex->uploadCount(), uploads);

    // A pixel changed behind the tools' back is not part of the next painted frame's upload, which shows
    // the dab; a whole upload shows both.
    const Color32 red{255, 0, 0, 255};
    std::memcpy(&tintora_->pixels[tintora_->ByteIndex(50, 50)], &red, 4);
    Press(11, 10);
    EXPECT_EQ(tintora_->tex->uploadCount(), uploads + 1);
    EXPECT_EQ(Differing(), 1);
    EXPECT_EQ(tintora_->tex->uploaded()[static_cast<size_t>(10 * kSize + 11)], Color32(0, 0, 255, 255));
    tintora_->UploadPicture();
    EXPECT_EQ(Differing(), 0);

    // A tap fill walled in to the left of column 20 uploads its region's box, and no pixel right of it.
    SetUpCanvas();
    for (int y = 0; y < kSize; ++y) std::memcpy(&tintora_->pixels[tintora_->ByteIndex(20, y)], &red, 4);
    tintora_->UploadPicture();
    std::memcpy(&tintora_->pixels[tintora_->ByteIndex(21, 30)], &red, 4);
    tintora_->SetFloodFIllBrush(Color(0, 1, 1, 1), false);
    Arm();
    Press(5, 5);
    tintora_->DrawOnPointerUp();
    EXPECT_EQ(tintora_->tex->uploaded()[static_cast<size_t>(63 * kSize + 19)], Color32(0, 255, 255, 255));
    EXPECT_EQ(Differing(), 1);
}

}  // namespace
}  // namespace paint
