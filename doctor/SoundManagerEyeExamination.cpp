/*
 * Play, stop and query calls all go through one lookup, which turns a name into an audio source of
 * the current manager or into nullptr, so a request that finds no source passes quietly. The
 * on/off state is static and shared by all copies. Start refreshes it before the copy claims the
 * role of kept manager, so even a copy that loses the claim has updated it.
 */
#include "doctor/SoundManagerEyeExamination.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "shell/KeptInstance.h"
#include "shell/SoundSwitch.h"

namespace doctor {

namespace {

using Self = SoundManagerEyeExamination;

// Member pointers rather than sources: the lookup applies them to whichever manager is current. A
// new sound needs a field and a row here.
constexpr Self::SoundEntry kSounds[] = {
    {"SmallParticle", &Self::smallParticle}, {"BigParticle", &Self::bigParticle},
    {"MiniGameWrong", &Self::miniGameWrong}, {"MiniGameCorrect", &Self::miniGameCorrect},
    {"BadgeEarned", &Self::badgeEarned},     {"CalibrateItemSound", &Self::calibrateItemSound},
};

}  // namespace

std::span<const Self::SoundEntry> SoundManagerEyeExamination::SoundTable() { return kSounds; }

SoundManagerEyeExamination* SoundManagerEyeExamination::Instance() {
    // The search runs only while no manager is recorded; what it finds is stored for later calls.
    if (!instance.get())
        instance = engine::Ref<SoundManagerEyeExamination>(engine::FindObjectOfType<SoundManagerEyeExamination>());
    return instance.get().get();
}

bool SoundManagerEyeExamination::SoundIsOn() { return shell::SoundSwitch::IsOn(soundOn); }

// Every arriving copy reads the settings again, so the kept manager follows a switch made on the map since
// the last visit.
void SoundManagerEyeExamination::Start() {
    ReadSoundSettings();
    // A copy that fails the claim stops here, so only the kept manager sets the sleep timeout.
    if (!shell::ClaimKeptInstance(instance.get(), this)) return;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void SoundManagerEyeExamination::ReadSoundSettings() {
    shell::SoundSwitch::ReadOrStoreOn(soundOn.get(), musicOn.get());
}

engine::AudioSource* SoundManagerEyeExamination::Lookup(std::string_view name) {
    // With sound off, StopSound leaves a source as it is and IsSoundPlaying answers false.
    if (!SoundIsOn()) return nullptr;
    SoundManagerEyeExamination* manager = Instance();
    if (!manager) {
        engine::Debug::LogWarning(
            engine::Concat("SoundManagerEyeExamination: no manager in the scene for \"", name, "\""));
        return nullptr;
    }
    // The match is exact and case-sensitive. A listed name whose field is empty gives nullptr
    // without a log line.
    for (const auto& [soundName, member] : kSounds)
        if (soundName == name) return (manager->*member).get();
    engine::Debug::Log(engine::Concat("Ne postoji zvuk: ", name));
    return nullptr;
}

void SoundManagerEyeExamination::PlaySound(std::string_view name) {
    if (engine::AudioSource* source = Lookup(name)) source->Play();
}

void SoundManagerEyeExamination::StopSound(std::string_view name) {
    if (engine::AudioSource* source = Lookup(name)) source->Stop();
}

bool SoundManagerEyeExamination::IsSoundPlaying(std::string_view name) {
    engine::AudioSource* source = Lookup(name);
    return source && source->isPlaying();
}

void SoundManagerEyeExamination::RegisterMethods(engine::MethodRegistrar<SoundManagerEyeExamination>& m) {
    m.Add("FollowSoundSettings", &SoundManagerEyeExamination::FollowSoundSettings);
}

}  // namespace doctor
