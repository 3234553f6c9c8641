/*
 * Picks a random puzzle, gives each slot the part it wants and deals the same parts to the pieces
 * in shuffled order. StartNewGame chooses the picture, while Restart keeps it and deals again.
 * Pieces move between the shelf holder and the slots by a change of parent, so Restart first
 * brings them all home and deals only then. PuzzlePiece calls CheckForFinish after each snap.
 */
#include "schooltest/PuzzleGameManager.h"

#include <string>
#include <vector>

#include "dragkit/ItemDrag.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "schooltest/GameEnd.h"
#include "schooltest/PuzzlePiece.h"
#include "schooltest/PuzzleSlot.h"

namespace schooltest {

namespace {

// Null when the holder, the child or the component is missing, so one test by the caller covers
// all three.
template <class T>
T* Named(const engine::Ref<engine::GameObject>& holder, const std::string& name) {
    if (!holder) return nullptr;
    engine::Transform* child = holder->transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void PuzzleGameManager::Awake() { Instance = engine::Ref<PuzzleGameManager>(this); }

void PuzzleGameManager::Start() { StartNewGame(); }

bool PuzzleGameManager::Playable() const {
    if (!data || data->puzzles.empty()) {
        engine::Debug::LogError("PuzzleGameManager: no puzzles in the data");
        return false;
    }
    if (!puzzleHolder || !piecesHolder || !darkenPuzzleImage) {
        engine::Debug::LogError("PuzzleGameManager: the darkened image, the slots or the pieces are not set");
        return false;
    }
    // Restart uses the slots it looks up without a null check, so each of the nine names has to be
    // proved here first.
    for (int i = 1; i <= kPartCount; ++i) {
        const std::string n = std::to_string(i);
        if (!Named<PuzzleSlot>(puzzleHolder, "Part" + n)) {
            engine::Debug::LogError(engine::Concat("PuzzleGameManager: no slot \"Part", n, "\""));
            return false;
        }
    }
    return true;
}

void PuzzleGameManager::StartNewGame() {
    if (!Playable()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(data->puzzles.size()));
    // Points into the shared data, so it holds only as long as the puzzle list is neither replaced
    // nor resized.
    randomPuzzle = &data->puzzles[pick];
    if (static_cast<int>(randomPuzzle->parts.size()) < kPartCount) {
        engine::Debug::LogError(engine::Concat("PuzzleGameManager: puzzle ", pick, " has ", randomPuzzle->parts.size(),
                                               " parts instead of ", kPartCount));
        // With no puzzle chosen, Restart does nothing, so a short part list is never indexed past
        // its end.
        randomPuzzle = nullptr;
        return;
    }
    Restart();
}

void PuzzleGameManager::Restart() {
    if (!randomPuzzle || !Playable()) return;
    darkenPuzzleImage->SetSprite(randomPuzzle->fullImage);
    for (int i = 1; i <= kPartCount; ++i) {
        auto* slot = Named<PuzzleSlot>(puzzleHolder, "Part" + std::to_string(i));
        // Slots count from 1 and parts from 0, so "Part1" wants parts[0] and "Part9" wants
        // parts[8].
        slot->desiredSprite = randomPuzzle->parts[i - 1];
        engine::Transform* slotTransform = slot->transform();
        // An empty slot has no piece to send back.
        if (slotTransform->childCount() != 1) continue;
        engine::Transform* piece = slotTransform->GetChild(0);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(piece)) rect->SetSizeDelta({kPieceSize, kPieceSize});
        // The change of parent comes before LeaveSlot, which sets an anchored position, and that
        // is read relative to the parent.
        piece->SetParent(piecesHolder->transform(), true);
        if (auto* puzzlePiece = piece->gameObject()->GetComponent<PuzzlePiece>()) puzzlePiece->LeaveSlot();
    }
    // By now the returned pieces are back under the holder, so this loop also gives them back the
    // dragging that the snap switched off.
    for (engine::Transform* piece : piecesHolder->transform()->children())
        if (auto* drag = piece->gameObject()->GetComponent<dragkit::ItemDrag>()) drag->SetEnabled(true);
    // Comes last because the pieces are looked up under their holder, where one still in a slot
    // would not be found.
    DealParts();
}

void PuzzleGameManager::DealParts() {
    std::vector<int> numbers;
    for (int i = 1; i <= kPartCount; ++i) numbers.push_back(i);
    for (int k = 0; !numbers.empty(); ++k) {
        // Draws piece numbers without putting them back, so no piece gets two parts. If the first
        // draw is 4, "Piece5" gets parts[0] and 5 leaves the list; a second draw of 4 then means
        // "Piece6", which gets parts[1].
        const int at = engine::Random::Range(0, static_cast<int>(numbers.size()));
        const std::string name = "Piece" + std::to_string(numbers[at]);
        numbers.erase(numbers.begin() + at);
        auto* image = Named<engine::Image>(piecesHolder, name);
        if (!image) {
            engine::Debug::LogError(engine::Concat("PuzzleGameManager: no piece \"", name, "\" with an image"));
            continue;
        }
        image->SetSprite(randomPuzzle->parts[k]);
    }
}

void PuzzleGameManager::CheckForFinish() {
    if (!puzzleHolder) return;
    engine::Transform* slots = puzzleHolder->transform();
    if (slots->childCount() < kPartCount) return;
    // Goes by child position and not by name, so the nine slots must be the holder's first nine
    // children. The first slot without its right sprite ends the check.
    for (int i = 0; i < kPartCount; ++i) {
        auto* slot = slots->GetChild(i)->gameObject()->GetComponent<PuzzleSlot>();
        if (!slot || !slot->RightSprite()) return;
    }
    engine::Debug::Log("Puzzle Finished!");
    ReportSolvedAndFadeOut(*this);
}

void PuzzleGameManager::RegisterMethods(engine::MethodRegistrar<PuzzleGameManager>& m) {
    m.Add("StartNewGame", &PuzzleGameManager::StartNewGame)
        .Add("Restart", &PuzzleGameManager::Restart)
        .Add("CheckForFinish", &PuzzleGameManager::CheckForFinish);
}

}  // namespace schooltest
