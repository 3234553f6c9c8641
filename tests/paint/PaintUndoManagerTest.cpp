/*
 * Checks that undoing a step gives back exactly the picture painted without it. The fixture paints
 * recorded steps on a 12 by 12 canvas and hands each one to the manager, which snapshots the
 * picture at every tenth step and undoes by replaying the later steps on the last snapshot, or on
 * the starting picture if there is none. Expected pictures come from painting the same steps on a
 * second canvas that has no manager. Snapshots are written in the background, so a test calls
 * FinishSnapshotWrites before it opens or overwrites one. Sticker steps share the history but must
 * leave the pixels alone.
 */
#include "paint/PaintUndoManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/Texture2D.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/StepReplay.h"
#include "paint/Tintora.h"
#include "tests/support/ScratchFolder.h"

namespace paint {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Vector2;

constexpr int kSize = 12;

// Each call builds a new texture with the same contents, so two canvases can have papers of their
// own and still start from equal pictures.
std::shared_ptr<engine::Texture2D> Paper() {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    std::vector<engine::Color32> colours(kSize * kSize, Color32{245, 236, 227, 255});
    // A black frame splits the paper, so that fills have regions to find.
    for (int i = 0; i < kSize; ++i) colours[size_t(5 * kSize + i)] = Color32{0, 0, 0, 255};
    texture->SetPixels32(colours);
    texture->Apply();
    return texture;
}

// Twenty recorded steps: blended vector dabs and tap fills in changing colours.
std::vector<std::shared_ptr<UStep>> RecordedSteps(const Tintora& settingsFrom) {
    std::vector<std::shared_ptr<UStep>> steps;
    for (int i = 0; i < 20; ++i) {
        auto step = std::make_shared<UStep>();
        // Comes first, so that the assignments below override what is taken from the canvas.
        step->SetStepPropertiesFromEngine(settingsFrom);
        // The colours depend on i alone, so every run paints the same: for i = 7 red is 259 % 256
        // = 3 and green is 637 % 256 = 125.
        step->paintColor = engine::Color((i * 37 % 256) / 255.0f, (i * 91 % 256) / 255.0f, 0.5f, 1);
        // Counted from 1, steps 4, 8, 12, 16 and 20 are fills, so there are fills and dabs both
        // before and after the first snapshot.
        if (i % 4 == 3) {
            step->type = UStep::kFill;
            step->drawMode = DrawMode::FloodFill;
            step->useTreshold = true;
            step->drawCoordinates = {Vector2(float(i % kSize), i % 2 ? 1.5f : 9.5f)};
        } else {
            step->type = UStep::kVector;
            step->drawMode = DrawMode::Default;
            step->brushMode = BrushProperties::Default;
            step->brushSize = 2 + i % 3;
            // Blending makes a step painted twice show, as well as a step left out.
            step->useAdditiveColors = true;
            step->brushAlphaStrength = 0.5f;
            // The remainders keep both ends on the paper: for i = 10 the points are (10, 2) and
            // (2, 6).
            step->drawCoordinates = {Vector2(float(i % kSize), float(i * 5 % kSize)),
                                     Vector2(float((i + 4) % kSize), float(i * 3 % kSize))};
        }
        steps.push_back(step);
    }
    return steps;
}

engine::EngineOptions Options(const fs::path& dataPath) {
    engine::EngineOptions options;
    options.dataPath = dataPath;
    return options;
}

class PaintUndoManagerTest : public ::testing::Test {
protected:
    PaintUndoManagerTest() : engine_(Options(data_.path())) {
        engine::Debug::ClearRecord();
        canvas_ = engine::GameObject::Create("Canvas")->AddComponent<Tintora>();
        canvas_->useAdditiveColors = false;
        manager_ = canvas_->gameObject()->AddComponent<PaintUndoManager>();
        // The starting picture is copied only after the paper is set, since it is what a full undo
        // has to come back to.
        canvas_->SetDrawingTexture(Paper());
        initial_ = canvas_->pixels;
        steps_ = RecordedSteps(*canvas_);
    }

    // Paints a step as the live input would and hands it to the manager.
    void Paint(const std::shared_ptr<UStep>& step) {
        step->SetPropertiesFromStep(*canvas_);
        StepReplay::Apply(*step, *canvas_);
        // Added only after painting, because the snapshot taken with a tenth step must already
        // show that step.
        manager_->AddStep(step);
    }
    void PaintFirst(int count) {
        for (int i = 0; i < count; ++i) Paint(steps_[size_t(i)]);
    }
    // The picture of `base` with the given steps (1-based, inclusive) painted on it, on a canvas of its own.
    std::vector<uint8_t> Painted(std::vector<uint8_t> base, int from, int to) {
        Tintora& fresh = *engine::GameObject::Create("Fresh")->AddComponent<Tintora>();
        fresh.SetDrawingTexture(Paper());
        // Replaces the pixels that came with the paper, so it has to follow SetDrawingTexture.
        fresh.pixels = std::move(base);
        // With from greater than to nothing is painted: Painted(initial_, 1, 0) is the base
        // itself.
        for (int i = from; i <= to; ++i) {
            steps_[size_t(i - 1)]->SetPropertiesFromStep(fresh);
            StepReplay::Apply(*steps_[size_t(i - 1)], fresh);
        }
        return fresh.pixels;
    }
    fs::path Snapshot(const std::string& name) const { return data_.path() / "TRQ_cashe" / name; }

    // Declared before engine_, whose options need the folder's path during construction. Members
    // are destroyed in reverse order, so the folder also outlives the engine.
    ScratchFolder data_;
    engine::Engine engine_;
    Tintora* canvas_ = nullptr;
    PaintUndoManager* manager_ = nullptr;
    std::vector<uint8_t> initial_;
    std::vector<std::shared_ptr<UStep>> steps_;
};

TEST_F(PaintUndoManagerTest, BindsToTheCanvasOnItsObject) {
    EXPECT_EQ(manager_->paintEngine.get(), canvas_);
    EXPECT_TRUE(canvas_->undoEnabled);
    EXPECT_EQ(canvas_->undoController.get(), manager_);
    EXPECT_TRUE(fs::is_directory(data_.path() / "TRQ_cashe"));
}

TEST_F(PaintUndoManagerTest, SnapshotEveryTenthStepHoldsThePicture) {
    PaintFirst(9);
    EXPECT_FALSE(fs::exists(Snapshot("1.bytes")));
    Paint(steps_[9]);
    // Waits for the background write, so that the file can be compared as a whole.
    manager_->FinishSnapshotWrites();
    ASSERT_TRUE(fs::exists(Snapshot("1.bytes")));
    EXPECT_EQ(fs::file_size(Snapshot("1.bytes")), size_t(kSize * kSize * 4));
    std::ifstream in(Snapshot("1.bytes"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, canvas_->pixels);
    EXPECT_EQ(manager_->totalSnaps, 1);
    EXPECT_EQ(manager_->undoSnapshots, std::vector<std::string>{"1.bytes"});
}

// Snapshot 1 contains step 10, so it is of no use once that step is undone, and steps 1 to 9 are
// replayed on the starting picture. Nothing waits for the write here, so the undo itself must see
// to it that no file is left.
TEST_F(PaintUndoManagerTest, UndoingTheTenthStepDropsItsSnapshotAndRebuildsFromTheStart) {
    PaintFirst(10);
    manager_->UndoLastStep();
    EXPECT_FALSE(fs::exists(Snapshot("1.bytes")));
    EXPECT_EQ(manager_->totalSnaps, 0);
    EXPECT_EQ(manager_->numberOfStepsSinceLastSnapshot, 9);
    EXPECT_EQ(canvas_->pixels, Painted(initial_, 1, 9));
    EXPECT_EQ(manager_->steps.size(), 9u);
    EXPECT_EQ(manager_->redoSteps.size(), 1u);
    EXPECT_FALSE(manager_->doingWork);
}

TEST_F(PaintUndoManagerTest, UndoingStepThirteenLoadsTheSnapshotAndReplaysElevenAndTwelve) {
    PaintFirst(13);
    // Without this wait the manager's own write could land after the marker and replace it.
    manager_->FinishSnapshotWrites();
    // A recognisable picture in the snapshot shows that the undo starts from the file.
    std::vector<uint8_t> marker(initial_.size(), 40);
    // The marker is as long as the picture, because a snapshot of another length is refused. The
    // temporary stream closes at the end of the statement, so the bytes are in the file before the
    // undo reads it.
    std::ofstream(Snapshot("1.bytes"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(marker.data()), std::streamsize(marker.size()));
    manager_->UndoLastStep();
    // Twelve steps remain and the snapshot covers ten of them.
    EXPECT_EQ(manager_->numberOfStepsSinceLastSnapshot, 2);
    EXPECT_EQ(canvas_->pixels, Painted(marker, 11, 12));
    EXPECT_TRUE(fs::exists(Snapshot("1.bytes")));
}

TEST_F(PaintUndoManagerTest, EachUndoGivesThePictureWithoutTheUndoneStep) {
    for (const auto& step : steps_) {
        const auto before = canvas_->pixels;
        Paint(step);
        ASSERT_NE(canvas_->pixels, before) << "every step must change the picture for the comparison to count";
    }
    // Covers each kind of undo: step 20 takes snapshot 2 with it and replays 11 to 19 on snapshot
    // 1, step 11 needs snapshot 1 alone, and from step 10 down the starting picture is the base.
    for (int count = 20; count >= 1; --count) {
        manager_->UndoLastStep();
        ASSERT_EQ(canvas_->pixels, Painted(initial_, 1, count - 1)) << "after undoing step " << count;
        ASSERT_EQ(int(manager_->steps.size()), count - 1);
        // Integer division gives the snapshots still valid: 19 / 10 = 1 after undoing step 20, 9 /
        // 10 = 0 after undoing step 10.
        ASSERT_EQ(manager_->totalSnaps, (count - 1) / 10);
    }
    EXPECT_EQ(canvas_->pixels, initial_);
    manager_->UndoLastStep();  // nothing left: nothing happens
    EXPECT_EQ(canvas_->pixels, initial_);
}

// A canvas keeps its textures and buffers for the next page: undoing there returns to that page, on
// screen as well as in the picture.
TEST_F(PaintUndoManagerTest, UndoOnTheNextPageOfTheCanvasReturnsToThatPage) {
    PaintFirst(3);
    // The old page's steps must be gone before the new page is set, or they would count as steps
    // painted on it.
    manager_->ClearSteps();
    auto page = Paper();
    page->SetPixel(3, 8, engine::Color(0.1f, 0.9f, 0.3f, 1));
    page->Apply();
    canvas_->SetDrawingTexture(page);
    const std::vector<uint8_t> nextPage = canvas_->pixels;
    // If the two pages were equal, an undo that returned to the wrong one would go unnoticed.
    ASSERT_NE(nextPage, initial_);
    // Indices 3 to 5 are steps 4 to 6, so one undo leaves steps 4 and 5 on the new page.
    for (int i = 3; i < 6; ++i) Paint(steps_[size_t(i)]);
    manager_->UndoLastStep();
    EXPECT_EQ(canvas_->pixels, Painted(nextPage, 4, 5));
    manager_->UndoLastStep();
    manager_->UndoLastStep();
    EXPECT_EQ(canvas_->pixels, nextPage);
    const std::vector<engine::Color32>& shown = canvas_->tex->uploaded();
    // Has to hold before the memcmp below, which would otherwise read past the end of a shorter
    // upload. One Color32 covers four bytes of the picture.
    ASSERT_EQ(shown.size() * 4, nextPage.size());
    EXPECT_EQ(std::memcmp(shown.data(), nextPage.data(), nextPage.size()), 0);
    EXPECT_EQ(canvas_->tex->GetRawTextureData(), nextPage);
}

// The ten steps left are exactly those in snapshot 1, so loading it is the whole undo.
TEST_F(PaintUndoManagerTest, UndoingElevenReplaysNothing) {
    PaintFirst(11);
    manager_->UndoLastStep();
    EXPECT_EQ(manager_->numberOfStepsSinceLastSnapshot, 0);
    EXPECT_EQ(canvas_->pixels, Painted(initial_, 1, 10));
}

// Undoing step 12 needs snapshot 1 as its base. When that can't be loaded the undo must change
// nothing, neither picture nor history, which is also why the second round can start from the same
// state as the first.
TEST_F(PaintUndoManagerTest, UnreadableSnapshotLeavesPictureAndHistory) {
    PaintFirst(12);
    manager_->FinishSnapshotWrites();
    const auto picture = canvas_->pixels;
    for (const char* spoil : {"missing", "short"}) {
        if (std::string(spoil) == "missing")
            fs::remove(Snapshot("1.bytes"));
        else
            std::ofstream(Snapshot("1.bytes"), std::ios::binary | std::ios::trunc) << "short";
        // Emptied in each round, so that the message found below comes from this round's undo.
        engine::Debug::ClearRecord();
        manager_->UndoLastStep();
        EXPECT_EQ(canvas_->pixels, picture) << spoil;
        EXPECT_EQ(manager_->steps.size(), 12u) << spoil;
        EXPECT_TRUE(manager_->redoSteps.empty()) << spoil;
        EXPECT_EQ(manager_->undoSnapshots.size(), 1u) << spoil;
        EXPECT_FALSE(manager_->doingWork) << spoil;
        EXPECT_TRUE(engine::Debug::Contains("undo refused")) << spoil;
    }
}

TEST_F(PaintUndoManagerTest, RefusedStepsAndAFullHistoryAreLogged) {
    manager_->AddStep(nullptr);
    EXPECT_TRUE(engine::Debug::Contains("TRQ: ERROR IN ADDING NEW STEP!"));
    // Lowered so that the third step goes past the limit. The checks fix the number of steps kept,
    // not which ones they are.
    manager_->stackDepth = 2;
    PaintFirst(3);
    EXPECT_EQ(manager_->steps.size(), 2u);
    EXPECT_TRUE(manager_->stackFull);
    EXPECT_TRUE(engine::Debug::Contains("TRQ: StackFull"));
}

// Painting after an undo does not discard the undone step: step 12 takes the place of step 11,
// which stays in redoSteps until ClearSteps.
TEST_F(PaintUndoManagerTest, NewStepAfterUndoKeepsRedoStepsAndClearEmptiesAll) {
    PaintFirst(11);
    manager_->UndoLastStep();
    Paint(steps_[11]);
    manager_->FinishSnapshotWrites();
    EXPECT_EQ(manager_->redoSteps.size(), 1u);
    // Makes sure that the file is there, as its absence after ClearSteps would otherwise prove
    // nothing.
    ASSERT_TRUE(fs::exists(Snapshot("1.bytes")));

    manager_->ClearSteps();
    EXPECT_TRUE(manager_->steps.empty());
    EXPECT_TRUE(manager_->redoSteps.empty());
    EXPECT_TRUE(manager_->undoSnapshots.empty());
    EXPECT_EQ(manager_->totalSnaps, 0);
    EXPECT_FALSE(manager_->stackFull);
    EXPECT_FALSE(fs::exists(Snapshot("1.bytes")));
}

TEST_F(PaintUndoManagerTest, StartingDeletesSnapshotsOfAnEarlierRunOnly) {
    std::ofstream(Snapshot("7.bytes")) << "old";
    std::ofstream(Snapshot("notes.txt")) << "keep";
    // A second manager on the same data folder stands in for the next start. Its canvas is added
    // first, so that the manager finds one on its object.
    engine::GameObject::Create("Other")->AddComponent<Tintora>()->gameObject()->AddComponent<PaintUndoManager>();
    EXPECT_FALSE(fs::exists(Snapshot("7.bytes")));
    EXPECT_TRUE(fs::exists(Snapshot("notes.txt")));
}

TEST_F(PaintUndoManagerTest, StickerStepsChangeTheStickerAndLeaveThePicture) {
    std::vector<engine::GameObject*> selected;
    // Records the selections that the undos below ask for, in order.
    ArtSchoolHooks::selectSticker = [&](engine::GameObject* sticker) { selected.push_back(sticker); };
    engine::GameObject* sticker = engine::GameObject::Create("Sticker");
    PaintFirst(3);
    const auto picture = canvas_->pixels;

    auto moved = std::make_shared<UStep>();
    moved->type = UStep::kStickerChanged;
    moved->sticker = sticker;
    moved->stickerLocalPos = {3, 4};
    moved->stickerScale = {2, 2, 1};
    moved->stickerRotation = engine::Quaternion::Euler(0, 0, 30);
    manager_->AddStep(moved);
    // Moves the sticker away from the place held in the step, so that the undo has something to
    // put back, z included: it goes from 5 to 0.
    sticker->transform()->SetLocalPosition({9, 9, 5});
    manager_->UndoLastStep();
    EXPECT_EQ(sticker->transform()->localPosition(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(sticker->transform()->localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(canvas_->pixels, picture);

    auto deleted = std::make_shared<UStep>();
    deleted->type = UStep::kStickerDeleted;
    deleted->sticker = sticker;
    // A deleted sticker is only inactive here, so the pointer in the step stays usable and the
    // undo can switch it on again.
    sticker->SetActive(false);
    manager_->AddStep(deleted);
    manager_->UndoLastStep();
    EXPECT_TRUE(sticker->activeSelf());

    auto made = std::make_shared<UStep>();
    made->type = UStep::kStickerMade;
    made->sticker = sticker;
    manager_->AddStep(made);
    manager_->UndoLastStep();
    EXPECT_FALSE(sticker->activeSelf());
    // Three undos make two calls, the first with the sticker and the last with null to select
    // nothing.
    EXPECT_EQ(selected, (std::vector<engine::GameObject*>{sticker, nullptr}));
    EXPECT_EQ(canvas_->pixels, picture);
}

}  // namespace
}  // namespace paint
