/*
 * Checks how a mini-game that belongs to a phase reports its end to the doctor controller: the
 * quest is counted, the badge is earned and the BigParticle sounds land in the audio play record.
 * Build puts the scene together in a set order, with the levels and the running engine first, then
 * the sound manager and the controller, and the game last. The tests then call GameFinished
 * directly and read the result from the controller, the log and that record. The last test leaves
 * Build out, so the same call meets no controller.
 */
#include <algorithm>

#include "doctor/ItemGame.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

using engine::GameObject;

// A doctor scene whose patient has one phase without instruments, a sound manager and a mini-game pop-up.
class ItemGameTest : public LevelFileTest {
protected:
    void Build() {
        WriteLevels(OnePatient("1", "0", ""));
        engine_.Start();
        MakeSoundManager<SoundManagerEyeExamination>("SoundManagerEyeExamination", 0.1f);
        GameObject* patient = GameObject::Create("Patient");
        GameObject::Create("Body", patient->transform())->AddComponent<engine::Animator>();
        patient->SetActive(false);
        GameObject* object = GameObject::Create("LevelManager");
        // The controller stays inactive while its fields are filled, so its start-up code first
        // runs at SetActive(true) below, with the patient, the holder and the particles in place.
        object->SetActive(false);
        level_ = object->AddComponent<LevelManager>();
        level_->characters = {patient};
        level_->characterHolder = GameObject::Create("CharacterHolder");
        particles_ = Make<engine::ParticleSystem>("SuccessParticle");
        // With playing on awake switched off, isPlaying() turns true only when the badge starts
        // the particles.
        particles_->playOnAwake = false;
        level_->successParticleHolder = particles_->gameObject();
        object->SetActive(true);
        game_ = Make<ItemGame>("PopUpBones");
        game_->partOfPhase = true;
        Frames(2);
    }

    static long BigParticles() {
        const auto& record = engine::AudioSource::PlayRecord();
        return std::count_if(record.begin(), record.end(), [](const auto& p) { return p.clip == "BigParticle"; });
    }

    LevelManager* level_ = nullptr;
    engine::ParticleSystem* particles_ = nullptr;
    ItemGame* game_ = nullptr;
};

TEST_F(ItemGameTest, AGameThatEndsItsPhaseCountsTheQuestAndPlaysTheBigParticleForTheBadgeAndForItsEnd) {
    Build();
    game_->GameFinished();
    EXPECT_THAT(level_->phaseQuestsCompleted, testing::ElementsAre(1));
    EXPECT_TRUE(Logged("Badge earned for phase: 0"));
    EXPECT_TRUE(particles_->isPlaying());
    EXPECT_EQ(2, BigParticles());
}

TEST_F(ItemGameTest, PlayedAgainInTheSamePhaseItCountsNothingMore) {
    Build();
    game_->GameFinished();
    Frames(20);
    game_->GameFinished();
    EXPECT_THAT(level_->phaseQuestsCompleted, testing::ElementsAre(1));
    // The first end leaves two sounds, badge and game end; the second adds just its own, 2 + 1 =
    // 3, because the phase's one quest was already counted and no new badge is earned.
    EXPECT_EQ(3, BigParticles());
}

TEST_F(ItemGameTest, APhaseGameWithoutADoctorControllerIsLoggedAndStillEnds) {
    engine_.Start();
    auto* game = Make<ItemGame>("PopUpBones");
    game->partOfPhase = true;
    game->GameFinished();
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "belongs to a phase, but there is no LevelManager"));
    EXPECT_TRUE(Logged("Game Finished Item Game"));
}

}  // namespace
}  // namespace doctor
