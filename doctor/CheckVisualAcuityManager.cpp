/*
 * Chooses the right pair of glasses, picks the board picture for each pair tried and counts the
 * right answers. Pictures are chosen by the distance between two indices, 0 being the sharp one.
 * ItemFound either schedules a new choice or, at itemsToFind, schedules FinishGame, which closes
 * the pop-up and reports to ItemGame. Both waits last as long as the main animator's current
 * state.
 */
#include "doctor/CheckVisualAcuityManager.h"

#include <cstdlib>

#include "doctor/ItemDragScript.h"
#include "doctor/ItemGame.h"
#include "doctor/MiniGamePopUp.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"

namespace doctor {

using engine::Debug;

// Runs each time the pop-up is enabled, while the count is reset only in Start; opening the pop-up
// again therefore keeps the pairs found so far.
void CheckVisualAcuityManager::OnEnable() {
    if (!itemsHolder) return;
    engine::Transform* holder = itemsHolder->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        if (auto* drag = holder->GetChild(i)->gameObject()->GetComponent<ItemDragScript>())
            drag->Invoke("ItemDragAwake", kAwakeDragDelay);
    }
}

void CheckVisualAcuityManager::Start() {
    itemsFound = 0;
    RefreshCorrectItemIndex();
}

void CheckVisualAcuityManager::RefreshCorrectItemIndex() {
    const int glasses = eyeGlassesHolder ? eyeGlassesHolder->transform()->childCount() : 0;
    if (glasses == 0) Debug::LogWarning("CheckVisualAcuityManager: there are no glasses to choose from");
    correctItemIndex = engine::Random::Range(0, glasses);
    // Shows the board as a pair at index -1 would, one step beyond the first pair. With the right
    // pair at 2 this is picture 3, while pair 0 shows picture 2. The number is at least 1, so the
    // sharp picture is not asked for before a pair is tried.
    ShowBoard(correctItemIndex + 1);
    Debug::Log("Correct item index is: ", correctItemIndex);
}

// Only the distance counts, not the side: with the right pair at 3, pairs 1 and 5 both show
// picture 2, and pair 3 itself shows picture 0.
void CheckVisualAcuityManager::SetBoardImage(int itemIndex) { ShowBoard(std::abs(correctItemIndex - itemIndex)); }

void CheckVisualAcuityManager::ShowBoard(int spriteIndex) {
    if (!boardImage || boardSprites.empty()) {
        Debug::LogWarning("CheckVisualAcuityManager: no board image or no board pictures");
        return;
    }
    // Only the upper end is limited, since both callers pass numbers that are not negative. With 4
    // pictures, a request for 5 shows picture 3.
    const int last = static_cast<int>(boardSprites.size()) - 1;
    if (spriteIndex > last) {
        // Too few pictures for the glasses: the most blurred one stands for every farther pair.
        Debug::LogWarning(
            engine::Concat("CheckVisualAcuityManager: no board picture ", spriteIndex, ", showing ", last));
        spriteIndex = last;
    }
    boardImage->SetSprite(boardSprites[spriteIndex]);
}

void CheckVisualAcuityManager::ItemFound() {
    ++itemsFound;
    // Read before "Counter" changes below, so the wait is the length of the state playing now and
    // not of the one the new count leads to.
    const float wait = MainStateLength();
    if (itemsFound == itemsToFind) {
        Invoke("FinishGame", wait);
    } else {
        if (itemsHolder) {
            engine::Transform* holder = itemsHolder->transform();
            for (int i = 0; i < holder->childCount(); ++i) {
                auto* drag = holder->GetChild(i)->gameObject()->GetComponent<ItemDragScript>();
                if (!drag) continue;
                // After a right pair the row is unlocked here at once, ahead of the item's own
                // delayed EnableItems. The next right pair is chosen only after the wait.
                drag->SetEnabled(true);
                drag->returnToStartPosition = true;
                drag->returningToStartPosition = true;
            }
        }
        Invoke("RefreshCorrectItemIndex", wait);
        SoundManagerEyeExamination::PlaySound("MiniGameCorrect");
        Debug::Log("Item found, go next");
    }
    if (mainAnimator) {
        // Takes the weight off layer 1, so a "WrongItem" animation from an earlier try no longer
        // shows over the progress on layer 0.
        mainAnimator->SetLayerWeight(1, 0);
        mainAnimator->SetInteger("Counter", itemsFound);
    }
}

void CheckVisualAcuityManager::WrongItem() {
    Debug::Log("Wrong item");
    SoundManagerEyeExamination::PlaySound("MiniGameWrong");
    if (!mainAnimator) return;
    // The layer needs its weight back before its animation can be seen, as ItemFound sets it to 0.
    // Playing from time 0 restarts the animation when wrong tries follow closely.
    mainAnimator->SetLayerWeight(1, 1);
    mainAnimator->Play("WrongItem", 1, 0);
}

void CheckVisualAcuityManager::FinishGame() {
    // The pop-up is closed before the end is reported, so whatever the report opens comes after
    // the close.
    minigame::ClosePopUp(gameObject());
    if (itemGame)
        itemGame->GameFinished();
    else
        Debug::LogWarning("CheckVisualAcuityManager: no ItemGame to report the end to");
}

float CheckVisualAcuityManager::MainStateLength() const { return minigame::CurrentStateLength(mainAnimator.get()); }

void CheckVisualAcuityManager::RegisterMethods(engine::MethodRegistrar<CheckVisualAcuityManager>& m) {
    // Invoke finds RefreshCorrectItemIndex and FinishGame by these strings, so a renamed method
    // needs its string changed in both places.
    m.Add("RefreshCorrectItemIndex", &CheckVisualAcuityManager::RefreshCorrectItemIndex)
        .Add("FinishGame", &CheckVisualAcuityManager::FinishGame)
        .Add("ItemFound", &CheckVisualAcuityManager::ItemFound)
        .Add("WrongItem", &CheckVisualAcuityManager::WrongItem)
        .Add("SetBoardImage", &CheckVisualAcuityManager::SetBoardImage);
}

}  // namespace doctor
