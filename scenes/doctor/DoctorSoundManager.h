#pragma once

namespace scenes::doctor {

// The kept sound manager of the doctor scenes "SoundManagerEyeExamination", with one source per sound it
// knows by name.
void BuildDoctorSoundManager();

}  // namespace scenes::doctor
