#include "paint/PaintUndoManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/StepReplay.h"
#include "paint/Tintora.h"

namespace paint {

using engine::Concat;
using engine::Debug;

void PaintUndoManager::RegisterMethods(engine::MethodRegistrar<PaintUndoManager>& m) {
    m.Add("UndoLastStep", &PaintUndoManager::UndoLastStep);
    m.Add("RedoLastStep", &PaintUndoManager::RedoLastStep);
    m.Add("ClearSteps", &PaintUndoManager::ClearSteps);
}

SnapshotFiles PaintUndoManager::Files() const { return SnapshotFiles(engine::Application::dataPath()); }

SnapshotFiles PaintUndoManager::WrittenFiles() {
    writer_.Finish();
    return Files();
}

int PaintUndoManager::Frequency() const {
    if (snapshotFrequency >= 1) return snapshotFrequency;
    Debug::LogWarning(Concat("TRQ: snapshotFrequency ", snapshotFrequency, " is not a step count; using 10"));
    return 10;
}

void PaintUndoManager::Awake() {
    steps.clear();
    redoSteps.clear();
    undoSnapshots.clear();
    if (!paintEngine) {
        if (Tintora* onObject = GetComponent<Tintora>()) {
            paintEngine = onObject;
            onObject->undoEnabled = true;
            onObject->undoController = this;
        } else {
            Debug::LogError("TRQ: PaintUndoManger Cant find paint engine!");
        }
    }
    // Bound after the drawing was set: the picture as it is now is where undoing stops.
    if (paintEngine && paintEngine->undoPixels.size() != paintEngine->pixels.size())
        paintEngine->undoPixels = PackedPicture(paintEngine->pixels);
    // Snapshots serve only the painting in progress: those of an earlier run go.
    WrittenFiles().Clear();
}

void PaintUndoManager::AddStep(std::shared_ptr<UStep> step) {
    if (!step) {
        Debug::LogError("TRQ: ERROR IN ADDING NEW STEP!");
        return;
    }
    if (static_cast<int64_t>(steps.size()) >= stackDepth) {
        stackFull = true;
        Debug::Log("TRQ: StackFull");
        return;
    }
    steps.push_back(std::move(step));
    if (steps.size() % static_cast<size_t>(Frequency()) != 0) return;
    totalSnaps += 1;
    const std::string name = SnapshotFiles::NameFor(totalSnaps);
    // The name is kept even when the write fails, so that names stay in step with the history; an undo
    // that needs the missing file is then refused.
    if (paintEngine)
        writer_.Write(Files(), name, paintEngine->pixels);
    else
        Debug::LogError(Concat("TRQ: no paint engine; snapshot ", name, " not written"));
    undoSnapshots.push_back(name);
}

bool PaintUndoManager::RestoreBeforeNewest(int countBefore, int remainder, bool discardNewestSnapshot) {
    Tintora& engine = *paintEngine;
    const int frequency = Frequency();
    // The snapshot to start from: the newest when the undone step was recorded after it, else the
    // newest that remains once the undone step's own snapshot is discarded.
    const size_t usable = undoSnapshots.size() - (discardNewestSnapshot ? 1 : 0);
    const bool afterNewest = remainder != 0 && !undoSnapshots.empty();
    const int replayCount = afterNewest ? remainder - 1 : std::min(countBefore - 1, frequency - 1);

    // Restored aside, so that a refused undo leaves the picture as it was; the picture it replaces is let
    // go, not kept for the next undo.
    std::vector<uint8_t> picture(engine.BufferSize());
    if (afterNewest || usable > 0) {
        const std::string& name = afterNewest ? undoSnapshots.back() : undoSnapshots[usable - 1];
        if (!WrittenFiles().Read(name, picture)) {
            Debug::LogError(Concat("TRQ: undo refused: snapshot ", name, " cannot be read"));
            return false;
        }
    } else if (engine.undoPixels.size() == picture.size() && !picture.empty()) {
        engine.undoPixels.UnpackInto(picture.data());
    } else {
        Debug::LogError(Concat("TRQ: undo refused: the base picture (", engine.undoPixels.size(),
                               " bytes) does not match the canvas (", picture.size(), " bytes)"));
        return false;
    }

    if (discardNewestSnapshot) {
        WrittenFiles().Delete(undoSnapshots.back());
        undoSnapshots.pop_back();
        totalSnaps -= 1;
    }
    engine.pixels.swap(picture);
    numberOfStepsSinceLastSnapshot = std::clamp(replayCount, 0, static_cast<int>(steps.size()));
    std::vector<std::shared_ptr<UStep>> replay(steps.end() - numberOfStepsSinceLastSnapshot, steps.end());
    steps.resize(steps.size() - replay.size());
    Replay(replay);
    steps.insert(steps.end(), replay.begin(), replay.end());
    return true;
}

void PaintUndoManager::UndoLastStep() {
    if (doingWork || steps.empty()) return;
    doingWork = true;
    const int countBefore = static_cast<int>(steps.size());
    const int remainder = countBefore % Frequency();
    // A snapshot taken when the undone step was added goes with it.
    const bool discard = remainder == 0 && !undoSnapshots.empty();
    std::shared_ptr<UStep> step = steps.back();
    steps.pop_back();

    if (step->IsPainting()) {
        if (!paintEngine || !RestoreBeforeNewest(countBefore, remainder, discard)) {
            if (!paintEngine) Debug::LogError("TRQ: undo refused: no paint engine");
            steps.push_back(step);
            doingWork = false;
            return;
        }
    } else {
        if (discard) {
            WrittenFiles().Delete(undoSnapshots.back());
            undoSnapshots.pop_back();
            totalSnaps -= 1;
        }
        UndoSticker(*step);
    }
    doingWork = false;
    redoSteps.push_back(step);
}

void PaintUndoManager::Replay(const std::vector<std::shared_ptr<UStep>>& toApply) {
    Tintora& engine = *paintEngine;
    UStep own;
    own.SetStepPropertiesFromEngine(engine);
    // The brush and pattern bytes are put back as they were: a replayed step may have read others.
    const std::vector<uint8_t> brushBytes = engine.customBrushBytes, patternBytes = engine.patternBrushBytes;
    const int patternWidth = engine.customPatternWidth, patternHeight = engine.customPatternHeight;

    for (const auto& step : toApply) {
        const auto heldBrush = engine.customBrush;
        step->SetPropertiesFromStep(engine);
        if ((step->type == UStep::kBitmap || step->type == UStep::kStamp) && engine.customBrush != heldBrush)
            engine.ReadCurrentCustomBrush();
        StepReplay::Apply(*step, engine);
    }
    engine.UploadPicture();

    own.SetPropertiesFromStep(engine);
    engine.customBrushBytes = brushBytes;
    engine.patternBrushBytes = patternBytes;
    engine.customPatternWidth = patternWidth;
    engine.customPatternHeight = patternHeight;
}

void PaintUndoManager::UndoSticker(const UStep& step) const {
    engine::GameObject* sticker = step.sticker.get();
    if (!sticker) {
        Debug::LogWarning(Concat("TRQ: sticker step ", step.type, " has no sticker left; nothing undone"));
        return;
    }
    switch (step.type) {
        case UStep::kStickerMade:
            sticker->SetActive(false);
            ArtSchoolHooks::SelectSticker(nullptr);
            return;
        case UStep::kStickerChanged:
            sticker->transform()->SetLocalScale(step.stickerScale);
            sticker->transform()->SetLocalPosition({step.stickerLocalPos.x, step.stickerLocalPos.y, 0});
            sticker->transform()->SetLocalRotation(step.stickerRotation);
            return;
        case UStep::kStickerDeleted:
            sticker->SetActive(true);
            ArtSchoolHooks::SelectSticker(sticker);
            return;
        default: return;
    }
}

void PaintUndoManager::RedoLastStep() {
    if (redoSteps.empty()) return;
    std::shared_ptr<UStep> step = redoSteps.back();
    redoSteps.pop_back();
    if (step->IsPainting() && paintEngine) Replay({step});
    // Through AddStep, so that a snapshot is taken when the history reaches a multiple again.
    AddStep(step);
}

void PaintUndoManager::ClearSteps() {
    steps.clear();
    redoSteps.clear();
    stackFull = false;
    totalSnaps = 0;
    numberOfStepsSinceLastSnapshot = 0;
    undoSnapshots.clear();
    WrittenFiles().Clear();
}

}  // namespace paint
