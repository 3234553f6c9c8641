/*
 * Runs the bone puzzle from its start to its completion. StartGame publishes this object as the
 * shared instance and Begin prepares the parts. Each matched part then calls UpdateProgressBar,
 * which adds a point, shows the bone's picture and checks the total at the end of the frame. When
 * the total equals maxPoints, Complete reports the finished game, marks the instrument's spot and
 * sends the instrument back.
 */
#include "doctor/BonePuzzleManager.h"

#include "doctor/BonePartScript.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/ItemGame.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Button.h"

namespace doctor {

// The pop-up is shown: a puzzle that has not started yet begins.
void BonePuzzleManager::OnEnable() {
    if (!gameStarted) StartGame();
}

void BonePuzzleManager::StartGame() {
    // Set before the delay in Begin, because parts reach the puzzle through Instance() for their
    // return speed and to report a match.
    bonePuzzleManager = engine::Ref<BonePuzzleManager>(this);
    StartRoutine(Begin());
}

// A puzzle already started (the pop-up opened again) keeps the bones matched so far and its points; only its
// loose parts go back to their starts, where a close may have stopped them on their way.
engine::Routine BonePuzzleManager::Begin() {
    co_await engine::Wait(kStartDelay);
    // The flag is raised only after the delay, so of two starts in quick succession the second
    // finds it set and leaves the points alone.
    if (!gameStarted) {
        gameStarted = true;
        completed_ = false;
        points = 0;
    }
    for (const auto& object : boneParts)
        if (auto* bone = object ? object->GetComponent<BonePartScript>() : nullptr; bone && !bone->boneMatched)
            bone->ResetPart(bonePartsDraggingSpeed);
}

void BonePuzzleManager::UpdateProgressBar(int boneIndex) {
    // The point counts even when the picture is missing; otherwise one absent picture would keep
    // the puzzle from reaching maxPoints.
    points = points + 1;
    engine::Transform* pictures = BonesInRentgenHolder ? BonesInRentgenHolder->transform() : nullptr;
    if (pictures && boneIndex >= 0 && boneIndex < pictures->childCount())
        pictures->GetChild(boneIndex)->gameObject()->SetActive(true);
    else
        engine::Debug::LogWarning(engine::Concat("BonePuzzleManager: the x-ray has no picture of bone ", boneIndex));
    StartRoutine(CheckAtEndOfFrame());
}

engine::Routine BonePuzzleManager::CheckAtEndOfFrame() {
    // Two matches in one frame start two checks, and both can see the full total; completed_ lets
    // only the first one finish the game.
    co_await engine::EndOfFrame();
    if (CheckForLevelFinished()) GameCompleted();
}

bool BonePuzzleManager::CheckForLevelFinished() const {
    // The test is for equality: with maxPoints 3, totals of 1 and 2 fail and 3 passes. maxPoints
    // therefore has to equal the number of parts that can be matched.
    if (points != maxPoints) return false;
    engine::Debug::Log("Game finished points!");
    return true;
}

void BonePuzzleManager::GameCompleted() {
    // The completion is the pop-up's one finished game; a second call would count its quest again.
    if (completed_) return;
    completed_ = true;
    StartRoutine(Complete());
}

engine::Routine BonePuzzleManager::Complete() {
    SoundManagerEyeExamination::PlaySound("BigParticle");
    // The close button stays locked through both waits, about 1.2 seconds, so that the player
    // cannot use it to close the pop-up halfway through this sequence.
    if (closeButton) closeButton->SetInteractable(false);
    co_await engine::Wait(0.2f);
    if (auto* game = GetComponent<ItemGame>())
        game->GameFinished();
    else
        engine::Debug::LogWarning("BonePuzzleManager: the pop-up has no ItemGame; the finished puzzle counts nothing");
    if (HoldItemOverItem* xray = rendgenItem.get()) {
        // The spot is marked before the check, so that the check for a fully used instrument can
        // take this spot into account.
        xray->MarkSpotTreated(xray->activeGameobject.get());
        if (xray->CheckIfAllItemsAreFinished() && xray->finishedUsingItemMarkHolder)
            if (auto* mark = xray->finishedUsingItemMarkHolder->GetComponent<engine::Animator>())
                mark->Play("ItemDoneAnimation");
    }
    co_await engine::Wait(1.0f);
    // The instrument is fetched again after the wait, since it may have gone in that second.
    if (HoldItemOverItem* xray = rendgenItem.get())
        if (auto* drag = xray->GetComponent<ItemDragScript>()) {
            // Dragging comes back on and the instrument counts as released, with both return flags
            // set to send it to its place.
            drag->SetEnabled(true);
            drag->isHoldingItem = false;
            drag->returnToStartPosition = true;
            drag->returningToStartPosition = true;
        }
    if (closeButton) closeButton->SetInteractable(true);
    engine::Debug::Log("Game finished!");
}

void BonePuzzleManager::RegisterMethods(engine::MethodRegistrar<BonePuzzleManager>& m) {
    using Self = BonePuzzleManager;
    m.Add("StartGame", &Self::StartGame)
        .Add("GameCompleted", &Self::GameCompleted)
        .Add("RendgenBack", &Self::RendgenBack);
}

}  // namespace doctor
