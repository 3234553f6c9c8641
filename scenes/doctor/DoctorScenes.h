#pragma once

namespace scenes {

// The doctor's door "MainScene": the way in from the map, the rating pop-up, play, the eye examination and
// home.
void BuildDoctorHomeScene();
// The waiting room "CharacterSelect": one button per patient of the level file.
void BuildCharacterSelectScene();
// The treatment "Level": the chosen patient, the instrument tray and the phases to the badge.
void BuildPatientLevelScene();
// The eye examination "EyeExamination": an upright scene in which a child goes through four eye tests.
void BuildEyeExaminationScene();

}  // namespace scenes
