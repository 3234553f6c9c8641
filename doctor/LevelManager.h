#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Animator;
}
namespace shell {
class MenuManager;
}

namespace doctor {

struct PatientLevel;

// The doctor scene's controller. On creation it reads the chosen patient's level from "Levels", keeps and arms
// the instruments that patient needs and places a copy of the patient. The treatment then runs in phases: each
// instrument, pop-up game or puzzle that finishes counts one quest of the current phase, a phase whose count
// is reached earns a badge, and the next-phase button (or the key "n") moves on. Phase 7 is the end, with the
// next-patient button.
class LevelManager : public engine::BehaviourOf<LevelManager> {
public:
    static constexpr int kLastPhase = 7;

    static inline engine::RunStatic<engine::Ref<LevelManager>> levelManager{};
    static inline engine::RunStatic<bool> allItemsDone{false};

    std::vector<int> phaseQuests;
    std::vector<int> phaseQuestsCompleted;
    int currentPhase = 0;
    int numberOfPhases = 0;
    std::vector<int> thisCharacterItemsIndices;
    std::vector<int> itemDependOnThisItemIndices;
    std::vector<int> itemNeedToBeDoneBeforeIndices;
    std::vector<engine::Ref<engine::GameObject>> allItems;
    std::vector<engine::Ref<engine::GameObject>> characters;
    engine::Ref<engine::GameObject> characterHolder;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::GameObject> innerItemsHolder;
    std::vector<engine::Ref<engine::GameObject>> outerItems;
    engine::Ref<engine::GameObject> itemsHolder;
    engine::Ref<engine::Animator> itemsHolderAnimator;
    engine::Ref<engine::Animator> phasesAnimator;
    std::vector<engine::Ref<engine::GameObject>> finishedItemsMarkers;
    engine::Ref<engine::GameObject> injuriesHolder;
    engine::Ref<engine::GameObject> injuries2Holder;
    engine::Ref<engine::GameObject> injuries3Holder;
    std::vector<engine::Ref<engine::GameObject>> zeroItemPhases;
    engine::Ref<engine::GameObject> successParticleHolder;
    engine::Ref<shell::MenuManager> menuManager;
    engine::Ref<engine::GameObject> nextPatientButton;
    engine::Ref<engine::GameObject> cameraPhaseButton;
    engine::Ref<engine::GameObject> settingsButtonHolder;
    engine::Ref<engine::GameObject> clockAnimationHolder;
    engine::Ref<engine::GameObject> startGameHandClickHolder;
    engine::Ref<engine::GameObject> showVideoRewardPopup;
    engine::Ref<engine::Animator> handAnimator;
    // The tray's first slot (a child of innerItemsHolder) and the distance down to the next: each phase's
    // instruments take the slots in the order the level lists them, and only the current phase's are shown.
    engine::Ref<engine::GameObject> phasesHolder;
    int distanceBetweenItems = 0;
    // Shown when the current phase's badge is earned, hidden again by its press.
    engine::Ref<engine::GameObject> nextPhaseButton;

    // The live controller; nullptr outside the doctor scene.
    static LevelManager* Instance();

    void Awake() override;
    void Update() override;

    // True when the current phase's quests are all done (logged "Badge earned for phase: ").
    bool CheckIfPhaseIsFinished();
    // Counts one finished quest of the current phase. A quest after the last phase, or beyond the phase's
    // count, is logged and dropped, so the badge test stays reachable. True when it was counted.
    bool CountPhaseQuest();
    // What every finisher does after counting: the badge's big particle and its particles when the phase is
    // now finished.
    void CelebrateIfPhaseFinished();
    void CheckFromPopUpClose();
    void NextPhaseClicked();
    void CheckIfGameIsFinished();
    void ActivateInnerItemsMovement();
    void DeactivateInnerItemsMovement();
    void DeactivateOuterItemsMovement();
    void ResetCheckMarks();
    void PlayClockAnimation();

    void CharacterZoomIn();
    void OpenSettings();
    void CloseSettings();
    void ToggleTurnHandButton();
    void CameraButtonPhaseClicked();
    void NextPatientButtonClicked();
    void ShowVideoRewardPopup();
    void ShowVideo() {}

    static void RegisterMethods(engine::MethodRegistrar<LevelManager>& m);

private:
    void SetUpPhases(const PatientLevel& level);
    void LayOutPhaseItems();
    void ShowPhaseItems();
    void CloseZeroItemPhasePopUps();
    void ArmItem(engine::GameObject& item);
    void RemoveUnlistedItems();
    void PlacePatient();
    void SetInnerItemsMovement(bool on);
    void PlaySettingsState(std::string_view state);
    void PlayPhaseEffects(int phase);
    void MoveEyeballsOntoMarkers();
    static void SetActive(engine::GameObject* object, bool on);
    engine::Routine ZoomIn();
    engine::Routine ShowSecondInjuries();
    engine::Routine ShowThirdInjuries();
    engine::Routine ClockAnimation();

    // The phases that next-phase presses reached, in order, each waiting for its delayed effects.
    std::deque<int> pendingPhases_;
    // The instruments of each phase, in the level's order.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> phaseItems_;
};

}  // namespace doctor
