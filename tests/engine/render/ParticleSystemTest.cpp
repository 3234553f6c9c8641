/*
 * Steps particle effects through fixed 0.01 second frames and checks their play state, time and
 * clearing. The effects come from MakeEffect with a cycle of 1 second and particles that live 0.5,
 * and Frames moves them on, so the frame counts read as hundredths of a second. The tests rest on
 * one distinction: emission ends with the cycle or with Stop, while the effect lives on until its
 * last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Instantiate.h"
#include "engine/platform/Time.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem* MakeEffect(const std::string& name, Transform* parent = nullptr, bool loop = false) {
        // Set up while inactive, as scene data does before the objects wake.
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->loop = loop;
        p->duration = 1.0f;
        p->startLifetime = 0.5f;
        p->playOnAwake = false;
        go->SetActive(true);
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(0.01f);
    }
};

TEST_F(ParticleSystemTest, AOneCycleEffectEmitsForItsDurationAndPlaysUntilItsParticlesAreGone) {
    ParticleSystem* p = MakeEffect("Puff");
    EXPECT_TRUE(p->isStopped());
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    // 0.99 of the 1 second cycle: one frame short of the end of emission. The last particles then
    // need 50 frames more to die, which the steps of 49 and 1 pin down.
    Frames(99);
    EXPECT_TRUE(p->isEmitting());
    Frames(1);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    Frames(49);
    EXPECT_TRUE(p->isPlaying());
    Frames(1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieUnlessCleared) {
    ParticleSystem* p = MakeEffect("Dirt", nullptr, true);
    p->Play();
    Frames(10);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive());
    Frames(50);
    EXPECT_FALSE(p->IsAlive());

    p->Play();
    Frames(10);
    p->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, WithoutEmissionNothingIsShown) {
    ParticleSystem* p = MakeEffect("Sparkle");
    p->emission.enabled = false;
    p->Play();
    EXPECT_FALSE(p->isEmitting());
    Frames(100);
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* p = MakeEffect("Smoke");
    p->Play();
    Frames(30);
    p->Pause();
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(p->isPlaying());
    // Two seconds, longer than the cycle and a particle's life together: had time run on during
    // the pause, the effect would be over.
    Frames(200);
    p->Play();
    EXPECT_NEAR(p->time(), 0.3f, 1e-6);
    Frames(70);
    EXPECT_FALSE(p->isEmitting());
}

TEST_F(ParticleSystemTest, SimulateRunsAheadAndPausesChildEffectsToo) {
    ParticleSystem* leaves = MakeEffect("Leaves", nullptr, true);
    ParticleSystem* child = MakeEffect("Leaf", leaves->transform(), true);
    leaves->Play();
    Frames(10);
    // The second argument takes the child along, the third keeps the 0.1 seconds already played:
    // 0.1 + 0.05 = 0.15.
    leaves->Simulate(0.05f, true, false);
    EXPECT_NEAR(leaves->time(), 0.15f, 1e-6);  // not restarted
    EXPECT_NEAR(child->time(), 0.15f, 1e-6);
    EXPECT_TRUE(leaves->isPaused());
    EXPECT_TRUE(child->isPaused());
    EXPECT_TRUE(child->IsAlive());
    // Without children, and with the restart left at its default: the parent goes back to zero and
    // on to 0.05, the child stays where it was.
    leaves->Simulate(0.05f, false);
    EXPECT_NEAR(leaves->time(), 0.05f, 1e-6);
    EXPECT_NEAR(child->time(), 0.15f, 1e-6);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndPlayOnAwakeStartsAgain) {
    ParticleSystem* p = MakeEffect("Exhaust", nullptr, true);
    p->playOnAwake = true;
    p->Play();
    Frames(10);
    p->gameObject()->SetActive(false);
    EXPECT_TRUE(p->isStopped());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
}

TEST_F(ParticleSystemTest, TheStartColourIsASettingThatCopiesKeep) {
    ParticleSystem* p = MakeEffect("Juice");
    EXPECT_EQ(p->main.startColor, Color::white());
    p->main.startColor = Color::red();
    p->Play();
    // The copy is taken from a playing effect: the setting carries over, the play state does not.
    ParticleSystem* copy = Instantiate(p);
    EXPECT_EQ(copy->main.startColor, Color::red());
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
