#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "schooltest/PuzzleData.h"

namespace engine {
class Image;
}

namespace schooltest {

// The nine-piece picture puzzle: a darkened picture shows where the parts belong; the pieces carry the
// parts in shuffled order and snap into the slot of their own part. Solved when every slot holds its part.
class PuzzleGameManager : public engine::BehaviourOf<PuzzleGameManager> {
public:
    static constexpr int kPartCount = 9;
    // The size a piece takes back when it leaves a slot for a new game.
    static constexpr float kPieceSize = 170;

    static inline engine::RunStatic<engine::Ref<PuzzleGameManager>> Instance{};

    // Scene data.
    std::shared_ptr<const PuzzleData> data;
    engine::Ref<engine::Image> darkenPuzzleImage;
    // Its children are the slots "Part1".."Part9", in this order.
    engine::Ref<engine::GameObject> puzzleHolder;
    // The parent of the pieces "Piece1".."Piece9" while they are not in a slot.
    engine::Ref<engine::GameObject> piecesHolder;

    const Puzzle* randomPuzzle = nullptr;

    void Awake() override;
    void Start() override;

    void StartNewGame();
    void Restart();
    void CheckForFinish();

    static void RegisterMethods(engine::MethodRegistrar<PuzzleGameManager>& m);

private:
    // False (logged) when the scene data cannot make a puzzle of nine parts.
    bool Playable() const;
    void DealParts();
};

}  // namespace schooltest
