#pragma once

namespace doctor {

// The eye tests in the order the examination runs them.
enum class EyesExaminationPhases {
    VisualAcuityTest = 0,
    ShortVisiontest = 1,
    ColorBlindnessTest = 2,
    EyeCalibration = 3
};

}  // namespace doctor
