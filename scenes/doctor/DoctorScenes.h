#pragma once

namespace scenes {

// The eye examination "EyeExamination": an upright scene in which a child goes through four eye tests.
void BuildEyeExaminationScene();

}  // namespace scenes
