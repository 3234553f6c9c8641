#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace doctor {

// The sounds of the doctor and eye examination scenes, played by name. One manager serves the whole run:
// the first one keeps its object across scene loads, and the copy that a later visit brings along removes
// itself. Names outside the table only write "Ne postoji zvuk: " and the name to the log.
class SoundManagerEyeExamination : public engine::BehaviourOf<SoundManagerEyeExamination> {
public:
    static inline engine::RunStatic<engine::Ref<SoundManagerEyeExamination>> instance{};
    // 1 on; 0 and 2 off (an absent "SoundOn" reads as on).
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<int> musicOn{1};

    using Source = engine::Ref<engine::AudioSource>;
    Source smallParticle;
    Source bigParticle;
    Source miniGameWrong;
    Source miniGameCorrect;
    Source badgeEarned;
    Source calibrateItemSound;

    // The kept manager, or else the first active one of the loaded scenes; nullptr when there is none.
    static SoundManagerEyeExamination* Instance();
    static void PlaySound(std::string_view name);
    static void StopSound(std::string_view name);
    static bool IsSoundPlaying(std::string_view name);
    static bool SoundIsOn();

    // Every sound name with the field of the source it plays, in the table's order.
    using SoundEntry = std::pair<std::string_view, Source SoundManagerEyeExamination::*>;
    static std::span<const SoundEntry> SoundTable();

    void Start() override;
    // Bound to the settings switches of the doctor scenes: the copies take what a switch has just stored.
    void FollowSoundSettings() { ReadSoundSettings(); }

    static void RegisterMethods(engine::MethodRegistrar<SoundManagerEyeExamination>& m);

private:
    static void ReadSoundSettings();
    // The source of a name, or nullptr (logged) when sound is off, there is no manager or the name is unknown.
    static engine::AudioSource* Lookup(std::string_view name);
};

}  // namespace doctor
