// The art school's first frames: its large pictures are spread over the frames after the scene opens, and
// the page the child colours comes out as if it had all been made at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "artschool/PaintSetUp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "paint/PaintUtils.h"
#include "paint/Tintora.h"
#include "scenes/artschool/ArtSchoolArt.h"
#include "scenes/artschool/ArtSchoolScenes.h"
#include "tests/support/ScratchFolder.h"

namespace {

using artschool::PaintSetUp;
namespace pics = scenes::art::artschool;

class ArtSchoolOpeningTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ArtSchoolOpeningTest() { Open(); }

    // Opens the scene afresh.
    void Open() {
        engine_.reset();
        engine::EngineOptions options;
        options.scenes = {{"ArtSchoolScene", scenes::BuildArtSchoolScene}};
        options.dataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine_->Start();
        setUp_ = engine::GameObject::Find("PaintSetUpManager")->GetComponent<PaintSetUp>();
        tintora_ = engine::GameObject::Find("PaintCanvas")->GetComponent<paint::Tintora>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->Step(kFrame);
    }
    // The first frame in which the set-up has run.
    void ToTheSetUp() {
        while (!setUp_->isSetUp()) Frames(1);
    }
    // A tap fill in the house's left wall, as the bucket makes it.
    std::vector<uint8_t> WallFilled() {
        tintora_->FillAt(300, 300);
        return tintora_->pixels;
    }

    ScratchFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    PaintSetUp* setUp_ = nullptr;
    paint::Tintora* tintora_ = nullptr;
};

TEST_F(ArtSchoolOpeningTest, EachFrameHandsOverOneDrawingAtMostAndTheFirstPageIsTheFirstDrawingOnPaper) {
    size_t handedOver = setUp_->drawings.size();
    EXPECT_EQ(handedOver, 0u);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        EXPECT_LE(setUp_->drawings.size(), handedOver + 1) << frame;
        handedOver = setUp_->drawings.size();
    }
    ASSERT_EQ(setUp_->drawings.size(), pics::kDrawings);
    for (size_t i = 0; i < pics::kDrawings; ++i)
        EXPECT_EQ(setUp_->drawings[i], pics::Drawing(i, PaintSetUp::kCanvasSize));

    // Long before the set-up: the paper with the first drawing's outline, shown, and not kept as a clearing
    // image, since the canvas set itself up before the page was laid.
    EXPECT_FALSE(setUp_->isSetUp());
    EXPECT_FALSE(tintora_->usingClearingImage);
    const size_t bytes = size_t(PaintSetUp::kCanvasSize) * PaintSetUp::kCanvasSize * 4;
    ASSERT_EQ(tintora_->pixels.size(), bytes);
    std::vector<uint8_t> paper(bytes);
    for (size_t i = 0; i < bytes; i += 4)
        paper[i] = PaintSetUp::kPaper.r, paper[i + 1] = PaintSetUp::kPaper.g, paper[i + 2] = PaintSetUp::kPaper.b,
        paper[i + 3] = PaintSetUp::kPaper.a;
    EXPECT_EQ(tintora_->pixels, paper);
    std::vector<uint8_t> outline(bytes);
    paint::PaintUtils::Binarise(reinterpret_cast<const uint8_t*>(setUp_->drawings[0]->PixelsInPlace()), bytes, 76,
                                outline.data());
    EXPECT_EQ(tintora_->maskPixels, outline);
    const auto& shown = tintora_->maskToShow->uploaded();
    EXPECT_TRUE(std::equal(outline.begin(), outline.end(), reinterpret_cast<const uint8_t*>(shown.data())));
}

TEST_F(ArtSchoolOpeningTest, AFillInTheFirstFrameOfTheSetUpLandsAsOnceTheSceneHasSettled) {
    ToTheSetUp();
    const std::vector<uint8_t> first = WallFilled();
    EXPECT_NE(first[tintora_->ByteIndex(300, 300)], PaintSetUp::kPaper.r);

    Open();
    Frames(int(7 / kFrame));
    ASSERT_TRUE(setUp_->isSetUp());
    EXPECT_EQ(WallFilled(), first);
}

}  // namespace
