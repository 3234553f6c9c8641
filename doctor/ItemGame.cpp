/*
 * Handles the end of a mini-game: it counts a quest for the current phase if the pop-up belongs to
 * one, tells the eye examination when there is one, and plays a sound.
 */
#include "doctor/ItemGame.h"

#include "doctor/EyesExaminationGameManager.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/platform/Debug.h"

namespace doctor {

void ItemGame::GameFinished() {
    engine::Debug::Log("Game Finished Item Game");
    if (partOfPhase) CountPhaseQuest();
    if (EyesExaminationGameManager* exam = EyesExaminationGameManager::Instance.get().get()) exam->MiniGameFinished();
    SoundManagerEyeExamination::PlaySound(kBigParticleSound);
}

void ItemGame::CountPhaseQuest() {
    LevelManager* level = LevelManager::Instance();
    if (!level) {
        engine::Debug::LogWarning(
            engine::Concat("ItemGame on ", gameObject()->name, " belongs to a phase, but there is no LevelManager"));
        return;
    }
    // A refused count skips the celebration, so an extra finish in a complete phase does not
    // repeat it.
    if (level->CountPhaseQuest()) level->CelebrateIfPhaseFinished();
}

void ItemGame::RegisterMethods(engine::MethodRegistrar<ItemGame>& m) { m.Add("GameFinished", &ItemGame::GameFinished); }

}  // namespace doctor
