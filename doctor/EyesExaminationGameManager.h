#pragma once

#include "doctor/EyesExaminationPhases.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace shell {
class MenuManager;
}

namespace doctor {

// The eye examination: an upright scene in which a child picked at random goes through four test pop-ups
// in a fixed order. Each test reports its end through its ItemGame; after the fourth the finish button
// shows, and a further report starts the round again.
class EyesExaminationGameManager : public engine::BehaviourOf<EyesExaminationGameManager> {
public:
    static constexpr const char* kEyeCharacterKey = "EyeCharacter";
    static constexpr const char* kCharacterHolderPath = "MainPanel/CharacterHolder";
    static constexpr const char* kFinishButtonPath = "TopUI/FinishButton";
    static constexpr int kCharacterCount = 4;
    static constexpr float kTutorialDelay = 2.0f;

    static inline engine::RunStatic<engine::Ref<EyesExaminationGameManager>> Instance{};

    // Scene data: the four test pop-ups and the tutorial hand.
    engine::Ref<engine::GameObject> miniGameAcuityTest;
    engine::Ref<engine::GameObject> miniGameShortVisionTest;
    engine::Ref<engine::GameObject> miniGameColorBlindnessTest;
    engine::Ref<engine::GameObject> miniGameEyeCalibrationTest;
    engine::Ref<engine::GameObject> tutorialHolder;

    EyesExaminationPhases currentPhase = EyesExaminationPhases::VisualAcuityTest;
    // Found on the first frame.
    engine::Ref<engine::GameObject> canvas;
    // Read from "EyeCharacter"; nothing writes that key and nothing uses the value.
    int charactersFinished = 0;

    void Awake() override;
    void Start() override;

    // The test that was open has ended: the next one opens, or the finish button after the last.
    void MiniGameFinished();
    void FinishedGame();

    static void RegisterMethods(engine::MethodRegistrar<EyesExaminationGameManager>& m);

private:
    void ShowCharacter(int index);
    void ShowTest(engine::GameObject* popUp, const char* field);
    shell::MenuManager* CanvasMenuManager() const;
};

}  // namespace doctor
