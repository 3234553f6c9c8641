#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
}

namespace buswash {

// The hand pointer that helps an idle player. In the wash scene it points at the next task's button when no
// task is chosen, and shows the chosen tool's move onto work still to do while the tool lies still; in the
// vehicle-choice scene it shows a tap hint. Its state is in statics that the controller and the tools write.
class TutorialBusCleaning : public engine::BehaviourOf<TutorialBusCleaning> {
public:
    static constexpr const char* kWashScene = "SchoolBusCleanUpScene";
    static constexpr const char* kSelectCarScene = "SelectCar";
    static constexpr float kWashPeriod = 3;
    static constexpr float kSelectCarPeriod = 8;
    static constexpr float kTestInterval = 0.1f;
    // Game-time seconds counted in whole tests, so that float sums decide no step.
    static constexpr int kTestsPerSecond = 10;

    static inline engine::RunStatic<bool> bPause{false};
    static inline engine::RunStatic<std::string> tutorialState{};
    static inline engine::RunStatic<float> timeWaitToShowHelp{kWashPeriod};
    static inline engine::RunStatic<float> PeriodToShowHelp{kWashPeriod};

    std::string tutorialStateOld;
    engine::Ref<engine::Animator> animTutorial;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    bool bHidden = true;

    void Start() override;

    void HidePointer();
    void StartPointing();
    void LiftPointer();
    void TestHelpPointerGameplay();
    void TestHelpPointerSelectCar();

    static void RegisterMethods(engine::MethodRegistrar<TutorialBusCleaning>& m);

private:
    void RestartCountdown();
    // One test's worth off the countdown; true when it has run out.
    static bool CountDown();
    void ShowButtonHint();
    void StartDemonstration();
    // The end point of the chosen task's demonstration; false when there is nothing to show.
    bool DemonstrationEnd(const std::string& state, engine::Vector3& end) const;
    void SetTrigger(const char* trigger);
    engine::Routine StartPointingAndHide();
    engine::Routine MovePoinnter();
    engine::Routine MovePoinnter_Bubbles();
    engine::Routine Glide(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace buswash
