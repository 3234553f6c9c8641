/*
 * Builds a holder whose manager component gets one sound source for each entry of its own sound
 * table, then returns the manager held as the static instance, if there is one.
 */
#include "scenes/doctor/DoctorSoundManager.h"

#include <string>

#include "doctor/SoundManagerEyeExamination.h"
#include "engine/core/GameObject.h"
#include "scenes/kit/SoundSource.h"

namespace scenes::doctor {

::doctor::SoundManagerEyeExamination* BuildDoctorSoundManager() {
    engine::GameObject* holder = engine::GameObject::Create("SoundManagerEyeExamination");
    auto* manager = holder->AddComponent<::doctor::SoundManagerEyeExamination>();
    // Each entry pairs a source's name with a pointer to the manager's field for it, so a new
    // table entry is wired without a change here.
    for (const auto& [name, member] : ::doctor::SoundManagerEyeExamination::SoundTable())
        manager->*member = SoundSource(holder->transform(), std::string(name), 0.6f);
    ::doctor::SoundManagerEyeExamination* kept = ::doctor::SoundManagerEyeExamination::instance.get().get();
    return kept ? kept : manager;
}

}  // namespace scenes::doctor
