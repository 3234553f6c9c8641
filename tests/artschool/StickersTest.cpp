/*
 * Drives the sticker controller by direct calls and checks the selected sticker, its transform and
 * the undo steps. Making, changing or deleting a sticker appends a step, and UndoLastStep takes
 * back the newest one, so the expected results depend on the order of calls. Held scale and turn
 * buttons repeat on simulated time until they are stopped or the sticker is deleted. The current
 * sticker is a static reference, which must read empty once its object is destroyed.
 */
#include "ArtSchoolFixture.h"
#include "engine/ui/PointerEventData.h"
#include "paint/ArtSchoolHooks.h"

namespace artschool::testing {
namespace {

using paint::UStep;

class StickersTest : public ArtSchoolTest {
protected:
    // Lists the step types from oldest to newest, so that one comparison checks both the number of
    // steps and their order.
    std::vector<int> StepTypes() const {
        std::vector<int> types;
        for (const auto& step : undo->steps) types.push_back(step->type);
        return types;
    }
};

TEST_F(StickersTest, ANewStickerBecomesCurrentAndTheOldFrameHides) {
    stickers->InstantiateSticker(nullptr);
    stickers->InstantiateSticker(nullptr);
    EXPECT_EQ(StickersController::currentSticker.get().get(), StickerAt(1));
    EXPECT_TRUE(FrameShown(StickerAt(1)));
    EXPECT_FALSE(FrameShown(StickerAt(0)));
    EXPECT_EQ(StepTypes(), (std::vector<int>{UStep::kStickerMade, UStep::kStickerMade}));
}

TEST_F(StickersTest, HeldButtonsScaleAndTurnUntilReleasedAndUndoPutsTheStickerBack) {
    stickers->InstantiateSticker(nullptr);
    engine::Transform* sticker = StickerAt(0)->transform();
    stickers->ScaleUp();
    // Three steps of 0.2 take the scale from 1 to 1.6. The third begins at 1.4, still under the
    // limit of 1.5, and is therefore taken in full.
    Seconds(0.045);  // steps at 0, 0.02 and 0.04 s
    stickers->StopCoroutineStuff();
    Seconds(0.1);
    EXPECT_NEAR(sticker->localScale().x, 1.6f, 1e-4f);  // passes 1.5 by less than one step
    stickers->RotateLeft();
    Frames(1);
    stickers->StopCoroutineStuff();
    Seconds(0.1);
    EXPECT_NEAR(sticker->localEulerAngles().z, 10, 1e-3f);
    // A held button records one step for the whole press, not one for each repeat, so two undos
    // are enough to take back the turn and then the scaling.
    EXPECT_EQ(StepTypes(), (std::vector<int>{UStep::kStickerMade, UStep::kStickerChanged, UStep::kStickerChanged}));
    undo->UndoLastStep();
    undo->UndoLastStep();
    EXPECT_NEAR(sticker->localScale().x, 1, 1e-5f);
    EXPECT_NEAR(sticker->localEulerAngles().z, 0, 1e-3f);
}

TEST_F(StickersTest, ShrinkingStopsBeforeTheStickerVanishesOrMirrors) {
    // A negative minimum takes away the usual lower limit. The scale may go 0.8, 0.6, 0.4, 0.2,
    // but the next step would reach zero, so it has to stop there.
    stickers->scaleMin = -5;
    stickers->InstantiateSticker(nullptr);
    stickers->ScaleDown();
    Seconds(1);
    const float x = StickerAt(0)->transform()->localScale().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 0.21f);
}

TEST_F(StickersTest, WithoutACurrentStickerTransformsRecordNothing) {
    stickers->ScaleUp();
    stickers->RotateRight();
    EXPECT_TRUE(undo->steps.empty());
}

TEST_F(StickersTest, DeletionHidesAndUndoShowsAndSelectsTheSticker) {
    stickers->InstantiateSticker(nullptr);
    stickers->DeleteSelectedSticker();
    // Deletion only switches the object off and leaves it under the holder, which is why the undo
    // step can bring the same sticker back.
    EXPECT_FALSE(StickerAt(0)->activeSelf());
    EXPECT_FALSE(StickersController::currentSticker.get());
    undo->UndoLastStep();
    EXPECT_TRUE(StickerAt(0)->activeSelf());
    EXPECT_EQ(StickersController::currentSticker.get().get(), StickerAt(0));
    undo->UndoLastStep();  // the making
    EXPECT_FALSE(StickerAt(0)->activeSelf());
    EXPECT_FALSE(StickersController::currentSticker.get());
}

TEST_F(StickersTest, ARepeatingTransformEndsWhenItsStickerIsDeleted) {
    stickers->InstantiateSticker(nullptr);
    stickers->ScaleUp();
    // No stop call is made before the deletion. The object still exists, so a routine that ran on
    // would show up as a changed scale.
    stickers->DeleteSelectedSticker();
    const engine::Vector3 scale = StickerAt(0)->transform()->localScale();
    Seconds(0.2);
    EXPECT_EQ(StickerAt(0)->transform()->localScale(), scale);
}

TEST_F(StickersTest, OnlyTheFirstFingerSelectsButEveryDragStartIsAStep) {
    stickers->InstantiateSticker(nullptr);
    stickers->InstantiateSticker(nullptr);
    auto* first = StickerAt(0)->GetComponent<Sticker>();
    auto second = std::make_shared<engine::PointerEventData>();
    second->pointerId = 1;
    first->OnPointerDown(*second);
    EXPECT_EQ(StickersController::currentSticker.get().get(), StickerAt(1));
    // The drag step belongs to the sticker being dragged, even though the other one is still
    // current.
    first->OnBeginDrag(*second);
    EXPECT_EQ(undo->steps.back()->type, UStep::kStickerChanged);
    EXPECT_EQ(undo->steps.back()->sticker.get(), StickerAt(0));
    auto finger = std::make_shared<engine::PointerEventData>();
    first->OnPointerDown(*finger);
    EXPECT_EQ(StickersController::currentSticker.get().get(), StickerAt(0));
}

TEST_F(StickersTest, StaticsReadEmptyOnceTheSceneIsGone) {
    auto* manager = engine::GameObject::Create("ArtSchoolGameManager")->AddComponent<ArtSchoolGameManager>();
    Frames(1);
    ASSERT_EQ(ArtSchoolGameManager::Instance.get().get(), manager);
    stickers->InstantiateSticker(nullptr);
    engine::Object::Destroy(holder);
    engine::Object::Destroy(manager->gameObject());
    // Destroyed objects go away with the next frame, so the statics are read only after it.
    Frames(1);
    EXPECT_FALSE(ArtSchoolGameManager::Instance.get());
    EXPECT_FALSE(StickersController::currentSticker.get());
    // The painting engine's notices now reach nothing.
    paint::ArtSchoolHooks::Painted();
    paint::ArtSchoolHooks::SelectSticker(nullptr);
}

}  // namespace
}  // namespace artschool::testing
