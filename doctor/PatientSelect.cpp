/*
 * Carries the choice of a patient from a button press to the treatment scene, through a stored
 * index and the MenuManager on "Canvas".
 */
#include "doctor/PatientSelect.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"

namespace doctor {

void PatientSelect::SelectPatient(int index) {
    // Stored before the scene change is requested, so the index is already set when the treatment
    // starts; it stays set even if no MenuManager is found.
    shell::GlobalVariables::SetSelectedCharacterIndex(index);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    auto* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    if (menus)
        menus->LoadSceneWithTransition(kTreatmentScene);
    else
        engine::Debug::LogWarning("PatientSelect: no menu manager on \"Canvas\"; the treatment does not open");
}

void PatientSelect::RegisterMethods(engine::MethodRegistrar<PatientSelect>& m) {
    m.Add("SelectPatient", &PatientSelect::SelectPatient);
}

}  // namespace doctor
