#pragma once

#include "engine/core/Behaviour.h"

namespace doctor {

// The waiting room's patient buttons: the chosen patient is the one the doctor scene treats.
class PatientSelect : public engine::BehaviourOf<PatientSelect> {
public:
    static constexpr const char* kTreatmentScene = "Level";

    // Remembers patient index (0 for the level with id "1") and opens the treatment.
    void SelectPatient(int index);

    static void RegisterMethods(engine::MethodRegistrar<PatientSelect>& m);
};

}  // namespace doctor
