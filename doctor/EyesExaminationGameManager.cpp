/*
 * Leads one examination through its four tests. Start finds the canvas, shows a random child and
 * opens the acuity test; every later step comes from MiniGameFinished, which advances currentPhase
 * and opens the next pop-up through the canvas's MenuManager. After the last test the finish
 * button is shown instead.
 */
#include "doctor/EyesExaminationGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"
#include "shell/Timer.h"

namespace doctor {

using engine::Debug;
using engine::GameObject;

void EyesExaminationGameManager::Awake() {
    // Set in Awake so that other objects can already find the manager in their own Start.
    Instance = engine::Ref<EyesExaminationGameManager>(this);
    shell::GlobalVariables::FixPortrait();
}

void EyesExaminationGameManager::Start() {
    charactersFinished = engine::Settings::GetInt(kEyeCharacterKey, 0);
    // Comes before the calls below, since the character holder, the finish button and the
    // MenuManager are all looked up from the canvas.
    canvas = engine::Ref<GameObject>(GameObject::Find("Canvas"));
    if (!canvas) Debug::LogWarning("EyesExaminationGameManager: no \"Canvas\" in the scene");
    ShowCharacter(engine::Random::Range(0, kCharacterCount));
    ShowTest(miniGameAcuityTest.get(), "miniGameAcuityTest");
    // The callback holds its own reference to the tutorial object and checks it when it fires,
    // because the object may be gone after two seconds.
    shell::Timer::Schedule(engine::Ref<engine::Behaviour>(this), kTutorialDelay, [tutorial = tutorialHolder] {
        if (tutorial) tutorial->SetActive(true);
    });
}

// Switches one child on and none off, so the scene should start with all of them hidden. An index
// of 3 with only two children gives 3 % 2 = 1, the second child.
void EyesExaminationGameManager::ShowCharacter(int index) {
    engine::Transform* holder = canvas ? canvas->transform()->Find(kCharacterHolderPath) : nullptr;
    if (!holder || holder->childCount() == 0) {
        Debug::LogWarning(engine::Concat("EyesExaminationGameManager: no children below \"Canvas/",
                                         kCharacterHolderPath, "\" to examine"));
        return;
    }
    // A holder with fewer children than the four the examination was drawn for still shows one of them.
    holder->GetChild(index % holder->childCount())->gameObject()->SetActive(true);
}

// currentPhase names the test that has just ended, so each case sets the following phase and opens
// that phase's pop-up. The phase moves on even if the pop-up is missing. The fourth report puts
// the phase back to its first value and shows the finish button.
void EyesExaminationGameManager::MiniGameFinished() {
    switch (currentPhase) {
        case EyesExaminationPhases::VisualAcuityTest:
            currentPhase = EyesExaminationPhases::ShortVisiontest;
            ShowTest(miniGameShortVisionTest.get(), "miniGameShortVisionTest");
            break;
        case EyesExaminationPhases::ShortVisiontest:
            currentPhase = EyesExaminationPhases::ColorBlindnessTest;
            ShowTest(miniGameColorBlindnessTest.get(), "miniGameColorBlindnessTest");
            break;
        case EyesExaminationPhases::ColorBlindnessTest:
            currentPhase = EyesExaminationPhases::EyeCalibration;
            ShowTest(miniGameEyeCalibrationTest.get(), "miniGameEyeCalibrationTest");
            break;
        case EyesExaminationPhases::EyeCalibration:
            currentPhase = EyesExaminationPhases::VisualAcuityTest;
            FinishedGame();
            break;
    }
}

void EyesExaminationGameManager::FinishedGame() {
    engine::Transform* button = canvas ? canvas->transform()->Find(kFinishButtonPath) : nullptr;
    if (!button) {
        Debug::LogWarning(engine::Concat("EyesExaminationGameManager: no \"Canvas/", kFinishButtonPath, "\""));
        return;
    }
    button->gameObject()->SetActive(true);
}

// The field name serves only the warning, to tell which scene reference is empty.
void EyesExaminationGameManager::ShowTest(GameObject* popUp, const char* field) {
    if (!popUp) {
        Debug::LogWarning(engine::Concat("EyesExaminationGameManager: no test pop-up in ", field));
        return;
    }
    if (shell::MenuManager* menus = CanvasMenuManager()) menus->ShowMenu(popUp);
}

// Looked up on each call and null without a canvas or its MenuManager, so callers must check the
// result.
shell::MenuManager* EyesExaminationGameManager::CanvasMenuManager() const {
    shell::MenuManager* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    if (!menus) Debug::LogWarning("EyesExaminationGameManager: \"Canvas\" has no MenuManager");
    return menus;
}

void EyesExaminationGameManager::RegisterMethods(engine::MethodRegistrar<EyesExaminationGameManager>& m) {
    m.Add("MiniGameFinished", &EyesExaminationGameManager::MiniGameFinished)
        .Add("FinishedGame", &EyesExaminationGameManager::FinishedGame);
}

}  // namespace doctor
