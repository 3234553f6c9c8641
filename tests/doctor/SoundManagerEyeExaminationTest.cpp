/*
 * Checks the sound manager's static calls by name, PlaySound, StopSound and IsSoundPlaying, and
 * the animation event relay that works next to it. Visit loads a scene and gives it two frames;
 * the "Level" scene brings a manager, while "MapScene" is empty. The first manager outlives its
 * scene and is shared by later visits, but the stored SoundOn setting is taken up anew on each
 * visit. Tests therefore change settings before they call Visit.
 */
#include "doctor/AnimEventsEyeExamination.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/shell/ShellTestSupport.h"

namespace doctor {
namespace {

using Sounds = SoundManagerEyeExamination;

// A run with the map and a doctor scene that brings a manager with every sound of the table.
class DoctorSoundTest : public ShellTest {
protected:
    // BuildScene runs each time "Level" is loaded, so a second visit creates a second manager that
    // has to give way to the first.
    DoctorSoundTest() : ShellTest({EmptyScene("MapScene"), {"Level", BuildScene}}) {}
    static void BuildScene() { MakeSoundManager<Sounds>("SoundManagerEyeExamination"); }
    void Visit(const char* scene = "Level") {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
};

TEST_F(DoctorSoundTest, WithNoSettingsBothKeysAreWrittenOnAndEveryNamedSoundPlaysAndStops) {
    engine_.Start();
    Visit();
    // The default of -1 tells a key that was never written from one stored as 1.
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(engine::Settings::GetInt("MusicOn", -1), 1);
    // Walks the manager's own table, so a sound added there is covered without a change here.
    for (const auto& [name, member] : Sounds::SoundTable()) {
        Sounds::PlaySound(name);
        EXPECT_TRUE(Sounds::IsSoundPlaying(name)) << name;
        Sounds::StopSound(name);
        EXPECT_FALSE(Sounds::IsSoundPlaying(name)) << name;
    }
}

// A stored value of SoundOn and whether sounds may then play. Just 1 means on; both 2 and 0
// silence the manager.
struct GateCase {
    const char* name;
    int stored;
    bool plays;
};

class DoctorSoundGateTest : public DoctorSoundTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(DoctorSoundGateTest, TheStoredSoundSwitchGatesEverySound) {
    engine::Settings::SetInt("SoundOn", GetParam().stored);
    engine_.Start();
    Visit();
    Sounds::PlaySound("BadgeEarned");
    // Looks at the audio source itself as well as at the lookup by name, so the two must agree.
    EXPECT_EQ(Sounds::Instance()->badgeEarned->isPlaying(), GetParam().plays);
    EXPECT_EQ(Sounds::IsSoundPlaying("BadgeEarned"), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Values, DoctorSoundGateTest,
                         ::testing::Values(GateCase{"On", 1, true}, GateCase{"Off", 2, false},
                                           GateCase{"OffFromASettingsPanel", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoctorSoundTest, AnUnknownNameIsLoggedAndPlaysNothing) {
    engine_.Start();
    Visit();
    Sounds::PlaySound("BoneMatchedSound");
    EXPECT_TRUE(Logged("Ne postoji zvuk: BoneMatchedSound"));
    EXPECT_FALSE(Sounds::IsSoundPlaying("badgeEarned"));
}

TEST_F(DoctorSoundTest, WithoutAManagerCallsAreHarmless) {
    engine_.Start();
    Visit("MapScene");
    Sounds::PlaySound("BigParticle");
    Sounds::StopSound("BigParticle");
    EXPECT_FALSE(Sounds::IsSoundPlaying("BigParticle"));
    EXPECT_TRUE(Logged("no manager in the scene"));
}

TEST_F(DoctorSoundTest, OneManagerIsKeptAcrossVisitsAndFollowsTheSettingsOfEachVisit) {
    engine_.Start();
    Visit();
    Sounds* first = Sounds::Instance();
    ASSERT_NE(first, nullptr);
    Visit("MapScene");
    // Changed while no doctor scene is loaded. The kept manager must notice it on the next visit,
    // although it is not created again.
    engine::Settings::SetInt("SoundOn", 2);
    Visit();
    EXPECT_EQ(Sounds::Instance(), first);
    // The manager built by the second visit has removed itself, and the instance is still the
    // first one.
    EXPECT_EQ(engine::FindObjectsOfType<Sounds>().size(), 1u);
    Sounds::PlaySound("BigParticle");
    EXPECT_FALSE(first->bigParticle->isPlaying()) << "sound was switched off on the map";
}

TEST_F(DoctorSoundTest, TheThermometerReadsOneStepAheadWithADecimalPoint) {
    engine_.Start();
    auto* relay = Make<AnimEventsEyeExamination>("Thermometer");
    relay->thermometerText = engine::GameObject::Create<engine::RectTransform>("Reading")->AddComponent<engine::Text>();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // Each event raises the reading by 0.2 and writes it with one decimal. The first text is
        // already 35.9, the value after the first step.
        relay->AddValueToThemometer();
        shown.push_back(relay->thermometerText->text());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("35.9", "36.1", "36.3"));
}

TEST_F(DoctorSoundTest, PopUpEventsWithoutADoctorControllerAreLoggedOnly) {
    engine_.Start();
    auto* relay = Make<AnimEventsEyeExamination>("Relay");
    // With no doctor controller in the scene there is no pop-up to open or close, and both calls
    // must return after logging.
    relay->OpenPopup(0);
    relay->ClosePopup(3);
    EXPECT_TRUE(Logged("no doctor pop-up 0"));
}

}  // namespace
}  // namespace doctor
