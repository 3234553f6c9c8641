#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "paint/SnapshotFiles.h"
#include "paint/SnapshotWriter.h"
#include "paint/UStep.h"

namespace paint {

class Tintora;

// The undo history of a painting: one step per stroke, tap fill or sticker action. Pixels are not kept
// per step: whenever the number of steps becomes a multiple of snapshotFrequency the whole picture is
// written to a snapshot file, and an undo restores the newest suitable snapshot (or the picture as the
// drawing was set) and replays the steps recorded after it. Snapshot files are written in the background;
// an undo that needs one waits for its write to complete.
class PaintUndoManager : public engine::BehaviourOf<PaintUndoManager> {
public:
    engine::Ref<Tintora> paintEngine;
    // Set while an undo runs; the art school waits for it to clear.
    bool doingWork = false;
    // Newest on top (the back).
    std::vector<std::shared_ptr<UStep>> steps;
    std::vector<std::shared_ptr<UStep>> redoSteps;
    int stackDepth = INT_MAX;
    bool stackFull = false;
    std::vector<std::string> undoSnapshots;
    int snapshotFrequency = 10;
    int totalSnaps = 0;
    int numberOfStepsSinceLastSnapshot = 0;

    void Awake() override;

    void AddStep(std::shared_ptr<UStep> step);
    void UndoLastStep();
    void RedoLastStep();
    void ClearSteps();
    // Waits until the snapshots taken so far are on disk.
    void FinishSnapshotWrites() { writer_.Finish(); }

    static void RegisterMethods(engine::MethodRegistrar<PaintUndoManager>& m);

private:
    SnapshotFiles Files() const;
    // The files once every snapshot handed to the writer is complete: for reading and deleting them.
    SnapshotFiles WrittenFiles();
    int Frequency() const;
    // Puts the picture back to how it was before the newest step; false (and nothing changed) when the
    // snapshot or base picture it needs cannot be read.
    bool RestoreBeforeNewest(int countBefore, int remainder, bool discardNewestSnapshot);
    // Applies the steps on the current picture, oldest first, then uploads and puts the engine's own
    // settings back.
    void Replay(const std::vector<std::shared_ptr<UStep>>& toApply);
    void UndoSticker(const UStep& step) const;

    SnapshotWriter writer_;
};

}  // namespace paint
