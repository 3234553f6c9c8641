#pragma once

namespace doctor {
class SoundManagerEyeExamination;
}

namespace scenes::doctor {

// The kept sound manager of the doctor scenes "SoundManagerEyeExamination", with one source per sound it
// knows by name. Returns the manager that serves the scene: the one the run keeps from an earlier visit (the
// new copy removes itself), or else the new one.
::doctor::SoundManagerEyeExamination* BuildDoctorSoundManager();

}  // namespace scenes::doctor
